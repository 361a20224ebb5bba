// The bundled reference data and the loading recipes that database/README.md documents.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "delegate/CheckDigitHelper.hpp"
#include "util/db/DatabaseClientFactory.hpp"
#include "../util/db/ReferenceDatabaseFixture.hpp"

using util::db::DatabaseClientFactory;

namespace {

// Collects each quoted run of exactly nine digits in the seed script; the capture group leaves the
// quotes out.
std::vector<std::string> seedRoutingNumbers() {
  const std::string seed = testsupport::readTextFile(testsupport::sourceFile("database/seed.sql"));
  static const std::regex quotedNumber("'([0-9]{9})'");
  std::vector<std::string> numbers;
  for (std::sregex_iterator it(seed.begin(), seed.end(), quotedNumber), end; it != end; ++it)
    numbers.push_back((*it)[1]);
  return numbers;
}

// The shell block that follows a heading of the README, exactly as documented.
std::string shellBlockAfter(const std::string& heading, const char* readmeFile = "database/README.md") {
  const std::string readme = testsupport::readTextFile(testsupport::sourceFile(readmeFile));
  // A failed find yields npos, and open + 6 then wraps to a small index, so close can look found.
  // The check therefore tests all three positions before the block is cut out. Six is the length
  // of the opening fence with its line end.
  const auto at = readme.find(heading);
  const auto open = readme.find("```sh\n", at);
  const auto close = readme.find("\n```", open + 6);
  if (at == std::string::npos || open == std::string::npos || close == std::string::npos) return {};
  // The closing match swallows the block's last line end, so it is put back.
  return readme.substr(open + 6, close - open - 6) + "\n";
}

int rowCount(const std::filesystem::path& databaseFile) {
  sqlite3* db = nullptr;
  sqlite3_stmt* statement = nullptr;
  // Stays -1 if opening, preparing or stepping fails, a value no real count can have.
  int count = -1;
  if (sqlite3_open_v2(databaseFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, "SELECT count(*) FROM aba_table", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW)
    count = sqlite3_column_int(statement, 0);
  // Both calls accept null, so they can run after a failure at any stage. The statement goes first
  // because sqlite3_close refuses a connection with open statements.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return count;
}

// Runs a documented recipe from a working directory laid out like the repository root.
void runRecipe(const std::filesystem::path& root, const std::string& recipe) {
  // A second recipe may run in the same root, so existing copies are overwritten. The caller must
  // have made the database directory.
  for (const char* file : {"database/schema.sql", "database/seed.sql"})
    std::filesystem::copy_file(testsupport::sourceFile(file), root / file,
                               std::filesystem::copy_options::overwrite_existing);
  testsupport::writeTextFile(root / "recipe.sh", recipe);
  // The cd happens in the child shell and leaves the test's own directory alone. Both output
  // streams go to recipe.out, which becomes the failure text.
  const std::string command = "cd '" + root.string() + "' && sh recipe.sh >recipe.out 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << testsupport::readTextFile(root / "recipe.out");
}

TEST(ReferenceData, EverySeedRoutingNumberHasAValidCheckDigit) {
  const auto numbers = seedRoutingNumbers();
  // With an empty list the loop below would pass without checking anything.
  ASSERT_GE(numbers.size(), 20u);
  // The first eight digits and the ninth go in apart. With the ABA weights 3, 7, 1 the number
  // 011000015 sums to 7 + 1 + 7 = 15, so its ninth digit must be 5.
  for (const auto& number : numbers)
    EXPECT_TRUE(delegate::CheckDigitHelper::checkDigit(number.substr(0, 8), number.substr(8))) << number;
}

TEST(ReferenceData, TheBuildRecipeCreatesADatabaseListingTheSeed) {
  testsupport::TemporaryDirectory root;
  std::filesystem::create_directories(root.path() / "database");
  runRecipe(root.path(), shellBlockAfter("The build creates the database file"));
  testsupport::ReferenceDatabaseScope scope(root.path());
  auto client = DatabaseClientFactory::getInstance();
  ASSERT_NE(client, nullptr);
  for (const auto& number : seedRoutingNumbers()) EXPECT_TRUE(client->abaFound(number)) << number;
  EXPECT_TRUE(client->abaFound("011000015"));
}

TEST(ReferenceData, TheDirectoryRecipeReplacesTheSampleWithTheDirectorysRoutingNumbers) {
  testsupport::TemporaryDirectory root;
  std::filesystem::create_directories(root.path() / "database");
  runRecipe(root.path(), shellBlockAfter("The build creates the database file"));
  // Three fixed-width records as the Federal Reserve writes them, with a quote and CR LF endings.
  testsupport::writeTextFile(
      root.path() / "FedACHdir.txt",
      "011000015O0110000150020802000000000FEDERAL RESERVE BANK                \r\n"
      "322271627O1210002481072811000000000JPMORGAN CHASE \"BANK\", NA        \r\n"
      "129131673O1210003741040819000000000EXAMPLE \"SAVINGS\" BANK             \r\n");
  runRecipe(root.path(), shellBlockAfter("## Loading the full routing directory"));

  testsupport::ReferenceDatabaseScope scope(root.path());
  auto client = DatabaseClientFactory::getInstance();
  ASSERT_NE(client, nullptr);
  for (const char* number : {"011000015", "322271627", "129131673"}) EXPECT_TRUE(client->abaFound(number)) << number;
  EXPECT_FALSE(client->abaFound("021000021"));  // a seed number the directory does not list
  // The tenth character of the record must not have slipped into the stored number.
  EXPECT_FALSE(client->abaFoundLike("011000015O"));
  // Exactly three rows: the seed is gone, and no record was loaded twice.
  EXPECT_EQ(rowCount(testsupport::databaseFileIn(root.path())), 3);
}

}  // namespace

TEST(ReferenceData, TheTopLevelReadmeShowsTheSameDirectoryRecipe) {
  const std::string documented = shellBlockAfter("## Loading the full routing directory");
  // Two missing blocks would both be empty and compare equal.
  ASSERT_FALSE(documented.empty());
  EXPECT_EQ(shellBlockAfter("## Reference database", "README.md"), documented);
}

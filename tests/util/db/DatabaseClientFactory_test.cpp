/*
 * Checks that the factory looks for the database file once, then keeps either the client or the
 * failure until it is reset. Each fixture test starts with an empty working directory, a reset
 * factory, trace logging and a log capture; the exact log lines tell whether a call did the whole
 * search or took the short way. A failed first call throws, and later calls return null.
 */
#include "util/db/DatabaseClientFactory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../support/LogCapture.hpp"
#include "util/db/DatabaseException.hpp"
#include "../../util/db/ReferenceDatabaseFixture.hpp"

using util::db::DatabaseClientFactory;
using util::db::DatabaseException;

namespace {

const std::string kLogger = "com.Brevantis.Norquill.util.db.DatabaseClientFactory";
const std::string kMissingFile = "Database file does NOT exist: ./database/tarnwick-db_2_1_210.mv.db";

class DatabaseClientFactoryTest : public ::testing::Test {
 protected:
  // The order matters: members are destroyed in reverse, so the log sink and level are put back
  // first, the factory is reset next, and the directory is deleted last, when the factory no
  // longer points at it.
  testsupport::TemporaryDirectory directory_;
  testsupport::ReferenceDatabaseScope scope_{directory_.path()};
  testsupport::ScopedLogLevel trace_{kLogger, util::log::Level::Trace};
  testsupport::LogCapture log_;

  std::string line(const std::string& level, const std::string& message) {
    return level + " " + kLogger + " -- " + message;
  }
};

TEST_F(DatabaseClientFactoryTest, OpensOnceAndHandsOutTheSameClient) {
  testsupport::writeReferenceDatabase(directory_.path(), {"011000015"});
  auto first = DatabaseClientFactory::getInstance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->abaFound("011000015"));
  const auto absolute = testsupport::databaseFileIn(directory_.path()).lexically_normal().string();
  EXPECT_EQ(log_.lines(), (std::vector<std::string>{
                              line("TRACE", "getInstance -- invoked..."),
                              line("TRACE", "getInstance -- passed first 2 checks..."),
                              line("DEBUG", "Database file exists: ./database/tarnwick-db_2_1_210.mv.db"),
                              line("DEBUG", "Database file path: " + absolute),
                          }));
  log_.clear();
  // The second call logs only its entry, without the lines of the file test.
  EXPECT_EQ(DatabaseClientFactory::getInstance(), first);
  EXPECT_EQ(log_.lines(), std::vector<std::string>{line("TRACE", "getInstance -- invoked...")});
}

TEST_F(DatabaseClientFactoryTest, AMissingFileFailsOnceThenTheFailureIsKeptWithoutLookingAgain) {
  try {
    DatabaseClientFactory::getInstance();
    ADD_FAILURE();
  } catch (const DatabaseException& e) {
    EXPECT_EQ(e.messageText(), kMissingFile);
  }
  EXPECT_EQ(log_.lines().back(), line("ERROR", kMissingFile));

  // The file appearing later changes nothing: the factory no longer looks at the file system.
  testsupport::writeReferenceDatabase(directory_.path(), {"011000015"});
  log_.clear();
  EXPECT_EQ(DatabaseClientFactory::getInstance(), nullptr);
  EXPECT_EQ(log_.lines(), std::vector<std::string>{line("TRACE", "getInstance -- invoked...")});
}

TEST_F(DatabaseClientFactoryTest, AFileThatIsNoDatabaseOpensAndFailsAtTheFirstQuery) {
  // SQLite does not check the file's content when opening it, so the error comes with the first
  // query. The factory has a client by then and keeps handing it out.
  testsupport::writeTextFile(testsupport::databaseFileIn(directory_.path()), "not a database\n");
  auto client = DatabaseClientFactory::getInstance();
  ASSERT_NE(client, nullptr);
  EXPECT_THROW(client->abaFound("011000015"), DatabaseException);
  EXPECT_EQ(DatabaseClientFactory::getInstance(), client);
}

// A directory exists, so it gets past the file test, but the engine cannot open it.
TEST_F(DatabaseClientFactoryTest, APathThatCannotBeOpenedFailsWithTheEngineErrorAndIsKept) {
  std::filesystem::create_directories(testsupport::databaseFileIn(directory_.path()));
  std::string message;
  try {
    DatabaseClientFactory::getInstance();
    ADD_FAILURE();
  } catch (const DatabaseException& e) {
    message = e.messageText();
  }
  // The thrown text carries the name of the SQLite code, while the logged line holds the bare
  // message.
  EXPECT_EQ(message, "SQLITE_IOERR: disk I/O error");
  EXPECT_EQ(log_.lines().back(), line("ERROR", "disk I/O error"));
  log_.clear();
  EXPECT_EQ(DatabaseClientFactory::getInstance(), nullptr);
  EXPECT_EQ(log_.lines(), std::vector<std::string>{line("TRACE", "getInstance -- invoked...")});
}

TEST_F(DatabaseClientFactoryTest, WorkingDirectoriesWithUriCharactersInTheirNamesWork) {
  // In a SQLite URI, ? starts the parameters, # the fragment, and %41 means A; the directory name
  // must reach the engine literally.
  const auto odd = directory_.path() / "a b?c#d%41";
  testsupport::writeReferenceDatabase(odd, {"011000015"});
  DatabaseClientFactory::resetForTesting(odd);
  auto client = DatabaseClientFactory::getInstance();
  ASSERT_NE(client, nullptr);
  EXPECT_TRUE(client->abaFound("011000015"));
}

TEST(DatabaseClientFactoryDefault, LooksInTheProcesssWorkingDirectory) {
  testsupport::TemporaryDirectory directory;
  testsupport::writeReferenceDatabase(directory.path(), {"011000015"});
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(directory.path());
  // Drops whatever an earlier test left; with no argument, the working directory of the process
  // applies.
  DatabaseClientFactory::resetForTesting();
  auto client = DatabaseClientFactory::getInstance();
  // Put back before the assertions, since a failing ASSERT_NE leaves the test at once and the
  // temporary directory is then deleted.
  std::filesystem::current_path(previous);
  DatabaseClientFactory::resetForTesting();
  ASSERT_NE(client, nullptr);
  EXPECT_TRUE(client->abaFound("011000015"));
}

}  // namespace

/*
 * Compares the client's exact and prefix lookups with the expected answers over differing schemas,
 * keys and broken files. Tests write a database into the temporary directory, get the client
 * through the factory, and look up numbers; where the right answer is not obvious, a second
 * connection runs the same SQL as reference. Since the factory keeps its first client, a test that
 * changes the file in a loop opens a new ReferenceDatabaseScope in each round, which resets the
 * factory before the next open.
 */
#include "util/db/SqliteDatabaseClient.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "../../support/LogCapture.hpp"
#include "util/db/DatabaseClientFactory.hpp"
#include "util/db/DatabaseException.hpp"
#include "../../util/db/ReferenceDatabaseFixture.hpp"

using util::db::DatabaseClientFactory;
using util::db::DatabaseException;
using util::db::SqliteDatabaseClient;

namespace {

class SqliteDatabaseClientTest : public ::testing::Test {
 protected:
  testsupport::TemporaryDirectory directory_;
  testsupport::ReferenceDatabaseScope scope_{directory_.path()};

  // The reference borrows the client kept by the factory, so it must not be used after the factory
  // is reset. The file has to be written before this call.
  SqliteDatabaseClient& open() {
    return dynamic_cast<SqliteDatabaseClient&>(*DatabaseClientFactory::getInstance());
  }
};

// The plan SQLite chooses for one of the client's queries with the value bound as the client binds it.
std::string queryPlan(sqlite3* connection, const std::string& sql, const std::string& boundValue) {
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(connection, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &statement, nullptr), SQLITE_OK);
  // Bound before the first step because SQLite can take the value of a LIKE pattern into account
  // when it plans the query: only a pattern that starts with plain text can use an index.
  sqlite3_bind_text(statement, 1, boundValue.c_str(), -1, SQLITE_TRANSIENT);
  std::string plan;
  while (sqlite3_step(statement) == SQLITE_ROW)
    plan += reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)) + std::string("\n");
  sqlite3_finalize(statement);
  return plan;
}

TEST_F(SqliteDatabaseClientTest, ExactLookupMatchesWholeNumbersAndPrefixLookupTheirBeginnings) {
  testsupport::writeReferenceDatabase(directory_.path(), {"011000015", "129131673"});
  SqliteDatabaseClient& client = open();
  EXPECT_TRUE(client.abaFound("011000015"));
  EXPECT_FALSE(client.abaFound("01100001"));
  EXPECT_FALSE(client.abaFound("129"));
  EXPECT_FALSE(client.abaFound("011000016"));
  EXPECT_TRUE(client.abaFoundLike("01100001"));
  EXPECT_TRUE(client.abaFoundLike("129"));
  EXPECT_TRUE(client.abaFoundLike("011000015"));
  EXPECT_FALSE(client.abaFoundLike("01100002"));
  EXPECT_EQ(client.queriesRun(), 8u);
}

TEST_F(SqliteDatabaseClientTest, BlankArgumentsAnswerFalseWithoutAQuery) {
  testsupport::writeReferenceDatabase(directory_.path(), {"011000015"});
  SqliteDatabaseClient& client = open();
  for (const std::string blank : {"", " ", " \t\r\n"}) {
    EXPECT_FALSE(client.abaFound(blank));
    EXPECT_FALSE(client.abaFoundLike(blank));
  }
  EXPECT_EQ(client.queriesRun(), 0u);
}

TEST(SqliteDatabaseClient, WithoutAConnectionTheDatabaseIsNotAvailable) {
  SqliteDatabaseClient client;
  for (auto lookup : {&SqliteDatabaseClient::abaFound, &SqliteDatabaseClient::abaFoundLike}) {
    try {
      (client.*lookup)("011000015");
      ADD_FAILURE();
    } catch (const DatabaseException& e) {
      EXPECT_EQ(e.messageText(), "ABA Database not available");
    }
  }
}

TEST_F(SqliteDatabaseClientTest, EngineErrorsAreLoggedAndRaisedWithTheirKind) {
  struct Case { std::string fileContent; std::string engineMessage; std::string description; };
  // An empty file is a valid SQLite database without tables, so it gets past the format check and
  // fails on the missing table instead.
  const Case cases[] = {
      {"routing numbers\n", "file is not a database", "SQLITE_NOTADB: file is not a database"},
      {"", "no such table: aba_table", "SQLITE_ERROR: no such table: aba_table"},
  };
  for (const auto& c : cases) {
    testsupport::ReferenceDatabaseScope scope(directory_.path());
    testsupport::writeTextFile(testsupport::databaseFileIn(directory_.path()), c.fileContent);
    SqliteDatabaseClient& client = open();
    for (auto lookup : {&SqliteDatabaseClient::abaFound, &SqliteDatabaseClient::abaFoundLike}) {
      testsupport::LogCapture log;
      try {
        (client.*lookup)("011000015");
        ADD_FAILURE() << c.description;
      } catch (const DatabaseException& e) {
        EXPECT_EQ(e.messageText(), c.description);
        // Guards the dereference on the next line. The cause holds the bare engine message, and
        // the outer exception puts the code's name in front.
        ASSERT_NE(e.cause(), nullptr);
        EXPECT_EQ(e.cause()->messageText(), c.engineMessage);
      }
      EXPECT_EQ(log.lines(), std::vector<std::string>{"ERROR com.Brevantis.Norquill.util.db.SqliteDatabaseClient -- " +
                                                      c.engineMessage});
    }
  }
}

// Users build their own databases: any plain index on RoutingNumber must serve both queries.
TEST_F(SqliteDatabaseClientTest, BothQueriesSearchAPlainIndexOnRoutingNumberRatherThanScanTheTable) {
  const std::string schemas[] = {
      testsupport::readTextFile(testsupport::sourceFile("database/schema.sql")),
      "CREATE TABLE aba_table (RoutingNumber TEXT PRIMARY KEY);",
      "CREATE TABLE aba_table (Id INTEGER PRIMARY KEY, RoutingNumber VARCHAR(9), Name TEXT);"
      "CREATE INDEX aba_routing ON aba_table (RoutingNumber);",
  };
  for (const auto& schema : schemas) {
    testsupport::ReferenceDatabaseScope scope(directory_.path());
    // Without this, the next CREATE TABLE would run against the file of the previous round and
    // fail. In the first round there is nothing to remove and the call does nothing.
    std::filesystem::remove(testsupport::databaseFileIn(directory_.path()));
    testsupport::writeReferenceDatabase(directory_.path(), {"011000015"}, schema);
    SqliteDatabaseClient& client = open();

    for (const auto& [sql, value] : {std::pair<std::string, std::string>{SqliteDatabaseClient::kExactQuery, "011000015"},
                                     {SqliteDatabaseClient::kPrefixQuery, "01100001%"}}) {
      const std::string plan = queryPlan(client.connection(), sql, value);
      // SQLite writes SEARCH when it goes straight to matching rows through an index, and SCAN
      // when it walks through all rows.
      EXPECT_NE(plan.find("SEARCH aba_table USING"), std::string::npos) << schema << "\n" << sql << "\n" << plan;
      EXPECT_EQ(plan.find("SCAN"), std::string::npos) << schema << "\n" << sql << "\n" << plan;
    }
    EXPECT_TRUE(client.abaFoundLike("01100001"));

    // The index serves LIKE only because the connection compares case-sensitively.
    sqlite3_exec(client.connection(), "PRAGMA case_sensitive_like=OFF", nullptr, nullptr, nullptr);
    // An index in binary order cannot serve a comparison that ignores case, because both forms of
    // a letter do not lie in one range, so the plan falls back to a scan.
    EXPECT_NE(queryPlan(client.connection(), SqliteDatabaseClient::kPrefixQuery, "01100001%").find("SCAN"),
              std::string::npos);
  }
}

// The engine's own answer to one of the two queries, on a connection of the test's.
bool engineAnswer(const std::filesystem::path& file, const std::string& sql, const std::string& boundValue) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  // LIKE ignores the case of ASCII letters by default and the setting belongs to one connection,
  // so it is repeated here to match the client.
  sqlite3_exec(db, "PRAGMA case_sensitive_like=ON", nullptr, nullptr, nullptr);
  sqlite3_stmt* statement = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_bind_text64(statement, 1, boundValue.data(), boundValue.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  const bool found = sqlite3_step(statement) == SQLITE_ROW;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return found;
}

// The lookups answer from a copy of the table where that gives the engine's answer, and from the
// engine where it might not: every schema and key here must get exactly the engine's answer.
TEST_F(SqliteDatabaseClientTest, EveryLookupGetsTheAnswerTheQueryWouldGive) {
  // Rows that a simple text comparison may get wrong: a letter, the LIKE wildcards _ and %, a
  // non-ASCII character and a leading space. char(255) is stored as the two bytes C3 BF, so the
  // key 04\xff, with one raw byte, is a different text.
  const std::string rows =
      "INSERT INTO aba_table (RoutingNumber) VALUES ('011000015'), ('01A000015'), ('0110'), ('02_000021'),"
      " ('03%000021'), ('04' || char(255) || '0000'), (' 05000001');";
  // The column definitions change what counts as equal. NOCASE lets 01a000015 match 01A000015,
  // RTRIM ignores trailing spaces, and INTEGER turns 011000015 into the number 11000015. The
  // untyped column also keeps a NULL, a blob with the bytes of 06, and a real number.
  const std::string schemas[] = {
      "CREATE TABLE aba_table (RoutingNumber TEXT NOT NULL PRIMARY KEY) WITHOUT ROWID;",
      "CREATE TABLE aba_table (Id INTEGER PRIMARY KEY, RoutingNumber TEXT, Name TEXT);",  // rows in no order
      "CREATE TABLE aba_table (RoutingNumber TEXT COLLATE NOCASE PRIMARY KEY);",
      "CREATE TABLE aba_table (RoutingNumber TEXT COLLATE RTRIM PRIMARY KEY);",
      "CREATE TABLE aba_table (RoutingNumber INTEGER); CREATE INDEX aba_routing ON aba_table (RoutingNumber);",
      "CREATE TABLE aba_table (RoutingNumber); INSERT INTO aba_table VALUES (NULL), (x'3036'), (7.5);",
  };
  const std::string keys[] = {"011000015", "01100001", "0110", "011", "01a000015", "01A", "11000015", "02_",
                              "020", "02%", "03%", "0", "04", "04\xff", "05000001", " 05", "06", "7.5", "011000015 "};
  for (const auto& schema : schemas) {
    testsupport::ReferenceDatabaseScope scope(directory_.path());
    const auto file = testsupport::databaseFileIn(directory_.path());
    std::filesystem::remove(file);
    testsupport::executeSql(file, schema + rows);
    SqliteDatabaseClient& client = open();
    for (const std::string& key : keys) {
      EXPECT_EQ(client.abaFound(key), engineAnswer(file, SqliteDatabaseClient::kExactQuery, key))
          << schema << " exact " << key;
      // The % is added here because abaFoundLike takes the bare prefix. A wildcard inside the key
      // stays active: 02_ becomes 02_%, in which _ matches any one character.
      EXPECT_EQ(client.abaFoundLike(key), engineAnswer(file, SqliteDatabaseClient::kPrefixQuery, key + "%"))
          << schema << " prefix " << key;
    }
  }
}

// Many lookups of one kind are answered from a hash index: the same answers as the engine's.
TEST_F(SqliteDatabaseClientTest, ManyLookupsGetTheEnginesAnswersToo) {
  // A fixed seed gives the same rows and keys in each run, so a failure can be repeated.
  std::mt19937 random(5);
  auto digits = [&](std::size_t length) {
    std::string text;
    // With four digits there are 65536 texts of eight characters instead of 100 million, so keys
    // hit rows more often.
    for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('0' + random() % 4);
    return text;
  };
  std::vector<std::string> rows;
  for (int i = 0; i < 3000; ++i) rows.push_back(digits(1 + random() % 10));
  std::sort(rows.begin(), rows.end());
  // Short texts repeat, there being only four of length one; unique removes neighbours only, hence
  // the sort before it.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  testsupport::writeReferenceDatabase(directory_.path(), rows);
  const auto file = testsupport::databaseFileIn(directory_.path());
  SqliteDatabaseClient& client = open();
  for (int i = 0; i < 1500; ++i) {
    // Mostly eight and nine characters, as the rules ask; other lengths now and then.
    const std::size_t length = random() % 4 ? 8 + random() % 2 : 1 + random() % 12;
    const std::string key = digits(length);
    ASSERT_EQ(client.abaFound(key), engineAnswer(file, SqliteDatabaseClient::kExactQuery, key)) << key;
    ASSERT_EQ(client.abaFoundLike(key), engineAnswer(file, SqliteDatabaseClient::kPrefixQuery, key + "%")) << key;
  }
}

// A file that opens but cannot be read fails at the first lookup, and at every later one alike.
TEST_F(SqliteDatabaseClientTest, ATruncatedDatabaseFailsEveryLookupWithTheEngineError) {
  std::vector<std::string> many;
  // Nine-digit numbers from 100000000 to 100004999, enough to fill many pages, so that half the
  // file lacks pages the table needs.
  for (int i = 0; i < 5000; ++i) many.push_back(std::to_string(100000000 + i));
  testsupport::writeReferenceDatabase(directory_.path(), many);
  const auto file = testsupport::databaseFileIn(directory_.path());
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  SqliteDatabaseClient& client = open();
  // The second round shows that a failed read is not remembered as an empty table, which would
  // answer false without an error.
  for (int attempt = 0; attempt < 2; ++attempt) {
    testsupport::LogCapture log;
    try {
      client.abaFound("100000001");
      ADD_FAILURE();
    } catch (const DatabaseException& e) {
      EXPECT_EQ(e.messageText(), "SQLITE_CORRUPT: database disk image is malformed");
    }
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

TEST_F(SqliteDatabaseClientTest, TheConnectionIsReadOnly) {
  testsupport::writeReferenceDatabase(directory_.path(), {"011000015"});
  SqliteDatabaseClient& client = open();
  EXPECT_EQ(sqlite3_exec(client.connection(), "INSERT INTO aba_table (RoutingNumber) VALUES ('021000021')", nullptr,
                         nullptr, nullptr),
            SQLITE_READONLY);
  // The refused insert must leave nothing behind.
  EXPECT_FALSE(client.abaFound("021000021"));
}

}  // namespace

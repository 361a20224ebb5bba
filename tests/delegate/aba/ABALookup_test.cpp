/*
 * Looks up routing numbers in a reference database through a shared client, with a cache in front.
 * A lookup asks the cache first, queries the database on a miss and stores only positive answers.
 * A database error during a lookup is logged, answered with false and switches abaValidationActive
 * off. Cache, switch and client are shared by the whole process, so each test needs them reset,
 * and the number of queries sent shows whether the cache did its work.
 */
#include "delegate/aba/ABALookup.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "../../support/LogCapture.hpp"
#include "util/db/DatabaseClientFactory.hpp"
#include "util/db/DatabaseException.hpp"
#include "util/db/SqliteDatabaseClient.hpp"
#include "../../util/db/ReferenceDatabaseFixture.hpp"

using delegate::aba::ABALookup;
using util::db::DatabaseClientFactory;

namespace {

const std::string kLookupLogger = "com.Brevantis.Norquill.delegate.aba.ABALookup";
const std::string kFactoryLogger = "com.Brevantis.Norquill.util.db.DatabaseClientFactory";
const std::string kMissingFile = "Database file does NOT exist: ./database/tarnwick-db_2_1_210.mv.db";

// Member order matters: the scope needs the directory's path, and destruction runs in reverse, so
// the capture and the scope end before the directory is removed.
class ABALookupTest : public ::testing::Test {
 protected:
  testsupport::TemporaryDirectory directory_;
  testsupport::ReferenceDatabaseScope scope_{directory_.path()};
  testsupport::ScopedLogLevel trace_{kLookupLogger, util::log::Level::Trace};
  testsupport::LogCapture log_;

  // Call this before the first lookup. Tests of a missing or broken database leave it out on
  // purpose.
  void writeDatabase() { testsupport::writeReferenceDatabase(directory_.path(), {"011000015", "021000021"}); }

  // Queries the shared client has sent to the database so far.
  std::uint64_t queries() {
    auto client = DatabaseClientFactory::getInstance();
    // The client is dereferenced unchecked, so this is for tests in which a database was opened.
    return dynamic_cast<util::db::SqliteDatabaseClient&>(*client).queriesRun();
  }
  std::string trace(const std::string& message) { return "TRACE " + kLookupLogger + " -- " + message; }
};

TEST_F(ABALookupTest, AListedNumberIsQueriedOnceThenAnsweredFromTheCache) {
  writeDatabase();
  EXPECT_TRUE(ABALookup::abaFound("011000015"));
  EXPECT_EQ(queries(), 1u);
  EXPECT_TRUE(ABALookup::abaFound("011000015"));
  EXPECT_EQ(queries(), 1u);
  EXPECT_EQ(log_.lines(), (std::vector<std::string>{trace(" >>>>>>>>>>> cache MISS 011000015 "),
                                                    trace(" >>>>>>>>>>> cache HIT 011000015 ")}));
  EXPECT_EQ(ABALookup::getCache().estimatedSize(), 1u);
}

// Negative answers are not cached, so two full lookups and one prefix lookup cost three queries.
// Not finding a number is no error, and the switch stays on.
TEST_F(ABALookupTest, AnUnlistedNumberIsQueriedEveryTimeAndNeverCached) {
  writeDatabase();
  EXPECT_FALSE(ABALookup::abaFound("999999999"));
  EXPECT_FALSE(ABALookup::abaFound("999999999"));
  EXPECT_FALSE(ABALookup::abaFoundLike("99999999"));
  EXPECT_EQ(queries(), 3u);
  EXPECT_EQ(ABALookup::getCache().estimatedSize(), 0u);
  EXPECT_TRUE(ABALookup::abaValidationActive);
}

// The eight digits are no listed number, only the start of 011000015. The full lookup still
// answers true, because the prefix lookup has already stored that text as a key.
TEST_F(ABALookupTest, PrefixAndFullLookupsShareOneKeySpace) {
  writeDatabase();
  EXPECT_TRUE(ABALookup::abaFoundLike("01100001"));
  // The same text looked up in full now answers from the prefix's cache entry.
  EXPECT_TRUE(ABALookup::abaFound("01100001"));
  EXPECT_EQ(queries(), 1u);
  EXPECT_EQ(log_.lines(), (std::vector<std::string>{trace(" >>>>>>>>>>> Estimated entries in cache: 0"),
                                                    trace(" >>>>>>>>>>> cache MISS 01100001 "),
                                                    trace(" >>>>>>>>>>> cache HIT 01100001 ")}));
}

TEST_F(ABALookupTest, PrefixLookupMatchesListedNumbersThatBeginWithIt) {
  writeDatabase();
  EXPECT_TRUE(ABALookup::abaFoundLike("02100002"));
  EXPECT_TRUE(ABALookup::abaFoundLike("0210"));
  EXPECT_FALSE(ABALookup::abaFoundLike("02100003"));
  // The prefix lookup logs the cache size before it searches. The third call is the first to see
  // both earlier hits, so the size 2 appears once.
  EXPECT_EQ(log_.count("TRACE  >>>>>>>>>>> Estimated entries in cache: 2"), 1u);
}

TEST_F(ABALookupTest, AMissingDatabaseFileIsLoggedTwiceAnswersFalseAndTurnsLookupsOff) {
  EXPECT_FALSE(ABALookup::abaFound("011000015"));
  EXPECT_FALSE(ABALookup::abaValidationActive);
  EXPECT_EQ(log_.count("ERROR " + kMissingFile), 2u);
  EXPECT_EQ(log_.lines().back(), "ERROR " + kLookupLogger + " -- " + kMissingFile);

  log_.clear();
  // The factory remembers its failure: a later call returns null without throwing or logging
  // again.
  EXPECT_EQ(DatabaseClientFactory::getInstance(), nullptr);
  EXPECT_EQ(log_.count("ERROR " + kMissingFile), 0u);
}

// SQLite does not read a file's content when opening it, so a plain text file is rejected only
// when the first query runs. The lookup handles that like a missing file.
TEST_F(ABALookupTest, AFileThatIsNoDatabaseFailsAtTheFirstQueryAndTurnsLookupsOff) {
  testsupport::writeTextFile(testsupport::databaseFileIn(directory_.path()), "routing numbers\n");
  EXPECT_FALSE(ABALookup::abaFoundLike("01100001"));
  EXPECT_FALSE(ABALookup::abaValidationActive);
  EXPECT_EQ(log_.count("ERROR file is not a database"), 1u);
  EXPECT_EQ(log_.lines().back(), "ERROR " + kLookupLogger + " -- SQLITE_NOTADB: file is not a database");
}

TEST_F(ABALookupTest, AFactoryThatFailedBeforeAnswersFalseWithoutTurningLookupsOff) {
  // This call uses up the factory's one exception. The lookup below then gets a null client,
  // answers false and has no error to react to, so the switch stays on.
  EXPECT_THROW(DatabaseClientFactory::getInstance(), util::db::DatabaseException);
  log_.clear();
  EXPECT_FALSE(ABALookup::abaFound("011000015"));
  EXPECT_TRUE(ABALookup::abaValidationActive);
  EXPECT_EQ(log_.lines(), std::vector<std::string>{trace(" >>>>>>>>>>> cache MISS 011000015 ")});
}

TEST(ABALookupCache, HoldsAtMostFiveThousandEntries) {
  // This test runs without the fixture, so it resets the shared state itself, and does so again at
  // the end to keep its entries from later tests.
  delegate::aba::ABALookup::resetForTesting();
  auto& cache = ABALookup::getCache();
  EXPECT_EQ(&cache, &ABALookup::getCache());
  // The loop stores 100000000 to 100005000, one more than the bound, so the first key is the one
  // dropped.
  for (int i = 0; i < 5001; ++i) cache.put(std::to_string(100000000 + i), true);
  EXPECT_EQ(cache.estimatedSize(), 5000u);
  EXPECT_FALSE(cache.getIfPresent("100000000").has_value());
  delegate::aba::ABALookup::resetForTesting();
}

}  // namespace

/*
 * Runs the startup check against a temporary reference database and compares what reaches the
 * error stream, the log and the lookup switch. Each test first prepares a state: listed numbers,
 * no file, a file that is no database, or lookups already off. The run then leaves its marks in
 * err_ and log_, held by the fixture, and in the static flag ABALookup::abaValidationActive. A
 * database that fails turns the flag off; a number that is merely not listed does not.
 */
#include "cli/StartupSelfTest.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "delegate/aba/ABALookup.hpp"
#include "../support/LogCapture.hpp"
#include "../util/db/ReferenceDatabaseFixture.hpp"

using delegate::aba::ABALookup;

namespace {

const std::string kCliLogger = "com.Brevantis.Norquill.AchCli";
const std::string kFactoryLogger = "com.Brevantis.Norquill.util.db.DatabaseClientFactory";
const std::string kMissingFile = "Database file does NOT exist: ./database/tarnwick-db_2_1_210.mv.db";

class StartupSelfTestTest : public ::testing::Test {
 protected:
  // The order matters: members are built from top to bottom and scope_ takes the path of
  // directory_. They are destroyed in reverse, so the directory outlasts the scope.
  testsupport::TemporaryDirectory directory_;
  testsupport::ReferenceDatabaseScope scope_{directory_.path()};
  testsupport::LogCapture log_;
  std::ostringstream err_;

  // The name does not hide the namespace cli in the tests, because lookup of a name before ::
  // ignores functions.
  std::string cli(const std::string& level, const std::string& message) {
    return level + " " + kCliLogger + " -- " + message;
  }
};

// As configured: the self-test's trace lines are not written, only failures show.
TEST_F(StartupSelfTestTest, AUsableDatabaseShowsNothing) {
  testsupport::writeReferenceDatabase(directory_.path(), {"011000015"});
  cli::runStartupSelfTest(err_);
  EXPECT_EQ(err_.str(), "");
  EXPECT_TRUE(log_.lines().empty());
  EXPECT_TRUE(ABALookup::abaValidationActive);
}

TEST_F(StartupSelfTestTest, AUsableDatabaseIsAskedForTwoExactNumbersAtTraceLevel) {
  testsupport::ScopedLogLevel trace(kCliLogger, util::log::Level::Trace);
  // "129" is only a prefix of listed numbers, so its exact lookup finds nothing.
  testsupport::writeReferenceDatabase(directory_.path(), {"011000015", "129131673", "129000003"});
  cli::runStartupSelfTest(err_);
  EXPECT_EQ(err_.str(), "");
  // Messages are compared exactly, including the blank after the first FOUND. The separator is
  // logged as a backslash and an n, not as a line break.
  EXPECT_EQ(log_.lines(), (std::vector<std::string>{cli("TRACE", "ABA 011000015: FOUND "),
                                                    cli("TRACE", "ABA 129: NOT FOUND"),
                                                    cli("TRACE", "LINE_SEPARATOR: \\n")}));
  EXPECT_TRUE(ABALookup::abaValidationActive);
  EXPECT_EQ(ABALookup::getCache().estimatedSize(), 0u);  // the client is asked directly
}

TEST_F(StartupSelfTestTest, ADatabaseWithoutTheFirstNumberAnswersNotFound) {
  testsupport::ScopedLogLevel trace(kCliLogger, util::log::Level::Trace);
  testsupport::writeReferenceDatabase(directory_.path(), {"021000021"});
  cli::runStartupSelfTest(err_);
  EXPECT_EQ(log_.lines().front(), cli("TRACE", "ABA 011000015: NOT FOUND "));
}

TEST_F(StartupSelfTestTest, AMissingDatabasePrintsItsMessageOnErrorAndTurnsLookupsOff) {
  testsupport::ScopedLogLevel trace(kCliLogger, util::log::Level::Trace);
  cli::runStartupSelfTest(err_);
  EXPECT_EQ(err_.str(), kMissingFile + "\n");
  // There is no line for 129: after the first failure the second number is not asked for, but the
  // separator line still follows.
  EXPECT_EQ(log_.lines(), (std::vector<std::string>{"ERROR " + kFactoryLogger + " -- " + kMissingFile,
                                                    cli("ERROR", kMissingFile),
                                                    cli("TRACE", "LINE_SEPARATOR: \\n")}));
  EXPECT_FALSE(ABALookup::abaValidationActive);
}

TEST_F(StartupSelfTestTest, ABrokenDatabasePrintsTheEngineErrorAndTurnsLookupsOff) {
  testsupport::writeTextFile(testsupport::databaseFileIn(directory_.path()), "not a database\n");
  cli::runStartupSelfTest(err_);
  // The error stream and the self-test's log line put the error name before the text; the database
  // client logs the bare text.
  EXPECT_EQ(err_.str(), "SQLITE_NOTADB: file is not a database\n");
  EXPECT_EQ(log_.lines(),
            (std::vector<std::string>{"ERROR com.Brevantis.Norquill.util.db.SqliteDatabaseClient -- file is not a database",
                                      cli("ERROR", "SQLITE_NOTADB: file is not a database")}));
  EXPECT_FALSE(ABALookup::abaValidationActive);
}

TEST_F(StartupSelfTestTest, WithLookupsAlreadyOffTheDatabaseIsNotTouched) {
  testsupport::ScopedLogLevel trace(kFactoryLogger, util::log::Level::Trace);
  // No database was written, so an attempt to open one would leave the missing-file message.
  ABALookup::abaValidationActive = false;
  cli::runStartupSelfTest(err_);
  EXPECT_EQ(err_.str(), "");
  EXPECT_TRUE(log_.lines().empty());
}

}  // namespace

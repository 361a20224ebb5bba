/*
 * Runs the logging setup against a scratch directory, once where the log file can be made and once
 * where it cannot. Each test configures the system with a fake clock and a string stream as
 * console, then compares the installed sink, the console text and the recorded status. The sink is
 * process-wide state, so the fixture saves it and puts it back.
 */
#include "util/log/LoggingSystem.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "LogTestSupport.hpp"

using namespace logtest;
using util::log::LoggingConfiguration;
using util::log::LoggingSystem;

namespace {

class LoggingSystemTest : public testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the sink made by the test is uninstalled
  // while its clock still exists.
  void TearDown() override { util::log::setSink(previous); }

  LoggingConfiguration configIn(const fs::path& logDir) {
    return LoggingConfiguration::parse("logging.path=" + logDir.string() +
                                       "\nlogging.file=app.log\nlogging.maxFileSize=2MB\nlogging.maxHistory=10\n"
                                       "logging.com.Brevantis.LEVEL=INFO\n");
  }

  // Taken while the fixture is constructed, before a test body can call configure.
  std::shared_ptr<util::log::Sink> previous = util::log::currentSink();
  ScratchDir dir;
  FakeClock clock;
  std::ostringstream console;
};

TEST_F(LoggingSystemTest, OpensTheLogFileQuietlyAndRecordsItsStatus) {
  LoggingSystem::configure(configIn(dir.path() / "logs"), clock.clock(), console);
  EXPECT_EQ(console.str(), "");
  EXPECT_TRUE(fs::exists(dir.path() / "logs" / "app.log"));
  ASSERT_TRUE(util::log::currentSink());
  const std::string report = LoggingSystem::status().render();
  EXPECT_NE(report.find("12:00:00,000 |-INFO in util.log.LoggingSystem - Logger [com.Brevantis] set to level INFO\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("|-INFO in util.log.RollingFileSink[FILE] - Active log file name: " +
                        (dir.path() / "logs" / "app.log").string() + "\n"),
            std::string::npos)
      << report;
}

TEST_F(LoggingSystemTest, PrintsItsStatusAndGoesOnWithoutALogWhenTheFileCannotBeMade) {
  // A regular file in the directory's place makes creating the directory fail.
  writeFile(dir.path() / "logs", "not a directory\n", clock.now);
  LoggingSystem::configure(configIn(dir.path() / "logs"), clock.clock(), console);
  EXPECT_FALSE(util::log::currentSink());
  EXPECT_EQ(console.str(), LoggingSystem::status().render());
  // One or more complete status lines must fill the whole console text, so a stray or unfinished
  // line fails the match.
  const std::regex shape(
      "(\\d\\d:\\d\\d:\\d\\d,\\d{3} \\|-(INFO|WARN|ERROR) in [^ ]+ - [^\\n]+\\n)+");
  EXPECT_TRUE(std::regex_match(console.str(), shape)) << console.str();
  EXPECT_NE(console.str().find("|-ERROR in util.log.RollingFileSink[FILE] - Failed to create log directory"),
            std::string::npos);
  EXPECT_NE(console.str().find("|-WARN in util.log.LoggingSystem - No log file for this run\n"), std::string::npos);
}

}  // namespace

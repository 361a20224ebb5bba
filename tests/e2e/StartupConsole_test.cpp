// Start-up output that carries the time of day (the logging status list), checked by its shape,
// and the log file across runs.
#include <gtest/gtest.h>

#include <regex>

#include "CliRun.hpp"

namespace e2e {
namespace {

TEST(StartupConsole, DevModePrintsItsBannerAndTheLoggingStatus) {
  // Both spellings of the quiet option have to give the same output, which starts with the banner
  // because the title is left out. Each gets a fresh directory.
  for (const char* quiet : {"-q", "--quiet"}) {
    TempDir work;
    const RunResult run = runCli(work.path(), {quiet, "--development"});
    EXPECT_EQ(run.status, 0);
    const std::regex shape("\n### DEV Mode ###\n\n>>> Printing LOGBACK configuration info -- START\n" + STATUS_LINES +
                           "<<< LOGBACK configuration info -- DONE\n\n");
    EXPECT_TRUE(std::regex_match(run.out, shape)) << run.out;
    EXPECT_NE(run.out.find("|-INFO in util.log.RollingFileSink[FILE] - Active log file name: logs/tarnwick.log\n"),
              std::string::npos);
  }
  TempDir work;
  const RunResult titled = runCli(work.path(), {"-DEV"});
  // rfind with position 0 can match only at the start, so this is a prefix check: without the
  // quiet option the title comes before the banner.
  EXPECT_EQ(titled.out.rfind("Tarnwick CLI\n\n### DEV Mode ###\n\n", 0), 0u) << titled.out;
}

TEST(StartupConsole, ALogThatCannotBeOpenedIsReportedAndTheRunGoesOn) {
  TempDir noDirectory;
  // A file named logs makes creating the directory fail, the first of the two stages at which
  // opening the log can go wrong.
  writeFile(noDirectory.path() / "logs", "a file where the directory should be\n");
  const RunResult first = runCli(noDirectory.path(), {"-z"});
  EXPECT_EQ(first.status, 0);
  EXPECT_TRUE(std::regex_match(first.out, std::regex(STATUS_LINES + "Tarnwick CLI\nVersion: 3\\.8\n"))) << first.out;
  EXPECT_NE(first.out.find("|-ERROR in util.log.RollingFileSink[FILE] - Failed to create log directory [logs]"),
            std::string::npos)
      << first.out;

  TempDir noFile;
  // The second stage: the logs directory is fine, but a directory sits at the path of the log
  // file, so opening it fails.
  fs::create_directories(noFile.path() / "logs" / "tarnwick.log");
  const RunResult second = runCli(noFile.path(), {"-v"});
  // The status comes from -v lacking its -i, not from the log; it shows that the command line is
  // still checked after the log failed.
  EXPECT_EQ(second.status, 255);
  EXPECT_NE(second.out.find("|-ERROR in util.log.RollingFileSink[FILE] - Failed to open log file "
                            "[logs/tarnwick.log] for appending (Is a directory)\n"),
            std::string::npos)
      << second.out;
  EXPECT_NE(second.out.find("option \"-v (--validate)\" requires the option(s) [-i]\n"), std::string::npos);
}

TEST(StartupConsole, EachRunAppendsToTheLogFile) {
  TempDir work;
  // A blank file name makes the run fail after logging two entries, the error and the hint about
  // -h.
  EXPECT_EQ(runCli(work.path(), {"-v", "-i", " "}).status, 255);
  EXPECT_EQ(runCli(work.path(), {"-v", "-i", " "}).status, 255);
  const std::string entry = R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d,\d{3} ERROR -- )";
  // One group covers the two entries of one run, and {2} asks for it twice over the whole file. If
  // the second run emptied the log first, just one group would be left and the match would fail.
  const std::regex twoRuns("(" + entry + "ERROR: Input filename is required\\.\n\n" + entry +
                           "Use -h to see usage guide\\.\n\n){2}");
  const std::string log = readFile(work.path() / "logs" / "tarnwick.log");
  EXPECT_TRUE(std::regex_match(log, twoRuns)) << log;
}

}  // namespace
}  // namespace e2e

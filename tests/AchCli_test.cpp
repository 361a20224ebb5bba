/*
 * Checks how AchCli::runCommand turns the outcome of a command into a status: 0 for a normal
 * return, -1 for an escaped exception. Log and standard error are captured around each run, so the
 * tests can tell a failure that is printed and logged from one that is only logged.
 */
#include "AchCli.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "support/LogCapture.hpp"
#include "util/Failure.hpp"

namespace {

// Standard error while it lives.
class CapturedStderr {
 public:
  // Swaps the buffer of std::cerr and keeps the old one. text_ is declared before previous_, so it
  // already exists when its buffer is handed over; the destructor restores the old buffer before
  // text_ goes away.
  CapturedStderr() : previous_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~CapturedStderr() { std::cerr.rdbuf(previous_); }
  std::string text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* previous_;
};

TEST(AchCli, ACommandThatReturnsEndsWithStatusZero) {
  testsupport::LogCapture log;
  bool ran = false;
  EXPECT_EQ(AchCli::runCommand(AchCli::FailureReport::StandardErrorAndLog, [&] { ran = true; }), 0);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(log.lines().empty());
}

TEST(AchCli, AFailureThatEscapesACommandIsLoggedAndGivesMinusOne) {
  const struct {
    AchCli::FailureReport report;
    std::function<void()> command;
    std::string line;
    bool printed;
  } cases[] = {
      {AchCli::FailureReport::StandardErrorAndLog, [] { throw util::IoFailure("in.ini (No such file or directory)"); },
       "Exception occured: in.ini (No such file or directory)", true},
      {AchCli::FailureReport::StandardErrorAndLog, [] { throw util::MissingValueFailure(); }, "Exception occured: null",
       true},
      {AchCli::FailureReport::LogOnly, [] { throw std::runtime_error("boom"); }, "Exception occured: boom", false},
      {AchCli::FailureReport::LogOnly, [] { throw util::PlainError(); }, "Exception occured: null", false},
  };
  // Both captures are created anew per case, so the exact text and the count of one concern a
  // single run. Failures without a message are expected as "null".
  for (const auto& c : cases) {
    testsupport::LogCapture log;
    CapturedStderr err;
    EXPECT_EQ(AchCli::runCommand(c.report, c.command), -1);
    EXPECT_EQ(err.text(), c.printed ? c.line + "\n" : "");
    EXPECT_EQ(log.count("ERROR " + c.line), 1u) << c.line;
  }
}

}  // namespace

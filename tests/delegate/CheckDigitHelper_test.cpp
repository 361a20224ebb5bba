/*
 * Computes the check digit of an eight-digit bank identification and compares a given digit with
 * it. The tests fix the results and also the order of the checks, the thrown messages and the
 * logged lines. checkDigit looks at the digit text first and then relies on calculateCheckDigit,
 * whose failures reach the caller unchanged. Log text and thrown text differ in places, so each is
 * compared exactly.
 */
#include "delegate/CheckDigitHelper.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../support/LogCapture.hpp"
#include "util/Failure.hpp"

using delegate::CheckDigitHelper;

namespace {

const std::string kLogger = "com.Brevantis.Norquill.delegate.CheckDigitHelper";

// The digits are weighted 3, 7, 1 in turn, and the check digit lifts the sum to the next multiple
// of ten. For 01100001 the sum is 7 + 1 + 7 = 15, which gives 5; for 12345678 it is 150, which
// gives 0 and not 10. Surrounding blanks and tabs are ignored.
TEST(CheckDigitHelper, ComputesTheWeightedCheckDigit) {
  struct Case { std::string aba; int digit; };
  const Case cases[] = {
      {"01100001", 5}, {"12345678", 0}, {"02100002", 1}, {"32227162", 7}, {" \t01100001 ", 5}, {"00000000", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckDigitHelper::calculateCheckDigit(c.aba), c.digit) << c.aba;
}

// Length is judged after trimming, but the log shows the text as given, blanks included. An inner
// blank counts towards the eight characters, so "0110 001" passes the length check and fails as a
// non-digit.
TEST(CheckDigitHelper, RejectsEmptyShortLongAndNonDigitIdentificationsAfterLoggingThem) {
  struct Case { std::optional<std::string> aba; std::string message; std::string logLine; };
  const Case cases[] = {
      {std::nullopt, "aba is empty", "CheckDigitHelper -- aba is empty"},
      {"", "aba is empty", "CheckDigitHelper -- aba is empty"},
      {"  \t ", "aba is empty", "CheckDigitHelper -- aba is empty"},
      {"0110000", "ABA number is not 8 characters", "CheckDigitHelper -- ABA number is not 8 characters: 0110000"},
      {" 0110000 ", "ABA number is not 8 characters", "CheckDigitHelper -- ABA number is not 8 characters:  0110000 "},
      {"011000015", "ABA number is not 8 characters", "CheckDigitHelper -- ABA number is not 8 characters: 011000015"},
      {"0110000A", "aba needs to be only digits", "CheckDigitHelper -- aba needs to be only digits"},
      {"0110 001", "aba needs to be only digits", "CheckDigitHelper -- aba needs to be only digits"},
      {"0110000\xFF", "aba needs to be only digits", "CheckDigitHelper -- aba needs to be only digits"},
  };
  for (const auto& c : cases) {
    testsupport::LogCapture log;
    try {
      CheckDigitHelper::calculateCheckDigit(c.aba);
      ADD_FAILURE() << "no failure for " << c.aba.value_or("(absent)");
    } catch (const util::PlainError& e) {
      EXPECT_EQ(e.messageText(), c.message);
    }
    EXPECT_EQ(log.lines(), std::vector<std::string>{"ERROR " + kLogger + " -- " + c.logLine});
  }
}

TEST(CheckDigitHelper, ChecksTheGivenDigitAgainstTheComputedOne) {
  EXPECT_TRUE(CheckDigitHelper::checkDigit("01100001", "5"));
  EXPECT_FALSE(CheckDigitHelper::checkDigit("01100001", "4"));
  EXPECT_TRUE(CheckDigitHelper::checkDigit("12345678", "0"));
  // A single character that is not a digit is merely a mismatch, not a failure.
  EXPECT_FALSE(CheckDigitHelper::checkDigit("01100001", "x"));
  // The computed digit here is 0, so this shows that a blank is not taken for zero.
  EXPECT_FALSE(CheckDigitHelper::checkDigit("12345678", " "));
}

TEST(CheckDigitHelper, ADigitTextOfOtherThanOneCharacterFailsBeforeTheIdentificationIsLookedAt) {
  for (const std::string digit : {"", "12", "-5"}) {
    testsupport::LogCapture log;
    try {
      // The identification is invalid as well, so getting the digit's message proves which check
      // runs first.
      CheckDigitHelper::checkDigit("bad", digit);
      ADD_FAILURE() << "no failure for '" << digit << "'";
    } catch (const util::PlainError& e) {
      // The thrown message has two blanks before "character" while the logged one has a single
      // blank; both are compared exactly.
      EXPECT_EQ(e.messageText(), "check digit is not a single  character");
    }
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"ERROR " + kLogger + " -- CheckDigitHelper -- check digit is not a single character"});
  }
}

TEST(CheckDigitHelper, TheIdentificationsFailuresPassThroughTheTest) {
  try {
    CheckDigitHelper::checkDigit(std::nullopt, "5");
    ADD_FAILURE();
  } catch (const util::PlainError& e) {
    EXPECT_EQ(e.messageText(), "aba is empty");
  }
}

// An absent digit takes another path than one of the wrong length: a different failure type, no
// message and no log line.
TEST(CheckDigitHelper, AnAbsentDigitFailsWithoutAMessage) {
  testsupport::LogCapture log;
  try {
    CheckDigitHelper::checkDigit("01100001", std::nullopt);
    ADD_FAILURE();
  } catch (const util::MissingValueFailure& e) {
    EXPECT_FALSE(e.message().has_value());
  }
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace

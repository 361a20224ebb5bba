/*
 * Checks that date patterns are validated, compiled, and used to parse and format dates. A parse
 * takes the current time as well, because a two-digit year is placed in a window around it.
 */
#include "achfile/logic/DatePattern.hpp"

#include <gtest/gtest.h>

namespace {

using achfile::logic::DateParseFailure;
using achfile::logic::DatePattern;
using achfile::logic::LocalDateTime;
using util::types::Date;

// Quoted text is literal, so an unclosed quote is refused, as is a three-letter month.
TEST(DatePattern, AcceptsTheLayoutPatternsAndRejectsUnknownLetters) {
  for (const char* p : {"yyMMdd", "MMdd", "", "yyyy-MM-dd", "dd'd'MM"}) EXPECT_TRUE(DatePattern::isValid(p)) << p;
  for (const char* p : {"yyMMqq", "HHmm", "MMMdd", "yy'MM"}) EXPECT_FALSE(DatePattern::isValid(p)) << p;
}

TEST(DatePattern, ParsesWholeTextsOnly) {
  LocalDateTime now{Date(2026, 12, 15), 0};
  EXPECT_EQ(DatePattern::compile("yyyy-MM-dd").parse("2024-2-9", now), Date(2024, 2, 9));
  EXPECT_EQ(DatePattern::compile("dd'd'MM").parse("07d11", now), Date(1970, 11, 7));
  for (const char* text : {"24022", "2402291", "24-229", "ABCDEF", ""})
    EXPECT_THROW(DatePattern::compile("yyMMdd").parse(text, now), DateParseFailure) << text;
  // At local midnight the window starts exactly at the day itself.
  EXPECT_EQ(DatePattern::compile("yyMMdd").parse("461215", now), Date(1946, 12, 15));
}

TEST(DatePattern, FormatsEachGroupZeroPadded) {
  EXPECT_EQ(DatePattern::compile("yyMMdd").format(Date(2005, 3, 7)), "050307");
  EXPECT_EQ(DatePattern::compile("yyyy-M-d").format(Date(2005, 3, 7)), "2005-3-7");
}

}  // namespace

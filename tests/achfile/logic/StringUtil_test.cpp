/*
 * Checks the text helpers for testing, padding, trimming and joining, above all at their edges:
 * null, empty, too long and non-ASCII values.
 */
#include "achfile/logic/StringUtil.hpp"

#include <gtest/gtest.h>

namespace {

using achfile::logic::StringUtil;

TEST(StringUtil, TestsAndPadding) {
  EXPECT_TRUE(StringUtil::isNumeric("0123456789"));
  EXPECT_FALSE(StringUtil::isNumeric(""));
  EXPECT_FALSE(StringUtil::isNumeric(std::nullopt));
  EXPECT_FALSE(StringUtil::isNumeric(" 1"));
  EXPECT_FALSE(StringUtil::isNumeric(std::string("1\xFF")));
  EXPECT_TRUE(StringUtil::isEmpty(std::nullopt));
  EXPECT_EQ(StringUtil::repeat('a', 3), "aaa");
  EXPECT_EQ(StringUtil::repeat('a', 0), "");
  EXPECT_EQ(StringUtil::leftPad("12", 5, '0'), "00012");
  // A text longer than the width comes back whole, not cut, and null stays null.
  EXPECT_EQ(StringUtil::leftPad("123456", 5, '0'), "123456");
  EXPECT_EQ(StringUtil::leftPad(std::nullopt, 5, '0'), std::nullopt);
  // Five places are free, so ab is repeated and cut to ababa; an empty pad text falls back to
  // blanks.
  EXPECT_EQ(StringUtil::leftPad("x", 6, std::string_view("ab")), "ababax");
  EXPECT_EQ(StringUtil::leftPad("x", 3, std::string_view("")), "  x");
  EXPECT_EQ(StringUtil::leftPad("", 94), std::string(94, ' '));
  EXPECT_EQ(StringUtil::filledWithSpaces(3), "   ");
  // The length of 8 is given so that the final NUL is part of the text and gets trimmed.
  EXPECT_EQ(StringUtil::trim(std::string_view("\t a b \n\0", 8)), "a b");
  // Blank: nothing left after trimming codes 0 to 32; the non-ASCII placeholder is a character.
  for (std::string_view blank : {std::string_view(""), std::string_view(" \t\r\x1F "), std::string_view("\0 ", 2)})
    EXPECT_TRUE(StringUtil::isBlank(blank));
  for (std::string_view text : {" a ", "\xFF", "  !"}) EXPECT_FALSE(StringUtil::isBlank(text)) << text;
}

TEST(StringUtil, Join) {
  EXPECT_EQ(StringUtil::join(std::vector<std::string>{"200", "220", "225", "280"}, ","), "200,220,225,280");
  EXPECT_EQ(StringUtil::join(std::vector<std::string>{}, ","), "");
  // A null counts as empty text but keeps its separator, hence the double comma below.
  EXPECT_EQ(StringUtil::join(std::vector<std::optional<std::string>>{std::nullopt}, ","), "");
  EXPECT_EQ(StringUtil::join(std::vector<std::optional<std::string>>{"a", std::nullopt, "b"}, ","), "a,,b");
}

}  // namespace

/*
 * Checks the conversions between bytes, UTF-8 and the internal text in which 0xFF stands for a
 * non-ASCII character.
 */
#include "util/Ascii.hpp"

#include <gtest/gtest.h>

using namespace util::ascii;

TEST(Ascii, NonAsciiBytesAndCharactersBecomeOnePlaceholderEach) {
  EXPECT_EQ(fromAsciiBytes("a\xC3\xA9z"), std::string("a\xFF\xFFz"));
  EXPECT_EQ(fromUtf8("a\xC3\xA9z\xE2\x82\xAC"), std::string("a\xFFz\xFF"));
  EXPECT_EQ(toUtf8(std::string("x\xFFy")), "x\xEF\xBF\xBDy");
  EXPECT_EQ(toAsciiBytes(std::string("x\xFFy")), "x?y");
}

TEST(Ascii, Utf8FileNamesPassToTheConsoleButStrayBytesDoNot) {
  EXPECT_EQ(toUtf8("r\xC3\xA9sum\xC3\xA9.ach"), "r\xC3\xA9sum\xC3\xA9.ach");
  // A lead byte without its continuation byte is replaced, not passed on.
  EXPECT_EQ(toUtf8("a\xC3"), "a\xEF\xBF\xBD");
  EXPECT_EQ(toUtf8("\x80z"), "\xEF\xBF\xBDz");
}

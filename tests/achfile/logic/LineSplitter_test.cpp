#include "achfile/logic/LineSplitter.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>


namespace {

using achfile::logic::LineSplitter;

std::vector<std::string> splitAll(const std::string& bytes) {
  std::istringstream in(bytes);
  LineSplitter splitter(in);
  std::vector<std::string> lines;
  std::string line;
  while (splitter.next(line)) lines.push_back(line);
  return lines;
}

TEST(LineSplitterTest, EndsLinesAtCrLfLfAndCr) {
  EXPECT_EQ(splitAll("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(splitAll("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(splitAll("\r\r\n"), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(splitAll("").empty());
}

TEST(LineSplitterTest, CrLfAcrossChunkBoundaryIsOneTerminator) {
  std::string first(64 * 1024 - 1, 'x');
  auto lines = splitAll(first + "\r\n" + "next");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1], "next");
}

TEST(LineSplitterTest, BytesAboveAsciiBecomeOneCharacterEach) {
  auto lines = splitAll("a\xC3\xA9z");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "a\xFF\xFFz");
}

TEST(LineSplitterTest, StreamRaisingAtItsEndEndsNormally) {
  std::istringstream in("a\nb");
  in.exceptions(std::ios::failbit | std::ios::badbit);
  LineSplitter splitter(in);
  std::string line;
  ASSERT_TRUE(splitter.next(line));
  ASSERT_TRUE(splitter.next(line));
  EXPECT_EQ(line, "b");
  EXPECT_FALSE(splitter.next(line));
}

}  // namespace

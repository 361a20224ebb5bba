/*
 * Checks how a byte stream is cut into lines, with their ends removed and bytes above ASCII
 * replaced. The helper drains a splitter until next answers false; fixed examples cover single
 * rules, and a random text is compared with a plain byte-by-byte split.
 */
#include "achfile/logic/LineSplitter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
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
  // A final line end opens no further line; in the next case the first CR ends one blank line, CR
  // LF the other.
  EXPECT_EQ(splitAll("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(splitAll("\r\r\n"), (std::vector<std::string>{"", ""}));
  EXPECT_TRUE(splitAll("").empty());
}

TEST(LineSplitterTest, CrLfAcrossChunkBoundaryIsOneTerminator) {
  // 65535 characters put the CR at the last place of the first 64 KiB and the LF after it, so the
  // splitter has to remember the CR.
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
  // With these exceptions on, a read past the end throws; the splitter must still hand over b
  // before it answers false.
  in.exceptions(std::ios::failbit | std::ios::badbit);
  LineSplitter splitter(in);
  std::string line;
  ASSERT_TRUE(splitter.next(line));
  ASSERT_TRUE(splitter.next(line));
  EXPECT_EQ(line, "b");
  EXPECT_FALSE(splitter.next(line));
}

// Byte by byte, as the splitting rules read.
std::vector<std::string> referenceSplit(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool any = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char c = bytes[i];
    if (c == '\n' || c == '\r') {
      lines.push_back(line);
      line.clear();
      any = false;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      continue;
    }
    line += static_cast<unsigned char>(c) >= 0x80 ? '\xFF' : c;
    any = true;
  }
  if (any) lines.push_back(line);
  return lines;
}

TEST(LineSplitterTest, MixedLineEndsAndBytesOverManyChunks) {
  // Long and short lines, every kind of line end, high bytes anywhere, across chunk boundaries.
  std::mt19937 random(7);
  const std::string lineEnds = "\r\n";
  const std::string others = "a 9\x80\xC3\xFF";
  for (unsigned lineEndWeight : {2u, 40u, 400u}) {
    std::string bytes;
    for (int i = 0; i < 100000; ++i)
      bytes += random() % lineEndWeight == 0 ? lineEnds[random() % 2] : others[random() % others.size()];
    EXPECT_EQ(splitAll(bytes), referenceSplit(bytes)) << lineEndWeight;
  }
}

}  // namespace

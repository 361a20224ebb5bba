#pragma once
// Splits a byte stream into lines read as US-ASCII, one chunk at a time.
#include <array>
#include <cstddef>
#include <istream>
#include <string>

namespace achfile::logic {

class LineSplitter {
 public:
  explicit LineSplitter(std::istream& in) : in_(in) {}

  // The next line into `line`, without its terminator (CR LF, LF or CR; the last line
  // needs none). Every byte 0x80 or above becomes one non-ASCII character. Answers
  // false at the end of input. A failing stream raises util::IoFailure: a truncated
  // read must never pass for a complete one.
  bool next(std::string& line);

 private:
  bool fill();
  // The position of the next c at or after pos_ in the chunk (end_ when there is none). The
  // answer is kept in found and searched again only once pos_ has passed it, so each chunk is
  // scanned once per character whatever the line ends are.
  std::size_t positionOf(char c, std::size_t& found);

  static constexpr std::size_t UNKNOWN = static_cast<std::size_t>(-1);

  std::istream& in_;
  std::array<char, 64 * 1024> buffer_{};
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool eof_ = false;
  std::size_t nextLf_ = UNKNOWN;
  std::size_t nextCr_ = UNKNOWN;
  bool skipLineFeed_ = false;  // the previous line ended with CR: a following LF belongs to it
};

}  // namespace achfile::logic

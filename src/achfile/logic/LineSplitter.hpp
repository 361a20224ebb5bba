#pragma once
// Reads a byte stream as US-ASCII into one buffer and splits it into lines that view it.
#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

namespace achfile::logic {

class LineSplitter {
 public:
  explicit LineSplitter(std::istream& in) : in_(&in) {}

  // The whole input as one text, read at the first call: every byte 0x80 or above becomes one
  // non-ASCII character. A failing stream raises util::IoFailure: a truncated read must never
  // pass for a complete one.
  const std::shared_ptr<const std::string>& text();

  // The next line, without its terminator (CR LF, LF or CR; the last line needs none), as a
  // view into text(). Answers false at the end of input.
  bool next(std::string_view& line);
  bool next(std::string& line);

 private:
  // The position of the next c at or after pos_ (the text's end when there is none). The answer
  // is kept in found and searched again only once pos_ has passed it, so the text is scanned
  // once per character whatever the line ends are.
  std::size_t positionOf(char c, std::size_t& found) const;

  static constexpr std::size_t UNKNOWN = static_cast<std::size_t>(-1);

  std::istream* in_;
  std::shared_ptr<const std::string> text_;
  std::size_t pos_ = 0;
  std::size_t nextLf_ = UNKNOWN;
  std::size_t nextCr_ = UNKNOWN;
};

}  // namespace achfile::logic

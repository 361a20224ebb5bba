#include "achfile/logic/LineSplitter.hpp"

#include <exception>

#include "util/Ascii.hpp"
#include "util/Failure.hpp"

namespace achfile::logic {

namespace {
constexpr const char* READ_FAILED = "Error reading ACH document from input stream";
}

bool LineSplitter::fill() {
  if (eof_) return false;
  std::streamsize got = 0;
  try {
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    got = in_.gcount();
  } catch (const std::exception& e) {
    // A stream that raises on failbit raises at a plain end of input too.
    if (in_.bad() || !in_.eof()) throw util::IoFailure(READ_FAILED, util::causeOf(e));
    got = in_.gcount();
  }
  if (in_.bad()) throw util::IoFailure(READ_FAILED);
  if (got < static_cast<std::streamsize>(buffer_.size())) eof_ = true;
  for (std::streamsize i = 0; i < got; ++i)
    if (!util::ascii::isAscii(buffer_[i])) buffer_[i] = util::ascii::NON_ASCII;
  pos_ = 0;
  end_ = static_cast<std::size_t>(got);
  return got > 0;
}

bool LineSplitter::next(std::string& line) {
  line.clear();
  bool any = false;
  for (;;) {
    if (pos_ == end_ && !fill()) return any;
    if (skipLineFeed_) {
      skipLineFeed_ = false;
      if (buffer_[pos_] == '\n' && ++pos_ == end_) continue;
    }
    std::size_t stop = pos_;
    while (stop < end_ && buffer_[stop] != '\n' && buffer_[stop] != '\r') ++stop;
    line.append(buffer_.data() + pos_, stop - pos_);
    any = true;
    if (stop == end_) {
      pos_ = end_;
      continue;
    }
    skipLineFeed_ = buffer_[stop] == '\r';
    pos_ = stop + 1;
    return true;
  }
}

}  // namespace achfile::logic

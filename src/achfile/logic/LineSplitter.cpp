#include "achfile/logic/LineSplitter.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>

#include "util/Ascii.hpp"
#include "util/Failure.hpp"

namespace achfile::logic {

namespace {
constexpr const char* READ_FAILED = "Error reading ACH document from input stream";

// Every byte 0x80 or above becomes the non-ASCII placeholder. ACH files are plain ASCII, so
// whole words without a high bit are skipped.
void markNonAscii(char* data, std::size_t size) {
  constexpr uint64_t HIGH_BITS = 0x8080808080808080ULL;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    std::memcpy(&word, data + i, 8);
    if ((word & HIGH_BITS) == 0) continue;
    for (std::size_t k = i; k < i + 8; ++k)
      if (!util::ascii::isAscii(data[k])) data[k] = util::ascii::NON_ASCII;
  }
  for (; i < size; ++i)
    if (!util::ascii::isAscii(data[i])) data[i] = util::ascii::NON_ASCII;
}

}  // namespace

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
  markNonAscii(buffer_.data(), static_cast<std::size_t>(got));
  pos_ = 0;
  end_ = static_cast<std::size_t>(got);
  nextLf_ = nextCr_ = UNKNOWN;
  return got > 0;
}

std::size_t LineSplitter::positionOf(char c, std::size_t& found) {
  if (found == UNKNOWN || found < pos_) {
    const void* at = std::memchr(buffer_.data() + pos_, c, end_ - pos_);
    found = at ? static_cast<std::size_t>(static_cast<const char*>(at) - buffer_.data()) : end_;
  }
  return found;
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
    const std::size_t stop = std::min(positionOf('\n', nextLf_), positionOf('\r', nextCr_));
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

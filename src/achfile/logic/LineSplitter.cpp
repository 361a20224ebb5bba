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
constexpr std::size_t CHUNK = 1 << 20;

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

// The bytes left in a stream that can tell its length (a file); 0 when it cannot.
std::size_t remainingSize(std::istream& in) {
  std::streambuf* buffer = in.rdbuf();
  if (!buffer) return 0;
  const auto here = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
  if (here == std::streampos(-1)) return 0;
  const auto end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
  buffer->pubseekpos(here, std::ios::in);
  return end > here ? static_cast<std::size_t>(end - here) : 0;
}

std::string readAll(std::istream& in) {
  std::string text;
  text.reserve(remainingSize(in) + 1);  // one more byte: the end is then met without growing
  for (;;) {
    const std::size_t used = text.size();
    const std::size_t room = text.capacity() > used ? text.capacity() - used : CHUNK;
    text.resize(used + room);
    std::streamsize got = 0;
    try {
      in.read(text.data() + used, static_cast<std::streamsize>(room));
      got = in.gcount();
    } catch (const std::exception& e) {
      // A stream that raises on failbit raises at a plain end of input too.
      if (in.bad() || !in.eof()) throw util::IoFailure(READ_FAILED, util::causeOf(e));
      got = in.gcount();
    }
    if (in.bad()) throw util::IoFailure(READ_FAILED);
    text.resize(used + static_cast<std::size_t>(got));
    if (static_cast<std::size_t>(got) < room) break;
  }
  markNonAscii(text.data(), text.size());
  return text;
}

}  // namespace

const std::shared_ptr<const std::string>& LineSplitter::text() {
  if (!text_) text_ = std::make_shared<std::string>(readAll(*in_));
  return text_;
}

std::size_t LineSplitter::positionOf(char c, std::size_t& found) const {
  const std::string& all = *text_;
  if (found == UNKNOWN || found < pos_) {
    const void* at = std::memchr(all.data() + pos_, c, all.size() - pos_);
    found = at ? static_cast<std::size_t>(static_cast<const char*>(at) - all.data()) : all.size();
  }
  return found;
}

bool LineSplitter::next(std::string_view& line) {
  const std::string& all = *text();
  if (pos_ >= all.size()) return false;
  // The first CR or LF ends the line; a CR directly followed by LF ends it with both.
  const std::size_t stop = std::min(positionOf('\n', nextLf_), positionOf('\r', nextCr_));
  line = std::string_view(all.data() + pos_, stop - pos_);
  pos_ = stop;
  if (pos_ < all.size()) {
    if (all[pos_] == '\r' && pos_ + 1 < all.size() && all[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
  return true;
}

bool LineSplitter::next(std::string& line) {
  std::string_view view;
  if (!next(view)) return false;
  line.assign(view);
  return true;
}

}  // namespace achfile::logic

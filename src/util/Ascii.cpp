/*
 * Converts between outside bytes or UTF-8 and the internal form of one byte per character, and
 * classifies such text. Input conversions fold what is not ASCII into a placeholder; output
 * conversions turn that into a replacement character or a question mark. Output and the blank test
 * both step through text with characterLength, so they agree on where a character ends.
 */
#include "util/Ascii.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace util::ascii {

std::string fromAsciiBytes(std::string_view bytes) {
  std::string out(bytes);
  for (char& c : out)
    if (!isAscii(c)) c = NON_ASCII;
  return out;
}

std::string fromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    // One placeholder per character: a lead byte and its continuation bytes.
    size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // Stops at the first byte that is not a continuation, so a cut-off sequence does not swallow
    // its neighbour: E2 82 41 gives one placeholder, then "A".
    size_t j = i + 1;
    while (j < utf8.size() && j < i + len && (static_cast<unsigned char>(utf8[j]) & 0xC0) == 0x80) ++j;
    out.push_back(NON_ASCII);
    i = j;
  }
  return out;
}

std::size_t characterLength(std::string_view text, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) return 1;
  const std::size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  // Leads C0 and C1 could only start overlong forms, and those above F4 exceed the Unicode range.
  // Returning 1 for anything malformed keeps callers' loops moving forward.
  if (len == 0 || c < 0xC2 || c > 0xF4 || i + len > text.size()) return 1;
  for (std::size_t k = 1; k < len; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return len;
}

bool allAscii(std::string_view text) {
  constexpr uint64_t HIGH_BITS = 0x8080808080808080ULL;
  std::size_t i = 0;
  uint64_t seen = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    // Bytes are only OR-ed together, so one high bit anywhere survives to the final test, and byte
    // order does not matter.
    seen |= word;
  }
  for (; i < text.size(); ++i) seen |= static_cast<unsigned char>(text[i]);
  return (seen & HIGH_BITS) == 0;
}

std::string toUtf8(std::string_view text) {
  std::string out;
  appendUtf8(out, text);
  return out;
}

void appendUtf8(std::string& out, std::string_view text) {
  static constexpr std::string_view replacement = "\xEF\xBF\xBD";
  if (allAscii(text)) {
    out.append(text);
    return;
  }
  // A lower bound only: each stray byte grows from one byte to three.
  out.reserve(out.size() + text.size());
  for (size_t i = 0; i < text.size();) {
    const std::size_t len = characterLength(text, i);
    // Well-formed UTF-8 (file names from the command line) passes; the placeholder and any
    // other stray byte become U+FFFD.
    if (len == 1 && !isAscii(text[i]))
      out.append(replacement);
    else
      out.append(text.substr(i, len));
    i += len;
  }
}

std::string toAsciiBytes(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (!isAscii(c)) c = '?';
  return out;
}

namespace {

bool isWhitespaceCharacter(std::string_view character) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(character[k]); };
  if (character.size() == 1) {
    const unsigned char u = byte(0);
    return u == ' ' || (u >= '\t' && u <= '\r') || (u >= 0x1C && u <= 0x1F);
  }
  if (character.size() != 3) return false;
  // Joins the payload bits of a three-byte sequence: E2 80 83 gives 0x2003. Shorter and longer
  // sequences were turned away above, as no listed space needs them.
  const uint32_t code = (uint32_t{byte(0)} & 0x0F) << 12 | (uint32_t{byte(1)} & 0x3F) << 6 | (byte(2) & 0x3F);
  return code == 0x1680 || (code >= 0x2000 && code <= 0x200A && code != 0x2007) || code == 0x2028 ||
         code == 0x2029 || code == 0x205F || code == 0x3000;
}

}  // namespace

bool isBlankUtf8(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const size_t length = characterLength(utf8, i);
    if (!isWhitespaceCharacter(utf8.substr(i, length))) return false;
    i += length;
  }
  return true;
}

}  // namespace util::ascii

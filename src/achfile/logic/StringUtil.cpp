/*
 * Builds padded, joined and trimmed texts. The padding and joining functions return new strings,
 * while trim returns a view that lives no longer than the storage of its argument.
 */
#include "achfile/logic/StringUtil.hpp"

namespace achfile::logic {
namespace {

// Without the unsigned cast, bytes from 0x80 up would be negative where char is signed and would
// be trimmed as blanks.
bool isTrimmed(char c) noexcept { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

std::string StringUtil::repeat(char c, int count) { return count < 1 ? std::string() : std::string(count, c); }

std::string StringUtil::leftPadded(std::string_view text, int width, char pad) {
  std::string r;
  // The signed comparison makes a negative width add no padding; compared as unsigned it would
  // become a huge length.
  if (static_cast<int64_t>(text.size()) < width) r.assign(width - text.size(), pad);
  r += text;
  return r;
}

std::optional<std::string> StringUtil::leftPad(std::optional<std::string_view> text, int width, char pad) {
  if (!text) return std::nullopt;
  return leftPadded(*text, width, pad);
}

std::optional<std::string> StringUtil::leftPad(std::optional<std::string_view> text, int width,
                                               std::optional<std::string_view> pad) {
  if (!text) return std::nullopt;
  std::string_view padText = isEmpty(pad) ? std::string_view(" ") : *pad;
  std::string r;
  if (static_cast<int64_t>(text->size()) < width) {
    // For text "7", width 4 and pad "ab", three characters are missing: the loop adds "ab", then
    // cuts the next pad to "a", giving "aba7".
    size_t missing = width - text->size();
    r.reserve(width);
    while (r.size() < missing) r += padText.substr(0, missing - r.size());
  }
  r += *text;
  return r;
}

std::string StringUtil::join(const std::vector<std::string>& elements, std::string_view separator) {
  std::string r;
  for (size_t i = 0; i < elements.size(); ++i) {
    if (i) r += separator;
    r += elements[i];
  }
  return r;
}

std::string StringUtil::join(const std::vector<std::optional<std::string>>& elements, std::string_view separator) {
  std::string r;
  for (size_t i = 0; i < elements.size(); ++i) {
    // Depends on position alone, so "a", absent, "b" joined with "," gives "a,,b".
    if (i) r += separator;
    if (elements[i]) r += *elements[i];
  }
  return r;
}

std::string_view StringUtil::trim(std::string_view text) noexcept {
  size_t b = 0, e = text.size();
  while (b < e && isTrimmed(text[b])) ++b;
  while (e > b && isTrimmed(text[e - 1])) --e;
  return text.substr(b, e - b);
}

}  // namespace achfile::logic

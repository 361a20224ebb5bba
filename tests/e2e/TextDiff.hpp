/*
 * Splits both texts into lines, drops the lines they share at the start and at the end, and prints
 * the rest as removed and added lines between at most two lines of context on each side. Lines are
 * compared raw and escaped only when printed.
 */
#pragma once
// A readable account of how two texts differ: the differing lines with two lines of context,
// each shown quoted with its invisible characters escaped.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

inline std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      // An unfinished last line gets a visible mark, so "a" and "a\n" compare as different; an
      // empty text yields no lines.
      lines.back() += "  (no line break at the end)";
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

inline std::string visible(std::string_view line) {
  std::string out = "\"";
  // Read as unsigned, so bytes from 0x80 up are not taken for negative values below 0x20 and pass
  // through unchanged.
  for (unsigned char c : line) {
    if (c == '\t') out += "\\t";
    else if (c == '\r') out += "\\r";
    else if (c == '"' || c == '\\') (out += '\\') += static_cast<char>(c);
    else if (c < 0x20 || c == 0x7F) out += fmt::format("\\x{:02x}", c);
    else out += static_cast<char>(c);
  }
  return out + "\"";
}

inline std::string describeDifference(std::string_view expected, std::string_view actual) {
  const std::vector<std::string> e = splitLines(expected), a = splitLines(actual);
  size_t prefix = 0;
  while (prefix < e.size() && prefix < a.size() && e[prefix] == a[prefix]) ++prefix;
  size_t suffix = 0;
  // The suffix stops at the prefix so that no line is counted twice: for a, a against a, the
  // prefix is 1 and the suffix stays 0.
  while (suffix < e.size() - prefix && suffix < a.size() - prefix &&
         e[e.size() - 1 - suffix] == a[a.size() - 1 - suffix])
    ++suffix;
  const size_t contextStart = prefix >= 2 ? prefix - 2 : 0;
  std::string out = fmt::format("first difference at line {} (- expected, + actual):\n", prefix + 1);
  for (size_t i = contextStart; i < prefix; ++i) out += "  " + visible(e[i]) + "\n";
  for (size_t i = prefix; i < e.size() - suffix; ++i) out += "- " + visible(e[i]) + "\n";
  for (size_t i = prefix; i < a.size() - suffix; ++i) out += "+ " + visible(a[i]) + "\n";
  for (size_t i = e.size() - suffix; i < std::min(e.size(), e.size() - suffix + 2); ++i)
    out += "  " + visible(e[i]) + "\n";
  return out;
}

}  // namespace e2e

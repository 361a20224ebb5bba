/*
 * Replaces a regular expression with a hand-written test for a fixed set of patterns. A lookup
 * compares the pattern's text with a table and hands back the matching function, or null when the
 * pattern is not listed. Each function judges the whole value, not a part of it, and keeps no
 * state, so the functions can be called in any order.
 */
#include "delegate/validation/KnownPatterns.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace delegate::validation {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The engine's \s: blank, tab, LF, VT, FF and CR.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isWordOrSpaceOrDash(char c) {
  return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isSpace(c) || c == '-';
}
// True for an empty text, which is why patterns ending in * accept one.
bool allDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), isDigit); }

// ".*": any character but a line end.
bool anyText(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
}
// "^[0-9]*$" and "^0?[0-9]*$" (the optional zero is itself a digit).
bool digits(std::string_view text) { return allDigits(text); }
// "^[a-zA-Z0-9\s-]+$"
bool defaultText(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isWordOrSpaceOrDash);
}
// "^$|^[a-zA-Z0-9\s-]+$"
bool permissiveDefaultText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), isWordOrSpaceOrDash);
}
// "^\s[0-9]*$"
bool spaceThenDigits(std::string_view text) { return !text.empty() && isSpace(text[0]) && allDigits(text.substr(1)); }
// "^(0|1)$"
bool zeroOrOne(std::string_view text) { return text == "0" || text == "1"; }

// "^\d{1,N}(\.[\d]{0,2})?$"
template <std::size_t MaxWholeDigits>
bool decimalAmount(std::string_view text) {
  std::size_t whole = 0;
  while (whole < text.size() && isDigit(text[whole])) ++whole;
  if (whole < 1 || whole > MaxWholeDigits) return false;
  if (whole == text.size()) return true;
  // Some character follows the whole digits here, so the start position is at most the text's
  // length and substr cannot throw. "12." and "12.5" pass; "12.345" and "12x" fail.
  const std::string_view fraction = text.substr(whole + 1);
  return text[whole] == '.' && fraction.size() <= 2 && allDigits(fraction);
}

struct Known {
  std::string_view pattern;
  WholeValueMatcher matcher;
};

// Patterns are found by their exact spelling, so an equivalent expression written differently is
// not matched. Adding an entry means raising the size too.
constexpr std::array<Known, 9> kKnown{{
    {".*", anyText},
    {"^[0-9]*$", digits},
    {"^0?[0-9]*$", digits},
    {"^[a-zA-Z0-9\\s-]+$", defaultText},
    {"^$|^[a-zA-Z0-9\\s-]+$", permissiveDefaultText},
    {"^\\s[0-9]*$", spaceThenDigits},
    {"^(0|1)$", zeroOrOne},
    {"^\\d{1,8}(\\.[\\d]{0,2})?$", decimalAmount<8>},
    {"^\\d{1,10}(\\.[\\d]{0,2})?$", decimalAmount<10>},
}};

}  // namespace

// Callers must test the result for null before calling it.
WholeValueMatcher knownMatcher(std::string_view pattern) {
  for (const Known& known : kKnown)
    if (known.pattern == pattern) return known.matcher;
  return nullptr;
}

}  // namespace delegate::validation

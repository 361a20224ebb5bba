#pragma once
// Signed decimal integers as the control totals read them: an optional leading '+' or '-',
// then one or more digits and nothing else (no blanks). A value outside T is not a number.
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

namespace delegate {

template <std::signed_integral T>
std::optional<T> parseSignedDecimal(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  // Accumulated as a negative number, whose range is the larger one.
  const T limit = negative ? std::numeric_limits<T>::min() : -std::numeric_limits<T>::max();
  T value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    T digit = static_cast<T>(c - '0');
    if (value < (limit + digit) / 10) return std::nullopt;
    value = static_cast<T>(value * 10 - digit);
  }
  return negative ? value : static_cast<T>(-value);
}

}  // namespace delegate

#pragma once
// The field patterns that more than one record's rules pass to the validators.
#include <string_view>

namespace delegate::validation::patterns {

// Any text without a line break (the ASCII and length steps do the rest).
inline constexpr std::string_view ANY_TEXT = ".*";
// Decimal digits only (the empty text too: the minimum length decides).
inline constexpr std::string_view DIGITS = "^[0-9]*$";
// A control total: one to ten digits, optionally a point and up to two digits.
inline constexpr std::string_view CONTROL_TOTAL = "^\\d{1,10}(\\.[\\d]{0,2})?$";

}  // namespace delegate::validation::patterns

#pragma once
// Values and patterns shared by the batch-control and file-control rules.
#include <optional>
#include <string>
#include <string_view>

#include "util/Failure.hpp"
#include "util/types/BigDecimal.hpp"

namespace delegate::validation::control {

// One to ten digits, optionally a point and up to two digits.
inline constexpr std::string_view AMOUNT_PATTERN = "^\\d{1,10}(\\.[\\d]{0,2})?$";
inline constexpr std::string_view DIGITS_PATTERN = "^[0-9]*$";

// A number's decimal text (no leading zeros), or none for a missing number.
template <typename Number>
std::optional<std::string> decimalText(const std::optional<Number>& number) {
  if (!number) return std::nullopt;
  if constexpr (requires { number->toString(); })
    return number->toString();
  else
    return std::to_string(*number);
}

// A declared total brought to exactly two places; a value that would lose a digit raises
// util::ArithmeticFailure, a missing one util::MissingValueFailure.
inline util::types::BigDecimal twoPlacesExact(const std::optional<util::types::BigDecimal>& total) {
  if (!total) throw util::MissingValueFailure();
  return total->setScale(2);
}

// "null" for a missing text.
inline std::string_view textOrNull(const std::optional<std::string>& text) {
  return text ? std::string_view(*text) : std::string_view("null");
}

}  // namespace delegate::validation::control

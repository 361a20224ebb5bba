#pragma once
// The texts and values the record rules validate, compare and put into findings, made from
// field values.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "achfile/logic/StringUtil.hpp"
#include "util/Failure.hpp"
#include "util/types/BigDecimal.hpp"

namespace delegate::validation::fieldtext {

// Without leading and trailing characters of code 32 or below, as a view of value; none stays none.
inline std::optional<std::string_view> trimmed(const std::optional<std::string>& value) {
  if (!value) return std::nullopt;
  return achfile::logic::StringUtil::trim(*value);
}

// A number's decimal digits without leading zeros; none stays none.
template <class Number>
std::optional<std::string> decimal(const std::optional<Number>& value) {
  if (!value) return std::nullopt;
  if constexpr (requires { value->toString(); })
    return value->toString();
  else
    return std::to_string(*value);
}

// A missing value is written "null" in finding texts.
inline std::string_view orNull(const std::optional<std::string>& value) {
  return value ? std::string_view(*value) : std::string_view("null");
}

// Whether the code equals one of codes exactly (case and blanks count); a missing code is in no list.
inline bool isListed(std::span<const std::string_view> codes, const std::optional<std::string>& code) {
  return code && std::ranges::find(codes, *code) != codes.end();
}

// A declared total brought to exactly two places; a value that would lose a digit raises
// util::ArithmeticFailure, a missing one util::MissingValueFailure.
inline util::types::BigDecimal twoPlacesExact(const std::optional<util::types::BigDecimal>& total) {
  if (!total) throw util::MissingValueFailure();
  return total->setScale(2);
}

}  // namespace delegate::validation::fieldtext

#pragma once
// The texts the record rules validate and put into findings, made from field values.
#include <optional>
#include <string>
#include <string_view>

#include "achfile/logic/StringUtil.hpp"

namespace delegate::validation::fieldtext {

// Without leading and trailing characters of code 32 or below; none stays none.
inline std::optional<std::string> trimmed(const std::optional<std::string>& value) {
  if (!value) return std::nullopt;
  return std::string(achfile::logic::StringUtil::trim(*value));
}

// Decimal digits without leading zeros; none stays none.
template <class Integer>
std::optional<std::string> decimal(const std::optional<Integer>& value) {
  if (!value) return std::nullopt;
  return std::to_string(*value);
}

// A missing value is written "null" in finding texts.
inline std::string_view orNull(const std::optional<std::string>& value) {
  return value ? std::string_view(*value) : std::string_view("null");
}

}  // namespace delegate::validation::fieldtext

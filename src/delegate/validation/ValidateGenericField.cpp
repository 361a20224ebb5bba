/*
 * Checks one field value in a fixed order and returns the message of the first step that fails, or
 * none. The pattern step goes through the shared pattern cache, and the final step is virtual, so
 * a subclass can add a lookup without repeating the others.
 */
#include "delegate/validation/ValidateGenericField.hpp"

#include <algorithm>

#include "delegate/validation/PatternCache.hpp"
#include "util/Ascii.hpp"

namespace delegate::validation {

std::optional<std::string> ValidateGenericField::validate(std::optional<std::string_view> value,
                                                          int32_t minLength, int32_t maxLength,
                                                          std::optional<std::string_view> pattern) const {
  if (!value) return "empty value";
  // Lengths come before the ASCII test: a placeholder byte counts as one character.
  const auto length = static_cast<int64_t>(value->size());
  if (length < minLength) return "Minimum length: " + std::to_string(minLength);
  if (maxLength != NO_MAXIMUM && length > maxLength) return "Maximum length: " + std::to_string(maxLength);
  if (!util::ascii::allAscii(*value)) return "WARNING: Only ASCII allowed";
  if (auto badFormat = regularExpressionValidation(*value, minLength, pattern)) return badFormat;
  return customValidation(*value);
}

std::optional<std::string> ValidateGenericField::regularExpressionValidation(
    std::string_view value, int32_t minLength, std::optional<std::string_view> pattern) const {
  // Only a missing pattern selects a default; an empty one counts as given and matches nothing but
  // empty text. With minLength 0 the permissive default lets "" pass, which the other would
  // reject.
  std::string_view effective = pattern ? *pattern : minLength == 0 ? PERMISSIVE_DEFAULT_PATTERN : DEFAULT_PATTERN;
  if (PatternCache::matchesEntirely(effective, value)) return std::nullopt;
  return "Bad format: " + std::string(value);
}

std::optional<std::string> ValidateGenericField::customValidation(std::string_view) const { return std::nullopt; }

}  // namespace delegate::validation

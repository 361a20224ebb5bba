#pragma once
// The plain field validator: presence, length limits, ASCII, pattern, then a last step
// that subclasses may add (the routing-number lookups). A result is a failure message,
// or none when the value passes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace delegate::validation {

class ValidateGenericField {
 public:
  // One or more ASCII letters, digits, whitespace characters or hyphens.
  static constexpr std::string_view DEFAULT_PATTERN = "^[a-zA-Z0-9\\s-]+$";
  // The default pattern that also accepts the empty text; used for a minimum length of 0.
  static constexpr std::string_view PERMISSIVE_DEFAULT_PATTERN = "^$|^[a-zA-Z0-9\\s-]+$";
  // A maximum length of NO_MAXIMUM accepts any length.
  static constexpr int32_t NO_MAXIMUM = -1;

  ValidateGenericField() = default;
  virtual ~ValidateGenericField() = default;

  // The steps in order; the first that fails gives the result:
  //   missing value -> "empty value" (whatever the minimum)
  //   shorter than minLength -> "Minimum length: <min>"
  //   longer than maxLength (unless -1) -> "Maximum length: <max>"
  //   a character outside US-ASCII -> "WARNING: Only ASCII allowed"
  //   regularExpressionValidation, then customValidation.
  // No pattern means the default one.
  std::optional<std::string> validate(std::optional<std::string_view> value, int32_t minLength,
                                      int32_t maxLength,
                                      std::optional<std::string_view> pattern = std::nullopt) const;

  // The pattern step alone: the caller's pattern, or the default one (its permissive form
  // when minLength is 0), matched against the whole value; "Bad format: <value>" when it
  // does not match.
  std::optional<std::string> regularExpressionValidation(std::string_view value, int32_t minLength,
                                                         std::optional<std::string_view> pattern) const;

  // The last step, run only for a value that passed all others. Here every value passes.
  virtual std::optional<std::string> customValidation(std::string_view value) const;
};

}  // namespace delegate::validation

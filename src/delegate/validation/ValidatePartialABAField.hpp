#pragma once
// The field validator of an 8-digit institution identifier: the plain steps, then a prefix
// lookup in the routing-number directory.
#include <optional>
#include <string>
#include <string_view>

#include "delegate/validation/ValidateGenericField.hpp"

namespace delegate::validation {

class ValidatePartialABAField : public ValidateGenericField {
 public:
  // Passes without a lookup while the lookup switch is off or the user preference
  // "ABA-partial-validation-flag" is false; otherwise looks the trimmed value up as a
  // prefix and answers "Partial ABA lookup failed" when no listed number begins with it.
  std::optional<std::string> customValidation(std::string_view value) const override;
};

}  // namespace delegate::validation

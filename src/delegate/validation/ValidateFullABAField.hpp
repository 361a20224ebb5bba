#pragma once
// The field validator of a full 9-digit routing number: the plain steps, then an exact
// lookup in the routing-number directory.
#include <optional>
#include <string>
#include <string_view>

#include "delegate/validation/ValidateGenericField.hpp"

namespace delegate::validation {

class ValidateFullABAField : public ValidateGenericField {
 public:
  // Passes without a lookup while the lookup switch is off or the user preference
  // "ABA-validation-flag" is false; otherwise looks the trimmed value up and answers
  // "ABA lookup failed" when it is not listed.
  std::optional<std::string> customValidation(std::string_view value) const override;
};

}  // namespace delegate::validation

/*
 * Adds a directory lookup by prefix as the last step of field validation, run only on values that
 * passed the plain steps. While either switch is off, the value passes without reaching the
 * directory.
 */
#include "delegate/validation/ValidatePartialABAField.hpp"

#include "achfile/logic/StringUtil.hpp"
#include "delegate/aba/ABALookup.hpp"
#include "util/UserSettings.hpp"
#include "util/log/Logger.hpp"

namespace delegate::validation {

namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& l =
      util::log::getLogger("com.Brevantis.Norquill.delegate.validation.ValidatePartialABAField");
  return l;
}

}  // namespace

std::optional<std::string> ValidatePartialABAField::customValidation(std::string_view value) const {
  if (!aba::ABALookup::abaValidationActive) {
    logger().trace("ValidatePartialABAField:customValidation -- ABALookup.abaValidationActive is FALSE");
    return std::nullopt;
  }
  // Read on each call, so a changed preference can take effect without a new validator. It is
  // separate from the flag for full numbers.
  if (!util::UserSettings::get(util::UserSettings::PARTIAL_ABA_VALIDATION_FLAG, true)) {
    logger().trace(
        "ValidatePartialABAField:customValidation -- UserSettings.PARTIAL_ABA_VALIDATION_FLAG is FALSE");
    return std::nullopt;
  }
  if (aba::ABALookup::abaFoundLike(achfile::logic::StringUtil::trim(value))) return std::nullopt;
  return "Partial ABA lookup failed";
}

}  // namespace delegate::validation

/*
 * Adds an exact directory lookup as the last step of field validation, reached only after the
 * presence, length, ASCII and pattern steps have passed. Either of two switches can bypass it, and
 * the value then passes.
 */
#include "delegate/validation/ValidateFullABAField.hpp"

#include "achfile/logic/StringUtil.hpp"
#include "delegate/aba/ABALookup.hpp"
#include "util/UserSettings.hpp"
#include "util/log/Logger.hpp"

namespace delegate::validation {

namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& l =
      util::log::getLogger("com.Brevantis.Norquill.delegate.validation.ValidateFullABAField");
  return l;
}

}  // namespace

std::optional<std::string> ValidateFullABAField::customValidation(std::string_view value) const {
  if (!aba::ABALookup::abaValidationActive) {
    logger().trace("ValidateFullABAField:customValidation -- ABALookup.abaValidationActive is FALSE");
    return std::nullopt;
  }
  if (!util::UserSettings::get(util::UserSettings::ABA_VALIDATION_FLAG, true)) {
    logger().trace("ValidateFullABAField:customValidation -- UserSettings.ABA_VALIDATION_FLAG is FALSE");
    return std::nullopt;
  }
  // Trimmed because the default pattern lets white space through, and the lookup is for the bare
  // number.
  if (aba::ABALookup::abaFound(achfile::logic::StringUtil::trim(value))) return std::nullopt;
  return "ABA lookup failed";
}

}  // namespace delegate::validation

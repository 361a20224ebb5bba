/*
 * Merges the layout declarations of a field into plain attributes and answers questions about its
 * constant values. A separate declaration wins over the matching attribute of ACHField, except for
 * the type tag, where either one is enough. The traced value test here is the logging twin of the
 * inline one in the header, so both must change together.
 */
#include "achfile/metadata/ACHFieldMetadata.hpp"

#include <functional>

#include "achfile/logic/StringUtil.hpp"
#include "util/log/Logger.hpp"

namespace achfile::metadata {
namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& l = util::log::getLogger("com.velmor.ostrel.metadata.ACHFieldMetadata");
  return l;
}

}  // namespace

using namespace achfile::annotation;

void ACHFieldMetadata::complete() {
  FieldMetadata::complete();
  achField_ = getDeclaration<ACHField>();
  // A field without a layout keeps the defaults of the members, so isACHField has to be asked
  // before the other attributes mean anything.
  if (!achField_) return;
  start_ = achField_->start;
  length_ = achField_->length;
  const Inclusion* inclusion = getDeclaration<Inclusion>();
  inclusion_ = inclusion ? inclusion->value : achField_->inclusion;
  const Values* values = getDeclaration<Values>();
  values_ = values ? values->value : achField_->values;
  // Joined once for the trace output: values 22 and 32 give "[22, 32]", and no values give "[]".
  valuesText_ = "[" + logic::StringUtil::join(values_, ", ") + "]";
  typeTag_ = achField_->typeTag || hasDeclaration<TypeTag>();
  const DateFormat* dateFormat = getDeclaration<DateFormat>();
  dateFormat_ = dateFormat ? dateFormat->value : achField_->dateFormat;
  // The validity test comes first, so a pattern the formatter does not accept leaves the compiled
  // one empty and getCompiledDateFormat answers null.
  if (isDate() && logic::DatePattern::isValid(*dateFormat_)) compiledDateFormat_ = logic::DatePattern::compile(*dateFormat_);
}

bool ACHFieldMetadata::tracesConstantValueTests() noexcept { return logger().isEnabled(util::log::Level::Trace); }

bool ACHFieldMetadata::valueSatisfiesTraced(std::string_view text, int32_t lineNumber) const {
  const auto& log = logger();
  log.trace("ACHFieldMetadata ---");
  // Leaves before the optional test below, so a field without constant values is never satisfied,
  // even by blank text.
  if (values_.empty()) return false;
  log.trace("possible values: {}", valuesText_);
  for (const auto& v : values_) {
    if (v == text) {
      log.trace("LINE {} -- value of {} is contained in ACHFieldMetadata: {}", lineNumber, text, getName());
      return true;
    }
  }
  log.trace("LINE {} -- value of {} is MISSING in ACHFieldMetadata: {}", lineNumber, text, getName());
  // The text matched none of the values, yet an optional field may be left blank.
  return isOptional() && logic::StringUtil::isBlank(text);
}

// Constant values take precedence over the type. Without them a string field of length 10 answers
// "Any string value with maximum length of 10".
std::vector<std::string> ACHFieldMetadata::getPossibleValues() const {
  if (!values_.empty()) return values_;
  std::string length = std::to_string(length_);
  if (isString()) return {"Any string value with maximum length of " + length};
  if (isNumber()) return {"Any numeric value with maximum length of " + length};
  if (isDate()) return {"Any date value with with pattern " + dateFormat_.value_or("null")};
  return {"DEADBEAF"};
}

// The same declaration object settles the layout quickly; two distinct ones are compared by
// content, and one missing on a single side makes the fields differ. End and the has-values flag
// follow from start, length and values, so they need no comparison.
bool ACHFieldMetadata::equals(const ACHFieldMetadata& other) const {
  bool sameLayout = achField_ == other.achField_ || (achField_ && other.achField_ && *achField_ == *other.achField_);
  return sameLayout && inclusion_ == other.inclusion_ && values_ == other.values_ && start_ == other.start_ &&
         length_ == other.length_ && typeTag_ == other.typeTag_;
}

int32_t ACHFieldMetadata::hashCode() const {
  uint32_t h = 1;
  // Each step weighs the earlier ones by 31, so the order of the values counts. Unsigned
  // arithmetic wraps on overflow, where signed overflow would be undefined. A field without layout
  // starts with 31 * 1 + 0 = 31.
  auto mix = [&h](size_t v) { h = 31 * h + static_cast<uint32_t>(v); };
  mix(achField_ ? std::hash<std::string>()(achField_->name) ^ static_cast<size_t>(achField_->start) : 0);
  mix(static_cast<size_t>(inclusion_));
  for (const auto& v : values_) mix(std::hash<std::string>()(v));
  mix(static_cast<size_t>(start_));
  mix(static_cast<size_t>(getEnd()));
  mix(static_cast<size_t>(length_));
  mix(typeTag_);
  mix(hasConstantValues());
  return static_cast<int32_t>(h);
}

}  // namespace achfile::metadata

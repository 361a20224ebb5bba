/*
 * Narrows the generic descriptor collection to ACH records and supplies the start-up checks for
 * their fields. The base collector builds the descriptors first, then calls the virtual check,
 * which forwards to the static one here; date fields go on to a second set of checks. The first
 * failure throws, so the caller receives no descriptors.
 */
#include "achfile/metadata/ACHMetadataCollector.hpp"

#include "achfile/logic/ACHErrorMixIn.hpp"
#include "achfile/logic/DatePattern.hpp"

namespace achfile::metadata {

using logic::ACHErrorMixIn;

std::unique_ptr<ACHMetadata> ACHMetadataCollector::collectMetadata(
    std::span<const beanmetadata::ClassInfo* const> classes) const {
  std::unique_ptr<beanmetadata::Metadata> metadata = MetadataCollector::collectMetadata(classes);
  // The downcast holds because newMetadata is overridden to create an ACHMetadata.
  return std::unique_ptr<ACHMetadata>(static_cast<ACHMetadata*>(metadata.release()));
}

void ACHMetadataCollector::validateFieldMetadata(const ACHFieldMetadata& field) {
  if (!field.isACHField()) return;
  if (field.isBlank() && field.hasConstantValues())
    throw ACHErrorMixIn::error("ACHField cannot be BLANK and contain constant values");
  if (field.isTypeTag() && !field.hasConstantValues())
    throw ACHErrorMixIn::error("TypeTag field should have some constant values " + field.toString());
  if (field.isDate()) validateDateField(field);
}

void ACHMetadataCollector::validateDateField(const ACHFieldMetadata& field) {
  const std::optional<std::string>& pattern = field.getDateFormat();
  // Must come first, since the checks below dereference the pattern.
  if (!pattern) throw ACHErrorMixIn::error("Date format is required for date fields " + field.toString());
  if (!logic::DatePattern::isValid(*pattern))
    throw ACHErrorMixIn::error(*pattern + " is wrong date format for field " + field.toString());
  // A six-character pattern needs a field length of exactly 6.
  if (static_cast<int32_t>(pattern->size()) != field.getLength())
    throw ACHErrorMixIn::error("The length of date pattern should be equal to field length");
}

}  // namespace achfile::metadata

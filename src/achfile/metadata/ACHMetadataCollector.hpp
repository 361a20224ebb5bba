#pragma once
// Collects the ACH descriptors of record classes: abstract classes are skipped, and every field
// declaration must pass the start-up checks.
#include <memory>
#include <span>

#include "achfile/metadata/ACHMetadata.hpp"
#include "beanmetadata/MetadataCollector.hpp"

namespace achfile::metadata {

class ACHMetadataCollector : public beanmetadata::MetadataCollector {
 public:
  // Raises ACHException (logged at error level) for the first field that fails a check.
  std::unique_ptr<ACHMetadata> collectMetadata(std::span<const beanmetadata::ClassInfo* const> classes) const;

  // The start-up checks of one field: BLANK with constant values, a type tag without constant
  // values, and the date checks.
  static void validateFieldMetadata(const ACHFieldMetadata& field);
  // A date field needs a pattern the formatter accepts, as long as the field.
  static void validateDateField(const ACHFieldMetadata& field);

 protected:
  bool skipClass(const beanmetadata::ClassInfo& type) const override { return type.isAbstract(); }
  std::unique_ptr<beanmetadata::Metadata> newMetadata() const override { return std::make_unique<ACHMetadata>(); }
  std::unique_ptr<beanmetadata::BeanMetadata> newBeanMetadata(const beanmetadata::ClassInfo& type) const override {
    return std::make_unique<ACHBeanMetadata>(type);
  }
  std::unique_ptr<beanmetadata::FieldMetadata> newFieldMetadata(std::string name) const override {
    return std::make_unique<ACHFieldMetadata>(std::move(name));
  }
  void validateFieldMetadata(const beanmetadata::FieldMetadata& field) const override {
    validateFieldMetadata(static_cast<const ACHFieldMetadata&>(field));
  }
};

}  // namespace achfile::metadata

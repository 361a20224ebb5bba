#pragma once
// Builds descriptors from the per-level tables of a set of classes: each class chain is merged
// from its topmost base down to the class itself.
#include <memory>
#include <span>
#include <string>

#include "beanmetadata/Metadata.hpp"

namespace beanmetadata {

class MetadataCollector {
 public:
  virtual ~MetadataCollector() = default;

  // One descriptor per class that is not skipped; then every field descriptor is checked
  // (validateFieldMetadata), and the first failure ends the collection.
  std::unique_ptr<Metadata> collectMetadata(std::span<const ClassInfo* const> classes) const;
  // The descriptor of one class: its chain merged level by level.
  std::unique_ptr<BeanMetadata> collectBeanMetadata(const ClassInfo& type) const;

 protected:
  virtual bool skipClass(const ClassInfo&) const { return false; }
  virtual std::unique_ptr<Metadata> newMetadata() const { return std::make_unique<Metadata>(); }
  virtual std::unique_ptr<BeanMetadata> newBeanMetadata(const ClassInfo& type) const {
    return std::make_unique<BeanMetadata>(type);
  }
  virtual std::unique_ptr<FieldMetadata> newFieldMetadata(std::string name) const {
    return std::make_unique<FieldMetadata>(std::move(name));
  }
  // Start-up check of one field descriptor; raises to end the collection.
  virtual void validateFieldMetadata(const FieldMetadata&) const {}
};

}  // namespace beanmetadata

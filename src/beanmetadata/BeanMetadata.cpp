/*
 * Looks up the field descriptors of one class by name and creates new records of that class. The
 * descriptor owns its fields, and lookups hand out plain pointers that live no longer than it
 * does. The descriptor text stays empty until complete has run.
 */
#include "beanmetadata/BeanMetadata.hpp"

#include "beanmetadata/BeanMetadataException.hpp"

namespace beanmetadata {

std::vector<const FieldMetadata*> BeanMetadata::getFieldsMetadata() const {
  std::vector<const FieldMetadata*> list;
  list.reserve(fields_.size());
  for (const auto& f : fields_) list.push_back(f.get());
  return list;
}

const FieldMetadata* BeanMetadata::getFieldMetadata(std::string_view name) const noexcept {
  for (const auto& f : fields_)
    if (f->getName() == name) return f.get();
  return nullptr;
}

FieldMetadata* BeanMetadata::findField(std::string_view name) noexcept {
  for (auto& f : fields_)
    if (f->getName() == name) return f.get();
  return nullptr;
}

std::unique_ptr<Bean> BeanMetadata::createInstance(const ClassInfo& type) const {
  // Classes are compared by address, so even a subclass is refused.
  if (&type != type_) throw BeanMetadataException("Wrong bean type" + type.toString());
  // newInstance answers null for an abstract class instead of throwing, so without this check the
  // caller would get a null record.
  if (type_->isAbstract()) throw BeanMetadataException("Cannot create instance of abstract class " + type.toString());
  try {
    return type_->newInstance();
  } catch (const std::exception&) {
    throw BeanMetadataException();
  }
}

void BeanMetadata::complete() { text_ = "BeanMetadata[" + std::string(type_->getSimpleName()) + "]"; }

}  // namespace beanmetadata

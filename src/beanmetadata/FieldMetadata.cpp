/*
 * Stores values into records through the write accessor and gathers a field's accessors during
 * collection. Each class level that declares the field calls declare, base first, so the most
 * derived level sets the type and read accessor. complete then builds the text that the error
 * messages use.
 */
#include "beanmetadata/FieldMetadata.hpp"

#include <cassert>

#include "beanmetadata/BeanMetadataException.hpp"
#include "beanmetadata/ClassUtil.hpp"

namespace beanmetadata {

bool FieldMetadata::typeIsAssignableFrom(ValueType type) const noexcept { return ClassUtil::isAssignable(type_, type); }

Bean& FieldMetadata::applyValue(Bean& record, Value&& value, bool ownClass) const {
  assert(ownClass == isOwnClass(record));
  if (isReadOnly()) throw BeanMetadataException("Error applying value. Field is read-only " + text_);
  // None skips the type check, as only plain fields refuse it.
  if (value.isNone()) {
    if (isPrimitive()) throw BeanMetadataException("Cannot apply null to primitive field" + text_);
  } else if (!typeIsAssignableFrom(value.type())) {
    throw BeanMetadataException("Cannot apply field value. Types are incompatible. " + text_);
  }
  try {
    // With ownClass true the accessor casts without checking, so a wrong flag would be undefined
    // behaviour; with false, a foreign record raises std::bad_cast, which is wrapped below as the
    // cause.
    setter_(record, std::move(value), ownClass);
  } catch (const std::exception& e) {
    throw BeanMetadataException("Error applying value " + text_, util::causeOf(e));
  }
  return record;
}

void FieldMetadata::declare(const ReadAccessor& accessor, const ClassInfo& level) {
  type_ = accessor.type;
  getter_ = accessor.getter;
  declaringClass_ = &level;
  mergeDeclarations(accessor.declarations);
  // Only a write accessor taking exactly the value type counts; otherwise an earlier one stays.
  if (accessor.setter && accessor.setterType == accessor.type) setter_ = accessor.setter;
}

// Runs after the last declare, because the text names the final declaring class and type.
void FieldMetadata::complete() {
  text_ = std::string(declaringClass_->getSimpleName());
  text_ += "->";
  text_ += name_;
  text_ += '[';
  text_ += typeName(type_);
  text_ += "] ";
}

}  // namespace beanmetadata

#pragma once
// The descriptor of one field of a described class: its name, value type, accessors, the class
// level that declares its read accessor, and its merged declarations.
#include <string>
#include <string_view>

#include "beanmetadata/Annotated.hpp"
#include "beanmetadata/ClassInfo.hpp"
#include "beanmetadata/Value.hpp"
#include "beanmetadata/ValueType.hpp"

namespace beanmetadata {

class MetadataCollector;

class FieldMetadata : public Annotated {
 public:
  explicit FieldMetadata(std::string name) : name_(std::move(name)) {}
  virtual ~FieldMetadata() = default;
  FieldMetadata(const FieldMetadata&) = delete;
  FieldMetadata& operator=(const FieldMetadata&) = delete;

  const std::string& getName() const noexcept { return name_; }
  ValueType getType() const noexcept { return type_; }
  Getter getGetter() const noexcept { return getter_; }
  Setter getSetter() const noexcept { return setter_; }
  bool isReadOnly() const noexcept { return setter_ == nullptr; }
  // Qualified name of the most derived class level that declares the read accessor.
  const std::string& getRecordClassName() const noexcept { return declaringClass_->getName(); }
  const ClassInfo& getDeclaringClass() const noexcept { return *declaringClass_; }
  // The concrete class whose descriptor holds this field.
  const ClassInfo& getOwnerClass() const noexcept { return *owner_; }

  bool typeIs(ValueType type) const noexcept { return type_ == type; }
  // A value of the given type may be stored (same type, or the plain/nullable counterpart).
  bool typeIsAssignableFrom(ValueType type) const noexcept;
  bool isPrimitive() const noexcept { return beanmetadata::isPrimitive(type_); }
  bool isString() const noexcept { return beanmetadata::isString(type_); }
  bool isNumber() const noexcept { return beanmetadata::isNumber(type_); }
  bool isDate() const noexcept { return beanmetadata::isDate(type_); }
  std::string_view getSimpleTypeName() const noexcept { return typeName(type_); }

  // Stores the value (consumed) into the record through the write accessor and answers the
  // record. Raises BeanMetadataException for a read-only field, none for a plain field, a value
  // of another type, or a failing write accessor (then with its failure as the cause).
  Bean& applyValue(Bean& record, Value value) const { return applyValue(record, std::move(value), isOwnClass(record)); }
  // applyValue for a record the caller made from this field's own class descriptor (the reader),
  // which saves asking the record for its class on every field.
  Bean& applyValueToOwnClass(Bean& record, Value value) const { return applyValue(record, std::move(value), true); }
  // The record's value of this field through the read accessor; raises what the accessor raises
  // (std::bad_cast for a record of another class).
  Value getValue(const Bean& record) const { return getter_(record, &record.getClass() == owner_); }

  // Descriptor text: declaring class simple name, "->", name, "[", type name, "] " (final blank).
  const std::string& toString() const noexcept { return text_; }

 protected:
  // Called once when the collection of the owning class is done; derived descriptors compute
  // their attributes here.
  virtual void complete();

 private:
  friend class MetadataCollector;
  bool isOwnClass(const Bean& record) const noexcept { return &record.getClass() == owner_; }
  Bean& applyValue(Bean& record, Value&& value, bool ownClass) const;
  // One class level's read accessor for this field (collection only).
  void declare(const ReadAccessor& accessor, const ClassInfo& level);
  void setOwner(const ClassInfo& owner) noexcept { owner_ = &owner; }

  std::string name_;
  ValueType type_ = ValueType::String;
  Getter getter_ = nullptr;
  Setter setter_ = nullptr;
  const ClassInfo* declaringClass_ = nullptr;
  const ClassInfo* owner_ = nullptr;
  std::string text_;
};

}  // namespace beanmetadata

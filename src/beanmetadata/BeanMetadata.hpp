#pragma once
// The descriptor of one described class: its field descriptors and its merged class declarations.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "beanmetadata/Annotated.hpp"
#include "beanmetadata/ClassInfo.hpp"
#include "beanmetadata/FieldMetadata.hpp"

namespace beanmetadata {

class MetadataCollector;

class BeanMetadata : public Annotated {
 public:
  explicit BeanMetadata(const ClassInfo& type) : type_(&type) {}
  virtual ~BeanMetadata() = default;
  BeanMetadata(const BeanMetadata&) = delete;
  BeanMetadata& operator=(const BeanMetadata&) = delete;

  const ClassInfo& getType() const noexcept { return *type_; }
  // Every field descriptor, in the order the fields were first met down the class chain.
  std::vector<const FieldMetadata*> getFieldsMetadata() const;
  const FieldMetadata* getFieldMetadata(std::string_view name) const noexcept;

  // A new record of this descriptor's own class in its initial state. Raises BeanMetadataException
  // for another class ("Wrong bean type"), an abstract class, or a failure while creating.
  std::unique_ptr<Bean> createInstance(const ClassInfo& type) const;
  std::unique_ptr<Bean> createInstance() const { return createInstance(*type_); }

  // "BeanMetadata[" simple class name "]".
  const std::string& toString() const noexcept { return text_; }

 protected:
  const std::vector<std::unique_ptr<FieldMetadata>>& fields() const noexcept { return fields_; }
  // Called once when the collection of this class is done, after its fields completed.
  virtual void complete();

 private:
  friend class MetadataCollector;
  FieldMetadata* findField(std::string_view name) noexcept;

  const ClassInfo* type_;
  std::vector<std::unique_ptr<FieldMetadata>> fields_;
  std::string text_;
};

}  // namespace beanmetadata

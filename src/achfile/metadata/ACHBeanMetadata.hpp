#pragma once
// Record descriptor of one concrete record class, with its ordered field views. Every view is
// computed once when the collection completes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "achfile/annotation/Declarations.hpp"
#include "achfile/domain/ACHRecord.hpp"
#include "achfile/metadata/ACHFieldMetadata.hpp"
#include "beanmetadata/BeanMetadata.hpp"

namespace achfile::metadata {

class ACHBeanMetadata : public beanmetadata::BeanMetadata {
 public:
  static constexpr std::string_view TYPE_NAME = "com.velmor.ostrel.metadata.ACHBeanMetadata";

  using BeanMetadata::BeanMetadata;

  std::string_view getSimpleName() const noexcept { return getType().getSimpleName(); }
  // The record-type declaration of the class chain, or null.
  const annotation::ACHRecordType* getACHRecordType() const noexcept { return recordType_; }

  // The fields with a layout declaration, ascending by start.
  const std::vector<const ACHFieldMetadata*>& getACHFieldsMetadata() const noexcept { return achFields_; }
  // The type tags among them, ascending by start.
  const std::vector<const ACHFieldMetadata*>& getACHTypeTagsMetadata() const noexcept { return typeTags_; }
  // First constant value of the field recordTypeCode (empty when the class has none).
  const std::string& getRecordTypeCode() const noexcept { return recordTypeCode_; }
  bool recordTypeCodeIs(std::string_view code) const noexcept { return recordTypeCode_ == code; }

  const ACHFieldMetadata* getFieldMetadata(std::string_view name) const noexcept {
    return static_cast<const ACHFieldMetadata*>(BeanMetadata::getFieldMetadata(name));
  }
  // A new empty record of this descriptor's class (see BeanMetadata::createInstance).
  std::unique_ptr<domain::ACHRecord> createRecord() const;

 private:
  void complete() override;

  const annotation::ACHRecordType* recordType_ = nullptr;
  bool recordClass_ = false;
  std::vector<const ACHFieldMetadata*> achFields_;
  std::vector<const ACHFieldMetadata*> typeTags_;
  std::string recordTypeCode_;
};

}  // namespace achfile::metadata

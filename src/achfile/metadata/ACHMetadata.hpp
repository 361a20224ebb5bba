#pragma once
// The collected descriptors of all record classes, and the record classes of each record type
// code. Built once per process (shared()) and never changed afterwards.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "achfile/domain/ACHRecord.hpp"
#include "achfile/metadata/ACHBeanMetadata.hpp"
#include "beanmetadata/Metadata.hpp"

namespace achfile::metadata {

class ACHMetadata : public beanmetadata::Metadata {
 public:
  // The metadata of every record class of the library, collected on first use. A failing
  // start-up check raises ACHException (then the next call tries again).
  static const ACHMetadata& shared();

  const ACHBeanMetadata* getBeanMetadata(const beanmetadata::ClassInfo& type) const noexcept {
    return static_cast<const ACHBeanMetadata*>(Metadata::getBeanMetadata(type));
  }
  // The descriptor of the record's own class, or null.
  const ACHBeanMetadata* getBeanMetadata(const domain::ACHRecord& record) const noexcept {
    return getBeanMetadata(record.getClass());
  }
  // The descriptors whose class chain declares ACHRecordType (a set: the order means nothing).
  const std::vector<const ACHBeanMetadata*>& getACHBeansMetadata() const noexcept { return achBeans_; }
  // The ACH record descriptors of that record type code; empty for an unknown code.
  // Logs "typesForRecordTypeCode: For {} Found {}" at trace level.
  const std::vector<const ACHBeanMetadata*>& typesForRecordTypeCode(std::string_view code) const;

 private:
  void complete() override;

  struct TypesOfCode {
    std::vector<const ACHBeanMetadata*> types;
    std::string text;  // "[" descriptor texts separated by ", " "]"
  };
  std::vector<const ACHBeanMetadata*> achBeans_;
  std::map<std::string, TypesOfCode, std::less<>> typesForRecordTypeCodeCache_;
};

}  // namespace achfile::metadata

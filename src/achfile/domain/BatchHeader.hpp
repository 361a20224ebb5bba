#pragma once
// Batch header records ("5"): the fields both batch header classes share. Setting the batch
// number also rewrites it in the raw line.
#include <string>

#include "achfile/domain/ACHRecord.hpp"
#include "achfile/domain/FieldMacros.hpp"
#include "util/types/Date.hpp"

namespace achfile::domain {

class BatchHeader : public ACHRecord {
 public:
  using Self = BatchHeader;
  static const beanmetadata::ClassInfo& classInfo();

  std::string getRecordTypeCode() const override { return "5"; }

  ACHFILE_FIELD(std::string, serviceClassCode, ServiceClassCode)
  ACHFILE_FIELD(std::string, standardEntryClassCode, StandardEntryClassCode)
  ACHFILE_FIELD(std::string, companyEntryDescription, CompanyEntryDescription)
  ACHFILE_DATE_FIELD(effectiveEntryDate, EffectiveEntryDate)
  ACHFILE_FIELD(int16_t, settlementDate, SettlementDate)
  ACHFILE_FIELD(std::string, originatorStatusCode, OriginatorStatusCode)
  ACHFILE_FIELD(std::string, originatorDFIIdentifier, OriginatorDFIIdentifier)

 public:
  const std::optional<int32_t>& getBatchNumber() const noexcept { return batchNumber_; }
  // Positions 87-93 of the raw line; refuses none.
  BatchHeader& setBatchNumber(std::optional<int32_t> value) {
    batchNumber_ = value;
    rewriteBatchNumber(batchNumber_);
    return *this;
  }

 protected:
  BatchHeader() = default;

 private:
  std::optional<int32_t> batchNumber_;
};

}  // namespace achfile::domain

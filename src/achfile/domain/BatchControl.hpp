/*
 * Holds the totals and identifiers that close a batch, as optional fields that stay empty until
 * set. Setters made by ACHFILE_FIELD change only the member and leave the raw line as it was. The
 * two totals and the batch number have handwritten setters instead, which store the value and then
 * have it written into the line.
 */
#pragma once
// Batch control record ("8"). Setting a total or the batch number also rewrites it in the raw line.
#include <string>

#include "achfile/domain/ACHRecord.hpp"
#include "achfile/domain/FieldMacros.hpp"
#include "util/types/BigDecimal.hpp"
#include "util/types/BigInteger.hpp"

namespace achfile::domain {

class BatchControl : public ACHRecord {
 public:
  using Self = BatchControl;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getRecordTypeCode() const override { return "8"; }
  std::string getReserved() const { return reserved(6); }

  // The macro ends in a private section, so the getters after its last use need a public label of
  // their own.
  ACHFILE_FIELD(std::string, serviceClassCode, ServiceClassCode)
  ACHFILE_FIELD(int32_t, entryAddendaCount, EntryAddendaCount)
  ACHFILE_FIELD(util::types::BigInteger, entryHash, EntryHash)
  ACHFILE_FIELD(std::string, companyIdentification, CompanyIdentification)
  ACHFILE_FIELD(std::string, messageAuthenticationCode, MessageAuthenticationCode)
  ACHFILE_FIELD(std::string, originatingDfiIdentification, OriginatingDfiIdentification)

 public:
  const std::optional<util::types::BigDecimal>& getTotalDebits() const noexcept { return totalDebits_; }
  // Positions 20-31 of the raw line.
  BatchControl& setTotalDebits(std::optional<util::types::BigDecimal> value) {
    totalDebits_ = std::move(value);
    // Passes the member because the parameter has been moved from by now. Start 20 and length 12
    // repeat the TotalDebits entry in classInfo(); the two must change together.
    rewriteAmount(totalDebits_, 20, 12);
    return *this;
  }
  const std::optional<util::types::BigDecimal>& getTotalCredits() const noexcept { return totalCredits_; }
  // Positions 32-43 of the raw line.
  BatchControl& setTotalCredits(std::optional<util::types::BigDecimal> value) {
    totalCredits_ = std::move(value);
    rewriteAmount(totalCredits_, 32, 12);
    return *this;
  }
  const std::optional<int32_t>& getBatchNumber() const noexcept { return batchNumber_; }
  // Positions 87-93 of the raw line; refuses none.
  BatchControl& setBatchNumber(std::optional<int32_t> value) {
    batchNumber_ = value;
    // Nothing is checked before this point, so an empty number is refused inside this call.
    rewriteBatchNumber(batchNumber_);
    return *this;
  }

 private:
  std::optional<util::types::BigDecimal> totalDebits_;
  std::optional<util::types::BigDecimal> totalCredits_;
  std::optional<int32_t> batchNumber_;
};

}  // namespace achfile::domain

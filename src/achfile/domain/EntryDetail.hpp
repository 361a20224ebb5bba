#pragma once
// Entry detail records ("6"): the fields every entry class shares. Setting the amount also
// rewrites it in the raw line.
#include <string>

#include "achfile/domain/ACHRecord.hpp"
#include "achfile/domain/FieldMacros.hpp"
#include "util/types/BigDecimal.hpp"

namespace achfile::domain {

class EntryDetail : public ACHRecord {
 public:
  using Self = EntryDetail;
  static const beanmetadata::ClassInfo& classInfo();

  std::string getRecordTypeCode() const override { return "6"; }

  ACHFILE_FIELD(int32_t, transactionCode, TransactionCode)
  ACHFILE_FIELD(std::string, receivingDfiIdentification, ReceivingDfiIdentification)
  ACHFILE_FIELD(int16_t, checkDigit, CheckDigit)
  ACHFILE_FIELD(std::string, traceNumber, TraceNumber)

 public:
  // The amount with exactly two decimal places. No amount raises MissingValueFailure; an amount
  // finer than a cent raises ArithmeticFailure.
  virtual util::types::BigDecimal getAmount() const;
  // Positions 29-38 of the raw line, in whole cents.
  EntryDetail& setAmount(std::optional<util::types::BigDecimal> value) {
    amount_ = std::move(value);
    rewriteAmount(amount_, 29, 10);
    return *this;
  }
  virtual const std::optional<int16_t>& getAddendaRecordIndicator() const noexcept { return addendaRecordIndicator_; }
  EntryDetail& setAddendaRecordIndicator(std::optional<int16_t> value) {
    addendaRecordIndicator_ = value;
    return *this;
  }

 protected:
  EntryDetail() = default;

 private:
  std::optional<util::types::BigDecimal> amount_;
  std::optional<int16_t> addendaRecordIndicator_;
};

}  // namespace achfile::domain

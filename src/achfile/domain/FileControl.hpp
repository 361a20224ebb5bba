/*
 * Keeps the file-wide counts and totals as optional members. Only the setters of the two totals
 * pass their value on to the raw line; the counts and the hash are stored and nothing more.
 */
#pragma once
// File control record ("9"). Setting a total also rewrites it in the raw line.
#include <string>

#include "achfile/domain/ACHRecord.hpp"
#include "achfile/domain/FieldMacros.hpp"
#include "util/types/BigDecimal.hpp"

namespace achfile::domain {

class FileControl : public ACHRecord {
 public:
  using Self = FileControl;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getRecordTypeCode() const override { return "9"; }
  // The width must equal the length of the Reserved entry in classInfo(), columns 55 to 93.
  std::string getReserved() const { return reserved(39); }

  // The hash has ten columns and can reach 9999999999, beyond the 2147483647 that int32_t holds,
  // so it needs int64_t. The counts have at most eight digits and fit.
  ACHFILE_FIELD(int32_t, batchCount, BatchCount)
  ACHFILE_FIELD(int32_t, blockCount, BlockCount)
  ACHFILE_FIELD(int32_t, entryAddendaCount, EntryAddendaCount)
  ACHFILE_FIELD(int64_t, entryHashTotals, EntryHashTotals)

 public:
  const std::optional<util::types::BigDecimal>& getTotalDebits() const noexcept { return totalDebits_; }
  // Positions 31-42 of the raw line.
  FileControl& setTotalDebits(std::optional<util::types::BigDecimal> value) {
    totalDebits_ = std::move(value);
    // Start and length repeat the TotalDebits entry in classInfo().
    rewriteAmount(totalDebits_, 31, 12);
    return *this;
  }
  const std::optional<util::types::BigDecimal>& getTotalCredits() const noexcept { return totalCredits_; }
  // Positions 43-54 of the raw line.
  FileControl& setTotalCredits(std::optional<util::types::BigDecimal> value) {
    totalCredits_ = std::move(value);
    rewriteAmount(totalCredits_, 43, 12);
    return *this;
  }

 private:
  std::optional<util::types::BigDecimal> totalDebits_;
  std::optional<util::types::BigDecimal> totalCredits_;
};

}  // namespace achfile::domain

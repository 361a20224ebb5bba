/*
 * Adds the company fields to BatchHeader and makes the record concrete.
 */
#pragma once
// Batch header of every standard entry class but IAT.
#include "achfile/domain/BatchHeader.hpp"

namespace achfile::domain {

class GeneralBatchHeader : public BatchHeader {
 public:
  using Self = GeneralBatchHeader;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  // These setters return GeneralBatchHeader, but inherited ones return BatchHeader, so in a chain
  // the calls to these must come first.
  ACHFILE_FIELD(std::string, companyName, CompanyName)
  ACHFILE_FIELD(std::string, companyDiscretionaryData, CompanyDiscretionaryData)
  ACHFILE_FIELD(std::string, companyID, CompanyID)
  ACHFILE_FIELD(std::string, companyDescriptiveDate, CompanyDescriptiveDate)
};

}  // namespace achfile::domain

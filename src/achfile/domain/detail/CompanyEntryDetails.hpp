#pragma once
// Entry classes to a company: CCD and CTX, and the CIE entry.
#include <string>

#include "achfile/domain/NonIATEntryDetail.hpp"

namespace achfile::domain::detail {

class CCDEntryDetail : public NonIATEntryDetailChildCompany {
 public:
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }
};

// Its positions 54-57 hold the number of addenda records, so the receiving company name is
// only 16 characters (58-73), followed by two reserved blanks.
class CTXEntryDetail : public NonIATEntryDetailChildCompany {
 public:
  using Self = CTXEntryDetail;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  std::string getReserved() const { return reserved(2); }

  ACHFILE_FIELD(int16_t, numberOfAddendaRecords, NumberOfAddendaRecords)
};

class CIEEntryDetail : public NonIATEntryDetail {
 public:
  using Self = CIEEntryDetail;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  ACHFILE_FIELD(std::string, identificationNumber, IdentificationNumber)
  ACHFILE_FIELD(std::string, receivingCompanyName, ReceivingCompanyName)
  ACHFILE_FIELD(std::string, discretionaryData, DiscretionaryData)
};

}  // namespace achfile::domain::detail

/*
 * Holds the fields particular to an international entry, beside those inherited from EntryDetail,
 * and produces its two blank columns on demand.
 */
#pragma once
// International (IAT) entry: no individual name; the foreign receiver's account number takes
// positions 39-73.
#include <string>

#include "achfile/domain/EntryDetail.hpp"

namespace achfile::domain::detail {

class IATEntryDetail : public EntryDetail {
 public:
  using Self = IATEntryDetail;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  // The widths 13 and 2 repeat the lengths in the layout table, so a change to either place must
  // be made in both.
  std::string getReserved() const { return reserved(13); }
  std::string getBlank1() const { return reserved(2); }

  ACHFILE_FIELD(int16_t, numberOfAddendaRecords, NumberOfAddendaRecords)
  ACHFILE_FIELD(std::string, accountNumber, AccountNumber)
  ACHFILE_FIELD(std::string, gatewayOperatorOFACScreeningIndicator, GatewayOperatorOFACScreeningIndicator)
  ACHFILE_FIELD(std::string, secondaryOFACScreeningIndicator, SecondaryOFACScreeningIndicator)
};

}  // namespace achfile::domain::detail

/*
 * Adds the foreign exchange, country and currency fields of international batches to BatchHeader
 * and makes the record concrete.
 */
#pragma once
// Batch header of IAT (international) batches.
#include "achfile/domain/BatchHeader.hpp"

namespace achfile::domain {

class IATBatchHeader : public BatchHeader {
 public:
  using Self = IATBatchHeader;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  // The preprocessor cannot change case, so each use gives the name twice: iATIndicator becomes
  // the member iATIndicator_, and IATIndicator becomes getIATIndicator and setIATIndicator.
  ACHFILE_FIELD(std::string, iATIndicator, IATIndicator)
  ACHFILE_FIELD(std::string, foreignExchangeIndicator, ForeignExchangeIndicator)
  ACHFILE_FIELD(std::string, foreignExchangeReferenceIndicator, ForeignExchangeReferenceIndicator)
  ACHFILE_FIELD(std::string, foreignExchangeReference, ForeignExchangeReference)
  ACHFILE_FIELD(std::string, iSODestinationCountryCode, ISODestinationCountryCode)
  ACHFILE_FIELD(std::string, originatorID, OriginatorID)
  ACHFILE_FIELD(std::string, iSOOriginatingCurrencyCode, ISOOriginatingCurrencyCode)
  ACHFILE_FIELD(std::string, iSODestinationCurrencyCode, ISODestinationCurrencyCode)
};

}  // namespace achfile::domain

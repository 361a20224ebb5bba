/*
 * Stores the notification-of-change values, with the common part in an abstract base and the
 * change code in the concrete class.
 */
#pragma once
// Notification-of-change addenda ("98").
#include <string>

#include "achfile/domain/addenda/AddendaRecord.hpp"

namespace achfile::domain::addenda {

class BaseCORAddendaRecord : public AddendaRecord {
 public:
  using Self = BaseCORAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();

  std::string getAddendaTypeCode() const override { return "98"; }
  // Computed on each call, with no member or setter behind it; 6 is the length declared at
  // position 21.
  std::string getReserved() const { return reserved(6); }

  ACHFILE_FIELD(std::string, originalEntryTraceNumber, OriginalEntryTraceNumber)
  ACHFILE_FIELD(std::string, originalRDFIID, OriginalRDFIID)
  ACHFILE_FIELD(std::string, correctedData, CorrectedData)
  ACHFILE_FIELD(std::string, traceNumber, TraceNumber)

 protected:
  // Protected, so this base exists only as part of a derived record.
  BaseCORAddendaRecord() = default;
};

class CORAddendaRecord : public BaseCORAddendaRecord {
 public:
  using Self = CORAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  // 15 is the length declared at position 64, and the two must change together.
  std::string getReserved2() const { return reserved(15); }

  ACHFILE_FIELD(std::string, changeCode, ChangeCode)
};

}  // namespace achfile::domain::addenda

#pragma once
// Base of the international addenda: they all end with the entry detail sequence number.
#include <cstdint>

#include "achfile/domain/addenda/AddendaRecord.hpp"

namespace achfile::domain::addenda::iat {

class IATAddendaRecord : public AddendaRecord {
 public:
  using Self = IATAddendaRecord;
  static const beanmetadata::ClassInfo& classInfo();

  ACHFILE_FIELD(int64_t, entryDetailSequenceNumber, EntryDetailSequenceNumber)

 protected:
  IATAddendaRecord() = default;
};

}  // namespace achfile::domain::addenda::iat

#pragma once
// The record classes whose metadata the library collects: the 32 concrete record classes and
// the abstract IATAddendaRecord (which the collector skips).
#include <span>

#include "beanmetadata/ClassInfo.hpp"

namespace achfile::domain {

struct RecordClasses {
  static constexpr size_t COUNT = 33;
  // In this order: ARCEntryDetail, BOCEntryDetail, BatchControl, CCDEntryDetail, CIEEntryDetail,
  // CORAddendaRecord, COREntryDetail, CTXEntryDetail, DNEEntryDetail, FifthIATAddendaRecord,
  // FileControl, FileHeader, FirstIATAddendaRecord, ForeignCorrespondentBankIATAddendaRecord,
  // FourthIATAddendaRecord, GeneralAddendaRecord, GeneralBatchHeader, IATAddendaRecord,
  // IATBatchHeader, IATEntryDetail, POPEntryDetail, POSAddendaRecord, POSEntryDetail,
  // PPDEntryDetail, RCKEntryDetail, RemittanceIATAddendaRecord, ReturnAddendaRecord,
  // SecondIATAddendaRecord, SeventhIATAddendaRecord, SixthIATAddendaRecord, TELEntryDetail,
  // ThirdIATAddendaRecord, WEBEntryDetail.
  static std::span<const beanmetadata::ClassInfo* const> all();
};

}  // namespace achfile::domain

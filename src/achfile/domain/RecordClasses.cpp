/*
 * Gathers the metadata of the listed record classes into one fixed array that callers read through
 * a span. The first call runs classInfo() for each entry, which builds whatever metadata does not
 * exist yet; later calls return the same array.
 */
#include "achfile/domain/RecordClasses.hpp"

#include <array>

#include "achfile/domain/BatchControl.hpp"
#include "achfile/domain/FileControl.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "achfile/domain/GeneralBatchHeader.hpp"
#include "achfile/domain/IATBatchHeader.hpp"
#include "achfile/domain/addenda/AddendaRecords.hpp"
#include "achfile/domain/addenda/CORAddendaRecord.hpp"
#include "achfile/domain/addenda/iat/IATAddendaRecords.hpp"
#include "achfile/domain/detail/COREntryDetail.hpp"
#include "achfile/domain/detail/CheckEntryDetails.hpp"
#include "achfile/domain/detail/CompanyEntryDetails.hpp"
#include "achfile/domain/detail/IATEntryDetail.hpp"
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"

namespace achfile::domain {

std::span<const beanmetadata::ClassInfo* const> RecordClasses::all() {
  using namespace detail;
  using namespace addenda;
  using namespace addenda::iat;
  // The array size comes from COUNT, not from the number of entries: one entry too many does not
  // compile, but one too few leaves a null pointer at the end. A new class therefore needs its
  // entry, its include and a higher COUNT together. Entries follow the byte order of the class
  // names, capitals before small letters, which puts BOCEntryDetail before BatchControl.
  static const std::array<const beanmetadata::ClassInfo*, COUNT> classes = {
      &ARCEntryDetail::classInfo(),
      &BOCEntryDetail::classInfo(),
      &BatchControl::classInfo(),
      &CCDEntryDetail::classInfo(),
      &CIEEntryDetail::classInfo(),
      &CORAddendaRecord::classInfo(),
      &COREntryDetail::classInfo(),
      &CTXEntryDetail::classInfo(),
      &DNEEntryDetail::classInfo(),
      &FifthIATAddendaRecord::classInfo(),
      &FileControl::classInfo(),
      &FileHeader::classInfo(),
      &FirstIATAddendaRecord::classInfo(),
      &ForeignCorrespondentBankIATAddendaRecord::classInfo(),
      &FourthIATAddendaRecord::classInfo(),
      &GeneralAddendaRecord::classInfo(),
      &GeneralBatchHeader::classInfo(),
      &IATAddendaRecord::classInfo(),
      &IATBatchHeader::classInfo(),
      &IATEntryDetail::classInfo(),
      &POPEntryDetail::classInfo(),
      &POSAddendaRecord::classInfo(),
      &POSEntryDetail::classInfo(),
      &PPDEntryDetail::classInfo(),
      &RCKEntryDetail::classInfo(),
      &RemittanceIATAddendaRecord::classInfo(),
      &ReturnAddendaRecord::classInfo(),
      &SecondIATAddendaRecord::classInfo(),
      &SeventhIATAddendaRecord::classInfo(),
      &SixthIATAddendaRecord::classInfo(),
      &TELEntryDetail::classInfo(),
      &ThirdIATAddendaRecord::classInfo(),
      &WEBEntryDetail::classInfo(),
  };
  // The span does not own the array; it stays usable after the return because the array is static.
  return classes;
}

}  // namespace achfile::domain

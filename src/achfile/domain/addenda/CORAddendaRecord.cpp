/*
 * Builds the metadata of the notification-of-change addenda, split over an abstract base and one
 * concrete class. The base table leaves positions 3 to 5 and 64 to 78 open, and CORAddendaRecord
 * fills both, so the full layout of 94 characters appears only when the two tables are read
 * together with that of AddendaRecord.
 */
#include "achfile/domain/addenda/CORAddendaRecord.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain::addenda {

using namespace achfile::annotation;
using enum InclusionRequirement;

const beanmetadata::ClassInfo& BaseCORAddendaRecord::classInfo() {
  // After the gap at 3 to 5 the fields join up to 63: 6 + 15 = 21, 21 + 6 = 27, 27 + 8 = 35, 35 +
  // 29 = 64. The reserved field is read-only and BLANK; its length of 6 must match the argument in
  // getReserved().
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.BaseCORAddendaRecord", &AddendaRecord::classInfo(), nullptr, {},
      {
          BEANMETADATA_READ_ONLY(BaseCORAddendaRecord, AddendaTypeCode, Values{{"98"}}),
          BEANMETADATA_PROPERTY(BaseCORAddendaRecord, OriginalEntryTraceNumber,
                                ACHField{.start = 6, .length = 15, .name = "Original Entry Trace Number",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_READ_ONLY(BaseCORAddendaRecord, Reserved,
                                 ACHField{.start = 21, .length = 6, .name = "RESERVED", .inclusion = BLANK}),
          BEANMETADATA_PROPERTY(BaseCORAddendaRecord, OriginalRDFIID,
                                ACHField{.start = 27, .length = 8, .name = "Original RDFI Identification",
                                         .inclusion = REQUIRED}),
          BEANMETADATA_PROPERTY(BaseCORAddendaRecord, CorrectedData,
                                ACHField{.start = 35, .length = 29, .name = "Corrected Data", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(BaseCORAddendaRecord, TraceNumber,
                                ACHField{.start = 79, .length = 15, .name = "Trace Number", .inclusion = MANDATORY}),
      });
  return info;
}

const beanmetadata::ClassInfo& CORAddendaRecord::classInfo() {
  // These two entries fit the gaps of the base exactly: 3 + 3 = 6, where the original trace number
  // begins, and 64 + 15 = 79, where the trace number begins. The second reserved field needs its
  // own property name, Reserved2, because the base already has Reserved, though both carry the
  // title "RESERVED".
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.CORAddendaRecord", &BaseCORAddendaRecord::classInfo(),
      &beanmetadata::newInstanceOf<CORAddendaRecord>, {ACHRecordType{"Notification Of Change (NOC) - Addenda Record"}},
      {
          BEANMETADATA_PROPERTY(CORAddendaRecord, ChangeCode,
                                ACHField{.start = 3, .length = 3, .name = "Change Code", .inclusion = MANDATORY}),
          BEANMETADATA_READ_ONLY(CORAddendaRecord, Reserved2,
                                 ACHField{.start = 64, .length = 15, .name = "RESERVED", .inclusion = BLANK}),
      });
  return info;
}

}  // namespace achfile::domain::addenda

/*
 * Lays out the file control record, which ends a file with its counts and totals. The table sits
 * directly below ACHRecord's and carries a factory, as this record is created as it stands and not
 * through a subclass.
 */
#include "achfile/domain/FileControl.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain {

using namespace achfile::annotation;
using enum InclusionRequirement;

// The columns run on without a gap, and the blank filler takes up what the totals leave: 31 + 12 =
// 43, 43 + 12 = 55, 55 + 39 = 94. Widening a field means shortening the filler by as much and
// shifting the starts between them.
const beanmetadata::ClassInfo& FileControl::classInfo() {
  // A label need not match its property: EntryHashTotals carries the label Entry Hash.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.FileControl", &ACHRecord::classInfo(), &beanmetadata::newInstanceOf<FileControl>,
      {ACHRecordType{"File Control Record"}},
      {
          BEANMETADATA_READ_ONLY(FileControl, RecordTypeCode, Values{{"9"}}),
          BEANMETADATA_PROPERTY(FileControl, BatchCount,
                                ACHField{.start = 1, .length = 6, .name = "Batch Count", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(FileControl, BlockCount,
                                ACHField{.start = 7, .length = 6, .name = "Block Count", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(FileControl, EntryAddendaCount,
                                ACHField{.start = 13, .length = 8, .name = "Entry Addenda Count", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(FileControl, EntryHashTotals,
                                ACHField{.start = 21, .length = 10, .name = "Entry Hash", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(FileControl, TotalDebits,
                                ACHField{.start = 31, .length = 12, .name = "Total Debits", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(FileControl, TotalCredits,
                                ACHField{.start = 43, .length = 12, .name = "Total Credits", .inclusion = MANDATORY}),
          BEANMETADATA_READ_ONLY(FileControl, Reserved,
                                 ACHField{.start = 55, .length = 39, .name = "RESERVED", .inclusion = BLANK}),
      });
  return info;
}

}  // namespace achfile::domain

/*
 * Lays out the record that opens a file: where it goes, where it comes from, when it was made and
 * which format it follows. Several fields admit a single value, so the table records the format's
 * constants along with its columns. Unlike the control records, the class rewrites nothing in the
 * raw line itself, which leaves this table as the one place here that knows the columns.
 */
#include "achfile/domain/FileHeader.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain {

using namespace achfile::annotation;
using enum InclusionRequirement;

// Permitted values are text of the full field width, leading zeros included: 01 fills the two
// columns of Priority Code and 094 the three of Record Size. The fields run without gaps from 1 to
// 93, for example 34 + 3 = 37 and 37 + 2 = 39, so a changed length shifts the starts behind it.
const beanmetadata::ClassInfo& FileHeader::classInfo() {
  // RecordTypeCode and RecordSize are declared read-only because the class answers them with
  // constants and offers no setter. BlockingFactor and FormatCode also have one permitted value
  // each, yet they are stored fields and can be empty or hold something else.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.FileHeader", &ACHRecord::classInfo(), &beanmetadata::newInstanceOf<FileHeader>,
      {ACHRecordType{"File Header Record"}},
      {
          BEANMETADATA_READ_ONLY(FileHeader, RecordTypeCode, Values{{"1"}}),
          BEANMETADATA_PROPERTY(FileHeader, PriorityCode,
                                ACHField{.start = 1, .length = 2, .name = "Priority Code", .inclusion = REQUIRED,
                                         .values = {"01"}}),
          BEANMETADATA_PROPERTY(FileHeader, ImmediateDestination,
                                ACHField{.start = 3, .length = 10, .name = "Immediate Destination", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(FileHeader, ImmediateOrigin,
                                ACHField{.start = 13, .length = 10, .name = "Immediate Origin", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(FileHeader, FileCreationDate,
                                ACHField{.start = 23, .length = 6, .name = "File Creation Date", .inclusion = MANDATORY},
                                DateFormat{"yyMMdd"}),
          BEANMETADATA_PROPERTY(FileHeader, FileCreationTime,
                                ACHField{.start = 29, .length = 4, .name = "File Creation Time", .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(FileHeader, FileIdModifier,
                                ACHField{.start = 33, .length = 1, .name = "File ID Modifier", .inclusion = MANDATORY}),
          BEANMETADATA_READ_ONLY(FileHeader, RecordSize,
                                 ACHField{.start = 34, .length = 3, .name = "Record Size", .inclusion = MANDATORY,
                                          .values = {"094"}}),
          BEANMETADATA_PROPERTY(FileHeader, BlockingFactor,
                                ACHField{.start = 37, .length = 2, .name = "Blocking Factor", .inclusion = MANDATORY,
                                         .values = {"10"}}),
          BEANMETADATA_PROPERTY(FileHeader, FormatCode,
                                ACHField{.start = 39, .length = 1, .name = "Format Code", .inclusion = MANDATORY,
                                         .values = {"1"}}),
          BEANMETADATA_PROPERTY(FileHeader, ImmediateDestinationName,
                                ACHField{.start = 40, .length = 23, .name = "Immediate Destination Name",
                                         .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(FileHeader, ImmediateOriginName,
                                ACHField{.start = 63, .length = 23, .name = "Immediate Origin Name", .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(FileHeader, ReferenceCode,
                                ACHField{.start = 86, .length = 8, .name = "Reference Code", .inclusion = OPTIONAL}),
      });
  // The table is a function-local static, so every caller gets the same object.
  return info;
}

}  // namespace achfile::domain

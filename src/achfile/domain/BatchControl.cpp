/*
 * Describes the batch control record as data: one table ties the properties of BatchControl to
 * their columns, labels, inclusion rules and permitted values, and names ACHRecord's table as its
 * parent. The columns of both totals and the batch number appear a second time in the setters of
 * the class, which rewrite the raw line, so a layout change has to reach both places.
 */
#include "achfile/domain/BatchControl.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain {

using namespace achfile::annotation;
using enum InclusionRequirement;

// Starts count from 0, with the record type code in column 0, and the fields join without gaps: 1
// + 3 = 4, 4 + 6 = 10, and so on up to 87 + 7 = 94. Changing one length therefore moves every
// start after it.
const beanmetadata::ClassInfo& BatchControl::classInfo() {
  // Built on the first call and kept for the rest of the run, so the returned reference stays
  // valid. ACHRecord::classInfo() is called while this table is being built, which puts the parent
  // in place first.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.BatchControl", &ACHRecord::classInfo(), &beanmetadata::newInstanceOf<BatchControl>,
      {ACHRecordType{"Batch Control Record"}},
      {
          BEANMETADATA_READ_ONLY(BatchControl, RecordTypeCode, Values{{"8"}}),
          BEANMETADATA_PROPERTY(BatchControl, ServiceClassCode,
                                ACHField{.start = 1, .length = 3, .name = "Service Class Code", .inclusion = MANDATORY,
                                         .values = {"200", "220", "225", "280"}}),
          BEANMETADATA_PROPERTY(BatchControl, EntryAddendaCount,
                                ACHField{.start = 4, .length = 6, .name = "Entry Addenda Count", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(BatchControl, EntryHash,
                                ACHField{.start = 10, .length = 10, .name = "Entry Hash", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(BatchControl, TotalDebits,
                                ACHField{.start = 20, .length = 12, .name = "Total Debits", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(BatchControl, TotalCredits,
                                ACHField{.start = 32, .length = 12, .name = "Total Credits", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(BatchControl, CompanyIdentification,
                                ACHField{.start = 44, .length = 10, .name = "Company Identification",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(BatchControl, MessageAuthenticationCode,
                                ACHField{.start = 54, .length = 19, .name = "Message Authentication Code",
                                         .inclusion = OPTIONAL}),
          BEANMETADATA_READ_ONLY(BatchControl, Reserved,
                                 ACHField{.start = 73, .length = 6, .name = "RESERVED", .inclusion = BLANK}),
          BEANMETADATA_PROPERTY(BatchControl, OriginatingDfiIdentification,
                                ACHField{.start = 79, .length = 8, .name = "Originating DFI Identification",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(BatchControl, BatchNumber,
                                ACHField{.start = 87, .length = 7, .name = "Batch Number", .inclusion = MANDATORY}),
      });
  return info;
}

}  // namespace achfile::domain

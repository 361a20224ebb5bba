/*
 * Supplies the part of the batch header layout that GeneralBatchHeader and IATBatchHeader have in
 * common. Both name this table as the parent of their own and describe the columns left open here,
 * 4 to 49 and 63 to 68. Each of them also lists StandardEntryClassCode again, giving only the
 * values it permits, while the position of that field is declared here.
 */
#include "achfile/domain/BatchHeader.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain {

using namespace achfile::annotation;
using enum InclusionRequirement;

// EffectiveEntryDate and SettlementDate differ in kind. The first is a Date with the pattern
// yyMMdd, whose six characters fill columns 69 to 74. The second is a three-column number held as
// int16_t, so it carries no DateFormat.
const beanmetadata::ClassInfo& BatchHeader::classInfo() {
  // The slot where concrete records pass a factory is null and the record type list is empty,
  // since the protected constructor makes BatchHeader usable only as a base.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.BatchHeader", &ACHRecord::classInfo(), nullptr, {},
      {
          BEANMETADATA_READ_ONLY(BatchHeader, RecordTypeCode, Values{{"5"}}),
          BEANMETADATA_PROPERTY(BatchHeader, ServiceClassCode,
                                ACHField{.start = 1, .length = 3, .name = "Service Class Code", .inclusion = MANDATORY,
                                         .values = {"200", "220", "225", "280"}, .typeTag = true}),
          BEANMETADATA_PROPERTY(BatchHeader, StandardEntryClassCode,
                                ACHField{.start = 50, .length = 3, .name = "Standard Entry Class Code",
                                         .inclusion = MANDATORY, .typeTag = true}),
          BEANMETADATA_PROPERTY(BatchHeader, CompanyEntryDescription,
                                ACHField{.start = 53, .length = 10, .name = "Company Entry Description",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(BatchHeader, EffectiveEntryDate,
                                ACHField{.start = 69, .length = 6, .name = "Effective Entry Date", .inclusion = REQUIRED},
                                DateFormat{"yyMMdd"}),
          BEANMETADATA_PROPERTY(BatchHeader, SettlementDate,
                                ACHField{.start = 75, .length = 3, .name = "Settlement Date", .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(BatchHeader, OriginatorStatusCode,
                                ACHField{.start = 78, .length = 1, .name = "Originator Status Code",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(BatchHeader, OriginatorDFIIdentifier,
                                ACHField{.start = 79, .length = 8, .name = "Originator DFI Identifier",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(BatchHeader, BatchNumber,
                                ACHField{.start = 87, .length = 7, .name = "Batch Number", .inclusion = MANDATORY}),
      });
  return info;
}

}  // namespace achfile::domain

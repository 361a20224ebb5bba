/*
 * Completes the batch header layout for the classes of entry other than IAT. Its parent is
 * BatchHeader's table, and the entries here fill the columns that one leaves open.
 */
#include "achfile/domain/GeneralBatchHeader.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain {

using namespace achfile::annotation;
using enum InclusionRequirement;

// The open columns are covered exactly: 4 + 16 = 20, 20 + 20 = 40 and 40 + 10 = 50, where the
// parent's StandardEntryClassCode begins, then 63 + 6 = 69, where its EffectiveEntryDate begins.
const beanmetadata::ClassInfo& GeneralBatchHeader::classInfo() {
  // StandardEntryClassCode has only a list of values here, because BatchHeader already declares
  // its position. A new entry class code has to be added to this list.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.GeneralBatchHeader", &BatchHeader::classInfo(),
      &beanmetadata::newInstanceOf<GeneralBatchHeader>, {ACHRecordType{"Batch Header Record"}},
      {
          BEANMETADATA_PROPERTY(GeneralBatchHeader, CompanyName,
                                ACHField{.start = 4, .length = 16, .name = "Company Name", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(GeneralBatchHeader, CompanyDiscretionaryData,
                                ACHField{.start = 20, .length = 20, .name = "Company Discretionary Data",
                                         .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(GeneralBatchHeader, CompanyID,
                                ACHField{.start = 40, .length = 10, .name = "Company ID", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(GeneralBatchHeader, StandardEntryClassCode,
                                Values{{"CCD", "CIE", "COR", "CTX", "PPD", "ARC", "BOC", "POP", "TEL", "WEB", "RCK",
                                        "POS", "DNE"}}),
          BEANMETADATA_PROPERTY(GeneralBatchHeader, CompanyDescriptiveDate,
                                ACHField{.start = 63, .length = 6, .name = "Company Descriptive Date",
                                         .inclusion = OPTIONAL}),
      });
  return info;
}

}  // namespace achfile::domain

/*
 * Completes the batch header layout for international batches. It describes the same open columns
 * of BatchHeader as GeneralBatchHeader does, but divides them differently: foreign exchange
 * details and country and currency codes take the place of most company fields. The list for
 * StandardEntryClassCode holds IAT alone, a code absent from the other class's list, so the two
 * lists do not overlap.
 */
#include "achfile/domain/IATBatchHeader.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain {

using namespace achfile::annotation;
using enum InclusionRequirement;

// The entries fill the parent's gaps exactly: 4 + 16 = 20, 20 + 2 = 22, 22 + 1 = 23, 23 + 15 = 38,
// 38 + 2 = 40 and 40 + 10 = 50, then 63 + 3 = 66 and 66 + 3 = 69. A length changed here would run
// into a column that BatchHeader owns unless a neighbour gives way.
const beanmetadata::ClassInfo& IATBatchHeader::classInfo() {
  // Designated initializers must follow the order in which ACHField declares its members, so
  // .values stands before .typeTag, and a member left out keeps its default.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.IATBatchHeader", &BatchHeader::classInfo(), &beanmetadata::newInstanceOf<IATBatchHeader>,
      {ACHRecordType{"IAT Company/Batch Header Record"}},
      {
          BEANMETADATA_PROPERTY(IATBatchHeader, IATIndicator,
                                ACHField{.start = 4, .length = 16, .name = "IAT Indicator", .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(IATBatchHeader, ForeignExchangeIndicator,
                                ACHField{.start = 20, .length = 2, .name = "Foreign Exchange Indicator",
                                         .inclusion = MANDATORY, .values = {"FV", "FF"}, .typeTag = true}),
          BEANMETADATA_PROPERTY(IATBatchHeader, ForeignExchangeReferenceIndicator,
                                ACHField{.start = 22, .length = 1, .name = "Foreign Exchange Reference Indicator",
                                         .inclusion = REQUIRED, .values = {"1", "2", "3"}, .typeTag = true}),
          BEANMETADATA_PROPERTY(IATBatchHeader, ForeignExchangeReference,
                                ACHField{.start = 23, .length = 15, .name = "Foreign Exchange Reference",
                                         .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(IATBatchHeader, ISODestinationCountryCode,
                                ACHField{.start = 38, .length = 2, .name = "ISO Destination Country Code",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(IATBatchHeader, OriginatorID,
                                ACHField{.start = 40, .length = 10, .name = "Originator ID", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(IATBatchHeader, StandardEntryClassCode, Values{{"IAT"}}),
          BEANMETADATA_PROPERTY(IATBatchHeader, ISOOriginatingCurrencyCode,
                                ACHField{.start = 63, .length = 3, .name = "ISO Originating Country Code",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(IATBatchHeader, ISODestinationCurrencyCode,
                                ACHField{.start = 66, .length = 3, .name = "ISO Destination Currency Code",
                                         .inclusion = MANDATORY}),
      });
  // The parent table was finished before this one, so it is also destroyed later and the pointer
  // to it holds throughout.
  return info;
}

}  // namespace achfile::domain

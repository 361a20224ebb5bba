/*
 * Builds the metadata table of the international entry on top of EntryDetail rather than the
 * non-IAT parents. The count and filler occupy 12 to 28, the account number and the flags 39 to
 * 77, and the characters between the two groups are left to the inherited declarations. The table
 * is created once, on the first call, after the parent's.
 */
#include "achfile/domain/detail/IATEntryDetail.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain::detail {

using namespace achfile::annotation;
using enum InclusionRequirement;

// Both filler columns carry the display name RESERVED, yet they need separate properties because
// their widths differ: Reserved covers 16 to 28 and Blank1 covers 74 and 75. The addenda indicator
// is given just its permitted value, "1", with no start or length stated here.
const beanmetadata::ClassInfo& IATEntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.IATEntryDetail", &EntryDetail::classInfo(),
      &beanmetadata::newInstanceOf<IATEntryDetail>, {ACHRecordType{"IAT Entry Detail Record"}},
      {
          BEANMETADATA_PROPERTY(IATEntryDetail, NumberOfAddendaRecords,
                                ACHField{.start = 12, .length = 4, .name = "Number of Addenda Records",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_READ_ONLY(IATEntryDetail, Reserved,
                                 ACHField{.start = 16, .length = 13, .name = "RESERVED", .inclusion = BLANK}),
          BEANMETADATA_PROPERTY(IATEntryDetail, AccountNumber,
                                ACHField{.start = 39, .length = 35,
                                         .name = "Foreign Receiver's Account Number/DFI Account Number",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_READ_ONLY(IATEntryDetail, Blank1,
                                 ACHField{.start = 74, .length = 2, .name = "RESERVED", .inclusion = BLANK}),
          BEANMETADATA_PROPERTY(IATEntryDetail, GatewayOperatorOFACScreeningIndicator,
                                ACHField{.start = 76, .length = 1, .name = "Gateway Operator OFAC Screening Indicator",
                                         .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(IATEntryDetail, SecondaryOFACScreeningIndicator,
                                ACHField{.start = 77, .length = 1, .name = "Secondary OFAC Screening Indicator",
                                         .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(IATEntryDetail, AddendaRecordIndicator, Values{{"1"}}),
      });
  return info;
}

}  // namespace achfile::domain::detail

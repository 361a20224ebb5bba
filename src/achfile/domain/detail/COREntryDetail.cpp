/*
 * Builds the metadata of the notification-of-change entry: its parent, a factory, its record type
 * and three property declarations. Starts count from zero, so discretionary data fills 76 and 77
 * and the indicator at 78 is the 79th character.
 */
#include "achfile/domain/detail/COREntryDetail.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain::detail {

using namespace achfile::annotation;
using enum InclusionRequirement;

// The table is built once, on the first call. The parent's classInfo() is evaluated as a
// constructor argument, so the parent table exists before this one.
const beanmetadata::ClassInfo& COREntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.COREntryDetail", &NonIATEntryDetailChildIdNumber::classInfo(),
      &beanmetadata::newInstanceOf<COREntryDetail>,
      {ACHRecordType{"Notification Of Change (NOC) - Entry Detail Record"}},
      {
          BEANMETADATA_PROPERTY(COREntryDetail, Amount, Values{{"0000000000"}}, TypeTag{}),
          BEANMETADATA_PROPERTY(COREntryDetail, AddendaRecordIndicator,
                                ACHField{.start = 78, .length = 1, .name = "Addenda Record Indicator",
                                         .inclusion = MANDATORY, .values = {"1"}}),
          BEANMETADATA_PROPERTY(COREntryDetail, DiscretionaryData,
                                ACHField{.start = 76, .length = 2, .name = "Discretionary Data", .inclusion = OPTIONAL}),
      });
  return info;
}

}  // namespace achfile::domain::detail

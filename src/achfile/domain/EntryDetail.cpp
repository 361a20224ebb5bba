/*
 * Holds the layout common to entry records and the checked read of their amount. The class is only
 * a base, so its table has no factory and says nothing of columns 12 to 28 and 39 to 77.
 */
#include "achfile/domain/EntryDetail.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain {

using namespace achfile::annotation;
using enum InclusionRequirement;

// Returns a plain value where the generated getters return an optional, so a missing amount can
// only surface as an exception. The stored amount keeps its own scale and just the result is
// rescaled: 12.5 comes back as 12.50.
util::types::BigDecimal EntryDetail::getAmount() const {
  // Has to precede the arrow below, which is undefined behaviour on an empty optional.
  if (!amount_) throw util::MissingValueFailure();
  return amount_->setScale(2);
}

// The permitted indicator values 0 and 1 are given as text, although the record holds the
// indicator as int16_t.
const beanmetadata::ClassInfo& EntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.EntryDetail", &ACHRecord::classInfo(), nullptr, {},
      {
          BEANMETADATA_READ_ONLY(EntryDetail, RecordTypeCode, Values{{"6"}}),
          BEANMETADATA_PROPERTY(EntryDetail, TransactionCode,
                                ACHField{.start = 1, .length = 2, .name = "Transaction Code", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(EntryDetail, ReceivingDfiIdentification,
                                ACHField{.start = 3, .length = 8, .name = "Receiving DFI Identification",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(EntryDetail, CheckDigit,
                                ACHField{.start = 11, .length = 1, .name = "Check Digit", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(EntryDetail, Amount,
                                ACHField{.start = 29, .length = 10, .name = "Total Amount", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(EntryDetail, AddendaRecordIndicator,
                                ACHField{.start = 78, .length = 1, .name = "Addenda Record Indicator",
                                         .inclusion = MANDATORY, .values = {"0", "1"}}),
          BEANMETADATA_PROPERTY(EntryDetail, TraceNumber,
                                ACHField{.start = 79, .length = 15, .name = "Trace Number", .inclusion = MANDATORY}),
      });
  return info;
}

}  // namespace achfile::domain

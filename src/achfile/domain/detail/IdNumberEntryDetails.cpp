/*
 * Builds the metadata tables of five entry classes with a common parent,
 * NonIATEntryDetailChildIdNumber. Each table adds a single property, and in each it describes the
 * same two characters, 76 and 77; what differs is the meaning of those characters and how strictly
 * they are demanded. The rest of the layout comes from the parent, whose table is obtained before
 * the child's is built.
 */
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain::detail {

using namespace achfile::annotation;
using enum InclusionRequirement;

namespace {

// Functions rather than constants: the tables may be built during another file's static initialisation.
ACHField discretionaryData() {
  // Used by DNE and PPD. The unnamed namespace keeps this function apart from one of the same name
  // in the check entries' source.
  return ACHField{.start = 76, .length = 2, .name = "Discretionary Data", .inclusion = OPTIONAL};
}
// Used by TEL and WEB, so both change together; REQUIRED here contrasts with the OPTIONAL
// discretionary data in the same place.
ACHField paymentTypeCode() {
  return ACHField{.start = 76, .length = 2, .name = "Payment Type Code", .inclusion = REQUIRED};
}

}  // namespace

// The sole addition is optional, so these two characters are not demanded of a DNE entry.
const beanmetadata::ClassInfo& DNEEntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.DNEEntryDetail", &NonIATEntryDetailChildIdNumber::classInfo(),
      &beanmetadata::newInstanceOf<DNEEntryDetail>, {ACHRecordType{"DNE Entry Detail Record"}},
      {BEANMETADATA_PROPERTY(DNEEntryDetail, DiscretionaryData, discretionaryData())});
  return info;
}

// The column is written out in place since no other class here uses it, and it is the one
// MANDATORY case of the five.
const beanmetadata::ClassInfo& POSEntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.POSEntryDetail", &NonIATEntryDetailChildIdNumber::classInfo(),
      &beanmetadata::newInstanceOf<POSEntryDetail>, {ACHRecordType{"POS Entry Detail Record"}},
      {BEANMETADATA_PROPERTY(POSEntryDetail, CardTransactionTypeCode,
                             ACHField{.start = 76, .length = 2, .name = "Card Transaction Type Code",
                                      .inclusion = MANDATORY})});
  return info;
}

const beanmetadata::ClassInfo& PPDEntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.PPDEntryDetail", &NonIATEntryDetailChildIdNumber::classInfo(),
      &beanmetadata::newInstanceOf<PPDEntryDetail>, {ACHRecordType{"PPD Entry Detail Record"}},
      {BEANMETADATA_PROPERTY(PPDEntryDetail, DiscretionaryData, discretionaryData())});
  return info;
}

// The property is named PaymentTypeCode, so code looking for DiscretionaryData on a TEL or WEB
// entry will not find it in these tables.
const beanmetadata::ClassInfo& TELEntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.TELEntryDetail", &NonIATEntryDetailChildIdNumber::classInfo(),
      &beanmetadata::newInstanceOf<TELEntryDetail>, {ACHRecordType{"TEL Entry Detail Record"}},
      {BEANMETADATA_PROPERTY(TELEntryDetail, PaymentTypeCode, paymentTypeCode())});
  return info;
}

const beanmetadata::ClassInfo& WEBEntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.WEBEntryDetail", &NonIATEntryDetailChildIdNumber::classInfo(),
      &beanmetadata::newInstanceOf<WEBEntryDetail>, {ACHRecordType{"WEB Entry Detail Record"}},
      {BEANMETADATA_PROPERTY(WEBEntryDetail, PaymentTypeCode, paymentTypeCode())});
  return info;
}

}  // namespace achfile::domain::detail

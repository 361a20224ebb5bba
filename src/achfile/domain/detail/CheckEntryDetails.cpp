/*
 * Builds the metadata tables of four check-based entry classes, which share NonIATEntryDetailChild
 * as parent. Two helpers supply the columns the classes have in common, and each classInfo()
 * combines them with its own record type and extra properties. A table is created on the first
 * call and kept for the life of the program, after its parent's table has been obtained.
 */
#include "achfile/domain/detail/CheckEntryDetails.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain::detail {

using namespace achfile::annotation;
using enum InclusionRequirement;

namespace {

// Functions rather than constants: the tables may be built during another file's static initialisation.
ACHField checkSerialNumber(int length) {
  // The start is fixed and the length varies by class: 15 covers 39 to 53, while 9 stops at 47 and
  // frees six characters for POP.
  return ACHField{.start = 39, .length = length, .name = "Check Serial Number", .inclusion = MANDATORY};
}
// Covers 76 and 77 in all four layouts, so a change here moves the column for each of them.
ACHField discretionaryData() {
  return ACHField{.start = 76, .length = 2, .name = "Discretionary Data", .inclusion = OPTIONAL};
}

}  // namespace

const beanmetadata::ClassInfo& ARCEntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.ARCEntryDetail", &NonIATEntryDetailChild::classInfo(),
      &beanmetadata::newInstanceOf<ARCEntryDetail>, {ACHRecordType{"ARC Entry Detail Record"}},
      {
          BEANMETADATA_PROPERTY(ARCEntryDetail, CheckSerialNumber, checkSerialNumber(15)),
          BEANMETADATA_PROPERTY(ARCEntryDetail, DiscretionaryData, discretionaryData()),
      });
  return info;
}

// Differs from ARC in its last property, which declares the addenda indicator optional. That line
// gives an Inclusion and no ACHField, so it sets no start or length of its own.
const beanmetadata::ClassInfo& BOCEntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.BOCEntryDetail", &NonIATEntryDetailChild::classInfo(),
      &beanmetadata::newInstanceOf<BOCEntryDetail>, {ACHRecordType{"BOC Entry Detail Record"}},
      {
          BEANMETADATA_PROPERTY(BOCEntryDetail, CheckSerialNumber, checkSerialNumber(15)),
          BEANMETADATA_PROPERTY(BOCEntryDetail, DiscretionaryData, discretionaryData()),
          BEANMETADATA_PROPERTY(BOCEntryDetail, AddendaRecordIndicator, Inclusion{OPTIONAL}),
      });
  return info;
}

// The 15 characters that the other three classes give to the serial number are divided here:
// number 39 to 47, city 48 to 51, state 52 and 53. Changing one length means moving the starts
// after it.
const beanmetadata::ClassInfo& POPEntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.POPEntryDetail", &NonIATEntryDetailChild::classInfo(),
      &beanmetadata::newInstanceOf<POPEntryDetail>, {ACHRecordType{"POP Entry Detail Record"}},
      {
          BEANMETADATA_PROPERTY(POPEntryDetail, CheckSerialNumber, checkSerialNumber(9)),
          BEANMETADATA_PROPERTY(POPEntryDetail, TerminalCity,
                                ACHField{.start = 48, .length = 4, .name = "Terminal City", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(POPEntryDetail, TerminalState,
                                ACHField{.start = 52, .length = 2, .name = "Terminal State", .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(POPEntryDetail, DiscretionaryData, discretionaryData()),
          BEANMETADATA_PROPERTY(POPEntryDetail, AddendaRecordIndicator, Inclusion{OPTIONAL}),
      });
  return info;
}

// Same columns as ARC; the two tables differ in class and record type.
const beanmetadata::ClassInfo& RCKEntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.RCKEntryDetail", &NonIATEntryDetailChild::classInfo(),
      &beanmetadata::newInstanceOf<RCKEntryDetail>, {ACHRecordType{"RCK Entry Detail Record"}},
      {
          BEANMETADATA_PROPERTY(RCKEntryDetail, CheckSerialNumber, checkSerialNumber(15)),
          BEANMETADATA_PROPERTY(RCKEntryDetail, DiscretionaryData, discretionaryData()),
      });
  return info;
}

}  // namespace achfile::domain::detail

/*
 * Builds the metadata tables of the company entries. CCD and CTX extend the company parent's
 * table, CCD without additions and CTX with a different split of the middle columns, while CIE
 * starts from the more general NonIATEntryDetail and lists its own columns. Each table is created
 * once, on first use.
 */
#include "achfile/domain/detail/CompanyEntryDetails.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain::detail {

using namespace achfile::annotation;
using enum InclusionRequirement;

// The property list is empty on purpose of inheritance: what describes a CCD field comes from the
// parent table, so a change there reaches this class directly.
const beanmetadata::ClassInfo& CCDEntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.CCDEntryDetail", &NonIATEntryDetailChildCompany::classInfo(),
      &beanmetadata::newInstanceOf<CCDEntryDetail>, {ACHRecordType{"CCD Entry Detail Record"}}, {});
  return info;
}

// ReceivingCompanyName is declared again although the class adds no such field; the accessor is
// inherited and the new ACHField gives it this layout's start and length. Reserved is registered
// read-only because the class has a getter for it and no setter.
const beanmetadata::ClassInfo& CTXEntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.CTXEntryDetail", &NonIATEntryDetailChildCompany::classInfo(),
      &beanmetadata::newInstanceOf<CTXEntryDetail>, {ACHRecordType{"CTX Entry Detail Record"}},
      {
          BEANMETADATA_PROPERTY(CTXEntryDetail, NumberOfAddendaRecords,
                                ACHField{.start = 54, .length = 4, .name = "Number Of Addenda Records",
                                         .inclusion = MANDATORY}),
          BEANMETADATA_PROPERTY(CTXEntryDetail, ReceivingCompanyName,
                                ACHField{.start = 58, .length = 16, .name = "Receiving Company Name",
                                         .inclusion = REQUIRED}),
          BEANMETADATA_READ_ONLY(CTXEntryDetail, Reserved,
                                 ACHField{.start = 74, .length = 2, .name = "RESERVED", .inclusion = BLANK}),
      });
  return info;
}

// The three columns adjoin without a gap: 39 + 15 = 54, 54 + 22 = 76, and the last ends at 77. A
// new length must keep those sums in step.
const beanmetadata::ClassInfo& CIEEntryDetail::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.detail.CIEEntryDetail", &NonIATEntryDetail::classInfo(),
      &beanmetadata::newInstanceOf<CIEEntryDetail>, {ACHRecordType{"CIE Entry Detail Record"}},
      {
          BEANMETADATA_PROPERTY(CIEEntryDetail, IdentificationNumber,
                                ACHField{.start = 39, .length = 15, .name = "Identification Number",
                                         .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(CIEEntryDetail, ReceivingCompanyName,
                                ACHField{.start = 54, .length = 22, .name = "Receiving Company Name",
                                         .inclusion = REQUIRED}),
          BEANMETADATA_PROPERTY(CIEEntryDetail, DiscretionaryData,
                                ACHField{.start = 76, .length = 2, .name = "Discretionary Data", .inclusion = OPTIONAL}),
      });
  return info;
}

}  // namespace achfile::domain::detail

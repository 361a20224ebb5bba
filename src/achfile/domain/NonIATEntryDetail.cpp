/*
 * Builds the metadata of the abstract domestic entry classes: a link to the parent's metadata and
 * a table that ties properties to character positions in the record. Each classInfo() asks its
 * parent for metadata while building its own, so a first call on a lower class also builds the
 * chain above it. Individual and company entries branch below NonIATEntryDetail and use some of
 * the same positions for different properties.
 */
#include "achfile/domain/NonIATEntryDetail.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain {

using namespace achfile::annotation;
using enum InclusionRequirement;

const beanmetadata::ClassInfo& NonIATEntryDetail::classInfo() {
  // Positions count from 0, so the account number covers 12 to 28. The nullptr stands where
  // concrete record classes pass a factory, because this class cannot be created by itself.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.NonIATEntryDetail", &EntryDetail::classInfo(), nullptr, {},
      {
          BEANMETADATA_PROPERTY(NonIATEntryDetail, DfiAccountNumber,
                                ACHField{.start = 12, .length = 17, .name = "DFI Account Number", .inclusion = REQUIRED}),
      });
  return info;
}

const beanmetadata::ClassInfo& NonIATEntryDetailChild::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.NonIATEntryDetailChild", &NonIATEntryDetail::classInfo(), nullptr, {},
      {
          BEANMETADATA_PROPERTY(NonIATEntryDetailChild, IndividualName,
                                ACHField{.start = 54, .length = 22, .name = "Individual Name", .inclusion = OPTIONAL}),
      });
  return info;
}

const beanmetadata::ClassInfo& NonIATEntryDetailChildIdNumber::classInfo() {
  // The field ends at 39 + 15 = 54, exactly where the inherited individual name begins, so a
  // longer length here would overlap it.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.NonIATEntryDetailChildIdNumber", &NonIATEntryDetailChild::classInfo(), nullptr, {},
      {
          BEANMETADATA_PROPERTY(NonIATEntryDetailChildIdNumber, IdentificationNumber,
                                ACHField{.start = 39, .length = 15, .name = "Identification Number",
                                         .inclusion = OPTIONAL}),
      });
  return info;
}

const beanmetadata::ClassInfo& NonIATEntryDetailChildCompany::classInfo() {
  // The parent is NonIATEntryDetail and not the individual branch, because positions 54 to 75 hold
  // the company name here. That name is REQUIRED, while the individual name in the same place is
  // OPTIONAL. The three fields join without a gap: 39 + 15 = 54, 54 + 22 = 76, 76 + 2 = 78.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.NonIATEntryDetailChildCompany", &NonIATEntryDetail::classInfo(), nullptr, {},
      {
          BEANMETADATA_PROPERTY(NonIATEntryDetailChildCompany, IdentificationNumber,
                                ACHField{.start = 39, .length = 15, .name = "Identification Number",
                                         .inclusion = OPTIONAL}),
          BEANMETADATA_PROPERTY(NonIATEntryDetailChildCompany, ReceivingCompanyName,
                                ACHField{.start = 54, .length = 22, .name = "Receiving Company Name",
                                         .inclusion = REQUIRED}),
          BEANMETADATA_PROPERTY(NonIATEntryDetailChildCompany, DiscretionaryData,
                                ACHField{.start = 76, .length = 2, .name = "Discretionary Data", .inclusion = OPTIONAL}),
      });
  return info;
}

}  // namespace achfile::domain

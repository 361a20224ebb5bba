/*
 * Describes the first three characters that addenda records share: "7" at position 0, then the
 * addenda type code at positions 1 and 2. Both are type tags, and both are read-only because the
 * class has getters but no setters for them.
 */
#include "achfile/domain/addenda/AddendaRecord.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain::addenda {

using namespace achfile::annotation;
using enum InclusionRequirement;

const beanmetadata::ClassInfo& AddendaRecord::classInfo() {
  // The type code lists no accepted values at this level, since its getter is pure virtual; the
  // classes below state their own code.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.AddendaRecord", &ACHRecord::classInfo(), nullptr, {},
      {
          BEANMETADATA_READ_ONLY(AddendaRecord, RecordTypeCode,
                                 ACHField{.start = 0, .length = 1, .name = "Record Type Code", .inclusion = MANDATORY,
                                          .values = {"7"}, .typeTag = true}),
          BEANMETADATA_READ_ONLY(AddendaRecord, AddendaTypeCode,
                                 ACHField{.start = 1, .length = 2, .name = "Addenda Type Code", .inclusion = MANDATORY,
                                          .typeTag = true}),
      });
  return info;
}

}  // namespace achfile::domain::addenda

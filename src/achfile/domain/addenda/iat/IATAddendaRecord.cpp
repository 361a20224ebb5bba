/*
 * Adds the one field that the international addenda share, the entry detail sequence number, to
 * the layout of AddendaRecord. It takes positions 87 to 93, so the tables of derived classes must
 * end their own fields at 86.
 */
#include "achfile/domain/addenda/iat/IATAddendaRecord.hpp"

#include "achfile/annotation/Declarations.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain::addenda::iat {

using namespace achfile::annotation;
using enum InclusionRequirement;

const beanmetadata::ClassInfo& IATAddendaRecord::classInfo() {
  // No factory and no record type title are given, since the class is abstract.
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.addenda.iat.IATAddendaRecord", &AddendaRecord::classInfo(), nullptr, {},
      {
          BEANMETADATA_PROPERTY(IATAddendaRecord, EntryDetailSequenceNumber,
                                ACHField{.start = 87, .length = 7, .name = "Entry Detail Sequence Number",
                                         .inclusion = MANDATORY}),
      });
  return info;
}

}  // namespace achfile::domain::addenda::iat

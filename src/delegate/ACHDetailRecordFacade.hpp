#pragma once
// Sets the entry-detail fields that only some entry kinds have, or that sit in different
// record classes depending on the standard entry class. An entry of a kind without the field
// is left unchanged and a warning names its class. No state, no instances.
#include <string>

namespace achfile::domain {
class EntryDetail;
}

namespace delegate {

class ACHDetailRecordFacade {
 public:
  ACHDetailRecordFacade() = delete;

  // Each stores the value exactly as given (not trimmed, padded, cut or checked) in the field
  // only; the record's raw line stays. A null entry is ignored without a word.

  // dfiAccountNumber of every domestic entry.
  static void updateDfiAccountNumber(achfile::domain::EntryDetail* entry, const std::string& value);
  // identificationNumber of the individual entries with one, the company entries and CIE.
  static void updateIdentificationNumber(achfile::domain::EntryDetail* entry, const std::string& value);
  // individualName of the individual entries, receivingCompanyName of the company entries
  // and of CIE.
  static void updateIndividualNameORReceivingCompanyName(achfile::domain::EntryDetail* entry,
                                                         const std::string& value);
};

}  // namespace delegate

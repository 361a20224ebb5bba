// The rules of an entry-detail record. None yet: the run already calls this for every entry,
// before its duplicate trace-number test.
#include "delegate/validation/ACHDocumentValidationService.hpp"

namespace delegate::validation {

int32_t ACHDocumentValidationService::validateTransaction(achfile::document::ACHDocument& /*document*/,
                                                          achfile::document::ACHBatch& /*batch*/,
                                                          achfile::document::ACHBatchDetail& /*detail*/,
                                                          int32_t /*lineNumber*/) {
  return 0;
}

}  // namespace delegate::validation

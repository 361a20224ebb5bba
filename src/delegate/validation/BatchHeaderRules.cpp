// The rules of a batch header record. None yet: the run already calls this once per batch.
#include "delegate/validation/ACHDocumentValidationService.hpp"

namespace delegate::validation {

int32_t ACHDocumentValidationService::validateBatchHeader(achfile::document::ACHDocument& /*document*/,
                                                          achfile::document::ACHBatch& /*batch*/) {
  return 0;
}

}  // namespace delegate::validation

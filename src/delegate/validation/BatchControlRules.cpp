// The rules of a batch control record. None yet: the run already calls this once per batch,
// after the batch's entries.
#include "delegate/validation/ACHDocumentValidationService.hpp"

namespace delegate::validation {

int32_t ACHDocumentValidationService::validateBatchControl(AchFacade& /*facade*/,
                                                           achfile::document::ACHDocument& /*document*/,
                                                           achfile::document::ACHBatch& /*batch*/) {
  return 0;
}

}  // namespace delegate::validation

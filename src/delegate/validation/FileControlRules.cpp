// The rules of the file control record. None yet: the run already calls this last.
#include "delegate/validation/ACHDocumentValidationService.hpp"

namespace delegate::validation {

int32_t ACHDocumentValidationService::validateFileControl(AchFacade& /*facade*/,
                                                          achfile::document::ACHDocument& /*document*/,
                                                          const achfile::domain::FileControl& /*fileControl*/,
                                                          int32_t /*lineNumber*/) {
  return 0;
}

}  // namespace delegate::validation

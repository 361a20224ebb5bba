// libFuzzer target: arbitrary bytes through the ACH reader and, when the reader accepts them,
// through the whole validation. The reader must never raise for content; the validation may
// only raise util::Failure (totals it cannot compute and the like). Anything else, a crash, a
// hang or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzSupport.hpp"
#include "achfile/ACH.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "util/Failure.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::useSampleReferenceData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  achfile::document::ACHDocument document = achfile::ACH().read(in);
  if (!document.isValid()) return 0;
  try {
    delegate::validation::ACHDocumentValidationService().validate(document, false);
  } catch (const util::Failure&) {
    // A run-ending failure of the validation, such as totals that cannot be computed.
  }
  return 0;
}

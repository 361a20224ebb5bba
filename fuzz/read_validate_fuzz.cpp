// libFuzzer target: arbitrary bytes through the ACH reader and, when the reader accepts them,
// through the whole validation; then the findings (the reader's errors or the validation's)
// are rendered as the -v command renders them, as text and as JSON. The reader must never
// raise for content; the validation may only raise util::Failure (totals it cannot compute and
// the like). The JSON text must parse back into one object per finding. Anything else, a
// crash, a hang or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.hpp"
#include "achfile/ACH.hpp"
#include "cli/ValidateFileCLI.hpp"
#include "util/Failure.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::useSampleReferenceData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  achfile::document::ACHDocument document = achfile::ACH().read(in);
  std::vector<cli::model::ValidationError> findings;
  try {
    findings = cli::ValidateFileCLI::collectFindings(document, false);
  } catch (const util::Failure&) {
    return 0;  // a run-ending failure of the validation, such as totals that cannot be computed
  }
  cli::ValidateFileCLI::render(findings, false, "\n");
  const std::string json = cli::ValidateFileCLI::render(findings, true, "\n");
  if (findings.empty()) return 0;
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  fuzz::check(parsed.is_array() && parsed.size() == findings.size(), "the findings' JSON does not parse back", json);
  return 0;
}

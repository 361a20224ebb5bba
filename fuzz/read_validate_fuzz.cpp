// libFuzzer target: arbitrary bytes through the ACH reader and, when the reader accepts them,
// through the whole validation; then the findings (the reader's errors or the validation's)
// are rendered as the -v command renders them, as text and as JSON. The reader must never
// raise for content; the validation may only raise util::Failure (totals it cannot compute and
// the like). The JSON text must be UTF-8 with one object per finding. Anything else, a
// crash, a hang or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.hpp"
#include "achfile/ACH.hpp"
#include "cli/ValidateFileCLI.hpp"
#include "util/Ascii.hpp"
#include "util/Failure.hpp"

namespace {

// Bytes below 0x80 stand alone; every other byte is part of a well-formed sequence.
bool wellFormedUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = util::ascii::characterLength(text, i);
    if (length == 1 && !util::ascii::isAscii(text[i])) return false;
    i += length;
  }
  return true;
}

}  // namespace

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
  fuzz::check(wellFormedUtf8(json), "the findings' JSON is not UTF-8", json);
  // Every finding is one object; a text's line breaks are escaped, so only the member stands
  // at the start of a line.
  size_t members = 0;
  for (size_t at = json.find("\n    \"lineNumber\": "); at != std::string::npos;
       at = json.find("\n    \"lineNumber\": ", at + 1))
    ++members;
  fuzz::check(members == findings.size(), "the findings' JSON does not hold one object per finding", json);
  return 0;
}

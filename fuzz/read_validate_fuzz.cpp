// libFuzzer target: arbitrary bytes through the ACH reader and, when the reader accepts them,
// through the whole validation. The reader must never raise for content; the validation may
// only raise util::Failure (totals it cannot compute and the like). Anything else, a crash, a
// hang or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "achfile/ACH.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "util/Failure.hpp"
#include "util/db/DatabaseClientFactory.hpp"
#include "util/prefs/PreferenceStore.hpp"

#ifndef TARNWICK_SOURCE_DIR
#define TARNWICK_SOURCE_DIR "."
#endif

namespace fs = std::filesystem;

// The reference database is the sample the build makes in the source tree (without it the
// first lookup switches lookups off for the rest of the run), the preference store has no
// file (every preference at its default), and nothing is logged (no sink is installed). The
// working directory is left alone, so corpus and artifact paths mean what they say.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const fs::path sourceDir = TARNWICK_SOURCE_DIR;
  util::db::DatabaseClientFactory::resetForTesting(sourceDir);
  if (!fs::exists(sourceDir / util::db::DatabaseClientFactory::kDatabaseFile))
    std::fprintf(stderr, "No reference database under %s: routing-number lookups will be switched off.\n",
                 sourceDir.c_str());
  util::prefs::PreferenceStore::setUserRootForTesting(sourceDir / "fuzz" / "no-preference-store");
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

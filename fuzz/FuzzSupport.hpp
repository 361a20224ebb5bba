#pragma once
// What the fuzz targets share: the process set-up and a few checks that end a run as a finding.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "util/db/DatabaseClientFactory.hpp"
#include "util/prefs/PreferenceStore.hpp"

#ifndef TARNWICK_SOURCE_DIR
#define TARNWICK_SOURCE_DIR "."
#endif

namespace fuzz {

inline std::filesystem::path sourceDir() { return TARNWICK_SOURCE_DIR; }

// The reference database is the sample the build makes in the source tree (without it the
// first lookup switches lookups off for the rest of the run), the preference store has no
// file (every preference at its default), and nothing is logged (no sink is installed). The
// working directory is left alone, so corpus and artifact paths mean what they say.
inline void useSampleReferenceData() {
  util::db::DatabaseClientFactory::resetForTesting(sourceDir());
  if (!std::filesystem::exists(sourceDir() / util::db::DatabaseClientFactory::kDatabaseFile))
    std::fprintf(stderr, "No reference database under %s: routing-number lookups will be switched off.\n",
                 sourceDir().c_str());
  util::prefs::PreferenceStore::setUserRootForTesting(sourceDir() / "fuzz" / "no-preference-store");
}

// A broken property: printed with what shows it, then abort() so libFuzzer keeps the input.
[[noreturn]] inline void fail(std::string_view what, std::string_view detail = {}) {
  std::fprintf(stderr, "FUZZ FINDING: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

inline void check(bool holds, std::string_view what, std::string_view detail = {}) {
  if (!holds) fail(what, detail);
}

}  // namespace fuzz

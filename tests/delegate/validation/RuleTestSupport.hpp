#pragma once
// Shared set-up of the record-rule tests: a private preference store, a reference database
// holding the fixtures' routing numbers, and reading the fixtures under rules-entry/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/LogCapture.hpp"
#include "../../util/db/ReferenceDatabaseFixture.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "delegate/AchFacade.hpp"
#include "util/prefs/PreferenceStore.hpp"

namespace testsupport {

inline const std::string kValidationServiceLogger =
    "com.Brevantis.Norquill.delegate.validation.ACHDocumentValidationService";

class RuleTest : public ::testing::Test {
 protected:
  RuleTest() {
    util::prefs::PreferenceStore::setUserRootForTesting(preferences_.path());
    // JPMorgan Chase (RDFI 02100002), Wells Fargo (ODFI 12100024), Wells Fargo (RDFI 09100001).
    writeReferenceDatabase(workingDirectory_.path(), {"021000021", "121000248", "091000019"});
  }
  ~RuleTest() override { util::prefs::PreferenceStore::setUserRootForTesting(std::nullopt); }

  static achfile::document::ACHDocument read(const std::string& name) {
    achfile::document::ACHDocument document =
        delegate::AchFacade().read(sourceFile("tests/fixtures/validation/rules-entry/" + name).string());
    EXPECT_TRUE(document.isValid()) << name;
    return document;
  }

  void storePreferences(const std::string& lines) {
    writeTextFile(preferences_.path() / "Corvalith" / "prefs", lines);
  }

  // Rows of one line: {lineNumber, text} for each text.
  static std::vector<achfile::document::ValidationRow> rowsOn(int lineNumber, const std::vector<std::string>& texts) {
    std::vector<achfile::document::ValidationRow> rows;
    for (const auto& text : texts) rows.push_back({std::to_string(lineNumber), text});
    return rows;
  }

  // The messages the validation service logged at warn level.
  static std::vector<std::string> serviceWarnings(const LogCapture& log) {
    const std::string prefix = "WARN " + kValidationServiceLogger + " -- ";
    std::vector<std::string> messages;
    for (const auto& line : log.lines())
      if (line.rfind(prefix, 0) == 0) messages.push_back(line.substr(prefix.size()));
    return messages;
  }

  TemporaryDirectory preferences_;
  TemporaryDirectory workingDirectory_;
  ReferenceDatabaseScope database_{workingDirectory_.path()};
};

}  // namespace testsupport

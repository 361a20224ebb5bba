#pragma once
// The common ground of the batch-control and file-control rule tests: the fixtures under
// tests/fixtures/validation/rules-control/, a reference database listing their routing numbers
// and a preference store of defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../util/db/ReferenceDatabaseFixture.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "delegate/AchFacade.hpp"
#include "util/prefs/PreferenceStore.hpp"

namespace testsupport {

inline const std::string kValidationServiceLogger =
    "com.Brevantis.Norquill.delegate.validation.ACHDocumentValidationService";

class ControlRulesTest : public ::testing::Test {
 protected:
  ControlRulesTest() {
    util::prefs::PreferenceStore::setUserRootForTesting(preferences_.path());
    // JPMorgan Chase, Wells Fargo (ODFI 12100024) and Wells Fargo Minnesota: every RDFI and
    // ODFI of the fixtures.
    writeReferenceDatabase(workingDirectory_.path(), {"021000021", "121000248", "091000019"});
  }
  ~ControlRulesTest() override { util::prefs::PreferenceStore::setUserRootForTesting(std::nullopt); }

  static achfile::document::ACHDocument read(const std::string& name) {
    const std::string file = sourceFile("tests/fixtures/validation/rules-control/" + name).string();
    achfile::document::ACHDocument document = delegate::AchFacade().read(file);
    EXPECT_TRUE(document.isValid()) << name;
    return document;
  }

  // The rows' texts, all expected on line.
  static std::vector<achfile::document::ValidationRow> rowsOn(const std::string& line,
                                                               const std::vector<std::string>& texts) {
    std::vector<achfile::document::ValidationRow> rows;
    for (const auto& text : texts) rows.push_back({line, text});
    return rows;
  }

  // The captured lines of the validation service's logger at level ("WARN", "ERROR"), message only.
  static std::vector<std::string> messagesAt(const std::vector<std::string>& lines, const std::string& level) {
    const std::string prefix = level + " " + kValidationServiceLogger + " -- ";
    std::vector<std::string> messages;
    for (const auto& line : lines)
      if (line.rfind(prefix, 0) == 0) messages.push_back(line.substr(prefix.size()));
    return messages;
  }

  TemporaryDirectory preferences_;
  TemporaryDirectory workingDirectory_;
  ReferenceDatabaseScope database_{workingDirectory_.path()};
};

}  // namespace testsupport

#pragma once
// Shared set-up of the record-rule tests: a private preference store, a reference database
// holding the fixtures' routing numbers, and reading the fixtures under
// tests/fixtures/validation/rules-entry/ and rules-control/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../support/LogCapture.hpp"
#include "../../util/db/ReferenceDatabaseFixture.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "delegate/AchFacade.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "util/prefs/PreferenceStore.hpp"
#include "util/types/BigDecimal.hpp"

namespace testsupport {

// An amount of whole cents.
inline util::types::BigDecimal amount(int64_t cents) { return util::types::BigDecimal(cents, 2); }

inline const std::string kValidationServiceLogger =
    "com.Brevantis.Norquill.delegate.validation.ACHDocumentValidationService";

class RuleTest : public ::testing::Test {
 protected:
  RuleTest() {
    util::prefs::PreferenceStore::setUserRootForTesting(preferences_.path());
    // JPMorgan Chase (RDFI 02100002), Wells Fargo (ODFI 12100024), Wells Fargo (RDFI 09100001):
    // every RDFI and ODFI of the fixtures.
    writeReferenceDatabase(workingDirectory_.path(), {"021000021", "121000248", "091000019"});
  }
  ~RuleTest() override { util::prefs::PreferenceStore::setUserRootForTesting(std::nullopt); }

  // A fixture under tests/fixtures/validation/<folder>/, which the reader must accept.
  static achfile::document::ACHDocument readFixture(const std::string& folder, const std::string& name) {
    achfile::document::ACHDocument document =
        delegate::AchFacade().read(sourceFile("tests/fixtures/validation/" + folder + "/" + name).string());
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

  // The captured lines of the validation service's logger at level ("WARN", "ERROR"), message only.
  static std::vector<std::string> messagesAt(const std::vector<std::string>& lines, const std::string& level) {
    const std::string prefix = level + " " + kValidationServiceLogger + " -- ";
    std::vector<std::string> messages;
    for (const auto& line : lines)
      if (line.rfind(prefix, 0) == 0) messages.push_back(line.substr(prefix.size()));
    return messages;
  }

  // The messages the validation service logged at warn level.
  static std::vector<std::string> serviceWarnings(const LogCapture& log) { return messagesAt(log.lines(), "WARN"); }

  TemporaryDirectory preferences_;
  TemporaryDirectory workingDirectory_;
  ReferenceDatabaseScope database_{workingDirectory_.path()};
};

// The rules of batch headers and entries, over the fixtures of every entry class.
class EntryRuleTest : public RuleTest {
 protected:
  static achfile::document::ACHDocument read(const std::string& name) { return readFixture("rules-entry", name); }
};

// The rules of batch and file controls.
class ControlRulesTest : public RuleTest {
 protected:
  static achfile::document::ACHDocument read(const std::string& name) { return readFixture("rules-control", name); }

  // What one call of a control check did: its answer, the document's rows and the log lines.
  struct Outcome {
    int32_t findings;
    std::vector<achfile::document::ValidationRow> rows;
    std::vector<std::string> log;
  };
  // check(facade, service) runs the rules on a fresh service with a facade of its own.
  template <class Check>
  static Outcome outcomeOf(achfile::document::ACHDocument& document, const Check& check) {
    LogCapture log;
    delegate::AchFacade facade;
    delegate::validation::ACHDocumentValidationService service;
    const int32_t findings = check(facade, service);
    return {findings, document.getFieldValidationErrorRows(), log.lines()};
  }
};

}  // namespace testsupport

/*
 * Checks how routing number fields are validated: length and format come first, and the database
 * is asked about a value that has passed them. The fixture points the preferences at a temporary
 * directory and writes a small reference database; each test then opens a database scope, and the
 * query count tells whether a lookup really happened. Lookups can be turned off by the shared
 * ABALookup switch or by a preference for each kind. The service settles the kind of validator
 * when it first hands one out, while an existing routing number validator also heeds the switch on
 * later calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../../support/LogCapture.hpp"
#include "../../util/db/ReferenceDatabaseFixture.hpp"
#include "delegate/aba/ABALookup.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "delegate/validation/ValidateFullABAField.hpp"
#include "delegate/validation/ValidatePartialABAField.hpp"
#include "util/db/DatabaseClientFactory.hpp"
#include "util/db/SqliteDatabaseClient.hpp"
#include "util/prefs/PreferenceStore.hpp"

using delegate::aba::ABALookup;
using delegate::validation::ACHDocumentValidationService;
using delegate::validation::ValidateFullABAField;
using delegate::validation::ValidateGenericField;
using delegate::validation::ValidatePartialABAField;

namespace {

// One white space character, then digits to the end. With the length fixed at 10, as in these
// tests, exactly nine digits are left for the lookup.
constexpr const char* kFullPattern = "^\\s[0-9]*$";
const std::string kFullLogger = "com.Brevantis.Norquill.delegate.validation.ValidateFullABAField";
const std::string kPartialLogger = "com.Brevantis.Norquill.delegate.validation.ValidatePartialABAField";

class RoutingNumberValidatorsTest : public ::testing::Test {
 protected:
  // Both directories are members, so they exist before this body runs. The two listed numbers
  // decide the results below: 01100001 is a prefix of 011000015, while neither number starts with
  // 99999999.
  RoutingNumberValidatorsTest() {
    util::prefs::PreferenceStore::setUserRootForTesting(preferences_.path());
    testsupport::writeReferenceDatabase(workingDirectory_.path(), {"011000015", "021000021"});
  }
  // The override is cleared while preferences_ still exists, because members are destroyed after
  // this body.
  ~RoutingNumberValidatorsTest() override { util::prefs::PreferenceStore::setUserRootForTesting(std::nullopt); }

  void storePreferences(const std::string& lines) {
    testsupport::writeTextFile(preferences_.path() / "Corvalith" / "prefs", lines);
  }
  // Queries sent to the reference database since the scope began.
  static std::uint64_t queries() {
    auto client = util::db::DatabaseClientFactory::getInstance();
    // The reference cast throws std::bad_cast if the factory hands out another kind of client, so
    // a wrong set-up cannot pass as a count of zero.
    return dynamic_cast<util::db::SqliteDatabaseClient&>(*client).queriesRun();
  }

  testsupport::TemporaryDirectory preferences_;
  testsupport::TemporaryDirectory workingDirectory_;
};

struct Case {
  const char* name;
  bool full;
  std::optional<std::string> value;
  int32_t min;
  int32_t max;
  std::optional<std::string_view> pattern;
  // No value means the field passes; otherwise this is the exact message.
  std::optional<std::string> expected;
  // Zero shows that an earlier step refused the value before the database was asked.
  std::uint64_t queries;
};

TEST_F(RoutingNumberValidatorsTest, LookUpOnlyValuesThatPassedEveryOtherStep) {
  const std::optional<std::string> pass;
  // White space counts towards the length but is trimmed before the lookup. " 01100001 " has the
  // ten characters required, yet the pattern stops at its trailing blank, so no query is sent.
  // "0210000 " reaches eight characters with its blank and is looked up as 0210000, a prefix of
  // 021000021.
  const Case cases[] = {
      {"listed, leading blank trimmed off", true, " 011000015", 10, 10, kFullPattern, pass, 1},
      {"listed, leading tab trimmed off", true, "\t011000015", 10, 10, kFullPattern, pass, 1},
      {"not listed", true, " 999999999", 10, 10, kFullPattern, "ABA lookup failed", 1},
      {"a prefix is not a full number", true, " 01100001 ", 10, 10, kFullPattern, "Bad format:  01100001 ", 0},
      {"ten digits", true, "0110000150", 10, 10, kFullPattern, "Bad format: 0110000150", 0},
      {"missing", true, std::nullopt, 10, 10, kFullPattern, "empty value", 0},
      {"prefix listed", false, "01100001", 8, 8, std::nullopt, pass, 1},
      {"seven digits and a blank, prefix of the trimmed digits", false, "0210000 ", 8, 8, std::nullopt, pass, 1},
      {"prefix not listed", false, "99999999", 8, 8, std::nullopt, "Partial ABA lookup failed", 1},
      {"prefix too short", false, "0110000", 8, 8, std::nullopt, "Minimum length: 8", 0},
      {"prefix bad format", false, "0110000*", 8, 8, std::nullopt, "Bad format: 0110000*", 0},
  };
  for (const auto& c : cases) {
    // A new scope for each case restarts the count. The first two cases look up the same number
    // and both expect one query, so an answer remembered in one case must not reach the next.
    testsupport::ReferenceDatabaseScope scope(workingDirectory_.path());
    const ValidateFullABAField full;
    const ValidatePartialABAField partial;
    // The cast gives both branches the base type, so the reference binds to the chosen validator
    // itself.
    const ValidateGenericField& validator = c.full ? static_cast<const ValidateGenericField&>(full) : partial;
    EXPECT_EQ(validator.validate(c.value, c.min, c.max, c.pattern), c.expected) << c.name;
    EXPECT_EQ(queries(), c.queries) << c.name;
    // A lookup that finds nothing must leave the shared switch on, or later values would go
    // unchecked.
    EXPECT_TRUE(ABALookup::abaValidationActive) << c.name;
  }
}

TEST_F(RoutingNumberValidatorsTest, ListedNumberIsQueriedOncePerProcess) {
  testsupport::ReferenceDatabaseScope scope(workingDirectory_.path());
  const ValidateFullABAField full;
  // The first round sends the query; the other two get the same answer without one.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(full.validate(" 011000015", 10, 10, kFullPattern), std::nullopt);
  EXPECT_EQ(queries(), 1u);
}

TEST_F(RoutingNumberValidatorsTest, SwitchOffAtFirstUseGivesPlainValidatorsForTheRestOfTheService) {
  testsupport::ReferenceDatabaseScope scope(workingDirectory_.path());
  // This must come before the first getter call, which settles the kind of validator the service
  // keeps.
  ABALookup::abaValidationActive = false;
  ACHDocumentValidationService service;
  const ValidateGenericField& full = service.getFullABAFieldValidator();
  const ValidateGenericField& partial = service.getPartialABAFieldValidator();
  EXPECT_EQ(dynamic_cast<const ValidateFullABAField*>(&full), nullptr);
  EXPECT_EQ(dynamic_cast<const ValidatePartialABAField*>(&partial), nullptr);

  ABALookup::abaValidationActive = true;  // never happens in a run; shows the kind is kept
  testsupport::LogCapture log;
  EXPECT_EQ(&service.getFullABAFieldValidator(), &full);
  // This number is not listed, so a pass shows that no lookup happens even with the switch on
  // again.
  EXPECT_EQ(full.validate(" 999999999", 10, 10, kFullPattern), std::nullopt);
  EXPECT_EQ(partial.validate("99999999", 8, 8, std::nullopt), std::nullopt);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(RoutingNumberValidatorsTest, SwitchOnAtFirstUseGivesRoutingNumberValidatorsCreatedOnce) {
  testsupport::ReferenceDatabaseScope scope(workingDirectory_.path());
  ACHDocumentValidationService service;
  const ValidateGenericField& full = service.getFullABAFieldValidator();
  EXPECT_NE(dynamic_cast<const ValidateFullABAField*>(&full), nullptr);
  EXPECT_NE(dynamic_cast<const ValidatePartialABAField*>(&service.getPartialABAFieldValidator()), nullptr);
  // The same address twice proves that the validator is created once and then reused.
  EXPECT_EQ(&service.getFullABAFieldValidator(), &full);
  EXPECT_EQ(&service.getGenericFieldValidator(), &service.getGenericFieldValidator());
}

TEST_F(RoutingNumberValidatorsTest, ExistingValidatorsSkipTheirLookupOnceTheSwitchIsOff) {
  testsupport::ReferenceDatabaseScope scope(workingDirectory_.path());
  // The skip messages are written at trace level, and each validator has a logger of its own, so
  // both levels are set.
  testsupport::ScopedLogLevel fullTrace(kFullLogger, util::log::Level::Trace);
  testsupport::ScopedLogLevel partialTrace(kPartialLogger, util::log::Level::Trace);
  const ValidateFullABAField full;
  const ValidatePartialABAField partial;
  // Turned off after both validators exist, so the passes below show that the switch is read
  // during validation and not just at construction.
  ABALookup::abaValidationActive = false;
  testsupport::LogCapture log;
  EXPECT_EQ(full.validate(" 999999999", 10, 10, kFullPattern), std::nullopt);
  EXPECT_EQ(partial.validate("99999999", 8, 8, std::nullopt), std::nullopt);
  EXPECT_EQ(queries(), 0u);
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{
                "TRACE " + kFullLogger + " -- ValidateFullABAField:customValidation -- ABALookup.abaValidationActive is FALSE",
                "TRACE " + kPartialLogger +
                    " -- ValidatePartialABAField:customValidation -- ABALookup.abaValidationActive is FALSE"}));
}

TEST_F(RoutingNumberValidatorsTest, PartialPreferenceOffSkipsOnlyThePrefixLookup) {
  testsupport::ReferenceDatabaseScope scope(workingDirectory_.path());
  testsupport::ScopedLogLevel partialTrace(kPartialLogger, util::log::Level::Trace);
  // Stored before the validators are built, so the result does not depend on when they read the
  // preference.
  storePreferences("ABA-partial-validation-flag=false\n");
  const ValidateFullABAField full;
  const ValidatePartialABAField partial;
  testsupport::LogCapture log;
  EXPECT_EQ(partial.validate("99999999", 8, 8, std::nullopt), std::nullopt);
  EXPECT_EQ(queries(), 0u);
  EXPECT_EQ(log.count("TRACE ValidatePartialABAField:customValidation -- "
                      "UserSettings.PARTIAL_ABA_VALIDATION_FLAG is FALSE"),
            1u);
  // The format check stays in force when the lookup is skipped.
  EXPECT_EQ(partial.validate("0110000*", 8, 8, std::nullopt), "Bad format: 0110000*");
  EXPECT_EQ(full.validate(" 999999999", 10, 10, kFullPattern), "ABA lookup failed");
  // The single query belongs to the full validator; the two partial calls above sent none.
  EXPECT_EQ(queries(), 1u);
}

TEST_F(RoutingNumberValidatorsTest, FullPreferenceOffSkipsOnlyTheExactLookup) {
  testsupport::ReferenceDatabaseScope scope(workingDirectory_.path());
  testsupport::ScopedLogLevel fullTrace(kFullLogger, util::log::Level::Trace);
  // Capitals here and small letters in the partial test: either spelling switches the lookup off.
  storePreferences("ABA-validation-flag=FALSE\n");
  const ValidateFullABAField full;
  const ValidatePartialABAField partial;
  testsupport::LogCapture log;
  EXPECT_EQ(full.validate(" 999999999", 10, 10, kFullPattern), std::nullopt);
  EXPECT_EQ(queries(), 0u);
  EXPECT_EQ(log.count("TRACE ValidateFullABAField:customValidation -- UserSettings.ABA_VALIDATION_FLAG is FALSE"),
            1u);
  EXPECT_EQ(partial.validate("99999999", 8, 8, std::nullopt), "Partial ABA lookup failed");
  EXPECT_EQ(queries(), 1u);
}

}  // namespace

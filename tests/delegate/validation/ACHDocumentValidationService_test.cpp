/*
 * Runs the document validation service over small ACH files and checks what it leaves behind. A
 * test reads a fixture through AchFacade, edits records in memory, calls validate or
 * validateFileHeader, then compares the error rows on the document, the returned count and the
 * captured log. Routing numbers are looked up in a temporary database that the test class writes.
 * The preference root and the lookup switch abaValidationActive are process-wide, so the state a
 * test leaves there matters to the next one in the process.
 */
#include "delegate/validation/ACHDocumentValidationService.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../../support/LogCapture.hpp"
#include "../../util/db/ReferenceDatabaseFixture.hpp"
#include "achfile/document/ACHBatch.hpp"
#include "achfile/document/ACHBatchDetail.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/EntryDetail.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "delegate/AchFacade.hpp"
#include "delegate/aba/ABALookup.hpp"
#include "delegate/validation/ValidatePartialABAField.hpp"
#include "util/db/DatabaseClientFactory.hpp"
#include "util/db/SqliteDatabaseClient.hpp"
#include "util/prefs/PreferenceStore.hpp"

using achfile::document::ACHDocument;
using achfile::document::ValidationRow;
using achfile::domain::FileHeader;
using delegate::validation::ACHDocumentValidationService;

namespace {

// Serves twice: it selects the logger whose level the trace tests raise, and it is part of the
// text of some expected messages.
const std::string kServiceLogger = "com.Brevantis.Norquill.delegate.validation.ACHDocumentValidationService";
// The eight digits of ODFI 02100002 followed by the sequence number 0000001.
const std::string kTraceA = "021000020000001";

std::string fixture(const std::string& name) {
  return testsupport::sourceFile("tests/fixtures/validation/" + name).string();
}

// Gives each test its own preference root and reference database. The members are built before the
// constructor body runs, so both directories exist when it uses their paths.
class ACHDocumentValidationServiceTest : public ::testing::Test {
 protected:
  ACHDocumentValidationServiceTest() {
    util::prefs::PreferenceStore::setUserRootForTesting(preferences_.path());
    // The fixtures' routing numbers: Boston Fed (destination, RDFI 01100001), JPMorgan Chase
    // (origin, ODFI 02100002).
    testsupport::writeReferenceDatabase(workingDirectory_.path(), {"011000015", "021000021"});
  }
  // Runs before preferences_ is destroyed, so the root is reset while its directory is still
  // there.
  ~ACHDocumentValidationServiceTest() override {
    util::prefs::PreferenceStore::setUserRootForTesting(std::nullopt);
  }

  // validate returns 0 for an invalid document, so a fixture that fails to load would pass for one
  // without findings; the check here makes that visible.
  ACHDocument read(const std::string& name) {
    ACHDocument document = delegate::AchFacade().read(fixture(name));
    EXPECT_TRUE(document.isValid()) << name;
    return document;
  }
  // Casting to a reference throws std::bad_cast if the factory hands out another kind of client,
  // so a wrong set-up is not mistaken for a count of 0.
  static std::uint64_t queries() {
    auto client = util::db::DatabaseClientFactory::getInstance();
    return dynamic_cast<util::db::SqliteDatabaseClient&>(*client).queriesRun();
  }
  // The rows whose text begins with prefix.
  static std::vector<ValidationRow> rowsBeginning(const ACHDocument& document, const std::string& prefix) {
    std::vector<ValidationRow> rows;
    for (const auto& row : document.getFieldValidationErrorRows())
      if (row[1].rfind(prefix, 0) == 0) rows.push_back(row);
    return rows;
  }

  testsupport::TemporaryDirectory preferences_;
  testsupport::TemporaryDirectory workingDirectory_;
  // Must stay below workingDirectory_, whose path it takes: members are built in this order and
  // destroyed in reverse, so the scope ends while the directory still exists.
  testsupport::ReferenceDatabaseScope database_{workingDirectory_.path()};
};

TEST_F(ACHDocumentValidationServiceTest, AWellFormedFileHasNoFindings) {
  ACHDocument document = read("valid.ach");
  // The run has to drop this row: validating a valid document starts with an empty list, while an
  // invalid one keeps its rows.
  document.addFieldValidationError(9, "a row of an earlier run");
  testsupport::LogCapture log;
  EXPECT_EQ(ACHDocumentValidationService().validate(document, false), 0);
  EXPECT_TRUE(document.getFieldValidationErrorRows().empty());
  EXPECT_TRUE(log.lines().empty());
}

// One edit of a freshly read header and the texts of the rows it must give, in rule order. An
// empty list means no finding.
struct HeaderCase {
  const char* name;
  std::function<void(FileHeader&)> edit;
  std::vector<std::string> userTexts;
};

TEST_F(ACHDocumentValidationServiceTest, FileHeaderRules) {
  // The routing numbers here are a blank and nine digits, so a tenth digit in place of the blank
  // is a bad format and gives no lookup row. In these cases a field gives one row at most.
  const HeaderCase cases[] = {
      {"as read", [](FileHeader&) {}, {}},
      {"priority code trimmed to one character", [](FileHeader& h) { h.setPriorityCode(" 1"); },
       {"FileHeader -- Priority Code -- needs to be 01 -- Minimum length: 2"}},
      {"priority code 02", [](FileHeader& h) { h.setPriorityCode("02"); },
       {"FileHeader -- Priority Code -- needs to be 01 -- Bad format: 02"}},
      {"destination not listed", [](FileHeader& h) { h.setImmediateDestination(" 999999999"); },
       {"FileHeader -- Immediate Destination -- ABA lookup failed"}},
      {"destination of ten digits", [](FileHeader& h) { h.setImmediateDestination("0110000150"); },
       {"FileHeader -- Immediate Destination -- Bad format: 0110000150"}},
      {"origin not listed", [](FileHeader& h) { h.setImmediateOrigin(" 999999999"); },
       {"FileHeader -- Immediate Origin -- ABA lookup failed"}},
      {"origin missing", [](FileHeader& h) { h.setImmediateOrigin(std::nullopt); },
       {"FileHeader -- Immediate Origin -- empty value"}},
      {"file ID modifier missing", [](FileHeader& h) { h.setFileIdModifier(std::nullopt); },
       {"FileHeader -- File ID Modifier -- empty value"}},
      {"file ID modifier asterisk", [](FileHeader& h) { h.setFileIdModifier("*"); },
       {"FileHeader -- File ID Modifier -- Bad format: *"}},
      {"destination name missing", [](FileHeader& h) { h.setImmediateDestinationName(std::nullopt); },
       {"FileHeader -- Immediate Destination Name -- empty value"}},
      {"origin name of any ASCII", [](FileHeader& h) { h.setImmediateOriginName("A&B * C/D, INC.        "); }, {}},
      {"origin name non-ASCII", [](FileHeader& h) { h.setImmediateOriginName("CAF\xFF"); },
       {"FileHeader -- Immediate Origin Name -- WARNING: Only ASCII allowed"}},
      {"every field at once",
       [](FileHeader& h) {
         // Breaks all six fields, which fixes the order of the rows: priority code, destination,
         // origin, file ID modifier, destination name, origin name.
         h.setPriorityCode("02").setImmediateDestination(std::nullopt).setImmediateOrigin("0210000210");
         h.setFileIdModifier("*").setImmediateDestinationName(std::nullopt).setImmediateOriginName(std::nullopt);
       },
       {"FileHeader -- Priority Code -- needs to be 01 -- Bad format: 02",
        "FileHeader -- Immediate Destination -- empty value", "FileHeader -- Immediate Origin -- Bad format: 0210000210",
        "FileHeader -- File ID Modifier -- Bad format: *", "FileHeader -- Immediate Destination Name -- empty value",
        "FileHeader -- Immediate Origin Name -- empty value"}},
  };
  for (const auto& c : cases) {
    ACHDocument document = read("valid.ach");
    FileHeader& header = *document.getFileHeader();
    c.edit(header);
    // Calls the header rules directly, so findings in batches or the file control cannot add rows.
    ACHDocumentValidationService service;
    const int32_t findings = service.validateFileHeader(document, header, header.getLineNumber());
    std::vector<ValidationRow> expected;
    for (const auto& text : c.userTexts) expected.push_back({"1", text});
    EXPECT_EQ(document.getFieldValidationErrorRows(), expected) << c.name;
    EXPECT_EQ(findings, static_cast<int32_t>(expected.size())) << c.name;
  }
}

TEST_F(ACHDocumentValidationServiceTest, FileHeaderFindingLogsItsLogTextAtWarnLevel) {
  ACHDocument document = read("valid.ach");
  document.getFileHeader()->setImmediateOrigin(" 999999999").setFileIdModifier(std::nullopt);
  testsupport::LogCapture log;
  ACHDocumentValidationService().validate(document, false);
  // The entire capture is compared, so no other line may be logged. The log wording is separate
  // from the row text: it names the method where the row says FileHeader.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "WARN " + kServiceLogger + " -- validateFileHeader -- immediate Origin -- ABA lookup failed",
                             "WARN " + kServiceLogger + " -- validateFileHeader -- file ID modifier -- empty value"}));
}

TEST_F(ACHDocumentValidationServiceTest, FileHeaderDiagnosticsAtTraceAndDebugLevel) {
  ACHDocument document = read("valid.ach");
  // The lines counted below do not show at the default level; the test on a well-formed file
  // expects an empty log there.
  testsupport::ScopedLogLevel trace(kServiceLogger, util::log::Level::Trace);
  testsupport::LogCapture log;
  FileHeader& header = *document.getFileHeader();
  ACHDocumentValidationService().validateFileHeader(document, header, 1);
  EXPECT_EQ(log.count("TRACE ACHachDocumentValidationService -- validateFileHeader()"), 1u);
  EXPECT_EQ(log.count("DEBUG validateFileHeader -- File Creation Date: 2024-01-15"), 1u);
  header.setFileCreationDate(std::nullopt);
  ACHDocumentValidationService().validateFileHeader(document, header, 1);
  EXPECT_EQ(log.count("DEBUG validateFileHeader -- File Creation Date: null"), 1u);
}

TEST_F(ACHDocumentValidationServiceTest, ListedRoutingNumbersAreQueriedOncePerProcess) {
  ACHDocument document = read("valid.ach");
  ACHDocumentValidationService().validate(document, false);
  // Only the second run is measured. It uses a new service, so the routing numbers found must be
  // kept outside the service object.
  const std::uint64_t afterFirstRun = queries();
  ACHDocumentValidationService().validate(document, false);
  EXPECT_EQ(queries(), afterFirstRun);
}

TEST_F(ACHDocumentValidationServiceTest, AnUnusableDatabaseFailsOnlyTheFirstLookup) {
  testsupport::writeTextFile(testsupport::databaseFileIn(workingDirectory_.path()), "not a database\n");
  ACHDocument document = read("valid.ach");
  document.getFileHeader()->setImmediateOrigin(" 999999999");  // not listed either: still no finding
  ACHDocumentValidationService service;
  const int32_t findings = service.validate(document, false);
  // The destination is looked up first and fails, which switches lookups off; the origin is then
  // accepted although it is not listed. A lost database thus costs one finding, not one for each
  // routing number.
  EXPECT_EQ(document.getFieldValidationErrorRows(),
            (std::vector<ValidationRow>{{"1", "FileHeader -- Immediate Destination -- ABA lookup failed"}}));
  EXPECT_EQ(findings, 1);
  EXPECT_FALSE(delegate::aba::ABALookup::abaValidationActive);
  // With lookups off the service uses a partial ABA validator of another type, for which the
  // pointer form of dynamic_cast gives null.
  EXPECT_EQ(dynamic_cast<const delegate::validation::ValidatePartialABAField*>(&service.getPartialABAFieldValidator()),
            nullptr);
}

TEST_F(ACHDocumentValidationServiceTest, LaterOccurrencesOfATraceNumberInOneBatchAreFindings) {
  ACHDocument document = read("duplicate-trace-numbers.ach");
  const int32_t findings = ACHDocumentValidationService().validate(document, false);
  // A, B, A, A on lines 3 to 6; A again on line 9, in the second batch.
  EXPECT_EQ(rowsBeginning(document, "Transaction -- Trace Number"),
            (std::vector<ValidationRow>{{"5", "Transaction -- Trace Number already exists: " + kTraceA},
                                        {"6", "Transaction -- Trace Number already exists: " + kTraceA}}));
  // The file may give other findings too, so the count is held against all rows, not the filtered
  // ones.
  EXPECT_EQ(findings, static_cast<int32_t>(document.getFieldValidationErrorRows().size()));
}

TEST_F(ACHDocumentValidationServiceTest, MissingTraceNumbersAreDuplicatesOfEachOther) {
  ACHDocument document = read("duplicate-trace-numbers.ach");
  auto& details = document.getBatches().front().getDetails();
  details[1].getDetailRecord()->setTraceNumber(std::nullopt);
  details[3].getDetailRecord()->setTraceNumber(std::nullopt);
  testsupport::LogCapture log;
  const int32_t findings = ACHDocumentValidationService().validate(document, false);
  EXPECT_EQ(rowsBeginning(document, "Transaction -- Trace Number"),
            (std::vector<ValidationRow>{{"5", "Transaction -- Trace Number already exists: " + kTraceA},
                                        {"6", "Transaction -- Trace Number already exists: null"}}));
  EXPECT_EQ(log.count("WARN validateTransaction -- trace number already exists in batch: null"), 1u);
  EXPECT_EQ(findings, static_cast<int32_t>(document.getFieldValidationErrorRows().size()));
}

TEST_F(ACHDocumentValidationServiceTest, MissingFileHeaderAndControlAreFindingsOfTheirOwn) {
  ACHDocument empty = read("no-records.ach");
  EXPECT_EQ(ACHDocumentValidationService().validate(empty, false), 2);
  EXPECT_EQ(empty.getFieldValidationErrorRows(),
            (std::vector<ValidationRow>{{"1", "FileHeader -- File header record is missing"},
                                        {"1", "FileControl -- File control record is missing"}}));

  ACHDocument endsEarly = read("ends-early.ach");
  testsupport::LogCapture log;
  const int32_t findings = ACHDocumentValidationService().validate(endsEarly, false);
  EXPECT_EQ(rowsBeginning(endsEarly, "File"),
            (std::vector<ValidationRow>{{"4", "FileControl -- File control record is missing"}}));
  EXPECT_EQ(log.count("WARN validateFileControl -- File control record is missing"), 1u);
  EXPECT_EQ(findings, static_cast<int32_t>(endsEarly.getFieldValidationErrorRows().size()));
}

TEST_F(ACHDocumentValidationServiceTest, AnInvalidDocumentIsRefusedAndKeepsItsRows) {
  ACHDocument document = read("valid.ach");
  // Would be a finding in a valid document. The result 0 below therefore means that nothing was
  // checked, not that nothing is wrong.
  document.getFileHeader()->setFileIdModifier("*");
  document.setValid(false);
  document.addFieldValidationError(3, "kept");
  testsupport::LogCapture log;
  EXPECT_EQ(ACHDocumentValidationService().validate(document, false), 0);
  EXPECT_EQ(document.getFieldValidationErrorRows(), (std::vector<ValidationRow>{{"3", "kept"}}));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"ERROR " + kServiceLogger +
                                                   " -- achDocument is INVALID -- Resolve errors, then reload."}));
}

TEST_F(ACHDocumentValidationServiceTest, TimingLinesOnlyWhenAsked) {
  // Trace is on for both calls, so the logTimings argument alone decides whether the timing lines
  // appear.
  testsupport::ScopedLogLevel trace(kServiceLogger, util::log::Level::Trace);
  // Returns the StopWatch lines of one run on a fresh document, cut after the first " -- " so that
  // they begin with the message itself.
  auto timingLines = [&](bool logTimings) {
    ACHDocument document = read("valid.ach");
    testsupport::LogCapture log;
    ACHDocumentValidationService().validate(document, logTimings);
    std::vector<std::string> lines;
    for (const auto& line : log.lines())
      if (line.find("StopWatch") != std::string::npos) lines.push_back(line.substr(line.find(" -- ") + 4));
    return lines;
  };
  EXPECT_TRUE(timingLines(false).empty());
  const auto lines = timingLines(true);
  const std::vector<std::string> labels = {
      ">>> StopWatch -- ACH achDocument Validate START >>> ", ">>> StopWatch -- after  validateFileHeader>>> ",
      ">>> StopWatch -- BEFORE validateFileControl>>> ", ">>> StopWatch -- ACH achDocument Validate END >>> "};
  ASSERT_EQ(lines.size(), labels.size());
  for (size_t i = 0; i < labels.size(); ++i) {
    ASSERT_EQ(lines[i].rfind(labels[i], 0), 0u) << lines[i];
    const std::string seconds = lines[i].substr(labels[i].size());
    // The time varies from run to run, so only its being a number is checked; std::stod throws
    // when the text does not start with one.
    EXPECT_NO_THROW(std::stod(seconds)) << lines[i];
  }
}

}  // namespace

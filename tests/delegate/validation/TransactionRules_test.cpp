/*
 * Runs the validation service's transaction rules on real entries from one fixture file, changing
 * a field or two at a time and comparing the findings. The usual path is to read the file, take
 * the first entry of a batch, edit it, validate it and collect the document's error rows in order.
 * Table-driven tests cover the rules of PPD entries and the differences between the other classes.
 * The remaining tests look at the log, whose wording differs from the rows, and at a batch header
 * without its ODFI.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RuleTestSupport.hpp"
#include "achfile/document/ACHBatch.hpp"
#include "achfile/document/ACHBatchDetail.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/detail/COREntryDetail.hpp"
#include "achfile/domain/detail/CompanyEntryDetails.hpp"
#include "achfile/domain/detail/IATEntryDetail.hpp"
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "util/types/BigDecimal.hpp"

using achfile::document::ACHBatch;
using achfile::document::ACHBatchDetail;
using achfile::document::ACHDocument;
using achfile::domain::EntryDetail;
using achfile::domain::detail::CCDEntryDetail;
using achfile::domain::detail::COREntryDetail;
using achfile::domain::detail::CTXEntryDetail;
using achfile::domain::detail::IATEntryDetail;
using achfile::domain::detail::PPDEntryDetail;
using delegate::validation::ACHDocumentValidationService;
using util::types::BigDecimal;

namespace {

// Batches of entry-classes.ach.
enum BatchIndex : size_t { PPD_BATCH = 0, CTX_BATCH = 1, COR_BATCH = 2, CCD_BATCH = 3, IAT_BATCH = 4 };

// The base fixture's reference database lists the routing numbers of the fixture files, so the
// RDFI lookup succeeds unless a test edits that field.
class TransactionRulesTest : public testsupport::EntryRuleTest {
 protected:
  // The findings of the first entry of a batch after edit, checked to be counted and to carry
  // the entry's line number.
  template <class Entry>
  std::vector<std::string> findingsAfter(size_t batchIndex, const std::function<void(Entry&)>& edit) {
    // The file is read afresh on each call, so neither an edit nor its error rows can leak into
    // the next case. Callers name Entry explicitly where they pass a lambda, as it cannot be
    // deduced through std::function.
    ACHDocument document = read("entry-classes.ach");
    // batch, detail and entry all refer into document, which must therefore outlive them. at()
    // throws if the fixture has fewer batches than BatchIndex assumes.
    ACHBatch& batch = document.getBatches().at(batchIndex);
    ACHBatchDetail& detail = batch.getDetails().front();
    // Throws std::bad_cast if the batch holds another entry class, so an edit is never applied to
    // the wrong kind of record.
    auto& entry = dynamic_cast<Entry&>(*detail.getDetailRecord());
    edit(entry);
    return findingsOf(document, batch, detail);
  }

  static std::vector<std::string> findingsOf(ACHDocument& document, ACHBatch& batch, ACHBatchDetail& detail) {
    const int32_t line = detail.getDetailRecord()->getLineNumber();
    // A temporary service for each call keeps validator state from passing between entries.
    const int32_t findings = ACHDocumentValidationService().validateTransaction(document, batch, detail, line);
    std::vector<std::string> texts;
    // These are the rows of the whole document, so the caller must pass one without earlier
    // findings. Each row holds the line number as text, then the message.
    for (const auto& row : document.getFieldValidationErrorRows()) {
      EXPECT_EQ(row[0], std::to_string(line)) << row[1];
      texts.push_back(row[1]);
    }
    // The returned count must agree with the rows added. A mismatch is recorded as a failure, but
    // the texts are still returned for the caller's own comparison.
    EXPECT_EQ(findings, static_cast<int32_t>(texts.size()));
    return texts;
  }
};

TEST_F(TransactionRulesTest, EveryEntryOfEveryClassAsReadPasses) {
  ACHDocument document = read("entry-classes.ach");
  // Capturing starts after the file is read, so the empty log at the end speaks for validation
  // alone.
  testsupport::LogCapture log;
  // One document serves all entries here. That works because no entry may add a row; a stray one
  // would also show up under the following entries, with a line number that does not match theirs.
  for (ACHBatch& batch : document.getBatches())
    for (ACHBatchDetail& detail : batch.getDetails())
      EXPECT_TRUE(findingsOf(document, batch, detail).empty()) << detail.getDetailRecord()->getLineNumber();
  EXPECT_TRUE(log.lines().empty());
}

struct PpdCase {
  const char* name;
  std::function<void(PPDEntryDetail&)> edit;
  // The expected messages in the order the rules run; an empty list means the entry passes.
  std::vector<std::string> userTexts;
};

TEST_F(TransactionRulesTest, PpdEntryRules) {
  using E = PPDEntryDetail;
  // Some edits break two rules and others are arranged to break just one. Code 5 is one character
  // long, so it is too short and also unexpected. RDFI 99999999 is given check digit 2, which is
  // correct for it (9 times the weights' sum of 32 is 288, and 2 more makes 290), leaving the
  // failed lookup as the sole finding. The amount 12345678900 with scale 2 is written
  // 123456789.00, twelve characters against a limit of eleven.
  const PpdCase cases[] = {
      {"as read", [](E&) {}, {}},
      {"transaction code 27", [](E& e) { e.setTransactionCode(27); }, {}},
      {"transaction code 99", [](E& e) { e.setTransactionCode(99); },
       {"Transaction Code 99 is not an expected value."}},
      {"transaction code field 05", [](E& e) { e.setTransactionCode(5); },
       {"Minimum length: 2", "Transaction Code 5 is not an expected value."}},
      {"transaction code missing", [](E& e) { e.setTransactionCode(std::nullopt); }, {"empty value"}},
      {"RDFI not listed", [](E& e) { e.setReceivingDfiIdentification("99999999").setCheckDigit(2); },
       {"Transaction -- RDFI -- Partial ABA lookup failed"}},
      {"RDFI missing", [](E& e) { e.setReceivingDfiIdentification(std::nullopt); },
       {"Transaction -- RDFI -- empty value", "Transaction -- Check Digit -- aba is empty"}},
      {"RDFI with a letter", [](E& e) { e.setReceivingDfiIdentification("0210000A"); },
       {"Transaction -- RDFI -- Bad format: 0210000A", "Transaction -- Check Digit -- aba needs to be only digits"}},
      {"RDFI of seven digits", [](E& e) { e.setReceivingDfiIdentification("0210000"); },
       {"Transaction -- RDFI -- Minimum length: 8", "Transaction -- Check Digit -- ABA number is not 8 characters"}},
      {"check digit wrong", [](E& e) { e.setCheckDigit(8); }, {"Transaction -- Check Digit FAILED"}},
      {"check digit missing", [](E& e) { e.setCheckDigit(std::nullopt); },
       {"Transaction -- Check Digit CANNOT be empty"}},
      {"account of letters, digits, blanks and hyphens", [](E& e) { e.setDfiAccountNumber("AB-12 34          "); },
       {}},
      {"account with a slash, trimmed", [](E& e) { e.setDfiAccountNumber("  123/456        "); },
       {"Transaction -- DFI account number -- Bad format: 123/456"}},
      {"account missing", [](E& e) { e.setDfiAccountNumber(std::nullopt); },
       {"Transaction -- DFI account number can NOT be empty"}},
      {"amount of nine whole digits", [](E& e) { e.setAmount(BigDecimal(12345678900, 2)); },
       {"Transaction -- amount -- Maximum length: 11"}},
      {"negative amount", [](E& e) { e.setAmount(BigDecimal(-123400, 2)); },
       {"Transaction -- amount -- Bad format: -1234.00"}},
      {"identification number missing", [](E& e) { e.setIdentificationNumber(std::nullopt); }, {}},
      {"identification number of any ASCII", [](E& e) { e.setIdentificationNumber("ID*1/#         "); }, {}},
      {"identification number non-ASCII", [](E& e) { e.setIdentificationNumber("CAF\xFF"); },
       {"WARNING: Only ASCII allowed"}},
      {"individual name missing", [](E& e) { e.setIndividualName(std::nullopt); }, {"empty value"}},
      {"discretionary data S and a blank", [](E& e) { e.setDiscretionaryData("S "); }, {}},
      {"discretionary data asterisk", [](E& e) { e.setDiscretionaryData("*"); }, {"Bad format: *"}},
      {"addenda record indicator 2", [](E& e) { e.setAddendaRecordIndicator(2); }, {"Bad format: 2"}},
      {"trace number of another ODFI", [](E& e) { e.setTraceNumber("021000020000001"); },
       {"Transaction -- ODFI in trace number not matching Batch Header ODFI"}},
      {"trace number with a letter", [](E& e) { e.setTraceNumber("12100024000000A"); },
       {"Bad format: 12100024000000A"}},
      {"trace number of fourteen digits", [](E& e) { e.setTraceNumber("12100024000001"); },
       {"Minimum length: 15"}},
      {"trace number missing", [](E& e) { e.setTraceNumber(std::nullopt); }, {}},
      {"trace number empty", [](E& e) { e.setTraceNumber(""); }, {}},
      {"two rules with the same text",
       [](E& e) {
         // Both messages begin with the same words, and both must be kept, in rule order.
         e.setDiscretionaryData("*");
         // The letter stands last, so the first eight characters are still the header's ODFI,
         // 12100024, and the format alone is reported.
         e.setTraceNumber("12100024000000A");
       },
       {"Bad format: *", "Bad format: 12100024000000A"}},
  };
  for (const auto& c : cases) EXPECT_EQ(findingsAfter<E>(PPD_BATCH, c.edit), c.userTexts) << c.name;
}

// A failed rule does not stop those after it. Nine edited fields give twelve findings, because the
// transaction code, the RDFI and the trace number each break two rules.
TEST_F(TransactionRulesTest, EveryRuleAtOnceInOrderWithItsLogText) {
  testsupport::LogCapture log;
  const auto texts = findingsAfter<PPDEntryDetail>(PPD_BATCH, [](PPDEntryDetail& e) {
    // The letter in the RDFI fails its format and also prevents the check digit from being
    // computed, so the check digit rule reports as well.
    e.setTransactionCode(5).setReceivingDfiIdentification("0210000A");
    e.setDfiAccountNumber(std::nullopt);
    // Scale 2 makes this -1234.00, which is short enough but fails the format because of its minus
    // sign.
    e.setAmount(BigDecimal(-123400, 2));
    e.setIdentificationNumber("CAF\xFF");
    e.setIndividualName(std::nullopt);
    e.setDiscretionaryData("*");
    e.setAddendaRecordIndicator(2);
    // Wrong in two ways: it ends in a letter, and it starts with 02100002 where the batch header
    // has 12100024.
    e.setTraceNumber("02100002000000A");
  });
  // Row texts often leave out the field, as in "empty value" or "Bad format: 2", so their order is
  // what ties them to a rule.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Minimum length: 2",
                       "Transaction Code 5 is not an expected value.",
                       "Transaction -- RDFI -- Bad format: 0210000A",
                       "Transaction -- Check Digit -- aba needs to be only digits",
                       "Transaction -- DFI account number can NOT be empty",
                       "Transaction -- amount -- Bad format: -1234.00",
                       "WARNING: Only ASCII allowed",
                       "empty value",
                       "Bad format: *",
                       "Bad format: 2",
                       "Bad format: 02100002000000A",
                       "Transaction -- ODFI in trace number not matching Batch Header ODFI",
                   }));
  // The warnings match the rows one for one but name the field. They are compared exactly,
  // including the blank at the end of the account number message and the receiving_company_name
  // label used for the individual name.
  EXPECT_EQ(serviceWarnings(log), (std::vector<std::string>{
                                      "validateTransaction -- Transaction Code -- Minimum length: 2",
                                      "validateTransaction -- Transaction Code 5 is not an expected value.",
                                      "validateTransaction -- RDFI -- Bad format: 0210000A",
                                      "validateTransaction -- Check Digit -- aba needs to be only digits",
                                      "validateTransaction -- DFI account number can NOT be empty ",
                                      "validateTransaction -- amount -- Bad format: -1234.00",
                                      "validateTransaction -- identification number -- WARNING: Only ASCII allowed",
                                      "validateTransaction -- receiving_company_name -- empty value",
                                      "validateTransaction -- discretionary data -- Bad format: *",
                                      "validateTransaction -- Addenda Record Indicator -- Bad format: 2",
                                      "validateTransaction -- trace_number -- Bad format: 02100002000000A",
                                      "validateTransaction -- ODFI in trace number not matching Batch Header ODFI",
                                  }));
}

struct ClassCase {
  const char* name;
  size_t batchIndex;
  // Takes the base type so that one table can hold entries of every class; the edits cast down
  // where they need a setter of their own class.
  std::function<void(EntryDetail&)> edit;
  std::vector<std::string> userTexts;
};

TEST_F(TransactionRulesTest, ClassSpecificRules) {
  // Each helper throws std::bad_cast if a case pairs it with a batch of another class. The edits
  // capture the helpers by reference, so the table must not outlive this test body.
  auto ctx = [](EntryDetail& e) -> CTXEntryDetail& { return dynamic_cast<CTXEntryDetail&>(e); };
  auto ccd = [](EntryDetail& e) -> CCDEntryDetail& { return dynamic_cast<CCDEntryDetail&>(e); };
  auto cor = [](EntryDetail& e) -> COREntryDetail& { return dynamic_cast<COREntryDetail&>(e); };
  auto iat = [](EntryDetail& e) -> IATEntryDetail& { return dynamic_cast<IATEntryDetail&>(e); };
  // A declared addenda count is compared with the addenda actually attached, two in this CTX
  // entry, and a missing count is not a finding. For IAT the account number comes from a separate
  // field, but it is trimmed and reported like that of the other classes.
  const ClassCase cases[] = {
      {"CTX declaring its two addenda", CTX_BATCH, [](EntryDetail&) {}, {}},
      {"CTX declaring three addenda", CTX_BATCH, [&](EntryDetail& e) { ctx(e).setNumberOfAddendaRecords(3); },
       {"Transaction -- addenda count 3 does not match actual addenda count 2"}},
      {"CTX declaring none", CTX_BATCH, [&](EntryDetail& e) { ctx(e).setNumberOfAddendaRecords(std::nullopt); }, {}},
      {"CTX has no identification, name or discretionary rules", CTX_BATCH,
       [&](EntryDetail& e) {
         // All three values would be findings on a PPD entry: a non-ASCII identification number,
         // an asterisk and a missing name. The empty result shows that these rules are not applied
         // to CTX.
         ctx(e).setIdentificationNumber("ID\xFF").setDiscretionaryData("*");
         ctx(e).setReceivingCompanyName(std::nullopt);
       },
       {}},
      {"CCD has no identification, name or discretionary rules", CCD_BATCH,
       [&](EntryDetail& e) {
         // The same three values as for CTX, with the same result.
         ccd(e).setIdentificationNumber("ID\xFF").setDiscretionaryData("*");
         ccd(e).setReceivingCompanyName(std::nullopt);
       },
       {}},
      {"COR discretionary data asterisk", COR_BATCH, [&](EntryDetail& e) { cor(e).setDiscretionaryData("*"); },
       {"Bad format: *"}},
      {"COR individual name missing", COR_BATCH, [&](EntryDetail& e) { cor(e).setIndividualName(std::nullopt); },
       {"empty value"}},
      {"COR has no identification number rule", COR_BATCH,
       [&](EntryDetail& e) { cor(e).setIdentificationNumber("ID\xFF"); }, {}},
      {"IAT account number missing", IAT_BATCH, [&](EntryDetail& e) { iat(e).setAccountNumber(std::nullopt); },
       {"Transaction -- DFI account number can NOT be empty"}},
      {"IAT account number with a slash", IAT_BATCH,
       [&](EntryDetail& e) { iat(e).setAccountNumber("CA/445566                          "); },
       {"Transaction -- DFI account number -- Bad format: CA/445566"}},
      {"IAT trace number of another ODFI", IAT_BATCH, [](EntryDetail& e) { e.setTraceNumber("021000020000006"); },
       {"Transaction -- ODFI in trace number not matching Batch Header ODFI"}},
  };
  // With the base type, the cast inside findingsAfter accepts any entry class, so the class is
  // checked by the edits that use a helper.
  for (const auto& c : cases) EXPECT_EQ(findingsAfter<EntryDetail>(c.batchIndex, c.edit), c.userTexts) << c.name;
}

TEST_F(TransactionRulesTest, AddendaCountFindingLogsBothCounts) {
  testsupport::LogCapture log;
  // The returned texts are ignored because the row's wording is covered by the class table; the
  // log is what matters here.
  findingsAfter<CTXEntryDetail>(CTX_BATCH, [](CTXEntryDetail& e) { e.setNumberOfAddendaRecords(1); });
  EXPECT_EQ(serviceWarnings(log),
            (std::vector<std::string>{"validateTransaction -- addenda count 1 does not match actual addenda count 2"}));
}

// A missing value is treated differently on the two sides: an entry without a trace number passes,
// while a trace number with no header ODFI to compare against is a finding.
TEST_F(TransactionRulesTest, AMissingBatchHeaderOdfiNeverMatches) {
  ACHDocument document = read("entry-classes.ach");
  ACHBatch& batch = document.getBatches().front();
  // The change is to the batch header and not to the entry, so findingsAfter cannot be used and
  // the steps are written out.
  batch.getBatchHeader()->setOriginatorDFIIdentifier(std::nullopt);
  EXPECT_EQ(findingsOf(document, batch, batch.getDetails().front()),
            (std::vector<std::string>{"Transaction -- ODFI in trace number not matching Batch Header ODFI"}));
}

TEST_F(TransactionRulesTest, CheckDigitFailureIsLoggedBetweenTheWarningAndTheRow) {
  // Two of the expected lines are below warning level, at debug and trace, and would be missing
  // without this.
  testsupport::ScopedLogLevel trace(testsupport::kValidationServiceLogger, util::log::Level::Trace);
  testsupport::LogCapture log;
  // Without an RDFI there is nothing to compute a check digit from, so that step ends in an error
  // whose text is logged.
  findingsAfter<PPDEntryDetail>(PPD_BATCH, [](PPDEntryDetail& e) { e.setReceivingDfiIdentification(std::nullopt); });
  std::vector<std::string> serviceLines;
  // The capture also spans the reading of the file and the field validators, so lines of other
  // loggers are dropped before the comparison.
  for (const auto& line : log.lines())
    if (line.find(testsupport::kValidationServiceLogger) != std::string::npos) serviceLines.push_back(line);
  const std::string prefix = " " + testsupport::kValidationServiceLogger + " -- ";
  // The debug line with the error directly follows the check digit warning. The trace line shows
  // the first eight digits of the trace number, and it is written even though they match the
  // header's ODFI.
  EXPECT_EQ(serviceLines, (std::vector<std::string>{
                              "WARN" + prefix + "validateTransaction -- RDFI -- empty value",
                              "WARN" + prefix + "validateTransaction -- Check Digit -- aba is empty",
                              "DEBUG" + prefix + "util::PlainError: aba is empty",
                              "TRACE" + prefix + "ODFI in trace Number: 12100024",
                          }));
}

}  // namespace

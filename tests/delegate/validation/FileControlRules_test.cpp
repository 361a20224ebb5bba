/*
 * Checks how validateFileControl compares a file's control record with the contents of the file:
 * batch, block and entry counts, entry hash and the debit and credit totals. Each test reads a
 * fixture, alters the control or the data it is compared with in memory, runs the check and
 * compares the rows recorded in the document, the returned count or the log. Ordinary mismatches
 * become findings and the check goes on, while some failures leave the method as exceptions; these
 * have their own table, which also checks what was recorded before the exception.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RuleTestSupport.hpp"
#include "achfile/document/ACHBatch.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/EntryDetail.hpp"
#include "achfile/domain/FileControl.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "delegate/AchFacade.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "util/Failure.hpp"

using achfile::document::ACHDocument;
using achfile::domain::EntryDetail;
using achfile::domain::FileControl;
using delegate::validation::ACHDocumentValidationService;
using testsupport::amount;
using util::types::BigDecimal;

namespace {

// Returns a reference into the document, so a setter called on it changes what the next check
// reads. The document must have a file control.
FileControl& controlOf(ACHDocument& document) { return *document.getFileControl(); }
// Reaches into the first batch only; i must be the position of an existing entry there.
EntryDetail& entryOf(ACHDocument& document, size_t i) {
  return *document.getBatches().front().getDetails()[i].getDetailRecord();
}

// The read control without its raw line, so that its totals can be taken away in memory.
FileControl& lineFreeControlOf(ACHDocument& document) {
  controlOf(document).setRecord(std::nullopt);
  return controlOf(document);
}

// The first entry's amount (its raw line dropped: the field is too narrow for some amounts).
void setFirstAmount(ACHDocument& document, int64_t cents) {
  entryOf(document, 0).setRecord(std::nullopt);
  // The amount is given in cents: 24999995000 stands for 249999950.00.
  entryOf(document, 0).setAmount(amount(cents));
}

// Runs the file-control check alone and collects the findings count, the rows and the log lines in
// one Outcome.
class FileControlRulesTest : public testsupport::ControlRulesTest {
 protected:
  // The file-control rules of the document, after the document's own edit.
  static Outcome check(ACHDocument& document) {
    return outcomeOf(document, [&](delegate::AchFacade& facade, ACHDocumentValidationService& service) {
      const FileControl& control = *document.getFileControl();
      // The line number is a separate argument, not taken from the control by the service; passing
      // the control's own number makes the rows point to its line.
      return service.validateFileControl(facade, document, control, control.getLineNumber());
    });
  }
};

TEST_F(FileControlRulesTest, AControlThatAgreesWithTheFileHasNoFindings) {
  for (const char* name : {"one-batch.ach", "two-batches.ach", "credits-only.ach"}) {
    ACHDocument document = read(name);
    const Outcome outcome = check(document);
    // The count, the rows and the warnings are separate outputs of the check, so each has to be
    // empty by itself.
    EXPECT_EQ(outcome.findings, 0) << name;
    EXPECT_TRUE(outcome.rows.empty()) << name;
    EXPECT_TRUE(messagesAt(outcome.log, "WARN").empty()) << name;
  }
}

// Names its own fixture for each case, because the rules need files of different shapes: one
// batch, two batches, credits only, or a faulty RDFI.
struct RuleCase {
  const char* name;
  const char* fixture;
  std::function<void(ACHDocument&)> edit;
  std::vector<std::string> userTexts;
};

// one-batch.ach: 10 lines of blocking factor 10, one batch of three entries and one addenda
// record, entry hash 23300027, debits 150.00 and credits 150.00. two-batches.ach: 20 lines,
// two batches, six entries and addenda records.
TEST_F(FileControlRulesTest, FieldAndReconciliationRules) {
  // Each case disturbs one side of a comparison, so the expected numbers follow from the fixture:
  // three entries and one addenda record make 4. The hash 23300027 is the sum of the first eight
  // digits of the three routing numbers in the reference database, 2100002 + 12100024 + 9100001. A
  // field that is too long is still compared, so batch count 1000001 gives two findings, whereas a
  // missing count gives only "empty value".
  const RuleCase cases[] = {
      {"batch count 000003 for two batches", "two-batches.ach", [](ACHDocument& d) { controlOf(d).setBatchCount(3); },
       {"FileControl -- Batch Count 3 not matching actual batch count: 2"}},
      {"batch count missing: validated, not compared", "one-batch.ach",
       [](ACHDocument& d) { controlOf(d).setBatchCount(std::nullopt); }, {"FileControl -- Batch Count -- empty value"}},
      {"batch count of seven digits", "one-batch.ach", [](ACHDocument& d) { controlOf(d).setBatchCount(1000001); },
       {"FileControl -- Batch Count -- Maximum length: 6",
        "FileControl -- Batch Count 1000001 not matching actual batch count: 1"}},
      {"25 lines declared as 2 blocks", "one-batch.ach",
       [](ACHDocument& d) {
         // A started block counts as a whole one: 25 lines at blocking factor 10 make 3 blocks, so
         // a declared 2 is a mismatch.
         d.setNumberOfLines(25);
         controlOf(d).setBlockCount(2);
       },
       {"FileControl -- Block count 2 does not match actual block count 3"}},
      {"block count missing: validated, not computed", "one-batch.ach",
       [](ACHDocument& d) {
         controlOf(d).setBlockCount(std::nullopt);
         // A blocking factor of 0 makes the block computation throw, as the failure table below
         // shows. Getting an ordinary finding here proves that the computation isn't reached when
         // the block count is missing.
         d.getFileHeader()->setBlockingFactor("0");
       },
       {"FileControl -- block count -- empty value"}},
      {"count 5 for 3 entries and 1 addenda", "one-batch.ach",
       [](ACHDocument& d) { controlOf(d).setEntryAddendaCount(5); },
       {"FileControl -- Trans and Addenda Count 5 not matching actual: 4"}},
      {"count of the whole file", "two-batches.ach", [](ACHDocument& d) { controlOf(d).setEntryAddendaCount(4); },
       {"FileControl -- Trans and Addenda Count 4 not matching actual: 6"}},
      {"count missing", "one-batch.ach", [](ACHDocument& d) { controlOf(d).setEntryAddendaCount(std::nullopt); },
       {"FileControl -- Trans Addenda Count -- empty value"}},
      {"count of nine digits", "one-batch.ach", [](ACHDocument& d) { controlOf(d).setEntryAddendaCount(100000004); },
       {"FileControl -- Trans Addenda Count -- Maximum length: 8",
        "FileControl -- Trans and Addenda Count 100000004 not matching actual: 4"}},
      {"hash 0000000100", "one-batch.ach", [](ACHDocument& d) { controlOf(d).setEntryHashTotals(100); },
       {"FileControl -- hash 100 not matching calculated hash value 23300027"}},
      {"hash missing", "one-batch.ach", [](ACHDocument& d) { controlOf(d).setEntryHashTotals(std::nullopt); },
       {"FileControl -- Hash -- empty value", "FileControl -- hash -- error parsing RDFI: null"}},
      {"RDFI not a number; the totals are still checked", "rdfi-not-a-number.ach",
       [](ACHDocument& d) { controlOf(d).setTotalCredits(amount(1)); },
       {"FileControl -- hash -- error parsing RDFI: Failed to parse RDFI: 0910A001 of transaction 121000240000002",
        "FileControl -- Total credits 0.01 not matching actual credits 150.00 in file control"}},
      {"total debits 12.34 against 150.00", "one-batch.ach",
       [](ACHDocument& d) { controlOf(d).setTotalDebits(amount(1234)); },
       {"FileControl -- Total debits 12.34 not matching actual debits 150.00 in file control"}},
      {"total debits negative: the validator's message alone", "one-batch.ach",
       [](ACHDocument& d) { lineFreeControlOf(d).setTotalDebits(amount(-100)); },
       {"Bad format: -1.00", "FileControl -- Total debits -1.00 not matching actual debits 150.00 in file control"}},
      {"total debits missing; the credits are still checked", "one-batch.ach",
       [](ACHDocument& d) { lineFreeControlOf(d).setTotalDebits(std::nullopt).setTotalCredits(amount(1)); },
       {"FileControl -- Total debits is empty or null",
        "FileControl -- Total credits 0.01 not matching actual credits 150.00 in file control"}},
      {"total credits missing", "one-batch.ach",
       [](ACHDocument& d) { lineFreeControlOf(d).setTotalCredits(std::nullopt); },
       {"FileControl -- Total credits is empty or null"}},
      {"credits of 250000000.00 that match", "credits-only.ach",
       [](ACHDocument& d) {
         // The first entry becomes 249999950.00 and the fixture's other credits add 50.00, so the
         // total agrees. Written as 250000000.00 it has 12 characters, just within the limit.
         setFirstAmount(d, 24999995000);
         controlOf(d).setTotalCredits(amount(25000000000));
       },
       {}},
      {"credits of 1000000000.00 that match: too long, not compared", "credits-only.ach",
       [](ACHDocument& d) {
         // With the other 50.00 this makes 1000000000.00, which has 13 characters with its point
         // and so passes the limit of 12.
         setFirstAmount(d, 99999995000);
         controlOf(d).setTotalCredits(amount(100000000000));
       },
       {"Maximum length: 12"}},
  };
  for (const auto& c : cases) {
    // Every case works on a freshly read document, as the edits change it in place.
    ACHDocument document = read(c.fixture);
    c.edit(document);
    const Outcome outcome = check(document);
    EXPECT_EQ(outcome.rows, rowsOn(controlOf(document).getLineNumber(), c.userTexts)) << c.name;
    // The returned count must agree with the rows, so a finding can't be recorded without being
    // counted, or counted without being recorded.
    EXPECT_EQ(outcome.findings, static_cast<int32_t>(outcome.rows.size())) << c.name;
  }
}

// Passes 42 rather than the control's own line number, to show that the rows use the argument.
TEST_F(FileControlRulesTest, RowsCarryTheGivenLineNumber) {
  ACHDocument document = read("one-batch.ach");
  // A batch count of 2 against one batch gives exactly one finding, enough to look at its line
  // number.
  controlOf(document).setBatchCount(2);
  delegate::AchFacade facade;
  EXPECT_EQ(ACHDocumentValidationService().validateFileControl(facade, document, controlOf(document), 42), 1);
  EXPECT_EQ(document.getFieldValidationErrorRows(),
            rowsOn(42, {"FileControl -- Batch Count 2 not matching actual batch count: 1"}));
}

// Breaks several fields in one document to check the log wording and the level each message is
// written at.
TEST_F(FileControlRulesTest, FindingsLogTheirLogTextsAndTheCountsAtDebugLevel) {
  ACHDocument document = read("one-batch.ach");
  // The raw line is dropped first so that the totals can be removed or made negative. The file has
  // 10 lines, which make one block, and 4 entries and addenda records, so the declared 2 and 3 are
  // both wrong.
  lineFreeControlOf(document).setBlockCount(2).setEntryAddendaCount(3).setEntryHashTotals(std::nullopt);
  controlOf(document).setTotalDebits(amount(-100)).setTotalCredits(std::nullopt);
  // Must be in place before the check runs, because the two count messages are written at debug
  // level. The level applies to the validation service's logger while this object lives.
  testsupport::ScopedLogLevel debug(testsupport::kValidationServiceLogger, util::log::Level::Debug);
  const Outcome outcome = check(document);
  // The negative debit total appears twice, once for its format and once for the mismatch, so a
  // format finding doesn't stop the comparison.
  EXPECT_EQ(messagesAt(outcome.log, "WARN"),
            (std::vector<std::string>{"validateFileControl -- block count 2 does not match actual block count 1",
                                      "validateFileControl -- Trans and Addenda Count 3 not matching actual: 4",
                                      "validateFileControl -- Hash Entry -- empty value",
                                      "validateFileControl -- Total Debits -- Bad format: -1.00",
                                      "validateFileControl -- Total debits -1.00 not matching actual debits 150.00 "
                                      "in file control",
                                      "validateFileControl -- Total credits is empty or null"}));
  // The hash that can't be parsed is logged as an error, not a warning, although the user gets it
  // as a finding like the others.
  EXPECT_EQ(messagesAt(outcome.log, "ERROR"),
            (std::vector<std::string>{"validateFileControl -- hash -- error parsing RDFI -- null"}));
  // The two counts add up to the 4 that the warning above names as the actual value.
  EXPECT_EQ(messagesAt(outcome.log, "DEBUG"),
            (std::vector<std::string>{"FileControl -- transCount = 3", "FileControl -- addendaCount = 1"}));
}

// Covers the conditions that end validateFileControl with an exception, and checks that findings
// recorded earlier stay in the document.
TEST_F(FileControlRulesTest, FailuresThatEndTheCheck) {
  // The case brings its own expectation as a function, because some failures are recognised by
  // their message and others only by their type.
  struct FailureCase {
    const char* name;
    const char* fixture;
    std::function<void(ACHDocument&)> edit;
    std::function<void(ACHDocumentValidationService&, ACHDocument&)> expectFailure;
    std::vector<std::string> rowsBefore;
    std::vector<std::string> errorLog;
  };
  auto throwsPlainError = [](const std::string& message) {
    // The message is captured by value, since the returned function runs long after the parameter
    // is gone.
    return [message](ACHDocumentValidationService& service, ACHDocument& document) {
      delegate::AchFacade facade;
      try {
        service.validateFileControl(facade, document, controlOf(document), controlOf(document).getLineNumber());
        // Reached only if the call returns normally; without it, a check that no longer throws
        // would pass unnoticed.
        ADD_FAILURE() << "no failure";
      } catch (const util::PlainError& failure) {
        EXPECT_EQ(failure.messageText(), message);
      }
    };
  };
  // The argument serves only to name a type: decltype takes the exception class from it, and the
  // object itself is never thrown or compared.
  auto throws = [](auto kind) {
    return [](ACHDocumentValidationService& service, ACHDocument& document) {
      delegate::AchFacade facade;
      EXPECT_THROW(
          service.validateFileControl(facade, document, controlOf(document), controlOf(document).getLineNumber()),
          decltype(kind));
    };
  };
  const std::string unknownCode = "File Control\nCannot calculate balances -- Cannot find Transaction code: 99";
  // The two balance failures are logged as errors with the same text that the exception carries,
  // while the blocking factor failures log no error. A total of BigDecimal(150001, 3) is 150.001,
  // which can't be brought to two places without rounding. In the first case the batch count was
  // compared before the balances, so its row must still be there.
  const FailureCase cases[] = {
      // The input ends inside its batch, so no batch control has tried the balances before.
      {"transaction code not in the table", "batch-without-control-unknown-code.ach",
       [](ACHDocument& d) { controlOf(d).setBatchCount(3); }, throwsPlainError(unknownCode),
       {"FileControl -- Batch Count 3 not matching actual batch count: 1"}, {unknownCode}},
      {"total debits with three places", "one-batch.ach",
       [](ACHDocument& d) { lineFreeControlOf(d).setTotalDebits(BigDecimal(150001, 3)); },
       throwsPlainError("File Control\nCannot calculate balances -- Rounding necessary"), {},
       {"File Control\nCannot calculate balances -- Rounding necessary"}},
      {"blocking factor 0", "one-batch.ach", [](ACHDocument& d) { d.getFileHeader()->setBlockingFactor("0"); },
       throws(util::ArithmeticFailure()), {}, {}},
      {"blocking factor missing", "one-batch.ach",
       [](ACHDocument& d) { d.getFileHeader()->setBlockingFactor(std::nullopt); }, throws(util::NumberFormatFailure()),
       {}, {}},
  };
  for (const auto& c : cases) {
    // The assertions inside expectFailure don't know the case, so the trace adds its name to their
    // messages.
    SCOPED_TRACE(c.name);
    ACHDocument document = read(c.fixture);
    c.edit(document);
    // Opened after the read and the edit, so that only errors from the check itself are compared.
    testsupport::LogCapture log;
    ACHDocumentValidationService service;
    c.expectFailure(service, document);
    // The rows are held by the document, not returned by the service, so they can still be read
    // after the exception.
    EXPECT_EQ(document.getFieldValidationErrorRows(),
              rowsOn(controlOf(document).getLineNumber(), c.rowsBefore));
    EXPECT_EQ(messagesAt(log.lines(), "ERROR"), c.errorLog);
  }
}

}  // namespace

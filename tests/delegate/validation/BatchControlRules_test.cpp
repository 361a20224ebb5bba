/*
 * Checks the rules for a batch control record against the batch it closes. A test usually reads a
 * fixture, edits the first batch in memory and runs validateBatchControl, often through check,
 * which gives rows, count and log as one Outcome. The control's declared count, hash and totals
 * are held against figures computed from the entries, so tests change one side and expect exact
 * rows in rule order. Findings let the check go on; balances that cannot be computed end it with
 * util::PlainError. The last tests show how both act on a whole run through validate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RuleTestSupport.hpp"
#include "achfile/document/ACHBatch.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/BatchControl.hpp"
#include "achfile/domain/EntryDetail.hpp"
#include "achfile/domain/GeneralBatchHeader.hpp"
#include "achfile/domain/IATBatchHeader.hpp"
#include "delegate/AchFacade.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "util/Failure.hpp"

using achfile::document::ACHBatch;
using achfile::document::ACHDocument;
using achfile::document::ValidationRow;
using achfile::domain::BatchControl;
using achfile::domain::EntryDetail;
using achfile::domain::GeneralBatchHeader;
using delegate::validation::ACHDocumentValidationService;
using testsupport::amount;
using util::types::BigDecimal;

namespace {

// The batch must have a control, since the pointer is dereferenced unchecked; the test on a batch
// without one therefore writes its line number out.
BatchControl& controlOf(ACHBatch& batch) { return *batch.getBatchControl(); }
GeneralBatchHeader& headerOf(ACHBatch& batch) { return batch.getBatchHeader()->cast<GeneralBatchHeader>(); }
EntryDetail& entryOf(ACHBatch& batch, size_t i) { return *batch.getDetails()[i].getDetailRecord(); }

// The read control without its raw line, so that its totals can be taken away in memory.
BatchControl& lineFreeControlOf(ACHBatch& batch) {
  controlOf(batch).setRecord(std::nullopt);
  return controlOf(batch);
}

// The same control built in memory without a batch number (a read one always has one).
void dropBatchNumber(ACHBatch& batch) {
  const BatchControl& read = controlOf(batch);
  auto control = std::make_unique<BatchControl>();
  control->setServiceClassCode(read.getServiceClassCode())
      .setEntryAddendaCount(read.getEntryAddendaCount())
      .setEntryHash(read.getEntryHash())
      .setCompanyIdentification(read.getCompanyIdentification())
      .setOriginatingDfiIdentification(read.getOriginatingDfiIdentification());
  control->setTotalDebits(read.getTotalDebits()).setTotalCredits(read.getTotalCredits());
  // Findings are reported on the control's line, so the copy takes over that of the read one.
  control->setLineNumber(read.getLineNumber());
  // Replaces the control that read refers to, so everything needed must be copied before this
  // call.
  batch.setBatchControl(std::move(control));
}

// Every entry of the batch a debit of the given amounts; the control declares their sum.
void debitsOnly(ACHBatch& batch, const std::vector<int64_t>& cents) {
  int64_t sum = 0;
  // Needs one amount for each entry: with fewer, the rest keep their read values and the declared
  // sum is wrong; with more, the index runs past the entries.
  for (size_t i = 0; i < cents.size(); ++i) {
    entryOf(batch, i).setRecord(std::nullopt);
    // Code 27 is a checking debit. Amounts are given in cents.
    entryOf(batch, i).setTransactionCode(27).setAmount(amount(cents[i]));
    sum += cents[i];
  }
  // Without credits in the batch, declared credits of 0.00 beside a debit sum bring no
  // balanced-batch warning.
  controlOf(batch).setTotalDebits(amount(sum)).setTotalCredits(amount(0));
}

class BatchControlRulesTest : public testsupport::ControlRulesTest {
 protected:
  // The batch-control rules of the document's first batch, after the document's own edit.
  static Outcome check(ACHDocument& document) {
    return outcomeOf(document, [&](delegate::AchFacade& facade, ACHDocumentValidationService& service) {
      return service.validateBatchControl(facade, document, document.getBatches().front());
    });
  }
};

TEST_F(BatchControlRulesTest, AControlThatAgreesWithItsBatchHasNoFindings) {
  // A balanced batch with an addenda record, and a batch of credits only.
  for (const char* name : {"one-batch.ach", "credits-only.ach"}) {
    ACHDocument document = read(name);
    const Outcome outcome = check(document);
    EXPECT_EQ(outcome.findings, 0) << name;
    EXPECT_TRUE(outcome.rows.empty()) << name;
    // The rows alone would not show a warning that is logged without being reported.
    EXPECT_TRUE(messagesAt(outcome.log, "WARN").empty()) << name;
  }
}

// An edit of the batch in a freshly read one-batch.ach and the exact row texts it must give, in
// rule order. The line number is not part of a case, as the rows all belong to the control's line.
struct RuleCase {
  const char* name;
  std::function<void(ACHBatch&)> edit;
  std::vector<std::string> userTexts;
};

// one-batch.ach: PPD batch 1 of service class 200, company 1234567890, ODFI 12100024; credits
// 100.00 (with one addenda record) and 50.00, a debit of 150.00; entry hash 23300027.
TEST_F(BatchControlRulesTest, FieldAndReconciliationRules) {
  // Four comparisons deal with the totals: declared against actual debits, declared against actual
  // credits, actual credits against actual debits, and declared credits against declared debits.
  // The last two are the balanced-batch warnings. Declaring debits of 150.01 breaks the first and
  // the last; lowering the debit entry to 140.00 breaks the first and the third, as the control
  // still declares 150.00 on both sides. The count is 3 entries plus 1 addenda record, 4 in all,
  // and the hash is the sum of the entries' RDFI numbers.
  const RuleCase cases[] = {
      {"service class code 201",
       [](ACHBatch& b) { controlOf(b).setServiceClassCode("201"); },
       {"BatchControl -- Service Class Code -- 201 not valid."}},
      {"service class code of two characters",
       [](ACHBatch& b) { controlOf(b).setServiceClassCode("20"); },
       {"Service Class Code -- Minimum length: 3", "BatchControl -- Service Class Code -- 20 not valid."}},
      {"service class code missing",
       [](ACHBatch& b) { controlOf(b).setServiceClassCode(std::nullopt); },
       {"Service Class Code -- empty value", "BatchControl -- Service Class Code -- null not valid."}},
      {"count 5 for 3 entries and 1 addenda",
       [](ACHBatch& b) { controlOf(b).setEntryAddendaCount(5); },
       {"BatchControl -- Trans and Addenda Count 5 not matching actual: 4"}},
      {"count missing: validated, not compared",
       [](ACHBatch& b) { controlOf(b).setEntryAddendaCount(std::nullopt); },
       {"BatchControl -- Trans Addenda Count -- empty value"}},
      {"hash without its leading zeros",
       [](ACHBatch& b) { controlOf(b).setEntryHash(12345678); },
       {"BatchControl -- hash 12345678 not matching calculated hash value 23300027"}},
      {"hash of eleven digits",
       [](ACHBatch& b) { controlOf(b).setEntryHash(12345678901); },
       {"Hash -- Maximum length: 10", "BatchControl -- hash 12345678901 not matching calculated hash value 23300027"}},
      {"hash missing",
       [](ACHBatch& b) { controlOf(b).setEntryHash(std::nullopt); },
       {"Hash -- empty value", "BatchControl -- hash -- Error parsing RDFI: null"}},
      {"RDFI missing",
       [](ACHBatch& b) { entryOf(b, 1).setReceivingDfiIdentification(std::nullopt); },
       {"BatchControl -- hash -- Error parsing RDFI: RDFI is EMPTY for transaction 121000240000002"}},
      {"total debits 150.01: its own row and the balanced-batch warning",
       [](ACHBatch& b) { controlOf(b).setTotalDebits(amount(15001)); },
       {"BatchControl -- Total debits 150.01 not matching actual debits 150.00 in this batch",
        "[WARNING] BatchControl -- Total credits 150.00 not matching total debits 150.01"}},
      {"total credits 149.50 against 150.00",
       [](ACHBatch& b) { controlOf(b).setTotalCredits(amount(14950)); },
       {"BatchControl -- Total credits 149.50 not matching actual credits 150.00 in this batch",
        "[WARNING] BatchControl -- Total credits 149.50 not matching total debits 150.00"}},
      {"entries no longer balance, control as read",
       [](ACHBatch& b) { entryOf(b, 2).setAmount(amount(14000)); },
       {"BatchControl -- Total debits 150.00 not matching actual debits 140.00 in this batch",
        "[WARNING] Balanced Batch -- Calculated total credits 150.00 not matching calculated total debits 140.00"}},
      {"debits of 1234567890.00 that match: too long, not compared",
       [](ACHBatch& b) {
         // 123456789000 cents are written 1234567890.00, which is 13 characters with the point and
         // one over the limit of 12. The other two entries get 0 so that the batch holds debits
         // only.
         debitsOnly(b, {123456789000, 0, 0});
       },
       {"BatchControl -- Total Debits -- Maximum length: 12"}},
      {"debits of 999999999.99 that match",
       [](ACHBatch& b) {
         // 999999999.99 has exactly 12 characters and still passes.
         debitsOnly(b, {99999999999, 0, 0});
       },
       {}},
      {"company identification one digit off",
       [](ACHBatch& b) { controlOf(b).setCompanyIdentification("1234567891"); },
       {"BatchControl -- Batch Control Company ID 1234567891 not matching Batch Header Company ID 1234567890"}},
      {"company identification with a trailing blank",
       [](ACHBatch& b) {
         // The ten characters pass the format check, but the comparison does not trim: the blank
         // makes them differ from the header's nine. The message keeps it, hence the two blanks
         // before "not matching".
         controlOf(b).setCompanyIdentification("123456789 ");
         headerOf(b).setCompanyID("123456789");
       },
       {"BatchControl -- Batch Control Company ID 123456789  not matching Batch Header Company ID 123456789"}},
      {"company identification missing: validated, not compared",
       [](ACHBatch& b) { controlOf(b).setCompanyIdentification(std::nullopt); },
       {"BatchControl -- Company Identification empty value"}},
      {"company identification empty: no comparison",
       [](ACHBatch& b) { controlOf(b).setCompanyIdentification(""); },
       {"BatchControl -- Company Identification Minimum length: 1"}},
      {"IAT batch header: no company ID to compare, ODFI still compared",
       [](ACHBatch& b) {
         // The new header gives no company ID to compare, so the control's 9999999999 has nothing
         // to differ from. Its ODFI 02100002 is compared as usual and differs from 12100024.
         auto iat = std::make_unique<achfile::domain::IATBatchHeader>();
         iat->setOriginatorDFIIdentifier("02100002");
         b.setBatchHeader(std::move(iat));
         controlOf(b).setCompanyIdentification("9999999999");
       },
       {"BatchControl -- Batch Control ODFI 12100024 not matching Batch Header ODFI 02100002"}},
      {"header company ID missing: no comparison", [](ACHBatch& b) { headerOf(b).setCompanyID(std::nullopt); }, {}},
      {"ODFI not listed and not the header's",
       [](ACHBatch& b) { controlOf(b).setOriginatingDfiIdentification("99999999"); },
       {"BatchControl -- Originating DFI ID -- Partial ABA lookup failed",
        "BatchControl -- Batch Control ODFI 99999999 not matching Batch Header ODFI 12100024"}},
      {"ODFI with a letter",
       [](ACHBatch& b) { controlOf(b).setOriginatingDfiIdentification("1210002A"); },
       {"BatchControl -- Originating DFI ID -- Bad format: 1210002A",
        "BatchControl -- Batch Control ODFI 1210002A not matching Batch Header ODFI 12100024"}},
      {"ODFI missing",
       [](ACHBatch& b) { controlOf(b).setOriginatingDfiIdentification(std::nullopt); },
       {"BatchControl -- Originating DFI ID -- empty value"}},
      {"header ODFI missing: no comparison",
       [](ACHBatch& b) { headerOf(b).setOriginatorDFIIdentifier(std::nullopt); },
       {}},
      {"batch number missing", dropBatchNumber, {"BatchControl -- Batch number is EMPTY"}},
      {"batch number negative",
       [](ACHBatch& b) { lineFreeControlOf(b).setBatchNumber(-1); },
       {"BatchControl -- Batch number -- Bad format: -1"}},
      {"batch number of eight digits",
       [](ACHBatch& b) { lineFreeControlOf(b).setBatchNumber(12345678); },
       {"BatchControl -- Batch number -- Maximum length: 7"}},
      {"every rule of the table at once, in order",
       [](ACHBatch& b) {
         // Breaks the rules together to fix the order of the rows. Code 201 gives one row, since
         // its length is right.
         controlOf(b).setServiceClassCode("201").setEntryAddendaCount(5).setEntryHash(1);
         controlOf(b).setTotalDebits(amount(100)).setTotalCredits(amount(200));
         // ACME* fails both the format check and the comparison. 02100002 passes the lookup and
         // fails only against the header, so it gives one row.
         controlOf(b).setCompanyIdentification("ACME*").setOriginatingDfiIdentification("02100002");
         // Separates actual credits of 150.00 from actual debits of 140.00, while the totals
         // declared above, 2.00 and 1.00, differ from each other too; so both warnings appear.
         entryOf(b, 2).setAmount(amount(14000));
         dropBatchNumber(b);
       },
       {"BatchControl -- Service Class Code -- 201 not valid.",
        "BatchControl -- Trans and Addenda Count 5 not matching actual: 4",
        "BatchControl -- hash 1 not matching calculated hash value 23300027",
        "BatchControl -- Total debits 1.00 not matching actual debits 140.00 in this batch",
        "BatchControl -- Total credits 2.00 not matching actual credits 150.00 in this batch",
        "[WARNING] Balanced Batch -- Calculated total credits 150.00 not matching calculated total debits 140.00",
        "[WARNING] BatchControl -- Total credits 2.00 not matching total debits 1.00",
        "BatchControl -- Company Identification Bad format: ACME*",
        "BatchControl -- Batch Control Company ID ACME* not matching Batch Header Company ID 1234567890",
        "BatchControl -- Batch Control ODFI 02100002 not matching Batch Header ODFI 12100024",
        "BatchControl -- Batch number is EMPTY"}},
  };
  for (const auto& c : cases) {
    // A fresh read for each case, since the edits change the document in place.
    ACHDocument document = read("one-batch.ach");
    ACHBatch& batch = document.getBatches().front();
    c.edit(batch);
    const Outcome outcome = check(document);
    // The control is fetched again after the edit: dropBatchNumber replaces the object, and a
    // reference taken earlier would dangle.
    EXPECT_EQ(outcome.rows, rowsOn(controlOf(batch).getLineNumber(), c.userTexts)) << c.name;
    // Each row counts as a finding, warnings included.
    EXPECT_EQ(outcome.findings, static_cast<int32_t>(outcome.rows.size())) << c.name;
  }
}

TEST_F(BatchControlRulesTest, FindingsLogTheirLogTexts) {
  ACHDocument document = read("one-batch.ach");
  ACHBatch& batch = document.getBatches().front();
  // The code 20 gives two log lines, one for its length and one for its value. The missing hash
  // gives a WARN line from the field check and an ERROR line from the hash comparison, so the two
  // end up in different lists below.
  controlOf(batch).setServiceClassCode("20").setEntryHash(std::nullopt).setCompanyIdentification("ACME*");
  const Outcome outcome = check(document);
  EXPECT_EQ(messagesAt(outcome.log, "WARN"),
            (std::vector<std::string>{"validateBatchControl -- service class code -- Minimum length: 3",
                                      "validateBatchControl -- service class code 20 not valid.",
                                      "validateBatchControl -- Hash -- empty value",
                                      "validateBatchControl -- Company Identification -- Bad format: ACME*",
                                      "validateBatchControl -- Batch Control Company ID ACME* not matching Batch "
                                      "Header Company ID 1234567890"}));
  EXPECT_EQ(messagesAt(outcome.log, "ERROR"),
            (std::vector<std::string>{"BatchControl -- hash -- Error parsing RDFI -- null"}));
}

TEST_F(BatchControlRulesTest, AnRdfiThatIsNotANumberIsAHashFindingAndTheTotalsAreStillChecked) {
  ACHDocument document = read("rdfi-not-a-number.ach");
  // Gives the totals a finding to make, which proves that a failed hash does not end the check.
  // The declared 0.01 differs from the actual debits of 150.00 and from the declared credits of
  // 150.00, hence two rows.
  controlOf(document.getBatches().front()).setTotalDebits(amount(1));
  const Outcome outcome = check(document);
  const std::string parseFailure = "Failed to parse RDFI: 0910A001 of transaction 121000240000002";
  EXPECT_EQ(outcome.rows,
            rowsOn(7, {"BatchControl -- hash -- Error parsing RDFI: " + parseFailure,
                         "BatchControl -- Total debits 0.01 not matching actual debits 150.00 in this "
                         "batch",
                         "[WARNING] BatchControl -- Total credits 150.00 not matching total debits 0.01"}));
  EXPECT_EQ(outcome.findings, 3);
  EXPECT_EQ(messagesAt(outcome.log, "ERROR"),
            (std::vector<std::string>{"BatchControl -- hash -- Error parsing RDFI -- " + parseFailure}));
}

TEST_F(BatchControlRulesTest, BalancedBatchWarnings) {
  // unbalanced-batch.ach: a credit of 100.00 and a debit of 40.00, declared exactly.
  ACHDocument unbalanced = read("unbalanced-batch.ach");
  Outcome outcome = check(unbalanced);
  const std::vector<std::string> warnings = {
      "[WARNING] Balanced Batch -- Calculated total credits 100.00 not matching calculated total debits 40.00",
      "[WARNING] BatchControl -- Total credits 100.00 not matching total debits 40.00"};
  EXPECT_EQ(outcome.rows, rowsOn(5, warnings));
  EXPECT_EQ(outcome.findings, 2);
  // For these two warnings the logged text is the row text itself.
  EXPECT_EQ(messagesAt(outcome.log, "WARN"), warnings);
  // True although 100.00 and 40.00 differ: the flag does not state that the totals agree. The
  // batch holds a credit and a debit, and for the credits-only batch below it is false.
  EXPECT_TRUE(unbalanced.getBatches().front().isBalancedBatch());

  // A credit of 40.00 and a debit of 40.00: none.
  ACHDocument balanced = read("unbalanced-batch.ach");
  ACHBatch& batch = balanced.getBatches().front();
  entryOf(batch, 0).setAmount(amount(4000));
  controlOf(batch).setTotalCredits(amount(4000));
  EXPECT_EQ(check(balanced).findings, 0);

  // Credits only: unequal totals are no warning.
  ACHDocument credits = read("credits-only.ach");
  EXPECT_EQ(check(credits).findings, 0);
  EXPECT_FALSE(credits.getBatches().front().isBalancedBatch());
}

// A case in which the balances cannot be computed. message is the whole text of the failure, and
// rowsBefore are the findings made before the check ended, in order.
struct FailureCase {
  const char* name;
  const char* fixture;
  std::function<void(ACHBatch&)> edit;
  std::string message;
  std::vector<std::string> rowsBefore;
};

TEST_F(BatchControlRulesTest, BalancesThatCannotBeComputedEndTheCheck) {
  // The text after the dashes comes from the cause; a missing code or total shows as null.
  const FailureCase cases[] = {
      // The count row stays; the company identification (rule 14 onwards) is never looked at.
      {"transaction code not in the table",
       "unknown-transaction-code.ach",
       [](ACHBatch& b) { controlOf(b).setEntryAddendaCount(5).setCompanyIdentification(std::nullopt); },
       "Batch Control\nCannot calculate balances -- Cannot find Transaction code: 99",
       {"BatchControl -- Trans and Addenda Count 5 not matching actual: 4"}},
      {"transaction code missing",
       "one-batch.ach",
       [](ACHBatch& b) { entryOf(b, 0).setTransactionCode(std::nullopt); },
       "Batch Control\nCannot calculate balances -- null",
       {}},
      {"total debits missing",
       "one-batch.ach",
       [](ACHBatch& b) { lineFreeControlOf(b).setTotalDebits(std::nullopt); },
       "Batch Control\nCannot calculate balances -- null",
       {}},
      // The debit rules have run by then.
      {"total credits missing",
       "one-batch.ach",
       [](ACHBatch& b) { lineFreeControlOf(b).setTotalDebits(amount(1)).setTotalCredits(std::nullopt); },
       "Batch Control\nCannot calculate balances -- null",
       {"BatchControl -- Total debits 0.01 not matching actual debits 150.00 in this batch"}},
      {"total debits with three places",
       "one-batch.ach",
       [](ACHBatch& b) {
         controlOf(b).setRecord(std::nullopt);
         // 150001 with scale 3 is 150.001, which cannot be brought to two places without rounding.
         controlOf(b).setTotalDebits(BigDecimal(150001, 3));
       },
       "Batch Control\nCannot calculate balances -- Rounding necessary",
       {}},
  };
  for (const auto& c : cases) {
    ACHDocument document = read(c.fixture);
    ACHBatch& batch = document.getBatches().front();
    c.edit(batch);
    testsupport::LogCapture log;
    delegate::AchFacade facade;
    // Calls the service itself rather than check, because the rows on the document and the log
    // have to be examined after the exception has ended the call.
    try {
      ACHDocumentValidationService().validateBatchControl(facade, document, batch);
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const util::PlainError& failure) {
      EXPECT_EQ(failure.messageText(), c.message) << c.name;
    }
    // Rows added before the exception stay on the document.
    EXPECT_EQ(document.getFieldValidationErrorRows(),
              rowsOn(controlOf(batch).getLineNumber(), c.rowsBefore))
        << c.name;
    EXPECT_EQ(messagesAt(log.lines(), "ERROR"), std::vector<std::string>{c.message}) << c.name;
  }
}

TEST_F(BatchControlRulesTest, TheRunEndsAtTheFirstBatchWhoseBalancesCannotBeComputed) {
  ACHDocument document = read("two-batches.ach");
  // Code 99 has no row in the transaction code table, so the balances of batch 1 cannot be
  // computed.
  entryOf(document.getBatches().front(), 0).setTransactionCode(99);
  controlOf(document.getBatches().back()).setEntryAddendaCount(7);  // would be a finding
  // validate lets the failure pass to the caller instead of turning it into a row and going on.
  EXPECT_THROW(ACHDocumentValidationService().validate(document, false), util::PlainError);
  // Batch 1 ends on line 7: nothing of the second batch or of the file control is checked.
  for (const auto& row : document.getFieldValidationErrorRows()) EXPECT_LE(std::stoi(row[0]), 7) << row[1];
}

TEST_F(BatchControlRulesTest, ABatchTheInputEndsInsideIsAFindingOfItsOwn) {
  // Lines 1 to 6: header, batch header, three entries and an addenda; the file control on line 7.
  ACHDocument document = read("batch-without-control.ach");
  testsupport::LogCapture log;
  delegate::AchFacade facade;
  EXPECT_EQ(ACHDocumentValidationService().validateBatchControl(facade, document, document.getBatches().front()), 1);
  EXPECT_EQ(document.getFieldValidationErrorRows(), rowsOn(7, {"BatchControl -- Batch control record is missing"}));
  EXPECT_EQ(messagesAt(log.lines(), "WARN"),
            (std::vector<std::string>{"validateBatchControl -- Batch control record is missing"}));

  // The whole run goes on to the file control, which agrees with the file.
  ACHDocument again = read("batch-without-control.ach");
  const int32_t findings = ACHDocumentValidationService().validate(again, false);
  std::vector<ValidationRow> controlRows;
  for (const auto& row : again.getFieldValidationErrorRows())
    if (row[1].rfind("BatchControl", 0) == 0 || row[1].rfind("FileControl", 0) == 0) controlRows.push_back(row);
  // Rows from other rules are filtered out above. With FileControl rows let through, this equality
  // also shows that the file control gave no finding.
  EXPECT_EQ(controlRows, rowsOn(7, {"BatchControl -- Batch control record is missing"}));
  EXPECT_EQ(findings, static_cast<int32_t>(again.getFieldValidationErrorRows().size()));
}

}  // namespace

// Batch and file balances, the offset adjustment and the micro-payment test.
#include <gtest/gtest.h>

#include "../support/LogCapture.hpp"
#include "AchFacadeTestSupport.hpp"
#include "delegate/AchFacade.hpp"
#include "util/Failure.hpp"

using namespace facadetest;
using delegate::AchFacade;
using delegate::model::Balances;

namespace {

// These are ACH transaction codes: 22 credits and 27 debits a checking account.
constexpr int32_t CREDIT = 22;
constexpr int32_t DEBIT = 27;
const char* const FACADE_LOGGER = "com.Brevantis.Norquill.delegate.AchFacade";

class AchFacadeBalances : public ::testing::Test {
 protected:
  TemporaryDirectory dir_;
  AchFacade facade_;
};

// Entries on lines 2, 3, ... of a document of ten lines.
ACHDocument documentOfEntries(const std::vector<std::pair<int32_t, int64_t>>& codesAndCents) {
  std::vector<Entry> entries;
  for (size_t i = 0; i < codesAndCents.size(); ++i) {
    entries.push_back(Entry{.code = codesAndCents[i].first,
                            .amountCents = codesAndCents[i].second,
                            .lineNumber = static_cast<int32_t>(i) + 2});
  }
  std::vector<ACHBatch> batches;
  batches.push_back(batchOf(entries));
  return documentOf(std::move(batches), 10);
}

TEST_F(AchFacadeBalances, CreditsAndDebitsAreSummedByTransactionType) {
  // Codes are summed by their type: 32 is a credit, giving 10000 + 5 = 10005, and 49 is a debit,
  // giving 4000 + 1 = 4001.
  ACHDocument document = documentOfEntries({{CREDIT, 10000}, {DEBIT, 4000}, {32, 5}, {49, 1}});
  ACHBatch& batch = document.getBatches()[0];
  EXPECT_EQ(facade_.calculateBatchBalances(document, batch, false), Balances(cents(10005), cents(4001)));
  // The flag means that both types occur, not that the two sums are equal.
  EXPECT_TRUE(batch.isBalancedBatch());
}

TEST_F(AchFacadeBalances, BalancedFlagIsSetForBothTypesAndNeverCleared) {
  ACHDocument document = documentOfEntries({{CREDIT, 100}, {CREDIT, 200}, {CREDIT, 300}});
  ACHBatch& batch = document.getBatches()[0];
  EXPECT_EQ(facade_.calculateBatchBalances(document, batch, false), Balances(cents(600), cents(0)));
  EXPECT_FALSE(batch.isBalancedBatch());
  // A flag set earlier survives a run over credits alone: the calculation can set it but does not
  // reset it.
  batch.setBalancedBatch(true);
  facade_.calculateBatchBalances(document, batch, false);
  EXPECT_TRUE(batch.isBalancedBatch());

  // With no entries there is nothing to adjust, even with adjustment on and a document of no
  // lines. The sums are zero with two decimals.
  ACHDocument empty = documentOf({}, 0);
  ACHBatch emptyBatch = batchOf({});
  Balances zero = facade_.calculateBatchBalances(empty, emptyBatch, true);
  EXPECT_EQ(zero.toString(), "Balances(credits=0.00, debits=0.00)");
  EXPECT_FALSE(emptyBatch.isBalancedBatch());
}

TEST_F(AchFacadeBalances, EntriesWithoutAKnownCodeOrAnAmountFail) {
  // An unknown code and a missing value raise different failure types: 25 is not a known code,
  // while an absent code or amount counts as a missing value. Neither kind of entry is skipped or
  // taken as zero.
  ACHDocument document = documentOfEntries({{CREDIT, 100}, {25, 100}});
  try {
    facade_.calculateBatchBalances(document, document.getBatches()[0], false);
    ADD_FAILURE();
  } catch (const util::InvalidArgumentFailure& e) {
    EXPECT_EQ(e.messageText(), "Cannot find Transaction code: 25");
  }
  ACHBatch noCode = batchOf({Entry{.code = std::nullopt}});
  EXPECT_THROW(facade_.calculateBatchBalances(document, noCode, false), util::MissingValueFailure);
  ACHBatch noAmount = batchOf({Entry{}});
  noAmount.getDetails()[0].getDetailRecord()->setAmount(std::nullopt);
  EXPECT_THROW(facade_.calculateBatchBalances(document, noAmount, false), util::MissingValueFailure);
}

TEST_F(AchFacadeBalances, SumsBeyondTheDecimalRangeFailInsteadOfWrapping) {
  // INT64_MAX / 2 + 1 is 2^62 cents, so two of them make 2^63, one more than a signed 64-bit value
  // can hold.
  ACHDocument document = documentOfEntries({{CREDIT, INT64_MAX / 2 + 1}, {CREDIT, INT64_MAX / 2 + 1}});
  EXPECT_THROW(facade_.calculateBatchBalances(document, document.getBatches()[0], false), util::ArithmeticFailure);
}

struct OffsetCase {
  const char* name;
  std::vector<std::pair<int32_t, int64_t>> entries;
  bool adjust;
  const char* preference;  // stored value, or none
  int64_t lastCents;       // the last entry's amount afterwards
  Balances balances;
};

TEST_F(AchFacadeBalances, OffsetCorrectionSetsTheLastEntryToTheSumOfTheOthers) {
  // The last entry is corrected only when adjustment is on, the preference does not say false, the
  // entries before it are all of one type and the last is of the other. In the first case 10.00 +
  // 5.00 = 15.00 replaces the debit of 12.00, and the returned balances already use the new
  // amount. A single entry has no others to match and stays as it is.
  const std::vector<OffsetCase> cases = {
      {"credits then debit", {{CREDIT, 1000}, {CREDIT, 500}, {DEBIT, 1200}}, true, nullptr, 1500,
       Balances(cents(1500), cents(1500))},
      {"debits then credit", {{DEBIT, 1000}, {DEBIT, 500}, {CREDIT, 1}}, true, "true", 1500,
       Balances(cents(1500), cents(1500))},
      {"adjustment off", {{CREDIT, 1000}, {CREDIT, 500}, {DEBIT, 1200}}, false, nullptr, 1200,
       Balances(cents(1500), cents(1200))},
      {"preference false", {{CREDIT, 1000}, {CREDIT, 500}, {DEBIT, 1200}}, true, "FALSE", 1200,
       Balances(cents(1500), cents(1200))},
      {"last of the same type", {{CREDIT, 1000}, {CREDIT, 500}, {CREDIT, 1200}}, true, nullptr, 1200,
       Balances(cents(2700), cents(0))},
      {"earlier of both types", {{CREDIT, 1000}, {DEBIT, 500}, {DEBIT, 1200}}, true, nullptr, 1200,
       Balances(cents(1000), cents(1700))},
      {"one entry", {{DEBIT, 1200}}, true, nullptr, 1200, Balances(cents(0), cents(1200))},
  };
  for (const auto& c : cases) {
    // The same facade serves all cases, so the preference has to be looked up at each calculation.
    // With none stored the correction is on, and "FALSE" in capitals still turns it off.
    dir_.storePreferences(c.preference ? std::string("last-transaction-is-OFFSET-flag=") + c.preference + "\n" : "");
    ACHDocument document = documentOfEntries(c.entries);
    const std::vector<std::string> linesBefore = document.getLines().toStrings();
    ACHBatch& batch = document.getBatches()[0];
    EXPECT_EQ(facade_.calculateBatchBalances(document, batch, c.adjust), c.balances) << c.name;
    achfile::domain::EntryDetail& last = *batch.getDetails().back().getDetailRecord();
    EXPECT_EQ(last.getAmount(), cents(c.lastCents)) << c.name;
    const size_t lastLine = c.entries.size() + 1;
    if (c.lastCents != c.entries.back().second) {
      ASSERT_TRUE(last.getRecord()) << c.name;
      // Characters 30 to 39 of an entry record hold the amount in cents, padded with zeros to ten
      // digits: 15.00 becomes 0000001500.
      EXPECT_EQ(last.getRecord()->substr(29, 10), "0000001500") << c.name;
      EXPECT_EQ(document.getLines()[lastLine - 1], *last.getRecord()) << c.name;
      std::vector<std::string> others = document.getLines().toStrings();
      // Putting the old text back into the one changed line makes the lists equal only if no other
      // line was touched.
      others[lastLine - 1] = linesBefore[lastLine - 1];
      EXPECT_EQ(others, linesBefore) << c.name;
    } else {
      EXPECT_EQ(document.getLines(), linesBefore) << c.name;
    }
  }
}

TEST_F(AchFacadeBalances, AnOffsetThatAlreadyMatchesIsNotRewritten) {
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {DEBIT, "DEBUG Need to set total CREDITS amount of 15.00 on last OFFSET transaction"},
      {CREDIT, "DEBUG Need to set total DEBITS amount of 15.00 on last OFFSET transaction"},
  };
  for (const auto& [lastCode, logLine] : cases) {
    const int32_t otherCode = lastCode == DEBIT ? CREDIT : DEBIT;
    ACHDocument document = documentOfEntries({{otherCode, 1000}, {otherCode, 500}, {lastCode, 1500}});
    const std::vector<std::string> linesBefore = document.getLines().toStrings();
    // The level must be lowered before the call for the debug line to appear. It is set back to
    // Info because the logger is shared between tests.
    util::log::getLogger(FACADE_LOGGER).setLevel(util::log::Level::Debug);
    testsupport::LogCapture log;
    facade_.calculateBatchBalances(document, document.getBatches()[0], true);
    util::log::getLogger(FACADE_LOGGER).setLevel(util::log::Level::Info);
    EXPECT_EQ(log.count(logLine), 1u);
    EXPECT_EQ(document.getLines(), linesBefore);
    // The target amount is still logged, but the entry already has it, so no record is rendered
    // and the raw line stays absent.
    EXPECT_FALSE(document.getBatches()[0].getDetails().back().getDetailRecord()->getRecord());
  }
}

TEST_F(AchFacadeBalances, BatchBalancesLogTheirSumsAtTrace) {
  ACHDocument document = documentOfEntries({{CREDIT, 12550}, {DEBIT, 4000}});
  util::log::getLogger(FACADE_LOGGER).setLevel(util::log::Level::Trace);
  testsupport::LogCapture log;
  facade_.calculateBatchBalances(document, document.getBatches()[0], false);
  util::log::getLogger(FACADE_LOGGER).setLevel(util::log::Level::Info);
  std::vector<std::string> facadeLines;
  for (const auto& l : log.lines()) {
    // The message is what follows the first " -- ", a separator of four characters.
    if (l.find(FACADE_LOGGER) != std::string::npos) facadeLines.push_back(l.substr(l.find(" -- ") + 4));
  }
  // The sums appear twice, once on their own and once inside the framed block. Both frame lines
  // end with a blank.
  EXPECT_EQ(facadeLines, (std::vector<std::string>{
                             "AchFacade::calculateBatchBalances is called with adjustBalances as false",
                             "Credits: 125.50", "Debits: 40.00", "=== Batch Balances === ", "Credits: 125.50",
                             "Debits: 40.00", "====================== "}));
}

// A batch control on line 9 whose raw line holds the given totals.
void addControl(ACHBatch& batch, int64_t debitCents, int64_t creditCents) {
  auto control = std::make_unique<achfile::domain::BatchControl>();
  // An ACH record has a fixed length of 94 characters.
  control->setRecord(std::string(94, ' '));
  control->setTotalDebits(cents(debitCents)).setTotalCredits(cents(creditCents));
  control->setLineNumber(9);
  batch.setBatchControl(std::move(control));
}

TEST_F(AchFacadeBalances, AdjustedBalancesCorrectTheControlAndAlwaysRewriteItsLine) {
  // The line is rewritten in both rounds; only the two messages depend on a mismatch. In the
  // second round the control starts with 0.01 and 0.02, which are replaced by 4.00 and 10.00.
  for (bool totalsMatch : {true, false}) {
    // Both types before the last entry: no offset correction.
    ACHDocument document = documentOfEntries({{CREDIT, 1000}, {DEBIT, 400}, {DEBIT, 0}});
    ACHBatch& batch = document.getBatches()[0];
    addControl(batch, totalsMatch ? 400 : 1, totalsMatch ? 1000 : 2);
    testsupport::LogCapture log;
    EXPECT_EQ(facade_.adjustBatchBalances(document, batch), Balances(cents(1000), cents(400)));
    const achfile::domain::BatchControl& control = *batch.getBatchControl();
    EXPECT_EQ(control.getTotalDebits(), cents(400));
    EXPECT_EQ(control.getTotalCredits(), cents(1000));
    // Two amounts of twelve digits in cents, debits before credits, start at character 21.
    EXPECT_EQ(control.getRecord()->substr(20, 24), "000000000400000000001000");
    EXPECT_EQ(document.getLines()[8], *control.getRecord());
    EXPECT_EQ(log.count("INFO Batch control credits not matching actual batch credits... Adjusting..."),
              totalsMatch ? 0u : 1u);
    EXPECT_EQ(log.count("INFO Batch control debits not matching actual batch debits... Adjusting..."),
              totalsMatch ? 0u : 1u);
  }
  ACHDocument document = documentOfEntries({{CREDIT, 1000}});
  // Nothing in this batch needs an offset correction, so the failure comes from the absent
  // control.
  EXPECT_THROW(facade_.adjustBatchBalances(document, document.getBatches()[0]), util::MissingValueFailure);
}

TEST_F(AchFacadeBalances, FileBalancesAddUpTheBatches) {
  std::vector<ACHBatch> batches;
  batches.push_back(batchOf({Entry{.code = CREDIT, .amountCents = 1000, .lineNumber = 2},
                             Entry{.code = CREDIT, .amountCents = 500, .lineNumber = 3},
                             Entry{.code = DEBIT, .amountCents = 1200, .lineNumber = 4}}));
  batches.push_back(batchOf({Entry{.code = DEBIT, .amountCents = 250, .lineNumber = 7}}));
  // A missing class code must not stop the calculation; it is logged as null.
  batches[1].getBatchHeader()->setStandardEntryClassCode(std::nullopt);
  addControl(batches[0], 1200, 1500);
  ACHDocument document = documentOf(std::move(batches), 10);
  util::log::getLogger(FACADE_LOGGER).setLevel(util::log::Level::Debug);
  testsupport::LogCapture log;
  // The first batch gives credits of 15.00 and debits of 12.00, the second debits of 2.50:
  // together 15.00 and 14.50.
  EXPECT_EQ(facade_.calculateFileBalances(document, false), Balances(cents(1500), cents(1450)));
  util::log::getLogger(FACADE_LOGGER).setLevel(util::log::Level::Info);
  EXPECT_EQ(log.count("DEBUG batch type PPD"), 1u);
  EXPECT_EQ(log.count("DEBUG batch type null"), 1u);
  EXPECT_EQ(log.count("DEBUG total credits 15.00"), 1u);
  EXPECT_EQ(log.count("DEBUG total debits 14.50"), 1u);

  // With adjustment every batch goes through the adjusted balances, which need a control.
  EXPECT_THROW(facade_.calculateFileBalances(document, true), util::MissingValueFailure);
  // The failure comes from the second batch, after the first was corrected: its debit rose from
  // 12.00 to 15.00 and its control followed. Nothing is rolled back, so a caller that catches the
  // failure holds a partly adjusted document.
  EXPECT_EQ(document.getBatches()[0].getBatchControl()->getTotalDebits(), cents(1500));
  document.getBatches().pop_back();
  EXPECT_EQ(facade_.calculateFileBalances(document, true), Balances(cents(1500), cents(1500)));
}

TEST_F(AchFacadeBalances, MicroPaymentIsExactlyOneDebitAndOneCreditOfOneCent) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int64_t>> entries;
    bool micro;
  };
  // Both amounts must be one cent and the types must differ, in either order; 32 counts as a
  // credit and 55 as a debit. With no entries or three the answer is false.
  const std::vector<Case> cases = {
      {"credit then debit", {{CREDIT, 1}, {DEBIT, 1}}, true},
      {"debit then credit", {{DEBIT, 1}, {CREDIT, 1}}, true},
      {"savings and loan codes", {{32, 1}, {55, 1}}, true},
      {"no entries", {}, false},
      {"three entries", {{CREDIT, 1}, {DEBIT, 1}, {DEBIT, 1}}, false},
      {"two credits", {{CREDIT, 1}, {CREDIT, 1}}, false},
      {"two cents", {{CREDIT, 2}, {DEBIT, 1}}, false},
      {"second two cents", {{CREDIT, 1}, {DEBIT, 2}}, false},
  };
  for (const auto& c : cases) {
    ACHDocument document = documentOfEntries(c.entries);
    EXPECT_EQ(facade_.isMicroPayment(document.getBatches()[0]), c.micro) << c.name;
  }
  ACHBatch wholeCent = batchOf({Entry{.code = CREDIT}, Entry{.code = DEBIT}});
  // 10 with scale 3 is 0.010, which must count as one cent: the amounts are compared by value,
  // whatever their scale.
  for (auto& d : wholeCent.getDetails()) d.getDetailRecord()->setAmount(util::types::BigDecimal(10, 3));
  EXPECT_TRUE(facade_.isMicroPayment(wholeCent));
  // An unknown code raises a failure here too, instead of giving the answer false.
  ACHBatch unknown = batchOf({Entry{.code = CREDIT}, Entry{.code = 58}});
  EXPECT_THROW(facade_.isMicroPayment(unknown), util::InvalidArgumentFailure);
}

}  // namespace

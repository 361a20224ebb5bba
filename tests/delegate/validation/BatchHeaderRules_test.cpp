/*
 * Checks what validateBatchHeader reports for a batch header: the texts recorded for the user and
 * the warnings it logs. Most tests go through findingsAfter, which reads a fixture, lets the test
 * edit the header or batch in memory, validates that one header and returns the recorded texts in
 * order. The case tables pair an edit with the exact list of texts it must cause, so an extra,
 * lacking or reordered finding fails the case. The code lists, the log wording, a failure that
 * ends the check and the switches for the partial ABA lookup have tests of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RuleTestSupport.hpp"
#include "achfile/document/ACHBatch.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/GeneralBatchHeader.hpp"
#include "achfile/domain/IATBatchHeader.hpp"
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"
#include "delegate/aba/ABALookup.hpp"
#include "delegate/model/SecCodes.hpp"
#include "delegate/model/ServiceClassCodes.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "util/Failure.hpp"
#include "util/types/BigDecimal.hpp"

using achfile::document::ACHBatch;
using achfile::document::ACHBatchDetail;
using achfile::document::ACHDocument;
using achfile::domain::GeneralBatchHeader;
using achfile::domain::IATBatchHeader;
using achfile::domain::detail::PPDEntryDetail;
using delegate::validation::ACHDocumentValidationService;
using util::types::BigDecimal;

namespace {

// Shared by the micro-payment cases, which compare it character for character with the text the
// rule records.
const std::string kMicroPaymentFinding =
    "BatchHeader -- Company Entry Description -- must be ACCTVERIFY for a micro transaction batch";

// Adds the edit-and-validate step to the common rule fixture, for general and IAT headers alike;
// Header names the concrete type whose setters the edit needs.
class BatchHeaderRulesTest : public testsupport::EntryRuleTest {
 protected:
  // The findings of one batch's header after edit, checked to be counted and to carry the
  // header's line number.
  template <class Header>
  std::vector<std::string> findingsAfter(const std::string& fixture, size_t batchIndex,
                                         const std::function<void(Header&, ACHBatch&)>& edit) {
    // The fixture is read anew on each call, so the edits of one case can't leak into the next.
    ACHDocument document = read(fixture);
    ACHBatch& batch = document.getBatches().at(batchIndex);
    // The cast to a reference throws std::bad_cast if the batch has another kind of header, so a
    // wrong batchIndex fails the test instead of editing the wrong type.
    auto& header = dynamic_cast<Header&>(*batch.getBatchHeader());
    // The edit must come before the validation; it gets the batch too, because the micro-payment
    // rule depends on the entries as well as on the header.
    edit(header, batch);
    const int32_t findings = ACHDocumentValidationService().validateBatchHeader(document, batch);
    std::vector<std::string> texts;
    for (const auto& row : document.getFieldValidationErrorRows()) {
      // A row holds the line number in its first element and the text in its second. The text is
      // streamed so that a wrong line number can be traced to its finding.
      EXPECT_EQ(row[0], std::to_string(header.getLineNumber())) << row[1];
      texts.push_back(row[1]);
    }
    // The returned count must equal the number of rows in the document. That also requires the
    // read to have left no rows behind, since they would be counted here as well.
    EXPECT_EQ(findings, static_cast<int32_t>(texts.size()));
    return texts;
  }
};

// Comparing whole vectors makes the order part of the contract, including COR before CIE, which
// isn't alphabetical. The string views give both sides a common element type and compare by
// content.
TEST(FixedCodeLists, HoldTheirCodesInOrder) {
  const auto services = delegate::model::ServiceClassCodes::getServiceClassCodesList();
  EXPECT_EQ(std::vector<std::string_view>(services.begin(), services.end()),
            (std::vector<std::string_view>{"200", "220", "225", "280"}));
  const auto secCodes = delegate::model::SecCodes::getSecCodesList();
  EXPECT_EQ(std::vector<std::string_view>(secCodes.begin(), secCodes.end()),
            (std::vector<std::string_view>{"ARC", "BOC", "CCD", "COR", "CIE", "CTX", "IAT", "POP", "POS", "PPD", "RCK",
                                           "TEL", "WEB"}));
}

// One edit of a general header with the complete list of texts it must cause, in order. An empty
// list means that the edited value is accepted.
struct GeneralCase {
  const char* name;
  std::function<void(GeneralBatchHeader&)> edit;
  std::vector<std::string> userTexts;
};

// Changes one field at a time in the fixture's first batch. The unedited first case shows that the
// header starts without findings, so what a later case reports comes from its own edit.
TEST_F(BatchHeaderRulesTest, GeneralBatchHeaderRules) {
  using H = GeneralBatchHeader;
  // One bad value can break two rules: service class "22" is both shorter than 3 and not in the
  // list, and a missing one is reported as empty and as "null not valid". Other fields stop at one
  // finding: the ODFI "1210002*" gets only the format text, with no lookup text after it. Pairs of
  // cases mark the limits, such as batch number 9999999, which passes with seven digits, and
  // 12345678, which fails with eight.
  const GeneralCase cases[] = {
      {"as read", [](H&) {}, {}},
      {"service class 225", [](H& h) { h.setServiceClassCode("225"); }, {}},
      {"service class missing", [](H& h) { h.setServiceClassCode(std::nullopt); },
       {"BatchHeader -- Service Class Code -- empty value", "BatchHeader -- Service Class Code -- null not valid."}},
      {"service class 201", [](H& h) { h.setServiceClassCode("201"); },
       {"BatchHeader -- Service Class Code -- 201 not valid."}},
      {"service class of two digits", [](H& h) { h.setServiceClassCode("22"); },
       {"BatchHeader -- Service Class Code -- Minimum length: 3", "BatchHeader -- Service Class Code -- 22 not valid."}},
      {"company name missing", [](H& h) { h.setCompanyName(std::nullopt); },
       {"BatchHeader -- Company Name -- empty value"}},
      {"company name with an ampersand", [](H& h) { h.setCompanyName("SMITH & SONS    "); },
       {"BatchHeader -- Company Name -- Bad format: SMITH & SONS    "}},
      {"discretionary data empty", [](H& h) { h.setCompanyDiscretionaryData(""); }, {}},
      {"discretionary data with an asterisk", [](H& h) { h.setCompanyDiscretionaryData("REF*1"); },
       {"BatchHeader -- Company Discretionary Data -- Bad format: REF*1"}},
      {"company ID of nine digits and a blank", [](H& h) { h.setCompanyID("123456789 "); }, {}},
      {"company ID missing", [](H& h) { h.setCompanyID(std::nullopt); }, {"BatchHeader -- Company ID -- empty value"}},
      {"sec code DNE", [](H& h) { h.setStandardEntryClassCode("DNE"); }, {"BatchHeader -- Sec Code -- DNE not valid."}},
      {"sec code in lower case", [](H& h) { h.setStandardEntryClassCode("ppd"); },
       {"BatchHeader -- Sec Code -- ppd not valid."}},
      {"sec code missing", [](H& h) { h.setStandardEntryClassCode(std::nullopt); },
       {"BatchHeader -- Sec Code -- empty value", "BatchHeader -- Sec Code -- null not valid."}},
      {"entry description of any ASCII", [](H& h) { h.setCompanyEntryDescription("A&B/C.D,E*"); }, {}},
      {"entry description missing", [](H& h) { h.setCompanyEntryDescription(std::nullopt); },
       {"BatchHeader -- Company Entry Description -- empty value"}},
      {"descriptive date missing", [](H& h) { h.setCompanyDescriptiveDate(std::nullopt); }, {}},
      {"descriptive date with a slash", [](H& h) { h.setCompanyDescriptiveDate("JAN/26"); },
       {"BatchHeader -- Company descriptive data -- Bad format: JAN/26"}},
      {"effective entry date missing", [](H& h) { h.setEffectiveEntryDate(std::nullopt); },
       {"BatchHeader -- Effective entry date CANNOT be empty."}},
      {"originator status 0", [](H& h) { h.setOriginatorStatusCode("0"); }, {}},
      {"originator status 2", [](H& h) { h.setOriginatorStatusCode("2"); }, {}},
      {"originator status 3", [](H& h) { h.setOriginatorStatusCode("3"); },
       {"BatchHeader -- Originator status code must be 0, 1, or 2."}},
      {"originator status missing", [](H& h) { h.setOriginatorStatusCode(std::nullopt); },
       {"BatchHeader -- Originator status code must be 0, 1, or 2."}},
      {"ODFI not listed", [](H& h) { h.setOriginatorDFIIdentifier("99999999"); },
       {"BatchHeader -- Originating DFI ID -- Partial ABA lookup failed"}},
      {"ODFI of seven listed digits and a blank", [](H& h) { h.setOriginatorDFIIdentifier("1210002 "); }, {}},
      {"ODFI with an asterisk", [](H& h) { h.setOriginatorDFIIdentifier("1210002*"); },
       {"BatchHeader -- Originating DFI ID -- Bad format: 1210002*"}},
      {"ODFI missing", [](H& h) { h.setOriginatorDFIIdentifier(std::nullopt); },
       {"BatchHeader -- Originating DFI ID -- empty value"}},
      {"batch number of seven digits", [](H& h) { h.setBatchNumber(9999999); }, {}},
      {"batch number of eight digits", [](H& h) { h.setBatchNumber(12345678); },
       {"BatchHeader -- Batch number -- Maximum length: 7"}},
  };
  for (const auto& c : cases) {
    // The lambda drops the batch argument, which these edits don't need, to fit the signature
    // findingsAfter expects. The case name is printed on a mismatch, as all the cases share this
    // line.
    EXPECT_EQ(findingsAfter<H>("entry-classes.ach", 0, [&](H& h, ACHBatch&) { c.edit(h); }), c.userTexts) << c.name;
  }
}

// Breaks eleven fields at once to show that no finding stops the rules after it, and that user
// texts and log texts come in the same order.
TEST_F(BatchHeaderRulesTest, EveryRuleAtOnceInOrderWithItsLogText) {
  // Has to exist before the validation runs, since the warnings compared at the end are taken from
  // it.
  testsupport::LogCapture log;
  // The fields are set in a different order from the one expected below: the company name is
  // edited first, yet the service class is reported first. The order thus comes from the rules,
  // not from the edits.
  const auto texts = findingsAfter<GeneralBatchHeader>("entry-classes.ach", 0, [](GeneralBatchHeader& h, ACHBatch&) {
    h.setCompanyName(std::nullopt).setCompanyDiscretionaryData("*").setCompanyID(std::nullopt);
    h.setServiceClassCode(std::nullopt).setStandardEntryClassCode(std::nullopt);
    h.setCompanyDescriptiveDate("*");
    h.setCompanyEntryDescription(std::nullopt).setEffectiveEntryDate(std::nullopt);
    h.setOriginatorStatusCode(std::nullopt).setOriginatorDFIIdentifier(std::nullopt);
    h.setBatchNumber(12345678);
  });
  // Eleven broken fields give thirteen texts, because a missing service class and a missing sec
  // code are each reported twice, as empty and as not valid.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "BatchHeader -- Service Class Code -- empty value",
                       "BatchHeader -- Service Class Code -- null not valid.",
                       "BatchHeader -- Company Name -- empty value",
                       "BatchHeader -- Company Discretionary Data -- Bad format: *",
                       "BatchHeader -- Company ID -- empty value",
                       "BatchHeader -- Sec Code -- empty value",
                       "BatchHeader -- Sec Code -- null not valid.",
                       "BatchHeader -- Company Entry Description -- empty value",
                       "BatchHeader -- Company descriptive data -- Bad format: *",
                       "BatchHeader -- Effective entry date CANNOT be empty.",
                       "BatchHeader -- Originator status code must be 0, 1, or 2.",
                       "BatchHeader -- Originating DFI ID -- empty value",
                       "BatchHeader -- Batch number -- Maximum length: 7",
                   }));
  // The log has one warning for each user text, but with its own wording: "Service Class Code --
  // null not valid." becomes "service class code null not valid." here. Changing one set of texts
  // doesn't change the other, so both are spelled out.
  EXPECT_EQ(serviceWarnings(log), (std::vector<std::string>{
                                      "validateBatchHeader -- service class code -- empty value",
                                      "validateBatchHeader -- service class code null not valid.",
                                      "validateBatchHeader -- company name -- empty value",
                                      "validateBatchHeader -- company discretionary data -- Bad format: *",
                                      "validateBatchHeader -- company id -- empty value",
                                      "validateBatchHeader -- sec code -- empty value",
                                      "validateBatchHeader -- sec code null not valid.",
                                      "validateBatchHeader -- company entry description -- empty value",
                                      "validateBatchHeader -- company descriptive data -- Bad format: *",
                                      "validateBatchHeader -- Effective entry date CANNOT be empty.",
                                      "validateBatchHeader -- Originator status code must be 0, 1, or 2.",
                                      "validateBatchHeader -- Originating DFI ID -- empty value",
                                      "validateBatchHeader -- batch number -- Maximum length: 7",
                                  }));
}

// The counterpart of GeneralCase for IAT headers, whose originator ID has a setter of its own.
struct IatCase {
  const char* name;
  std::function<void(IATBatchHeader&)> edit;
  std::vector<std::string> userTexts;
};

// The originator ID stands in for the company ID; the other rules apply unchanged.
TEST_F(BatchHeaderRulesTest, IatBatchHeaderRules) {
  using H = IATBatchHeader;
  // The originator ID is still reported under the label "Company ID", so these texts match those
  // of a general header.
  const IatCase cases[] = {
      {"as read, sec code IAT", [](H&) {}, {}},
      {"originator ID missing", [](H& h) { h.setOriginatorID(std::nullopt); },
       {"BatchHeader -- Company ID -- empty value"}},
      {"originator ID with an asterisk", [](H& h) { h.setOriginatorID("CA*1"); },
       {"BatchHeader -- Company ID -- Bad format: CA*1"}},
      {"effective entry date missing", [](H& h) { h.setEffectiveEntryDate(std::nullopt); },
       {"BatchHeader -- Effective entry date CANNOT be empty."}},
      {"ODFI not listed", [](H& h) { h.setOriginatorDFIIdentifier("99999999"); },
       {"BatchHeader -- Originating DFI ID -- Partial ABA lookup failed"}},
      {"service class 201", [](H& h) { h.setServiceClassCode("201"); },
       {"BatchHeader -- Service Class Code -- 201 not valid."}},
  };
  for (const auto& c : cases) {
    // Index 4 is the fifth batch of the same fixture; it has to carry an IAT header, or the cast
    // in findingsAfter throws.
    EXPECT_EQ(findingsAfter<H>("entry-classes.ach", 4, [&](H& h, ACHBatch&) { c.edit(h); }), c.userTexts) << c.name;
  }
}

// Unlike the other case types, its edit also takes the batch, because whether a batch counts as a
// micro payment is decided by its entries.
struct MicroPaymentCase {
  const char* name;
  std::function<void(GeneralBatchHeader&, ACHBatch&)> edit;
  std::vector<std::string> userTexts;
};

// The fixture's batch: a credit (22) and a debit (27) of 0.01 each, described ACCTVERIFY.
TEST_F(BatchHeaderRulesTest, MicroPaymentBatchesMustBeDescribedAcctverify) {
  using H = GeneralBatchHeader;
  // Returns a reference into the batch, so the setters called on it change the entry that is
  // validated. An index past the last entry throws instead of reading beyond the list.
  auto entry = [](ACHBatch& b, size_t i) -> achfile::domain::EntryDetail& {
    return *b.getDetails().at(i).getDetailRecord();
  };
  // The rule applies to two entries, one credit and one debit in either order, of 0.01 each. The
  // cases that break one of these conditions also set the description to PAYROLL, so their empty
  // result shows that the rule didn't apply, not that the description was right.
  const MicroPaymentCase cases[] = {
      {"ACCTVERIFY", [](H&, ACHBatch&) {}, {}},
      {"PAYROLL", [](H& h, ACHBatch&) { h.setCompanyEntryDescription("PAYROLL   "); }, {kMicroPaymentFinding}},
      {"lower case", [](H& h, ACHBatch&) { h.setCompanyEntryDescription("acctverify"); }, {kMicroPaymentFinding}},
      {"description missing", [](H& h, ACHBatch&) { h.setCompanyEntryDescription(std::nullopt); },
       {"BatchHeader -- Company Entry Description -- empty value", kMicroPaymentFinding}},
      {"debit first",
       [&](H& h, ACHBatch& b) {
         h.setCompanyEntryDescription("PAYROLL   ");
         // Swaps the codes of the two entries, 22 and 27 becoming 27 and 22, and the finding must
         // stay the same.
         entry(b, 0).setTransactionCode(27);
         entry(b, 1).setTransactionCode(22);
       },
       {kMicroPaymentFinding}},
      {"two credits",
       [&](H& h, ACHBatch& b) {
         h.setCompanyEntryDescription("PAYROLL   ");
         // Replaces the debit code 27 with a second credit code, so the batch no longer has one
         // entry of each kind.
         entry(b, 1).setTransactionCode(32);
       },
       {}},
      {"one of 0.02",
       [&](H& h, ACHBatch& b) {
         h.setCompanyEntryDescription("PAYROLL   ");
         // BigDecimal takes the unscaled value and then the scale, so (2, 2) is 0.02 and the
         // amounts are now 0.01 and 0.02.
         entry(b, 1).setAmount(BigDecimal(2, 2));
       },
       {}},
      {"three entries of 0.01",
       [](H& h, ACHBatch& b) {
         h.setCompanyEntryDescription("PAYROLL   ");
         // Only the code and the amount are filled in, which is enough here because the header
         // check is run, not the entry rules.
         auto third = std::make_unique<PPDEntryDetail>();
         third->setTransactionCode(22);
         third->setAmount(BigDecimal(1, 2));
         // The batch takes over ownership of the entry; third is null afterwards and must not be
         // used again.
         b.addDetail(ACHBatchDetail(std::move(third)));
       },
       {}},
  };
  // These edits already have the signature findingsAfter expects and are passed on without a
  // wrapper.
  for (const auto& c : cases) EXPECT_EQ(findingsAfter<H>("micro-payment.ach", 0, c.edit), c.userTexts) << c.name;
}

// The user text begins with "BatchHeader" and the log text with the method's name, so the log
// wording is checked separately. Comparing the whole list also shows that the finding is logged
// just once.
TEST_F(BatchHeaderRulesTest, MicroPaymentFindingLogsItsLogText) {
  testsupport::LogCapture log;
  findingsAfter<GeneralBatchHeader>("micro-payment.ach", 0, [](GeneralBatchHeader& h, ACHBatch&) {
    h.setCompanyEntryDescription("PAYROLL   ");
  });
  EXPECT_EQ(serviceWarnings(log),
            (std::vector<std::string>{"validateBatchHeader -- company entry description -- must be ACCTVERIFY for a "
                                      "micro transaction batch"}));
}

// Calls the service directly, since a call that throws gives no count for findingsAfter to
// compare.
TEST_F(BatchHeaderRulesTest, AFailingMicroPaymentTestEndsTheCheck) {
  ACHDocument document = read("micro-payment.ach");
  ACHBatch& batch = document.getBatches().front();
  // The second entry gets code 25 in place of the debit code 27. The micro-payment test fails on
  // it, and the failure leaves validateBatchHeader instead of becoming a finding.
  batch.getDetails().at(1).getDetailRecord()->setTransactionCode(25);
  EXPECT_THROW(ACHDocumentValidationService().validateBatchHeader(document, batch), util::InvalidArgumentFailure);
}

TEST_F(BatchHeaderRulesTest, UnlistedOdfiPassesWhenThePartialLookupIsOff) {
  // The same ODFI causes "Partial ABA lookup failed" in the tables above, so an empty result here
  // means that the lookup was skipped.
  auto unlistedOdfi = [](GeneralBatchHeader& h, ACHBatch&) { h.setOriginatorDFIIdentifier("99999999"); };
  storePreferences("ABA-partial-validation-flag=false\n");
  EXPECT_TRUE(findingsAfter<GeneralBatchHeader>("entry-classes.ach", 0, unlistedOdfi).empty());
  storePreferences("");
  // The second switch is a static flag shared by the whole process, not a stored preference, so it
  // would stay off for later tests if nothing set it back.
  delegate::aba::ABALookup::abaValidationActive = false;  // the database scope turns it on again
  EXPECT_TRUE(findingsAfter<GeneralBatchHeader>("entry-classes.ach", 0, unlistedOdfi).empty());
}

}  // namespace

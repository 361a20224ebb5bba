// The rules of a batch control record: its own fields, and its figures and identifications
// against the batch it closes.
#include <algorithm>
#include <string>

#include "achfile/document/ACHBatch.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/BatchControl.hpp"
#include "achfile/domain/GeneralBatchHeader.hpp"
#include "delegate/AchFacade.hpp"
#include "delegate/model/Balances.hpp"
#include "delegate/model/ServiceClassCodes.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "delegate/validation/FieldText.hpp"
#include "delegate/validation/RulePatterns.hpp"
#include "util/Failure.hpp"
#include "util/log/Logger.hpp"

namespace delegate::validation {

namespace {

using achfile::document::ACHBatch;
using fieldtext::decimal;
using fieldtext::twoPlacesExact;

// A batch that the input ends inside has no control record.
constexpr std::string_view MISSING_CONTROL_USER_TEXT = "BatchControl -- Batch control record is missing";
constexpr std::string_view MISSING_CONTROL_LOG_TEXT = "validateBatchControl -- Batch control record is missing";

// Leads the message of the error that ends the run when the balances step fails; the text of the
// causing failure is appended to it.
constexpr std::string_view BALANCES_FAILED_PREFIX = "Batch Control\nCannot calculate balances -- ";

// Both texts present and not empty, and not the same (exact, untrimmed).
bool presentAndDiffering(const std::optional<std::string>& a, const std::optional<std::string>& b) {
  // An absent or empty side means there is nothing to compare, so no mismatch is reported. The
  // presence tests must come first because the last comparison dereferences both values.
  return a && !a->empty() && b && !b->empty() && *a != *b;
}

// The line where the missing control was due: the one after the batch's last record.
int32_t lineAfterBatch(const ACHBatch& batch) {
  int32_t last = batch.getBatchHeader() ? batch.getBatchHeader()->getLineNumber() : 0;
  for (const auto& detail : batch.getDetails()) {
    // A detail may lack its entry record; its addenda are still counted.
    if (const auto* entry = detail.getDetailRecord()) last = std::max(last, entry->getLineNumber());
    for (const auto& addenda : detail.getAddendaRecords()) last = std::max(last, addenda->getLineNumber());
  }
  return last + 1;
}

}  // namespace

// Runs the rules one after another and returns the sum of what each recorded, so one finding does
// not stop the next rule. There are two exceptions: a missing control record returns at once, and
// a failure in the balances step throws, so no count is returned and the identification and batch
// number rules are not reached.
int32_t ACHDocumentValidationService::validateBatchControl(AchFacade& facade, achfile::document::ACHDocument& document,
                                                           ACHBatch& batch) {
  const achfile::domain::BatchControl* batchControl = batch.getBatchControl();
  if (batchControl == nullptr) {
    // Every rule below reads the control record, so this is the only finding such a batch gets
    // here.
    return recordFinding(document, lineAfterBatch(batch), MISSING_CONTROL_LOG_TEXT, MISSING_CONTROL_USER_TEXT);
  }
  const achfile::domain::BatchControl& control = *batchControl;
  const int32_t line = control.getLineNumber();
  const ValidateGenericField& generic = getGenericFieldValidator();
  int32_t findings = 0;
  // Adds to the shared count and puts the same text behind both the log prefix and the user
  // prefix. Rules whose two texts differ call recordFinding themselves.
  auto record = [&](const std::string& text) {
    findings += recordFinding(document, line, "validateBatchControl -- " + text, "BatchControl -- " + text);
  };

  const std::optional<std::string>& serviceClassCode = control.getServiceClassCode();
  findings += checkField(document, line, generic, serviceClassCode, 3, 3, std::nullopt, "Service Class Code -- ",
                         "validateBatchControl -- service class code -- ");
  // Runs whatever the width check found, so one bad code can yield two findings. A missing code is
  // in no list and is reported as "null not valid".
  if (!fieldtext::isListed(model::ServiceClassCodes::getServiceClassCodesList(), serviceClassCode)) {
    const std::string code(fieldtext::orNull(serviceClassCode));
    findings += recordFinding(document, line, "validateBatchControl -- service class code " + code + " not valid.",
                              "BatchControl -- Service Class Code -- " + code + " not valid.");
  }

  const std::optional<int32_t>& declaredCount = control.getEntryAddendaCount();
  // The width is judged on the number's own digits, not on the record's padded field: a count of
  // 12 is checked as "12".
  findings += checkField(document, line, generic, decimal(declaredCount), 1, 16, std::nullopt,
                         "BatchControl -- Trans Addenda Count -- ", "validateBatchControl -- Trans Addenda Count -- ");
  // A missing count is not compared, and the actual count is then not computed. The facade call
  // stands outside the try blocks of this method, so a failure it raises goes straight to the
  // caller.
  if (declaredCount) {
    const int32_t actualCount = facade.calculateTransAndAddendaCount(batch);
    if (*declaredCount != actualCount)
      record("Trans and Addenda Count " + std::to_string(*declaredCount) +
             " not matching actual: " + std::to_string(actualCount));
  }

  const std::optional<util::types::BigInteger>& declaredHash = control.getEntryHash();
  findings += checkField(document, line, generic, decimal(declaredHash), 0, 10, std::nullopt, "Hash -- ",
                         "validateBatchControl -- Hash -- ");
  // An entry hash that cannot be computed or compared is a finding of its own; the rules go on.
  try {
    // Computed before the declared hash is tested, so when both are unusable the finding names the
    // failed calculation.
    const int64_t calculatedHash = facade.calculateBatchHash(batch);
    // Thrown to reach the handler below, which reports a missing declared hash in the same way as
    // one that cannot be calculated.
    if (!declaredHash) throw util::MissingValueFailure();
    // The calculated value is widened to BigInteger, so a declared hash too large for 64 bits is
    // compared in full and not cut down.
    if (*declaredHash != util::types::BigInteger(calculatedHash))
      record("hash " + declaredHash->toString() + " not matching calculated hash value " +
             std::to_string(calculatedHash));
  } catch (const util::Failure& failure) {
    // This finding is added to the document directly and not through recordFinding, so the count
    // has to be raised by hand.
    logger().log(util::log::Level::Error, "BatchControl -- hash -- Error parsing RDFI -- " + failure.messageText());
    document.addFieldValidationError(line, "BatchControl -- hash -- Error parsing RDFI: " + failure.messageText());
    ++findings;
  }

  // Balances that cannot be computed (or totals that cannot be compared with them) end the run.
  try {
    // From here to the end of the block, any util::Failure ends the run, including one raised
    // while a declared total is brought to two places.
    const model::Balances balances = facade.calculateBatchBalances(document, batch, false);
    const std::string computedCredits = model::twoPlaces(balances.getCredits());
    const std::string computedDebits = model::twoPlaces(balances.getDebits());

    // A declared 100.5 becomes 100.50, while 100.505 cannot be held in two places and raises a
    // failure. A missing total raises one too.
    const util::types::BigDecimal declaredDebits = twoPlacesExact(control.getTotalDebits());
    const std::string debitsText = declaredDebits.toPlainString();
    // The width counts the decimal point and both decimals: 123456789.00 fills the twelve
    // characters and 1234567890.00 exceeds them.
    findings += checkField(document, line, generic, debitsText, 0, 12, patterns::CONTROL_TOTAL,
                           "BatchControl -- Total Debits -- ", "validateBatchControl -- Total Debits -- ");
    if (declaredDebits != balances.getDebits())
      record("Total debits " + debitsText + " not matching actual debits " + computedDebits + " in this batch");

    const util::types::BigDecimal declaredCredits = twoPlacesExact(control.getTotalCredits());
    const std::string creditsText = declaredCredits.toPlainString();
    findings += checkField(document, line, generic, creditsText, 0, 12, patterns::CONTROL_TOTAL,
                           "BatchControl -- Total Credits -- ", "validateBatchControl -- Total Credits -- ");
    if (declaredCredits != balances.getCredits())
      record("Total credits " + creditsText + " not matching actual credits " + computedCredits + " in this batch");

    // A batch of debits and credits is expected to balance, by its entries and by its control.
    if (batch.isBalancedBatch() && balances.getCredits() != balances.getDebits()) {
      // Compares the calculated totals with each other, independently of what the control
      // declares. Though worded as a warning, it is recorded and counted like any other finding.
      const std::string text = "[WARNING] Balanced Batch -- Calculated total credits " + computedCredits +
                               " not matching calculated total debits " + computedDebits;
      findings += recordFinding(document, line, text, text);
    }
    // Compares the declared totals with each other, so a batch can get this warning, the one
    // above, or both.
    if (batch.isBalancedBatch() && declaredCredits != declaredDebits) {
      const std::string text =
          "[WARNING] BatchControl -- Total credits " + creditsText + " not matching total debits " + debitsText;
      findings += recordFinding(document, line, text, text);
    }
  } catch (const util::Failure& failure) {
    std::string message = std::string(BALANCES_FAILED_PREFIX) + failure.messageText();
    logger().log(util::log::Level::Error, message);
    // The message is moved away here, so it must be logged first. The clone hands the original
    // failure on as the cause.
    throw util::PlainError(std::move(message), failure.clone());
  }

  const std::optional<std::string>& companyIdentification = control.getCompanyIdentification();
  findings +=
      checkField(document, line, generic, companyIdentification, 1, 10, std::nullopt,
                 "BatchControl -- Company Identification ", "validateBatchControl -- Company Identification -- ");
  // An IAT batch header has no company ID to compare with.
  const auto* generalHeader = dynamic_cast<const achfile::domain::GeneralBatchHeader*>(batch.getBatchHeader());
  // The cast also yields null when the batch has no header, so that case skips the comparison as
  // well.
  if (generalHeader && presentAndDiffering(companyIdentification, generalHeader->getCompanyID()))
    record("Batch Control Company ID " + *companyIdentification + " not matching Batch Header Company ID " +
           *generalHeader->getCompanyID());

  const std::optional<std::string>& odfi = control.getOriginatingDfiIdentification();
  findings += checkField(document, line, getPartialABAFieldValidator(), odfi, 8, 8, patterns::DIGITS,
                         "BatchControl -- Originating DFI ID -- ", "validateBatchControl -- Originating DFI ID -- ");
  const achfile::domain::BatchHeader* header = batch.getBatchHeader();
  if (header && presentAndDiffering(odfi, header->getOriginatorDFIIdentifier()))
    record("Batch Control ODFI " + *odfi + " not matching Batch Header ODFI " + *header->getOriginatorDFIIdentifier());

  // A missing number gets its own wording and skips the field check, so it is reported once.
  if (!control.getBatchNumber()) {
    findings += recordFinding(document, line, "validateBatchControl -- batch number is EMPTY",
                              "BatchControl -- Batch number is EMPTY");
  } else {
    findings += checkField(document, line, generic, decimal(control.getBatchNumber()), 1, 7, patterns::DIGITS,
                           "BatchControl -- Batch number -- ", "validateBatchControl -- batch number -- ");
  }
  return findings;
}

}  // namespace delegate::validation

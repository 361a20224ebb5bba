// The rules of the file control record: its own fields, and its figures against the whole file.
#include <string>

#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/FileControl.hpp"
#include "delegate/AchFacade.hpp"
#include "delegate/model/Balances.hpp"
#include "delegate/validation/ACHDocumentValidationService.hpp"
#include "delegate/validation/FieldText.hpp"
#include "delegate/validation/RulePatterns.hpp"
#include "util/Failure.hpp"
#include "util/log/Logger.hpp"

namespace delegate::validation {

namespace {

using fieldtext::decimal;
using fieldtext::twoPlacesExact;

// Leads the message of the error thrown when the file balances step fails, followed by the text of
// the cause.
constexpr std::string_view BALANCES_FAILED_PREFIX = "File Control\nCannot calculate balances -- ";

}  // namespace

// Compares each declared figure with one counted by the document or calculated by the facade, and
// returns the sum of the findings. All of them are placed on the line number the caller passes in,
// which is not read from the record. A mismatch lets the next rule run, but a failure in the block
// count or the balances leaves the method without a count.
int32_t ACHDocumentValidationService::validateFileControl(AchFacade& facade, achfile::document::ACHDocument& document,
                                                          const achfile::domain::FileControl& fileControl,
                                                          int32_t lineNumber) {
  const ValidateGenericField& generic = getGenericFieldValidator();
  int32_t findings = 0;
  // Takes both texts whole, since the log and user wording differ by more than the prefix in some
  // rules, such as the block count.
  auto record = [&](const std::string& logText, const std::string& userText) {
    findings += recordFinding(document, lineNumber, logText, userText);
  };

  const std::optional<int32_t>& declaredBatches = fileControl.getBatchCount();
  findings += checkField(document, lineNumber, generic, decimal(declaredBatches), 0, 6, std::nullopt,
                         "FileControl -- Batch Count -- ", "validateFileControl -- Batch Count -- ");
  // A missing count is left to the field check above. A declared 3 in a file with 2 batches gives
  // "Batch Count 3 not matching actual batch count: 2".
  if (declaredBatches && *declaredBatches != document.getBatchCount()) {
    const std::string text = "Batch Count " + std::to_string(*declaredBatches) +
                             " not matching actual batch count: " + std::to_string(document.getBatchCount());
    record("validateFileControl -- " + text, "FileControl -- " + text);
  }

  // A block count that cannot be computed (a bad blocking factor) is not caught: it ends the run.
  const std::optional<int32_t>& declaredBlocks = fileControl.getBlockCount();
  findings += checkField(document, lineNumber, generic, decimal(declaredBlocks), 0, 6, std::nullopt,
                         "FileControl -- block count -- ", "validateFileControl -- block count -- ");
  // The actual count is computed only when one is declared, so a bad blocking factor ends the run
  // only in that case.
  if (declaredBlocks) {
    const int32_t actualBlocks = facade.calculateBlockCount(document);
    if (*declaredBlocks != actualBlocks) {
      const std::string counts = std::to_string(*declaredBlocks) + " does not match actual block count " +
                                 std::to_string(actualBlocks);
      record("validateFileControl -- block count " + counts, "FileControl -- Block count " + counts);
    }
  }

  const std::optional<int32_t>& declaredCount = fileControl.getEntryAddendaCount();
  findings += checkField(document, lineNumber, generic, decimal(declaredCount), 0, 8, std::nullopt,
                         "FileControl -- Trans Addenda Count -- ", "validateFileControl -- Trans Addenda Count -- ");
  // Both counts are fetched even if no count is declared, because they are also written to the
  // debug log.
  const int32_t transCount = document.getTransactionCount();
  logger().debug("FileControl -- transCount = {}", transCount);
  const int32_t addendaCount = document.getAddendaCount();
  logger().debug("FileControl -- addendaCount = {}", addendaCount);
  // Widened before the addition, because the sum of two 32-bit counts may not fit in 32 bits:
  // 2,000,000,000 and 200,000,000 give 2,200,000,000, above the limit of 2,147,483,647.
  const int64_t actualCount = int64_t{transCount} + addendaCount;
  if (declaredCount && *declaredCount != actualCount) {
    const std::string text = "Trans and Addenda Count " + std::to_string(*declaredCount) +
                             " not matching actual: " + std::to_string(actualCount);
    record("validateFileControl -- " + text, "FileControl -- " + text);
  }

  const std::optional<int64_t>& declaredHash = fileControl.getEntryHashTotals();
  findings += checkField(document, lineNumber, generic, decimal(declaredHash), 0, 10, std::nullopt,
                         "FileControl -- Hash -- ", "validateFileControl -- Hash Entry -- ");
  // An entry-hash total that cannot be computed or compared is a finding of its own; the rules go on.
  try {
    // Calculated before the declared total is tested, so a failed calculation is reported even
    // when the declared total is missing as well.
    const int64_t calculatedHash = facade.calculateFileHash(document, false);
    // Sends a missing total to the handler below, where it becomes a single finding.
    if (!declaredHash) throw util::MissingValueFailure();
    if (*declaredHash != calculatedHash) {
      const std::string text = "hash " + std::to_string(*declaredHash) + " not matching calculated hash value " +
                               std::to_string(calculatedHash);
      record("validateFileControl -- " + text, "FileControl -- " + text);
    }
  } catch (const util::Failure& failure) {
    logger().log(util::log::Level::Error,
                 "validateFileControl -- hash -- error parsing RDFI -- " + failure.messageText());
    // Bypasses the record helper, so the count is raised separately below.
    document.addFieldValidationError(lineNumber, "FileControl -- hash -- error parsing RDFI: " + failure.messageText());
    ++findings;
  }

  // Balances that cannot be computed (or totals that cannot be compared with them) end the run.
  try {
    // Needed by both total rules, so it comes first; if it fails, neither declared total is looked
    // at, not even for being missing.
    const model::Balances balances = facade.calculateFileBalances(document, false);

    // A missing total is an ordinary finding here and the rules go on. In the batch control rules
    // it ends the run, because there it reaches twoPlacesExact, which throws for a missing value.
    if (!fileControl.getTotalDebits()) {
      record("validateFileControl -- Total debits is empty or null", "FileControl -- Total debits is empty or null");
    } else {
      // Brings a declared 1500.5 to 1500.50 before it is checked and compared. A third significant
      // decimal raises a failure, which ends the run through the handler below.
      const util::types::BigDecimal declaredDebits = twoPlacesExact(fileControl.getTotalDebits());
      const std::string debitsText = declaredDebits.toPlainString();
      findings += checkField(document, lineNumber, generic, debitsText, 0, 12, patterns::CONTROL_TOTAL, "",
                             "validateFileControl -- Total Debits -- ");
      if (declaredDebits != balances.getDebits()) {
        const std::string text = "Total debits " + debitsText + " not matching actual debits " +
                                 model::twoPlaces(balances.getDebits()) + " in file control";
        record("validateFileControl -- " + text, "FileControl -- " + text);
      }
    }

    // Judged apart from the debits, so one record can get findings for both totals.
    if (!fileControl.getTotalCredits()) {
      record("validateFileControl -- Total credits is empty or null", "FileControl -- Total credits is empty or null");
    } else {
      const util::types::BigDecimal declaredCredits = twoPlacesExact(fileControl.getTotalCredits());
      const std::string creditsText = declaredCredits.toPlainString();
      findings += checkField(document, lineNumber, generic, creditsText, 0, 12, patterns::CONTROL_TOTAL, "",
                             "validateFileControl -- Total Credits -- ");
      if (declaredCredits != balances.getCredits()) {
        const std::string text = "Total credits " + creditsText + " not matching actual credits " +
                                 model::twoPlaces(balances.getCredits()) + " in file control";
        record("validateFileControl -- " + text, "FileControl -- " + text);
      }
    }
  } catch (const util::Failure& failure) {
    std::string message = std::string(BALANCES_FAILED_PREFIX) + failure.messageText();
    logger().log(util::log::Level::Error, message);
    // Findings recorded so far are not returned as a count. The log call must stay above this
    // line, since the message is moved into the error.
    throw util::PlainError(std::move(message), failure.clone());
  }
  return findings;
}

}  // namespace delegate::validation

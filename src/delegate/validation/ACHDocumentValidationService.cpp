/*
 * Walks a document in file order and turns each broken rule into a warning in the log and a row on
 * the document. validate checks the file header, hands the batches to validateBatches and ends
 * with the file control, adding up the counts each step returns. Findings go through
 * recordFinding, whose answer of 1 keeps the total in step with the rows. The routing-number
 * validators are chosen once per service, according to the ABALookup switch at the time of the
 * first request.
 */
#include "delegate/validation/ACHDocumentValidationService.hpp"

#include <utility>

#include "achfile/document/ACHBatch.hpp"
#include "achfile/document/ACHBatchDetail.hpp"
#include "achfile/document/ACHDocument.hpp"
#include "achfile/domain/EntryDetail.hpp"
#include "achfile/domain/FileControl.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "delegate/AchFacade.hpp"
#include "delegate/aba/ABALookup.hpp"
#include "delegate/validation/FieldText.hpp"
#include "delegate/validation/SeenTexts.hpp"
#include "delegate/validation/ValidateFullABAField.hpp"
#include "delegate/validation/ValidatePartialABAField.hpp"
#include "util/StopWatch.hpp"
#include "util/log/Logger.hpp"

namespace delegate::validation {

using achfile::document::ACHBatch;
using achfile::document::ACHBatchDetail;
using achfile::document::ACHDocument;

namespace {

// The line after the document's last line: where a missing file control is reported.
int32_t lineAfterLastLine(const ACHDocument& document) {
  // A document of 10 lines gives 11; one without lines gives 1.
  return static_cast<int32_t>(document.getLines().size()) + 1;
}

}  // namespace

ACHDocumentValidationService::ACHDocumentValidationService() = default;
ACHDocumentValidationService::~ACHDocumentValidationService() = default;

const util::log::Logger& ACHDocumentValidationService::logger() {
  static const util::log::Logger& l =
      util::log::getLogger("com.Brevantis.Norquill.delegate.validation.ACHDocumentValidationService");
  return l;
}

int32_t ACHDocumentValidationService::validate(ACHDocument& document, bool logTimings) {
  logger().trace("ACHachDocumentValidationService -- validate()");
  AchFacade facade;
  const util::StopWatch stopWatch;
  // All the timing lines read the same stop watch, started before any check, so each shows the
  // time since the start and not the length of one step.
  auto logElapsed = [&](std::string_view label) {
    if (logTimings) logger().trace("{}{:.3f}", label, stopWatch.getElapsedTime());
  };
  logElapsed(">>> StopWatch -- ACH achDocument Validate START >>> ");

  // This test comes before the rows are cleared, so a refused document keeps the rows it had. The
  // answer 0 therefore also stands for a refusal, not only for a document without findings.
  if (!document.isValid()) {
    logger().error("achDocument is INVALID -- Resolve errors, then reload.");
    return 0;
  }
  // Starting from no rows keeps a second run on the same document from adding to the findings of
  // the first.
  document.clearFieldValidationError();

  int32_t findings = 0;
  if (const auto* fileHeader = document.getFileHeader()) {
    findings += validateFileHeader(document, *fileHeader, fileHeader->getLineNumber());
  } else {
    findings += recordFinding(document, 1, FILE_HEADER_MISSING_LOG_TEXT, FILE_HEADER_MISSING_USER_TEXT);
  }
  logElapsed(">>> StopWatch -- after  validateFileHeader>>> ");

  findings += validateBatches(facade, document);

  logElapsed(">>> StopWatch -- BEFORE validateFileControl>>> ");
  if (const auto* fileControl = document.getFileControl()) {
    findings += validateFileControl(facade, document, *fileControl, fileControl->getLineNumber());
  } else {
    findings += recordFinding(document, lineAfterLastLine(document), FILE_CONTROL_MISSING_LOG_TEXT,
                              FILE_CONTROL_MISSING_USER_TEXT);
  }
  logElapsed(">>> StopWatch -- ACH achDocument Validate END >>> ");
  return findings;
}

int32_t ACHDocumentValidationService::validateBatches(AchFacade& facade, ACHDocument& document) {
  int32_t findings = 0;
  // Reused across batches (cleared, not reallocated); a missing trace number is a member of its own.
  // The records outlive the pass, so the set holds views of their trace numbers.
  SeenTexts traceNumbers;
  for (ACHBatch& batch : document.getBatches()) {
    findings += validateBatchHeader(document, batch);
    // Emptied for every batch, so the same trace number in two different batches is not a
    // duplicate.
    traceNumbers.clear(batch.getDetails().size());
    for (ACHBatchDetail& detail : batch.getDetails()) {
      const auto* entry = detail.getDetailRecord();
      if (entry == nullptr) continue;  // a holder without a record has nothing to check
      const int32_t lineNumber = entry->getLineNumber();
      // Bound by reference because the set keeps a view of this text; a view of a local copy would
      // dangle after the iteration.
      const std::optional<std::string>& traceNumber = entry->getTraceNumber();
      // A printable form for the log and the messages only; the duplicate test uses the optional
      // itself, so a missing number stays distinct from any text.
      const std::string traceText(fieldtext::orNull(traceNumber));
      logger().trace("validate trans -- {}", traceText);
      findings += validateTransaction(document, batch, detail, lineNumber);
      // The first entry with a number is accepted and each later one is reported on its own line:
      // three entries sharing a number give two findings. Two entries without a number count as
      // duplicates too.
      if (!traceNumbers.insert(traceNumber ? std::optional<std::string_view>(*traceNumber) : std::nullopt)) {
        findings += recordFinding(document, lineNumber,
                                  "validateTransaction -- trace number already exists in batch: " + traceText,
                                  "Transaction -- Trace Number already exists: " + traceText);
      }
    }
    // Runs after the entries, so the control's findings follow theirs among the rows.
    findings += validateBatchControl(facade, document, batch);
  }
  return findings;
}

// The two texts stay separate: logText goes only to the log, userText only to the document, which
// receives its own string copy.
int32_t ACHDocumentValidationService::recordFinding(ACHDocument& document, int32_t lineNumber,
                                                    std::string_view logText, std::string_view userText) {
  logger().log(util::log::Level::Warn, logText);
  document.addFieldValidationError(lineNumber, std::string(userText));
  return 1;
}

int32_t ACHDocumentValidationService::checkField(ACHDocument& document, int32_t lineNumber,
                                                 const ValidateGenericField& validator,
                                                 std::optional<std::string_view> value, int32_t minLength,
                                                 int32_t maxLength, std::optional<std::string_view> pattern,
                                                 std::string_view userPrefix, std::string_view logPrefix) {
  const auto message = validator.validate(value, minLength, maxLength, pattern);
  // No message means the value passed. Otherwise the same message is used twice, behind a
  // different prefix for the log and for the row.
  if (!message) return 0;
  return recordFinding(document, lineNumber, std::string(logPrefix) + *message, std::string(userPrefix) + *message);
}

const ValidateGenericField& ACHDocumentValidationService::getGenericFieldValidator() {
  if (!validateGenericField_) validateGenericField_ = std::make_unique<ValidateGenericField>();
  return *validateGenericField_;
}

// The switch is read only while no validator exists yet. If a lookup turns it off later, this
// service keeps the validator it has, and a new service would get the plain one.
const ValidateGenericField& ACHDocumentValidationService::getFullABAFieldValidator() {
  if (!validateFullABAField_) {
    if (aba::ABALookup::abaValidationActive)
      validateFullABAField_ = std::make_unique<ValidateFullABAField>();
    else
      validateFullABAField_ = std::make_unique<ValidateGenericField>();
  }
  return *validateFullABAField_;
}

// Chosen separately from the full-number validator, so the two can differ in kind when the switch
// goes off between their first calls.
const ValidateGenericField& ACHDocumentValidationService::getPartialABAFieldValidator() {
  if (!validatePartialABAField_) {
    if (aba::ABALookup::abaValidationActive)
      validatePartialABAField_ = std::make_unique<ValidatePartialABAField>();
    else
      validatePartialABAField_ = std::make_unique<ValidateGenericField>();
  }
  return *validatePartialABAField_;
}

}  // namespace delegate::validation

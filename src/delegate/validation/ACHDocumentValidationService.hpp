#pragma once
// Checks a document the reader accepted, record by record in file order, and records every
// finding on the document as a row {line number, text}.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "delegate/validation/ValidateGenericField.hpp"

namespace achfile::document {
class ACHDocument;
class ACHBatch;
class ACHBatchDetail;
}  // namespace achfile::document
namespace achfile::domain {
class FileHeader;
class FileControl;
}  // namespace achfile::domain
namespace delegate {
class AchFacade;
}
namespace util::log {
class Logger;
}

namespace delegate::validation {

class ACHDocumentValidationService {
 public:
  // The texts of a file header or file control the document lacks (an input without
  // records, or one that ends early).
  static constexpr std::string_view FILE_HEADER_MISSING_USER_TEXT = "FileHeader -- File header record is missing";
  static constexpr std::string_view FILE_HEADER_MISSING_LOG_TEXT =
      "validateFileHeader -- File header record is missing";
  static constexpr std::string_view FILE_CONTROL_MISSING_USER_TEXT =
      "FileControl -- File control record is missing";
  static constexpr std::string_view FILE_CONTROL_MISSING_LOG_TEXT =
      "validateFileControl -- File control record is missing";

  ACHDocumentValidationService();
  ~ACHDocumentValidationService();
  ACHDocumentValidationService(const ACHDocumentValidationService&) = delete;
  ACHDocumentValidationService& operator=(const ACHDocumentValidationService&) = delete;

  // Empties the document's validation rows, checks the file header, every batch (header,
  // entries with the per-batch duplicate trace-number test, control) and the file control,
  // and answers the number of rows recorded. A missing file header or file control gives a
  // finding of its own and its rules are skipped. An invalid document is refused: error log
  // line, answer 0, rows untouched. logTimings adds the four elapsed-time trace lines.
  // Catches nothing: a failure a rule lets escape (balances that cannot be computed, the
  // micro-payment test) ends the run; the rows recorded before it stay.
  int32_t validate(achfile::document::ACHDocument& document, bool logTimings);

  // The rules of each record; each answers the number of findings it recorded, every row
  // carrying the line of the record it checks.
  int32_t validateFileHeader(achfile::document::ACHDocument& document, const achfile::domain::FileHeader& fileHeader,
                             int32_t lineNumber);
  int32_t validateBatchHeader(achfile::document::ACHDocument& document, achfile::document::ACHBatch& batch);
  int32_t validateTransaction(achfile::document::ACHDocument& document, achfile::document::ACHBatch& batch,
                              achfile::document::ACHBatchDetail& detail, int32_t lineNumber);
  int32_t validateBatchControl(AchFacade& facade, achfile::document::ACHDocument& document,
                               achfile::document::ACHBatch& batch);
  int32_t validateFileControl(AchFacade& facade, achfile::document::ACHDocument& document,
                              const achfile::domain::FileControl& fileControl, int32_t lineNumber);

  // The validators, created on first call and kept for the service's life. The routing-number
  // ones are plain ValidateGenericField when the lookup switch is off at that first call.
  const ValidateGenericField& getGenericFieldValidator();
  const ValidateGenericField& getFullABAFieldValidator();
  const ValidateGenericField& getPartialABAFieldValidator();

 private:
  static const util::log::Logger& logger();

  // Records one finding: logText at warn level, then the row {lineNumber, userText}.
  // Answers 1, the count of one finding.
  int32_t recordFinding(achfile::document::ACHDocument& document, int32_t lineNumber, std::string_view logText,
                        std::string_view userText);

  // A rule of the validator kind: when the validator answers a message, records
  // logPrefix + message and userPrefix + message. Answers the number of findings (0 or 1).
  int32_t checkField(achfile::document::ACHDocument& document, int32_t lineNumber,
                     const ValidateGenericField& validator, std::optional<std::string_view> value,
                     int32_t minLength, int32_t maxLength, std::optional<std::string_view> pattern,
                     std::string_view userPrefix, std::string_view logPrefix);

  // The run over the batches: header, entries with the duplicate trace-number test, control.
  int32_t validateBatches(AchFacade& facade, achfile::document::ACHDocument& document);

  std::unique_ptr<ValidateGenericField> validateGenericField_;
  std::unique_ptr<ValidateGenericField> validateFullABAField_;
  std::unique_ptr<ValidateGenericField> validatePartialABAField_;
};

}  // namespace delegate::validation

#pragma once
// One ACH file in memory: header, batches, control, the raw non-blank lines, the
// reader's errors per line, the validation rows and the valid flag. A passive holder:
// apart from three counts it computes nothing and checks nothing.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "achfile/document/ACHBatch.hpp"
#include "achfile/document/LineList.hpp"
#include "achfile/domain/ACHRecord.hpp"
#include "achfile/domain/FileControl.hpp"
#include "achfile/domain/FileHeader.hpp"

namespace achfile::document {

// One validation finding: the line number as decimal text, then the finding's text.
using ValidationRow = std::array<std::string, 2>;

class ACHDocument {
 public:
  ACHDocument();
  ~ACHDocument();
  ACHDocument(ACHDocument&&) noexcept;
  ACHDocument& operator=(ACHDocument&&) noexcept;
  ACHDocument(const ACHDocument&) = delete;
  ACHDocument& operator=(const ACHDocument&) = delete;

  // The file header, or nullptr.
  domain::FileHeader* getFileHeader() const { return fileHeader_.get(); }
  void setFileHeader(std::unique_ptr<domain::FileHeader> fileHeader);

  // The file control, or nullptr.
  domain::FileControl* getFileControl() const { return fileControl_.get(); }
  void setFileControl(std::unique_ptr<domain::FileControl> fileControl);

  std::vector<ACHBatch>& getBatches() { return batches_; }
  const std::vector<ACHBatch>& getBatches() const { return batches_; }
  ACHDocument& addBatch(ACHBatch batch);

  // Raw line n is element n - 1; filler lines included, blank lines not.
  LineList& getLines() { return lines_; }
  const LineList& getLines() const { return lines_; }
  void lineAdd(std::string line);

  int32_t getNumberOfLines() const { return numberOfLines_; }
  void setNumberOfLines(int32_t numberOfLines) { numberOfLines_ = numberOfLines; }

  // The reader's accepted records in read order; the document owns them elsewhere
  // (header, control, batches) and keeps replaced ones alive so the list stays valid.
  void setAchRecordObjects(std::vector<const domain::ACHRecord*> records);
  const std::optional<std::vector<const domain::ACHRecord*>>& getAchRecordObjects() const {
    return achRecordObjects_;
  }

  bool isValid() const { return valid_; }
  void setValid(bool valid) { valid_ = valid; }

  // Line number -> the reader's texts for that line, in the order recorded.
  std::map<int32_t, std::vector<std::string>>& getErrorListPerLine() { return errorListPerLine_; }
  const std::map<int32_t, std::vector<std::string>>& getErrorListPerLine() const {
    return errorListPerLine_;
  }
  void addErrorForLine(int32_t lineNumber, std::string text);

  std::vector<ValidationRow>& getFieldValidationErrorRows() { return fieldValidationErrorRows_; }
  const std::vector<ValidationRow>& getFieldValidationErrorRows() const {
    return fieldValidationErrorRows_;
  }
  void addFieldValidationError(int32_t lineNumber, std::string text);
  void clearFieldValidationError() { fieldValidationErrorRows_.clear(); }

  // Computed on every call.
  int32_t getBatchCount() const { return static_cast<int32_t>(batches_.size()); }
  // Computed at the first request and kept: later changes to the batches do not count.
  int32_t getTransactionCount() const;
  int32_t getAddendaCount() const;

 private:
  std::unique_ptr<domain::FileHeader> fileHeader_;
  std::vector<ACHBatch> batches_;
  mutable std::optional<int32_t> transactionCount_;
  mutable std::optional<int32_t> addendaCount_;
  std::unique_ptr<domain::FileControl> fileControl_;
  LineList lines_;
  std::optional<std::vector<const domain::ACHRecord*>> achRecordObjects_;
  std::map<int32_t, std::vector<std::string>> errorListPerLine_;
  std::vector<ValidationRow> fieldValidationErrorRows_;
  int32_t numberOfLines_ = 0;
  bool valid_ = true;
  // Headers and controls replaced after they were listed as accepted records.
  std::vector<std::unique_ptr<domain::ACHRecord>> replacedRecords_;
};

}  // namespace achfile::document

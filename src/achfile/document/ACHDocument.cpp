/*
 * Collects what is known of one file: owned records, raw lines, errors and validation rows. The
 * accepted-record list holds plain pointers into the owned records, so replacing a header or
 * control must not destroy the old one. Recording an error leaves the valid flag alone; the caller
 * sets that separately.
 */
#include "achfile/document/ACHDocument.hpp"

namespace achfile::document {

ACHDocument::ACHDocument() = default;
ACHDocument::~ACHDocument() = default;
ACHDocument::ACHDocument(ACHDocument&&) noexcept = default;
ACHDocument& ACHDocument::operator=(ACHDocument&&) noexcept = default;

void ACHDocument::setFileHeader(std::unique_ptr<domain::FileHeader> fileHeader) {
  // Parks the old header before the assignment below would destroy it, since achRecordObjects_ may
  // still point to it.
  if (fileHeader_) replacedRecords_.push_back(std::move(fileHeader_));
  fileHeader_ = std::move(fileHeader);
}

void ACHDocument::setFileControl(std::unique_ptr<domain::FileControl> fileControl) {
  if (fileControl_) replacedRecords_.push_back(std::move(fileControl_));
  fileControl_ = std::move(fileControl);
}

ACHDocument& ACHDocument::addBatch(ACHBatch batch) {
  batches_.push_back(std::move(batch));
  return *this;
}

void ACHDocument::lineAdd(std::string line) { lines_.add(std::move(line)); }

void ACHDocument::setAchRecordObjects(std::vector<const domain::ACHRecord*> records) {
  achRecordObjects_ = std::move(records);
}

void ACHDocument::addErrorForLine(int32_t lineNumber, std::string text) {
  // The first text for a line creates its list; later ones are appended.
  errorListPerLine_[lineNumber].push_back(std::move(text));
}

void ACHDocument::addFieldValidationError(int32_t lineNumber, std::string text) {
  fieldValidationErrorRows_.push_back(ValidationRow{std::to_string(lineNumber), std::move(text)});
}

int32_t ACHDocument::getTransactionCount() const {
  // Ask only once all batches are in: the first answer is kept, even when it is 0.
  if (!transactionCount_) {
    std::size_t count = 0;
    for (const auto& batch : batches_) count += batch.getDetails().size();
    transactionCount_ = static_cast<int32_t>(count);
  }
  return *transactionCount_;
}

int32_t ACHDocument::getAddendaCount() const {
  if (!addendaCount_) {
    std::size_t count = 0;
    // Sums over every entry of every batch; an entry without addenda adds 0.
    for (const auto& batch : batches_)
      for (const auto& detail : batch.getDetails()) count += detail.getAddendaRecords().size();
    addendaCount_ = static_cast<int32_t>(count);
  }
  return *addendaCount_;
}

}  // namespace achfile::document

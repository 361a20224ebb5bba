/*
 * Owns a batch's records and hands out plain pointers to them. The header and control are held
 * through unique pointers, the entries by value in a vector, so a batch can be moved but not
 * copied. Equality and hash work on the addresses of these objects, not on their field values.
 */
#include "achfile/document/ACHBatch.hpp"

namespace achfile::document {

ACHBatch::ACHBatch() = default;
ACHBatch::ACHBatch(std::unique_ptr<domain::BatchHeader> batchHeader) : batchHeader_(std::move(batchHeader)) {}
ACHBatch::~ACHBatch() = default;
ACHBatch::ACHBatch(ACHBatch&&) noexcept = default;
ACHBatch& ACHBatch::operator=(ACHBatch&&) noexcept = default;

void ACHBatch::setBatchHeader(std::unique_ptr<domain::BatchHeader> batchHeader) {
  // The former header is destroyed here, and pointers taken from getBatchHeader end with it.
  batchHeader_ = std::move(batchHeader);
}

ACHBatch& ACHBatch::addDetail(ACHBatchDetail detail) {
  // Growth may move the entries, which ends references into getDetails and changes the hash.
  details_.push_back(std::move(detail));
  return *this;
}

void ACHBatch::setBatchControl(std::unique_ptr<domain::BatchControl> batchControl) {
  batchControl_ = std::move(batchControl);
}

std::optional<std::string> ACHBatch::getBatchType() const {
  if (!batchHeader_) return std::nullopt;
  return batchHeader_->getStandardEntryClassCode();
}

bool ACHBatch::operator==(const ACHBatch& other) const {
  if (balancedBatch_ != other.balancedBatch_ || batchHeader_.get() != other.batchHeader_.get() ||
      batchControl_.get() != other.batchControl_.get() || details_.size() != other.details_.size())
    return false;
  // Each batch has its own entry objects, so two separate batches with entries are never equal.
  for (std::size_t i = 0; i < details_.size(); ++i)
    if (&details_[i] != &other.details_[i]) return false;
  return true;
}

std::size_t ACHBatch::hashCode() const {
  // Combines the same four parts equality compares.
  std::size_t h = std::hash<bool>{}(balancedBatch_);
  auto mix = [&h](std::size_t part) { h = h * 31 + part; };
  mix(std::hash<const void*>{}(batchHeader_.get()));
  mix(std::hash<const void*>{}(batchControl_.get()));
  // Starts at 1 and depends on order: no entries give 1, entries a and b give (31 + a) * 31 + b.
  std::size_t entries = 1;
  for (const auto& detail : details_) entries = entries * 31 + std::hash<const void*>{}(&detail);
  mix(entries);
  return h;
}

}  // namespace achfile::document

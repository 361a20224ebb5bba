#pragma once
// One batch of a document: its header, its entries in file order and its control.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "achfile/document/ACHBatchDetail.hpp"
#include "achfile/domain/BatchControl.hpp"
#include "achfile/domain/BatchHeader.hpp"

namespace achfile::document {

class ACHBatch {
 public:
  ACHBatch();
  explicit ACHBatch(std::unique_ptr<domain::BatchHeader> batchHeader);
  ~ACHBatch();
  ACHBatch(ACHBatch&&) noexcept;
  ACHBatch& operator=(ACHBatch&&) noexcept;
  ACHBatch(const ACHBatch&) = delete;
  ACHBatch& operator=(const ACHBatch&) = delete;

  // The batch header, or nullptr.
  domain::BatchHeader* getBatchHeader() const { return batchHeader_.get(); }
  void setBatchHeader(std::unique_ptr<domain::BatchHeader> batchHeader);

  std::vector<ACHBatchDetail>& getDetails() { return details_; }
  const std::vector<ACHBatchDetail>& getDetails() const { return details_; }
  ACHBatch& addDetail(ACHBatchDetail detail);

  // The batch control, or nullptr until the batch's control record is accepted.
  domain::BatchControl* getBatchControl() const { return batchControl_.get(); }
  void setBatchControl(std::unique_ptr<domain::BatchControl> batchControl);

  bool isBalancedBatch() const { return balancedBatch_; }
  void setBalancedBatch(bool balancedBatch) { balancedBatch_ = balancedBatch; }

  // The header's standard entry class code ("PPD", ...); none without a header or a code.
  std::optional<std::string> getBatchType() const;

  // Equal when the flags are equal and both hold the very same header, control and
  // entry objects (entries compare by identity).
  bool operator==(const ACHBatch& other) const;
  std::size_t hashCode() const;

 private:
  std::unique_ptr<domain::BatchHeader> batchHeader_;
  std::vector<ACHBatchDetail> details_;
  std::unique_ptr<domain::BatchControl> batchControl_;
  bool balancedBatch_ = false;
};

}  // namespace achfile::document

template <>
struct std::hash<achfile::document::ACHBatch> {
  std::size_t operator()(const achfile::document::ACHBatch& batch) const { return batch.hashCode(); }
};

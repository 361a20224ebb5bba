#pragma once
// One entry of a batch: its entry-detail record and the addenda records that follow it.
#include <memory>
#include <vector>

#include "achfile/domain/EntryDetail.hpp"
#include "achfile/domain/addenda/AddendaRecord.hpp"

namespace achfile::document {

class ACHBatchDetail {
 public:
  ACHBatchDetail();
  explicit ACHBatchDetail(std::unique_ptr<domain::EntryDetail> detailRecord);
  ~ACHBatchDetail();
  ACHBatchDetail(ACHBatchDetail&&) noexcept;
  ACHBatchDetail& operator=(ACHBatchDetail&&) noexcept;
  ACHBatchDetail(const ACHBatchDetail&) = delete;
  ACHBatchDetail& operator=(const ACHBatchDetail&) = delete;

  // The entry-detail record, or nullptr.
  domain::EntryDetail* getDetailRecord() const { return detailRecord_.get(); }
  void setDetailRecord(std::unique_ptr<domain::EntryDetail> detailRecord);

  const std::vector<std::unique_ptr<domain::addenda::AddendaRecord>>& getAddendaRecords() const {
    return addendaRecords_;
  }
  ACHBatchDetail& addAddendaRecord(std::unique_ptr<domain::addenda::AddendaRecord> addenda);

 private:
  std::unique_ptr<domain::EntryDetail> detailRecord_;
  std::vector<std::unique_ptr<domain::addenda::AddendaRecord>> addendaRecords_;
};

}  // namespace achfile::document

/*
 * Owns an entry's records through unique pointers, which makes an entry movable but not copyable.
 */
#include "achfile/document/ACHBatchDetail.hpp"

namespace achfile::document {

ACHBatchDetail::ACHBatchDetail() = default;
ACHBatchDetail::ACHBatchDetail(std::unique_ptr<domain::EntryDetail> detailRecord)
    : detailRecord_(std::move(detailRecord)) {}
ACHBatchDetail::~ACHBatchDetail() = default;
ACHBatchDetail::ACHBatchDetail(ACHBatchDetail&&) noexcept = default;
ACHBatchDetail& ACHBatchDetail::operator=(ACHBatchDetail&&) noexcept = default;

void ACHBatchDetail::setDetailRecord(std::unique_ptr<domain::EntryDetail> detailRecord) {
  // Destroys the record held before, if any.
  detailRecord_ = std::move(detailRecord);
}

ACHBatchDetail& ACHBatchDetail::addAddendaRecord(std::unique_ptr<domain::addenda::AddendaRecord> addenda) {
  // Growth moves only the owning pointers, so addresses of addenda already added stay valid.
  addendaRecords_.push_back(std::move(addenda));
  return *this;
}

}  // namespace achfile::document

#pragma once
// Notification-of-change entry. Its amount is a type tag (always ten zeros) and its addenda
// record indicator is always 1, so it re-declares both fields.
#include <string>

#include "achfile/domain/NonIATEntryDetail.hpp"

namespace achfile::domain::detail {

class COREntryDetail : public NonIATEntryDetailChildIdNumber {
 public:
  using Self = COREntryDetail;
  static const beanmetadata::ClassInfo& classInfo();
  const beanmetadata::ClassInfo& getClass() const override { return classInfo(); }

  util::types::BigDecimal getAmount() const override { return EntryDetail::getAmount(); }
  const std::optional<int16_t>& getAddendaRecordIndicator() const noexcept override {
    return EntryDetail::getAddendaRecordIndicator();
  }

  ACHFILE_FIELD(std::string, discretionaryData, DiscretionaryData)
};

}  // namespace achfile::domain::detail

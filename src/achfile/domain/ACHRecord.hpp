#pragma once
// Root of the record classes: typed field values, the record's line number and its raw line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "achfile/domain/RecordTypes.hpp"
#include "beanmetadata/Bean.hpp"
#include "beanmetadata/ClassInfo.hpp"
#include "util/Failure.hpp"
#include "util/types/BigDecimal.hpp"

namespace achfile::domain {

class ACHRecord : public beanmetadata::Bean {
 public:
  ~ACHRecord() override = default;

  static const beanmetadata::ClassInfo& classInfo();

  // The family's record type code: "1", "5", "6", "7", "8" or "9".
  virtual std::string getRecordTypeCode() const = 0;

  int32_t getLineNumber() const noexcept { return lineNumber_; }
  ACHRecord& setLineNumber(int32_t lineNumber) noexcept {
    lineNumber_ = lineNumber;
    return *this;
  }
  // The raw line the record was read from (or last rendered to), if any.
  const std::optional<std::string>& getRecord() const noexcept { return record_; }
  ACHRecord& setRecord(std::optional<std::string> record) {
    record_ = std::move(record);
    return *this;
  }

  // False while the record's date fields hold what the reader read from its raw line: from
  // markAsRead until a date setter runs. The writer then copies a date's text from the raw
  // line instead of rendering the leniently read value. True for a record not read.
  bool isDateSetSinceRead() const noexcept { return dateSetSinceRead_; }
  // The reader, once it has filled the record from its raw line.
  void markAsRead() noexcept { dateSetSinceRead_ = false; }

  bool is(RecordTypes type) const { return type.is(getRecordTypeCode()); }
  // length blanks: the value of a reserved field.
  static std::string reserved(int length) { return std::string(length > 0 ? length : 0, ' '); }

  // This record as one of its derived classes; raises InvalidArgumentFailure when it is not one.
  // Every record class has its own classInfo() whose base is that of its C++ base class, so the
  // class check makes the static_cast safe (and costs a few pointer steps, not a dynamic_cast).
  template <typename T>
  T& cast() {
    static_assert(std::is_base_of_v<ACHRecord, T>);
    if (T::classInfo().isAssignableFrom(getClass())) return static_cast<T&>(*this);
    throw util::InvalidArgumentFailure(castMessage(T::classInfo()));
  }
  template <typename T>
  const T& cast() const {
    static_assert(std::is_base_of_v<ACHRecord, T>);
    if (T::classInfo().isAssignableFrom(getClass())) return static_cast<const T&>(*this);
    throw util::InvalidArgumentFailure(castMessage(T::classInfo()));
  }

 protected:
  ACHRecord() = default;
  ACHRecord(const ACHRecord&) = default;
  ACHRecord& operator=(const ACHRecord&) = default;

  // For the date setters (every record class has at most one date field).
  void noteDateSet() noexcept { dateSetSinceRead_ = true; }
  // Replaces the raw line's characters start .. start+width-1 with text, when there is a raw line.
  void rewriteRecord(int start, int width, const std::string& text);
  // For the amount and total setters, after storing: with a raw line, writes the amount in whole
  // cents zero-padded to width (a fraction of a cent raises ArithmeticFailure, none raises
  // MissingValueFailure); without one, nothing.
  void rewriteAmount(const std::optional<util::types::BigDecimal>& amount, int start, int width);
  // For the batch number setters, after storing: none raises MissingValueFailure; else the number
  // zero-padded to 7 goes to positions 87-93 of the raw line, if any.
  void rewriteBatchNumber(const std::optional<int32_t>& batchNumber);

 private:
  std::string castMessage(const beanmetadata::ClassInfo& target) const;

  int32_t lineNumber_ = 0;
  bool dateSetSinceRead_ = true;
  std::optional<std::string> record_;
};

}  // namespace achfile::domain

#pragma once
// Root of the record classes: typed field values, the record's line number and its raw line.
#include <cstdint>
#include <memory>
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
  std::optional<std::string> getRecord() const {
    if (!hasRecord_) return std::nullopt;
    return std::string(line_.get(), lineSize_);
  }
  std::optional<std::string_view> getRecordView() const noexcept {
    if (!hasRecord_) return std::nullopt;
    return std::string_view(line_.get(), lineSize_);
  }
  ACHRecord& setRecord(std::optional<std::string> record);
  // The raw line as a view into text, which the record keeps alive; the line is copied only
  // when a setter rewrites it.
  ACHRecord& setRecordInText(const std::shared_ptr<const std::string>& text, std::string_view line);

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
  // The raw line's characters, writable: copied first unless this record alone holds them.
  char* writableLine();

  int32_t lineNumber_ = 0;
  uint32_t lineSize_ = 0;
  bool hasRecord_ = false;
  bool dateSetSinceRead_ = true;
  std::shared_ptr<const char> line_;  // shares its owner: the input's text or the record's own copy
};

// record as a T, or nullptr when it is not one: the class-tree test of cast(), which costs a few
// pointer steps where a failing dynamic_cast searches the whole type graph.
template <typename T, typename R>
auto recordAs(R* record) -> std::conditional_t<std::is_const_v<R>, const T*, T*> {
  static_assert(std::is_base_of_v<ACHRecord, T> && std::is_base_of_v<ACHRecord, std::remove_const_t<R>>);
  if (record == nullptr || !T::classInfo().isAssignableFrom(record->getClass())) return nullptr;
  return static_cast<std::conditional_t<std::is_const_v<R>, const T*, T*>>(record);
}

}  // namespace achfile::domain

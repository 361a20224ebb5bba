/*
 * Keeps a record's raw line in step with its typed fields. The line is a pointer and a size that
 * share ownership of the text behind them, either the whole input or the record's own string.
 * Setters pass their new value to the rewrite methods, which change only the field's columns and
 * do nothing to a record without a raw line. Shared text is copied before the first real change,
 * so other holders never see it.
 */
#include "achfile/domain/ACHRecord.hpp"

#include <algorithm>
#include <cstring>

#include "achfile/annotation/Declarations.hpp"
#include "achfile/logic/StringUtil.hpp"
#include "beanmetadata/Accessor.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace achfile::domain {

using namespace achfile::annotation;

const beanmetadata::ClassInfo& ACHRecord::classInfo() {
  static const beanmetadata::ClassInfo info(
      "com.velmor.ostrel.domain.ACHRecord", nullptr, nullptr, {},
      {
          BEANMETADATA_READ_ONLY(ACHRecord, RecordTypeCode,
                                 ACHField{.start = 0, .length = 1, .name = "Record Type Code",
                                          .inclusion = InclusionRequirement::MANDATORY, .typeTag = true}),
          BEANMETADATA_PROPERTY(ACHRecord, LineNumber),
          BEANMETADATA_PROPERTY(ACHRecord, Record),
      });
  return info;
}

ACHRecord& ACHRecord::setRecord(std::optional<std::string> record) {
  // Kept apart from the size, so that an empty line still counts as a record.
  hasRecord_ = record.has_value();
  if (!record) {
    line_.reset();
    lineSize_ = 0;
    return *this;
  }
  if (record->size() > UINT32_MAX) throw util::IndexOutOfRangeFailure("record of " + std::to_string(record->size()));
  auto own = std::make_shared<std::string>(std::move(*record));
  lineSize_ = static_cast<uint32_t>(own->size());
  // Shares ownership of the whole string but points at its characters; setRecordInText does the
  // same with a line inside a larger text.
  line_ = std::shared_ptr<const char>(own, own->data());
  return *this;
}

ACHRecord& ACHRecord::setRecordInText(const std::shared_ptr<const std::string>& text, std::string_view line) {
  if (line.size() > UINT32_MAX) throw util::IndexOutOfRangeFailure("record of " + std::to_string(line.size()));
  hasRecord_ = true;
  lineSize_ = static_cast<uint32_t>(line.size());
  // The line must lie inside text, because only text is kept alive.
  line_ = std::shared_ptr<const char>(text, line.data());
  return *this;
}

// Copies of a record share their line too, so the count also separates them. After one copy the
// record is sole owner, and later writes go straight in.
char* ACHRecord::writableLine() {
  // The owner was made non-const (the input's text or a copy of ours), so writing is allowed
  // once nobody else shares it.
  if (line_.use_count() != 1) setRecord(std::string(line_.get(), lineSize_));
  return const_cast<char*>(line_.get());
}

void ACHRecord::rewriteRecord(int start, int width, const std::string& text) {
  if (!hasRecord_) return;
  // A start equal to the line's size is allowed and appends the text.
  if (start < 0 || static_cast<size_t>(start) > lineSize_)
    throw util::IndexOutOfRangeFailure("start " + std::to_string(start) + ", length " + std::to_string(lineSize_));
  const std::string_view current(line_.get(), lineSize_);
  const std::size_t from = static_cast<size_t>(start);
  // Clipped at the line's end: with 90 characters, start 87 and width 7, only 3 are replaced, and
  // a text of 7 extends the line to 94.
  const std::size_t replaced = std::min<std::size_t>(static_cast<size_t>(width), lineSize_ - from);
  // An unchanged field returns early, which spares the copy of a shared line.
  if (current.substr(from, replaced) == text) return;
  if (replaced == text.size()) {
    std::copy(text.begin(), text.end(), writableLine() + from);
    return;
  }
  std::string line(current);
  line.replace(from, replaced, text);
  setRecord(std::move(line));
}

void ACHRecord::rewriteAmount(const std::optional<util::types::BigDecimal>& amount, int start, int width) {
  if (!hasRecord_) return;
  if (!amount) throw util::MissingValueFailure();
  // 12.34 becomes 1234, while 1.005 would be 100.5 cents and raises.
  const int64_t cents = amount->multiplyByPowerOfTen(2).toBigIntegerExact().longValue();
  // The reader calls this for every entry: a value that fits is written in place.
  int64_t limit = 1;
  // The limit is ten to the power of width, capped at 18 digits so that it fits in 64 bits.
  for (int i = 0; i < width && i < 18; ++i) limit *= 10;
  // Negative or too large amounts, and fields running past the line's end, take the general path
  // at the bottom.
  if (cents >= 0 && cents < limit && start >= 0 && width >= 0 && width <= 18 && static_cast<size_t>(start) + width <= lineSize_) {
    char digits[18];
    int64_t rest = cents;
    // Fills from the right: 1234 in width 6 gives "001234".
    for (int i = width - 1; i >= 0; --i, rest /= 10) digits[i] = static_cast<char>('0' + rest % 10);
    // Read lines already hold the same digits: they stay shared.
    if (std::string_view(line_.get() + start, static_cast<size_t>(width)) != std::string_view(digits, width))
      std::copy(digits, digits + width, writableLine() + start);
    return;
  }
  rewriteRecord(start, width, logic::StringUtil::leftPadded(std::to_string(cents), width, '0'));
}

void ACHRecord::rewriteBatchNumber(const std::optional<int32_t>& batchNumber) {
  constexpr int START = 87, WIDTH = 7;
  // Checked before the raw line is looked at, so a missing number raises even without one, unlike
  // a missing amount.
  if (!batchNumber) throw util::MissingValueFailure();
  // Batch 12 becomes "0000012".
  std::string text = logic::StringUtil::leftPadded(std::to_string(*batchNumber), WIDTH, '0');
  rewriteRecord(START, WIDTH, text);
}

std::string ACHRecord::castMessage(const beanmetadata::ClassInfo& target) const {
  return "Cannot cast " + getClass().getName() + " to " + target.getName();
}

}  // namespace achfile::domain

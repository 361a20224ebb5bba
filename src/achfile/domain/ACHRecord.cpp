#include "achfile/domain/ACHRecord.hpp"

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

void ACHRecord::rewriteRecord(int start, int width, const std::string& text) {
  if (!record_) return;
  if (start < 0 || static_cast<size_t>(start) > record_->size())
    throw util::IndexOutOfRangeFailure("start " + std::to_string(start) + ", length " +
                                       std::to_string(record_->size()));
  record_->replace(static_cast<size_t>(start), static_cast<size_t>(width), text);
}

void ACHRecord::rewriteAmount(const std::optional<util::types::BigDecimal>& amount, int start, int width) {
  if (!record_) return;
  if (!amount) throw util::MissingValueFailure();
  const int64_t cents = amount->multiplyByPowerOfTen(2).toBigIntegerExact().longValue();
  // The reader calls this for every entry: a value that fits is written in place.
  int64_t limit = 1;
  for (int i = 0; i < width && i < 18; ++i) limit *= 10;
  if (cents >= 0 && cents < limit && start >= 0 && static_cast<size_t>(start) + width <= record_->size()) {
    int64_t rest = cents;
    for (int i = start + width - 1; i >= start; --i, rest /= 10) (*record_)[i] = static_cast<char>('0' + rest % 10);
    return;
  }
  rewriteRecord(start, width, logic::StringUtil::leftPadded(std::to_string(cents), width, '0'));
}

void ACHRecord::rewriteBatchNumber(const std::optional<int32_t>& batchNumber) {
  constexpr int START = 87, WIDTH = 7;
  if (!batchNumber) throw util::MissingValueFailure();
  std::string text = logic::StringUtil::leftPadded(std::to_string(*batchNumber), WIDTH, '0');
  rewriteRecord(START, WIDTH, text);
}

std::string ACHRecord::castMessage(const beanmetadata::ClassInfo& target) const {
  return "Cannot cast " + getClass().getName() + " to " + target.getName();
}

}  // namespace achfile::domain

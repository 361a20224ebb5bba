#pragma once
// Conversions between a field's text in the line and its typed value, in both directions, with
// the memo of converter choices. One per reader and one per writer: it is not shared.
#include <cstdint>
#include <string>
#include <string_view>

#include "achfile/logic/ConverterMemo.hpp"
#include "achfile/metadata/ACHBeanMetadata.hpp"
#include "achfile/metadata/ACHFieldMetadata.hpp"
#include "beanmetadata/Value.hpp"
#include "util/types/BigDecimal.hpp"
#include "util/types/BigInteger.hpp"
#include "util/types/Date.hpp"

namespace achfile::logic {

class ACHFieldConversionSupport {
 public:
  using Bean = metadata::ACHBeanMetadata;
  using Field = metadata::ACHFieldMetadata;

  // The typed value of a field's text (exactly as cut from the line, never all blanks), of the
  // field's value type. A text field gets the text unchanged. Failures: BeanMetadataException,
  // "Error during converter method invocation" with the converter's failure as cause.
  beanmetadata::Value valueToField(std::string_view text, const Bean& bean, const Field& field);
  // The field text of a present value of the field's value type (padded, not cut).
  std::string fieldToValue(const beanmetadata::Value& value, const Bean& bean, const Field& field);
  // The common step: choose the converter for the direction and types, then run it. Without a
  // converter: the value itself for equal types, its text form for a present value converted to
  // text, else BeanMetadataException "<signature> converter method not found ".
  beanmetadata::Value convert(Direction direction, const beanmetadata::Value& value, const Bean& bean,
                              const Field& field, beanmetadata::ValueType source, beanmetadata::ValueType target);

  ConverterMemo& memo() noexcept { return memo_; }
  const ConverterMemo& memo() const noexcept { return memo_; }

  // Reading converters. Numbers must be digits only: "Cannot parse string '<trimmed text>' to
  // number for field <descriptor text>" (ACHException, logged). Integers keep their low-order bits.
  static int16_t valueStringToShort(std::string_view text, const Bean& bean, const Field& field);
  static int32_t valueStringToInteger(std::string_view text, const Bean& bean, const Field& field);
  static int64_t valueStringToLong(std::string_view text, const Bean& bean, const Field& field);
  static util::types::BigInteger valueStringToBigInteger(std::string_view text, const Bean& bean, const Field& field);
  // Whole cents: 0000012345 is 123.45, 0000012300 is 123 (the fewest places, 0 to 2).
  static util::types::BigDecimal valueStringToBigDecimal(std::string_view text, const Bean& bean, const Field& field);
  // Lenient parse under the field's date pattern (see DatePattern).
  static util::types::Date valueStringToDate(std::string_view text, const Bean& bean, const Field& field);

  // Writing converters.
  static std::string fieldStringToString(const std::string& value, const Bean& bean, const Field& field);
  static std::string fieldShortToString(int16_t value, const Bean& bean, const Field& field);
  static std::string fieldIntegerToString(int32_t value, const Bean& bean, const Field& field);
  static std::string fieldLongToString(int64_t value, const Bean& bean, const Field& field);
  static std::string fieldBigIntegerToString(const util::types::BigInteger& value, const Bean& bean, const Field& field);
  // Whole cents, zero-padded; a fraction of a cent raises ArithmeticFailure.
  static std::string fieldBigDecimalToString(const util::types::BigDecimal& value, const Bean& bean, const Field& field);
  static std::string fieldDateToString(const util::types::Date& value, const Bean& bean, const Field& field);

  // The digits-only step of every number converter.
  static util::types::BigDecimal stringToBigDecimal(std::string_view text, const Bean& bean, const Field& field);
  // Divides by 10^places (exactly, with the fewest places not below the value's own).
  static util::types::BigDecimal moveDecimalRight(const util::types::BigDecimal& value, int places) {
    return value.divideByPowerOfTen(places);
  }
  // Multiplies by 10^places.
  static util::types::BigDecimal moveDecimalLeft(const util::types::BigDecimal& value, int places) {
    return value.multiplyByPowerOfTen(places);
  }
  // Decimal digits preceded by zeros up to width.
  static std::string padNumber(const util::types::BigInteger& value, int width);
  // The text followed by blanks up to width.
  static std::string padString(std::string_view value, int width);

 private:
  ConverterMemo memo_;
};

}  // namespace achfile::logic

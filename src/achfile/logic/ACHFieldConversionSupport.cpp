/*
 * Converts between the fixed-width text of a record and typed bean fields. A conversion enters
 * through valueToField, fieldToValue or convert, which ask the memo for a converter by direction
 * and types; table entries adapt the typed static functions to one signature for reading and one
 * for writing. Reading checks digits and dates, and writing pads or formats. A failure inside a
 * converter is wrapped in BeanMetadataException with its cause, while a missing converter is
 * reported by signature.
 */
#include "achfile/logic/ACHFieldConversionSupport.hpp"

#include <array>

#include "achfile/logic/ACHErrorMixIn.hpp"
#include "achfile/logic/DatePattern.hpp"
#include "achfile/logic/StringUtil.hpp"
#include "beanmetadata/BeanMetadataException.hpp"

namespace achfile::logic {

using beanmetadata::BeanMetadataException;
using beanmetadata::Value;
using beanmetadata::ValueType;
using util::types::BigDecimal;
using util::types::BigInteger;
using util::types::Date;

namespace {

using Support = ACHFieldConversionSupport;
using Bean = Support::Bean;
using Field = Support::Field;

// Gives a typed reader the uniform signature of the table by wrapping its result in a Value.
template <auto F>
Value readInto(std::string_view text, const Bean& bean, const Field& field) {
  return Value(F(text, bean, field));
}

// T must match the entry's source type, since get<T>() is called on that trust. An absent value is
// refused first, so the typed writers never see one.
template <typename T, auto F>
std::string writeFrom(const Value& value, const Bean& bean, const Field& field) {
  if (value.isNone()) throw util::MissingValueFailure();
  return F(value.get<T>(), bean, field);
}

// Six readers and seven writers. Each row sets one of the two function pointers, and convert()
// relies on that by testing read alone. The array size has to follow the number of rows.
constexpr std::array<Converter, 13> CONVERTERS = {{
    {"valueStringToShort", ValueType::String, ValueType::Short, &readInto<&Support::valueStringToShort>},
    {"valueStringToInteger", ValueType::String, ValueType::Integer, &readInto<&Support::valueStringToInteger>},
    {"valueStringToLong", ValueType::String, ValueType::Long, &readInto<&Support::valueStringToLong>},
    {"valueStringToBigInteger", ValueType::String, ValueType::BigInteger, &readInto<&Support::valueStringToBigInteger>},
    {"valueStringToBigDecimal", ValueType::String, ValueType::BigDecimal, &readInto<&Support::valueStringToBigDecimal>},
    {"valueStringToDate", ValueType::String, ValueType::Date, &readInto<&Support::valueStringToDate>},
    {"fieldStringToString", ValueType::String, ValueType::String, nullptr,
     &writeFrom<std::string, &Support::fieldStringToString>},
    {"fieldShortToString", ValueType::Short, ValueType::String, nullptr, &writeFrom<int16_t, &Support::fieldShortToString>},
    {"fieldIntegerToString", ValueType::Integer, ValueType::String, nullptr,
     &writeFrom<int32_t, &Support::fieldIntegerToString>},
    {"fieldLongToString", ValueType::Long, ValueType::String, nullptr, &writeFrom<int64_t, &Support::fieldLongToString>},
    {"fieldBigIntegerToString", ValueType::BigInteger, ValueType::String, nullptr,
     &writeFrom<BigInteger, &Support::fieldBigIntegerToString>},
    {"fieldBigDecimalToString", ValueType::BigDecimal, ValueType::String, nullptr,
     &writeFrom<BigDecimal, &Support::fieldBigDecimalToString>},
    {"fieldDateToString", ValueType::Date, ValueType::String, nullptr, &writeFrom<Date, &Support::fieldDateToString>},
}};

// Being noreturn, it lets the catch blocks that call it end without returning a value.
[[noreturn]] void converterFailed(const std::exception& e) {
  throw BeanMetadataException("Error during converter method invocation", util::causeOf(e));
}

// The field's compiled pattern; compiled here only for a descriptor the collector did not check.
const DatePattern& patternOf(const Field& field, std::optional<DatePattern>& local) {
  if (const DatePattern* compiled = field.getCompiledDateFormat()) return *compiled;
  // The pattern is built in the caller's optional, so the returned reference stays valid after
  // this call.
  return local.emplace(DatePattern::compile(field.getDateFormat().value_or("")));
}

}  // namespace

// These words are the prefixes of the converter names in the table.
std::string_view directionWord(Direction direction) noexcept { return direction == Direction::Value ? "value" : "field"; }

// Name, source and target must all match; otherwise the result is null. A found pointer refers to
// the static table and does not expire.
const Converter* ConverterRegistry::find(std::string_view name, ValueType source, ValueType target) {
  for (const Converter& c : CONVERTERS)
    if (c.name == name && c.source == source && c.target == target) return &c;
  return nullptr;
}

std::span<const Converter> ConverterRegistry::all() { return CONVERTERS; }

Value Support::valueToField(std::string_view text, const Bean& bean, const Field& field) {
  const ConverterMemo::Choice& choice = memo_.choose(Direction::Value, ValueType::String, field.getType());
  if (!choice.converter || !choice.converter->read) {
    // The table has no String-to-String reader, so text reaching this line is stored as it is,
    // padding included.
    if (field.getType() == ValueType::String) return Value(std::string(text));
    throw BeanMetadataException(choice.signature + " converter method not found ");
  }
  try {
    return choice.converter->read(text, bean, field);
  } catch (const std::exception& e) {
    converterFailed(e);
  }
}

std::string Support::fieldToValue(const Value& value, const Bean& bean, const Field& field) {
  const ConverterMemo::Choice& choice = memo_.choose(Direction::Field, field.getType(), ValueType::String);
  if (!choice.converter || !choice.converter->write) {
    // Without a writer the text goes out unpadded. An absent value cannot be rendered and ends in
    // the exception below, even for a String field.
    if (field.getType() == ValueType::String && value.hasValue()) return value.get<std::string>();
    if (value.hasValue()) return value.toText();
    throw BeanMetadataException(choice.signature + " converter method not found ");
  }
  try {
    return choice.converter->write(value, bean, field);
  } catch (const std::exception& e) {
    converterFailed(e);
  }
}

Value Support::convert(Direction direction, const Value& value, const Bean& bean, const Field& field, ValueType source,
                       ValueType target) {
  const ConverterMemo::Choice& choice = memo_.choose(direction, source, target);
  const Converter* c = choice.converter;
  if (!c) {
    // Equal types pass the value through unchanged, even when it is absent; this test therefore
    // comes before the one for a present value.
    if (source == target) return value;
    if (value.hasValue() && target == ValueType::String) return Value(value.toText());
    throw BeanMetadataException(choice.signature + " converter method not found ");
  }
  try {
    if (c->read) {
      if (value.isNone()) throw util::MissingValueFailure();
      return c->read(value.get<std::string>(), bean, field);
    }
    return Value(c->write(value, bean, field));
  } catch (const std::exception& e) {
    converterFailed(e);
  }
}

BigDecimal Support::stringToBigDecimal(std::string_view text, const Bean&, const Field& field) {
  // A lambda, so the message is built and logged just when parsing fails. Trimming makes an
  // all-blank field show as ''.
  auto cannotParse = [&] {
    return ACHErrorMixIn::error("Cannot parse string '" + std::string(StringUtil::trim(text)) +
                                "' to number for field " + field.toString());
  };
  // Every number field of the layouts has at most 18 digits, which always fit in 64 bits:
  // they are summed while they are checked.
  constexpr std::size_t ALWAYS_FITS = 18;
  if (text.size() > ALWAYS_FITS) {
    if (!StringUtil::isNumeric(text)) throw cannotParse();
    return BigDecimal::valueOf(BigInteger::parse(text).longValue());
  }
  if (text.empty()) throw cannotParse();
  int64_t value = 0;
  for (char c : text) {
    // Unsigned subtraction wraps below '0', so one comparison rejects both sides: a space gives 32
    // - 48, a huge number, and fails like a letter. For "0042" the sum runs 0, 0, 4, 42.
    const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
    if (digit > 9) throw cannotParse();
    value = value * 10 + digit;
  }
  return BigDecimal::valueOf(value);
}

// The parsed number has no decimals, so its unscaled value is the number itself. A four-digit
// count reaches at most 9999, within the 32767 of int16_t.
int16_t Support::valueStringToShort(std::string_view text, const Bean& bean, const Field& field) {
  return BigInteger(stringToBigDecimal(text, bean, field).unscaledValue()).shortValue();
}

int32_t Support::valueStringToInteger(std::string_view text, const Bean& bean, const Field& field) {
  return BigInteger(stringToBigDecimal(text, bean, field).unscaledValue()).intValue();
}

int64_t Support::valueStringToLong(std::string_view text, const Bean& bean, const Field& field) {
  return stringToBigDecimal(text, bean, field).unscaledValue();
}

BigInteger Support::valueStringToBigInteger(std::string_view text, const Bean& bean, const Field& field) {
  return stringToBigDecimal(text, bean, field).toBigIntegerExact();
}

// The two places here and in fieldBigDecimalToString must stay equal, or an amount would not
// survive reading and writing back.
BigDecimal Support::valueStringToBigDecimal(std::string_view text, const Bean& bean, const Field& field) {
  return moveDecimalRight(stringToBigDecimal(text, bean, field), 2);
}

Date Support::valueStringToDate(std::string_view text, const Bean&, const Field& field) {
  const std::optional<std::string>& pattern = field.getDateFormat();
  // Tested before patternOf, whose fallback would otherwise compile an empty pattern.
  if (!pattern || pattern->empty())
    throw ACHErrorMixIn::error("Date pattern should be specified for field " + field.toString());
  std::optional<DatePattern> local;
  const DatePattern& compiled = patternOf(field, local);
  try {
    return compiled.parse(text);
  } catch (const DateParseFailure& e) {
    // Through valueToField the caller gets a chain: BeanMetadataException, then this exception,
    // then the DateParseFailure.
    throw ACHErrorMixIn::error("Error parsing date " + std::string(text) + " with pattern " + *pattern + " for field " +
                                   field.toString(),
                               e);
  }
}

std::string Support::fieldStringToString(const std::string& value, const Bean&, const Field& field) {
  return padString(value, field.getLength());
}

std::string Support::fieldShortToString(int16_t value, const Bean&, const Field& field) {
  return padNumber(value, field.getLength());
}

std::string Support::fieldIntegerToString(int32_t value, const Bean&, const Field& field) {
  return padNumber(value, field.getLength());
}

std::string Support::fieldLongToString(int64_t value, const Bean&, const Field& field) {
  return padNumber(value, field.getLength());
}

std::string Support::fieldBigIntegerToString(const BigInteger& value, const Bean&, const Field& field) {
  return padNumber(value, field.getLength());
}

std::string Support::fieldBigDecimalToString(const BigDecimal& value, const Bean&, const Field& field) {
  // The shift has to precede the exact conversion, because an amount with cents, such as 12.34, is
  // not a whole number before it.
  return padNumber(moveDecimalLeft(value, 2).toBigIntegerExact(), field.getLength());
}

// The width comes from the pattern; unlike the other writers, this one does not pad to the field's
// length.
std::string Support::fieldDateToString(const Date& value, const Bean&, const Field& field) {
  std::optional<DatePattern> local;
  return patternOf(field, local).format(value);
}

// Zeros go on the left: 42 at width 4 becomes "0042".
std::string Support::padNumber(const BigInteger& value, int width) {
  return StringUtil::leftPadded(value.toString(), width, '0');
}

std::string Support::padString(std::string_view value, int width) {
  std::string r(value);
  // Text already at or over the width is returned whole, not cut. The signed comparison also keeps
  // a negative width from turning into a huge padding count.
  if (static_cast<int64_t>(r.size()) < width) r.append(width - r.size(), ' ');
  return r;
}

}  // namespace achfile::logic

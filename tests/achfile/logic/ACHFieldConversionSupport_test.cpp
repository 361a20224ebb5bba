// Reading field texts into values and writing values as field texts.
#include <gtest/gtest.h>

#include "../../beanmetadata/SampleBean.hpp"
#include "../../support/LogCapture.hpp"
#include "achfile/domain/BatchControl.hpp"
#include "achfile/domain/FileControl.hpp"
#include "achfile/domain/FileHeader.hpp"
#include "achfile/domain/addenda/AddendaRecords.hpp"
#include "achfile/domain/addenda/iat/IATAddendaRecords.hpp"
#include "achfile/domain/detail/IdNumberEntryDetails.hpp"
#include "achfile/exception/ACHException.hpp"
#include "achfile/logic/ACHFieldConversionSupport.hpp"
#include "achfile/metadata/ACHMetadata.hpp"
#include "achfile/metadata/ACHMetadataCollector.hpp"
#include "beanmetadata/BeanMetadataException.hpp"

// Layout tables name only the declaration members they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using namespace achfile::domain;
using namespace achfile::logic;
using namespace achfile::metadata;
using beanmetadata::BeanMetadataException;
using beanmetadata::Value;
using beanmetadata::ValueType;
using util::types::BigDecimal;
using util::types::BigInteger;
using util::types::Date;

// The bean and field metadata that each conversion call takes together. Both are references, so
// the metadata must outlive the pair.
struct FieldRef {
  const ACHBeanMetadata& bean;
  const ACHFieldMetadata& field;
};

// The class must be known to the shared metadata and the name must be one of its fields, inherited
// ones included, because both lookups are dereferenced.
FieldRef fieldOf(const beanmetadata::ClassInfo& type, const char* name) {
  const ACHBeanMetadata& bean = *ACHMetadata::shared().getBeanMetadata(type);
  return {bean, *bean.getFieldMetadata(name)};
}

class Conversions : public ::testing::Test {
 protected:
  // Each test runs on a fresh fixture, so the support starts with an empty memo; the test that
  // counts remembered choices depends on it.
  ACHFieldConversionSupport support;
  // Parsed in December 2026: two-digit years run from December 1946 to December 2046.
  ParseClock::Fixed clock{LocalDateTime{Date(2026, 12, 15), 10 * 3600 * 1000}};

  Value read(const FieldRef& f, std::string_view text) { return support.valueToField(text, f.bean, f.field); }
  std::string write(const FieldRef& f, const Value& value) { return support.fieldToValue(value, f.bean, f.field); }
  // The failure a read raises: its message and its innermost cause's message.
  std::pair<std::string, std::string> readFailure(const FieldRef& f, std::string_view text) {
    try {
      read(f, text);
    } catch (const BeanMetadataException& e) {
      // The converter's own failure is wrapped: the outer message says merely that a converter
      // failed, and the reason is in the root cause.
      return {e.messageText(), e.rootCause().messageText()};
    }
    return {"no failure", ""};
  }
};

TEST_F(Conversions, TextFieldsAreReadExactlyAsCut) {
  // Text is padded on the right when written, so trimming the leading blank here would shift the
  // digits by one position on the way back.
  EXPECT_EQ(read(fieldOf(FileHeader::classInfo(), "immediateDestination"), " 123456789").get<std::string>(), " 123456789");
  EXPECT_EQ(read(fieldOf(detail::PPDEntryDetail::classInfo(), "traceNumber"), "12345678     ").get<std::string>(),
            "12345678     ");
}

TEST_F(Conversions, NumbersAreDigitsOnly) {
  auto hash = fieldOf(BatchControl::classInfo(), "entryHash");
  EXPECT_EQ(read(hash, "0000012345").get<BigInteger>(), BigInteger(12345));
  EXPECT_EQ(read(fieldOf(FileControl::classInfo(), "entryAddendaCount"), "99999999").get<int32_t>(), 99999999);
  // Ten nines do not fit 32 bits, whose limit is 2147483647, so this total is held in 64.
  EXPECT_EQ(read(fieldOf(FileControl::classInfo(), "entryHashTotals"), "9999999999").get<int64_t>(), 9999999999LL);
  Value check = read(fieldOf(detail::PPDEntryDetail::classInfo(), "checkDigit"), "7");
  EXPECT_EQ(check.type(), ValueType::Short);
  EXPECT_EQ(check.get<int16_t>(), 7);

  const std::string wrapped = "Error during converter method invocation";
  // The leading blank is refused even though the message shows the text trimmed, nine digits
  // instead of ten characters.
  EXPECT_EQ(readFailure(hash, " 000012345"),
            std::make_pair(wrapped, std::string("Cannot parse string '000012345' to number for field "
                                                "BatchControl->entryHash[BigInteger] ")));
  EXPECT_EQ(readFailure(hash, "00000 2345").second,
            "Cannot parse string '00000 2345' to number for field BatchControl->entryHash[BigInteger] ");
  // A sign is refused as well, and the empty text below is a failure too, not zero.
  EXPECT_EQ(readFailure(hash, "-000012345").second,
            "Cannot parse string '-000012345' to number for field BatchControl->entryHash[BigInteger] ");
  EXPECT_EQ(readFailure(hash, "").second, "Cannot parse string '' to number for field BatchControl->entryHash[BigInteger] ");
}

TEST_F(Conversions, ANumberFailureIsRaisedThroughTheErrorHelper) {
  auto code = fieldOf(detail::PPDEntryDetail::classInfo(), "transactionCode");
  testsupport::LogCapture capture;
  // Called directly, the converter raises the ACHException itself, not wrapped in a
  // BeanMetadataException as after read().
  EXPECT_THROW(ACHFieldConversionSupport::valueStringToInteger("2x", code.bean, code.field),
               achfile::exception::ACHException);
  // One line, where throwError would leave two. The message names EntryDetail although the field
  // was looked up through PPDEntryDetail.
  EXPECT_EQ(capture.lines(), std::vector<std::string>{"ERROR com.velmor.ostrel.logic.ACHErrorMixIn -- Cannot parse string "
                                                      "'2x' to number for field EntryDetail->transactionCode[Integer] "});
}

TEST_F(Conversions, AmountsAreWholeCentsWithTheFewestPlaces) {
  auto amount = fieldOf(detail::PPDEntryDetail::classInfo(), "amount");
  struct Case {
    const char* text;
    const char* value;
  } cases[] = {{"0000012345", "123.45"}, {"0000012340", "123.4"}, {"0000012300", "123"}, {"0000000000", "0"}};
  // The last two digits are cents and trailing zeros are stripped: 0000012340 gives 123.4. Writing
  // scales back to cents and pads, so the same text returns.
  for (const Case& c : cases) {
    Value v = read(amount, c.text);
    EXPECT_EQ(v.get<BigDecimal>().toPlainString(), c.value) << c.text;
    EXPECT_EQ(write(amount, v), c.text);
  }
  // The widest number field: 18 digits.
  auto foreign = fieldOf(addenda::iat::FirstIATAddendaRecord::classInfo(), "foreignPaymentAmount");
  // Eighteen digits must pass exactly in both directions, which a double, good for 15 to 17
  // digits, could not ensure.
  Value widest = read(foreign, "999999999999999999");
  EXPECT_EQ(widest.get<BigDecimal>().toPlainString(), "9999999999999999.99");
  EXPECT_EQ(write(foreign, widest), "999999999999999999");
}

TEST_F(Conversions, DatesParseLenientlyInTheTwoDigitYearWindow) {
  auto created = fieldOf(FileHeader::classInfo(), "fileCreationDate");
  struct Case {
    const char* text;
    Date date;
  } cases[] = {
      {"240229", Date(2024, 2, 29)}, {"230229", Date(2023, 3, 1)},   {"241301", Date(2025, 1, 1)},
      {"240132", Date(2024, 2, 1)},  {"240300", Date(2024, 2, 29)},  {"240015", Date(2023, 12, 15)},
      {"400101", Date(2040, 1, 1)},  {"470101", Date(1947, 1, 1)},   {"461216", Date(1946, 12, 16)},
      {"461215", Date(2046, 12, 15)}, {"461214", Date(2046, 12, 14)},
  };
  // Out-of-range parts roll over: 29 February 2023 becomes 1 March, month 13 becomes January of
  // the next year, day 00 is the last day of the month before, and month 00 is the December
  // before. 470101 would lie past the window as 2047, so it means 1947. The window turns at the
  // clock's moment, 15 December at 10:00: 461215 stays in 2046, while 461216 falls in 1946.
  for (const Case& c : cases) EXPECT_EQ(read(created, c.text).get<Date>(), c.date) << c.text;
  // The pattern has no year, so the year is 1970, not a leap year, and 30 February rolls on to 2
  // March.
  EXPECT_EQ(read(fieldOf(addenda::POSAddendaRecord::classInfo(), "transactionDate"), "0230").get<Date>(),
            Date(1970, 3, 2));
}

TEST_F(Conversions, AnUnparseableDateFailsWithThePatternAndTheParseFailure) {
  auto created = fieldOf(FileHeader::classInfo(), "fileCreationDate");
  testsupport::LogCapture capture;
  // readFailure shows just the outermost and innermost messages; the one that names the pattern
  // and the field is checked by the direct call below.
  EXPECT_EQ(readFailure(created, "ABCDEF"),
            std::make_pair(std::string("Error during converter method invocation"),
                           std::string("Unparseable date: \"ABCDEF\"")));
  try {
    ACHFieldConversionSupport::valueStringToDate("24 229", created.bean, created.field);
    FAIL();
  } catch (const achfile::exception::ACHException& e) {
    EXPECT_EQ(e.messageText(),
              "Error parsing date 24 229 with pattern yyMMdd for field FileHeader->fileCreationDate[Date] ");
  }
  // One line per failure, the first from the read above.
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[1],
            "ERROR com.velmor.ostrel.logic.ACHErrorMixIn -- Error parsing date 24 229 with pattern yyMMdd for field "
            "FileHeader->fileCreationDate[Date] Unparseable date: \"24 229\"");
}

TEST_F(Conversions, ADateFieldWithoutPatternCannotBeRead) {
  // A class description made by hand, with a date field of six positions and no date pattern.
  static const beanmetadata::ClassInfo type(
      "test.Undated", nullptr, &beanmetadata::newInstanceOf<testsupport::SampleBean>, {},
      {BEANMETADATA_PROPERTY(testsupport::SampleBean, Date,
                             achfile::annotation::ACHField{.start = 0, .length = 6, .name = "Date"})});
  auto bean = ACHMetadataCollector().collectBeanMetadata(type);  // unchecked
  const auto& field = *static_cast<const ACHBeanMetadata&>(*bean).getFieldMetadata("date");
  // The gap shows when a value is read, since the collector accepts the class. The message uses
  // the part of the class name after the last dot, Undated.
  EXPECT_EQ(readFailure({static_cast<const ACHBeanMetadata&>(*bean), field}, "240101").second,
            "Date pattern should be specified for field Undated->date[Date] ");
}

TEST_F(Conversions, WritingPadsTextRightAndNumbersLeft) {
  EXPECT_EQ(write(fieldOf(FileHeader::classInfo(), "immediateOrigin"), Value("AB")), "AB        ");
  // The field is ten wide, yet a text of twelve is written whole rather than cut.
  EXPECT_EQ(write(fieldOf(FileHeader::classInfo(), "immediateOrigin"), Value("ABCDEFGHIJKL")), "ABCDEFGHIJKL");
  EXPECT_EQ(write(fieldOf(FileControl::classInfo(), "batchCount"), Value(int32_t{5})), "000005");
  EXPECT_EQ(write(fieldOf(detail::PPDEntryDetail::classInfo(), "checkDigit"), Value(int16_t{3})), "3");
  EXPECT_EQ(write(fieldOf(FileControl::classInfo(), "entryHashTotals"), Value(int64_t{42})), "0000000042");
  EXPECT_EQ(write(fieldOf(BatchControl::classInfo(), "entryHash"), Value(BigInteger(42))), "0000000042");
  EXPECT_EQ(write(fieldOf(FileHeader::classInfo(), "fileCreationDate"), Value(Date(2024, 2, 29))), "240229");
  EXPECT_EQ(write(fieldOf(addenda::POSAddendaRecord::classInfo(), "transactionDate"), Value(Date(1970, 3, 2))), "0302");
  try {
    // 1.234 has a fraction of a cent, which could be written only by rounding.
    write(fieldOf(detail::PPDEntryDetail::classInfo(), "amount"), Value(BigDecimal(1234, 3)));
    FAIL();
  } catch (const BeanMetadataException& e) {
    EXPECT_EQ(e.messageText(), "Error during converter method invocation");
    EXPECT_NE(dynamic_cast<const util::ArithmeticFailure*>(e.cause().get()), nullptr);
  }
}

TEST_F(Conversions, ChoicesAreRememberedOncePerDirectionAndTypes) {
  auto check = fieldOf(detail::PPDEntryDetail::classInfo(), "checkDigit");
  auto trace = fieldOf(detail::PPDEntryDetail::classInfo(), "traceNumber");
  read(check, "1");
  read(check, "2");
  read(trace, "x");
  // Two reads of checkDigit share one entry, and traceNumber adds the second.
  EXPECT_EQ(support.memo().methodNamesCacheSize(), 2u);
  const auto& methods = support.memo().getMethodsCache();
  ASSERT_EQ(methods.size(), 2u);
  EXPECT_NE(methods.at("Short valueStringToShort(String, ACHBeanMetadata, ACHFieldMetadata)"), nullptr);
  // at() throws on an absent key, so the null is a stored answer: text to text needs no converter,
  // and that is remembered too.
  EXPECT_EQ(methods.at("String valueStringToString(String, ACHBeanMetadata, ACHFieldMetadata)"), nullptr);
}

TEST_F(Conversions, ConvertWithoutAConverter) {
  // convert() takes the types as arguments, so this one field serves for all the pairs below.
  auto f = fieldOf(FileHeader::classInfo(), "lineNumber");
  EXPECT_EQ(support.convert(Direction::Value, Value("abc"), f.bean, f.field, ValueType::String, ValueType::String)
                .get<std::string>(),
            "abc");
  // With no converter for the pair, a value can still become text.
  EXPECT_EQ(support.convert(Direction::Field, Value::plainInt(5), f.bean, f.field, ValueType::Int, ValueType::String)
                .get<std::string>(),
            "5");
  try {
    // The method name is built from the type names, and plain int gives valueStringToint, which is
    // not found, unlike valueStringToInteger used above.
    support.convert(Direction::Value, Value("5"), f.bean, f.field, ValueType::String, ValueType::Int);
    FAIL();
  } catch (const BeanMetadataException& e) {
    EXPECT_EQ(e.messageText(),
              "int valueStringToint(String, ACHBeanMetadata, ACHFieldMetadata) converter method not found ");
  }
  // Short does have a converter, and leading zeros do not matter: 0012 is 12.
  EXPECT_EQ(support.convert(Direction::Value, Value("0012"), f.bean, f.field, ValueType::String, ValueType::Short)
                .get<int16_t>(),
            12);
}

}  // namespace

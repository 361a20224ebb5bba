/*
 * Pins down the exact arithmetic of the number and date types. Integers stay within signed 64 bits
 * and raise on overflow, decimals pair an unscaled integer with a count of places and refuse to
 * lose digits, and dates either carry excess fields over or reject them.
 */
#include <gtest/gtest.h>

#include "util/Failure.hpp"
#include "util/types/BigDecimal.hpp"
#include "util/types/BigInteger.hpp"
#include "util/types/Date.hpp"

namespace {

using util::types::BigDecimal;
using util::types::BigInteger;
using util::types::Date;

TEST(BigInteger, ArithmeticThatLeavesSixtyFourBitsRaisesInsteadOfWrapping) {
  EXPECT_EQ(BigInteger::parse("999999999999999999") + BigInteger(1), BigInteger::parse("1000000000000000000"));
  EXPECT_EQ(BigInteger::parse("-42").toString(), "-42");
  EXPECT_THROW(BigInteger(INT64_MAX) + BigInteger(1), util::ArithmeticFailure);
  // INT64_MAX / 2 + 1 is 2 to the 62nd, so doubling it lands exactly one past the maximum.
  EXPECT_THROW(BigInteger(INT64_MAX / 2 + 1) * BigInteger(2), util::ArithmeticFailure);
  EXPECT_THROW(BigInteger::parse("9223372036854775808"), util::ArithmeticFailure);
  // The minimum has no positive counterpart in 64 bits, so its digits are accepted only together
  // with the minus sign.
  EXPECT_EQ(BigInteger::parse("-9223372036854775808").longValue(), INT64_MIN);
  EXPECT_THROW(BigInteger::parse("12a"), util::NumberFormatFailure);
  EXPECT_THROW(BigInteger(1) / BigInteger(0), util::ArithmeticFailure);
  EXPECT_EQ(BigInteger(12345678901LL) % BigInteger(10000000000LL), BigInteger(2345678901LL));
}

TEST(BigDecimal, ComparesByValueAndPrintsItsOwnPlaces) {
  // The second argument counts decimal places: 12300 with 2 places is 123.00, equal in value to
  // 123.
  EXPECT_EQ(BigDecimal(123, 0), BigDecimal(12300, 2));
  EXPECT_LT(BigDecimal(1234, 1), BigDecimal(12341, 2));
  EXPECT_EQ(BigDecimal(12300, 2).toPlainString(), "123.00");
  EXPECT_EQ(BigDecimal(-5, 2).toPlainString(), "-0.05");
  EXPECT_EQ(BigDecimal::parse("-12.30").toPlainString(), "-12.30");
  EXPECT_EQ(BigDecimal(1, 0).add(BigDecimal(25, 2)).toPlainString(), "1.25");
  EXPECT_THROW(BigDecimal::parse("1.2.3"), util::NumberFormatFailure);
}

TEST(BigDecimal, ScaleChangesNeverRound) {
  EXPECT_EQ(BigDecimal(100, 0).setScale(2).toPlainString(), "100.00");
  EXPECT_EQ(BigDecimal(1234, 1).setScale(2).toPlainString(), "123.40");
  // 1.2300 may drop two places because they hold zeros; 12.345 below would lose its 5, so it
  // raises.
  EXPECT_EQ(BigDecimal(12300, 4).setScale(2).toPlainString(), "1.23");
  EXPECT_THROW(BigDecimal(12345, 3).setScale(2), util::ArithmeticFailure);
  EXPECT_THROW(BigDecimal(12345, 3).multiplyByPowerOfTen(2).toBigIntegerExact(), util::ArithmeticFailure);
  // An 18-digit amount in cents times 100 stays within range.
  EXPECT_EQ(BigDecimal(999999999999999999LL, 2).multiplyByPowerOfTen(2).toBigIntegerExact(),
            BigInteger(999999999999999999LL));
}

TEST(BigDecimal, DividingByPowersOfTenKeepsTheFewestPlacesNotBelowItsOwn) {
  EXPECT_EQ(BigDecimal(12345, 0).divideByPowerOfTen(2).toPlainString(), "123.45");
  EXPECT_EQ(BigDecimal(12340, 0).divideByPowerOfTen(2).toPlainString(), "123.4");
  EXPECT_EQ(BigDecimal(12300, 0).divideByPowerOfTen(2).toPlainString(), "123");
  EXPECT_EQ(BigDecimal(0, 0).divideByPowerOfTen(2).toPlainString(), "0");
  // 100.00 divided by 100 keeps its own two places as 1.00, while 12340 with none needs just one,
  // 123.4.
  EXPECT_EQ(BigDecimal(10000, 2).divideByPowerOfTen(2).toPlainString(), "1.00");
}

TEST(Date, LenientFieldsCarryIntoTheNextUnit) {
  EXPECT_EQ(Date::lenient(2024, 2, 29), Date(2024, 2, 29));
  EXPECT_EQ(Date::lenient(2023, 2, 29), Date(2023, 3, 1));
  EXPECT_EQ(Date::lenient(2024, 13, 1), Date(2025, 1, 1));
  EXPECT_EQ(Date::lenient(2024, 1, 32), Date(2024, 2, 1));
  // Day 0 is the day before the first, here the last of February; month 0 likewise is December of
  // the year before.
  EXPECT_EQ(Date::lenient(2024, 3, 0), Date(2024, 2, 29));
  EXPECT_EQ(Date::lenient(2024, 0, 15), Date(2023, 12, 15));
  // A day before 1970 has a negative number, which must convert back unchanged.
  EXPECT_EQ(Date::fromEpochDay(Date(1969, 12, 31).toEpochDay()), Date(1969, 12, 31));
  // The plain constructor does not carry: the date that lenient turns into 1 March is refused
  // here.
  EXPECT_THROW(Date(2023, 2, 29), util::InvalidArgumentFailure);
}

}  // namespace

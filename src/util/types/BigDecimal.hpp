#pragma once
// An exact decimal: a 64-bit unscaled value and a scale (decimal places, 0 to 18).
// Equality and order compare values, never scales: 123 equals 123.00.
// Anything that would leave the 64-bit range or drop a non-zero digit raises util::ArithmeticFailure.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/types/BigInteger.hpp"

namespace util::types {

class BigDecimal {
 public:
  static constexpr int MAX_SCALE = 18;

  constexpr BigDecimal() noexcept = default;
  // unscaled / 10^scale; a scale outside 0..MAX_SCALE raises ArithmeticFailure.
  BigDecimal(int64_t unscaled, int scale);
  static BigDecimal valueOf(int64_t whole) { return BigDecimal(whole, 0); }
  // "123", "-0.5", "+12.30": sign, digits, optional point with digits. Else NumberFormatFailure.
  static BigDecimal parse(std::string_view text);

  int64_t unscaledValue() const noexcept { return unscaled_; }
  int scale() const noexcept { return scale_; }
  int signum() const noexcept { return unscaled_ > 0 ? 1 : (unscaled_ < 0 ? -1 : 0); }

  // The same value with exactly newScale places; refuses to drop a non-zero digit.
  BigDecimal setScale(int newScale) const;
  // The same value with the fewest places (no trailing zeros after the point).
  BigDecimal stripTrailingZeros() const;
  // This value divided by 10^places, exactly, with the places closest to this value's own.
  BigDecimal divideByPowerOfTen(int places) const;
  // This value multiplied by 10^places, exactly.
  BigDecimal multiplyByPowerOfTen(int places) const;
  // The value as a whole number; refuses a non-zero fraction.
  BigInteger toBigIntegerExact() const;

  BigDecimal add(const BigDecimal& other) const;
  BigDecimal subtract(const BigDecimal& other) const;
  BigDecimal negate() const;
  BigDecimal operator+(const BigDecimal& o) const { return add(o); }
  BigDecimal operator-(const BigDecimal& o) const { return subtract(o); }
  BigDecimal& operator+=(const BigDecimal& o) { return *this = add(o); }

  // -1, 0 or 1 by value.
  int compareTo(const BigDecimal& other) const noexcept;
  friend bool operator==(const BigDecimal& a, const BigDecimal& b) noexcept { return a.compareTo(b) == 0; }
  friend std::strong_ordering operator<=>(const BigDecimal& a, const BigDecimal& b) noexcept {
    return a.compareTo(b) <=> 0;
  }

  // Plain text with this value's own places: "123.45", "123", "-0.50".
  std::string toPlainString() const;
  std::string toString() const { return toPlainString(); }

 private:
  int64_t unscaled_ = 0;
  int scale_ = 0;
};

}  // namespace util::types

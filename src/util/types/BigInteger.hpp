#pragma once
// A whole number held in 64 bits. Every integer the system reads has at most 18 digits;
// arithmetic that would leave the 64-bit range raises util::ArithmeticFailure instead of wrapping.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace util::types {

class BigInteger {
 public:
  constexpr BigInteger() noexcept = default;
  constexpr BigInteger(int64_t value) noexcept : value_(value) {}  // NOLINT: implicit like a number

  // Decimal digits with an optional leading '-' or '+'; anything else raises NumberFormatFailure,
  // a value beyond 64 bits raises ArithmeticFailure.
  static BigInteger parse(std::string_view text);

  int64_t longValue() const noexcept { return value_; }
  int32_t intValue() const noexcept { return static_cast<int32_t>(static_cast<uint32_t>(value_)); }
  int16_t shortValue() const noexcept { return static_cast<int16_t>(static_cast<uint16_t>(value_)); }
  int signum() const noexcept { return value_ > 0 ? 1 : (value_ < 0 ? -1 : 0); }

  BigInteger add(const BigInteger& other) const;
  BigInteger subtract(const BigInteger& other) const;
  BigInteger multiply(const BigInteger& other) const;
  // Truncating division and its remainder (sign of the dividend); by zero raises ArithmeticFailure.
  BigInteger divide(const BigInteger& other) const;
  BigInteger remainder(const BigInteger& other) const;
  BigInteger negate() const;

  BigInteger operator+(const BigInteger& o) const { return add(o); }
  BigInteger operator-(const BigInteger& o) const { return subtract(o); }
  BigInteger operator*(const BigInteger& o) const { return multiply(o); }
  BigInteger operator/(const BigInteger& o) const { return divide(o); }
  BigInteger operator%(const BigInteger& o) const { return remainder(o); }
  BigInteger& operator+=(const BigInteger& o) { return *this = add(o); }

  friend constexpr bool operator==(const BigInteger&, const BigInteger&) noexcept = default;
  friend constexpr auto operator<=>(const BigInteger&, const BigInteger&) noexcept = default;

  // Decimal digits, '-' before a negative value, no leading zeros.
  std::string toString() const { return std::to_string(value_); }

 private:
  int64_t value_ = 0;
};

}  // namespace util::types

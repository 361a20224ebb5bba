/*
 * Does whole-number arithmetic in 64 bits and raises ArithmeticFailure where the result would not
 * fit. Sums, differences and products rely on checked builtins, while division, remainder and
 * negation test beforehand for the few operands that have no valid result. Each operation returns
 * a new value and leaves its operands alone.
 */
#include "util/types/BigInteger.hpp"

#include "util/Failure.hpp"

namespace util::types {
namespace {

[[noreturn]] void overflow() { throw ArithmeticFailure("BigInteger would overflow"); }

}  // namespace

BigInteger BigInteger::parse(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    i = 1;
  }
  // True for empty text and for a lone sign, since no digit follows in either case.
  if (i == text.size()) throw NumberFormatFailure("For input string: \"" + std::string(text) + "\"");
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c < '0' || c > '9') throw NumberFormatFailure("For input string: \"" + std::string(text) + "\"");
    // Accumulate towards the negative side, which holds one more value than the positive one.
    if (__builtin_mul_overflow(value, int64_t{10}, &value) || __builtin_sub_overflow(value, int64_t{c - '0'}, &value))
      overflow();
  }
  if (!negative) {
    // "9223372036854775808" accumulates to INT64_MIN, which has no positive counterpart; with a
    // leading '-' the same digits are a valid value.
    if (value == INT64_MIN) overflow();
    value = -value;
  }
  return BigInteger(value);
}

BigInteger BigInteger::add(const BigInteger& other) const {
  int64_t r;
  if (__builtin_add_overflow(value_, other.value_, &r)) overflow();
  return BigInteger(r);
}

BigInteger BigInteger::subtract(const BigInteger& other) const {
  int64_t r;
  if (__builtin_sub_overflow(value_, other.value_, &r)) overflow();
  return BigInteger(r);
}

BigInteger BigInteger::multiply(const BigInteger& other) const {
  int64_t r;
  if (__builtin_mul_overflow(value_, other.value_, &r)) overflow();
  return BigInteger(r);
}

BigInteger BigInteger::divide(const BigInteger& other) const {
  if (other.value_ == 0) throw ArithmeticFailure("BigInteger divide by zero");
  // The quotient would be 2^63, one more than the largest value, and the plain division is
  // undefined in C++.
  if (value_ == INT64_MIN && other.value_ == -1) overflow();
  return BigInteger(value_ / other.value_);
}

BigInteger BigInteger::remainder(const BigInteger& other) const {
  if (other.value_ == 0) throw ArithmeticFailure("BigInteger divide by zero");
  // Dividing by -1 never leaves a remainder. Answering early also avoids INT64_MIN % -1, which is
  // undefined in C++.
  if (other.value_ == -1) return BigInteger(0);
  return BigInteger(value_ % other.value_);
}

BigInteger BigInteger::negate() const {
  if (value_ == INT64_MIN) overflow();
  return BigInteger(-value_);
}

}  // namespace util::types

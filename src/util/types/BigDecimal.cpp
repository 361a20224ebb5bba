/*
 * Keeps a decimal exact by working on its unscaled integer and moving the scale separately, with a
 * table of powers of ten to bring two scales together. The public constructor refuses a scale
 * outside 0 to 18, so a scale, or the gap between two of them, can index that table directly.
 * Steps that could outgrow 64 bits go through checked builtins or scaleUp, and divisions that
 * shrink the scale test the remainder first. A failure therefore raises before a result exists,
 * and the operands stay unchanged.
 */
#include "util/types/BigDecimal.hpp"

#include "util/Failure.hpp"

namespace util::types {
namespace {

// Entry n is 10^n for n from 0 to MAX_SCALE. The table ends there because 10^19 no longer fits a
// signed 64-bit value.
constexpr int64_t POWERS_OF_TEN[] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000,
                                     100000000000000000,
                                     1000000000000000000};

[[noreturn]] void overflow() { throw ArithmeticFailure("BigDecimal would overflow"); }
[[noreturn]] void roundingNecessary() { throw ArithmeticFailure("Rounding necessary"); }

void checkScale(int scale) {
  if (scale < 0 || scale > BigDecimal::MAX_SCALE) throw ArithmeticFailure("BigDecimal scale out of range");
}

// Callers pass a places that is zero or more; it is used as a table index without a check for
// negative values.
int64_t scaleUp(int64_t unscaled, int places) {
  if (places == 0) return unscaled;
  // multiplyByPowerOfTen can ask for more places than the table has. Zero stays zero at any power,
  // while even 1 times 10^19 is beyond 64 bits, so the answer is known without a lookup.
  if (places > BigDecimal::MAX_SCALE) {
    if (unscaled == 0) return 0;
    overflow();
  }
  int64_t r;
  if (__builtin_mul_overflow(unscaled, POWERS_OF_TEN[places], &r)) overflow();
  return r;
}

}  // namespace

BigDecimal::BigDecimal(int64_t unscaled, int scale) : unscaled_(unscaled), scale_(scale) { checkScale(scale); }

// Reads all digits as one integer and counts those after the point: "-0.50" becomes 50 with scale
// 2, then -50. The magnitude is built without its sign and stays non-negative, so the final
// negation cannot overflow. More than 18 digits after the point are refused by the constructor,
// even if they are all zeros.
BigDecimal BigDecimal::parse(std::string_view text) {
  auto bad = [&]() -> NumberFormatFailure { return NumberFormatFailure("Character array is missing \"exponent\" mark 'e' or 'E'."); };
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t unscaled = 0;
  int scale = 0;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    // Only the first point is accepted here; a second one falls through to the digit test and is
    // refused.
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') throw bad();
    digits = true;
    if (__builtin_mul_overflow(unscaled, int64_t{10}, &unscaled) || __builtin_add_overflow(unscaled, int64_t{c - '0'}, &unscaled))
      overflow();
    if (point) ++scale;
  }
  // Catches empty text, a lone sign and a lone point, none of which reach the digit branch.
  if (!digits) throw bad();
  return BigDecimal(negative ? -unscaled : unscaled, scale);
}

BigDecimal BigDecimal::setScale(int newScale) const {
  checkScale(newScale);
  if (newScale >= scale_) return BigDecimal(scaleUp(unscaled_, newScale - scale_), newScale);
  // Fewer places are wanted, so the dropped digits must all be zero: 1.20 to one place is 120 / 10
  // = 12, while 1.25 leaves remainder 5 and raises.
  int64_t divisor = POWERS_OF_TEN[scale_ - newScale];
  if (unscaled_ % divisor != 0) roundingNecessary();
  return BigDecimal(unscaled_ / divisor, newScale);
}

BigDecimal BigDecimal::stripTrailingZeros() const {
  BigDecimal r = *this;
  if (r.unscaled_ == 0) return BigDecimal(0, 0);
  // Stops at scale 0, so zeros before the point survive: 123.00 becomes 123, but 100 stays 100.
  while (r.scale_ > 0 && r.unscaled_ % 10 == 0) {
    r.unscaled_ /= 10;
    --r.scale_;
  }
  return r;
}

BigDecimal BigDecimal::divideByPowerOfTen(int places) const {
  if (places < 0) return multiplyByPowerOfTen(-places);
  // Drop the trailing zeros the division made, but keep at least the original places.
  int64_t unscaled = unscaled_;
  // Dividing only raises the scale; the digits stay as they are until the loop strips zeros.
  // 123.00 by 10^2 starts as 12300 with scale 4 and ends as 123 with scale 2, which is 1.23.
  int scale = scale_ + places;
  while (scale > scale_ && unscaled % 10 == 0) {
    unscaled /= 10;
    --scale;
  }
  // Checked after the stripping, because removed zeros can bring a scale above 18 back into range.
  if (scale > MAX_SCALE) overflow();
  return BigDecimal(unscaled, scale);
}

BigDecimal BigDecimal::multiplyByPowerOfTen(int places) const {
  if (places < 0) return divideByPowerOfTen(-places);
  // Use up places first, so an 18-digit amount times 100 stays within range.
  if (places <= scale_) return BigDecimal(unscaled_, scale_ - places);
  // The scale is used up and the rest goes into the digits: 1.5 times 10^3 is 15 scaled up by 2
  // places, 1500.
  return BigDecimal(scaleUp(unscaled_, places - scale_), 0);
}

BigInteger BigDecimal::toBigIntegerExact() const {
  int64_t divisor = POWERS_OF_TEN[scale_];
  if (unscaled_ % divisor != 0) roundingNecessary();
  return BigInteger(unscaled_ / divisor);
}

BigDecimal BigDecimal::add(const BigDecimal& other) const {
  // Both values are brought to the larger scale, so no digit is lost: 1.5 + 0.25 is 150 + 25 = 175
  // with scale 2.
  int scale = scale_ > other.scale_ ? scale_ : other.scale_;
  int64_t a = scaleUp(unscaled_, scale - scale_);
  int64_t b = scaleUp(other.unscaled_, scale - other.scale_);
  int64_t r;
  if (__builtin_add_overflow(a, b, &r)) overflow();
  return BigDecimal(r, scale);
}

BigDecimal BigDecimal::subtract(const BigDecimal& other) const { return add(other.negate()); }

BigDecimal BigDecimal::negate() const {
  // The smallest 64-bit value has no positive counterpart.
  if (unscaled_ == INT64_MIN) overflow();
  return BigDecimal(-unscaled_, scale_);
}

int BigDecimal::compareTo(const BigDecimal& other) const noexcept {
  // 128 bits hold any 64-bit value times 10^18.
  __int128 a = unscaled_, b = other.unscaled_;
  // At most one of the two sides is scaled, the one with fewer places: 1.5 against 1.50 compares
  // 15 * 10 with 150. Nothing here raises, which noexcept relies on.
  if (scale_ < other.scale_) a *= POWERS_OF_TEN[other.scale_ - scale_];
  if (other.scale_ < scale_) b *= POWERS_OF_TEN[scale_ - other.scale_];
  return a < b ? -1 : (a > b ? 1 : 0);
}

std::string BigDecimal::toPlainString() const {
  bool negative = unscaled_ < 0;
  // Digits of the magnitude; unsigned so that INT64_MIN has one.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(unscaled_) : static_cast<uint64_t>(unscaled_);
  std::string digits = std::to_string(magnitude);
  if (scale_ > 0) {
    // Pads so that one digit remains before the point: 5 with scale 2 becomes "005", then "0.05".
    // The sign goes in last so that it is not counted as a digit.
    if (digits.size() <= static_cast<size_t>(scale_)) digits.insert(0, scale_ - digits.size() + 1, '0');
    digits.insert(digits.size() - scale_, 1, '.');
  }
  if (negative) digits.insert(0, 1, '-');
  return digits;
}

}  // namespace util::types

/*
 * Computes the check digit of a bank routing number and compares a given digit with it. checkDigit
 * tests the form of its own digit argument, then leaves the validation of aba to
 * calculateCheckDigit, so both report a bad number in the same way.
 */
#include "delegate/CheckDigitHelper.hpp"

#include <string_view>

#include "util/Failure.hpp"
#include "util/log/Logger.hpp"

namespace delegate {
namespace {

const util::log::Logger& logger() {
  static const util::log::Logger& l = util::log::getLogger("com.Brevantis.Norquill.delegate.CheckDigitHelper");
  return l;
}

// The characters Java counts as white space below 0x80.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r\x1c\x1d\x1e\x1f";

// Text of white space only gives an empty view, which the caller reports as empty. The view points
// into the caller's string and must not outlive it.
std::string_view strip(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kWhiteSpace);
  return text.substr(first, last - first + 1);
}

bool isAllAsciiDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

int CheckDigitHelper::calculateCheckDigit(const std::optional<std::string>& aba) {
  const std::string_view stripped = aba ? strip(*aba) : std::string_view();
  if (stripped.empty()) {
    logger().error("CheckDigitHelper -- aba is empty");
    throw util::PlainError(std::string("aba is empty"));
  }
  // The length is taken after stripping, so blanks around eight digits do no harm, while a blank
  // between them fails the digit test below.
  if (stripped.size() != 8) {
    logger().error("CheckDigitHelper -- ABA number is not 8 characters: {}", *aba);
    throw util::PlainError(std::string("ABA number is not 8 characters"));
  }
  if (!isAllAsciiDigits(stripped)) {
    logger().error("CheckDigitHelper -- aba needs to be only digits");
    throw util::PlainError(std::string("aba needs to be only digits"));
  }
  static constexpr int kWeights[8] = {3, 7, 1, 3, 7, 1, 3, 7};
  int sum = 0;
  for (int i = 0; i < 8; ++i) sum += (stripped[i] - '0') * kWeights[i];
  // The outer remainder turns 10 into 0. For 12345678 the weighted sum is 150, so 10 - 0 = 10
  // gives 0; for 12345679 it is 157, which gives 3.
  return (10 - sum % 10) % 10;
}

bool CheckDigitHelper::checkDigit(const std::optional<std::string>& aba, const std::optional<std::string>& checkDigit) {
  if (!checkDigit) throw util::MissingValueFailure();
  if (checkDigit->size() != 1) {
    logger().error("CheckDigitHelper -- check digit is not a single character");
    throw util::PlainError(std::string("check digit is not a single  character"));
  }
  const int expected = calculateCheckDigit(aba);
  const char given = (*checkDigit)[0];
  // A character that is no digit answers false rather than raising.
  return given >= '0' && given <= '9' && given - '0' == expected;
}

}  // namespace delegate

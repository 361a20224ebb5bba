#pragma once
// The ABA routing-number check digit: weights 3, 7, 1 over the eight identification digits.
#include <optional>
#include <string>

namespace delegate {

class CheckDigitHelper {
 public:
  // The check digit (0 to 9) of an 8-digit identification, blanks around it ignored.
  // Fails with util::PlainError "aba is empty", "ABA number is not 8 characters" or
  // "aba needs to be only digits", each logged first.
  static int calculateCheckDigit(const std::optional<std::string>& aba);

  // Whether checkDigit (one character) is the check digit of aba. Fails with
  // util::PlainError "check digit is not a single  character" before aba is looked at,
  // with the failures of calculateCheckDigit, and with util::MissingValueFailure when
  // checkDigit is absent.
  static bool checkDigit(const std::optional<std::string>& aba, const std::optional<std::string>& checkDigit);
};

}  // namespace delegate

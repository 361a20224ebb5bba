/*
 * Checks the order in which a field value is tested: presence, length, ASCII, pattern, then an
 * overridable custom step. A table sends values through validate and compares the returned
 * optional, where no value means a pass and text is the error message. Other tests call the
 * pattern step directly to fix what whitespace, dot and an invalid pattern do. A recording
 * subclass then shows which values get as far as the custom step.
 */
#include "delegate/validation/ValidateGenericField.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/Failure.hpp"

using delegate::validation::ValidateGenericField;

namespace {

struct Case {
  const char* name;
  // No value means a missing field, which fails even with a minimum of 0; an empty string is a
  // value and passes with that minimum if the pattern allows it.
  std::optional<std::string> value;
  int32_t min;
  // -1 sets no upper limit: 5000 characters pass with it.
  int32_t max;
  // No value selects the validator's own default pattern, which takes an empty string, letters,
  // digits, hyphen, blank and tab but rejects an asterisk.
  std::optional<std::string_view> pattern;
  std::optional<std::string> expected;
};

// The length must be at least 4, because the character at index 3 is overwritten. The result keeps
// the requested length, so length and ASCII faults can be combined.
std::string withNonAscii(size_t length) {
  std::string text(length, 'A');
  text[3] = '\xFF';
  return text;
}

TEST(ValidateGenericField, StepsInOrder) {
  const std::optional<std::string> pass;
  // Rows with two faults show which step answers first: " 1" breaks both the minimum of 3 and the
  // pattern ^01$, and the expected message is the one about length.
  const Case cases[] = {
      {"missing, min 0, anything goes", std::nullopt, 0, -1, ".*", "empty value"},
      {"missing, default pattern", std::nullopt, 1, 1, std::nullopt, "empty value"},
      {"empty, min 0, permissive default", "", 0, 23, std::nullopt, pass},
      {"empty, min 0, .*", "", 0, 23, ".*", pass},
      {"empty, min 1", "", 1, 23, std::nullopt, "Minimum length: 1"},
      {"empty, min 0, caller pattern unchanged", "", 0, 23, "^[0-9]+$", "Bad format: "},
      {"too short", " 1", 3, 3, "^01$", "Minimum length: 3"},
      {"too long before ASCII", withNonAscii(30), 0, 23, ".*", "Maximum length: 23"},
      {"too short before ASCII", withNonAscii(5), 6, -1, ".*", "Minimum length: 6"},
      {"non-ASCII", withNonAscii(10), 0, 23, ".*", "WARNING: Only ASCII allowed"},
      {"no maximum", std::string(5000, 'x'), 1, -1, std::nullopt, pass},
      {"default rejects *", "ABC*", 1, 10, std::nullopt, "Bad format: ABC*"},
      {"default takes letters digits hyphen blank", "ABC-12 X", 1, 10, std::nullopt, pass},
      {"default takes tab", "A\tB", 1, 10, std::nullopt, pass},
      {"01 passes", "01", 2, 2, "^01$", pass},
      {"1 and a blank", "1 ", 2, 2, "^01$", "Bad format: 1 "},
      {"02", "02", 2, 2, "^01$", "Bad format: 02"},
      {"01 and a final line feed", "01\n", 2, 3, "^01$", "Bad format: 01\n"},
      {"part of the value is not enough", "x01", 0, -1, "01", "Bad format: x01"},
      {"blank and nine digits", " 123456789", 10, 10, "^\\s[0-9]*$", pass},
      {"ten digits", "1234567890", 10, 10, "^\\s[0-9]*$", "Bad format: 1234567890"},
      {"alternation tried for the whole value", "abc", 0, -1, "a|abc", pass},
  };
  ValidateGenericField validator;
  for (const auto& c : cases)
    EXPECT_EQ(validator.validate(c.value, c.min, c.max, c.pattern), c.expected) << c.name;
}

TEST(ValidateGenericField, WhitespaceClassAndDotFollowTheCommonSyntax) {
  ValidateGenericField validator;
  // A failure prints the character's code, since the whitespace itself would be invisible in the
  // message.
  for (char ws : {' ', '\t', '\n', '\v', '\f', '\r'})
    EXPECT_EQ(validator.regularExpressionValidation(std::string(1, ws), 1, "^\\s$"), std::nullopt)
        << static_cast<int>(ws);
  EXPECT_EQ(validator.regularExpressionValidation("a", 1, "^\\s$"), "Bad format: a");
  // The pattern has to cover the whole value and the dot stops at a line terminator, so even .*
  // rejects a value with a carriage return or line feed inside.
  EXPECT_EQ(validator.regularExpressionValidation("a\rb", 1, ".*"), "Bad format: a\rb");
  EXPECT_EQ(validator.regularExpressionValidation("a\nb", 1, ".*"), "Bad format: a\nb");
  EXPECT_EQ(validator.regularExpressionValidation("7", 1, "\\d{1,2}"), std::nullopt);
}

// The routing-number validators hook in here; the hook sees only values that passed the
// earlier steps, untrimmed.
class RecordingField : public ValidateGenericField {
 public:
  std::optional<std::string> customValidation(std::string_view value) const override {
    seen.emplace_back(value);
    return value == " 000000000" ? std::optional<std::string>("ABA lookup failed") : std::nullopt;
  }
  // Mutable because the overridden hook is const and still has to record its calls.
  mutable std::vector<std::string> seen;
};

TEST(ValidateGenericField, CustomValidationIsTheLastStep) {
  RecordingField field;
  const ValidateGenericField& asBase = field;
  EXPECT_EQ(asBase.validate(" 000000000", 10, 10, "^\\s[0-9]*$"), "ABA lookup failed");
  EXPECT_EQ(asBase.validate(" 123456789", 10, 10, "^\\s[0-9]*$"), std::nullopt);
  EXPECT_EQ(asBase.validate("0000000000", 10, 10, "^\\s[0-9]*$"), "Bad format: 0000000000");
  EXPECT_EQ(asBase.validate(std::nullopt, 10, 10, "^\\s[0-9]*$"), "empty value");
  // Two of the four calls reach the hook: the value without a leading blank stops at the pattern,
  // the missing one at the first step.
  EXPECT_EQ(field.seen, (std::vector<std::string>{" 000000000", " 123456789"}));
}

TEST(ValidateGenericField, BadPatternFailsAsInvalidArgument) {
  ValidateGenericField validator;
  // A pattern that cannot be compiled is an error of the caller, so it throws instead of returning
  // a message as a bad value does.
  EXPECT_THROW(validator.regularExpressionValidation("x", 1, "[unclosed"), util::InvalidArgumentFailure);
}

}  // namespace

/*
 * Pins the hash, equality and text form of ValidationError to fixed values, both with a text and
 * without one.
 */
#include "cli/model/ValidationError.hpp"

#include <gtest/gtest.h>

#include <climits>

using cli::model::ValidationError;

TEST(ValidationError, HashIsTheFiftyNineFormulaInThirtyTwoBits) {
  struct Case { int32_t line; std::optional<std::string> text; int32_t hash; };
  const Case cases[] = {
      {4, "abc", 100071},
      {4, std::nullopt, 3760},
      {12, "FileHeader -- Immediate Destination -- ABA lookup failed", -329725654},
      {INT32_MIN, std::nullopt, -2147480124},
      {7, std::string("a\xFF" "b"), 2128732},  // the placeholder counts as U+FFFD
  };
  for (const auto& c : cases) {
    ValidationError e(c.line, c.text);
    EXPECT_EQ(e.hashCode(), c.hash) << e.toString();
  }
}

TEST(ValidationError, EqualityAndTextForm) {
  ValidationError a(9, "Batch -- x");
  EXPECT_EQ(a, ValidationError(9, "Batch -- x"));
  EXPECT_EQ(std::hash<ValidationError>{}(a), std::hash<ValidationError>{}(ValidationError(9, "Batch -- x")));
  EXPECT_NE(a, ValidationError(8, "Batch -- x"));
  EXPECT_NE(a, ValidationError(9, "Batch -- y"));
  EXPECT_NE(a, ValidationError(9, std::nullopt));
  EXPECT_EQ(a.toString(), "ValidationError(lineNumber=9, error=Batch -- x)");
  EXPECT_EQ(ValidationError(1, std::nullopt).toString(), "ValidationError(lineNumber=1, error=null)");
}

/*
 * Checks the exact text that ToJSON makes from validation findings and raw JSON values:
 * indentation, escapes, a left-out member and invalid bytes. The helpers one() and wrapped() build
 * the actual and the expected text for a single finding, so that the escape table needs to name
 * only the part that changes.
 */
#include "util/json/ToJSON.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "cli/model/ValidationError.hpp"

using cli::model::ValidationError;
using util::json::ToJSON;

namespace {

std::string one(int32_t line, const std::string& text) {
  return ToJSON::toJson(std::vector<ValidationError>{ValidationError(line, text)});
}

// The second argument must already be in its JSON form; it is inserted as it stands.
std::string wrapped(int32_t line, const std::string& escaped) {
  return "[\n  {\n    \"lineNumber\": " + std::to_string(line) + ",\n    \"error\": \"" + escaped + "\"\n  }\n]";
}

TEST(ToJSON, TwoFindingsGiveTenLinesWithoutFinalLineBreak) {
  std::vector<ValidationError> findings{ValidationError(2, "FileHeader -- a"), ValidationError(10, "b")};
  EXPECT_EQ(ToJSON::toJson(findings),
            "[\n"
            "  {\n"
            "    \"lineNumber\": 2,\n"
            "    \"error\": \"FileHeader -- a\"\n"
            "  },\n"
            "  {\n"
            "    \"lineNumber\": 10,\n"
            "    \"error\": \"b\"\n"
            "  }\n"
            "]");
}

TEST(ToJSON, EmptyListIsTwoBrackets) {
  EXPECT_EQ(ToJSON::toJson(std::vector<ValidationError>{}), "[]");
}

TEST(ToJSON, EscapesLikeTheHtmlSafeDefault) {
  struct Case { std::string text; std::string escaped; };
  // The split literal keeps the d of del from being read as another hex digit of \x1F. The byte
  // 0x7F passes unescaped, while the 0xFF placeholder comes out as U+FFFD.
  const Case cases[] = {
      {"Bad value 'x'", "Bad value \\u0027x\\u0027"},
      {"Amount <= 0 & > 1", "Amount \\u003c\\u003d 0 \\u0026 \\u003e 1"},
      {"say \"hi\" \\ there", "say \\\"hi\\\" \\\\ there"},
      {"t\tb\bn\nr\rf\f", "t\\tb\\bn\\nr\\rf\\f"},
      {std::string("nul\x01" "x\x1F" "del\x7F", 10), "nul\\u0001x\\u001fdel\x7F"},
      {std::string("caf\xFF"), "caf\xEF\xBF\xBD"},
      {"/ plain ~", "/ plain ~"},
  };
  for (const auto& c : cases) EXPECT_EQ(one(3, c.text), wrapped(3, c.escaped)) << c.escaped;
}

TEST(ToJSON, MissingTextLeavesTheMemberOut) {
  EXPECT_EQ(ToJSON::toJson(std::vector<ValidationError>{ValidationError(5, std::nullopt)}),
            "[\n  {\n    \"lineNumber\": 5\n  }\n]");
}

// Texts of the program hold no UTF-8 (every non-ASCII character is the placeholder), so
// the line and paragraph separators only reach the rendering from other JSON values.
TEST(ToJSON, UnicodeLineSeparatorsAreEscaped) {
  // Only the two separators are escaped; the valid pair C3 A9 stays as UTF-8.
  nlohmann::ordered_json raw = "ls\xE2\x80\xA8ps\xE2\x80\xA9 \xC3\xA9";
  EXPECT_EQ(ToJSON::render(raw), "\"ls\\u2028ps\\u2029 \xC3\xA9\"");
}

TEST(ToJSON, BytesThatAreNotUtf8NeverThrow) {
  // C3 opens a two-byte character but ( cannot continue it, so C3 alone is replaced and ( is kept.
  nlohmann::ordered_json raw = std::string("a\xC3(b\xFF");
  EXPECT_EQ(ToJSON::render(raw), "\"a\xEF\xBF\xBD(b\xEF\xBF\xBD\"");
}

}  // namespace

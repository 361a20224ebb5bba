#include "delegate/validation/KnownPatterns.hpp"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <gtest/gtest.h>
#include <pcre2.h>

#include <random>
#include <string>
#include <string_view>

using delegate::validation::knownMatcher;

namespace {

// The engine's whole-value answer, compiled as the pattern cache compiles.
bool engineMatches(std::string_view pattern, std::string_view text) {
  pcre2_compile_context* context = pcre2_compile_context_create(nullptr);
  pcre2_set_newline(context, PCRE2_NEWLINE_ANYCRLF);
  int error = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                   PCRE2_ANCHORED | PCRE2_ENDANCHORED, &error, &offset, context);
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
  const char* subject = text.empty() ? "" : text.data();
  const bool matched = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(subject), text.size(), 0, 0, data, nullptr) >= 0;
  pcre2_match_data_free(data);
  pcre2_code_free(code);
  pcre2_compile_context_free(context);
  return matched;
}

// Every hand-written matcher against the engine, on short texts over the characters that decide
// these patterns (digits, point, letters, dash, every white space, NUL and the non-ASCII byte).
TEST(KnownPatterns, AnswerExactlyAsTheEngine) {
  const std::string_view patterns[] = {
      ".*", "^[0-9]*$", "^0?[0-9]*$", "^[a-zA-Z0-9\\s-]+$", "^$|^[a-zA-Z0-9\\s-]+$", "^\\s[0-9]*$", "^(0|1)$",
      "^\\d{1,8}(\\.[\\d]{0,2})?$", "^\\d{1,10}(\\.[\\d]{0,2})?$",
  };
  static constexpr char kCharacters[] = "0123456789..1aZz- \t\n\v\f\r\x00\xff_+";
  const std::string alphabet(kCharacters, sizeof kCharacters - 1);
  std::mt19937 random(11);
  for (std::string_view pattern : patterns) {
    const auto matcher = knownMatcher(pattern);
    ASSERT_NE(matcher, nullptr) << pattern;
    for (int i = 0; i < 30000; ++i) {
      std::string text;
      const std::size_t length = random() % 14;
      // Mostly digits, so the amount and number patterns meet their edges often.
      for (std::size_t k = 0; k < length; ++k)
        text += random() % 3 ? static_cast<char>('0' + random() % 10) : alphabet[random() % alphabet.size()];
      ASSERT_EQ(matcher(text), engineMatches(pattern, text)) << pattern << " on \"" << text << "\"";
    }
  }
}

TEST(KnownPatterns, OtherPatternsAreLeftToTheEngine) {
  for (std::string_view pattern : {"^[0-9]+$", "[0-9]*", "^.*$", "^(0|1)$ "}) EXPECT_EQ(knownMatcher(pattern), nullptr);
}

}  // namespace

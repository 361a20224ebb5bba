#pragma once
// Text helpers of the reader, the writer and the converters. An absent text is std::nullopt.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace achfile::logic {

struct StringUtil {
  // False for an absent or empty text; else true when every character is a digit 0-9.
  static bool isNumeric(std::optional<std::string_view> text) noexcept {
    if (isEmpty(text)) return false;
    for (char c : *text)
      if (c < '0' || c > '9') return false;
    return true;
  }
  static bool isEmpty(std::optional<std::string_view> text) noexcept { return !text || text->empty(); }
  // The character count times; empty for a count below 1.
  static std::string repeat(char c, int count);
  // The text preceded by (width - its length) pad characters; never cut. Absent stays absent.
  static std::optional<std::string> leftPad(std::optional<std::string_view> text, int width, char pad);
  // As above with a pad text repeated and cut to fill exactly; an absent or empty pad is one blank.
  static std::optional<std::string> leftPad(std::optional<std::string_view> text, int width,
                                            std::optional<std::string_view> pad);
  static std::optional<std::string> leftPad(std::optional<std::string_view> text, int width) {
    return leftPad(text, width, ' ');
  }
  // Present-text form of leftPad with a character.
  static std::string leftPadded(std::string_view text, int width, char pad);
  static std::string filledWithSpaces(int width) { return repeat(' ', width); }
  // The elements' texts with the separator between neighbours; an absent element adds nothing
  // but is still separated; empty for no elements.
  static std::string join(const std::vector<std::string>& elements, std::string_view separator);
  static std::string join(const std::vector<std::optional<std::string>>& elements, std::string_view separator);
  // The text without leading and trailing characters of code 32 or below.
  static std::string_view trim(std::string_view text) noexcept;
  // True when trim leaves nothing.
  static bool isBlank(std::string_view text) noexcept {
    for (char c : text)
      if (static_cast<unsigned char>(c) > 32) return false;
    return true;
  }
};

}  // namespace achfile::logic

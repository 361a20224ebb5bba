/*
 * Lays out the options of the usage guide in two wrapped columns. The column widths come from the
 * longest left text and the usage width; then each visible option is wrapped on both sides and the
 * two lists of lines are joined row by row, the shorter side filled up with empty lines.
 */
#include "cli/options/OptionList.hpp"

#include <algorithm>

#include "util/Ascii.hpp"
#include "util/LineSeparator.hpp"

namespace cli::options {
namespace {

// The cast keeps bytes of 0x80 and above from counting as negative where char is signed, which
// would strip non-ASCII characters from the ends.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

// Widths count characters: a value from the command line keeps its UTF-8 bytes.
size_t prefixBytes(std::string_view text, size_t characters) {
  size_t i = 0;
  for (; characters > 0 && i < text.size(); --characters) i += util::ascii::characterLength(text, i);
  return i;
}

size_t characterCount(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); i += util::ascii::characterLength(text, i)) ++count;
  return count;
}

std::string leftColumn(const Option& option) {
  return option.takesValue() ? option.displayName() + " VAL" : option.displayName();
}

std::string rightColumn(const Option& option) {
  std::string text = option.usage;
  if (auto value = option.currentValue()) text += " (default: " + *value + ")";
  return text;
}

std::string padded(std::string_view text, size_t width) {
  std::string out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

}  // namespace

// Width must be at least 1, so that each pass cuts something off. With width 10 the limit is 10 *
// 3 / 5 = 6: "abcdefg hijkl" breaks at the blank after 7 characters into "abcdefg" and "hijkl",
// while "abc defghijkl" has its blank after 3 and is cut into "abc defghi" and "jkl".
std::vector<std::string> wrapText(std::string_view text, size_t width) {
  std::vector<std::string> lines;
  for (size_t end = prefixBytes(text, width); end < text.size(); end = prefixBytes(text, width)) {
    const std::string_view head = text.substr(0, end);
    const size_t blank = head.rfind(' ');
    const size_t cut =
        blank != std::string_view::npos && characterCount(head.substr(0, blank)) > width * 3 / 5 ? blank : end;
    lines.emplace_back(text.substr(0, cut));
    text = trimmed(text.substr(cut));
  }
  lines.emplace_back(text);
  return lines;
}

std::string formatOptionList(const std::vector<Option>& options, size_t usageWidth) {
  size_t longest = 0;
  for (const Option& option : options) longest = std::max(longest, leftColumn(option).size());
  // The 4 covers the leading blank and the three characters between the columns. With a usage
  // width of 80 and a longest left text of 20, left gets min(20, 38) = 20 and right gets 56. The
  // usage width must be at least 6, since the subtraction is unsigned and both columns need room
  // for a character.
  const size_t leftWidth = std::min(longest, (usageWidth - 4) / 2);
  const size_t rightWidth = usageWidth - 4 - leftWidth;

  std::vector<const Option*> visible;
  for (const Option& option : options)
    if (!option.hidden) visible.push_back(&option);
  std::stable_sort(visible.begin(), visible.end(),
                   [](const Option* a, const Option* b) { return a->displayName() < b->displayName(); });

  std::string out;
  for (const Option* option : visible) {
    const std::vector<std::string> left = wrapText(leftColumn(*option), leftWidth);
    const std::vector<std::string> right = wrapText(rightColumn(*option), rightWidth);
    for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
      const std::string& l = i < left.size() ? left[i] : std::string();
      const std::string& r = i < right.size() ? right[i] : std::string();
      out += ' ';
      out += padded(l, leftWidth);
      out += i == 0 && !l.empty() ? " : " : "   ";
      out += r;
      out += util::lineSeparator();
    }
  }
  return out;
}

}  // namespace cli::options

/*
 * Compiles a date pattern into a list of elements, which parse and format then walk in order.
 * Neighbouring literal characters share one element, so two letter groups stand side by side in
 * the list only when nothing separates them in the pattern, and parse relies on this to choose
 * between fixed widths and free runs of digits.
 */
#include "achfile/logic/DatePattern.hpp"

#include <algorithm>
#include <cstdint>

namespace achfile::logic {
namespace {

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

void appendPadded(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value);
  // A value wider than the group is kept whole: 2024 under a single y stays 2024.
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

}  // namespace

DatePattern DatePattern::compile(std::string_view pattern) {
  DatePattern p;
  p.pattern_ = std::string(pattern);
  auto addLiteral = [&](char c) {
    if (p.elements_.empty() || p.elements_.back().letter != 0) p.elements_.push_back({0, 0, {}});
    p.elements_.back().literal += c;
  };
  for (size_t i = 0; i < pattern.size();) {
    char c = pattern[i];
    // Two quotes in a row stand for one quote character, both outside and inside quoted text:
    // 'o''clock' gives the literal o'clock.
    if (c == '\'') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
        addLiteral('\'');
        i += 2;
        continue;
      }
      size_t j = i + 1;
      for (;; ++j) {
        if (j >= pattern.size()) throw util::InvalidArgumentFailure("Unterminated quote");
        if (pattern[j] == '\'') {
          if (j + 1 < pattern.size() && pattern[j + 1] == '\'') {
            addLiteral('\'');
            ++j;
            continue;
          }
          break;
        }
        addLiteral(pattern[j]);
      }
      i = j + 1;
      continue;
    }
    if (!isLetter(c)) {
      addLiteral(c);
      ++i;
      continue;
    }
    size_t j = i;
    while (j < pattern.size() && pattern[j] == c) ++j;
    int count = static_cast<int>(j - i);
    if (c != 'y' && c != 'M' && c != 'd')
      throw util::InvalidArgumentFailure(std::string("Illegal pattern character '") + c + "'");
    if (c == 'M' && count > 2) throw util::InvalidArgumentFailure("Month names are not supported");
    p.elements_.push_back({c, count, {}});
    i = j;
  }
  return p;
}

bool DatePattern::isValid(std::string_view pattern) noexcept {
  try {
    compile(pattern);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

util::types::Date DatePattern::parse(std::string_view text, const LocalDateTime& now) const {
  auto fail = [&]() -> DateParseFailure { return DateParseFailure("Unparseable date: \"" + std::string(text) + "\""); };
  int64_t year = 1970, month = 1, day = 1;
  bool ambiguousYear = false;
  // The window of two-digit years begins at this moment.
  const int startYear = now.date.year() - 80;
  // The day is capped to the month's length: 80 years before 29 February 1980 there is no such
  // day, so the window starts on 28 February 1900.
  const util::types::Date startDate(startYear, now.date.month(),
                                    std::min(now.date.day(), util::types::Date::lengthOfMonth(startYear, now.date.month())));
  size_t pos = 0;
  for (size_t e = 0; e < elements_.size(); ++e) {
    const Element& el = elements_[e];
    if (el.letter == 0) {
      // Also fails when the text ends early, since substr then gives fewer characters. A match
      // keeps pos within the text.
      if (text.substr(pos, el.literal.size()) != el.literal) throw fail();
      pos += el.literal.size();
      continue;
    }
    // Groups next to another group have fixed widths; a group between literals takes its digits.
    bool abutting = (e + 1 < elements_.size() && elements_[e + 1].letter != 0) || (e > 0 && elements_[e - 1].letter != 0);
    size_t begin = pos;
    if (abutting) {
      if (text.size() - pos < static_cast<size_t>(el.count)) throw fail();
      for (int k = 0; k < el.count; ++k)
        if (!isDigit(text[pos + k])) throw fail();
      pos += el.count;
    } else {
      while (pos < text.size() && isDigit(text[pos]) && pos - begin < 9) ++pos;
      // At most nine digits are taken, so ten digits under a lone y leave one over and fail the
      // check at the end.
      if (pos == begin) throw fail();
    }
    int64_t value = 0;
    for (size_t k = begin; k < pos; ++k) value = value * 10 + (text[k] - '0');
    if (el.letter == 'y') {
      year = value;
      // Only exactly two digits are placed in the window. In 2024 it starts in 1944: 45 gives
      // 1945, 43 gives 2043, and 44 gives 1944 but may still move, as it is the year the window
      // begins in.
      if (el.count <= 2 && pos - begin == 2) {
        int64_t ambiguousTwoDigitYear = startYear % 100;
        ambiguousYear = value == ambiguousTwoDigitYear;
        year = value + (startYear / 100) * 100 + (value < ambiguousTwoDigitYear ? 100 : 0);
      }
    } else if (el.letter == 'M') {
      month = value;
    } else {
      day = value;
    }
  }
  if (pos != text.size()) throw fail();
  // Under yyMMdd at noon on 15 June 2024, 440616 stays in 1944, while 440614 and 440615 lie before
  // the window's start and become 2044.
  util::types::Date date = util::types::Date::lenient(year, month, day);
  // Local midnight of that day before the window's start moment: the next century.
  if (ambiguousYear && (date < startDate || (date == startDate && now.millisOfDay > 0)))
    date = util::types::Date::lenient(year + 100, month, day);
  return date;
}

std::string DatePattern::format(const util::types::Date& date) const {
  std::string out;
  for (const Element& el : elements_) {
    switch (el.letter) {
      case 0: out += el.literal; break;
      // Only yy cuts the year down: 2005 gives 5, padded to 05.
      case 'y': appendPadded(out, el.count == 2 ? date.year() % 100 : date.year(), el.count); break;
      case 'M': appendPadded(out, date.month(), el.count); break;
      default: appendPadded(out, date.day(), el.count); break;
    }
  }
  return out;
}

}  // namespace achfile::logic

#pragma once
// Date patterns of date fields, US conventions: y (year), M (month, one or two digits), d (day),
// quoted text and other non-letter characters as literals. Parsing is lenient: a month or day
// beyond its range carries into the next larger unit. A two-digit year lies in the hundred years
// that begin 80 years before the moment of parsing; a pattern without a year gives 1970.
#include <string>
#include <string_view>
#include <vector>

#include "achfile/logic/ParseClock.hpp"
#include "util/Failure.hpp"
#include "util/types/Date.hpp"

namespace achfile::logic {

// A text that does not fit its pattern: "Unparseable date: \"text\"".
class DateParseFailure : public util::Failure {
 public:
  using Failure::Failure;
  std::shared_ptr<const util::Failure> clone() const override { return std::make_shared<DateParseFailure>(*this); }
};

class DatePattern {
 public:
  // Raises util::InvalidArgumentFailure for a pattern the formatter rejects.
  static DatePattern compile(std::string_view pattern);
  static bool isValid(std::string_view pattern) noexcept;

  const std::string& pattern() const noexcept { return pattern_; }
  // Every numeric group must be digits: groups that abut another take exactly their letter
  // count, the others one or more; the whole text must be used. Else DateParseFailure.
  util::types::Date parse(std::string_view text, const LocalDateTime& now) const;
  util::types::Date parse(std::string_view text) const { return parse(text, ParseClock::now()); }
  // Each group zero-padded to its letter count; "yy" is the year's last two digits.
  std::string format(const util::types::Date& date) const;

 private:
  struct Element {
    char letter;  // 'y', 'M', 'd', or 0 for literal text
    int count;
    std::string literal;
  };
  std::string pattern_;
  std::vector<Element> elements_;
};

}  // namespace achfile::logic

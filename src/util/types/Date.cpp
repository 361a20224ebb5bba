/*
 * Converts between year, month and day and a count of days from 1970-01-01. Inside the arithmetic
 * a year starts in March, so a leap day comes last and does not shift the other months. lenient
 * first normalises the month, then adds the days to the day count and converts back.
 */
#include "util/types/Date.hpp"

#include <cstdio>

#include "util/Failure.hpp"

namespace util::types {
namespace {

// Days from 1970-01-01 to y-m-d (H. Hinnant's civil calendar algorithms).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) noexcept {
  // January and February belong to the previous March-based year. For 1970-01-01, y is 1969, era
  // 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Rounds towards negative infinity, where plain division rounds towards zero: -1 by 12 gives -1,
// not 0.
int64_t floorDiv(int64_t a, int64_t b) noexcept { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

Date::Date(int year, int month, int day) : year_(year), month_(month), day_(day) {
  // The month is tested first because lengthOfMonth uses it as a table index.
  if (month < 1 || month > 12 || day < 1 || day > lengthOfMonth(year, month))
    throw InvalidArgumentFailure("Invalid date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                                 std::to_string(day));
}

int Date::lengthOfMonth(int64_t year, int month) noexcept {
  static constexpr int LENGTHS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : LENGTHS[month - 1];
}

Date Date::fromEpochDay(int64_t z) noexcept {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  Date date;
  // Undoes the March-based year: January and February go back to the following calendar year.
  date.year_ = static_cast<int>(yoe + era * 400 + (m <= 2));
  date.month_ = static_cast<int>(m);
  date.day_ = static_cast<int>(d);
  return date;
}

Date Date::lenient(int64_t year, int64_t month1, int64_t day1) {
  int64_t months = month1 - 1;
  // Month 0 of 2024 gives months -1, so y is 2023 and m is 12.
  int64_t y = year + floorDiv(months, 12);
  int64_t m = months - floorDiv(months, 12) * 12 + 1;
  return fromEpochDay(daysFromCivil(y, m, 1) + (day1 - 1));
}

int64_t Date::toEpochDay() const noexcept { return daysFromCivil(year_, month_, day_); }

std::string Date::toString() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year_, month_, day_);
  return buffer;
}

}  // namespace util::types

#pragma once
// A calendar date (proleptic Gregorian), what a date field's "local midnight" carries.
#include <compare>
#include <cstdint>
#include <string>

namespace util::types {

class Date {
 public:
  constexpr Date() noexcept = default;  // 1970-01-01
  // A valid civil date; an out-of-range month or day raises InvalidArgumentFailure.
  Date(int year, int month, int day);
  // The day that many days after 1970-01-01 (negative: before).
  static Date fromEpochDay(int64_t days) noexcept;
  // The first day of year/month1 moved by the given numbers of months and days; both may
  // overflow their range (month 13 is January of the next year, day 0 the previous month's last).
  static Date lenient(int64_t year, int64_t month1, int64_t day1);

  int year() const noexcept { return year_; }
  int month() const noexcept { return month_; }
  int day() const noexcept { return day_; }
  int64_t toEpochDay() const noexcept;
  static bool isLeapYear(int64_t year) noexcept {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  }
  static int lengthOfMonth(int64_t year, int month) noexcept;

  friend constexpr bool operator==(const Date&, const Date&) noexcept = default;
  friend constexpr auto operator<=>(const Date&, const Date&) noexcept = default;

  // "yyyy-MM-dd".
  std::string toString() const;

 private:
  int year_ = 1970;
  int month_ = 1;
  int day_ = 1;
};

}  // namespace util::types

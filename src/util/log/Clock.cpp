/*
 * Breaks system-clock times down into local calendar days and fixed-width text. Times are floored
 * to whole seconds and pass through one localtime_r call per result, so the day and the time of
 * day in a LocalSecond agree even around midnight.
 */
#include "util/log/Clock.hpp"

#include <fmt/format.h>

#include <ctime>

namespace util::log {
namespace {

std::tm toLocal(std::chrono::sys_seconds second) {
  std::time_t t = std::chrono::system_clock::to_time_t(second);
  std::tm tm{};
  // The result goes into this function's own tm, not into the static one that localtime shares
  // between calls.
  localtime_r(&t, &tm);
  return tm;
}

std::chrono::year_month_day dayOf(const std::tm& tm) {
  // tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 is January 2024.
  return std::chrono::year_month_day{std::chrono::year{tm.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(tm.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(tm.tm_mday)}};
}

}  // namespace

Clock systemClock() {
  return [] { return std::chrono::system_clock::now(); };
}

std::chrono::year_month_day localDay(TimePoint time) {
  return dayOf(toLocal(std::chrono::floor<std::chrono::seconds>(time)));
}

std::string formatDay(std::chrono::year_month_day day) {
  return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                     static_cast<unsigned>(day.day()));
}

LocalSecond localSecond(std::chrono::sys_seconds second) {
  std::tm tm = toLocal(second);
  return {fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                      tm.tm_hour, tm.tm_min, tm.tm_sec),
          dayOf(tm)};
}

std::string formatStatusTime(TimePoint time) {
  auto second = std::chrono::floor<std::chrono::seconds>(time);
  // Flooring keeps the remainder within 0 to 999 even before the epoch: -0.25 s floors to -1 s and
  // leaves 750.
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time - second).count();
  std::tm tm = toLocal(second);
  return fmt::format("{:02}:{:02}:{:02},{:03}", tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
}

}  // namespace util::log

#pragma once
// Wall-clock time for log lines and status messages; injectable so tests can pick the day.
#include <chrono>
#include <functional>
#include <string>

namespace util::log {

using TimePoint = std::chrono::system_clock::time_point;
using Clock = std::function<TimePoint()>;

// The real time.
Clock systemClock();

// The local calendar day of a time point.
std::chrono::year_month_day localDay(TimePoint time);
// "yyyy-MM-dd" of a day.
std::string formatDay(std::chrono::year_month_day day);
// Local "yyyy-MM-dd HH:mm:ss" (no milliseconds) and the day it falls on, of a whole second.
struct LocalSecond {
  std::string text;
  std::chrono::year_month_day day;
};
LocalSecond localSecond(std::chrono::sys_seconds second);
// Local "HH:mm:ss,SSS", as status messages show their time.
std::string formatStatusTime(TimePoint time);

}  // namespace util::log

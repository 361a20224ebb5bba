/*
 * Answers the current local moment from one process-wide source slot, which install swaps and now
 * consults before it falls back to the system clock.
 */
#include "achfile/logic/ParseClock.hpp"

#include <chrono>
#include <ctime>

namespace achfile::logic {
namespace {

ParseClock::Source& installed() {
  // Built at the first call, so an install made during static initialisation already finds the
  // slot constructed.
  static ParseClock::Source source;
  return source;
}

LocalDateTime systemNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  // The remainder is negative for a moment before 1970; adding 1000 turns -250 into 750 and keeps
  // the value within 0 to 999.
  if (millis < 0) millis += 1000;
  return LocalDateTime{util::types::Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                       static_cast<int32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + millis)};
}

}  // namespace

LocalDateTime ParseClock::now() { return installed() ? installed()() : systemNow(); }

ParseClock::Source ParseClock::install(Source source) {
  // After the swap the parameter holds the previous source, which Fixed puts back when it ends.
  std::swap(installed(), source);
  return source;
}

}  // namespace achfile::logic

/*
 * Reads two clocks at construction: the system clock for a reportable start time, the steady clock
 * for measuring.
 */
#include "util/StopWatch.hpp"

namespace util {

StopWatch::StopWatch()
    : startTime_(std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count()),
      started_(std::chrono::steady_clock::now()) {}

double StopWatch::getElapsedTime() const {
  // Fractions of a millisecond are dropped here, so 1234.9 ms yields 1.234.
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started_);
  return static_cast<double>(elapsed.count()) / 1000.0;
}

}  // namespace util

#pragma once
// Elapsed time since creation, for the validation's developer-mode timing lines.
#include <chrono>
#include <cstdint>

namespace util {

class StopWatch {
 public:
  StopWatch();

  // Epoch time in milliseconds at creation.
  int64_t getStartTime() const { return startTime_; }

  // Seconds since creation: the elapsed milliseconds divided by 1000.
  double getElapsedTime() const;

 private:
  int64_t startTime_;
  // The elapsed time is measured on the steady clock, so a change of the wall clock
  // cannot make it jump or go negative.
  std::chrono::steady_clock::time_point started_;
};

}  // namespace util

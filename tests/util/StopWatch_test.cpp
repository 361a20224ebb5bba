/*
 * Checks the start time against two clock readings taken around the construction, and the elapsed
 * time for its sign, order and whole-millisecond steps.
 */
#include "util/StopWatch.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

TEST(StopWatch, StartsAtTheEpochMillisecondsOfCreationAndCountsWholeMilliseconds) {
  using namespace std::chrono;
  auto before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  util::StopWatch watch;
  auto after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  // Both bounds are inclusive, since all three readings can fall in the same millisecond.
  EXPECT_GE(watch.getStartTime(), before);
  EXPECT_LE(watch.getStartTime(), after);

  double first = watch.getElapsedTime();
  double second = watch.getElapsedTime();
  EXPECT_GE(first, 0.0);
  EXPECT_GE(second, first);
  // Milliseconds divided by 1000: no finer fraction.
  EXPECT_DOUBLE_EQ(second * 1000.0, std::round(second * 1000.0));
}

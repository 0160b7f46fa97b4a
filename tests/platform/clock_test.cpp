#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace {

bool SameSecond(const LocalDateTime& reading, std::time_t seconds) {
  const std::tm local = *std::localtime(&seconds);
  return reading.year == local.tm_year + 1900 && reading.month == local.tm_mon + 1 &&
         reading.day == local.tm_mday && reading.hour == local.tm_hour &&
         reading.minute == local.tm_min && reading.second == local.tm_sec;
}

// The clock keeps the last second's local time: every reading, across at least one turn of the
// second, is the local time of a moment between the calls around it.
TEST(SystemClock, ReadingsFollowTheSecondAsItTurns) {
  const SystemClock clock;
  const auto start = std::chrono::system_clock::now();
  int seconds_seen = 0;
  int last_second = -1;
  while (seconds_seen < 2 && std::chrono::system_clock::now() - start < std::chrono::seconds(3)) {
    const std::time_t before =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const LocalDateTime reading = clock.LocalNow();
    const std::time_t after =
        std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    ASSERT_TRUE(SameSecond(reading, before) || SameSecond(reading, after))
        << reading.hour << ':' << reading.minute << ':' << reading.second;
    ASSERT_GE(reading.millisecond, 0);
    ASSERT_LT(reading.millisecond, 1000);
    if (reading.second != last_second) {
      ++seconds_seen;
      last_second = reading.second;
    }
  }
  EXPECT_EQ(seconds_seen, 2);
}

}  // namespace

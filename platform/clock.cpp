/*
 * Works out the UTC time of day from the system clock's count since its epoch.
 */
#include "platform/clock.h"

#include <chrono>

std::uint32_t SystemClock::UtcMillisecondsOfDay() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  // For example, 90,000,000 ms leaves 3,600,000, which is 01:00 UTC.
  return static_cast<std::uint32_t>(millis % (24LL * 60 * 60 * 1000));
}

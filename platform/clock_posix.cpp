/*
 * Gives local time on POSIX: localtime_r runs only when the whole second changes, and the
 * milliseconds come from the same clock reading.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

LocalDateTime SystemClock::LocalNow() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  if (seconds != kept_second_) {
    std::tm local{};
    localtime_r(&seconds, &local);
    // struct tm counts years from 1900 and months from 0.
    kept_local_ = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                   local.tm_hour,        local.tm_min,     local.tm_sec};
    kept_second_ = seconds;
  }
  LocalDateTime moment = kept_local_;
  moment.millisecond = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  return moment;
}

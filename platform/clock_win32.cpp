/*
 * On Windows, one GetLocalTime call gives local time down to the millisecond, and it is used as it
 * is.
 */
#include "platform/clock.h"

#include "platform/windows_api.h"

LocalDateTime SystemClock::LocalNow() const {
  SYSTEMTIME local{};
  ::GetLocalTime(&local);
  return {local.wYear,   local.wMonth,  local.wDay,         local.wHour,
          local.wMinute, local.wSecond, local.wMilliseconds};
}

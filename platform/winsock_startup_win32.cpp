#include "platform/winsock_startup_win32.h"

#include "platform/windows_api.h"

void EnsureWinSockStarted() {
  // Never cleaned up: it serves until the process ends.
  static const bool started = [] {
    WSADATA data{};
    return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  (void)started;
}

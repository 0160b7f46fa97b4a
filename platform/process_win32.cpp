#include "platform/process.h"

#include <cstdlib>

#include "platform/windows_api.h"

int CurrentProcessId() {
  return static_cast<int>(::GetCurrentProcessId());
}

bool ProcessRunning(int process_id) {
  if (process_id <= 0) return false;
  const HANDLE process = ::OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                       static_cast<DWORD>(process_id));
  if (process == nullptr) {
    // No such process; one that may not be looked at is running all the same.
    return ::GetLastError() == ERROR_ACCESS_DENIED;
  }
  const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  ::CloseHandle(process);
  return running;
}

void EndProcessAtOnce() {
  ::TerminateProcess(::GetCurrentProcess(), 9);
  std::_Exit(9);  // not reached
}

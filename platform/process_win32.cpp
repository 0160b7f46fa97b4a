/*
 * Answers process.h on Windows. ProcessRunning and ProcessStartTime each open the process by id
 * with limited query rights, read one fact and close the handle before answering; ProcessArguments
 * rebuilds the arguments from the wide command line.
 */
#include "platform/process.h"

#include <cstdlib>

// clang-format off
#include "platform/windows_api.h"
#include <shellapi.h>
// clang-format on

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
  // A zero timeout only polls: the handle of a process that has exited is signalled, so
  // WAIT_TIMEOUT means it is still running.
  const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  ::CloseHandle(process);
  return running;
}

std::optional<unsigned long long> ProcessStartTime(int process_id) {
  if (process_id <= 0) return std::nullopt;
  const HANDLE process =
      ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process_id));
  if (process == nullptr) return std::nullopt;
  FILETIME created{}, exited{}, kernel{}, user{};
  const bool known = ::GetProcessTimes(process, &created, &exited, &kernel, &user) != 0;
  ::CloseHandle(process);
  if (!known) return std::nullopt;
  // The FILETIME's two halves are joined into one 64-bit count.
  return (static_cast<unsigned long long>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

void EndProcessAtOnce() {
  ::TerminateProcess(::GetCurrentProcess(), 9);
  std::_Exit(9);  // not reached
}

std::vector<std::string> ProcessArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* const wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  // If the command line cannot be split, the C runtime's own `argv` is used as it stands.
  if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
  std::vector<std::string> arguments;
  arguments.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) arguments.push_back(AnsiFromWide(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

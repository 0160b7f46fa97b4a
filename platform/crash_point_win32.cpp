#include "platform/crash_point.h"

#include <cstdlib>

#include "platform/windows_api.h"

namespace {

// The change after which the process dies; 0: never.
long KillAfter() {
  const char* text = std::getenv("TAVREK_KILL_AFTER_CHANGES");
  if (text == nullptr) return 0;
  const long count = std::strtol(text, nullptr, 10);
  return count > 0 ? count : 0;
}

}  // namespace

void FileChanged() {
  static const long kill_after = KillAfter();
  static long changes = 0;
  if (kill_after == 0) return;
  // As the task manager ends a process: at once, with nothing of it running on.
  if (++changes == kill_after) ::TerminateProcess(::GetCurrentProcess(), 9);
}

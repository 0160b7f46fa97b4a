/*
 * Ends the process at once on the Nth file change, with N read once from
 * TAVREK_KILL_AFTER_CHANGES; an unset, zero, negative or unreadable value turns this off.
 */
#include "platform/crash_point.h"

#include <cstdlib>

#include "platform/process.h"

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
  // Changes are counted only while this is on; with 3, the third call ends the process.
  if (++changes == kill_after) EndProcessAtOnce();
}

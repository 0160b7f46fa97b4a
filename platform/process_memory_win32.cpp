#include "platform/process_memory.h"

// Large pages on Windows need a privilege a user's account does not hold: the heap stays as
// the system keeps it.
HeapPages PrepareProcessMemory() {
  return HeapPages::kUsual;
}

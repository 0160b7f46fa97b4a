/*
 * Counts the binding's live socket components and cleans the library up once none remain.
 */
#include "platform/winsock_binding.h"

void WinSockBinding::ComponentCreated() {
  ++live_count_;
}

void WinSockBinding::ComponentDestroyed() {
  --live_count_;
  // Unloading does nothing unless the library was started.
  if (live_count_ < 1) AsyncSocketUnloadLibrary();
}

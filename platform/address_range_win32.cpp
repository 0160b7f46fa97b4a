#include "platform/address_range.h"

#include <windows.h>

// Large pages on Windows need a privilege that a player's account does not hold: the range takes
// the usual ones, reserved at once and committed as the allocator reaches them.
AddressRange ReserveAddressRange(std::size_t bytes) {
  void* const reserved = ::VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_READWRITE);
  if (reserved == nullptr) return {};
  return {static_cast<char*>(reserved), bytes};
}

bool CommitAddressRange(char* at, std::size_t bytes) {
  return ::VirtualAlloc(at, bytes, MEM_COMMIT, PAGE_READWRITE) != nullptr;
}

void ReleaseAddressRange(AddressRange range) {
  if (range.begin != nullptr) ::VirtualFree(range.begin, 0, MEM_RELEASE);
}

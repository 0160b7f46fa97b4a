/*
 * Backs the POSIX address ranges with a mapping that MapOnLargePages makes; as pages arrive on
 * first touch, committing has nothing to do.
 */
#include "platform/address_range.h"

#include <sys/mman.h>

#include "platform/large_pages_posix.h"

AddressRange ReserveAddressRange(std::size_t bytes) {
  // Nothing is taken from the system's memory until touched.
  char* const start = MapOnLargePages(bytes, 0, true);
  if (start == nullptr) return {};
  return {start, bytes};
}

bool CommitAddressRange(char*, std::size_t) {
  return true;
}

void ReleaseAddressRange(AddressRange range) {
  // Skips the empty range that a failed reservation returns.
  if (range.begin != nullptr) ::munmap(range.begin, range.size);
}

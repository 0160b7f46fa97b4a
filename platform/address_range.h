#pragma once

#include <cstddef>

// A stretch of address space set aside for the program's own allocator. On systems that hand
// out memory on first touch it is usable at once; elsewhere each part is committed before use.
// Where the system offers memory pages of 2 MiB, the range asks for them.
struct AddressRange {
  char* begin = nullptr;
  std::size_t size = 0;
};

// Sets aside `bytes` of address space aligned to 2 MiB; an empty range where the system refuses.
AddressRange ReserveAddressRange(std::size_t bytes);
// Makes [at, at + bytes) of a reserved range usable; false where the system has no memory left.
bool CommitAddressRange(char* at, std::size_t bytes);
// Gives a reserved range back to the system.
void ReleaseAddressRange(AddressRange range);

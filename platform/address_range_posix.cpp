#include "platform/address_range.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

}  // namespace

AddressRange ReserveAddressRange(std::size_t bytes) {
  // Mapped with a large page to spare, so that the range can start on a large page's boundary;
  // what lies outside it goes back. Nothing is taken from the system's memory until touched.
  const std::size_t room = bytes + kLargePage;
  void* const mapped = ::mmap(nullptr, room, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (mapped == MAP_FAILED) return {};
  const auto first = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t start = (first + kLargePage - 1) / kLargePage * kLargePage;
  if (start > first) ::munmap(mapped, start - first);
  const std::uintptr_t end = start + bytes;
  if (first + room > end) ::munmap(reinterpret_cast<void*>(end), first + room - end);
  // A system without large pages, or with them switched off, keeps the usual ones.
  ::madvise(reinterpret_cast<void*>(start), bytes, MADV_HUGEPAGE);
  return {reinterpret_cast<char*>(start), bytes};
}

bool CommitAddressRange(char*, std::size_t) {
  return true;
}

void ReleaseAddressRange(AddressRange range) {
  if (range.begin != nullptr) ::munmap(range.begin, range.size);
}

#include "platform/large_pages_posix.h"

#include <sys/mman.h>

#include <cstdint>

char* MapOnLargePages(std::size_t length, std::size_t head, bool reserve_only) {
  // Mapped with a large page to spare, so that the part after the head can start on a large
  // page's boundary; what lies outside goes back.
  const std::size_t room = length + kLargePageBytes;
  const int flags = MAP_PRIVATE | MAP_ANONYMOUS | (reserve_only ? MAP_NORESERVE : 0);
  void* const mapped = ::mmap(nullptr, room, PROT_READ | PROT_WRITE, flags, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const auto first = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t large = RoundUpToLargePages(first + head);
  const std::uintptr_t start = large - head;
  if (start > first) ::munmap(mapped, start - first);
  const std::uintptr_t end = start + length;
  if (first + room > end) ::munmap(reinterpret_cast<void*>(end), first + room - end);
  ::madvise(reinterpret_cast<void*>(large), end - large, MADV_HUGEPAGE);
  return reinterpret_cast<char*>(start);
}

#include "platform/table_memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// The first entries of a big table lie on small pages and only the rest on large ones: a small
// campaign writes a few kilobytes into a table sized for the largest, and clearing a whole
// large page for them costs the system as much as some dozens of small pages. A large campaign
// pays a few small page faults more.
constexpr std::size_t kSmallPagedHead = std::size_t{32} << 10;

// Under the sanitizers every table stays on the heap, where they look for faults.
#if defined(TAVREK_SANITIZED)
constexpr bool kLargePagesWanted = false;
#else
constexpr bool kLargePagesWanted = true;
#endif

bool TakesLargePages(std::size_t bytes) {
  return kLargePagesWanted && bytes >= kLargePage;
}

// What a big table keeps mapped: its head and whole large pages for the rest.
std::size_t Mapped(std::size_t bytes) {
  return kSmallPagedHead + (bytes - kSmallPagedHead + kLargePage - 1) / kLargePage * kLargePage;
}

}  // namespace

void* AllocateTableMemory(std::size_t bytes) {
  if (!TakesLargePages(bytes)) return ::operator new(bytes);
  // Mapped with room to start it its head below a large page's boundary; what lies outside
  // goes back.
  const std::size_t length = Mapped(bytes);
  const std::size_t room = length + kLargePage;
  void* const mapped =
      ::mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t large = (first + kSmallPagedHead + kLargePage - 1) / kLargePage * kLargePage;
  const std::uintptr_t start = large - kSmallPagedHead;
  if (start > first) ::munmap(mapped, start - first);
  const std::uintptr_t end = start + length;
  const std::uintptr_t mapped_end = first + room;
  if (mapped_end > end) ::munmap(reinterpret_cast<void*>(end), mapped_end - end);
  // A system without large pages, or with them switched off, keeps the usual ones.
  ::madvise(reinterpret_cast<void*>(large), end - large, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(start);
}

void FreeTableMemory(void* memory, std::size_t bytes) noexcept {
  if (!TakesLargePages(bytes)) {
    ::operator delete(memory);
    return;
  }
  ::munmap(memory, Mapped(bytes));
}

#include "platform/table_memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

// Under the sanitizers every table stays on the heap, where they look for faults.
#if defined(TAVREK_SANITIZED)
constexpr bool kLargePagesWanted = false;
#else
constexpr bool kLargePagesWanted = true;
#endif

bool TakesLargePages(std::size_t bytes) {
  return kLargePagesWanted && bytes >= kLargePage;
}

std::size_t Mapped(std::size_t bytes) {
  return (bytes + kLargePage - 1) / kLargePage * kLargePage;
}

}  // namespace

void* AllocateTableMemory(std::size_t bytes) {
  if (!TakesLargePages(bytes)) return ::operator new(bytes);
  // Mapped with room to start it on a large page's boundary; what lies outside goes back.
  const std::size_t length = Mapped(bytes);
  void* const mapped = ::mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t start = (first + kLargePage - 1) / kLargePage * kLargePage;
  if (start > first) ::munmap(mapped, start - first);
  const std::uintptr_t end = start + length;
  const std::uintptr_t mapped_end = first + length + kLargePage;
  if (mapped_end > end) ::munmap(reinterpret_cast<void*>(end), mapped_end - end);
  void* const memory = reinterpret_cast<void*>(start);
  // A system without large pages, or with them switched off, keeps the usual ones.
  ::madvise(memory, length, MADV_HUGEPAGE);
  return memory;
}

void FreeTableMemory(void* memory, std::size_t bytes) noexcept {
  if (!TakesLargePages(bytes)) {
    ::operator delete(memory);
    return;
  }
  ::munmap(memory, Mapped(bytes));
}

#include "platform/process_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#if defined(TAVREK_SANITIZED)

// Under the sanitizers the heap stays as they keep it: they look for faults in it.
HeapPages PrepareProcessMemory() {
  return HeapPages::kUsual;
}

#else

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
// What the heap grows by at once: more than a run at ten thousand locations holds at its peak.
// Only what the program touches takes memory; the rest is address space.
constexpr int kHeapStep = 64 << 20;

// Makes the pages of a range one large page where they are not (MADV_COLLAPSE, which the C
// library's headers of Debian 12 do not name yet).
constexpr int kCollapse = 25;

std::uintptr_t RoundUp(std::uintptr_t address) {
  return (address + kLargePage - 1) / kLargePage * kLargePage;
}
std::uintptr_t RoundDown(std::uintptr_t address) {
  return address / kLargePage * kLargePage;
}

}  // namespace

HeapPages PrepareProcessMemory() {
  // Every block up to the largest the C library allows comes from the heap, none from a
  // mapping of its own (which would take small pages again), and the heap is never given
  // back in part: a run is short, and what it freed it mostly takes again.
  if (::mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0 || ::mallopt(M_TOP_PAD, kHeapStep) == 0 ||
      ::mallopt(M_TRIM_THRESHOLD, 1 << 30) == 0) {
    return HeapPages::kUsual;
  }
  // The heap's next growth starts on a large page's boundary: the gap below it stays unused
  // address space, and the C library takes a break moved by others in its stride.
  void* const now = ::sbrk(0);
  if (now == reinterpret_cast<void*>(-1)) return HeapPages::kUsual;
  const std::uintptr_t start = RoundUp(reinterpret_cast<std::uintptr_t>(now));
  const auto gap = static_cast<std::intptr_t>(start - reinterpret_cast<std::uintptr_t>(now));
  if (gap > 0 && ::sbrk(gap) == reinterpret_cast<void*>(-1)) return HeapPages::kUsual;
  // One block larger than what is free makes the heap grow by the whole step now (kept in a
  // volatile, so that the compiler does not leave out the pair of calls).
  void* volatile grown = std::malloc(std::size_t{1} << 20);
  std::free(grown);
  void* const end = ::sbrk(0);
  if (end == reinterpret_cast<void*>(-1)) return HeapPages::kUsual;
  const std::uintptr_t last = RoundDown(reinterpret_cast<std::uintptr_t>(end));
  if (last <= start) return HeapPages::kUsual;
  // A system without large pages, or with them switched off, keeps the usual ones.
  void* const heap = reinterpret_cast<void*>(start);
  if (::madvise(heap, last - start, MADV_HUGEPAGE) != 0) return HeapPages::kUsual;
  // The C library marked the heap's new top in the first large page before the advice came, so
  // that page is held in small ones, and the heap's first two megabytes would fault page by
  // page. It is made one large page now, on a system that can (Linux 6.1 and later).
  return ::madvise(heap, kLargePage, kCollapse) == 0 ? HeapPages::kLargeWhole : HeapPages::kLarge;
}

#endif

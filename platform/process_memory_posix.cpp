#include "platform/process_memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/large_pages_posix.h"

// The marks around the code a start runs: the link lays out the functions of a start side by side
// between these two (cmake/function_order.txt names them first and after the last of them).
extern "C" __attribute__((noinline, used)) void TavrekHotCodeBegin() {
  asm volatile("");
}
extern "C" __attribute__((noinline, used)) void TavrekHotCodeEnd() {
  asm volatile("");
}

// Where the link put the program's writable variables (.data, then .bss).
extern "C" char __data_start[];
extern "C" char _end[];

namespace {

constexpr std::uintptr_t kPage = 4096;

// Maps the code of a start and the program's variables into the process in one step each,
// before the first constructor runs. Left to itself the system maps code on first use, a page
// fault for every 64 KiB of it, and variables a page fault for every 4 KiB page first written;
// on a virtual machine each fault costs as much as some thousand instructions. A system without
// these requests (before Linux 5.14) faults them in as before.
__attribute__((constructor(101))) void MapHotCode() {
  const CodeSpan span = HotCodeSpan(reinterpret_cast<std::uintptr_t>(&TavrekHotCodeBegin),
                                    reinterpret_cast<std::uintptr_t>(&TavrekHotCodeEnd));
  if (span.end > span.begin) {
    ::madvise(reinterpret_cast<void*>(span.begin), span.end - span.begin, MADV_POPULATE_READ);
  }
  // The program's own variables, which the constructors about to run write a page at a time.
  const std::uintptr_t data = reinterpret_cast<std::uintptr_t>(__data_start) / kPage * kPage;
  const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(_end) + kPage - 1) / kPage * kPage;
  if (end > data) ::madvise(reinterpret_cast<void*>(data), end - data, MADV_POPULATE_WRITE);
}

}  // namespace

#if defined(TAVREK_SANITIZED)

// Under the sanitizers the heap stays as they keep it: they look for faults in it.
HeapPages PrepareProcessMemory() {
  return HeapPages::kUsual;
}

#else

namespace {

// What the heap grows by at once: more than a run at ten thousand locations holds at its peak.
// Only what the program touches takes memory; the rest is address space.
constexpr int kHeapStep = 64 << 20;

// Makes the pages of a range one large page where they are not (MADV_COLLAPSE, which the C
// library's headers of Debian 12 do not name yet).
constexpr int kCollapse = 25;

constexpr std::uintptr_t kSmallPage = 4096;
// The first block of the grown heap, with the C library's marks around it (a block's size in
// front, the free top's size behind), fits in the small page below the first large one.
constexpr std::size_t kProbe = 3 << 10;
constexpr std::size_t kChunkMarks = 64;
// What is left at the top after taking the rest: room for the C library's own marks.
constexpr std::size_t kKeptInTop = 128;
// How many such blocks may come out of free memory (each a free block or a piece of a larger
// one) before the heap grows.
constexpr int kGrowthTries = 256;

std::uintptr_t RoundDown(std::uintptr_t address) {
  return address / kLargePageBytes * kLargePageBytes;
}

// Takes what is left at the heap's top, so that the next block, however small, has to grow
// the heap. The block is given back once the heap has grown.
void* TakeRestOfTop() {
  const std::size_t rest = ::mallinfo2().keepcost;
  return rest > kKeptInTop ? std::malloc(rest - kKeptInTop) : nullptr;
}

// The blocks taken while the heap grows: the rest of the top, the tries and a fallback block.
using TakenBlocks = std::array<void*, kGrowthTries + 2>;

// Grows the heap by a whole step that begins one small page below `boundary`, a large page's
// boundary: the C library writes its marks for the new top into that small page only, so every
// large page above stays untouched until the program fills it. The blocks it took are left in
// `taken` to be given back; false if the heap did not grow there.
bool GrowBelow(std::uintptr_t boundary, TakenBlocks& taken, std::size_t& count) {
  // A block that is served from free blocks is kept until the heap grows, so that the next
  // request cannot be served the same way; there are few such blocks at the start of a program.
  for (int tries = 0; tries < kGrowthTries; ++tries) {
    void* const block = std::malloc(kProbe);
    if (block == nullptr) return false;
    taken[count++] = block;
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    if (at >= boundary - 2 * kSmallPage && at + kProbe + kChunkMarks <= boundary) return true;
    if (at >= boundary) return false;
  }
  return false;
}

// The old way for a heap whose growth could not be placed: the C library's marks lie in the
// first large page, which is held in small pages then; it is made one large page (MADV_COLLAPSE,
// Linux 6.1 and later).
HeapPages CollapseFirst(std::uintptr_t first) {
  return ::madvise(reinterpret_cast<void*>(first), kLargePageBytes, kCollapse) == 0
             ? HeapPages::kLargeWhole
             : HeapPages::kLarge;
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
  // The heap's next growth starts one small page below a large page's boundary: the gap below
  // it stays unused address space, and the C library takes a break moved by others in its
  // stride. (The blocks taken meanwhile are kept on the stack: a block the heap held for them
  // would grow it in the wrong place.)
  TakenBlocks taken{};
  std::size_t count = 0;
  taken[count++] = TakeRestOfTop();
  void* const now = ::sbrk(0);
  const std::uintptr_t first =
      RoundUpToLargePages(reinterpret_cast<std::uintptr_t>(now) + kSmallPage);
  const auto gap =
      static_cast<std::intptr_t>(first - kSmallPage - reinterpret_cast<std::uintptr_t>(now));
  const bool moved = now != reinterpret_cast<void*>(-1) &&
                     (gap == 0 || ::sbrk(gap) != reinterpret_cast<void*>(-1));
  const bool placed = moved && GrowBelow(first, taken, count);
  if (!placed) {
    // One block larger than what is free makes the heap grow by the whole step anyway.
    taken[count++] = std::malloc(std::size_t{1} << 20);
  }
  // Once the heap grows onto large pages, what it took below them stays taken: that memory is
  // held in small pages, and a block carved from it later would cost a page fault for every
  // 4 KiB it first touches, where the large pages above cost one for 2 MiB.
  if (!placed) {
    for (std::size_t i = 0; i < count; ++i) std::free(taken[i]);
  }
  if (!moved) return HeapPages::kUsual;
  void* const end = ::sbrk(0);
  if (end == reinterpret_cast<void*>(-1)) return HeapPages::kUsual;
  const std::uintptr_t last = RoundDown(reinterpret_cast<std::uintptr_t>(end));
  if (last <= first) return HeapPages::kUsual;
  // A system without large pages, or with them switched off, keeps the usual ones.
  if (::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE) != 0) {
    return HeapPages::kUsual;
  }
  return placed ? HeapPages::kLargeWhole : CollapseFirst(first);
}

#endif

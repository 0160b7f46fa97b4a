#include "platform/process_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/support/memory_mappings.h"

#if !defined(_WIN32)
#include <sys/resource.h>
#endif

namespace {

#if !defined(_WIN32) && !defined(TAVREK_SANITIZED)
// The part of the heap advised for large pages; begin and end are 0 where there is none.
MemoryMapping LargePagedHeap() {
  for (const MemoryMapping& mapping : ProcessMappings()) {
    if (mapping.name == "[heap]" && mapping.AdvisedForLargePages()) return mapping;
  }
  return {};
}

long MinorFaults() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

#else
long MinorFaults() {
  return 0;
}
#endif

// After the preparation the heap hands out blocks as before, small and large, and a large
// block the program fills lies where the system backs memory by large pages. The first block
// comes from the start of the grown heap: filling it costs a few page faults, not one for each
// of its 4 KiB pages.
//
// The preparation itself writes nothing into the large-paged part of the heap: a page the C
// library marked there before the advice would be held in small pages, and making it whole
// again costs the system a copy on top of the clearing.
TEST(ProcessMemory, TheHeapAfterThePreparationTakesLargePages) {
  const HeapPages pages = PrepareProcessMemory();
#if !defined(_WIN32) && !defined(TAVREK_SANITIZED)
  if (pages == HeapPages::kLargeWhole) {
    const MemoryMapping heap = LargePagedHeap();
    EXPECT_GT(heap.end, heap.begin);
    EXPECT_EQ(heap.begin % (std::uintptr_t{2} << 20), 0u);
    EXPECT_EQ(heap.resident_kib, 0) << "the preparation wrote into the large pages of the heap";
  }
#endif
  constexpr std::size_t kFirst = std::size_t{3} << 19;
  constexpr std::size_t kBig = std::size_t{6} << 20;
  auto* first = static_cast<unsigned char*>(std::malloc(kFirst));
  ASSERT_NE(first, nullptr);
  const long faults_before = MinorFaults();
  std::memset(first, 0x33, kFirst);
  const long faults_filling = MinorFaults() - faults_before;
  auto* small = static_cast<unsigned char*>(std::malloc(48));
  auto* big = static_cast<unsigned char*>(std::malloc(kBig));
  ASSERT_NE(small, nullptr);
  ASSERT_NE(big, nullptr);
  std::memset(small, 0x11, 48);
  std::memset(big, 0x5a, kBig);
  EXPECT_EQ(first[kFirst - 1], 0x33);
  EXPECT_EQ(small[47], 0x11);
  EXPECT_EQ(big[0], 0x5a);
  EXPECT_EQ(big[kBig - 1], 0x5a);
#if !defined(_WIN32) && !defined(TAVREK_SANITIZED)
  if (SystemHasLargePages()) {
    EXPECT_NE(pages, HeapPages::kUsual);
    EXPECT_TRUE(MappingAt(big + kBig / 2).AdvisedForLargePages())
        << MappingAt(big + kBig / 2).flags;
  }
  // Making the first large page whole needs a recent kernel and a free large page.
  if (pages == HeapPages::kLargeWhole) {
    EXPECT_LT(faults_filling, static_cast<long>(kFirst / 4096 / 4));
  }
#endif
  static_cast<void>(faults_filling);
  static_cast<void>(pages);
  std::free(first);
  std::free(big);
  std::free(small);
}

#if !defined(_WIN32) && !defined(TAVREK_SANITIZED)
// What the preparation took below the large pages stays taken: blocks the program asks for later
// come from the large pages, where they cost no page fault of their own, and not from the small
// pages below, where each first touched page is a fault.
TEST(ProcessMemory, LaterBlocksComeFromTheLargePages) {
  if (PrepareProcessMemory() != HeapPages::kLargeWhole) GTEST_SKIP() << "no large pages here";
  const MemoryMapping heap = LargePagedHeap();
  constexpr int kBlocks = 64;
  void* blocks[kBlocks];
  int below = 0;
  for (void*& block : blocks) {
    block = std::malloc(2048);
    ASSERT_NE(block, nullptr);
    if (reinterpret_cast<std::uintptr_t>(block) < heap.begin) ++below;
  }
  EXPECT_LT(below, kBlocks / 8) << below << " of " << kBlocks
                                << " blocks lie below the large pages";
  for (void* block : blocks) std::free(block);
}
#endif

// The span of code a start maps in one step: whole pages around the two marks, and nothing at
// all where the marks do not enclose a start's code (a build without the laid-out order puts
// them anywhere, and mapping all that lies between would map code no start runs).
TEST(ProcessMemory, TheHotCodeSpanIsWholePagesBetweenMarksInOrder) {
  struct Case {
    std::uintptr_t first, last, begin, end;
  };
  constexpr std::uintptr_t kMiB = std::uintptr_t{1} << 20;
  for (const Case& c :
       {Case{0x789660, 0x8c4b00, 0x789000, 0x8c5000}, Case{0x401000, 0x402000, 0x401000, 0x402000},
        Case{0x400010, 0x400020, 0x400000, 0x401000},
        Case{0x8c4b00, 0x789660, 0, 0},             // out of order
        Case{0x500000, 0x500000, 0, 0},             // nothing between
        Case{0x400000, 0x400000 + 5 * kMiB, 0, 0},  // too far apart
        Case{0, 0x2000, 0, 0}}) {                   // a mark not found
    const CodeSpan span = HotCodeSpan(c.first, c.last);
    EXPECT_EQ(span.begin, c.begin) << std::hex << c.first << ".." << c.last;
    EXPECT_EQ(span.end, c.end) << std::hex << c.first << ".." << c.last;
  }
}

}  // namespace

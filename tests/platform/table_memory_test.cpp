#include "platform/table_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/memory_mappings.h"

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

// A table of a thousand squadrons' pilots and one of a few entries: both hold what is written
// in them from end to end; past its first entries the big one lies on whole large memory
// pages, from a large page's boundary to the end of the table.
TEST(TableMemory, ABigTableEndsOnLargePagesAndEveryTableHoldsItsBytes) {
  for (const std::size_t bytes : {std::size_t{400}, kLargePage, 7 * kLargePage / 2}) {
    SCOPED_TRACE(bytes);
    auto* memory = static_cast<unsigned char*>(AllocateTableMemory(bytes));
    std::memset(memory, 0x5a, bytes);
    EXPECT_EQ(memory[0], 0x5a);
    EXPECT_EQ(memory[bytes - 1], 0x5a);
#if !defined(_WIN32) && !defined(TAVREK_SANITIZED)
    if (bytes >= kLargePage && SystemHasLargePages()) {
      const MemoryMapping tail = MappingAt(memory + bytes - 1);
      EXPECT_TRUE(tail.AdvisedForLargePages()) << tail.flags;
      EXPECT_EQ(tail.begin % kLargePage, 0u);
      EXPECT_LE(tail.begin - reinterpret_cast<std::uintptr_t>(memory), std::uintptr_t{64} << 10);
      EXPECT_EQ((tail.end - tail.begin) % kLargePage, 0u);
    }
#endif
    FreeTableMemory(memory, bytes);
  }
}

// A small campaign writes the first few entries of a table sized for the largest: they lie on
// small pages, so the system clears a few kilobytes for them, not a whole large page.
TEST(TableMemory, ABigTablesFirstEntriesLieOnSmallPages) {
  constexpr std::size_t kBytes = 5 * kLargePage;
  constexpr std::size_t kWritten = std::size_t{16} << 10;
  auto* memory = static_cast<unsigned char*>(AllocateTableMemory(kBytes));
  std::memset(memory, 0x21, kWritten);
  EXPECT_EQ(memory[kWritten - 1], 0x21);
  EXPECT_EQ(memory[kWritten], 0);
#if !defined(_WIN32) && !defined(TAVREK_SANITIZED)
  const MemoryMapping head = MappingAt(memory);
  EXPECT_FALSE(head.AdvisedForLargePages()) << head.flags;
  EXPECT_LE(head.resident_kib, 32) << "writing 16 KiB took " << head.resident_kib << " KiB";
  EXPECT_EQ(head.large_pages_kib, 0);
#endif
  FreeTableMemory(memory, kBytes);
}

// A table that every campaign fills far, the roster, starts on a large page's boundary and lies
// on large pages from its first entry: small pages there would only cost page faults.
TEST(TableMemory, ATableFilledFarLiesOnLargePagesFromItsFirstEntry) {
  constexpr std::size_t kBytes = 7 * kLargePage / 2;
  auto* memory = static_cast<unsigned char*>(AllocateTableMemory(kBytes, TableFill::kMany));
  std::memset(memory, 0x33, kBytes);
  EXPECT_EQ(memory[0], 0x33);
  EXPECT_EQ(memory[kBytes - 1], 0x33);
#if !defined(_WIN32) && !defined(TAVREK_SANITIZED)
  if (SystemHasLargePages()) {
    const MemoryMapping first = MappingAt(memory);
    EXPECT_TRUE(first.AdvisedForLargePages()) << first.flags;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % kLargePage, 0u);
    EXPECT_GT(first.large_pages_kib, 0);
  }
#endif
  FreeTableMemory(memory, kBytes, TableFill::kMany);
}

// Storage that moves with its vector and is given back by the vector that holds it last.
TEST(TableMemory, AVectorOfStringsKeepsItsEntriesThroughAMove) {
  std::vector<std::string, TableAllocator<std::string>> table;
  table.reserve(80000);
  for (int i = 0; i < 80000; ++i) {
    table.push_back("pilot " + std::to_string(i) + std::string(20, 'x'));
  }
  const std::string* first = table.data();
  std::vector<std::string, TableAllocator<std::string>> moved = std::move(table);
  EXPECT_EQ(moved.data(), first);
  EXPECT_EQ(moved[79999], "pilot 79999" + std::string(20, 'x'));
}

}  // namespace

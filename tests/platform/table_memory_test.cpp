#include "platform/table_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A table of a thousand squadrons' pilots and one of a few entries: both hold what is written
// in them from end to end; the big one starts where a large memory page does, so that the
// system can back it by such pages.
TEST(TableMemory, ABigTableStartsOnALargePageAndEveryTableHoldsItsBytes) {
  constexpr std::size_t kLargePage = std::size_t{2} << 20;
  for (const std::size_t bytes : {std::size_t{400}, kLargePage, 7 * kLargePage / 2}) {
    SCOPED_TRACE(bytes);
    auto* memory = static_cast<unsigned char*>(AllocateTableMemory(bytes));
    std::memset(memory, 0x5a, bytes);
    EXPECT_EQ(memory[0], 0x5a);
    EXPECT_EQ(memory[bytes - 1], 0x5a);
#if !defined(_WIN32) && !defined(TAVREK_SANITIZED)
    if (bytes >= kLargePage) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % kLargePage, 0u);
    }
#endif
    FreeTableMemory(memory, bytes);
  }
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

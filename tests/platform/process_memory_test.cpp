#include "platform/process_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#if !defined(_WIN32)
#include <sys/resource.h>
#endif

namespace {

#if !defined(_WIN32) && !defined(TAVREK_SANITIZED)
// The flags the system keeps for the mapping that holds `address`, from /proc/self/smaps;
// empty when no mapping holds it.
std::string MappingFlagsAt(const void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream smaps("/proc/self/smaps");
  std::string line;
  bool inside = false;
  while (std::getline(smaps, line)) {
    std::uintptr_t begin = 0, end = 0;
    char dash = 0;
    std::istringstream head(line);
    if (head >> std::hex >> begin >> dash >> end && dash == '-') {
      inside = begin <= at && at < end;
    } else if (inside && line.starts_with("VmFlags:")) {
      return line;
    }
  }
  return {};
}

long MinorFaults() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

bool SystemHasLargePages() {
  std::ifstream enabled("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  return std::getline(enabled, modes) && modes.find("[never]") == std::string::npos;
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
TEST(ProcessMemory, TheHeapAfterThePreparationTakesLargePages) {
  const HeapPages pages = PrepareProcessMemory();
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
    // "hg": the mapping is marked for large pages.
    EXPECT_NE(MappingFlagsAt(big + kBig / 2).find(" hg"), std::string::npos)
        << MappingFlagsAt(big + kBig / 2);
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

}  // namespace

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What the system keeps for a mapping of this process, as /proc/self/smaps tells it (Linux
// only; elsewhere there are none).
struct MemoryMapping {
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
  std::string name;          // "[heap]", a file's path, or empty
  long resident_kib = 0;     // "Rss"
  long large_pages_kib = 0;  // "AnonHugePages": memory held in 2 MiB pages
  std::string flags;         // "VmFlags"
  // " hg": the range is advised for large pages.
  bool AdvisedForLargePages() const { return flags.find(" hg") != std::string::npos; }
  bool Holds(const void* address) const;
};

// The mappings as they are at the call: the file is read whole before anything is allocated,
// so that the reading does not change the heap it reports.
std::vector<MemoryMapping> ProcessMappings();

// The mapping that holds `address`, or one whose `begin` and `end` are 0.
MemoryMapping MappingAt(const void* address);

// True where the system backs a range advised for them by large pages (Linux, when
// transparent large pages are not switched off).
bool SystemHasLargePages();

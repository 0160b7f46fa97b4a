/*
 * Reads /proc/self/smaps into a fixed buffer and parses it into MemoryMapping records: address
 * range, name, resident and large-page sizes, and flags. On Windows the text is empty, so no
 * mappings are found. MappingAt searches a fresh read each time. SystemHasLargePages reads the
 * kernel's transparent large-page mode.
 */
#include "tests/support/memory_mappings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Room for the mappings of a test program, which holds a few hundred.
constexpr std::size_t kSmapsRoom = std::size_t{8} << 20;
// Kept at file scope and reused by every read. The view ReadSmaps returns points into it, so each
// read overwrites the last. ProcessMappings copies what it keeps into strings.
char smaps_text[kSmapsRoom];

std::string_view ReadSmaps() {
#if defined(_WIN32)
  return {};
#else
  const int file = ::open("/proc/self/smaps", O_RDONLY);
  if (file < 0) return {};
  std::size_t size = 0;
  // Reads until end of file, an error, or a full buffer; text past 8 MiB is dropped.
  while (size < kSmapsRoom) {
    const auto got = ::read(file, smaps_text + size, static_cast<unsigned>(kSmapsRoom - size));
    if (got <= 0) break;
    size += static_cast<std::size_t>(got);
  }
  ::close(file);
  return {smaps_text, size};
#endif
}

long KibOf(std::string_view line) {
  // The number after the colon: strtol skips the spaces and stops at " kB", so "Rss:   132 kB"
  // gives 132.
  return std::strtol(std::string(line.substr(line.find(':') + 1)).c_str(), nullptr, 10);
}

}  // namespace

bool MemoryMapping::Holds(const void* address) const {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  // The range is half open: `end` belongs to the next mapping.
  return begin <= at && at < end;
}

std::vector<MemoryMapping> ProcessMappings() {
  const std::string_view text = ReadSmaps();
  std::vector<MemoryMapping> mappings;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t line_end = text.find('\n', at);
    if (line_end == std::string_view::npos) line_end = text.size();
    const std::string_view line = text.substr(at, line_end - at);
    at = line_end + 1;
    std::istringstream head{std::string(line)};
    std::uintptr_t begin = 0, end = 0;
    char dash = 0;
    // Only a header line starts with "begin-end" in hex. "AnonHugePages:" reads "A" as a hex
    // digit, but then "n" is not a dash, so the dash check turns it away.
    if (head >> std::hex >> begin >> dash >> end && dash == '-') {
      MemoryMapping& mapping = mappings.emplace_back();
      mapping.begin = begin;
      mapping.end = end;
      std::string permissions, offset, device, inode;
      // After the inode only the name is left, which is empty for an anonymous mapping.
      head >> permissions >> offset >> device >> inode >> std::ws;
      std::getline(head, mapping.name);
    } else if (mappings.empty()) {
      continue;
    } else if (line.starts_with("Rss:")) {
      mappings.back().resident_kib = KibOf(line);
    } else if (line.starts_with("AnonHugePages:")) {
      mappings.back().large_pages_kib = KibOf(line);
    } else if (line.starts_with("VmFlags:")) {
      mappings.back().flags = std::string(line);
    }
  }
  return mappings;
}

MemoryMapping MappingAt(const void* address) {
  for (const MemoryMapping& mapping : ProcessMappings()) {
    if (mapping.Holds(address)) return mapping;
  }
  // An address in no mapping gives a default MemoryMapping.
  return {};
}

bool SystemHasLargePages() {
  std::ifstream enabled("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  // The active mode is the one in brackets, so any active mode but "never" counts. A missing file
  // fails the getline and gives false.
  return std::getline(enabled, modes) && modes.find("[never]") == std::string::npos;
}

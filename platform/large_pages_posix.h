#pragma once

#include <cstddef>
#include <cstdint>

// The size of the system's large memory pages.
inline constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;

// `bytes` rounded up to whole large pages (an address: up to the next large page's boundary).
constexpr std::uintptr_t RoundUpToLargePages(std::uintptr_t bytes) {
  return (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
}

// Maps `length` bytes of fresh memory whose first `head` bytes lie just below a 2 MiB boundary and
// the rest from that boundary on, asked to be backed by 2 MiB pages: a system without them, or
// with them switched off, keeps the usual ones. With `reserve_only` the mapping only sets the
// address space aside and counts against no memory limit until touched. Null where the system
// refuses the mapping.
char* MapOnLargePages(std::size_t length, std::size_t head, bool reserve_only);

#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Eight bytes of a text looked at in one step: the scans of whole file and message texts skip
// the groups that hold none of the bytes they look for, and look closer only at the others.
// Each mask below has the top bit of every byte that answers set, and no other bit.
namespace byte_groups {

using Group = std::uint64_t;
inline constexpr std::size_t kSize = sizeof(Group);
inline constexpr Group kEachByte = 0x0101010101010101ULL;
inline constexpr Group kTopBits = 0x8080808080808080ULL;
inline constexpr Group kLowBits = 0x7F7F7F7F7F7F7F7FULL;

// The eight bytes at `at`, the first in the lowest byte of the group.
inline Group Load(const char* at) {
  Group group;
  std::memcpy(&group, at, sizeof group);
  if constexpr (std::endian::native == std::endian::big) group = __builtin_bswap64(group);
  return group;
}

// The bytes that are zero. No carry runs from one byte into the next, so every answer is exact.
inline Group ZeroBytes(Group group) {
  return ~(((group & kLowBits) + kLowBits) | group) & kTopBits;
}
inline Group BytesEqualTo(Group group, char c) {
  return ZeroBytes(group ^ (kEachByte * static_cast<unsigned char>(c)));
}
// The bytes below 0x20, the control characters.
inline Group ControlBytes(Group group) {
  return ~(((group & kLowBits) + kEachByte * (0x80 - 0x20)) | group) & kTopBits;
}
// Whether some byte is below `limit` (at most 0x80): a cheaper first look than the exact masks,
// for groups that mostly hold no such byte.
inline bool HoldsByteBelow(Group group, unsigned char limit) {
  return ((group - kEachByte * limit) & ~group & kTopBits) != 0;
}
// How many bytes a mask holds: one bit a byte, summed into the top byte by one multiply (a
// plain popcount is a call on machines the program must run on).
inline int CountIn(Group mask) {
  return static_cast<int>(((mask >> 7) * kEachByte) >> 56);
}
// The place in its group of the first byte a mask holds (the mask not zero).
inline std::size_t FirstIn(Group mask) {
  return static_cast<std::size_t>(std::countr_zero(mask)) / 8;
}

}  // namespace byte_groups

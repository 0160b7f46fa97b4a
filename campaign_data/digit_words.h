#pragma once

#include <bit>
#include <cstdint>

// Decimal digits read eight bytes at a time, for the number readers that run over every field.

static_assert(std::endian::native == std::endian::little, "digits are read a word at a time");

// How many of the eight bytes of `word` (the first in its lowest byte) are digits before the
// first that is not one, and the number those digits spell. A byte is a digit when its high half
// is 3 both as it is and with 6 added; a carry out of a byte that is no digit changes only bytes
// after it.
struct DigitRun {
  int count;
  long long value;
};
inline DigitRun LeadingDigits(std::uint64_t word) {
  constexpr std::uint64_t kHighHalves = 0xF0F0F0F0F0F0F0F0;
  constexpr std::uint64_t kThrees = 0x3030303030303030;
  const std::uint64_t not_digits =
      ((word & kHighHalves) ^ kThrees) | (((word + 0x0606060606060606) & kHighHalves) ^ kThrees);
  const int count = not_digits == 0 ? 8 : std::countr_zero(not_digits) / 8;
  if (count == 0) return {0, 0};
  // The digits moved to the top, zeros before them, then summed in pairs, fours and eights.
  std::uint64_t digits = (word - kThrees) << (8 * (8 - count));
  digits = (digits * 10 + (digits >> 8)) & 0x00FF00FF00FF00FF;
  digits = (digits * 100 + (digits >> 16)) & 0x0000FFFF0000FFFF;
  digits = (digits * 10000 + (digits >> 32)) & 0xFFFFFFFF;
  return {count, static_cast<long long>(digits)};
}

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The hash of the name maps built over every pilot, squadron, column and location of a campaign.
// Names are short and a map is filled with thousands of them at once: the hash takes eight bytes
// a step, then the last up to eight as two overlapping loads of a fixed width. Its high bits are
// the ones every byte reaches, so a map finds a name's first slot by those: the low bits of a
// product take no part of the high bits of the word multiplied, and "Loc1" to "Loc999" would all
// start in a few slots.
namespace name_hash {

inline std::uint64_t Word(const char* at, size_t bytes) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, bytes);
  return word;
}

inline std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
  return hash ^ (hash >> 29);
}

}  // namespace name_hash

inline std::uint64_t NameHash(std::string_view name) {
  using name_hash::Mix;
  using name_hash::Word;
  const char* at = name.data();
  size_t left = name.size();
  std::uint64_t hash = Mix(0x2545F4914F6CDD1DULL, left);
  for (; left > 8; left -= 8, at += 8) hash = Mix(hash, Word(at, 8));
  if (left >= 4) {
    hash = Mix(hash, Word(at, 4) | (Word(at + left - 4, 4) << 32));
  } else if (left > 0) {
    hash =
        Mix(hash, static_cast<unsigned char>(at[0]) |
                      static_cast<std::uint64_t>(static_cast<unsigned char>(at[left / 2])) << 8 |
                      static_cast<std::uint64_t>(static_cast<unsigned char>(at[left - 1])) << 16);
  }
  return hash;
}

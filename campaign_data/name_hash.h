#pragma once

#include <cstdint>
#include <string_view>

// The hash of the name maps built over every pilot, squadron, column and location of a campaign.
// Each byte is mixed into the whole hash in turn, so that its high bits depend on every byte: a
// map finds a name's first slot by those, and "Loc1" to "Loc999" must not all start in a few
// slots.
inline std::uint64_t NameHash(std::string_view name) {
  const auto mix = [](std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
  };
  std::uint64_t hash = mix(0x2545F4914F6CDD1DULL, name.size());
  for (const char c : name) hash = mix(hash, static_cast<unsigned char>(c));
  return hash;
}

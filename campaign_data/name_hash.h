#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// The hash of the name maps built over every pilot, squadron, column and location of a campaign.
// The name is mixed into the hash eight bytes at a time, each run of bytes into the whole hash in
// turn, so that its high bits depend on every byte: a map finds a name's first slot by those, and
// "Loc1" to "Loc999" must not all start in a few slots. The hash is never stored: that a run reads
// as another number on a machine of the other byte order changes nothing.
inline std::uint64_t NameHash(std::string_view name) {
  const auto mix = [](std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15ULL;
    return hash ^ (hash >> 29);
  };
  std::uint64_t hash = mix(0x2545F4914F6CDD1DULL, name.size());
  const char* at = name.data();
  const char* const end = at + name.size();
  for (; end - at >= 8; at += 8) {
    std::uint64_t run;
    std::memcpy(&run, at, sizeof run);
    hash = mix(hash, run);
  }
  if (at == end) return hash;
  std::uint64_t last = 0;
  for (int shift = 0; at != end; ++at, shift += 8) {
    last |= static_cast<std::uint64_t>(static_cast<unsigned char>(*at)) << shift;
  }
  return mix(hash, last);
}

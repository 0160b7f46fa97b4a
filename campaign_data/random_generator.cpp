#include "campaign_data/random_generator.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// The maps of 2^k draws for every bit k of a count of draws, each the square of the one before.
constexpr std::array<DrawsMap, 64> PowerOfTwoDraws() {
  std::array<DrawsMap, 64> maps{};
  maps[0] = RandomGenerator::kOneDraw;
  for (std::size_t k = 1; k < maps.size(); ++k) maps[k] = maps[k - 1].Then(maps[k - 1]);
  return maps;
}

constexpr std::array<DrawsMap, 64> kPowerOfTwoDraws = PowerOfTwoDraws();

}  // namespace

void RandomGenerator::Skip(std::uint64_t draws) {
  // Every map is a power of the one step, so the maps of the count's bits compose in any order.
  DrawsMap skipped;
  for (std::size_t bit = 0; draws != 0; ++bit, draws >>= 1) {
    if ((draws & 1u) != 0) skipped = skipped.Then(kPowerOfTwoDraws[bit]);
  }
  seed_ = skipped.Apply(seed_);
}

SeedsAhead::SeedsAhead(int most) {
  const auto count = static_cast<std::size_t>(std::max(most, 0)) + 1;
  maps_.reserve(count);
  DrawsMap ahead;  // no draw leaves the seed as it is
  for (std::size_t draws = 0; draws < count; ++draws) {
    maps_.push_back(ahead);
    ahead = ahead.Then(RandomGenerator::kOneDraw);
  }
}

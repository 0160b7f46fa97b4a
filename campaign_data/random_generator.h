#pragma once

#include <cstdint>
#include <vector>

// The seed's change over some number of draws, as the map x -> multiplier x + increment (mod
// 2^32). No draw is the identity; one draw is the generator's step; and the maps of two runs of
// draws compose into the map of both, so any count of draws is built from the step alone.
struct DrawsMap {
  std::uint32_t multiplier = 1u;
  std::uint32_t increment = 0u;

  constexpr std::uint32_t Apply(std::uint32_t seed) const { return seed * multiplier + increment; }
  // These draws followed by `next`.
  constexpr DrawsMap Then(DrawsMap next) const {
    return {multiplier * next.multiplier, increment * next.multiplier + next.increment};
  }
};

// The single source of chance for the whole run. Each draw steps a 32-bit congruential
// sequence (multiplier 134775813, increment 1) and scales the new state into 0..n-1 by taking
// the upper half of the 64-bit product. Because every decision of the campaign pulls from this
// one sequence, replaying a seed replays the campaign, provided the callers keep their order.
class RandomGenerator {
 public:
  static constexpr std::uint32_t kMultiplier = 134775813u;
  static constexpr std::uint32_t kIncrement = 1u;
  static constexpr DrawsMap kOneDraw{kMultiplier, kIncrement};

  void SetSeed(std::uint32_t seed) { seed_ = seed; }
  std::uint32_t Seed() const { return seed_; }

  // Advances the seed, then answers a number in 0..n-1; n of 0 or 1 (or less) answers 0.
  int Random(int n) {
    seed_ = seed_ * kMultiplier + kIncrement;
    return Scale(seed_, n);
  }
  // Advances the seed as `draws` draws would, answering none, in a few steps however many.
  void Skip(std::uint64_t draws);

  // The number a draw of n answers once the seed has become `seed`.
  static int Scale(std::uint32_t seed, int n) {
    if (n <= 1) return 0;
    return static_cast<int>((static_cast<std::uint64_t>(n) * seed) >> 32);
  }

 private:
  std::uint32_t seed_ = 0;
};

// The seeds the generator reaches after 0..most draws from any seed, each found in one step:
// a caller that needs only a few of many coming draws reads those without making the others.
class SeedsAhead {
 public:
  explicit SeedsAhead(int most);

  int Most() const { return static_cast<int>(maps_.size()) - 1; }
  // The seed after `draws` draws (0..Most()) from `seed`.
  std::uint32_t After(std::uint32_t seed, int draws) const {
    return maps_[static_cast<std::size_t>(draws)].Apply(seed);
  }

 private:
  std::vector<DrawsMap> maps_;  // by count of draws
};

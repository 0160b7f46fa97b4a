#include "mission_generation/target_candidates.h"

#include <algorithm>
#include <bit>

void TargetCandidates::Reserve(size_t count) {
  reserve(count);
  most_drawn_.reserve(count);
}

void TargetCandidates::Add(const TargetCandidate& candidate) {
  push_back(candidate);
  // A draw of n answers 0..n-1, and 0 for n of 1 or less.
  most_drawn_.push_back(std::max(candidate.value - 1, 0));
}

void TargetCandidates::Close() {
  const size_t count = most_drawn_.size();
  highest_from_.assign(count + 1, 0);
  next_higher_.assign(count, count);
  std::vector<size_t> waiting;  // candidates whose next higher one is not found yet
  for (size_t k = count; k-- > 0;) {
    highest_from_[k] = std::max(highest_from_[k + 1], most_drawn_[k]);
    while (!waiting.empty() && most_drawn_[waiting.back()] <= most_drawn_[k]) waiting.pop_back();
    if (!waiting.empty()) next_higher_[k] = waiting.back();
    waiting.push_back(k);
  }
  std::vector<WholeMetrePoint> points;
  points.reserve(count);
  for (const TargetCandidate& candidate : *this) points.push_back(candidate.point);
  grid_ = PointGrid(points);
}

size_t TargetCandidates::FirstDrawingAbove(size_t k, int best) const {
  while (k < most_drawn_.size() && most_drawn_[k] <= best) k = next_higher_[k];
  return std::min(k, most_drawn_.size());
}

CandidatesInReach::CandidatesInReach(const TargetCandidates& candidates,
                                     const SquadronReach::SquaredLimit& limit)
    : candidates_(candidates), beyond_(candidates.size()) {
  constexpr long long kAxis = SquadronReach::SquaredLimit::kSquaredAxis;
  // A candidate the grid leaves out lies nearer than sqrt(surely_within), which never exceeds
  // kAxis: it is within, and near enough on both axes to square.
  candidates.Grid().ForEachNotSurelyWithin(limit.centre, limit.surely_within, [&](int k) {
    const size_t at = static_cast<size_t>(k);
    const WholeMetrePoint& point = candidates[at].point;
    const long long dx = point.x - limit.centre.x;
    const long long dy = point.y - limit.centre.y;
    if (dx > kAxis || dx < -kAxis || dy > kAxis || dy < -kAxis) {
      measured_.push_back(at);
      return;
    }
    const long long squared = dx * dx + dy * dy;
    if (squared > limit.surely_beyond) {
      beyond_.Set(at);
    } else if (squared >= limit.surely_within) {
      measured_.push_back(at);
    }
  });
  std::sort(measured_.begin(), measured_.end());
}

std::vector<size_t>::const_iterator CandidatesInReach::MeasuredFrom(size_t k) const {
  return std::lower_bound(measured_.begin(), measured_.end(), k);
}

size_t CandidatesInReach::PassOver(size_t k, int best, std::uint64_t& reached) const {
  const auto next_measured = MeasuredFrom(k);
  const size_t measured = next_measured == measured_.end() ? candidates_.size() : *next_measured;
  size_t stop = measured;
  // A candidate that may draw above `best` stops the step unless it is out of reach.
  for (size_t from = k;;) {
    const size_t rich = candidates_.FirstDrawingAbove(from, best);
    if (rich >= measured) break;
    if (!beyond_.Test(rich)) {
      stop = rich;
      break;
    }
    from = rich + 1;
  }
  // Nothing before `stop` is to be measured: all of k..stop-1 not beyond are within.
  reached += (stop - k) - beyond_.CountIn(k, stop);
  return stop;
}

size_t CandidatesInReach::Flags::CountIn(size_t first, size_t end) const {
  if (first >= end) return 0;
  const size_t first_word = first / 64;
  const size_t last_word = (end - 1) / 64;
  const std::uint64_t from_first = ~std::uint64_t{0} << (first % 64);
  const std::uint64_t to_end = ~std::uint64_t{0} >> (63 - (end - 1) % 64);
  if (first_word == last_word) {
    return static_cast<size_t>(std::popcount(words_[first_word] & from_first & to_end));
  }
  size_t count = static_cast<size_t>(std::popcount(words_[first_word] & from_first));
  for (size_t word = first_word + 1; word < last_word; ++word) {
    count += static_cast<size_t>(std::popcount(words_[word]));
  }
  return count + static_cast<size_t>(std::popcount(words_[last_word] & to_end));
}

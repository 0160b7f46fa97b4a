#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "campaign_data/geometry.h"
#include "campaign_data/point_grid.h"
#include "mission_generation/plan_run.h"

// A location a target may be drawn from, with what the scan asks of it read once for every
// squadron: the table's entries are large, the scan reads them squadron after squadron.
struct TargetCandidate {
  int location;
  WholeMetrePoint point;
  int value;       // LocationTargetValue
  bool barred;     // off the map, behind a destroyed bridge or an English base
  bool drop_zone;  // "_Dropzone" in its name
};

// The candidates in index order, with what every squadron's scan asks of all of them at once:
// the highest number the candidates from each one on can draw, the first from each one on that
// can draw more than a given number, and their positions by map cell.
class TargetCandidates : public std::vector<TargetCandidate> {
 public:
  // Room for `count` candidates, so that the lists are not grown (and copied) while they are
  // added: a room never filled costs nothing until it is written.
  void Reserve(size_t count);
  void Add(const TargetCandidate& candidate);
  // Once all are added.
  void Close();

  const PointGrid& Grid() const { return grid_; }
  int HighestDrawFrom(size_t k) const { return highest_from_[k]; }
  // The first candidate from `k` on whose draw may come out above `best`, or size().
  size_t FirstDrawingAbove(size_t k, int best) const;

 private:
  PointGrid grid_{{}};
  std::vector<int> most_drawn_;    // the highest number each candidate can draw
  std::vector<int> highest_from_;  // the highest of most_drawn_ from each candidate on
  // The first candidate after each that can draw more than it, or size(): following these from
  // a candidate walks over the highest draws seen so far, each one higher.
  std::vector<size_t> next_higher_;
};

// One squadron's reach over the candidates: those surely within it, those surely beyond it and
// those that must be measured (near its edge, or too far out on an axis to square). A disk
// that covers most of the map costs only the candidates outside it and near its edge.
class CandidatesInReach {
 public:
  CandidatesInReach(const TargetCandidates& candidates, const SquadronReach::SquaredLimit& limit);

  // Steps from candidate `k` over those that leave a scan as it is: surely out of reach, or
  // surely in reach with a draw that cannot beat `best`. Answers the first candidate that needs
  // a closer look (to be measured, or with a draw that may win), or size(); `reached` grows by
  // the candidates stepped over in reach, each of which draws.
  size_t PassOver(size_t k, int best, std::uint64_t& reached) const;

  // How many candidates from `k` on are in reach, `reached(k)` telling for those that must be
  // measured.
  template <typename Reached>
  std::uint64_t CountReachedFrom(size_t k, Reached&& reached) const;

 private:
  // One flag per candidate.
  class Flags {
   public:
    explicit Flags(size_t size) : words_((size + 63) / 64, 0), size_(size) {}
    // Each candidate once.
    void Set(size_t k) {
      words_[k / 64] |= std::uint64_t{1} << (k % 64);
      ++count_;
    }
    bool Test(size_t k) const { return (words_[k / 64] >> (k % 64)) & 1U; }
    // How many of first..end-1 are flagged.
    size_t CountIn(size_t first, size_t end) const;
    // How many of first.. are flagged: the scan looks at few candidates before it stops.
    size_t CountFrom(size_t first) const { return count_ - CountIn(0, first); }

   private:
    std::vector<std::uint64_t> words_;
    size_t size_;
    size_t count_ = 0;
  };

  // The first candidate from `k` on to be measured, in measured_.
  std::vector<size_t>::const_iterator MeasuredFrom(size_t k) const;

  const TargetCandidates& candidates_;
  Flags beyond_;
  std::vector<size_t> measured_;  // in index order; few, near the edge or far out
};

template <typename Reached>
std::uint64_t CandidatesInReach::CountReachedFrom(size_t k, Reached&& reached) const {
  const size_t count = candidates_.size();
  if (k >= count) return 0;
  const auto first_measured = MeasuredFrom(k);
  const size_t measured = static_cast<size_t>(measured_.end() - first_measured);
  std::uint64_t within = count - k - beyond_.CountFrom(k) - measured;
  for (auto m = first_measured; m != measured_.end(); ++m) within += reached(*m) ? 1 : 0;
  return within;
}

#pragma once

#include <vector>

#include "campaign_data/nearest_point_grid.h"

// Places on the map in whole metres, each switched on or off, answering which switched-on place
// lies nearest to a point. Distance is the square root of dx² + dy² cut to whole metres; of
// equally distant places the one with the lowest index wins, so the answer is the one a walk
// over every place in index order keeping the first strictly nearer one gives. The places sit in
// a grid of cells of about one place each, with a count of the switched-on places per cell, so
// that a look-up passes over a cell with none. Building it is one pass over the places.
class NearestOwnedPlace {
 public:
  // Places are added before Build; `index` identifies a place (its location index).
  void Add(long long x, long long y, int index, bool on);
  // Room for `count` places before Build.
  void Reserve(int count);
  void Build();
  // No places: Add and Build start over.
  void Clear();
  // Switches every place on or off by is_on(index), a call per place.
  template <typename IsOn>
  void SwitchAll(IsOn is_on) {
    for (int slot = 0; slot < grid_.Size(); ++slot) {
      on_[static_cast<size_t>(slot)] = is_on(grid_.At(slot).index);
    }
    CountOn();
  }
  // Switches a place added under `index` on or off; other indexes are ignored.
  void Switch(int index, bool on);
  // The index of the nearest switched-on place, -1 when none is on.
  int Nearest(long long x, long long y) const;

  // Whole metres from (x1, y1) to (x2, y2), as the rule above measures.
  static long long Distance(long long x1, long long y1, long long x2, long long y2);

 private:
  void CountOn();

  std::vector<NearestPointGrid::Point> added_;  // the places added since the last Build
  std::vector<unsigned char> added_on_;         // and their switches
  NearestPointGrid grid_;
  std::vector<unsigned char> on_;  // by the grid's slot
  std::vector<int> on_in_cell_;    // switched-on places per cell
  std::vector<int> slot_of_;       // location index -> the grid's slot, -1 when absent
  int on_count_ = 0;
};

/*
 * Places gathered by Add are moved into the grid by Build. Build also maps each location index to
 * its slot and counts the switched-on places per cell. Switch keeps those counts in step one place
 * at a time. Nearest asks the grid, passing over cells with no switched-on place and slots
 * switched off.
 */
#include "campaign_progression/nearest_owned_place.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

long long NearestOwnedPlace::Distance(long long x1, long long y1, long long x2, long long y2) {
  const double dx = static_cast<double>(x2 - x1);
  const double dy = static_cast<double>(y2 - y1);
  // Computed in double and cut down. (0,0) to (3,4) gives 5, and (0,0) to (1,1) gives 1, since √2
  // is cut down.
  return static_cast<long long>(std::sqrt(dx * dx + dy * dy));
}

void NearestOwnedPlace::Add(long long x, long long y, int index, bool on) {
  added_.push_back({x, y, index});
  added_on_.push_back(on);
}

void NearestOwnedPlace::Reserve(int count) {
  added_.reserve(static_cast<size_t>(std::max(count, 0)));
  added_on_.reserve(static_cast<size_t>(std::max(count, 0)));
}

void NearestOwnedPlace::Build() {
  int highest = -1;
  for (const NearestPointGrid::Point& place : added_) highest = std::max(highest, place.index);
  // Sized by the highest index, so indexes never added stay -1 and Switch ignores them.
  slot_of_.assign(static_cast<size_t>(highest + 1), -1);
  // slots[p] is the slot of the p-th added place, which carries that place's switch into on_.
  const std::vector<int> slots = grid_.Build(std::move(added_), 1.0);
  on_.assign(slots.size(), 0);
  for (size_t p = 0; p < slots.size(); ++p) {
    const int slot = slots[p];
    on_[static_cast<size_t>(slot)] = added_on_[p];
    slot_of_[static_cast<size_t>(grid_.At(slot).index)] = slot;
  }
  // added_ was moved into the grid, so it is cleared to leave it empty for the next Add.
  added_.clear();
  added_on_.clear();
  CountOn();
}

void NearestOwnedPlace::Clear() {
  added_.clear();
  added_on_.clear();
  grid_.Clear();
  on_.clear();
  on_in_cell_.clear();
  slot_of_.clear();
  on_count_ = 0;
}

// Recounts from on_ after Build or SwitchAll, which set every switch at once.
void NearestOwnedPlace::CountOn() {
  on_in_cell_.assign(static_cast<size_t>(grid_.Cells()), 0);
  on_count_ = 0;
  for (int cell = 0; cell < grid_.Cells(); ++cell) {
    for (int slot = grid_.CellStart(cell); slot < grid_.CellStart(cell + 1); ++slot) {
      if (on_[static_cast<size_t>(slot)]) ++on_in_cell_[static_cast<size_t>(cell)];
    }
    on_count_ += on_in_cell_[static_cast<size_t>(cell)];
  }
}

void NearestOwnedPlace::Switch(int index, bool on) {
  if (index < 0 || index >= static_cast<int>(slot_of_.size())) return;
  const int slot = slot_of_[static_cast<size_t>(index)];
  // A place already in the asked state returns early, so its cell count is never changed twice.
  if (slot < 0 || on_[static_cast<size_t>(slot)] == static_cast<unsigned char>(on)) return;
  on_[static_cast<size_t>(slot)] = on;
  const NearestPointGrid::Point& place = grid_.At(slot);
  const int change = on ? 1 : -1;
  on_in_cell_[static_cast<size_t>(grid_.CellOf(place.x, place.y))] += change;
  on_count_ += change;
}

int NearestOwnedPlace::Nearest(long long x, long long y) const {
  // With nothing on, the grid is not asked.
  if (on_count_ == 0) return -1;
  return grid_
      .Nearest(
          x, y, [](long long dx, long long dy) { return Distance(0, 0, dx, dy); },
          [this](int cell) { return on_in_cell_[static_cast<size_t>(cell)] != 0; },
          [this](int slot) { return on_[static_cast<size_t>(slot)] != 0; })
      .index;
}

#pragma once

#include <vector>

// Places on the map in whole metres, each switched on or off, answering which switched-on place
// lies nearest to a point. Distance is the square root of dx² + dy² cut to whole metres; of
// equally distant places the one with the lowest index wins, so the answer is the one a walk
// over every place in index order keeping the first strictly nearer one gives. The places sit in
// square cells of about one place each, with a count of the switched-on places per cell; a
// look-up searches rings of cells outwards from the point's cell until no place beyond the
// rings searched can be as near as the best one found. Building it is one pass over the places.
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
    for (Place& place : places_) place.on = is_on(place.index);
    CountOn();
  }
  // Switches a place added under `index` on or off; other indexes are ignored.
  void Switch(int index, bool on);
  // The index of the nearest switched-on place, -1 when none is on.
  int Nearest(long long x, long long y) const;

  // Whole metres from (x1, y1) to (x2, y2), as the rule above measures.
  static long long Distance(long long x1, long long y1, long long x2, long long y2);

 private:
  struct Place {
    long long x;
    long long y;
    int index;
    bool on;
  };
  struct Best {
    long long distance;
    int index;
  };
  // The cells a search has covered: columns and rows first..last of each, within the grid.
  struct Span {
    int first_column, last_column, first_row, last_row;
  };

  int CellColumn(long long x) const;
  int CellRow(long long y) const;
  int CellOf(const Place& place) const;
  void CountOn();
  void SearchCell(int column, int row, long long x, long long y, Best& best) const;
  void SearchRing(int column, int row, int ring, long long x, long long y, Best& best) const;
  // Whole metres from (x, y) to the nearest place that may lie outside `covered`; -1 when the
  // search covers every cell.
  long long UncoveredBound(const Span& covered, long long x, long long y) const;

  std::vector<Place> places_;     // by cell, row after row, in the order added within a cell
  std::vector<int> cell_starts_;  // where each cell's places begin in places_, one past the end
  std::vector<int> on_in_cell_;   // switched-on places per cell
  std::vector<int> position_of_;  // location index -> position in places_, -1 when absent
  int on_count_ = 0;
  long long min_x_ = 0;
  long long min_y_ = 0;
  long long cell_size_ = 1;
  int columns_ = 0;
  int rows_ = 0;
};

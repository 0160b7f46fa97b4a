#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

class TMainForm;
class PassNameIndex;

// Look-ups by name in the campaign tables for the results handlers. During a results pass
// (ResultsPass.Active) they answer from indexes built once; otherwise they scan the tables.
// Every answer lists indexes in ascending order; an empty name finds nothing.

struct RosterSlot {
  int squadron = -1;
  int slot = -1;
};

// What a look-up found. A name is nearly always found once or not at all, so the first few are
// held in the list itself: a look-up per event line allocates nothing.
template <typename T>
class FoundList {
 public:
  using value_type = T;
  using const_iterator = const T*;
  using const_reverse_iterator = std::reverse_iterator<const T*>;

  void push_back(const T& value) {
    if (spilled_.empty() && size_ < kInPlace) {
      in_place_[size_++] = value;
      return;
    }
    if (spilled_.empty()) spilled_.assign(in_place_.begin(), in_place_.begin() + size_);
    spilled_.push_back(value);
    size_ = spilled_.size();
  }
  void clear() {
    spilled_.clear();
    size_ = 0;
  }

  const T* begin() const { return spilled_.empty() ? in_place_.data() : spilled_.data(); }
  const T* end() const { return begin() + size_; }
  const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
  const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T& operator[](size_t at) const { return begin()[at]; }
  const T& front() const { return *begin(); }
  const T& back() const { return end()[-1]; }
  std::vector<T> ToVector() const { return std::vector<T>(begin(), end()); }

 private:
  static constexpr size_t kInPlace = 4;
  std::array<T, kInPlace> in_place_{};
  size_t size_ = 0;
  std::vector<T> spilled_;  // every value once there are more than kInPlace
};

// Builds the indexes of a results pass and clears them again.
void BuildResultsIndexes(TMainForm& form);
void ClearResultsIndexes(TMainForm& form);
// Files the slot again under its present name after a handler or a roster operation renamed
// it.
void RosterNameChanged(TMainForm& form, int squadron, int slot);
// Ends the pass's look-ups as ClearResultsIndexes does, but holds its index of the roster's names
// for the wrap-up that follows, where the lost pilots make way for new ones: their names are
// checked against it rather than against a count of the campaign's every name made anew.
// ClearResultsIndexes lets it go.
void EndResultsLookUps(TMainForm& form);
// The index of the roster's names held for the wrap-up, each slot 0..15 of squadrons
// 0..LastSquadron filed under the name it holds now; null when none is held, or when the roster
// has other squadrons than those it was built for (it is let go then).
PassNameIndex* HeldRosterNames(TMainForm& form);
// The entries filed under `old_name` in the held index, filed under the names they hold now.
void RenamedInHeldRosterNames(TMainForm& form, std::string_view old_name);

// Slots 0..15 of squadrons 0..LastSquadron whose RosterName equals the name.
FoundList<RosterSlot> RosterSlotsNamed(const TMainForm& form, std::string_view name);
// Squadrons 0..LastSquadron whose SquadronName equals the name.
FoundList<int> SquadronsNamed(const TMainForm& form, std::string_view name);
// The last of them; -1 when there is none.
int LastSquadronNamed(const TMainForm& form, std::string_view name);
// Columns 0..LastColumn whose ColumnName equals the name.
FoundList<int> ColumnsNamed(const TMainForm& form, std::string_view name);
// Static objects 0..LastStationary whose object name ("12_Static") equals the name.
FoundList<int> StationaryNamed(const TMainForm& form, std::string_view name);
// The position of the last location of that name; empty when there is none.
std::string LocationPositionNamed(TMainForm& form, const std::string& name);
// Name of the map location closest to the position, same answer as MapLocation; within a
// results pass it uses a location index that is built only once.
std::string NearestLocationName(TMainForm& form, const std::string& position);
// OffMapCheck for a squadron's home base, asked once per base in a results pass.
std::string BaseOffMap(TMainForm& form, const std::string& base);

// The object name of a static-object line: its first word after the "X " mark, within the line.
std::string_view StationaryObjectName(std::string_view line);

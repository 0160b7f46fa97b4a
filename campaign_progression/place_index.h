#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "campaign_data/packed_texts.h"
#include "campaign_data/unbuilt_on_copy.h"

class TMainForm;

// The map's locations by name, so that the rules that look a place up by its name do not walk
// the whole location table for every column or object. The form keeps one (CurrentPlaces) and
// builds it again only when a name or an off-map mark of locations 0..LastLocation differs from
// the last build: most steps of a pass change neither.
class PlaceIndex {
 public:
  PlaceIndex() = default;
  explicit PlaceIndex(const TMainForm& form) { Refresh(form); }

  // Up to date with the form's locations 0..LastLocation.
  void Refresh(const TMainForm& form);

  // The lowest index of a location with this exact name; -1 when none.
  int Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) >= 0; }
  // The same answer as OffMapCheck: "Y" when a location of this name lies off the map.
  bool OffMap(std::string_view name) const;
  // A location whose name, trimmed, is `trimmed` (itself trimmed).
  bool HasTrimmed(std::string_view trimmed) const {
    return state_->places.count(trimmed) > 0 || state_->untrimmed.count(trimmed) > 0;
  }
  // OffMap of the name of location `index` (0..LastLocation as last refreshed).
  bool OffMapAt(int index) const { return state_->off_map_at[static_cast<size_t>(index)] != 0; }

 private:
  struct Place {
    int first;     // the lowest index with the name
    bool off_map;  // any location of the name lies off the map
  };

  // What the last build saw and made; a copy of the index starts unbuilt.
  struct State {
    // By location index.
    PackedTexts names;
    std::vector<char> marked_off_map;  // the location's own off-map mark is "Y"
    bool british_bases_on_map = false;
    bool built = false;
    // Keys are views of names, which only a build changes.
    std::unordered_map<std::string_view, Place> places;
    std::vector<char> off_map_at;
    // The names that trimming changes, trimmed (views of names).
    std::unordered_set<std::string_view> untrimmed;
  };

  bool Same(const TMainForm& form, bool british_bases_on_map) const;
  void Build(const TMainForm& form, bool british_bases_on_map);

  UnbuiltOnCopy<State> state_;
};

// The form's place index, brought up to date with its location table.
const PlaceIndex& CurrentPlaces(TMainForm& form);

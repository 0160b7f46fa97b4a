/*
 * Keeps the form's PlaceIndex in step with its location table. Refresh compares the table with the
 * state of the last build and builds again only on a difference. Build packs the names and the
 * off-map marks, then fills a hash map from each name view to its first index and combined off-map
 * answer. Find, OffMap and the header's lookups answer from that map without walking the table.
 */
#include "campaign_progression/place_index.h"

#include <algorithm>

#include "app/main_form.h"
#include "campaign_data/text.h"

namespace {

// The Normandy bases option only counts on the Normandy map.
bool BritishBasesOnMap(const TMainForm& form) {
  return form.NormandyBaseOption && form.MapName == "Normandy";
}

}  // namespace

void PlaceIndex::Refresh(const TMainForm& form) {
  const bool british_bases_on_map = BritishBasesOnMap(form);
  // A change in the bases option alone also forces a rebuild, as the off-map answers depend on it.
  if (!Same(form, british_bases_on_map)) Build(form, british_bases_on_map);
}

bool PlaceIndex::Same(const TMainForm& form, bool british_bases_on_map) const {
  const State& state = *state_;
  // An unbuilt state (a new index or a copy) always fails here; a negative LastLocation counts as
  // zero locations.
  if (!state.built || british_bases_on_map != state.british_bases_on_map ||
      static_cast<size_t>(std::max(form.LastLocation + 1, 0)) != state.names.size()) {
    return false;
  }
  for (size_t i = 0; i < state.names.size(); ++i) {
    const LocationEntry& location = form.LocationTable[static_cast<int>(i)];
    if (location.LocationName != state.names[i] ||
        (location.LocationOffMap == "Y") != (state.marked_off_map[i] != 0)) {
      return false;
    }
  }
  return true;
}

void PlaceIndex::Build(const TMainForm& form, bool british_bases_on_map) {
  State& state = *state_;
  // The same clamp as Same uses, so a build and a later comparison agree on the count.
  const size_t count = static_cast<size_t>(std::max(form.LastLocation + 1, 0));
  state.british_bases_on_map = british_bases_on_map;
  state.built = true;
  state.places.clear();
  state.untrimmed.clear();
  // The total name length is summed first so the packed names can take all their room in one
  // reservation.
  size_t bytes = 0;
  for (size_t i = 0; i < count; ++i) {
    bytes += form.LocationTable[static_cast<int>(i)].LocationName.size();
  }
  state.names.clear();
  state.names.reserve(count, bytes);
  state.marked_off_map.assign(count, 0);
  for (size_t i = 0; i < count; ++i) {
    const LocationEntry& location = form.LocationTable[static_cast<int>(i)];
    state.names.push_back(location.LocationName);
    state.marked_off_map[i] = location.LocationOffMap == "Y" ? 1 : 0;
  }
  state.places.reserve(count);
  std::vector<Place*> place_of(count);
  for (size_t i = 0; i < count; ++i) {
    const std::string_view name = state.names[i];
    // For a duplicate name try_emplace keeps the first index, and every later location of that
    // name shares the same Place.
    Place& place = state.places.try_emplace(name, Place{static_cast<int>(i), false}).first->second;
    place_of[i] = &place;
    const std::string_view trimmed = TrimView(name);
    // A name with blanks around it is also kept trimmed, so HasTrimmed finds it by its trimmed
    // text.
    if (trimmed.size() != name.size()) state.untrimmed.insert(trimmed);
    if (state.marked_off_map[i] == 0) continue;
    // With the British bases on the map, an "English_" location's own off-map mark is ignored.
    if (british_bases_on_map && Contains(name, "English_")) continue;
    // Any one location of a name marked off the map makes the whole name off the map.
    place.off_map = true;
  }
  state.off_map_at.resize(count);
  // Filled after the loop, so each index gets its name's combined answer, including marks of later
  // duplicates.
  for (size_t i = 0; i < count; ++i) state.off_map_at[i] = place_of[i]->off_map ? 1 : 0;
}

int PlaceIndex::Find(std::string_view name) const {
  const auto found = state_->places.find(name);
  // Returns -1 when no location has exactly this name; no trimming is done.
  return found == state_->places.end() ? -1 : found->second.first;
}

bool PlaceIndex::OffMap(std::string_view name) const {
  const auto found = state_->places.find(name);
  return found != state_->places.end() && found->second.off_map;
}

const PlaceIndex& CurrentPlaces(TMainForm& form) {
  form.Places.Refresh(form);
  return form.Places;
}

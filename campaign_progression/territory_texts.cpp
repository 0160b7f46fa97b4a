#include "campaign_progression/territory_texts.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "campaign_progression/territory_file.h"
#include "platform/text_file.h"

namespace {

// Most places keep their lines from one save to the next: the texts are compared by size first,
// then whole.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

}  // namespace

bool TerritoryTexts::PlaceLines::MadeFrom(const LocationEntry& location) const {
  return strength[1] == location.TerritoryStrength[1] &&
         strength[2] == location.TerritoryStrength[2] && SameText(army, location.LocationArmy) &&
         SameText(name, location.LocationName) && SameText(position, location.LocationPosition);
}

void TerritoryTexts::Update(const LocationTableType& table, int last_location) {
  const size_t count = static_cast<size_t>(std::max(last_location + 1, 0));
  std::string territory;
  std::string locations;
  territory.reserve(territory_.size());
  locations.reserve(locations_.size());

  // Lines kept unchanged are copied from the last texts a run at a time: [from, to) of each.
  size_t territory_from = 0;
  size_t territory_to = 0;
  size_t locations_from = 0;
  size_t locations_to = 0;
  const auto copy_kept_run = [&] {
    territory.append(territory_, territory_from, territory_to - territory_from);
    locations.append(locations_, locations_from, locations_to - locations_from);
    territory_from = territory_to;
    locations_from = locations_to;
  };
  // Where the place's lines start in the last texts.
  size_t territory_start = 0;
  size_t locations_start = 0;

  for (size_t i = 0; i < count; ++i) {
    const LocationEntry& location = table[static_cast<int>(i)];
    if (i >= places_.size()) places_.emplace_back();
    PlaceLines& place = places_[i];
    const size_t territory_end = place.territory_end;
    const size_t locations_end = place.locations_end;
    // A place new to the table has no lines yet.
    const bool kept = territory_end > territory_start && locations_end > locations_start &&
                      place.MadeFrom(location);
    if (kept) {
      if (territory_to != territory_start || locations_to != locations_start) {
        copy_kept_run();
        territory_from = territory_start;
        locations_from = locations_start;
      }
      territory_to = territory_end;
      locations_to = locations_end;
      place.territory_end = territory.size() + (territory_to - territory_from);
      place.locations_end = locations.size() + (locations_to - locations_from);
    } else {
      copy_kept_run();
      place.name = location.LocationName;
      place.army = location.LocationArmy;
      place.position = location.LocationPosition;
      place.strength = location.TerritoryStrength;
      AppendTerritoryLine(territory, location);
      territory += kCrLf;
      AppendLocationsLine(locations, location);
      locations += kCrLf;
      place.territory_end = territory.size();
      place.locations_end = locations.size();
    }
    territory_start = std::max(territory_start, territory_end);
    locations_start = std::max(locations_start, locations_end);
  }
  copy_kept_run();
  places_.resize(count);
  territory_ = std::move(territory);
  locations_ = std::move(locations);
}

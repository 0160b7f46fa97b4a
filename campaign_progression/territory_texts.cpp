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

bool TerritoryTexts::MadeFrom(const PlaceLines& place, size_t territory_start,
                              size_t locations_start, const LocationEntry& location) const {
  if (place.strength[1] != location.TerritoryStrength[1] ||
      place.strength[2] != location.TerritoryStrength[2]) {
    return false;
  }
  const std::string_view name = location.LocationName;
  const std::string_view army = location.LocationArmy;
  const std::string_view position = location.LocationPosition;
  if (name.size() + 1 + army.size() != place.head ||
      place.territory_end - territory_start <= place.head) {
    return false;
  }
  // The troops are the same, so the rest of the territory line is too: the head decides it.
  const std::string_view territory_head(territory_.data() + territory_start, place.head);
  if (!SameText(territory_head.substr(0, name.size()), name) ||
      territory_head[name.size()] != ' ' ||
      !SameText(territory_head.substr(name.size() + 1), army)) {
    return false;
  }
  // The listing's line holds the same head, then the position and the line end.
  const std::string_view listing(locations_.data() + locations_start,
                                 place.locations_end - locations_start);
  return listing.size() == place.head + 1 + position.size() + kCrLf.size() &&
         SameText(listing.substr(place.head + 1, position.size()), position);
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

  places_.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const LocationEntry& location = table[static_cast<int>(i)];
    if (i >= places_.size()) places_.emplace_back();
    PlaceLines& place = places_[i];
    const size_t territory_end = place.territory_end;
    const size_t locations_end = place.locations_end;
    // A place new to the table has no lines yet.
    const bool kept = territory_end > territory_start && locations_end > locations_start &&
                      MadeFrom(place, territory_start, locations_start, location);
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
      place.strength = location.TerritoryStrength;
      place.head = location.LocationName.size() + 1 + location.LocationArmy.size();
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
  places_.resize(count);
  // Every line kept, and no line after them: the texts stand as they are.
  if (territory.empty() && territory_from == 0 && territory_to == territory_.size() &&
      locations_from == 0 && locations_to == locations_.size()) {
    return;
  }
  copy_kept_run();
  territory_ = std::move(territory);
  locations_ = std::move(locations);
}

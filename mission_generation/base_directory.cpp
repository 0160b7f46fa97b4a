/*
 * Gathers the off-map place names and the carrier objects, grouped by the name of their nearest
 * location, in one pass over the location and static-object tables. OffMap and IntactCarrier then
 * answer by lookup, and Map measures the places' span once and keeps it.
 */
#include "mission_generation/base_directory.h"

#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "mission_generation/mission_build.h"

using namespace std::string_view_literals;

namespace {

// A ship ("Ship$") that is a runway ("Ship$Rwy") or a carrier ("CV", but no landing craft
// "LCVP"). Most lines name no ship: the line's "$" marks are looked at first, and the carrier
// names searched for only on a ship's line.
bool IsCarrierLine(std::string_view line) {
  bool ship = false;
  for (size_t mark = line.find('$'); mark != std::string_view::npos;
       mark = line.find('$', mark + 1)) {
    // mark < 4 keeps mark - 4 from wrapping, since "Ship$" ends at the "$" four places on.
    if (mark < 4 || !StandsAt(line, mark - 4, "Ship$")) continue;
    if (StandsAt(line, mark - 4, "Ship$Rwy")) return true;
    ship = true;
  }
  return ship && Contains(line, "CV") && !Contains(line, "LCVP");
}

}  // namespace

bool BaseDirectory::OffMap(std::string_view name) const {
  return !off_map_names.empty() && off_map_names.count(name) > 0;
}

const std::optional<MapBox>& BaseDirectory::Map(const TMainForm& form) {
  // The outer optional records that the span was measured, so an empty answer is not measured
  // again.
  if (!map_) map_ = PlacesBox(form);
  return *map_;
}

std::string BaseDirectory::IntactCarrier(const TMainForm& form, std::string_view base) const {
  const auto found = carriers_by_location_name.find(base);
  if (found == carriers_by_location_name.end()) return "";
  for (const int j : found->second) {
    const FileBackedText& line = form.StationaryObjectTable[j].StationaryLine;
    // Lines starting "X " are passed over; for "CV1 5" the answer is "CV1", and a trimmed line
    // with no space comes back whole.
    if (StartsWith(line, "X ")) continue;
    const std::string trimmed = Trim(line);
    return trimmed.substr(0, trimmed.find(' '));
  }
  return "";
}

BaseDirectory ReadBaseDirectory(const TMainForm& form) {
  BaseDirectory bases;
  const bool british_bases_on_map = form.NormandyBaseOption && form.MapName == "Normandy"sv;
  for (int l = 0; l <= form.LastLocation; ++l) {
    const LocationEntry& location = std::as_const(form.LocationTable)[l];
    if (location.LocationOffMap == "Y"sv &&
        !(british_bases_on_map && Contains(location.LocationName, "English_"))) {
      bases.off_map_names.insert(location.LocationName.str());
    }
  }
  for (int j = 0; j <= form.LastStationary; ++j) {
    const StationaryEntry& object = form.StationaryObjectTable[j];
    const int nearest = object.StationaryNearestLocation;
    if (!LocationTableType::Contains(nearest) || !IsCarrierLine(object.StationaryLine)) continue;
    bases.carriers_by_location_name[std::as_const(form.LocationTable)[nearest].LocationName.str()]
        .push_back(j);
  }
  return bases;
}

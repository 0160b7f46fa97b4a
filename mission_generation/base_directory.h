#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "campaign_data/map_box.h"
#include "platform/text_hash.h"

class TMainForm;

// What the mission file builder asks of the bases once per run, beyond the campaign's own
// indexes by location and column name: the names of places off the map (as OffMapCheck answers
// for them), and the static objects that carry aircraft (a runway ship or a carrier other than a
// landing craft) by the name of their nearest location, in table order.
struct BaseDirectory {
  // Looked up by the names as the tables hold them, without a copy.
  std::unordered_set<std::string, TextHash, std::equal_to<>> off_map_names;
  std::unordered_map<std::string, std::vector<int>, TextHash, std::equal_to<>>
      carriers_by_location_name;

  bool OffMap(std::string_view name) const;
  // The name of the first carrier beside the base that is still afloat, "" when none.
  std::string IntactCarrier(const TMainForm& form, std::string_view base) const;
  // The map as its places span it, for the flights that leave it: measured at the first such
  // flight, as most missions have none. The builder moves no place while it writes the flights.
  const std::optional<MapBox>& Map(const TMainForm& form);

 private:
  std::optional<std::optional<MapBox>> map_;
};

BaseDirectory ReadBaseDirectory(const TMainForm& form);

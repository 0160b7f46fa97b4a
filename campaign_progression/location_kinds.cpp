/*
 * Sorts location names by substring into non-land places, sea nodes (seaplane bases excluded) and
 * front places. A front place is land whose trimmed name has at least two characters.
 */
#include "campaign_progression/location_kinds.h"

#include "campaign_data/text.h"

namespace {

constexpr PartSearch<8> kNonLandParts({"Station", "_Rail", "Harbor", "Sea", "Beachhead", "_Port",
                                       "Ocean", "_Bay"});
constexpr PartSearch<3> kSeaParts({"Ocean", "Sea", "_Bay"});

}  // namespace

bool IsNonLandLocation(std::string_view name) {
  return kNonLandParts.In(name);
}

bool IsSeaNode(std::string_view name) {
  // "Sea" alone would match seaplane bases, so they are excluded.
  return kSeaParts.In(name) && !Contains(name, "Seaplane_Base");
}

bool IsFrontLocation(std::string_view name) {
  return IsLandLocation(name) && Trim(name).size() >= 2;
}

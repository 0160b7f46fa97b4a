/*
 * Builds a dogfight mission's born places, its respawn section, each side's list of bases for the
 * briefing, and each side's counts of planes and ground objects. WriteDogfightSections resets the
 * build's fields, then fills born places from airfields and airstrips before carriers. Both passes
 * share one DogfightBuild: its counter numbers the places, and its per-side sets keep a base from
 * being listed twice. Ground objects are counted and the percentage multiplier applied last, so it
 * also scales the plane counts added while types were offered.
 */
#include "mission_generation/born_places.h"

#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "mission_generation/briefing_news.h"
#include "mission_generation/mission_build.h"
#include "platform/ascii.h"

namespace {

// Radius written on a carrier's born-place line, where an airfield's line takes the born-place
// track bar's position.
constexpr int kCarrierRadius = 3000;

// Text before the first '.', or the whole text when there is none: "812.75" gives "812", with no
// rounding.
std::string WholePart(const std::string& number) {
  const size_t point = number.find('.');
  return point == std::string::npos ? number : number.substr(0, point);
}

// Army text as an index into the three per-side arrays; a side outside 0 to 2, such as 5, becomes
// 0.
int SideIndex(std::string_view army) {
  const int side = StrToInt(army);
  return side >= 0 && side <= 2 ? side : 0;
}

// One born place being filled: its aircraft lines and the types already listed.
struct BornPlace {
  std::string plane_list;
  std::set<std::string> types;
};

// State shared by both born-place passes. number starts at -1 because each place increments it
// before being filled, so the first kept place is 0.
struct DogfightBuild {
  MissionBuild& build;
  std::string blocks;
  int number = -1;
  std::array<std::set<std::string>, 3> listed_bases;  // by side
};

bool OffersItsType(const SquadronEntry& squadron, int side) {
  return squadron.SquadronArmy == IntToStr(side) && StrToInt(squadron.PlanesFlight) >= 2 &&
         squadron.SquadronFlyable == "1" && squadron.SquadronAI == "AI False";
}

void CountPlanes(MissionBuild& build, const SquadronEntry& squadron) {
  const int planes = StrToInt(squadron.PlanesFlight);
  if (squadron.SquadronArmy == "1") build.side_counts[1].planes += planes;
  if (squadron.SquadronArmy == "2") build.side_counts[2].planes += planes;
}

// Adds the squadron's type to the born place; `first_entry` writes the base's heading into the
// side's briefing list before its first type.
template <typename FirstEntry>
void OfferType(DogfightBuild& dogfight, BornPlace& place, int side, const SquadronEntry& squadron,
               FirstEntry first_entry) {
  MissionBuild& build = dogfight.build;
  // insert() reports a type as new only once per place, so a second squadron of that type adds no
  // line, but its planes are still counted below.
  if (place.types.insert(squadron.TypeGameName.str()).second) {
    if (place.plane_list.empty()) first_entry();
    place.plane_list += "  " + squadron.TypeGameName + "\r\n";
    build.army_bases_text[static_cast<size_t>(side)] += "   " + squadron.TypeDescription + "\\n";
  }
  CountPlanes(build, squadron);
}

// A place that no squadron filled gives its number back, which keeps the numbers consecutive
// across both passes: if airfield place 1 stays empty, the next kept place, airfield or carrier,
// becomes 1. Line k of born_place_text and block [BornPlacek] are written in the same order.
void CloseBornPlace(DogfightBuild& dogfight, const BornPlace& place, const std::string& line) {
  if (place.plane_list.empty()) {
    --dogfight.number;
    return;
  }
  dogfight.build.born_place_text += line;
  dogfight.blocks += "[BornPlace" + IntToStr(dogfight.number) + "]\r\n" + place.plane_list;
}

void AirfieldBornPlaces(TMainForm& form, DogfightBuild& dogfight) {
  std::unordered_map<std::string, std::string> runway_ships;  // last one per location name
  // Collects, by the name of the nearest location, the position of each stationary "Ship$Rwy"
  // object; objects whose nearest location is outside the table are passed over.
  for (int j = 0; j <= form.LastStationary; ++j) {
    const StationaryEntry& object = form.StationaryObjectTable[j];
    if (!LocationTableType::Contains(object.StationaryNearestLocation) ||
        !Contains(object.StationaryLine, "Ship$Rwy")) {
      continue;
    }
    runway_ships[std::as_const(form.LocationTable)[object.StationaryNearestLocation]
                     .LocationName.str()] = object.StationaryMissionPosition;
  }
  MissionBuild& build = dogfight.build;
  for (int l = 0; l <= form.LastLocation; ++l) {
    const LocationEntry& location = std::as_const(form.LocationTable)[l];
    const std::string lower = AsciiLowerCase(location.LocationName);
    if (!Contains(lower, "airfield") && !Contains(lower, "airstrip")) continue;
    const int side = SideIndex(location.LocationArmy);
    // A base already listed for this side is skipped before it takes a number.
    if (dogfight.listed_bases[static_cast<size_t>(side)].count(location.LocationName.str()))
      continue;
    ++dogfight.number;
    std::string position = location.LocationPosition.str();
    const auto ship = runway_ships.find(location.LocationName.str());
    if (ship != runway_ships.end()) position = ship->second;

    BornPlace place;
    for (int s = 0; s <= form.LastSquadron; ++s) {
      const SquadronEntry& squadron = form.SquadronTable[s];
      if (!OffersItsType(squadron, side) || squadron.SquadronHomeBase != location.LocationName) {
        continue;
      }
      OfferType(dogfight, place, side, squadron, [&] {
        build.army_bases_text[static_cast<size_t>(side)] += "\\n" + location.LocationName + "\\n";
        dogfight.listed_bases[static_cast<size_t>(side)].insert(location.LocationName.str());
      });
    }
    CloseBornPlace(dogfight, place,
                   "  " + location.LocationArmy + " " + IntToStr(form.BornPlaceTrackBar.Position) +
                       " " + BornPlaceCoordinates(position) + "\r\n");
  }
}

// Each stationary object whose mission line holds "CV" but not "LCVP" becomes a carrier born
// place. Unlike airfields, every squadron of its side that passes OffersItsType offers its type
// there, whatever its home base.
void CarrierBornPlaces(TMainForm& form, DogfightBuild& dogfight) {
  MissionBuild& build = dogfight.build;
  for (int j = 0; j <= form.LastStationary; ++j) {
    const StationaryEntry& object = form.StationaryObjectTable[j];
    const ShortText& line = object.StationaryMissionLine;
    if (!Contains(line, "CV") || Contains(line, "LCVP")) continue;
    const int side = SideIndex(object.StationaryArmy);
    if (dogfight.listed_bases[static_cast<size_t>(side)].count(Trim(line))) continue;
    ++dogfight.number;

    BornPlace place;
    for (int s = 0; s <= form.LastSquadron; ++s) {
      const SquadronEntry& squadron = form.SquadronTable[s];
      if (!OffersItsType(squadron, side)) continue;
      OfferType(dogfight, place, side, squadron, [&] {
        for (int c = 0; c <= form.LastColumn; ++c) {
          const std::string name = Trim(form.ColumnTable[c].ColumnName);
          // A column's name must start the line or follow a blank in it. Each matching column adds
          // its unit name as a heading, so a carrier may get several headings or none.
          if (!name.empty() && Contains(" " + line, " " + name)) {
            build.army_bases_text[static_cast<size_t>(side)] +=
                "\\n" + form.ColumnTable[c].ColumnUnitName + "\\n";
          }
        }
        dogfight.listed_bases[static_cast<size_t>(side)].insert(Trim(line));
      });
    }
    CloseBornPlace(dogfight, place,
                   "  " + object.StationaryArmy + " " + IntToStr(kCarrierRadius) + " " +
                       BornPlaceCoordinates(object.StationaryMissionPosition) + "\r\n");
  }
}

bool IsArmour(const TMainForm& form, std::string_view line) {
  for (int a = 0; a <= form.LastArmor; ++a) {
    const std::string name = Copy(form.ArmorTable[a].ArmorName, 3, 99);
    if (!name.empty() && Contains(line, name)) return true;
  }
  return false;
}

// Counts each non-blank stationary line of side 1 or 2. The kinds overlap: anything neither
// anti-aircraft nor armour counts as artillery, so a ship without a flak name adds to both ships
// and artillery, and a wagon adds to both wagons and artillery.
void CountGroundObjects(TMainForm& form, MissionBuild& build) {
  for (int j = 0; j <= form.LastStationary; ++j) {
    const StationaryEntry& object = form.StationaryObjectTable[j];
    const ShortText& line = object.StationaryMissionLine;
    if (Trim(line).empty()) continue;
    const ShortText& army = object.StationaryArmy;
    if (army != "1" && army != "2") continue;
    MissionBuild::SideCounts& counts = build.side_counts[army == "1" ? 1 : 2];
    const bool armour = IsArmour(form, line);
    const bool aaa = Contains(line, "Zenit") || Contains(line, "Flak") ||
                     Contains(line, "StBofors") || Contains(line, "Artillery$Type");
    const bool wagon = Contains(line, "Stationary$Wagon");
    if (aaa) ++counts.aaa;
    if (!aaa && !armour) ++counts.artillery;
    if (Contains(line, "Ship")) ++counts.ships;
    if (armour) ++counts.tanks;
    if (Contains(line, "vehicles.stationary") && Contains(line, "Chief") && !wagon && !armour) {
      ++counts.cars;
    }
    if (wagon) ++counts.wagons;
  }
}

// The percentage is the number before '%' in FBMultiplier: "50%" gives 50. Every count is scaled
// by integer division, so 3 planes become 1. Side 0 stays 0, because nothing above counts it.
void ApplyMultiplier(TMainForm& form, MissionBuild& build) {
  const int percent =
      StrToInt(Copy(form.FBMultiplier.Text, 1, static_cast<int>(form.FBMultiplier.Text.find('%'))));
  for (MissionBuild::SideCounts& counts : build.side_counts) {
    for (int* count : {&counts.planes, &counts.wagons, &counts.aaa, &counts.tanks,
                       &counts.artillery, &counts.cars, &counts.ships}) {
      *count = *count * percent / 100;
    }
  }
}

}  // namespace

// The first field and the first word after it, each cut at its point: "1234.5 6789.0 0" gives
// "1234 6789". A text without a blank gives only its own whole part.
std::string BornPlaceCoordinates(std::string_view position) {
  const std::string text = Trim(position);
  const size_t blank = text.find(' ');
  if (blank == std::string::npos) return WholePart(text);
  const std::string y = Trim(text.substr(blank));
  return WholePart(text.substr(0, blank)) + " " + WholePart(y.substr(0, y.find(' ')));
}

std::string RespawnTimeSection() {
  return "[RespawnTime]\r\n"
         "  Bigship      1000000\r\n"
         "  Ship         1000000\r\n"
         "  Aeroanchored 1000000\r\n"
         "  Artillery    1000000\r\n"
         "  Searchlight  1000000\r\n";
}

// The build is reset, its headings written and its respawn text set before the passes. The blocks
// go after every born-place line, and counting and scaling come last.
void WriteDogfightSections(TMainForm& form, MissionBuild& build) {
  form.DescLabel.Caption = DogfightLabelNews(form);
  build.side_counts = {};
  build.born_place_text = "[BornPlace]\r\n";
  // Each side's list starts with a titles message between literal "\n" markers; index 0 starts
  // empty.
  const std::string heading = "\\n\\n" + form.Messages.Text(MessageSection::kTitles, 26) + ":\\n";
  build.army_bases_text = {"", heading, heading};
  build.respawn_text = RespawnTimeSection();

  DogfightBuild dogfight{build, "", -1, {}};
  AirfieldBornPlaces(form, dogfight);
  CarrierBornPlaces(form, dogfight);
  build.born_place_text += dogfight.blocks;
  CountGroundObjects(form, build);
  ApplyMultiplier(form, build);
}

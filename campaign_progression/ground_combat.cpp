/*
 * Works out each place's combat strengths and decides which columns at contested places are
 * destroyed. StrengthByPlace sums armour columns and placed objects by place name.
 * DetermineRetreat adds the troops and stores the totals in each location's LocationCombat.
 * ResolveGroundCombat reads those values, draws against the enemy attack for each active column
 * and blanks the losers before saving the column list.
 */
#include "campaign_progression/ground_combat.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/column_file.h"
#include "campaign_data/text.h"
#include "campaign_progression/armour_types.h"
#include "campaign_progression/column_places.h"
#include "campaign_progression/location_kinds.h"
#include "campaign_progression/place_index.h"

namespace {

constexpr int kDefaultAttack = 5;  // an armour column of a type not in armor.tavrek
constexpr int kDefaultDefence = 5;
constexpr int kObjectAttack = 3;  // a static object placed in the coming mission
constexpr int kObjectDefence = 5;
constexpr int kCombatDefence = 10;  // a column of no known armour type in combat
// A column is lost when the draw on the enemy attack is more than five times its defence.
constexpr int kDefenceMargin = 5;

struct Strength {
  int allied_attack = 0;
  int allied_defence = 0;
  int axis_attack = 0;
  int axis_defence = 0;

  // Side texts other than "1" and "2" add nothing.
  void Add(std::string_view side, int attack, int defence) {
    if (side == "1") {
      allied_attack += attack;
      allied_defence += defence;
    } else if (side == "2") {
      axis_attack += attack;
      axis_defence += defence;
    }
  }
};

// Armour and placed objects, summed by the name of the place they stand at.
// Keys are views of the names in the column and location tables, which the step does not change.
std::unordered_map<std::string_view, Strength> StrengthByPlace(TMainForm& form) {
  std::unordered_map<std::string_view, Strength> by_place;
  const ArmourKeys armour_keys(form);
  for (int c = 0; c <= form.LastColumn; ++c) {
    const ColumnEntry& column = std::as_const(form.ColumnTable)[c];
    if (!Contains(column.ColumnType, "Armor")) continue;
    int attack = kDefaultAttack;
    int defence = kDefaultDefence;
    // A negative type means the column's type is not in the armour table, so it keeps the default
    // 5 and 5 and is not halved.
    const int type = armour_keys.TypeOf(column.ColumnType);
    if (type >= 0) {
      attack = form.ArmorTable[type].ArmorValueA;
      defence = form.ArmorTable[type].ArmorValueB;
      // Early-war Allied armour fought at half its paper strength.
      if (form.CampaignYear < 1942 && column.ColumnArmy == "1") {
        // Integer halving truncates, so 7 becomes 3.
        attack /= 2;
        defence /= 2;
      }
    }
    const int vehicles = VehicleCount(form, c);
    // Strength scales with vehicle count; e.g. 4 vehicles of attack 10 and defence 12 add 40 and
    // 48. The map entry is created on first use.
    by_place[column.ColumnPlace].Add(column.ColumnArmy, vehicles * attack, vehicles * defence);
  }
  for (int s = 0; s <= form.LastStationary; ++s) {
    const StationaryEntry& object = form.StationaryObjectTable[s];
    const int nearest = object.StationaryNearestLocation;
    if (object.StationaryMissionLine.empty() || nearest < 0 || nearest > form.LastLocation) {
      continue;
    }
    // Each object with a mission line and a valid nearest place adds a flat 3 attack and 5 defence
    // there, whatever its type.
    by_place[std::as_const(form.LocationTable)[nearest].LocationName].Add(
        object.StationaryArmy, kObjectAttack, kObjectDefence);
  }
  return by_place;
}

bool FightsAt(std::string_view name) {
  return !ContainsAny(name, {"_Rail", "Ocean", "Harbor", "_Port", "Station", "_Bay", "Sea"});
}

}  // namespace

void DetermineRetreat(TMainForm& form) {
  if (form.LastLocation < 0) return;
  const std::unordered_map<std::string_view, Strength> by_place = StrengthByPlace(form);
  for (int i = 0; i <= form.LastLocation; ++i) {
    LocationEntry& location = form.LocationTable[i];
    Strength strength;
    const auto found = by_place.find(location.LocationName);
    if (found != by_place.end()) strength = found->second;
    const std::array<int, 3>& troops = location.TerritoryStrength;
    strength.allied_defence += troops[1];
    // Troops count fully for defence and half, rounded down, for attack; e.g. 9 troops add 9
    // defence and 4 attack.
    strength.allied_attack += troops[1] / 2;
    strength.axis_defence += troops[2];
    strength.axis_attack += troops[2] / 2;
    // Each value is at least 1, which keeps the Ratio divisions in front_objects.cpp off zero.
    location.LocationCombat = {
        std::max(strength.allied_attack, 1), std::max(strength.allied_defence, 1),
        std::max(strength.axis_attack, 1), std::max(strength.axis_defence, 1)};
  }
}

void ResolveGroundCombat(TMainForm& form) {
  const ColumnPlaces columns(form);
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = std::as_const(form.LocationTable)[i];
    // Only contested places fight, never in a new campaign and never at rail, sea or port places,
    // and only when there are columns.
    if (location.LocationArmy != "0" || form.NewCampaignFlag == "Y" ||
        !FightsAt(location.LocationName) || form.LastColumn < 0) {
      continue;
    }
    for (const int c : columns.At(location.LocationName)) {
      ColumnEntry& column = form.ColumnTable[c];
      if (column.ColumnStatus != "Y") continue;
      const int type = ArmourTypeOf(form, column.ColumnType);
      // An unknown type defends with 10 here, against the default 5 used when strengths are
      // summed.
      const int defence = type >= 0 ? form.ArmorTable[type].ArmorValueB : kCombatDefence;
      const LocationCombatEntry& combat = location.LocationCombat;
      bool destroyed = false;
      if (column.ColumnArmy == "1") {
        // E.g. against an Axis attack of 60, an Allied column of defence 10 is lost only when
        // Random(60) gives more than 50.
        destroyed = form.Random(combat.AxisAttack) > kDefenceMargin * defence;
      }
      if (column.ColumnArmy == "2") {
        destroyed = form.Random(combat.AlliedAttack) > kDefenceMargin * defence;
      }
      if (destroyed) {
        // A destroyed column leaves the map through its blanked place and destination; the list is
        // written once, after every place is checked.
        column.ColumnPlace = "Blank";
        column.ColumnDestination = "Blank";
      }
    }
  }
  WriteColumnList(form);
}

bool CapitalShipCheck(TMainForm& form, std::string_view ship_type) {
  (void)form;
  // A type containing CV counts as a carrier unless it also contains LCVP.
  return (Contains(ship_type, "CV") && !Contains(ship_type, "LCVP")) ||
         ContainsAny(ship_type, {"BB", "USSIndianapolisCA35", "Tirpitz", "Vainamoinen",
                                 "Illmarinen", "Niobe", "Murgesku", "Kirov", "Marat", "Aurora"});
}

bool RetreatsCheck(const TMainForm& form, int column, const std::string& side) {
  const TinyText& destination = form.ColumnTable[column].ColumnDestination;
  for (int k = 0; k <= form.LastColumn; ++k) {
    const ColumnEntry& other = form.ColumnTable[k];
    // The column itself is among those checked, so one standing at its own destination counts when
    // its side matches.
    if (other.ColumnPlace == destination && other.ColumnArmy == side) return true;
  }
  return false;
}

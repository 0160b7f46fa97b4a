/*
 * Gives map locations their owners and starting troops when a campaign starts. SetStartTerritory
 * walks all locations once: SetOwner applies the campaign list entry's rules, the front centre is
 * made neutral and recorded, then GiveOwnerTroops adds the owner's troops. SetStartTroops zeroes
 * one location's troops and gives them again from its present owner. TerritoryStrength is indexed
 * by army number, 1 Allied and 2 Axis.
 */
#include "campaign_setup/start_territory.h"

#include <functional>
#include <string>
#include <unordered_set>

#include "app/main_form.h"
#include "campaign_setup/campaign_list.h"
#include "platform/text_hash.h"

namespace {

constexpr int kAllied = 1;
constexpr int kAxis = 2;

bool IslandMap(const std::string& map) {
  return map == "Okinawa" || map == "Iwo" || map == "Marianas" || map == "Marianas_Online" ||
         map == "Palau";
}

// The owner by the side line, the zones, the further places and the Locale list.
void SetOwner(LocationEntry& location, const CampaignListEntry& entry, bool is_locale) {
  // The rules run in order and later ones win, so a Locale place goes against the side line even
  // when it is also a zone; a name matching none, under a side other than "Red" or "Blue", keeps
  // its army.
  const ShortText& name = location.LocationName;
  if (entry.side == "Red") location.LocationArmy = "2";
  if (entry.side == "Blue") location.LocationArmy = "1";
  if (name == entry.axis_zone) location.LocationArmy = "2";
  if (name == entry.allied_zone) location.LocationArmy = "1";
  if (name == entry.further_axis) location.LocationArmy = "2";
  if (name == entry.further_allied) location.LocationArmy = "1";
  if (is_locale && entry.side == "Red") location.LocationArmy = "1";
  if (is_locale && entry.side == "Blue") location.LocationArmy = "2";
}

void GiveOwnerTroops(LocationEntry& location, bool island_map) {
  // Only the owner's count is set; SetStartTerritory does not clear the others first, while
  // SetStartTroops does.
  if (location.LocationArmy == "2") location.TerritoryStrength[kAxis] = island_map ? 50 : 20;
  if (location.LocationArmy == "1") location.TerritoryStrength[kAllied] = 20;
}

}  // namespace

void SetStartTerritory(TMainForm& form, const CampaignListEntry& entry) {
  // TextHash with std::equal_to<> lets the set be searched with the name's view; empty Locale
  // names are left out.
  std::unordered_set<std::string, TextHash, std::equal_to<>> locales;
  for (const std::string& locale : entry.locales) {
    if (!locale.empty()) locales.insert(locale);
  }
  const bool island_map = IslandMap(form.MapName);
  for (int i = 0; i <= form.LastLocation; ++i) {
    LocationEntry& location = form.LocationTable[i];
    SetOwner(location, entry, locales.count(location.LocationName.view()) > 0);
    // Checked after SetOwner, so the front centre is neutral whatever the rules gave it; with
    // several locations of that name the last sets the index and position.
    if (location.LocationName == entry.front_center) {
      location.LocationArmy = "0";
      form.FrontCenterIndex = i;
      form.FrontCenterPosition = location.LocationPosition;
      location.TerritoryStrength[kAllied] = 50;
      location.TerritoryStrength[kAxis] = 50;
    }
    GiveOwnerTroops(location, island_map);
  }
}

void SetStartTroops(const TMainForm& form, LocationEntry& location) {
  location.TerritoryStrength = {0, 0, 0};
  if (location.LocationArmy == "0" && location.LocationName == form.FrontCenterName) {
    location.TerritoryStrength[kAllied] = 50;
    location.TerritoryStrength[kAxis] = 50;
  }
  GiveOwnerTroops(location, IslandMap(form.MapName));
}

// The front centre at the end of a pass, and the columns put down anew when it moved.

#include <string>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/column_file.h"
#include "campaign_data/geometry.h"
#include "campaign_data/map_routes.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/startup.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/text.h"
#include "campaign_progression/location_kinds.h"
#include "campaign_progression/territory.h"
#include "campaign_progression/territory_capture.h"

namespace {

constexpr int kFrontReach = 100000;  // metres from the front centre a reset column may stand

// The player's base, or location 0 when the base is no location of the map.
int HomeLocation(const TMainForm& form) {
  // The last location whose name matches the base wins; with no match, location 0 is used.
  int home = 0;
  for (int i = 0; i <= form.LastLocation; ++i) {
    if (std::as_const(form.LocationTable)[i].LocationName == form.SquadronTable[0].SquadronHomeBase)
      home = i;
  }
  return home;
}

// Armour and the artillery column types count as front-line units and fall back to the front
// centre.
bool IsFrontLine(std::string_view type) {
  return ContainsAny(type, {"Armor", "GermanyCarsColumnC", "RussiaCarsColumnC", "RussiaCarsColumnD",
                            "JapanCarsColumnA", "RussiaCarsColumnE", "USACarsColumnC"});
}

// A random place of the column's side or contested near the front; the front centre for armour
// and artillery that find none; trains and ships wait off the map.
std::string ResetPlace(TMainForm& form, const ColumnEntry& column) {
  // Any army other than "1" is treated as side "2".
  const std::string side = column.ColumnArmy == "1" ? "1" : "2";
  const TinyText& type = column.ColumnType;
  std::string place = "Blank";
  if (form.LastLocation >= 0) {
    // One random location is drawn. It is used only if it belongs to the column's side or is
    // neutral ("0"), and is near the front or neutral.
    const LocationEntry& drawn = std::as_const(form.LocationTable)[form.Random(form.LastLocation)];
    const bool held = drawn.LocationArmy == side || drawn.LocationArmy == "0";
    const bool near_front =
        GetDistance(drawn.LocationPosition, form.FrontCenterPosition) < kFrontReach ||
        drawn.LocationArmy == "0";
    if (held && near_front && !ContainsAny(type, {"Train", "Ship"})) place = drawn.LocationName;
  }
  if (place == "Blank" && IsFrontLine(type)) place = form.FrontCenterName;
  // On Guadal before 1943, Allied columns never take the front centre and Axis columns always do.
  if (form.MapName == "Guadal" && form.CampaignYear < 1943) {
    if (side == "1" && place == form.FrontCenterName) place = "Blank";
    if (side == "2") place = form.FrontCenterName;
  }
  if (ContainsAny(type, {"Ship", "Train"})) place = "Blank";
  if (!IsLandLocation(place)) place = "Blank";
  // Comes after the blanking lines so that Allied ships on Guadal still get their entry point.
  if (form.MapName == "Guadal" && side == "1" && Contains(type, "Ship")) {
    place = form.AlliedShipEntry;
  }
  return place;
}

}  // namespace

void UpdateFront(TMainForm& form) {
  form.InfoLabel.Caption = "Update Front";
  if (form.LastLocation >= 0) {
    const std::string home =
        Trim(std::as_const(form.LocationTable)[HomeLocation(form)].LocationPosition);
    // Only neutral front locations count, and the one nearest the player's base becomes the front
    // centre. If none exists, FrontCenterIndex keeps its earlier value.
    long long best = 999999999;
    for (int i = 0; i <= form.LastLocation; ++i) {
      const LocationEntry& location = std::as_const(form.LocationTable)[i];
      if (location.LocationArmy != "0" || !IsFrontLocation(location.LocationName)) continue;
      const long long distance = GetDistance(home, Trim(location.LocationPosition));
      if (distance < best) {
        best = distance;
        form.FrontCenterIndex = i;
      }
    }
  }
  // Guards against an index left over from before, or one beyond the current table.
  if (form.FrontCenterIndex >= 0 && form.FrontCenterIndex <= form.LastLocation) {
    const LocationEntry& front = std::as_const(form.LocationTable)[form.FrontCenterIndex];
    form.FrontCenterName = front.LocationName;
    form.FrontCenterPosition = front.LocationPosition;
  }
  UpDateCampaignInfo(form);
}

void ResetObjects(TMainForm& form) {
  // Loads any table not yet read, and resets and saves the stationary objects before the columns
  // are put down.
  if (form.LastLocation < 0) LoadCampaignMap(form);
  if (form.LastStationary < 0) StationaryList(form);
  if (form.LastColumn < 0) ColumnList(form);
  StationaryReset(form);
  SaveStationary(form);
  for (int c = 0; c <= form.LastColumn; ++c) {
    ColumnEntry& column = form.ColumnTable[c];
    const std::string place = ResetPlace(form, column);
    // Place and destination are set equal and the status is cleared, so no column starts engaged
    // or under way; heading and destination owner take the column's own side.
    column.ColumnPlace = place;
    column.ColumnDestination = place;
    column.ColumnStatus.clear();
    column.ColumnHeading = column.ColumnArmy;
    column.ColumnDestinationOwner = column.ColumnArmy;
  }
  WriteColumnList(form);
}

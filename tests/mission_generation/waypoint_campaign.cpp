/*
 * Builds a small campaign for waypoint tests. The constructor sets option defaults, stores eight
 * named locations in the order of kWaypointPlaces from index 0, and adds a carrier task group with
 * an escort column and four stationary ships near Kilo_Airfield. AddSquadron and
 * AddCarrierSquadron then append squadrons with fixed type data, and SetBriefs writes one line of
 * the [Briefs] messages.
 */
#include "tests/mission_generation/waypoint_campaign.h"

#include "campaign_data/option_defaults.h"

namespace {

// position holds "x y" in metres; off_map is "Y" only for Far_Airfield.
struct WaypointPlace {
  const char* name;
  const char* position;
  const char* off_map;
};

constexpr WaypointPlace kWaypointPlaces[] = {
    {"Alpha_Airfield", "10000.00 10000.00", "N"}, {"Bravo_Town", "40000.00 20000.00", "N"},
    {"Charlie_Town", "20000.00 40000.00", "N"},   {"Delta_Seaplane_Base", "5000.00 30000.00", "N"},
    {"Echo_Airfield", "60000.00 10000.00", "N"},  {"Far_Airfield", "-90000.00 10000.00", "Y"},
    {"Kilo_Airfield", "30000.00 70000.00", "N"},  {"North_Sea", "80000.00 80000.00", "N"},
};

}  // namespace

// SetOptionDefaults runs first, then the transit, cruise and ingress boxes are set to "Default".
WaypointCampaign::WaypointCampaign() {
  TMainForm& f = form();
  SetOptionDefaults(f);
  f.TransitAltBox.Text = "Default";
  f.CruiseBox.Text = "Default";
  f.IngressBox.Text = "Default";

  int index = 0;
  for (const WaypointPlace& place : kWaypointPlaces) {
    LocationEntry& location = f.LocationTable[index++];
    location.LocationName = place.name;
    location.LocationPosition = place.position;
    location.LocationOffMap = place.off_map;
  }
  // LastLocation is the index of the last filled entry: 7 for eight places.
  f.LastLocation = index - 1;

  // A carrier task group that carries a squadron, and an escort column beside it.
  ColumnEntry& escort = f.ColumnTable[0];
  escort.ColumnName = "1_Chief";
  escort.ColumnUnitName = "Destroyer_Screen";
  ColumnEntry& carrier = f.ColumnTable[1];
  carrier.ColumnName = "2_Chief";
  carrier.ColumnUnitName = kCarrierGroup;
  // LastColumn is 1 for the two columns filled.
  f.LastColumn = 1;

  // A destroyed and an intact carrier nearest to Kilo_Airfield, and a landing craft there.
  const char* objects[] = {
      "X 7_Static ships.Ship$CV_Yorktown 1 30100.00 70100.00 0.00 0.0",
      "  8_Static ships.Ship$LCVP 1 30200.00 70200.00 0.00 0.0",
      "  9_Static ships.Ship$CV_Essex 1 30300.00 70300.00 0.00 0.0",
      "  10_Static ships.Ship$CV_Hornet 1 30400.00 70400.00 0.00 0.0",
  };
  // index restarts at 0 for the object table, so LastStationary ends at 3.
  index = 0;
  for (const char* line : objects) {
    StationaryEntry& object = f.StationaryObjectTable[index++];
    object.StationaryLine = line;
    object.StationaryNearestLocation = kKiloAirfield;
  }
  f.LastStationary = index - 1;
}

// Increments LastSquadron and uses the new value as the index, so each call adds one entry after
// those already there. The class is built from the role: role "4" gives "Class air.Test4".
int WaypointCampaign::AddSquadron(const std::string& name, const std::string& role,
                                  const std::string& army, int base_location, int target_location) {
  TMainForm& f = form();
  const int index = ++f.LastSquadron;
  SquadronEntry& squadron = f.SquadronTable[index];
  squadron.SquadronName = name;
  squadron.SquadronRole = role;
  squadron.SquadronArmy = army;
  squadron.SquadronClass = "Class air.Test" + role;
  squadron.TypeTransitAlt = "3000 Meters";
  squadron.TypeCruiseSpeed = "300.00 kph";
  squadron.TypeIngressSpeed = "350.00 kph";
  squadron.TypeRange = "Default";
  squadron.TypePayload2 = "extra";
  squadron.TypePayload5 = "none";
  squadron.TypeDefaultWeapons = "default";
  squadron.SquadronWeapons = "default";
  squadron.SquadronTaskCode = "1";
  squadron.SquadronTargetLocation = target_location;
  // A negative base_location leaves the home base and the take-off and landing legs unset;
  // AddCarrierSquadron passes -1.
  if (base_location >= 0) {
    const LocationEntry& base = f.LocationTable[base_location];
    squadron.SquadronHomeBase = base.LocationName;
    // For Alpha_Airfield this gives "TAKEOFF 10000.00 10000.00".
    squadron.SquadronTakeOffLeg = "TAKEOFF " + base.LocationPosition;
    squadron.SquadronLandingLeg = "LANDING " + base.LocationPosition;
  }
  return index;
}

// Always army "1", with the carrier group as home base, a fixed take-off point and no landing leg.
int WaypointCampaign::AddCarrierSquadron(const std::string& name, const std::string& role,
                                         int target_location) {
  const int index = AddSquadron(name, role, "1", -1, target_location);
  SquadronEntry& squadron = form().SquadronTable[index];
  squadron.SquadronHomeBase = kCarrierGroup;
  squadron.SquadronTakeOffLeg = "TAKEOFF 75000.00 60000.00";
  return index;
}

void WaypointCampaign::SetBriefs(int line, const std::string& text) {
  // Overwrites whatever the given line of the [Briefs] section held.
  form().Messages.Message[static_cast<int>(MessageSection::kBriefs)][line] = text;
}

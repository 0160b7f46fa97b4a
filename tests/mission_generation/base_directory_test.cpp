// What the mission file builder reads of the bases once per run: the static objects that carry
// aircraft, by the name of their nearest location.

#include "mission_generation/base_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "tests/mission_generation/builder_campaign.h"

namespace {

// One stationary object line and whether the directory must list it as a carrier.
struct CarrierCase {
  const char* line;
  bool carries;
};

// Runway ships and carriers carry aircraft; other ships, landing craft and anything that is no
// ship do not.
const std::vector<CarrierCase> kCarrierCases = {
    {"  1_Chief ships.Ship$CVE_Casablanca 1 50000.00 50000.00", true},
    {"  2_Static ships.Ship$Rwy_Akagi 2 50000.00 50000.00", true},
    {"  3_Static ships.Ship$RwyCV 2", true},
    {"  4_Static ships.Ship$LCVP 1 50000.00 50000.00", false},
    {"  5_Static ships.Ship$CV_Essex LCVP 1", false},
    {"  6_Static ships.Ship$Rwy_LCVP 1", true},
    {"  7_Static ships.Ship$Tramp 2 50000.00 50000.00", false},
    {"  8_Static vehicles.stationary.Stationary$CV_Truck 1", false},
    {"  9_Static vehicles.planes.Plane$A6M5 2 CV", false},
    {"  10_Static ships.Ship$Tramp 2 CV", true},
    {"  11_Static CV ships.Ship$Tramp 2", true},
    {"  12_Static ships.Ship $CV 2", false},
    {"  13_Static ships.Ship$ Rwy 2 CV", true},
    {"  14_Static ships.Ship$Cruiser 2", false},
    {"  15_Static ships.Ship$Tramp 2 VC", false},
    {"Ship$Rwy", true},
    {"hip$Rwy CV", false},
    {"$Ship$Tramp$ CV", true},
    {"", false},
};

// The table expects a carrier line to contain Ship$; Rwy after it or CV anywhere then marks it,
// but LCVP cancels CV and not Rwy, so Rwy_LCVP counts while CV_Essex LCVP does not.
TEST(BaseDirectory, CarriersAreTheRunwayShipsAndCarriersOtherThanLandingCraft) {
  BuilderCampaign campaign;
  TMainForm& form = campaign.form();
  const std::string base = form.LocationTable[1].LocationName.str();
  std::vector<int> carriers;
  int j = 0;
  for (const CarrierCase& c : kCarrierCases) {
    StationaryEntry& object = form.StationaryObjectTable[j];
    object.StationaryLine = c.line;
    // Every object is placed at location 1 so all carriers fall under that one location's name.
    object.StationaryNearestLocation = 1;
    if (c.carries) carriers.push_back(j);
    // LastStationary marks the last filled row of the object table.
    form.LastStationary = j++;
  }
  const BaseDirectory bases = ReadBaseDirectory(form);
  const auto found = bases.carriers_by_location_name.find(base);
  // A location without carriers may have no entry at all, read here as an empty list.
  const std::vector<int> read =
      found == bases.carriers_by_location_name.end() ? std::vector<int>() : found->second;
  // Whole-vector equality also checks that carriers come in table order; the loop below then names
  // the line of any mismatch.
  EXPECT_EQ(read, carriers);
  for (size_t k = 0; k < kCarrierCases.size(); ++k) {
    const bool listed = std::find(read.begin(), read.end(), static_cast<int>(k)) != read.end();
    EXPECT_EQ(listed, kCarrierCases[k].carries) << kCarrierCases[k].line;
  }
}

}  // namespace

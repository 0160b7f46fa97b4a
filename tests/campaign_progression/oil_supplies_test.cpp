/*
 * Checks how OilSupplies turns the stationary objects and the supply and oil boxes into each
 * side's oil supply and reinforcement chance, index 0 Allied and 1 Axis. The parameterized cases
 * fill the object table up to InitialStationary, set the boxes and the date, call OilSupplies once
 * and read the four results. A second test walks the default oil bonus across months. A third
 * checks which command-line runs write those results to supply.dat in the campaign folder.
 */
#include "campaign_progression/oil_supplies.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/test_world.h"

namespace {

// One setup and its four expected results. The objects become StationaryLine entries in order, and
// the four texts go to the Allied and Axis supply and oil boxes.
struct SupplyCase {
  const char* name;
  std::vector<const char*> objects;
  const char* allied_supply;
  const char* axis_supply;
  const char* allied_oil;
  const char* axis_oil;
  int year;
  int month;
  int expected_oil_allied;
  int expected_oil_axis;
  int expected_chance_allied;
  int expected_chance_axis;
};

// A leading X marks an object as lost, and the digit after the type gives the side, 1 for Allied
// lines and 2 for Axis ones. The cases below show that fuel trucks, wagons and tankers count
// toward oil, and the other trucks toward the reinforcement chance.
constexpr const char* kAxisFuel =
    "  0_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 1.00 1.00 0.0 0.0";
constexpr const char* kAxisFuelLost =
    "X 0_Static vehicles.stationary.Stationary$OpelBlitz6700A_fuel 2 1.00 1.00 0.0 0.0";
constexpr const char* kAlliedWagon =
    "  0_Static vehicles.stationary.Stationary$Wagon8 1 1.00 1.00 0.0 0.0";
constexpr const char* kAlliedWagonLost =
    "X 0_Static vehicles.stationary.Stationary$Wagon8 1 1.00 1.00 0.0 0.0";
constexpr const char* kAxisTruckLost =
    "X 0_Static vehicles.stationary.Stationary$OpelBlitz36S 2 1.00 1.00 0.0 0.0";
constexpr const char* kAlliedTruck =
    "  0_Static vehicles.stationary.Stationary$StudebeckerTruck 1 1.00 1.00 0.0 0.0";
constexpr const char* kAlliedTruckLost =
    "X 0_Static vehicles.stationary.Stationary$StudebeckerTruck 1 1.00 1.00 0.0 0.0";
// An Allied tanker whose skill digits hold " 2 ": it is still only Allied.
constexpr const char* kAlliedTankerLost =
    "X 0_Static ships.Ship$Tanker 1 1.00 1.00 0.0 0.0 0 2 10.0";

class Supplies : public ::testing::TestWithParam<SupplyCase> {};

TEST_P(Supplies, ComeFromSurvivingCarriersAndTheBonuses) {
  TestWorld world;
  TMainForm& form = *world.form;
  const SupplyCase& c = GetParam();
  for (size_t s = 0; s < c.objects.size(); ++s) {
    form.StationaryObjectTable[static_cast<int>(s)].StationaryLine = c.objects[s];
  }
  // InitialStationary is the last index filled, so OilSupplies sees just these objects.
  form.InitialStationary = static_cast<int>(c.objects.size()) - 1;
  form.RuSupplyBox.Text = c.allied_supply;
  form.DeSupplyBox.Text = c.axis_supply;
  form.RuOilBox.Text = c.allied_oil;
  form.DeOilBox.Text = c.axis_oil;
  form.CampaignYear = c.year;
  form.CampaignMonth = c.month;
  OilSupplies(form);
  EXPECT_EQ(form.OilSupply[0], c.expected_oil_allied);
  EXPECT_EQ(form.OilSupply[1], c.expected_oil_axis);
  EXPECT_EQ(form.ReinforcementChance[0], c.expected_chance_allied);
  EXPECT_EQ(form.ReinforcementChance[1], c.expected_chance_axis);
}

// Worked numbers: in TenPercentAddsTen one of four Allied trucks survives, giving 25%, and +10%
// makes a chance of 35. In AllTrucksLostAndNoBonus the only Axis truck is lost, so the chance is
// 0. In AlliedDefaultsIn1943Spring both wagons are lost, so the oil is the April default bonus
// alone, 40. A side with no carriers of a kind keeps 100, and a bonus text that cannot be read
// counts as 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, Supplies,
    ::testing::Values(SupplyCase{"AxisDefaultsInSummer1941",
                                 {kAxisFuel, kAxisFuelLost, kAxisFuelLost, kAxisFuelLost},
                                 "+0%",
                                 "+0%",
                                 "+0%",
                                 "Default",
                                 1941,
                                 6,
                                 100,
                                 85,
                                 100,
                                 100},
                      SupplyCase{"AlliedDefaultsInWinter1945",
                                 {kAlliedWagon, kAlliedWagon, kAlliedWagon, kAlliedWagon,
                                  kAlliedWagon, kAlliedWagonLost, kAlliedWagonLost,
                                  kAlliedWagonLost, kAlliedWagonLost, kAlliedWagonLost},
                                 "+0%",
                                 "+0%",
                                 "Default",
                                 "+0%",
                                 1945,
                                 1,
                                 100,
                                 100,
                                 100,
                                 100},
                      SupplyCase{"AlliedDefaultsIn1943Spring",
                                 {kAlliedWagonLost, kAlliedWagonLost},
                                 "+0%",
                                 "+0%",
                                 "Default",
                                 "+0%",
                                 1943,
                                 4,
                                 40,
                                 100,
                                 100,
                                 100},
                      SupplyCase{
                          "TenPercentAddsTen",
                          {kAlliedTruck, kAlliedTruckLost, kAlliedTruckLost, kAlliedTruckLost},
                          "+10%",
                          "Default",
                          "+0%",
                          "+0%",
                          1944,
                          6,
                          100,
                          100,
                          35,
                          100},
                      SupplyCase{"AnUnreadableBonusAddsThirty",
                                 {kAlliedTruckLost},
                                 "+plenty%",
                                 "+0%",
                                 "+0%",
                                 "+0%",
                                 1944,
                                 6,
                                 100,
                                 100,
                                 30,
                                 100},
                      SupplyCase{"AllTrucksLostAndNoBonus",
                                 {kAxisTruckLost},
                                 "+0%",
                                 "+0%",
                                 "+0%",
                                 "+0%",
                                 1944,
                                 6,
                                 100,
                                 100,
                                 100,
                                 0},
                      SupplyCase{"TheSideFieldDecides",
                                 {kAlliedTankerLost},
                                 "+0%",
                                 "+0%",
                                 "+0%",
                                 "+0%",
                                 1944,
                                 6,
                                 0,
                                 100,
                                 100,
                                 100}),
    [](const auto& info) { return std::string(info.param.name); });

// Both sides' default oil bonus grows from March to September; every fuel carrier is lost, so
// the supply is the bonus alone.
TEST(OilSupplies, TheDefaultBonusesGrowFromMarchToSeptember) {
  struct Case {
    int month;
    int allied_oil;
    int axis_oil;
  };
  // Every fuel carrier is lost, so each result is the default bonus alone: 30 Allied and 20 Axis
  // in February and October, and 40 for both in March and September.
  const Case cases[] = {{2, 30, 20}, {3, 40, 40}, {9, 40, 40}, {10, 30, 20}};
  for (const Case& c : cases) {
    TestWorld world;
    TMainForm& form = *world.form;
    // One lost carrier per side: the Axis fuel truck and the Allied tanker.
    form.StationaryObjectTable[0].StationaryLine = kAxisFuelLost;
    form.StationaryObjectTable[1].StationaryLine = kAlliedTankerLost;
    form.InitialStationary = 1;
    form.RuSupplyBox.Text = "+0%";
    form.DeSupplyBox.Text = "+0%";
    form.RuOilBox.Text = "Default";
    form.DeOilBox.Text = "Default";
    form.CampaignYear = 1943;
    form.CampaignMonth = c.month;
    OilSupplies(form);
    EXPECT_EQ(form.OilSupply[0], c.allied_oil) << "month " << c.month;
    EXPECT_EQ(form.OilSupply[1], c.axis_oil) << "month " << c.month;
  }
}

TEST(OilSupplies, OnlineScriptRunsWriteThemToSupplyDat) {
  // netcoop, netdogfight and netupdate each write supply.dat, while de writes nothing.
  for (const char* parameter : {"netcoop", "netdogfight", "netupdate", "de"}) {
    // The second word of the command line is the run parameter under test.
    TestWorld world({"tavrek", parameter});
    TempFolder campaign;
    TMainForm& form = *world.form;
    form.CampaignFolder = campaign.Path();
    form.StationaryObjectTable[0].StationaryLine = kAxisTruckLost;
    form.InitialStationary = 0;
    form.RuSupplyBox.Text = "+0%";
    form.DeSupplyBox.Text = "+5%";
    form.RuOilBox.Text = "+0%";
    form.DeOilBox.Text = "+0%";
    OilSupplies(form);
    SCOPED_TRACE(parameter);
    if (std::string(parameter) == "de") {
      EXPECT_FALSE(FileExists(campaign.Path() + "supply.dat"));
      continue;
    }
    // With no Allied carriers and no fuel carriers, three results stay at 100. The lost Axis truck
    // makes the Axis chance the +5% bonus alone.
    EXPECT_EQ(
        campaign.Read("supply.dat"),
        JoinLinesCrLf({"Allied Oil Supply = 100%", "Axis Oil Supply = 100%",
                       "Allied Reinforcement Chance = 100%", "Axis Reinforcement Chance = 5%"}));
  }
}

}  // namespace

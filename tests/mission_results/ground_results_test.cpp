// Static objects, column vehicles, trains and ships destroyed, and the ground kills credited.

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "app/main_form.h"
#include "mission_results/column_kills.h"
#include "mission_results/event_dispatch.h"
#include "mission_results/ground_kills.h"
#include "tests/mission_results/results_campaign.h"
#include "tests/mission_results/results_test_lines.h"

namespace {

class GroundResultsTest : public ::testing::Test {
 protected:
  TMainForm& form() { return campaign.form(); }
  void Score(const std::string& line, const std::string& mode = "Standard") {
    DispatchEventLine(form(), 3, line, mode);
  }
  std::string Event(const std::string& name, const std::string& text) {
    return name + " - EVENT: 06/04/1945: " + text;
  }
  int& AxisTroopsAt(int location) { return form().LocationTable[location].TerritoryStrength[2]; }
  ResultsCampaign campaign;
};

// A vehicle's column: its name up to "Chief", trimmed, once "_Ferry" is taken out of it, also
// where taking it out joins the "Chief" that names the column.
TEST(VehicleColumnName, IsTheNameUpToChiefWithoutTheFerry) {
  const std::pair<const char*, const char*> cases[] = {
      {"12_Chief3", "12_Chief"},     {" 5_Chief12", "5_Chief"},
      {"4_Chief_Ferry0", "4_Chief"}, {"4_Ferry_Chief0", "4_Chief"},
      {"3_Chi_Ferryef1", "3_Chief"}, {"_FerryChief", "Chief"},
      {"7_Chief_Chief2", "7_Chief"}, {"12_Static", ""},
      {"9_Chi_Ferry", ""},           {"", ""},
  };
  // The same with the scratch string another name left behind.
  std::string scratch = "8_Chief";
  for (const auto& [vehicle, column] : cases) {
    std::string fresh;
    EXPECT_EQ(VehicleColumnNameView(vehicle, fresh), column) << vehicle;
    EXPECT_EQ(VehicleColumnNameView(vehicle, scratch), column) << vehicle;
  }
}

TEST_F(GroundResultsTest, AStaticObjectDestroyedGoesInactiveAndItsSideLosesTroops) {
  Score("0_Static destroyed by USMC_VMF_311z002 at 60100.00 60100.00");
  EXPECT_EQ(form().StationaryObjectTable[0].StationaryLine,
            "X 0_Static vehicles.artillery.Artillery$Type88_75mm_AA 2 60100.00 60100.00 0.00 0.0");
  EXPECT_EQ(AxisTroopsAt(ResultsCampaign::kNaha), 15);
  EXPECT_EQ(campaign.Pilot(0, 2).RosterGroundKills, "003");
  EXPECT_TRUE(HasLineEnding(form().Debrief.Caption,
                            "Eddie Carter destroyed a gun position, his 3rd ground victory."));
  EXPECT_TRUE(
      HasLineEnding(form().Events.Caption,
                    Event("Eddie Carter", "Destroyed a gun position (3rd ground victory).")));

  AxisTroopsAt(ResultsCampaign::kNaha) = 7;
  Score("3_Static destroyed by USMC_VMF_311z002 at 62000.00 58000.00");
  EXPECT_EQ(AxisTroopsAt(ResultsCampaign::kNaha), 0);
  EXPECT_TRUE(
      HasLineEnding(form().Debrief.Caption, "Eddie Carter sank a ship, his 4th ground victory."));
}

TEST_F(GroundResultsTest, AnObjectAlreadyDestroyedIsNotDestroyedAndCountedAgain) {
  Score("2_Static destroyed by USMC_VMF_311z002 at 68100.00 62100.00");  // destroyed before
  Score("0_Static destroyed by USMC_VMF_311z002 at 60100.00 60100.00");
  Score("0_Static destroyed by USMC_VMF_311z003 at 60100.00 60100.00");  // reported again
  EXPECT_EQ(AxisTroopsAt(ResultsCampaign::kShuri), 25);
  EXPECT_EQ(AxisTroopsAt(ResultsCampaign::kNaha), 15);
  EXPECT_EQ(campaign.Pilot(0, 2).RosterGroundKills, "003");
  EXPECT_EQ(campaign.Pilot(0, 3).RosterGroundKills, "002");
}

TEST_F(GroundResultsTest, AParkedAircraftCostsTheLastSquadronOfItsTypeAtTheFieldOneAircraft) {
  Score("1_Static destroyed by USMC_VMF_311z002 at 60200.00 60200.00");
  EXPECT_EQ(campaign.Unit(4).PlanesAvailable, "5");
  EXPECT_EQ(campaign.Unit(4).PlanesFlight, "5");
  EXPECT_EQ(campaign.Unit(2).PlanesAvailable, "10");
  EXPECT_EQ(form().NewsText, "A A6M5 Zero was destroyed on the ground at Naha_Airfield.\r\n");
  EXPECT_EQ(AxisTroopsAt(ResultsCampaign::kNaha), 25);  // aircraft are no troops

  ResultsCampaign other;
  other.Unit(4).PlanesAvailable = other.Unit(4).PlanesFlight = "0";
  DispatchEventLine(other.form(), 3, "1_Static destroyed by USMC_VMF_311z002 at 1.00 2.00",
                    "Standard");
  EXPECT_EQ(other.Unit(2).PlanesAvailable, "9");  // a squadron without aircraft is passed over
}

// The squadrons at the field are only read while the one that loses the aircraft is looked
// for: the table counts one change, that of the squadron that lost it, also when squadrons
// without aircraft were passed over before it.
TEST_F(GroundResultsTest, AParkedAircraftDestroyedChangesOnlyTheSquadronThatLosesIt) {
  campaign.Unit(4).PlanesAvailable = campaign.Unit(4).PlanesFlight = "0";
  const SquadronTableType& squadrons = form().SquadronTable;
  squadrons.WatchChangesFromNow();
  const std::uint64_t before = squadrons.Changes();
  StaticDestroyed(form(), "1_Static destroyed by USMC_VMF_311z002 at 60200.00 60200.00");
  EXPECT_EQ(squadrons.Changes() - before, 1U);
  EXPECT_EQ(squadrons.LowestChangedSince(before), 2);
  EXPECT_EQ(campaign.Unit(2).PlanesAvailable, "9");
}

// The player's own squadron, the first of the table, is searched too.
TEST_F(GroundResultsTest, AParkedAircraftOfThePlayersSquadronCostsItOneAircraft) {
  StationaryEntry& object = form().StationaryObjectTable[++form().LastStationary];
  object.StationaryLine = "  5_Static vehicles.planes.Plane$F4U1C 1 50300.00 92300.00 0.00 0.0";
  object.StationaryArmy = "1";
  object.StationaryNearestLocation = ResultsCampaign::kYontan;
  Score("5_Static destroyed by IJN_S_252002 at 50300.00 92300.00");
  EXPECT_EQ(campaign.Unit(0).PlanesAvailable, "11");
  EXPECT_EQ(campaign.Unit(0).PlanesFlight, "11");
  EXPECT_EQ(form().NewsText,
            "A F4U-1C Corsair was destroyed on the ground at Yontan_Airfield.\r\n");
}

TEST_F(GroundResultsTest, ATargetOfOnesOwnSideIsReportedWhenPostedAndNotCounted) {
  Score("4_Static destroyed by USMC_VMF_311z002 at 50200.00 92200.00");
  EXPECT_EQ(campaign.Pilot(0, 2).RosterGroundKills, "002");
  EXPECT_TRUE(HasLineEnding(form().Debrief.Caption, "Eddie Carter destroyed a friendly vehicle!"));
  EXPECT_TRUE(
      HasLineEnding(form().Events.Caption, Event("Eddie Carter", "Destroyed a friendly vehicle.")));
  // An unposted pilot's own-side kill leaves no line at all.
  const std::string debrief = form().Debrief.Caption;
  Score("0_Static destroyed by IJN_S_252002 at 60100.00 60100.00");
  EXPECT_EQ(form().Debrief.Caption, debrief);
  EXPECT_EQ(campaign.Pilot(2, 2).RosterGroundKills, "002");
}

// The roster's save remakes the lines of a squadron one of whose pilots was reached for a change
// since its last save: a kill of one's own side, which changes no count, must not reach its pilot.
TEST_F(GroundResultsTest, OnlyAKillThatCountsReachesThePilotForAChange) {
  const auto squadron_changes = [this] { return form().PilotRoster.SquadronChanges(2); };
  const std::uint64_t before = squadron_changes();
  Score("0_Static destroyed by IJN_S_252002 at 60100.00 60100.00");
  EXPECT_EQ(squadron_changes(), before);
  Score("4_Static destroyed by IJN_S_252002 at 50200.00 92200.00");
  EXPECT_NE(squadron_changes(), before);
  EXPECT_EQ(std::as_const(form().PilotRoster)[RosterIndex(2, 2)].RosterGroundKills, "003");
}

// An unposted pilot's victory is counted with no text written; a count that reads as no number
// once raised still skips the line, as it does where the victory's ordinal is written.
TEST_F(GroundResultsTest, AnUnpostedPilotsVictoryIsCountedAndACountOfNoNumberSkipsTheLine) {
  Score("4_Static destroyed by IJN_S_252002 at 50200.00 92200.00");
  EXPECT_EQ(campaign.Pilot(2, 2).RosterGroundKills, "003");
  EXPECT_EQ(form().Debrief.Caption, "");
  EXPECT_EQ(form().Events.Caption, "");
  EXPECT_EQ(form().ErrorText.find("Event-log line skipped"), std::string::npos);

  campaign.Pilot(2, 3).RosterGroundKills = "-1000";
  Score("9_Chief3 destroyed by IJN_S_252003 at 1.00 2.00");
  EXPECT_NE(form().ErrorText.find("Event-log line skipped"), std::string::npos);
  EXPECT_EQ(form().Events.Caption, "");
}

// A target is named for what it is: a parked lorry or car, and any vehicle of a column, also
// of a column the table no longer holds, is a vehicle; other static objects keep the general
// name.
TEST_F(GroundResultsTest, ParkedLorriesAndColumnVehiclesAreNamedVehicles) {
  const struct {
    const char* object_class;  // a static object of this class, or nullptr for the line alone
    const char* line;
    const char* named;
  } cases[] = {
      {"vehicles.stationary.Stationary$Truck_Type94", "6_Static", "a vehicle"},
      {"vehicles.stationary.Stationary$WillisMB_US", "6_Static", "a vehicle"},
      {"vehicles.stationary.Stationary$RadioStation_JA_radio", "6_Static", "a stationary object"},
      {nullptr, "9_Chief3", "a vehicle"},
      {nullptr, "0_Chief1", "a vehicle"},
      {nullptr, "1_Chief1", "a train"},
  };
  for (const auto& c : cases) {
    ResultsCampaign fresh;
    if (c.object_class != nullptr) {
      StationaryEntry& object = fresh.form().StationaryObjectTable[++fresh.form().LastStationary];
      object.StationaryLine =
          std::string("  6_Static ") + c.object_class + " 2 60150.00 60150.00 0.00 0.0";
      object.StationaryArmy = "2";
      object.StationaryNearestLocation = ResultsCampaign::kNaha;
    }
    DispatchEventLine(fresh.form(), 3,
                      std::string(c.line) + " destroyed by USMC_VMF_311z002 at 60150.00 60150.00",
                      "Standard");
    EXPECT_TRUE(HasLineEnding(
        fresh.form().Debrief.Caption,
        std::string("Eddie Carter destroyed ") + c.named + ", his 3rd ground victory."))
        << c.line << " " << (c.object_class ? c.object_class : "") << "\n"
        << fresh.form().Debrief.Caption;
  }
}

TEST_F(GroundResultsTest, AnAcesDogfightActorIsCreditedByName) {
  Score("0_Static destroyed by Eddie Carter:F4U1C at 60100.00 60100.00", "AcesDogfight");
  EXPECT_EQ(campaign.Pilot(0, 2).RosterGroundKills, "003");
}

TEST_F(GroundResultsTest, ACarsColumnIsDestroyedWithItsFifthVehicle) {
  for (int vehicle = 0; vehicle < 4; ++vehicle) {
    Score("0_Chief" + std::to_string(vehicle) +
          " destroyed by USMC_VMF_311z002 at 68000.00 62000.00");
  }
  EXPECT_EQ(form().ColumnTable[0].ColumnPlace, "Shuri");
  EXPECT_EQ(form().ColumnTable[0].ColumnHits, 4);
  Score("0_Chief12 destroyed by USMC_VMF_311z002 at 68000.00 62000.00");  // a two-digit index
  EXPECT_EQ(form().ColumnTable[0].ColumnPlace, "Blank");
  EXPECT_EQ(form().ColumnTable[0].ColumnDestination, "Blank");
  EXPECT_NE(form().NewsText.find("motor column was destroyed near Shuri"), std::string::npos);
  EXPECT_EQ(campaign.Pilot(0, 2).RosterGroundKills, "007");
  EXPECT_TRUE(HasLineEnding(form().Debrief.Caption,
                            "Eddie Carter destroyed a vehicle, his 7th ground victory."));
}

TEST_F(GroundResultsTest, AVehicleWithATwoDigitIndexBelongsToItsColumnAndItsSide) {
  Score("0_Chief12 destroyed by IJN_S_252002 at 68000.00 62000.00");
  EXPECT_EQ(form().ColumnTable[0].ColumnHits, 1);
  EXPECT_EQ(campaign.Pilot(2, 2).RosterGroundKills, "002");               // his own side's vehicle
  Score("0_Chief12 destroyed by USMC_VMF_311z002 at 68000.00 62000.00");  // reported again
  EXPECT_EQ(form().ColumnTable[0].ColumnHits, 1);
  EXPECT_EQ(campaign.Pilot(0, 2).RosterGroundKills, "002");
}

TEST_F(GroundResultsTest, ATrainGoesWithItsEngineAndOtherwiseOnlyCounts) {
  Score("1_Chief3 destroyed by USMC_VMF_311z002 at 66500.00 60500.00");
  EXPECT_EQ(form().ColumnTable[1].ColumnPlace, "Shuri");
  Score("1_Chief0 destroyed by USMC_VMF_311z002 at 66500.00 60500.00");
  EXPECT_EQ(form().ColumnTable[1].ColumnPlace, "Blank");
  EXPECT_NE(form().NewsText.find("train was destroyed near Shuri"), std::string::npos);
}

TEST_F(GroundResultsTest, AShipSunkIsTheTypeOfTheKillAndSinksForGoodOnlyWhenTheRulesSay) {
  Score("2_Chief0 destroyed by USMC_VMF_311z002 at 66000.00 40000.00");
  const ColumnEntry& destroyer = form().ColumnTable[2];
  EXPECT_EQ(destroyer.ColumnPlace, "Blank");
  EXPECT_EQ(destroyer.ColumnUnitName, "Suzutsuki");
  EXPECT_NE(form().NewsText.find("ship Suzutsuki has been sunk"), std::string::npos);
  EXPECT_TRUE(HasLineEnding(form().Debrief.Caption,
                            "Eddie Carter sank a destroyer, his 3rd ground victory."));

  // Under "Ships Remain Sunk" the carrier goes for good and its aircraft with it.
  form().ShipSunk.Checked = true;
  campaign.Unit(0).SquadronHomeBase = "USS_Essex";
  Score("4_Chief0 destroyed by IJN_S_252002 at 30000.00 70000.00");
  const ColumnEntry& carrier = form().ColumnTable[4];
  EXPECT_EQ(carrier.ColumnUnitName, "Sunk");
  EXPECT_EQ(carrier.ColumnPlace, "Blank");
  for (const int s : {0, 1}) {
    EXPECT_EQ(campaign.Unit(s).PlanesFlight, "1");
    EXPECT_EQ(campaign.Unit(s).PlanesAvailable, "1");
    EXPECT_EQ(campaign.Unit(s).SquadronHomeBase, "Unknown");
  }
}

TEST_F(GroundResultsTest, AnArmourUnitLosesItsTanksOneByOneAndIsWipedOutWithTheLast) {
  Score("3_Chief0 destroyed by USMC_VMF_311z002 at 68200.00 62200.00");
  Score("3_Chief1 destroyed by USMC_VMF_311z002 at 68200.00 62200.00");
  EXPECT_EQ(form().ColumnTable[3].ColumnType, "3_Chief Armor.1-Type97_ChiHa_JA 2");
  EXPECT_EQ(form().ColumnTable[3].ColumnPlace, "Shuri");
  Score("3_Chief2 destroyed by USMC_VMF_311z002 at 68200.00 62200.00");
  EXPECT_EQ(form().ColumnTable[3].ColumnType, "3_Chief Armor.3-Type97_ChiHa_JA 2");
  EXPECT_EQ(form().ColumnTable[3].ColumnPlace, "Blank");
  EXPECT_NE(form().NewsText.find("An armoured unit of Type97_ChiHa_JA tanks was wiped out near "
                                 "Shuri"),
            std::string::npos);
  EXPECT_TRUE(HasLineEnding(form().Debrief.Caption,
                            "Eddie Carter destroyed a tank, his 5th ground victory."));
}

// A tank lost counts down the first "<count>-" of the type, wherever it stands; a type holding a
// line break has every break made CR LF as well.
TEST_F(GroundResultsTest, ALostTankCountsDownTheFirstCountOfTheType) {
  struct Case {
    const char* type;
    const char* after;
  };
  const Case cases[] = {
      {"3_Chief Armor.3-Type97_ChiHa_JA 2", "3_Chief Armor.2-Type97_ChiHa_JA 2"},
      {"3_Chief 3-Armor.3-Type97_ChiHa_JA 2", "3_Chief 2-Armor.3-Type97_ChiHa_JA 2"},
      {"3_Chief Armor.3-Type97_ChiHa_JA\n2", "3_Chief Armor.2-Type97_ChiHa_JA\r\n2"},
      {"3_Chief Armor.2-Type97\r3-ChiHa_JA\r\n2", "3_Chief Armor.1-Type97\r\n3-ChiHa_JA\r\n2"},
  };
  int vehicle = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    form().ColumnTable[3].ColumnType = c.type;
    Score("3_Chief" + std::to_string(vehicle++) +
          " destroyed by USMC_VMF_311z002 at 68200.00 62200.00");
    EXPECT_EQ(form().ColumnTable[3].ColumnType, c.after);
    EXPECT_EQ(form().ColumnTable[3].ColumnPlace, "Shuri");
  }
}

struct NationalityCase {
  const char* map;
  const char* news;
};

TEST_F(GroundResultsTest, TheNewsNamesTheSidesAsTheTheatreKnowsThem) {
  const NationalityCase cases[] = {{"Okinawa", "An American convoy; A Japanese convoy"},
                                   {"Kursk", "A Russian convoy; An Axis convoy"},
                                   {"Normandy", "An Allied convoy; An Axis convoy"}};
  for (const NationalityCase& c : cases) {
    ResultsCampaign fresh;
    fresh.form().MapName = c.map;
    fresh.form().Messages.Message[static_cast<size_t>(MessageSection::kNews)][16] =
        "An Allied convoy; An Axis convoy";
    DispatchEventLine(fresh.form(), 3, "0_Chief0 destroyed by X at 68000.00 62000.00", "Standard");
    for (int vehicle = 1; vehicle < 5; ++vehicle) {
      DispatchEventLine(
          fresh.form(), 3,
          "0_Chief" + std::to_string(vehicle) + " destroyed by X at 68000.00 62000.00", "Standard");
    }
    EXPECT_EQ(fresh.form().NewsText.substr(0, std::string(c.news).size()), c.news) << c.map;
  }
}

TEST_F(GroundResultsTest, ObjectsTheCampaignDoesNotHaveAreLoggedAndStillCredited) {
  Score("77_Static destroyed by USMC_VMF_311z002 at 1.00 2.00");
  Score("99_Chief1 destroyed by USMC_VMF_311z002 at 1.00 2.00");
  EXPECT_EQ(campaign.Pilot(0, 2).RosterGroundKills, "004");
  EXPECT_NE(form().ErrorText.find("Static object not in the campaign"), std::string::npos);
  EXPECT_NE(form().ErrorText.find("Vehicle of no column of the campaign"), std::string::npos);
}

}  // namespace

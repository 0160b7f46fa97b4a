#include "campaign_progression/column_routes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "campaign_data/column_file.h"
#include "campaign_data/random_generator.h"
#include "campaign_progression/column_logistics.h"
#include "campaign_progression/column_routing.h"
#include "campaign_progression/ground_combat.h"
#include "campaign_progression/route_sections.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/text_file.h"
#include "tests/campaign_progression/riverland.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Riverland held by its sides; the player flies for the Allies.
struct RoutesWorld : RiverlandWorld {
  explicit RoutesWorld(std::vector<std::string> command_line = {"tavrek"})
      : RiverlandWorld(std::move(command_line)) {
    Hold({{"Bexley", "2", 0, 20},
          {"Bexley_Airstrip", "2", 0, 0},
          {"Bexley_Harbor", "2", 0, 0},
          {"Bexley_Rail_Station", "2", 0, 0},
          {"North_Sea", "2", 0, 0},
          {"Carrow_Bridge", "0", 0, 0}});
    form->SquadronTable[0].SquadronArmy = "1";
    form->OilSupply = {100, 100};
  }
  const ColumnEntry& Column(int c) const { return form->ColumnTable[c]; }
};

TEST(ColumnRoads, AColumnRetreatsOnlyWhenTheEnemyIsMoreThanSixTimesStronger) {
  for (const int allied_attack : {600, 601}) {
    RoutesWorld world;
    TMainForm& form = *world.form;
    world.At("Bexley").LocationCombat = {allied_attack, 1, 1, 100};
    const int first = world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Bexley");
    const int second = world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Bexley");
    const int held = world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Bexley");
    form.ColumnTable[held].ColumnStatus = "L";
    ColumnRoads(form);
    SCOPED_TRACE(allied_attack);
    if (allied_attack == 600) {
      EXPECT_EQ(world.At("Bexley").LocationArmy, "2");
      EXPECT_EQ(form.CampaignNews, "");
      continue;
    }
    for (const int c : {first, second}) {
      EXPECT_EQ(world.Column(c).ColumnStatus, "R");
      EXPECT_EQ(world.Column(c).ColumnHeading, "1");
      EXPECT_EQ(world.Column(c).ColumnPlaceOwner, "2");
      // Heading "1" takes it back along the road it came by.
      EXPECT_EQ(world.Column(c).ColumnDestination, "Carrow_Bridge");
    }
    EXPECT_EQ(world.Column(held).ColumnStatus, "L");
    // No Allied troops or columns stand in Bexley: the town is left to nobody.
    EXPECT_EQ(world.At("Bexley").LocationArmy, "0");
    EXPECT_EQ(world.At("Bexley").TerritoryStrength[2], 0);
    EXPECT_EQ(form.CampaignNews, "21: Axis army retreats from Bexley (D-6). ");
    EXPECT_EQ(form.CampaignNewsRu, "ru21: Axis army retreats from Bexley (D-6). ");
  }
}

// A town fought for, or taken, in the capture pass that its defenders then leave is told once,
// in the state it is left in: the retreat. What the front news tells of other places stays.
TEST(ColumnRoads, APlaceFoughtForAndThenLeftIsToldOnceAsLeft) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  form.FrontNews =
      "9: fighting at Alden (B-6). 10: battle for Bexley (D-6). 7: Allied army took Bexley (D-6).";
  form.FrontNewsRu = "ru9: fighting at Alden (B-6). ru9: fighting at Bexley (D-6).";
  world.At("Bexley").LocationCombat = {601, 1, 1, 100};
  world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Bexley");
  ColumnRoads(form);
  EXPECT_EQ(form.CampaignNews, "21: Axis army retreats from Bexley (D-6). ");
  EXPECT_EQ(form.FrontNews, "9: fighting at Alden (B-6).");
  EXPECT_EQ(form.FrontNewsRu, "ru9: fighting at Alden (B-6).");
}

// A retreat already in the news, anywhere in it, is not told again; a sentence that differs from
// it by one character is no such retreat.
TEST(ColumnRoads, ARetreatIsToldOnceWhateverTheNewsHeldBefore) {
  const std::string item = "21: Axis army retreats from Bexley (D-6). ";
  struct NewsCase {
    std::string before;
    bool told_again;
  };
  const NewsCase cases[] = {
      {"Rain. " + item + "21: Axis army retreats from Bexley (D-7). Fog. ", false},
      {item, false},
      {"Rain. 21: Axis army retreats from Bexley (D-7). 21: Axis army retreats from Bexley (D-6).",
       true},
      {"21: Axis army retreats from Bexley (D-6)! 1: Axis army retreats from Bexley (D-6). ", true},
  };
  for (const NewsCase& news : cases) {
    SCOPED_TRACE(news.before);
    RoutesWorld world;
    TMainForm& form = *world.form;
    world.At("Bexley").LocationCombat = {601, 1, 1, 100};
    world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Bexley");
    form.CampaignNews = news.before;
    form.CampaignNewsRu = "ru" + item;
    ColumnRoads(form);
    EXPECT_EQ(form.CampaignNews, news.told_again ? news.before + item : news.before);
    EXPECT_EQ(form.CampaignNewsRu, "ru" + item);
  }
}

TEST(ColumnRoads, AnAlliedColumnRetreatsBeforeAnOverwhelmingAxisAttack) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  world.At("Alden").LocationCombat = {1, 100, 601, 1};
  world.At("Alden").TerritoryStrength = {0, 20, 0};
  const int column = world.AddColumn("Vehicles.USACarsColumnA", "1", "Alden");
  ColumnRoads(form);
  EXPECT_EQ(world.Column(column).ColumnStatus, "R");
  EXPECT_EQ(world.Column(column).ColumnHeading, "2");
  EXPECT_EQ(world.Column(column).ColumnPlaceOwner, "1");
  EXPECT_EQ(world.At("Alden").LocationArmy, "0");
  EXPECT_EQ(world.At("Alden").TerritoryStrength[1], 0);
  EXPECT_THAT(form.CampaignNews, HasSubstr("retreats from Alden"));
  EXPECT_THAT(form.CampaignNews, Not(HasSubstr("Axis army")));
}

// The place a column falls back from goes to the enemy only where the enemy stands: with troops
// of its own there, or with armour or trucks; it keeps men there. Vehicles of another kind hold
// nothing.
TEST(ColumnRoads, APlaceGivenUpGoesToTheEnemyOnlyWhereTheEnemyStands) {
  struct Case {
    const char* what;
    int allied_troops;
    const char* allied_column;
    const char* owner;
    int allied_after;
  };
  const Case cases[] = {
      {"nobody", 0, nullptr, "0", 0},
      {"troops", 4, nullptr, "1", 4},
      {"many troops", 30, nullptr, "1", 30},
      {"armour", 0, "Armor.3-Sherman", "1", 10},
      {"trucks", 0, "Vehicles.USACarsColumnA", "1", 10},
      {"a gun tractor", 0, "Vehicles.Tractor", "0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoutesWorld world;
    TMainForm& form = *world.form;
    world.At("Bexley").LocationCombat = {601, 1, 1, 100};
    world.At("Bexley").LocationArmy = "0";
    world.At("Bexley").TerritoryStrength = {0, c.allied_troops, 20};
    world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Bexley");
    if (c.allied_column != nullptr) {
      const int allied = world.AddColumn(c.allied_column, "1", "Bexley");
      form.ColumnTable[allied].ColumnStatus = "L";
    }
    ColumnRoads(form);
    EXPECT_EQ(world.Column(0).ColumnStatus, "R");
    EXPECT_EQ(world.At("Bexley").LocationArmy, c.owner);
    EXPECT_EQ(world.At("Bexley").TerritoryStrength[1], c.allied_after);
    EXPECT_EQ(world.At("Bexley").TerritoryStrength[2], 0);
  }
}

TEST(ColumnRoads, NoRetreatInANewCampaignOrFromAFerry) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  world.At("Bexley").LocationCombat = {1000, 1, 1, 1};
  world.At("Alden_Ferry").LocationCombat = {1, 1, 1000, 1};
  world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Bexley");
  world.AddColumn("Vehicles.USACarsColumnA", "1", "Alden_Ferry");
  form.NewCampaignFlag = "Y";
  ColumnRoads(form);
  EXPECT_NE(world.Column(0).ColumnStatus, "R");
  form.NewCampaignFlag = "N";
  world.At("Bexley").LocationCombat = {1, 1, 1, 1};
  ColumnRoads(form);
  EXPECT_NE(world.Column(1).ColumnStatus, "R");
}

TEST(ColumnRoads, FiveColumnsOfASideNearTheFrontMakeNewsFourDoNot) {
  for (const int columns : {4, 5}) {
    RoutesWorld world;
    TMainForm& form = *world.form;
    for (int c = 0; c < columns; ++c) world.AddColumn("Vehicles.USACarsColumnA", "1", "Alden");
    ColumnRoads(form);
    if (columns == 4) {
      EXPECT_EQ(form.CampaignNews, "");
    } else {
      EXPECT_EQ(form.CampaignNews, "23: Allied army gathers at Alden (B-6). ");
    }
  }
}

TEST(ColumnRoads, OverwhelmingArmourSeizesTheContestedPlace) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  world.At("Carrow_Bridge").LocationCombat = {1, 1, 70, 10};
  world.At("Carrow_Bridge").TerritoryStrength = {0, 5, 0};
  const int tanks = world.AddColumn("Armor.2-Panzer", "2", "Carrow_Bridge");
  const int held = world.AddColumn("Vehicles.USACarsColumnA", "1", "Carrow_Bridge");
  form.ColumnTable[tanks].ColumnStatus = "Y";
  form.ColumnTable[held].ColumnStatus = "L";  // a held column does not retreat
  ColumnRoads(form);
  // The tanks keep men there, and none of the Allies' troops are left.
  EXPECT_EQ(world.At("Carrow_Bridge").LocationArmy, "2");
  EXPECT_EQ(world.At("Carrow_Bridge").TerritoryStrength[2], 10);
  EXPECT_EQ(world.At("Carrow_Bridge").TerritoryStrength[1], 0);
  EXPECT_THAT(form.CampaignNews, HasSubstr("7: Axis army took Carrow_Bridge (C-6). "));
}

// The first section leaving the place in the heading's direction gives the destination; a
// later one takes over on a draw of 0 when its place has no broken bridge.
TEST(ColumnRoads, TheDestinationIsTheFirstWayOutOrALaterOneOnADraw) {
  bool first_way = false;
  bool later_way = false;
  for (std::uint32_t n = 1; n <= 8; ++n) {
    const std::uint32_t seed = n * 2654435761u;
    for (const int bridge : {0, 1}) {
      RoutesWorld world;
      TMainForm& form = *world.form;
      world.At("Alden_Depot").LocationBridgeState = bridge;
      const int trucks = world.AddColumn("Vehicles.USACarsColumnA", "1", "Alden");
      form.Rand.SetSeed(seed);
      RandomGenerator replay;
      replay.SetSeed(seed);
      replay.Random(2);
      const bool later = replay.Random(2) == 0 && bridge == 0;
      ColumnRoads(form);
      SCOPED_TRACE("seed " + std::to_string(seed) + " bridge " + std::to_string(bridge));
      EXPECT_EQ(world.Column(trucks).ColumnDestination, later ? "Alden_Depot" : "Alden_Airfield");
      EXPECT_EQ(world.Column(trucks).ColumnDestinationOwner, "1");
      first_way = first_way || !later;
      later_way = later_way || later;
    }
  }
  EXPECT_TRUE(first_way);
  EXPECT_TRUE(later_way);
}

// A land column standing where earlier columns of another side are heading turns the way the
// last of them heads and its place is contested; columns of its own side, later columns and
// columns heading elsewhere change nothing, nor does anything change a ship.
TEST(ColumnRoads, AColumnWhereAnEarlierEnemyIsHeadingTurnsTheWayTheLastOfThemHeads) {
  struct Earlier {
    const char* side;
    const char* destination;
  };
  struct Case {
    const char* name;
    std::vector<Earlier> before;
    std::vector<Earlier> after;
    const char* type;
    const char* heading;  // of the column at Alden, side 1
    const char* place_owner;
  };
  const char* trucks = "Vehicles.USACarsColumnA";
  const Case cases[] = {
      {"an enemy heading there", {{"2", "Alden"}}, {}, trucks, "2", "0"},
      {"the last of two enemies",
       {{"2", "Alden"}, {"3", "Alden"}, {"1", "Alden"}},
       {},
       trucks,
       "3",
       "0"},
      {"an enemy before two friends",
       {{"2", "Alden"}, {"1", "Alden"}, {"1", "Alden"}},
       {},
       trucks,
       "2",
       "0"},
      {"enemies of two sides, the later one counts",
       {{"3", "Alden"}, {"2", "Alden"}},
       {},
       trucks,
       "2",
       "0"},
      {"friends only, after an enemy heading elsewhere",
       {{"2", "Bexley"}, {"1", "Alden"}, {"1", "Alden"}},
       {},
       trucks,
       "1",
       "1"},
      {"an enemy heading elsewhere", {{"2", "Bexley"}}, {}, trucks, "1", "1"},
      {"a friend heading there", {{"1", "Alden"}}, {}, trucks, "1", "1"},
      {"an enemy after it", {}, {{"2", "Alden"}}, trucks, "1", "1"},
      {"a ship", {{"2", "Alden"}}, {}, "Ships.USA_Destroyer", "1", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoutesWorld world;
    TMainForm& form = *world.form;
    form.NewCampaignFlag = "Y";
    // Columns heading neither way keep the destination they are given.
    const auto add_bound = [&](const Earlier& other) {
      const int k = world.AddColumn(trucks, other.side, "Carrow_Bridge");
      form.ColumnTable[k].ColumnDestination = other.destination;
      form.ColumnTable[k].ColumnHeading = "0";
    };
    for (const Earlier& other : c.before) add_bound(other);
    const int column = world.AddColumn(c.type, "1", "Alden");
    for (const Earlier& other : c.after) add_bound(other);
    ColumnRouting routing(form);
    routing.ChooseDestinations();
    EXPECT_EQ(world.Column(column).ColumnHeading, c.heading);
    EXPECT_EQ(world.Column(column).ColumnPlaceOwner, c.place_owner);
  }
}

TEST(ColumnRoads, AMissingRouteFileOfAnyKindTakesTheFatalErrorPath) {
  struct Case {
    const char* file;
    const char* kind;
    const char* message;
  };
  for (const Case& c : {Case{"Riverland.srd", "Ships.Destroyer", "No sea route file."},
                        Case{"Riverland.rls", "Trains.Cargo", "No rail route file."},
                        Case{"Riverland.rds", "Vehicles.Truck",
                             "No route file (.rds) was found for the map Riverland."}}) {
    SCOPED_TRACE(c.file);
    {
      RoutesWorld world;
      TMainForm& form = *world.form;
      std::filesystem::remove(world.program_folder.Path() + "data/" + c.file);
      world.AddColumn(c.kind, "2", "Bexley");
      try {
        ColumnRoads(form);
        FAIL() << "no error";
      } catch (const ProgramError& error) {
        EXPECT_THAT(error.what(), HasSubstr(c.message));
      }
    }
    RoutesWorld world({"tavrek", "netcoop"});
    TMainForm& form = *world.form;
    std::filesystem::remove(world.program_folder.Path() + "data/" + c.file);
    world.AddColumn(c.kind, "2", "Bexley");
    ColumnRoads(form);
    EXPECT_TRUE(form.Closed);
    EXPECT_THAT(form.ErrorText, HasSubstr(c.message));
  }
}

TEST(ColumnRoads, OneColumnCrossesByFerryAPassTheOthersWait) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  const int first = world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Alden_Ferry");
  const int second = world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Alden_Ferry");
  ColumnRoads(form);
  EXPECT_EQ(world.Column(first).ColumnStatus, "F");
  EXPECT_EQ(world.Column(first).ColumnMarks, "F");
  EXPECT_EQ(world.Column(second).ColumnStatus, "L");
  EXPECT_THAT(form.ErrorText, HasSubstr("] 0_Chief Vehicles.JapanCarsColumnB 2 is on a ferry."));
  EXPECT_THAT(form.ErrorText,
              HasSubstr("] 1_Chief Vehicles.JapanCarsColumnB 2 is waiting for a ferry."));
  // The crossing: the boat in the chiefs section and its own road, points 3 to 5 of the way.
  EXPECT_THAT(form.ColumnChiefsText, HasSubstr("  0_Chief_Ferry Ships.MFP 2 0 0 1.0\r\n"));
  EXPECT_THAT(form.ColumnRoadText,
              HasSubstr("[0_Chief_Ferry_Road]\r\n  10000.00 63750.00 20.00 0 3 2.50\r\n  "
                        "10000.00 65000.00 20.00\r\n  10000.00 66250.00 20.00\r\n"));
  EXPECT_THAT(form.ColumnChiefsText, Not(HasSubstr("0_Chief Vehicles")));
  EXPECT_EQ(world.Column(first).ColumnInMission, "Y");
}

TEST(ColumnRoads, ABrokenBridgeHoldsAColumnThatIsNotFighting) {
  for (const char* status : {"", "Y"}) {
    RoutesWorld world;
    TMainForm& form = *world.form;
    world.At("Isle").LocationBridgeState = 1;
    world.At("Isle_Ferry").LocationBridgeState = 1;
    const int trucks = world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Isle_Ferry");
    form.ColumnTable[trucks].ColumnStatus = status;
    ColumnRoads(form);
    SCOPED_TRACE(status);
    if (std::string(status).empty()) {
      EXPECT_EQ(world.Column(trucks).ColumnStatus, "L");
      EXPECT_EQ(world.Column(trucks).ColumnDestination, "Isle_Ferry");
      EXPECT_THAT(form.ErrorText, HasSubstr(" does not advance due to damaged bridge or "
                                            "blocked route.\r\n"));
    } else {
      EXPECT_EQ(world.Column(trucks).ColumnStatus, "Y");
      EXPECT_EQ(world.Column(trucks).ColumnMarks, "C");
    }
  }
}

TEST(ColumnRoads, TheSecondOfTwoTrainsOnOneTrackDoesNotSpawn) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  // A train runs only to its side's station, and a station is held by whoever holds its town.
  world.At("Alden").LocationArmy = "2";
  const int first = world.AddColumn("Trains.Cargo", "2", "Bexley_Rail_Station");
  const int second = world.AddColumn("Trains.Cargo", "2", "Bexley_Rail_Station");
  ColumnRoads(form);
  EXPECT_EQ(world.Column(first).ColumnDestination, "Alden_Rail_Station");
  EXPECT_EQ(world.Column(second).ColumnDestination, "Bexley_Rail_Station");
  EXPECT_THAT(form.ErrorText,
              HasSubstr("] 1_Chief Trains.Cargo 2 does not spawn due to possible collision.\r\n"));
  EXPECT_EQ(world.Column(second).ColumnRoute[0], "");
}

TEST(ColumnRoads, ShipsAtOnePlaceSailInFormation) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  for (int s = 0; s < 26; ++s) world.AddColumn("Ships.Destroyer", "2", "North_Sea");
  ColumnRoads(form);
  EXPECT_EQ(world.Column(0).ColumnRoute[1], "30000.00 42500.00 0.00 ");
  EXPECT_EQ(world.Column(1).ColumnRoute[1], "29900.00 41500.00 0.00 ");   // second: (0, -1)
  EXPECT_EQ(world.Column(24).ColumnRoute[1], "27300.00 45200.00 0.00 ");  // 25th: (-1, 1) x 3
  EXPECT_EQ(world.Column(25).ColumnRoute[1], "30000.00 42500.00 0.00 ");
  EXPECT_EQ(world.Column(0).ColumnRoute[0], "30000.00 40000.00 0.00 0 3 8.00");
}

// The formation widens ring by ring: the 10th ship opens the second ring and the 18th the third,
// each ring a step further out than the one before it.
TEST(ColumnRoads, EachRingOfAShipFormationSailsFurtherOutThanTheOneBefore) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  for (int s = 0; s < 26; ++s) world.AddColumn("Ships.Destroyer", "2", "North_Sea");
  ColumnRoads(form);
  // The route's second point is (30000, 42500): the m-th ship of ring f in the direction
  // (ox, oy) sails 100 f oy + 1000 f ox to the east and 100 f ox + 1000 f oy to the north of it.
  struct Slot {
    int ship;  // counted from 1
    const char* second_point;
  };
  const Slot slots[] = {
      {9, "29100.00 43400.00 0.00 "},   // ring 1, (-1, 1)
      {10, "29800.00 40500.00 0.00 "},  // ring 2, (0, -1)
      {17, "28200.00 44300.00 0.00 "},  // ring 2, (-1, 1)
      {18, "29700.00 39500.00 0.00 "},  // ring 3, (0, -1)
      {19, "30300.00 45500.00 0.00 "},  // ring 3, (0, 1)
      {25, "27300.00 45200.00 0.00 "},  // ring 3, (-1, 1)
      {26, "30000.00 42500.00 0.00 "},  // on the route again
  };
  for (const Slot& slot : slots) {
    EXPECT_EQ(world.Column(slot.ship - 1).ColumnRoute[1], slot.second_point)
        << "ship " << slot.ship;
  }
}

// A ship's place in the formation counts the columns of any kind before it at its place, and
// none after it or elsewhere.
TEST(ColumnRoads, AShipsPlaceInTheFormationCountsEveryEarlierColumnThere) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  world.AddColumn("Ships.Destroyer", "2", "North_Sea");
  world.AddColumn("Ships.Destroyer", "2", "Bexley_Harbor");
  world.AddColumn("Armor.3-PzIV", "2", "North_Sea");
  world.AddColumn("Ships.Destroyer", "2", "North_Sea");
  world.AddColumn("Ships.Destroyer", "2", "North_Sea");
  ColumnRoads(form);
  EXPECT_EQ(world.Column(0).ColumnRoute[1], "30000.00 42500.00 0.00 ");
  EXPECT_EQ(world.Column(3).ColumnRoute[1], "30100.00 43500.00 0.00 ");  // third: (0, 1)
  EXPECT_EQ(world.Column(4).ColumnRoute[1], "29000.00 42400.00 0.00 ");  // fourth: (-1, 0)
}

TEST(ColumnRoads, ArmourShortOfFuelStaysAndIsLeftOutOfTheMission) {
  for (std::uint32_t n = 1; n <= 6; ++n) {
    const std::uint32_t seed = n * 2654435761u;
    RoutesWorld world;
    TMainForm& form = *world.form;
    form.OilSupply = {0, 100};
    const int tanks = world.AddColumn("Armor.3-Sherman", "1", "Isle");
    form.Rand.SetSeed(seed);
    RandomGenerator replay;
    replay.SetSeed(seed);
    replay.Random(2);  // the way out of the Isle
    const bool short_of_fuel = replay.Random(100) > 0;
    ColumnRoads(form);
    const ColumnEntry& column = world.Column(tanks);
    SCOPED_TRACE("seed " + std::to_string(seed));
    if (short_of_fuel) {
      EXPECT_EQ(column.ColumnStatus, "X");
      EXPECT_EQ(column.ColumnMobile, "N");
      EXPECT_EQ(column.ColumnDestination, "Isle");
      EXPECT_EQ(column.ColumnInMission, "");
      EXPECT_EQ(form.ColumnChiefsText, "[Chiefs]\r\n");
      EXPECT_THAT(form.ErrorText, HasSubstr("] 0_Chief is short on fuel.\r\n"));
    } else {
      EXPECT_EQ(column.ColumnDestination, "Isle_Ferry");
      EXPECT_EQ(column.ColumnInMission, "Y");
    }
  }
  RoutesWorld world;
  TMainForm& form = *world.form;
  world.AddColumn("Armor.3-Sherman", "1", "Isle");
  ColumnRoads(form);
  EXPECT_EQ(form.ColumnTable[0].ColumnStatus, "");
}

TEST(ColumnRoads, ARetreatTakesTheEndOfTheRouteNearestItsPlace) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  // An Allied column retreating along two points keeps none; an Axis one keeps both.
  world.At("Alden_Depot").LocationCombat = {1, 1, 100, 1};
  world.At("Isle").LocationCombat = {100, 1, 1, 1};
  const int allied = world.AddColumn("Vehicles.USACarsColumnA", "1", "Alden_Depot");
  const int axis = world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Isle");
  ColumnRoads(form);
  EXPECT_EQ(world.Column(allied).ColumnStatus, "R");
  EXPECT_EQ(world.Column(allied).ColumnRoute[0], "");
  EXPECT_EQ(world.Column(allied).ColumnLastRoutePoint, -1);
  EXPECT_EQ(world.Column(axis).ColumnRoute[0], "10000.00 72000.00 20.00 0 2 2.50");
  EXPECT_EQ(world.Column(axis).ColumnRoute[1], "10000.00 70000.00 20.00 ");
}

TEST(ColumnRoads, ATwoPointRouteShorterThan121MetresIsStretched) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  world.program_folder.Write("data/Riverland.rds",
                             JoinLinesCrLf({"[Isle to Isle_Ferry]", "10000.00 72000.00 120.00",
                                            "10030.00 72040.00 120.00"}));
  const int trucks = world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Isle");
  ColumnRoads(form);
  EXPECT_EQ(world.Column(trucks).ColumnRoute[1], "10273.00 72364.00 20.00 ");
}

TEST(ColumnRoads, TheMissionSectionsOfAColumnOnTheMove) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Bexley");
  // An Allied column in the Axis town heads back over the bridge: the road's points in reverse,
  // the marked point on the bridge kept once the route has begun.
  world.AddColumn("Vehicles.USACarsColumnA", "1", "Bexley");
  ColumnRoads(form);
  EXPECT_EQ(form.ColumnChiefsText,
            "[Chiefs]\r\n  0_Chief Vehicles.JapanCarsColumnB 2\r\n"
            "  1_Chief Vehicles.USACarsColumnA 1\r\n");
  EXPECT_EQ(form.ColumnRoadText,
            "[0_Chief_Road]\r\n  30000.00 50000.00 20.00 0 3 2.50\r\n"
            "  31000.00 51000.00 20.00\r\n  32000.00 52000.00 20.00\r\n"
            "[1_Chief_Road]\r\n  30000.00 50000.00 20.00 0 6 2.50\r\n"
            "  28000.00 50000.00 20.00\r\n  26000.00 50000.00 20.00\r\n"
            "  24000.00 50000.00 20.00\r\n  22000.00 50000.00 -20.00\r\n"
            "  20000.00 50000.00 20.00\r\n");
  EXPECT_EQ(form.RoutePointMark[1], "Y");
  EXPECT_EQ(form.ColumnTable[0].ColumnLastRoutePoint, 2);
  EXPECT_EQ(form.ColumnTable[0].ColumnInMission, "Y");
  EXPECT_THAT(form.ErrorText, HasSubstr("] Creating column paths.\r\n"));
}

TEST(ColumnRoads, DensityRadiusAndTheCustomMissionDecideWhichColumnsAppear) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  form.ColumnDensityLevel = 99;
  form.ActionRadiusKm = 1;
  const int trucks = world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Bexley");
  const int tanks = world.AddColumn("Armor.2-Panzer", "2", "Bexley");
  const int ship = world.AddColumn("Ships.Destroyer", "2", "North_Sea");
  form.MissionRadio.ItemIndex = 8;  // Tank Busting
  ColumnRoads(form);
  EXPECT_EQ(world.Column(trucks).ColumnInMission, "");
  EXPECT_EQ(world.Column(tanks).ColumnInMission, "Y");
  EXPECT_EQ(world.Column(ship).ColumnInMission, "Y");
  form.MissionRadio.ItemIndex = 0;
  form.ColumnDensityLevel = 0;
  ColumnRoads(form);
  EXPECT_EQ(world.Column(trucks).ColumnInMission, "");  // too far from the front
  form.ActionRadiusKm = 250;
  ColumnRoads(form);
  EXPECT_EQ(world.Column(trucks).ColumnInMission, "Y");
}

TEST(ColumnRoads, ADogfightMissionGetsNoColumns) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  form.Dogfight.Checked = true;
  world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Bexley");
  ColumnRoads(form);
  EXPECT_EQ(form.ColumnChiefsText, "[Chiefs]\r\n");
  EXPECT_EQ(form.ColumnRoadText, "");
  EXPECT_EQ(world.Column(0).ColumnInMission, "");
}

// A point's height is written with "120." read as "20." wherever it stands, and a height
// without ".00" gets a "0" and a blank.
TEST(ColumnRoads, RoutePointHeightsAreWrittenAsTheMissionReadsThem) {
  struct HeightCase {
    std::string_view in_file;
    std::string_view written;
  };
  constexpr HeightCase kCases[] = {
      {"120.00", "20.00 "},   {"5120.00", "520.00 "},
      {"20.0", "20.00  "},    {"120.5", "20.50  "},
      {"7.00", "7.00 "},      {"-120.00", "-20.00 "},
      {"1120.00", "120.00 "}, {"120.120.00", "20.120.00 "},
  };
  RoutesWorld world;
  TMainForm& form = *world.form;
  std::vector<std::string> lines{"[Isle to Isle_Ferry]", "10000.00 80000.00 20.00"};
  for (size_t k = 0; k < std::size(kCases); ++k) {
    lines.push_back("10000.00 " + std::to_string(79000 - 1000 * static_cast<int>(k)) + ".00 " +
                    std::string(kCases[k].in_file));
  }
  world.program_folder.Write("data/Riverland.rds", JoinLinesCrLf(lines));
  const int trucks = world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Isle");
  ColumnRoads(form);
  const ColumnEntry& column = world.Column(trucks);
  ASSERT_EQ(column.ColumnLastRoutePoint, static_cast<int>(std::size(kCases)));
  for (size_t k = 0; k < std::size(kCases); ++k) {
    SCOPED_TRACE(kCases[k].in_file);
    EXPECT_EQ(column.ColumnRoute[static_cast<int>(k) + 1],
              "10000.00 " + std::to_string(79000 - 1000 * static_cast<int>(k)) + ".00 " +
                  std::string(kCases[k].written));
  }
}

// The work list of route points is used again column after column: a short route read after a
// longer, marked one carries none of its points or marks.
TEST(ColumnRoads, AShortRouteReadAfterALongerOneKeepsNothingOfIt) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  world.AddColumn("Vehicles.USACarsColumnA", "1", "Bexley");  // six points, the fifth marked
  const int trucks = world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Bexley");
  ColumnRoads(form);
  for (int w = 0; w < kColumnRouteCapacity; ++w) {
    EXPECT_EQ(form.RoutePointMark[w], "") << "work point " << w;
  }
  const ColumnEntry& column = world.Column(trucks);
  EXPECT_EQ(column.ColumnLastRoutePoint, 2);
  for (int w = 0; w < 3; ++w) EXPECT_THAT(column.ColumnRoute[w], Not(HasSubstr("-"))) << w;
  for (int w = 3; w < kColumnRouteCapacity; ++w) EXPECT_EQ(column.ColumnRoute[w], "") << w;
}

TEST(ColumnRoads, ArmourStartingAtOnePlaceSpreadsOut) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  const int first = world.AddColumn("Armor.2-Panzer", "2", "Bexley");
  const int second = world.AddColumn("Armor.2-Panzer", "2", "Bexley");
  ColumnRoads(form);
  EXPECT_THAT(world.Column(first).ColumnRoute[0],
              ::testing::StartsWith("30000.00 50000.00 20.00 "));
  EXPECT_THAT(world.Column(second).ColumnRoute[0], Not(::testing::StartsWith("30000.00 50000.00")));
  EXPECT_THAT(form.ErrorText, HasSubstr("] Offset armor's first waypoint.\r\n"));
  EXPECT_THAT(form.ErrorText, HasSubstr("] Check/Fix Distance between waypoints.\r\n"));
}

}  // namespace

namespace {

// Damaged route and column files: every bad line is logged with its file and line, the rest
// of the campaign goes on.
TEST(ColumnRoads, GarbageRouteAndColumnFilesAreLoggedAndSkipped) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  world.program_folder.Write(
      "data/Riverland.rds",
      JoinLinesCrLf({"[Alden to Carrow_Bridge]", "10000.00 50000.00 120.00", "garbage here",
                     "12000.00", "[Broken header", "[Carrow_Bridge to Nowhere]",
                     "20000.00 50000.00 120.00", "\x01\xfe\xff"}));
  world.campaign.Write("columns.tavrek",
                       JoinLinesCrLf({"0_Chief Vehicles.JapanCarsColumnB 2 @Alden $Trucks ~A",
                                      "1_Chief Vehicles.Truck 7 @Alden $Odd ~A",
                                      "2_Chief Armor.3-Sherman 1 @Nowhere $Lost ~A", "@@@ $$$ ~~~",
                                      "3_Chief Vehicles.Truck 2 @Carrow_Bridge"}));
  ColumnList(form);
  ColumnLocation(form, "Yes");
  DetermineRetreat(form);
  ColumnRoads(form);
  UpdateColumnList(form);
  const std::string rds = "riverland.rds";
  EXPECT_THAT(form.ErrorText, HasSubstr(rds + ", line 3: \"garbage here\" is no route point"));
  EXPECT_THAT(form.ErrorText, HasSubstr(rds + ", line 4: \"12000.00\" is no route point"));
  EXPECT_THAT(form.ErrorText, HasSubstr(rds + ", line 5: \"[Broken header\" names no route"));
  EXPECT_THAT(form.ErrorText, HasSubstr(rds + ", line 8: "));
  // A column at a place the map lacks goes to the reserve and comes back at a known place.
  EXPECT_THAT(form.ErrorText, HasSubstr("Column 2_Chief of columns.tavrek stands at Nowhere, "
                                        "which is no place of the map; it goes to the reserve."));
  EXPECT_NE(form.ColumnTable[2].ColumnPlace, "Nowhere");
  EXPECT_THAT(world.CampaignFile("columns.tavrek"),
              HasSubstr("0_Chief Vehicles.JapanCarsColumnB 2 @"));
}

}  // namespace

namespace {

std::vector<int> Listed(std::span<const int> sections) {
  return std::vector<int>(sections.begin(), sections.end());
}

std::vector<std::string> PointTexts(const RouteSection& section) {
  std::vector<std::string> texts;
  for (const RoutePoint& point : section.points) {
    const RoutePoint::Values values = point.Read();
    texts.push_back(std::string(values.x) + " " + std::string(values.y) + " " +
                    std::string(values.z));
  }
  return texts;
}

// A point's values are the first three words of its line, however many blanks part them, each
// cut to 99 characters; words after the third are no part of it.
TEST(RouteSections, APointIsTheFirstThreeWordsOfItsLine) {
  RoutesWorld world;
  const std::string long_height(120, '7');
  const std::string path = world.program_folder.Write(
      "data/Words.rds",
      JoinLinesCrLf({"[Alden to Bexley]", "  20.00   21.00    22.00 extra words  ",
                     "23.00 24.00 " + long_height, "\t25.00 26.00 27.00\t"}));
  const RouteSections routes(*world.form, path);
  ASSERT_EQ(routes.Sections().size(), 1u);
  EXPECT_EQ(
      PointTexts(routes.Sections()[0]),
      (std::vector<std::string>{"20.00 21.00 22.00", "23.00 24.00 " + long_height.substr(0, 99),
                                "25.00 26.00 27.00"}));
}

// A coordinate is read as the map's other positions are: the usual "digits.decimals", negative
// ones, long whole parts that still fit a number, and decimals left empty are points; a value
// without a decimal point, without digits before it or too long for a number is none.
TEST(RouteSections, PointsTakeTheCoordinatesAPositionReadingTakes) {
  struct Case {
    const char* x;
    bool point;
  };
  const Case cases[] = {
      {"218643.00", true},     {"-987654321.25", true},
      {"123456789.", true},    {"5.0x", true},
      {"0001234567.5", true},  {"1234567890.5", true},
      {"-1234567890.5", true}, {"99999999999.0", false},
      {"12", false},           {"-.5", false},
      {".5", false},           {"-", false},
      {"1e5.0", false},        {"abc.0", false},
  };
  std::string text = "[Alden to Bexley]\r\n";
  for (const Case& c : cases) {
    text += std::string(c.x) + " 2.00 3.00\r\n";       // as x
    text += std::string("4.00 ") + c.x + " 5.00\r\n";  // as y
  }
  const RouteSections routes(std::make_shared<const TextLines>(text));
  ASSERT_EQ(routes.Sections().size(), 1u);
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    if (!c.point) continue;
    expected.push_back(std::string(c.x) + " 2.00 3.00");
    expected.push_back(std::string("4.00 ") + c.x + " 5.00");
  }
  EXPECT_EQ(PointTexts(routes.Sections()[0]), expected);
}

// A line is a point when its first three words are there and x and y read as coordinates,
// whatever blanks or tabs stand around or after them; the reason a line is none is logged with it.
TEST(RouteSections, EveryShapeOfAPointLineIsJudgedAsItsWordsAre) {
  struct Case {
    const char* line;
    const char* problem;  // nullptr: a point
  };
  const Case cases[] = {
      {"1.00 2.00 3.00", nullptr},
      {"-1.00 -2.00 -3.00", nullptr},
      {"1.00  2.00   3", nullptr},
      {"1.00 2.00 x", nullptr},
      {"1.00x 2.00y 3.00 4.00", nullptr},
      {"1.00 +2.00 3.00", nullptr},
      {"+1.00 2.00 3.00", nullptr},
      {"1234567890.5 2.00 3.00", nullptr},
      {"1.00 1234567890.5 3.00", nullptr},
      {"1.00 2.00", "a point needs x, y and height"},
      {"1.00\t2.00 3.00", "a point needs x, y and height"},
      {"1.00 2.00\t3.00", "a point needs x, y and height"},
      {"1.00", "a point needs x, y and height"},
      {"1 2.00 3.00", "'1' is not a valid map coordinate"},
      {"1.00 2 3.00", "'2' is not a valid map coordinate"},
      {"1.00 99999999999.0 3.00", "'99999999999' is not a valid integer value"},
  };
  std::string text = "[Alden to Bexley]\r\n";
  for (const Case& c : cases) text += std::string(c.line) + "\r\n";
  const RouteSections routes(std::make_shared<const TextLines>(text));
  ASSERT_EQ(routes.Sections().size(), 1u);
  std::vector<std::string> expected_points;
  for (const Case& c : cases) {
    if (c.problem == nullptr) expected_points.push_back(c.line);
  }
  std::vector<std::string> points;
  for (const RoutePoint& point : routes.Sections()[0].points) {
    const RoutePoint::Values values = point.Read();
    points.push_back(std::string(values.x));
  }
  ASSERT_EQ(points.size(), expected_points.size());
  for (size_t p = 0; p < points.size(); ++p) {
    EXPECT_EQ(points[p], expected_points[p].substr(0, expected_points[p].find(' ')));
  }
  RoutesWorld world;
  routes.LogProblems(*world.form, "Shapes.rds");
  for (size_t c = 0; c < std::size(cases); ++c) {
    const std::string line_text = "Shapes.rds, line " + std::to_string(c + 2) + ": \"" +
                                  cases[c].line + "\" is no route point";
    SCOPED_TRACE(cases[c].line);
    if (cases[c].problem == nullptr) {
      EXPECT_THAT(world.form->ErrorText, Not(HasSubstr(line_text)));
    } else {
      EXPECT_THAT(world.form->ErrorText, HasSubstr(line_text + " (" + cases[c].problem));
    }
  }
}

// Each section keeps its own points in file order, also around a broken header and a bad point,
// and the look-ups by place answer the sections in file order.
TEST(RouteSections, SectionsKeepTheirPointsAndArePlacedByTheirEnds) {
  RoutesWorld world;
  const std::string path = world.program_folder.Write(
      "data/Sections.rds",
      JoinLinesCrLf({"[Alden to Bexley]", "1.00 2.00 3.00", "4.00 5.00 6.00", "[Broken header",
                     "7.00 8.00 9.00", "[Bexley to Carrow]", "10.00 11.00 12.00", "bad point", "",
                     "13.00 14.00 15.00 16.00", "[Alden to Carrow]", "[Alden to Dorne]",
                     "17.00 18.00 19.00"}));
  const RouteSections routes(*world.form, path);
  const std::vector<RouteSection>& sections = routes.Sections();
  ASSERT_EQ(sections.size(), 4u);
  const std::vector<std::pair<std::string, std::string>> ends{
      {"Alden", "Bexley"}, {"Bexley", "Carrow"}, {"Alden", "Carrow"}, {"Alden", "Dorne"}};
  for (size_t s = 0; s < ends.size(); ++s) {
    EXPECT_EQ(sections[s].from, ends[s].first);
    EXPECT_EQ(sections[s].to, ends[s].second);
  }
  using Points = std::vector<std::string>;
  EXPECT_EQ(PointTexts(sections[0]), (Points{"1.00 2.00 3.00", "4.00 5.00 6.00"}));
  EXPECT_EQ(PointTexts(sections[1]), (Points{"10.00 11.00 12.00", "13.00 14.00 15.00"}));
  EXPECT_TRUE(sections[2].points.empty());
  EXPECT_EQ(PointTexts(sections[3]), (Points{"17.00 18.00 19.00"}));
  EXPECT_EQ(Listed(routes.From("Alden")), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(Listed(routes.To("Carrow")), (std::vector<int>{1, 2}));
  EXPECT_TRUE(routes.From("Dorne").empty());
  EXPECT_EQ(Listed(routes.From("Bexley")), (std::vector<int>{1}));
  EXPECT_EQ(Listed(routes.To("Dorne")), (std::vector<int>{3}));
  EXPECT_THAT(world.form->ErrorText, HasSubstr("Sections.rds, line 4: \"[Broken header\""));
  EXPECT_THAT(world.form->ErrorText, HasSubstr("Sections.rds, line 8: \"bad point\""));
}

// The look-ups by place find every section of a name among names that agree on their first eight
// bytes, are the start of one another, or hold bytes above 127, in file order.
TEST(RouteSections, PlacesAreFoundAmongNamesOfOneStart) {
  const std::vector<std::string> names{
      "Dorne_Ridge_North", "Dorne_Ridge_South", "Dorne_Ri", "Dorne_Ridge",     "Dorne",
      "Dorne_R\xE9",       "Dorne_Ridge_North", "Dorne_Ri", "Dorne_Ridge_Nort"};
  std::string text;
  for (size_t s = 0; s < names.size(); ++s) {
    // Each name once as a start, and as an end in the reverse order of the starts.
    text += "[" + names[s] + " to " + names[names.size() - 1 - s] + "]\r\n1.00 2.00 3.00\r\n";
  }
  const RouteSections routes(std::make_shared<const TextLines>(text));
  ASSERT_EQ(routes.Sections().size(), names.size());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::vector<int> from;
    std::vector<int> to;
    for (size_t s = 0; s < names.size(); ++s) {
      if (names[s] == name) from.push_back(static_cast<int>(s));
      if (names[names.size() - 1 - s] == name) to.push_back(static_cast<int>(s));
    }
    EXPECT_EQ(Listed(routes.From(name)), from);
    EXPECT_EQ(Listed(routes.To(name)), to);
  }
  for (const std::string_view absent : {"Dorne_", "Dorne_Ridge_", "Dorne_Ridge_Northe", "Dorn"}) {
    EXPECT_TRUE(routes.From(absent).empty()) << absent;
    EXPECT_TRUE(routes.To(absent).empty()) << absent;
  }
}

}  // namespace

namespace {

// The cache answers what a fresh read of the file answers, logs the bad lines at every use as a
// fresh read does, and reads a file written since anew (here one of the same size).
TEST(RouteFileCache, AnswersAsAFreshReadAlsoAfterTheFileChanges) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  const auto write = [&world](const std::string& second_section) {
    return world.program_folder.Write("data/Cached.rds",
                                      JoinLinesCrLf({"[Alden to Bexley]", "1.00 2.00 3.00", "odd",
                                                     second_section, "4.00 5.00 6.00"}));
  };
  const auto expect_as_fresh = [&form](const RouteSections& cached, const std::string& path) {
    const RouteSections fresh(form, path);
    ASSERT_EQ(cached.Sections().size(), fresh.Sections().size());
    for (size_t s = 0; s < fresh.Sections().size(); ++s) {
      EXPECT_EQ(cached.Sections()[s].from, fresh.Sections()[s].from);
      EXPECT_EQ(cached.Sections()[s].to, fresh.Sections()[s].to);
      EXPECT_EQ(PointTexts(cached.Sections()[s]), PointTexts(fresh.Sections()[s]));
    }
  };
  const std::string path = write("[Bexley to Carrow]");
  const RouteFileScope operation(form.ParsedRouteFiles);
  const auto first = form.ParsedRouteFiles.Sections(form, path);
  const auto again = form.ParsedRouteFiles.Sections(form, path);
  EXPECT_EQ(first, again);
  expect_as_fresh(*again, path);
  EXPECT_EQ(Listed(again->From("Bexley")), (std::vector<int>{1}));
  // Two uses and the fresh read each logged the bad line.
  const std::string problem = "Cached.rds, line 3: \"odd\" is no route point";
  size_t logged = 0;
  for (size_t at = form.ErrorText.find(problem); at != std::string::npos;
       at = form.ErrorText.find(problem, at + 1)) {
    ++logged;
  }
  EXPECT_EQ(logged, 3u);

  write("[Bexley to Dorne]");
  const auto changed = form.ParsedRouteFiles.Sections(form, path);
  EXPECT_NE(changed, first);
  expect_as_fresh(*changed, path);
  EXPECT_EQ(changed->Sections()[1].to, "Dorne");
  EXPECT_TRUE(changed->To("Carrow").empty());
}

// Files are kept only while a scope is open: outside one every use reads the file, an inner
// scope's end keeps what the outer one read, and the last scope's end forgets it.
TEST(RouteFileCache, KeepsFilesOnlyWhileAnOperationRuns) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  RouteFileCache& cache = form.ParsedRouteFiles;
  const std::string path = world.program_folder.Write(
      "data/Scoped.rds", JoinLinesCrLf({"[Alden to Bexley]", "1.00 2.00 3.00"}));

  const auto outside = cache.Sections(form, path);
  EXPECT_NE(cache.Sections(form, path), outside);
  std::shared_ptr<const RouteSections> kept;
  {
    const RouteFileScope operation(cache);
    kept = cache.Sections(form, path);
    EXPECT_NE(kept, outside);
    {
      const RouteFileScope step(cache);
      EXPECT_EQ(cache.Sections(form, path), kept);
    }
    EXPECT_EQ(cache.Sections(form, path), kept);
  }
  const auto after = cache.Sections(form, path);
  EXPECT_NE(after, kept);
  ASSERT_EQ(after->Sections().size(), 1u);
  EXPECT_EQ(after->Sections()[0].to, "Bexley");
  {
    const RouteFileScope next_operation(cache);
    EXPECT_NE(cache.Sections(form, path), kept);
  }
}

// Within an operation a route file is parsed from the lines the operation's file reads hold, so
// a file read already is not read again; one file under two spellings of its path is one entry,
// logged under the spelling of each use; and the sections stay whole after the operation ends.
TEST(RouteFileCache, ParsesTheLinesTheOperationReadAndOutlivesIt) {
  RoutesWorld world;
  TMainForm& form = *world.form;
  const std::string path = world.program_folder.Write(
      "data/Shared.rds", JoinLinesCrLf({"[Alden to Bexley]", "1.00 2.00 3.00", "odd",
                                        "[Bexley to Carrow]", "4.00 5.00 6.00"}));
  const std::string other_spelling = world.program_folder.Path() + "DATA\\shared.RDS";
  std::shared_ptr<const RouteSections> sections;
  {
    const FileReadScope read_once(form.FileReads);
    const RouteFileScope operation(form.ParsedRouteFiles);
    const std::shared_ptr<const TextLines> lines = form.FileReads.Lines(path);
    sections = form.ParsedRouteFiles.Sections(form, path);
    const std::string_view bytes = lines->Bytes();
    for (const RouteSection& section : sections->Sections()) {
      for (const std::string_view text : {section.from, section.to, section.points[0].Read().x}) {
        EXPECT_GE(text.data(), bytes.data()) << text;
        EXPECT_LE(text.data() + text.size(), bytes.data() + bytes.size()) << text;
      }
    }
    EXPECT_EQ(form.ParsedRouteFiles.Sections(form, other_spelling), sections);
    EXPECT_THAT(form.ErrorText, HasSubstr(path + ", line 3: \"odd\" is no route point"));
    EXPECT_THAT(form.ErrorText, HasSubstr(other_spelling + ", line 3: \"odd\" is no route point"));
  }
  ASSERT_EQ(sections->Sections().size(), 2u);
  EXPECT_EQ(sections->Sections()[1].from, "Bexley");
  EXPECT_EQ(PointTexts(sections->Sections()[0]), (std::vector<std::string>{"1.00 2.00 3.00"}));
  EXPECT_EQ(PointTexts(sections->Sections()[1]), (std::vector<std::string>{"4.00 5.00 6.00"}));
}

}  // namespace

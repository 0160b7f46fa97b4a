/*
 * Tests the column step that runs between missions: reserves are refilled and deployed, gliders
 * lift columns, sides that meet are engaged, transports land their loads, equipment trains
 * resupply armour, columns bring troops, and routed moves are written to columns.tavrek. Each test
 * builds a LogisticsWorld on the Riverland map and adds columns with AddColumn, which returns the
 * index that also names the column ("<index>_Chief"). It then checks the column table, the owners
 * of places, the ErrorText log and the stored file lines. Where chance decides, the form's
 * generator is seeded and a second generator replays the same draws in the same order: the
 * reinforcement draw Random(100) first, then one Random(3) per squadron of the side, then the
 * depot draw Random(3).
 */
#include "campaign_progression/column_logistics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign_data/column_file.h"
#include "campaign_data/random_generator.h"
#include "platform/errors.h"
#include "tests/campaign_progression/riverland.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Riverland held by its sides, zones at the two towns, every column coming back from the
// reserve unless a test says otherwise.
struct LogisticsWorld : RiverlandWorld {
  LogisticsWorld() {
    // Bexley and its airstrip, harbour and rail station belong to army "2", while North_Sea and
    // Carrow_Bridge start fought over ("0").
    Hold({{"Bexley", "2", 0, 20},
          {"Bexley_Airstrip", "2", 0, 0},
          {"Bexley_Harbor", "2", 0, 0},
          {"Bexley_Rail_Station", "2", 0, 0},
          {"North_Sea", "0", 0, 0},
          {"Carrow_Bridge", "0", 0, 0}});
    // Alden is the zone of side "1" and Bexley that of side "2". A chance of 100 for both sides
    // brings every reserve column back; tests that want no comeback set it to 0.
    form->RuZoneText = "Alden";
    form->DeZoneText = "Bexley";
    form->ReinforcementChance = {100, 100};
  }
  const ColumnEntry& Column(int c) const { return form->ColumnTable[c]; }
};

TEST(ColumnLocation, DestroyedArmourIsRefilledAndDeployedFromTheReserve) {
  for (std::uint32_t n = 1; n <= 6; ++n) {
    // Each n gives a different seed, so several outcomes of the depot draw are exercised.
    const std::uint32_t seed = n * 2654435761u;
    LogisticsWorld world;
    TMainForm& form = *world.form;
    const int tanks = world.AddColumn("Armor.0-Sherman", "1", "Alden");
    form.Rand.SetSeed(seed);
    RandomGenerator replay;
    replay.SetSeed(seed);
    replay.Random(100);                           // the reinforcement draw
    // One draw in three, where Random(3) gives 0, sends the column to the zone's depot instead of
    // the town.
    const bool at_depot = replay.Random(3) == 0;  // the depot draw
    ColumnLocation(form, "No");
    SCOPED_TRACE("seed " + std::to_string(seed));
    const ColumnEntry& column = world.Column(tanks);
    // A column of "Armor.0-Sherman" has lost all its vehicles. It comes back refilled to three,
    // marked as changed ("Y"), standing at its destination and with status "L".
    EXPECT_EQ(column.ColumnType, "0_Chief Armor.3-Sherman 1");
    EXPECT_EQ(column.ColumnArmorChange, "Y");
    EXPECT_EQ(column.ColumnPlace, at_depot ? "Alden_Depot" : "Alden");
    EXPECT_EQ(column.ColumnDestination, column.ColumnPlace);
    EXPECT_EQ(column.ColumnStatus, "L");
    // Equal seeds prove the step made exactly the two replayed draws, no more and no fewer.
    EXPECT_EQ(form.Rand.Seed(), replay.Seed());
    EXPECT_THAT(form.ErrorText, HasSubstr("] 0_Chief [100%] moves to reserve.\r\n"));
    EXPECT_EQ(world.CampaignFile("columns.tavrek"),
              "0_Chief Armor.3-Sherman 1 @" + column.ColumnPlace + " $Unit ~A\r\n");
  }
}

// A side's reserve comes up in its zone only while it holds the zone: into a zone fought over or
// lost it would come up among the enemy, and the enemy could never take the zone.
TEST(ColumnLocation, TheReserveComesUpInTheZoneOnlyWhileTheSideHoldsIt) {
  for (const char* zone_owner : {"1", "0", "2"}) {
    for (std::uint32_t n = 1; n <= 4; ++n) {
      const std::uint32_t seed = n * 2654435761u;
      SCOPED_TRACE(std::string("zone held by \"") + zone_owner + "\", seed " +
                   std::to_string(seed));
      LogisticsWorld world;
      TMainForm& form = *world.form;
      world.At("Alden").LocationArmy = zone_owner;
      const int tanks = world.AddColumn("Armor.0-Sherman", "1", "Alden");
      form.Rand.SetSeed(seed);
      RandomGenerator replay;
      replay.SetSeed(seed);
      replay.Random(100);                           // the reinforcement draw
      const bool at_depot = replay.Random(3) == 0;  // the depot draw
      ColumnLocation(form, "No");
      // Not brought up, the column waits off the map ("Blank") for a later pass.
      const std::string expected =
          at_depot ? "Alden_Depot" : (zone_owner == std::string("1") ? "Alden" : "Blank");
      EXPECT_EQ(world.Column(tanks).ColumnPlace, expected);
    }
  }
}

// Gliders of the column's side lift a reserve column to their base; every squadron of the side
// draws for it, and a base the map does not know sends the column back to the reserve.
TEST(ColumnLocation, GlidersOfTheSideLiftAReserveColumnToAKnownBase) {
  struct Squadron {
    const char* army;
    const char* aircraft;
    const char* base;
  };
  // Gliders first, between and last among the side's squadrons; a side without any.
  const std::vector<std::vector<Squadron>> sides = {
      {{"1", "Class air.ME_323", "Nowhere_Field"},
       {"2", "Class air.ME_323", "Bexley_Airstrip"},
       {"1", "Class air.LI_2", "Alden"},
       {"1", "Class air.ME_323", "Alden_Airfield"}},
      {{"1", "Class air.LI_2", "Alden"},
       {"2", "Class air.ME_323", "Bexley_Airstrip"},
       {"1", "Class air.LI_2", "Alden_Airfield"}},
      {{"1", "Class air.LI_2", "Alden"},
       {"1", "Class air.ME_323", "Alden_Airfield"},
       {"1", "Class air.LI_2", "Alden"}},
  };
  for (size_t n = 1; n <= 8 * sides.size(); ++n) {
    const std::uint32_t seed = static_cast<std::uint32_t>(n) * 2654435761u;
    // With n running to 24, the modulus cycles through the three layouts, giving each eight seeds.
    const std::vector<Squadron>& squadrons = sides[n % sides.size()];
    LogisticsWorld world;
    TMainForm& form = *world.form;
    for (const auto& squadron : squadrons) {
      // The pre-increment appends each squadron after the last one already in the table.
      SquadronEntry& entry = form.SquadronTable[++form.LastSquadron];
      entry.SquadronArmy = squadron.army;
      entry.SquadronClass = squadron.aircraft;
      entry.SquadronHomeBase = squadron.base;
    }
    const int tanks = world.AddColumn("Armor.0-Sherman", "1", "Alden");
    form.Rand.SetSeed(seed);
    RandomGenerator replay;
    replay.SetSeed(seed);
    replay.Random(100);  // the reinforcement draw
    std::string place = "Reserve";
    for (const auto& squadron : squadrons) {
      if (std::string(squadron.army) != "1") continue;
      // The draw comes before the glider test, so every squadron of side "1" uses a draw even when
      // it cannot lift; squadrons of side "2" draw nothing. A later lift replaces an earlier one.
      // For example, in the first layout a lift to Nowhere_Field leaves the column in reserve, and
      // it then takes the depot draw.
      const bool lifted = replay.Random(3) == 0 && std::string(squadron.aircraft).ends_with("323");
      // Nowhere_Field is no place of the map, so a lift there counts as no lift.
      if (lifted) place = squadron.base == std::string("Nowhere_Field") ? "Reserve" : squadron.base;
    }
    if (place == "Reserve") place = replay.Random(3) == 0 ? "Alden_Depot" : "Alden";
    ColumnLocation(form, "No");
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_EQ(world.Column(tanks).ColumnPlace, place);
    EXPECT_EQ(form.Rand.Seed(), replay.Seed());
  }
}

TEST(ColumnLocation, ABlankLandColumnLeavesTheMapOnlyWithTheReinforcementDraw) {
  LogisticsWorld world;
  TMainForm& form = *world.form;
  // A chance of 0 brings neither column back, so both stay off the map and no "moves to reserve"
  // line is logged.
  form.ReinforcementChance = {0, 0};
  const int tanks = world.AddColumn("Armor.0-Unknown", "1", "Alden");
  const int trucks = world.AddColumn("Vehicles.Truck", "2", "Blank");
  ColumnLocation(form, "No");
  EXPECT_EQ(world.Column(tanks).ColumnType, "0_Chief Armor.0-Unknown 1");
  // An armour type missing from armor.tavrek cannot be refilled, so the column keeps its count of
  // 0 and the log says so.
  EXPECT_THAT(form.ErrorText, HasSubstr("is of no armour type of armor.tavrek; it is not "
                                        "refilled."));
  EXPECT_EQ(world.Column(tanks).ColumnPlace, "Blank");
  EXPECT_EQ(world.Column(trucks).ColumnPlace, "Blank");
  EXPECT_THAT(form.ErrorText, Not(HasSubstr("moves to reserve")));
  // Both stored lines end in "~X", where a deployed column in the first test ends in "~A".
  EXPECT_EQ(world.CampaignFile("columns.tavrek"),
            "0_Chief Armor.0-Unknown 1 @Alden $Unit ~X\r\n1_Chief Vehicles.Truck 2 @Blank $Unit "
            "~X\r\n");
}

// Allied and Axis trucks meeting at Isle turn it to "0". Both are engaged ("Y") and each is headed
// toward the other side's code. The Allied train on Axis ground falls back to Alden's station.
TEST(ColumnLocation, ColumnsMeetingTheEnemyAreEngagedAndTrainsOnHisGroundFallBack) {
  LogisticsWorld world;
  TMainForm& form = *world.form;
  form.PatrolText[0] = "West_Patrol";
  form.ReinforcementChance = {0, 0};
  const int allied_trucks = world.AddColumn("Vehicles.USACarsColumnA", "1", "Isle");
  const int axis_trucks = world.AddColumn("Vehicles.JapanCarsColumnB", "2", "Isle");
  const int train = world.AddColumn("Trains.Cargo", "1", "Bexley_Rail_Station");
  const int ship = world.AddColumn("Ships.Destroyer", "2", "North_Sea");
  const int raiders = world.AddColumn("Armor.3-Sherman", "1", "Bexley");
  const int patrol_a = world.AddColumn("Ships.Destroyer", "1", "West_Patrol");
  const int patrol_b = world.AddColumn("Ships.Destroyer", "2", "West_Patrol");
  ColumnLocation(form, "No");
  EXPECT_EQ(world.At("Isle").LocationArmy, "0");
  EXPECT_EQ(world.Column(allied_trucks).ColumnStatus, "Y");
  EXPECT_EQ(world.Column(axis_trucks).ColumnStatus, "Y");
  EXPECT_EQ(world.Column(allied_trucks).ColumnHeading, "2");
  EXPECT_EQ(world.Column(axis_trucks).ColumnHeading, "1");
  EXPECT_EQ(world.Column(allied_trucks).ColumnPlaceOwner, "0");
  EXPECT_EQ(world.Column(train).ColumnPlace, "Alden_Rail_Station");
  // Only the Axis ship is at the contested sea, so it takes North_Sea for "2" without being
  // engaged. The two destroyers at the patrol name are not engaged.
  EXPECT_EQ(world.At("North_Sea").LocationArmy, "2");
  EXPECT_EQ(world.Column(ship).ColumnStatus, "");
  // The Allied armour at Axis-held Bexley is engaged and faces "2".
  EXPECT_EQ(world.Column(raiders).ColumnStatus, "Y");
  EXPECT_EQ(world.Column(raiders).ColumnHeading, "2");
  EXPECT_EQ(world.Column(patrol_a).ColumnStatus, "");
  EXPECT_EQ(world.Column(patrol_b).ColumnStatus, "");
}

// A ship takes a contested sea for its side, but a contested place ashore only where its side has
// troops and the other none: a ferry with the other side's troops in it stays fought over.
TEST(ColumnLocation, AShipTakesContestedGroundOnlyWhereItsSideHasTheTroops) {
  struct Case {
    const char* place;
    int allied;
    int axis;
    const char* owner;
  };
  // TerritoryStrength holds the Allied troops at index 1 and the Axis troops at index 2. A sea is
  // taken regardless of troops, but the ferry goes to "1" only when Allied troops are there and
  // Axis troops are not.
  const Case cases[] = {{"North_Sea", 0, 0, "1"},
                        {"Isle_Ferry", 0, 20, "0"},
                        {"Isle_Ferry", 0, 0, "0"},
                        {"Isle_Ferry", 5, 20, "0"},
                        {"Isle_Ferry", 5, 0, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.place) + " " + std::to_string(c.allied) + "/" +
                 std::to_string(c.axis));
    LogisticsWorld world;
    TMainForm& form = *world.form;
    form.ReinforcementChance = {0, 0};
    world.At(c.place).LocationArmy = "0";
    world.At(c.place).TerritoryStrength = {0, c.allied, c.axis};
    world.AddColumn("Ships.LCVP", "1", c.place);
    ColumnLocation(form, "No");
    EXPECT_EQ(world.At(c.place).LocationArmy, c.owner);
  }
}

// A column aboard a transport that went down stands at a name the map does not know: it goes
// to the reserve, and stays there, told once.
TEST(ColumnLocation, AColumnAtAPlaceTheMapDoesNotKnowGoesToTheReserveOnce) {
  LogisticsWorld world;
  TMainForm& form = *world.form;
  form.ReinforcementChance = {0, 0};
  // With no zone for side "2", the cargo cannot be deployed and stays Blank.
  form.DeZoneText.clear();  // nowhere to deploy
  world.AddColumn("Ships.DaihatsuLC", "2", "Blank", "Sunk");
  // The cargo's place is the name of the sunk transport column, 0_Chief, which no location of the
  // map bears.
  const int cargo = world.AddColumn("Armor.3-Sherman", "2", "0_Chief");
  ColumnLocation(form, "No");
  EXPECT_EQ(world.Column(cargo).ColumnPlace, "Blank");
  EXPECT_EQ(world.CampaignFile("columns.tavrek"),
            "0_Chief Ships.DaihatsuLC 2 @Blank $Sunk ~X\r\n"
            "1_Chief Armor.3-Sherman 2 @Blank $Unit ~X\r\n");
  const std::string told =
      "Column 1_Chief of columns.tavrek stands at 0_Chief, which is no place of the map; it goes "
      "to the reserve.";
  EXPECT_THAT(form.ErrorText, HasSubstr(told));
  form.ErrorText.clear();
  ColumnList(form);
  // A second pass after ColumnList must not log the same line again.
  ColumnLocation(form, "No");
  EXPECT_THAT(form.ErrorText, Not(HasSubstr(told)));
}

TEST(ColumnLocation, TransportsUnloadAtAHarbourWithTheLandingNewsOnce) {
  LogisticsWorld world;
  TMainForm& form = *world.form;
  form.ReinforcementChance = {0, 0};
  // The transport stands at Bexley_Harbor, so its cargo unloads at the harbour's town, Bexley.
  const int transport = world.AddColumn("Ships.LCVP", "1", "Bexley_Harbor", "Landing_Craft");
  const std::string carrier = world.Column(transport).ColumnName.str();
  const int first = world.AddColumn("Armor.3-Sherman", "1", carrier, "First_Tanks");
  const int second = world.AddColumn("Armor.3-Sherman", "1", carrier, "Second_Tanks");
  const int loaded = world.AddColumn("Armor.3-Sherman", "1", carrier, "Loaded_Now");
  // A "Y" transport link keeps this column aboard, so it still stands at the carrier's name
  // afterwards.
  form.ColumnTable[loaded].ColumnTransportLink = "Y";
  ColumnLocation(form, "No");
  for (const int c : {first, second}) {
    EXPECT_EQ(world.Column(c).ColumnPlace, "Bexley");
    EXPECT_EQ(world.Column(c).ColumnDestination, "Bexley");
  }
  EXPECT_EQ(world.Column(loaded).ColumnPlace, carrier);
  // The transport is marked "L" once it has unloaded.
  EXPECT_EQ(world.Column(transport).ColumnStatus, "L");
  EXPECT_THAT(form.ErrorText,
              HasSubstr("] First_Tanks unloaded by Landing_Craft at Bexley_Harbor.\r\n"));
  // Two columns landed but the news is written once, with the same text in ColumnNews and
  // ColumnNewsRu behind their own prefixes.
  EXPECT_EQ(form.ColumnNews, "8: Allied army landed at Bexley (D-6). ");
  EXPECT_EQ(form.ColumnNewsRu, "ru8: Allied army landed at Bexley (D-6). ");
}

TEST(ColumnLocation, AnEquipmentTrainRefillsArmourAtItsTown) {
  LogisticsWorld world;
  TMainForm& form = *world.form;
  form.ReinforcementChance = {0, 0};
  // The rail station is renamed so the train's place, Alden_Station, names a location of the map.
  world.At("Alden_Rail_Station").LocationName = "Alden_Station";
  const int tanks = world.AddColumn("Armor.1-Sherman", "1", "Alden");
  world.AddColumn("Trains.US_EquipmentTrain", "1", "Alden_Station");
  ColumnLocation(form, "No");
  // A train of side "1" at Alden's station brings a one-vehicle Sherman column back to three.
  EXPECT_EQ(world.Column(tanks).ColumnType, "0_Chief Armor.3-Sherman 1");
  EXPECT_THAT(form.ErrorText, HasSubstr("] 0_Chief resupplied.\r\n"));
}

// Every equipment train of the side at the town serves the first armour column there that
// asks, wherever the train stands in the table, and then no other.
TEST(ColumnLocation, EachEquipmentTrainRefillsTheFirstArmourColumnOfItsSideAtItsTown) {
  struct Column {
    const char* type;
    const char* side;
    const char* place;
    const char* type_after;  // without the name and the side
    int resupplies;          // lines logged for the column
  };
  struct Case {
    const char* name;
    std::vector<Column> columns;
  };
  const char* train = "Trains.US_EquipmentTrain";
  const char* german_train = "Trains.GermanyEquipmentTrain_Equipment";
  // In every case the 2-Sherman column stays as it is even though it is short of vehicles, because
  // a train serves only one column. Two trains log two resupply lines for the first column. A
  // train of the other side or at another town serves nothing.
  const Case cases[] = {
      {"train first",
       {{train, "1", "Alden_Station", train, 0},
        {"Armor.1-Sherman", "1", "Alden", "Armor.3-Sherman", 1},
        {"Armor.2-Sherman", "1", "Alden", "Armor.2-Sherman", 0}}},
      {"train between",
       {{"Armor.1-Sherman", "1", "Alden", "Armor.3-Sherman", 1},
        {train, "1", "Alden_Station", train, 0},
        {"Armor.2-Sherman", "1", "Alden", "Armor.2-Sherman", 0}}},
      {"train last",
       {{"Armor.1-Sherman", "1", "Alden", "Armor.3-Sherman", 1},
        {"Armor.2-Sherman", "1", "Alden", "Armor.2-Sherman", 0},
        {train, "1", "Alden_Station", train, 0}}},
      {"two trains serve the first",
       {{"Armor.1-Sherman", "1", "Alden", "Armor.3-Sherman", 2},
        {train, "1", "Alden_Station", train, 0},
        {"Armor.2-Sherman", "1", "Alden", "Armor.2-Sherman", 0},
        {train, "1", "Alden_Station", train, 0}}},
      {"train of the other side",
       {{german_train, "2", "Alden_Station", german_train, 0},
        {"Armor.1-Sherman", "1", "Alden", "Armor.1-Sherman", 0}}},
      {"train at another town",
       {{train, "1", "Bexley_Rail_Station", train, 0},
        {"Armor.1-Sherman", "1", "Alden", "Armor.1-Sherman", 0}}},
      {"no train", {{"Armor.1-Sherman", "1", "Alden", "Armor.1-Sherman", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogisticsWorld world;
    TMainForm& form = *world.form;
    form.ReinforcementChance = {0, 0};
    world.At("Alden_Rail_Station").LocationName = "Alden_Station";
    std::vector<int> indices;
    for (const Column& column : c.columns) {
      indices.push_back(world.AddColumn(column.type, column.side, column.place));
    }
    ColumnLocation(form, "No");
    for (size_t i = 0; i < indices.size(); ++i) {
      // Rebuilds the column's name from its index, as AddColumn names it.
      const std::string name = std::to_string(indices[i]) + "_Chief";
      EXPECT_EQ(world.Column(indices[i]).ColumnType,
                name + " " + c.columns[i].type_after + " " + c.columns[i].side)
          << i;
      const std::string line = "] " + name + " resupplied.\r\n";
      int logged = 0;
      // Counts every resupply line logged for this column, so a second train shows up as 2.
      for (size_t at = form.ErrorText.find(line); at != std::string::npos;
           at = form.ErrorText.find(line, at + 1)) {
        ++logged;
      }
      EXPECT_EQ(logged, c.columns[i].resupplies) << i;
    }
  }
}

TEST(ColumnLocation, WithYesTrucksTrainsAndShipsBringTroops) {
  LogisticsWorld world;
  TMainForm& form = *world.form;
  form.ReinforcementChance = {0, 0};
  world.AddColumn("Vehicles.USACarsColumnA", "1", "Isle");
  world.AddColumn("Armor.3-Sherman", "1", "Alden");
  ColumnLocation(form, "Yes");
  // With "Yes", the Allied truck column brings 10 troops to Isle, while the armour column at Alden
  // brings none.
  EXPECT_EQ(world.At("Isle").TerritoryStrength[1], 10);
  EXPECT_EQ(world.At("Alden").TerritoryStrength[1], 0);
  EXPECT_THAT(world.CampaignFile("territory.tavrek"), HasSubstr("Isle 1 allied=10 axis=0"));
}

struct Move {
  const char* name;
  const char* kind;
  const char* army;
  const char* place;
  const char* destination;
  const char* heading;
  const char* place_owner;
  const char* status;
  bool routed;
  // The expected first line of columns.tavrek once the update has run.
  const char* stored;  // the line of columns.tavrek afterwards
};

class ColumnListUpdates : public ::testing::TestWithParam<Move> {};

// One column of interest (index 0) with an Axis armour column heading for Isle beside it.
TEST_P(ColumnListUpdates, MakeTheRoutedMovesPermanent) {
  LogisticsWorld world;
  TMainForm& form = *world.form;
  const Move& move = GetParam();
  const int c = world.AddColumn(move.kind, move.army, move.place);
  ColumnEntry& column = form.ColumnTable[c];
  column.ColumnDestination = move.destination;
  column.ColumnHeading = move.heading;
  column.ColumnPlaceOwner = move.place_owner;
  column.ColumnStatus = move.status;
  // Any route line counts as a route here; its numbers are not checked.
  if (move.routed) column.ColumnRoute[0] = "10000.00 72000.00 20.00 ";
  const int enemy = world.AddColumn("Armor.2-Panzer", "2", "Carrow_Bridge");
  form.ColumnTable[enemy].ColumnDestination = "Isle";
  UpdateColumnList(form);
  EXPECT_EQ(world.CampaignFile("columns.tavrek").substr(0, std::string(move.stored).size() + 2),
            std::string(move.stored) + "\r\n");
}

// A free column with a route moves. One pushed by the enemy, with heading "2", stays unless it is
// retreating ("R"). Trucks alone at contested Isle with enemy armour heading there go Blank. A
// contested ship stays only when an enemy column heads for its destination. A Tiger not yet in
// service waits at "Future". Without a route and a status a column leaves the map, while an
// engaged one stays. A one-letter destination counts as none.
INSTANTIATE_TEST_SUITE_P(
    Moves, ColumnListUpdates,
    ::testing::Values(
        Move{"FreeColumnMoves", "Vehicles.Truck", "1", "Alden", "Alden_Airfield", "1", "1", "",
             true, "0_Chief Vehicles.Truck 1 @Alden_Airfield $Unit ~A"},
        Move{"PushedColumnStays", "Vehicles.Truck", "1", "Alden", "Alden_Airfield", "2", "1", "",
             true, "0_Chief Vehicles.Truck 1 @Alden $Unit ~A"},
        Move{"RetreatingColumnMoves", "Vehicles.Truck", "1", "Alden", "Alden_Airfield", "2", "1",
             "R", true, "0_Chief Vehicles.Truck 1 @Alden_Airfield $Unit ~A"},
        Move{"TrucksAloneWithEnemyArmourAreLost", "Vehicles.Truck", "1", "Isle", "Isle_Ferry", "1",
             "0", "Y", true, "0_Chief Vehicles.Truck 1 @Blank $Unit ~X"},
        Move{"ContestedShipMovesWhenNoEnemyHeadsThere", "Ships.Destroyer", "1", "North_Sea",
             "Bexley_Harbor", "1", "0", "", true,
             "0_Chief Ships.Destroyer 1 @Bexley_Harbor $Unit ~A"},
        Move{"ContestedShipStaysWhenAnEnemyHeadsThere", "Ships.Destroyer", "1", "North_Sea", "Isle",
             "1", "0", "", true, "0_Chief Ships.Destroyer 1 @North_Sea $Unit ~A"},
        Move{"ArmourNotYetInServiceWaits", "Armor.3-Tiger", "2", "Bexley", "Bexley", "2", "2", "Y",
             true, "0_Chief Armor.3-Tiger 2 @Future $Unit ~X"},
        Move{"ArmourThatLostAVehicleNotYetInServiceWaits", "Armor.1-Tiger", "2", "Bexley", "Bexley",
             "2", "2", "Y", true, "0_Chief Armor.1-Tiger 2 @Future $Unit ~X"},
        Move{"NoRouteNoStatusLeavesTheMap", "Vehicles.Truck", "1", "Alden", "Alden", "1", "1", "",
             false, "0_Chief Vehicles.Truck 1 @Blank $Unit ~X"},
        Move{"AnEngagedColumnWithoutRouteStays", "Vehicles.Truck", "1", "Alden", "Alden", "1", "1",
             "Y", false, "0_Chief Vehicles.Truck 1 @Alden $Unit ~A"},
        Move{"AShortDestinationIsNone", "Vehicles.Truck", "1", "Alden", "X", "1", "1", "", true,
             "0_Chief Vehicles.Truck 1 @Blank $Unit ~X"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateColumnList, OwnTroopsSaveTrucksFromEnemyArmourAndCarriedColumnsAreMarked) {
  LogisticsWorld world;
  TMainForm& form = *world.form;
  // One Allied soldier at Isle is enough to keep the engaged trucks from being lost to the Panzer
  // that arrives along its route.
  world.At("Isle").TerritoryStrength[1] = 1;
  const int trucks = world.AddColumn("Vehicles.Truck", "1", "Isle");
  form.ColumnTable[trucks].ColumnPlaceOwner = "0";
  form.ColumnTable[trucks].ColumnStatus = "Y";
  const int enemy = world.AddColumn("Armor.2-Panzer", "2", "Carrow_Bridge");
  form.ColumnTable[enemy].ColumnDestination = "Isle";
  form.ColumnTable[enemy].ColumnRoute[0] = "1.00 1.00 20.00 ";
  // The place is the name of another column, so this column is carried: it gets mark "T" and is
  // stored with "~T".
  const int carried = world.AddColumn("Armor.3-Sherman", "1", "1_Chief");
  UpdateColumnList(form);
  EXPECT_EQ(form.ColumnTable[trucks].ColumnPlace, "Isle");
  EXPECT_EQ(form.ColumnTable[enemy].ColumnPlace, "Isle");
  EXPECT_EQ(form.ColumnTable[carried].ColumnMarks, "T");
  EXPECT_THAT(world.CampaignFile("columns.tavrek"),
              HasSubstr("2_Chief Armor.3-Sherman 1 @1_Chief $Unit ~T\r\n"));
}

// A service start that is no number is read only for a column of that type: the other columns
// move on, and the first column of it stops the step.
TEST(UpdateColumnList, AServiceStartThatIsNoNumberStopsOnlyAColumnOfItsType) {
  LogisticsWorld world;
  TMainForm& form = *world.form;
  // The bad value is read only when a Tiger column is updated. The first call, with only a
  // Sherman, moves it; once a Tiger is added, the update throws ConversionError.
  form.ArmorTable[2].ArmorServiceStart = "soon";  // 3-Tiger
  const int sherman = world.AddColumn("Armor.3-Sherman", "1", "Alden");
  form.ColumnTable[sherman].ColumnDestination = "Alden_Airfield";
  form.ColumnTable[sherman].ColumnRoute[0] = "10000.00 72000.00 20.00 ";
  UpdateColumnList(form);
  EXPECT_EQ(form.ColumnTable[sherman].ColumnPlace, "Alden_Airfield");

  world.AddColumn("Armor.3-Tiger", "2", "Bexley");
  EXPECT_THROW(UpdateColumnList(form), ConversionError);
}

}  // namespace

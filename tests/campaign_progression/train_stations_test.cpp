#include "campaign_progression/train_stations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/column_file.h"
#include "campaign_data/geometry.h"
#include "campaign_data/map_routes.h"
#include "campaign_progression/column_logistics.h"
#include "campaign_progression/column_routes.h"
#include "platform/text_file.h"
#include "tests/campaign_progression/riverland.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Riverland with a longer railway: from Dunmore in the east through Bexley, with its railyard,
// and Carrow to Alden. Axis trains run west, Allied trains east.
struct RailWorld : RiverlandWorld {
  RailWorld() {
    WriteTextFile(
        program_folder.Path() + "data/Riverland.rls",
        JoinLinesCrLf({"[Dunmore_Rail_Station to Bexley_Rail_Station]", "38000.00 49500.00 20.00",
                       "34000.00 49500.00 20.00", "30500.00 49500.00 20.00",
                       "[Bexley_Railyard to Bexley_Rail_Station]", "31000.00 52000.00 20.00",
                       "30800.00 51000.00 20.00", "30500.00 49500.00 20.00",
                       "[Bexley_Rail_Station to Carrow_Rail_Station]", "30500.00 49500.00 20.00",
                       "25000.00 49500.00 20.00", "20000.00 49500.00 20.00",
                       "[Carrow_Rail_Station to Alden_Rail_Station]", "20000.00 49500.00 20.00",
                       "15000.00 49500.00 20.00", "10500.00 49500.00 20.00"}));
    TargetLocations(*form);
    Hold({{"Bexley", "2", 0, 20}, {"Carrow_Bridge", "0", 0, 0}});
  }
  // The rail places' owners, in the order Dunmore, Bexley's railyard, Bexley, Carrow, Alden.
  void HoldRails(const std::string& owners) const {
    const char* names[] = {"Dunmore_Rail_Station", "Bexley_Railyard", "Bexley_Rail_Station",
                           "Carrow_Rail_Station", "Alden_Rail_Station"};
    // "?" stands for a holder not read yet.
    for (size_t i = 0; i < owners.size(); ++i) {
      At(names[i]).LocationArmy = owners[i] == '?' ? "" : owners.substr(i, 1);
    }
  }
  const ColumnEntry& Column(int c) const { return form->ColumnTable[c]; }
};

// A train on ground its side does not hold goes to the nearest rail place its side holds, or to
// the reserve when there is none; a train at home, one whose station's holder is not read yet,
// and any other column, stays.
TEST(KeepTrainToItsSide, ATrainWhoseStationFellGoesToItsSidesNearestStation) {
  struct Case {
    const char* rails;  // owners: Dunmore, railyard, Bexley, Carrow, Alden
    const char* kind;
    const char* army;
    const char* place;
    const char* goes_to;
  };
  const Case cases[] = {
      {"22122", "Trains.Cargo", "2", "Bexley_Rail_Station", "Bexley_Railyard"},
      {"21122", "Trains.Cargo", "2", "Bexley_Rail_Station", "Dunmore_Rail_Station"},
      {"11121", "Trains.Cargo", "2", "Bexley_Rail_Station", "Carrow_Rail_Station"},
      {"22022", "Trains.Cargo", "2", "Bexley_Rail_Station", "Bexley_Railyard"},
      {"11111", "Trains.Cargo", "2", "Bexley_Rail_Station", "Blank"},
      {"22222", "Trains.Cargo", "1", "Carrow_Rail_Station", "Blank"},
      {"22221", "Trains.Cargo", "1", "Dunmore_Rail_Station", "Alden_Rail_Station"},
      {"22222", "Trains.Cargo", "2", "Bexley_Rail_Station", "Bexley_Rail_Station"},
      {"11111", "Vehicles.Truck", "2", "Bexley_Rail_Station", "Bexley_Rail_Station"},
      {"11111", "Trains.Cargo", "2", "Blank", "Blank"},
      {"?????", "Trains.Cargo", "2", "Bexley_Rail_Station", "Bexley_Rail_Station"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.rails) + " " + c.kind + " " + c.army + " at " + c.place);
    RailWorld world;
    world.HoldRails(c.rails);
    const int train = world.AddColumn(c.kind, c.army, c.place);
    const bool moves = std::string(c.goes_to) != c.place;
    EXPECT_EQ(KeepTrainToItsSide(*world.form, train), moves);
    EXPECT_EQ(world.Column(train).ColumnPlace, c.goes_to);
    EXPECT_EQ(world.Column(train).ColumnDestination, c.goes_to);
  }
}

// The rail places found once for the trains of a loop answer as the search of every location
// does: they leave out places off the map and places without a readable position, and read who
// holds a place at each question, so that a place taken after they were found counts for its
// new holder.
TEST(RailPlaces, AnswerAsTheSearchOfEveryLocationWhileTheHoldersChange) {
  RailWorld world;
  TMainForm& form = *world.form;
  const WholeMetrePoint bexley{30500, 49500};
  const auto nearest = [&](const RailPlaces& rails, std::string_view side) {
    const int found = rails.NearestHeld(form, bexley, side);
    EXPECT_EQ(found, NearestHeldRailPlace(form, "30500.00 49500.00", side)) << side;
    return found;
  };
  world.HoldRails("22122");
  const RailPlaces rails(form);
  EXPECT_EQ(nearest(rails, "2"), world.Index("Bexley_Railyard"));
  EXPECT_EQ(nearest(rails, "1"), world.Index("Bexley_Rail_Station"));
  world.HoldRails("22222");
  EXPECT_EQ(nearest(rails, "2"), world.Index("Bexley_Rail_Station"));
  EXPECT_EQ(nearest(rails, "1"), -1);

  world.At("Bexley_Rail_Station").LocationOffMap = "Y";
  world.At("Bexley_Railyard").LocationPosition = "far";
  EXPECT_EQ(nearest(RailPlaces(form), "2"), world.Index("Dunmore_Rail_Station"));
}

TEST(KeepTrainsToTheirSide, SaysWhereATrainWentAndSavesTheColumnsOnlyWhenOneMoved) {
  RailWorld world;
  TMainForm& form = *world.form;
  world.HoldRails("21122");
  world.AddColumn("Trains.Cargo", "2", "Dunmore_Rail_Station");
  KeepTrainsToTheirSide(form);
  EXPECT_EQ(world.CampaignFile("columns.tavrek"), "");
  world.HoldRails("21111");
  KeepTrainsToTheirSide(form);
  EXPECT_EQ(world.CampaignFile("columns.tavrek"), "");
  world.AddColumn("Trains.Cargo", "2", "Carrow_Rail_Station");
  world.AddColumn("Trains.Cargo", "1", "Dunmore_Rail_Station");
  world.HoldRails("22111");
  KeepTrainsToTheirSide(form);
  EXPECT_THAT(form.ErrorText,
              HasSubstr("] Train 1_Chief cannot stand at Carrow_Rail_Station, which its side does "
                        "not hold; it goes to Bexley_Railyard, its side's nearest station.\r\n"));
  EXPECT_THAT(form.ErrorText,
              HasSubstr("] Train 2_Chief cannot stand at Dunmore_Rail_Station, which its side "
                        "does not hold; it goes to Bexley_Rail_Station, its side's nearest "
                        "station.\r\n"));
  EXPECT_EQ(world.CampaignFile("columns.tavrek"),
            "0_Chief Trains.Cargo 2 @Dunmore_Rail_Station $Unit ~A\r\n"
            "1_Chief Trains.Cargo 2 @Bexley_Railyard $Unit ~A\r\n"
            "2_Chief Trains.Cargo 1 @Bexley_Rail_Station $Unit ~A\r\n");
}

// The step after a pass's moves, and the logistics before the routing, keep trains off the
// other side's stations.
TEST(ColumnLocation, ATrainOnGroundTheOtherSideTookFallsBackToItsSidesStation) {
  RailWorld world;
  TMainForm& form = *world.form;
  form.ReinforcementChance = {0, 0};
  world.HoldRails("22111");
  const int train = world.AddColumn("Trains.Cargo", "2", "Carrow_Rail_Station");
  ColumnLocation(form, "No");
  EXPECT_EQ(world.Column(train).ColumnPlace, "Bexley_Railyard");
  EXPECT_EQ(world.CampaignFile("columns.tavrek"),
            "0_Chief Trains.Cargo 2 @Bexley_Railyard $Unit ~A\r\n");
}

// A train runs on only to a station its side holds: with the next station taken it stays where
// it is; with it held it runs there. A station follows the land around it as the columns are
// routed, though the territory of the pass before still names its old holder.
TEST(ColumnRoads, ATrainRunsOnlyToAStationItsSideHolds) {
  for (const char* carrow : {"1", "2"}) {
    SCOPED_TRACE(std::string("Carrow held by ") + carrow);
    RailWorld world;
    TMainForm& form = *world.form;
    form.OilSupply = {100, 100};
    world.Hold(
        {{"Bexley", "2", 0, 20}, {"Bexley_Airstrip", "2", 0, 0}, {"Carrow_Bridge", carrow, 0, 0}});
    world.HoldRails("22221");
    const int train = world.AddColumn("Trains.Cargo", "2", "Bexley_Rail_Station");
    ColumnRoads(form);
    EXPECT_EQ(world.Column(train).ColumnDestination,
              std::string(carrow) == "2" ? "Carrow_Rail_Station" : "Bexley_Rail_Station");
  }
}

// A train at a station whose town the other side took in this pass goes to its side's nearest
// station before the columns are routed, and says so once: the mission's road of the train
// starts there, and none runs by the lost station.
TEST(ColumnRoads, ATrainAtAStationLostInThisPassIsRoutedFromItsSidesNearestStation) {
  RailWorld world;
  TMainForm& form = *world.form;
  form.OilSupply = {100, 100};
  world.Hold(
      {{"Bexley", "2", 0, 20}, {"Bexley_Airstrip", "2", 0, 0}, {"Carrow_Bridge", "1", 0, 0}});
  world.HoldRails("22221");  // as the pass before left them
  const int train = world.AddColumn("Trains.Cargo", "2", "Carrow_Rail_Station");
  const int other = world.AddColumn("Trains.Cargo", "2", "Dunmore_Rail_Station");
  ColumnRoads(form);
  EXPECT_EQ(world.Column(train).ColumnPlace, "Bexley_Rail_Station");
  EXPECT_NE(world.Column(train).ColumnDestination, "Carrow_Rail_Station");
  EXPECT_NE(world.Column(other).ColumnDestination, "Carrow_Rail_Station");
  EXPECT_EQ(world.At("Carrow_Rail_Station").LocationArmy, "1");
  EXPECT_THAT(form.ColumnRoadText, Not(HasSubstr("20000.00 49500.00")));
  const std::string told = "Train 0_Chief cannot stand at Carrow_Rail_Station";
  EXPECT_THAT(form.ErrorText, HasSubstr(told));
  // The step after the mission finds the train where it went.
  KeepTrainsToTheirSide(form);
  EXPECT_EQ(form.ErrorText.find(told), form.ErrorText.rfind(told));
}

}  // namespace

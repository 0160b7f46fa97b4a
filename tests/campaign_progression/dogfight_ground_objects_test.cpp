/*
 * Tests how DogfightColumns turns columns into stationary objects, and how ShipSkill, RateOfFire
 * and SetRoF fill in ship skill and rate of fire. ObjectsWorld builds a two-place map; AddColumn
 * puts routed columns at Chatan, and Placed reads back each stationary object's mission line. The
 * later tests use CourseCampaign's sample campaign and check both the form's tables and the files
 * SetRoF writes. Several tests loop over dogfight off and on to show a behaviour holds in both
 * modes.
 */
#include "campaign_progression/dogfight_ground_objects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign_data/random_generator.h"
#include "campaign_progression/front_objects.h"
#include "platform/errors.h"
#include "tests/campaign_progression/course_campaign.h"
#include "tests/support/test_world.h"

using ::testing::StartsWith;

namespace {

using ::testing::HasSubstr;

// The two route points share x and differ by 1000 in y. AddColumn puts kStart first, so it is the
// start point the tests pass to FrontDirection.
const char* const kStart = "50000.00 60000.00";
const char* const kNext = "50000.00 61000.00";

// A map of two places and routed columns standing at the first, in April 1945.
struct ObjectsWorld : TestWorld {
  ObjectsWorld() {
    InstallProgramData();
    TMainForm& f = *form;
    f.GameID = "1946";
    f.CampaignYear = 1945;
    f.LocationTable[0].LocationName = "Chatan";
    f.LocationTable[0].LocationPosition = "52000.00 64000.00";
    f.LocationTable[1].LocationName = "Futema";
    f.LocationTable[1].LocationPosition = "60000.00 60000.00";
    // LastLocation is the highest used index, so the map has entries 0 and 1.
    f.LastLocation = 1;
    f.RuShipSkillBox.Text = "Average";
    f.DDRoFBox.Text = "10.0";
  }
  int AddColumn(const std::string& type, const std::string& army, const std::string& status,
                const std::string& place = "Chatan") {
    TMainForm& f = *form;
    // The tests expect the first call to return 0 (naming it 0_Chief), so LastColumn starts one
    // below the first index.
    const int c = ++f.LastColumn;
    ColumnEntry& column = f.ColumnTable[c];
    column.ColumnName = std::to_string(c) + "_Chief";
    // The type joins name, class and army with blanks. The armour tests rely on the digit after
    // "Armor." inside it.
    column.ColumnType = column.ColumnName + " " + type + " " + army;
    column.ColumnArmy = army;
    column.ColumnStatus = status;
    column.ColumnPlace = place;
    column.ColumnDestination = "Futema";
    column.ColumnMobile = "Y";
    // Each route entry is a position, a third number and a trailing blank.
    column.ColumnRoute[0] = std::string(kStart) + " 120.00 ";
    column.ColumnRoute[1] = std::string(kNext) + " 120.00 ";
    return c;
  }
  std::vector<std::string> Placed() const {
    std::vector<std::string> lines;
    for (int i = 0; i <= form->LastStationary; ++i) {
      lines.push_back(form->StationaryObjectTable[i].StationaryMissionLine.str());
    }
    return lines;
  }
};

TEST(DogfightColumns, AnEngagedArtilleryColumnDeploysItsGunsAndStops) {
  ObjectsWorld world;
  // Status "Y" is the engaged case. The truck column with an empty status must place nothing.
  const int c = world.AddColumn("Vehicles.RussiaCarsColumnC", "1", "Y");
  world.AddColumn("Vehicles.USACarsColumnA", "1", "");  // moving trucks: nothing
  DogfightColumns(*world.form);
  const std::vector<std::string> placed = world.Placed();
  // This column expands to seven objects: a staff car, then three truck-and-gun pairs. Each object
  // is named after the column with a 1-based suffix.
  const std::vector<std::string> expected_classes{
      "vehicles.stationary.Stationary$GAZ67t 1",
      "vehicles.stationary.Stationary$StudebeckerTruck 1",
      "vehicles.artillery.Artillery$ML20 1",
      "vehicles.stationary.Stationary$StudebeckerTruck 1",
      "vehicles.artillery.Artillery$ML20 1",
      "vehicles.stationary.Stationary$StudebeckerTruck 1",
      "vehicles.artillery.Artillery$ML20 1",
  };
  ASSERT_EQ(placed.size(), expected_classes.size());
  for (size_t n = 0; n < placed.size(); ++n) {
    // n + 1 is the object suffix, so the first object is 0_Chief1.
    EXPECT_THAT(placed[n],
                StartsWith("  0_Chief" + std::to_string(n + 1) + " " + expected_classes[n] + " "));
    EXPECT_THAT(placed[n], ::testing::EndsWith(" 0.0 0"));
    EXPECT_EQ(world.form->StationaryObjectTable[static_cast<int>(n)].StationaryArmy, "1");
  }
  // The deployed column is no longer mobile. The moving truck column at index 1 stays "Y".
  EXPECT_EQ(world.form->ColumnTable[c].ColumnMobile, "N");
  EXPECT_EQ(world.form->ColumnTable[1].ColumnMobile, "Y");
}

TEST(DogfightColumns, ArmourDeploysAsManyGunsAsItsVehicleDigitSays) {
  struct Case {
    const char* type;
    size_t objects;
  };
  // The digit after "Armor." sets the count: 2 gives two objects and 0 gives none. A non-digit X
  // gives four.
  const Case cases[] = {{"Armor.2-M16_US", 2}, {"Armor.0-M4A2_US", 0}, {"Armor.X-M4A2_US", 4}};
  for (const Case& c : cases) {
    ObjectsWorld world;
    world.AddColumn(c.type, "1", "X");  // stopped for lack of fuel
    DogfightColumns(*world.form);
    EXPECT_EQ(world.Placed().size(), c.objects) << c.type;
    for (const std::string& line : world.Placed()) {
      EXPECT_THAT(line, HasSubstr("vehicles.artillery.Artillery$M")) << c.type;
    }
  }
}

TEST(DogfightColumns, ColumnsOfOneKindAtOnePlaceLineUpOneAfterAnother) {
  ObjectsWorld world;
  world.form->Dogfight.Checked = true;
  world.AddColumn("Armor.3-M4A2_US", "1", "");
  world.AddColumn("Armor.3-M4A2_US", "1", "");
  DogfightColumns(*world.form);
  const std::vector<std::string> placed = world.Placed();
  // Two columns of three tanks give six objects.
  ASSERT_EQ(placed.size(), 6u);
  // The first column's objects take steps 0 to 6 (three of them shown), the second's go on at 7.
  const std::string reference = world.form->LocationTable[0].LocationPosition.str();
  for (int step : {0, 1, 2}) {
    EXPECT_THAT(placed[static_cast<size_t>(step)],
                HasSubstr(FrontDirection(kStart, reference, "N", step, 0)));
  }
  // placed[3] is the second column's first object, named 1_Chief1.
  EXPECT_THAT(placed[3], HasSubstr(FrontDirection(kStart, reference, "N", 7, 0)));
  EXPECT_THAT(placed[3], StartsWith("  1_Chief1 "));
}

TEST(DogfightColumns, InTheDogfightModeShipsCarrySkillAndRateOfFire) {
  ObjectsWorld world;
  world.form->Dogfight.Checked = true;
  world.AddColumn("Ships.USSFletcherDD445", "1", "", "Kerama_Retto_Patrol");
  DogfightColumns(*world.form);
  ASSERT_EQ(world.Placed().size(), 1u);
  EXPECT_THAT(world.Placed()[0], StartsWith("  0_Chief1 ships.Ship$USSFletcherDD445 1 "));
  // After the 0.0 0 fields the line ends with the skill digit for "Average" (1) and the DDRoFBox
  // rate 10.0.
  EXPECT_THAT(world.Placed()[0], ::testing::EndsWith(" 0.0 0 1 10.0"));
}

TEST(DogfightColumns, AColumnOnAFerryOrWithoutARouteStaysAColumn) {
  ObjectsWorld world;
  world.form->Dogfight.Checked = true;
  const int ferry = world.AddColumn("Armor.3-M4A2_US", "1", "", "Motobu_Ferry");
  // A ferry destination keeps the column a column even in dogfight mode.
  world.form->ColumnTable[ferry].ColumnDestination = "Ie_Shima_Ferry";
  const int unrouted = world.AddColumn("Armor.3-M4A2_US", "1", "");
  // A start made only of blanks counts as no route.
  world.form->ColumnTable[unrouted].ColumnRoute[0] = "  ";
  DogfightColumns(*world.form);
  EXPECT_TRUE(world.Placed().empty());
}

// Columns that stay columns are still run through the class rules: the American trucks of
// 1944 draw their make from the generator, object by object, whether placed or not.
TEST(DogfightColumns, TrucksThatStayAColumnStillDrawTheirMakes) {
  for (const bool dogfight : {false, true}) {
    ObjectsWorld world;
    world.form->CampaignYear = 1944;
    world.form->Dogfight.Checked = dogfight;
    world.AddColumn("Vehicles.USACarsColumnA", "1", "");
    // Seeded after AddColumn, so only the draws made by DogfightColumns move the seed.
    world.form->Rand.SetSeed(4711);
    DogfightColumns(*world.form);
    EXPECT_EQ(world.Placed().size(), dogfight ? 7u : 0u);
    RandomGenerator expected;
    expected.SetSeed(4711);
    // Seven draws are expected in both modes, one per truck object, placed or not.
    expected.Skip(7);
    EXPECT_EQ(world.form->Rand.Seed(), expected.Seed()) << "dogfight " << dogfight;
  }
}

// A start point that is no map position stops the pass, whether the column's objects would be
// placed or not.
TEST(DogfightColumns, AColumnWithABrokenStartPointFailsPlacedOrNot) {
  for (const bool dogfight : {false, true}) {
    ObjectsWorld world;
    world.form->Dogfight.Checked = dogfight;
    const int c = world.AddColumn("Armor.3-M4A2_US", "1", "");
    // The x has no decimal point while y does. This start must raise ConversionError in both
    // modes.
    world.form->ColumnTable[c].ColumnRoute[0] = "50000 60000.00 120.00 ";
    EXPECT_THROW(DogfightColumns(*world.form), ConversionError) << "dogfight " << dogfight;
  }
}

TEST(ShipSkill, FollowsTheSidesSkillBox) {
  TestWorld world;
  TMainForm& form = *world.form;
  for (const auto& [chosen, digit] : std::vector<std::pair<std::string, std::string>>{
           {"Rookie", "0"}, {"Average", "1"}, {"Veteran", "2"}, {"Ace", "3"}, {"", "1"}}) {
    form.RuShipSkillBox.Text = chosen;
    form.DeShipSkillBox.Text = "Ace";
    EXPECT_EQ(ShipSkill(form, "1"), digit) << chosen;
    EXPECT_EQ(ShipSkill(form, "2"), "3");
  }
}

// The rate of fire is the box's number, without the blank some of its items carry after it,
// and the box's default when it is empty: a ship's line ends at its last field.
TEST(RateOfFire, IsTheNumberOfTheBoxOrItsDefault) {
  CourseCampaign campaign;
  TMainForm& form = campaign.Form();
  for (const auto& [box, rate] : std::vector<std::pair<std::string, std::string>>{
           {"5.0 ", "5.0"}, {"100.0 ", "100.0"}, {"20.0", "20.0"}, {"", "10.0"}, {" ", "10.0"}}) {
    form.DDRoFBox.Text = box;
    EXPECT_EQ(RateOfFire(form, "Ships.USSFletcherDD445"), rate) << box;
  }
}

TEST(SetRoF, WritesSkillAndRateOfFireIntoShipColumnsAndObjects) {
  CourseCampaign campaign;
  TMainForm& form = campaign.Form();
  form.RuShipSkillBox.Text = "Veteran";
  form.DeShipSkillBox.Text = "Rookie";
  form.DDRoFBox.Text = "5.0 ";
  StationaryEntry& junk = form.StationaryObjectTable[39];
  junk.StationaryLine = "X " + junk.StationaryLine.substr(2);
  SetRoF(form);
  // The allied ship gets the Veteran digit 2 and the axis ship the Rookie digit 0, both with 5.0
  // after the blank is dropped. The armour column's type is left as it was.
  EXPECT_EQ(form.ColumnTable[campaign.Column("7_Chief")].ColumnType,
            "7_Chief Ships.USSFletcherDD445 1 0 2 5.0");
  EXPECT_EQ(form.ColumnTable[campaign.Column("17_Chief")].ColumnType,
            "17_Chief Ships.IJNAkizukiDD42 2 0 0 5.0");
  EXPECT_EQ(form.ColumnTable[campaign.Column("0_Chief")].ColumnType, "0_Chief Armor.3-M4A2_US 1");
  const std::vector<std::string> objects = campaign.CampaignLines("stationary.tavrek");
  EXPECT_EQ(objects[19], "  18_Static ships.Ship$Tramp 1 49400.00 83700.00 270.00 0.0 0 2 5.0");
  EXPECT_EQ(objects[40],
            "X 39_Static ships.Ship$IJNFishJunkA 2 97650.00 57350.00 0.00 0.0 0 0 5.0");
  // The column's line in columns.tavrek carries no skill or rate; those go only into ColumnType.
  EXPECT_EQ(campaign.CampaignLines("columns.tavrek")[7],
            "7_Chief Ships.USSFletcherDD445 1 @Kerama_Retto_Patrol $USS_Bush ~A");
}

// A ship object keeps the first seven words after its class's dot, one blank apart, however
// the line spaced them.
TEST(SetRoF, AShipObjectKeepsSevenWordsOneBlankApart) {
  struct SpacingCase {
    const char* stored;
    const char* saved;
  };
  const std::string kept = "  18_Static ships.Ship$Tramp 1 49400.00 83700.00 270.00 0.0 0 2 5.0";
  // Extra blanks, a blank after the dot, trailing blanks and old skill and rate fields all save as
  // the same line. Shorter lines keep the words they have and get "2 5.0" appended.
  const SpacingCase cases[] = {
      {"  18_Static ships.Ship$Tramp 1 49400.00 83700.00 270.00 0.0 0", kept.c_str()},
      {"  18_Static ships.Ship$Tramp  1   49400.00 83700.00  270.00 0.0 0", kept.c_str()},
      {"  18_Static ships. Ship$Tramp 1 49400.00 83700.00 270.00 0.0 0  ", kept.c_str()},
      {"  18_Static ships.Ship$Tramp 1 49400.00 83700.00 270.00 0.0 0 1 10.0", kept.c_str()},
      {"  18_Static ships.Ship$Tramp 1 49400.00 83700.00",
       "  18_Static ships.Ship$Tramp 1 "
       "49400.00 83700.00 2 5.0"},
      {"  18_Static ships.Ship$Tramp   1  49400.00",
       "  18_Static ships.Ship$Tramp 1 49400.00 2 5.0"},
  };
  for (const SpacingCase& spacing : cases) {
    SCOPED_TRACE(spacing.stored);
    CourseCampaign campaign;
    TMainForm& form = campaign.Form();
    form.RuShipSkillBox.Text = "Veteran";
    form.DDRoFBox.Text = "5.0 ";
    // Only entry 18 is replaced. Every case expects the Veteran digit 2 and rate 5.0.
    form.StationaryObjectTable[18].StationaryLine = spacing.stored;
    SetRoF(form);
    EXPECT_EQ(campaign.CampaignLines("stationary.tavrek")[19], spacing.saved);
  }
}

}  // namespace

// Columns placed at the start of their road are stored as free columns on the map; a column no
// place of its side is near keeps its place off the map.

#include "campaign_setup/start_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "platform/text_file.h"
#include "tests/support/campaign_world.h"

namespace {

void AddLocation(TMainForm& form, const std::string& name, const std::string& position,
                 const std::string& army) {
  LocationEntry& location = form.LocationTable[++form.LastLocation];
  location.LocationName = name;
  location.LocationPosition = position;
  location.LocationArmy = army;
}

void AddColumn(TMainForm& form, const std::string& line_type, const std::string& place,
               const std::string& mark, const std::string& unit) {
  ColumnEntry& column = form.ColumnTable[++form.LastColumn];
  column.ColumnType = line_type;
  column.ColumnName = line_type.substr(0, line_type.find(' '));
  column.ColumnArmy = line_type.substr(line_type.rfind(' ') + 1);
  column.ColumnPlace = place;
  column.ColumnDestination = place;
  column.ColumnMarks = mark;
  column.ColumnUnitName = unit;
}

TEST(GetColumnStartLocation, APlacedColumnLosesTheMarkItHadWhileOffTheMapOrAboard) {
  CampaignWorld w;
  TMainForm& form = w.form;
  form.LastLocation = -1;
  form.LastColumn = -1;
  AddLocation(form, "Futema", "10000.00 10000.00", "1");
  AddLocation(form, "Shuri", "40000.00 40000.00", "2");
  // Written as not on the map ("X") when the file was saved with the place "Blank", and as
  // carried ("T") when a landing craft took it on board while it waited.
  AddColumn(form, "0_Chief Armor.3-M4A2_US 1", "Blank", "X", "713_Tank_Battalion");
  AddColumn(form, "1_Chief Armor.2-M16_US 1", "8_Chief", "T", "96_AA_Battery");
  AddColumn(form, "2_Chief Armor.3-Type97_ChiHa_JA 2", "Blank", "X", "Chiha_2");
  w.campaign.Write("columns.tavrek", "");
  const std::string mission =
      w.campaign.Write("master.mis",
                       "[0_Chief_Road]\r\n  10500.00 10200.00 120.00 0 2 3.6\r\n"
                       "[1_Chief_Road]\r\n  9000.00 9500.00 120.00 0 2 3.6\r\n"
                       "[2_Chief_Road]\r\n  90000.00 90000.00 120.00 0 2 3.6\r\n");
  GetColumnStartLocation(form, mission);
  EXPECT_EQ(w.campaign.Read("columns.tavrek"),
            "0_Chief Armor.3-M4A2_US 1 @Futema $713_Tank_Battalion ~A\r\n"
            "1_Chief Armor.2-M16_US 1 @Futema $96_AA_Battery ~A\r\n"
            "2_Chief Armor.3-Type97_ChiHa_JA 2 @Blank $Chiha_2 ~X\r\n");
}

// A column starts at a place of its own side or a contested one, a squadron only at an
// airfield of its own side; an enemy place is passed over however near it lies. The column's
// road and the squadron's flight both start 1 km from the near airfield, 2 km from the far one.
TEST(StartPlacement, ColumnsAndSquadronsStartOnlyWhereTheirSideMay) {
  struct Case {
    const char* name;
    const char* army;
    const char* near_owner;
    const char* far_owner;
    const char* column_place;
    const char* squadron_base;
  };
  const Case cases[] = {
      {"Allied, own near", "1", "1", "2", "Near_Airfield", "Near_Airfield"},
      {"Allied, enemy near", "1", "2", "1", "Far_Airfield", "Far_Airfield"},
      {"Axis, enemy near", "2", "1", "2", "Far_Airfield", "Far_Airfield"},
      {"Allied, contested near", "1", "0", "1", "Near_Airfield", "Far_Airfield"},
      {"Axis, contested near", "2", "0", "2", "Near_Airfield", "Far_Airfield"},
      {"Allied, only enemy places", "1", "2", "2", "Blank", "Unknown"},
  };
  for (const Case& c : cases) {
    CampaignWorld w;
    TMainForm& form = w.form;
    form.LastLocation = -1;
    AddLocation(form, "Near_Airfield", "11000.00 10000.00", c.near_owner);
    AddLocation(form, "Far_Airfield", "10000.00 12000.00", c.far_owner);
    form.LastColumn = -1;
    AddColumn(form, std::string("0_Chief Armor.3-M4A2_US ") + c.army, "Blank", "X", "Tanks");
    form.LastSquadron = 0;
    SquadronEntry& squadron = form.SquadronTable[0];
    squadron.SquadronName = "4GvIAP1";
    squadron.SquadronArmy = c.army;
    squadron.SquadronRole = "1";
    squadron.SquadronNation = "ru";
    squadron.SquadronHomeBase = "Unknown";
    w.campaign.Write("columns.tavrek", "");
    const std::string mission =
        w.campaign.Write("master.mis",
                         "[4GvIAP10_Way]\r\n  TAKEOFF 10000.00 10000.00 0 0 &0\r\n"
                         "[0_Chief_Road]\r\n  10000.00 10000.00 120.00 0 2 3.6\r\n");
    GetColumnStartLocation(form, mission);
    GetAirfield(form, mission);
    EXPECT_EQ(form.ColumnTable[0].ColumnPlace, c.column_place) << c.name;
    EXPECT_EQ(squadron.SquadronHomeBase, c.squadron_base) << c.name;
  }
}

// The waypoints' section of a flight is found whatever the letter case of its "_Way".
TEST(StartPlacement, AFlightsTakeOffIsReadWhateverTheCaseOfItsWaypointsName) {
  for (const char* header : {"[4GvIAP10_Way]", "[4GvIAP10_WAY]", "[4GvIAP10_way]"}) {
    std::vector<std::string> problems;
    const std::vector<FlightStart> starts = ReadFlightStarts(
        TextLines(std::string(header) + "\r\n  TAKEOFF 10000.00 12000.00 0 0 3_Chief 0 &0\r\n"),
        problems);
    ASSERT_EQ(starts.size(), 1u) << header;
    EXPECT_EQ(starts[0].squadron, "4GvIAP1") << header;
    EXPECT_EQ(starts[0].point.x, 10000) << header;
    EXPECT_EQ(starts[0].point.y, 12000) << header;
    EXPECT_EQ(starts[0].carrier, "3_Chief") << header;
    EXPECT_TRUE(problems.empty()) << header;
  }
}

}  // namespace

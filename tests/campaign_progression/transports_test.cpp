/*
 * Checks which column types count as transports and how MakeTransport loads a waiting column onto
 * a transport ship. A parameterized suite passes full column type strings to TransportType and
 * IsTransportType. TransportWorld fills the form's column table from a list of columns and starts
 * with an empty columns.tavrek, so any save by MakeTransport shows up in the file. The
 * MakeTransport tests then check the loaded column's place, status, marks and link, the message
 * added to ErrorText, and the saved file.
 */
#include "campaign_progression/transports.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/campaign_world.h"

namespace {

using ::testing::HasSubstr;

// Each case pairs a column type as the column table holds it (name, class, army) with the expected
// "Y" or "N" from TransportType.
struct TransportCase {
  const char* column_type;
  const char* transport;
};

class TransportTypes : public ::testing::TestWithParam<TransportCase> {};

TEST_P(TransportTypes, AreShipsOfTheLandingAndCargoClasses) {
  EXPECT_EQ(TransportType(GetParam().column_type), GetParam().transport);
  EXPECT_EQ(IsTransportType(GetParam().column_type), std::string(GetParam().transport) == "Y");
}

// The negative cases show that the class must be spelled exactly: "Ships.lcvp" fails where
// "Ships.LCVP" passes, a destroyer under Ships is no transport, and an empty type gives "N".
INSTANTIATE_TEST_SUITE_P(Types, TransportTypes,
                         ::testing::Values(TransportCase{"1_Chief Ships.LVT_2 1", "Y"},
                                           TransportCase{"1_Chief Ships.LVT_2WAT 1", "Y"},
                                           TransportCase{"1_Chief Ships.DaihatsuLC 2", "Y"},
                                           TransportCase{"1_Chief Ships.MFP2 2", "Y"},
                                           TransportCase{"1_Chief Ships.Tral 2", "Y"},
                                           TransportCase{"1_Chief Ships.Tramp 1", "Y"},
                                           TransportCase{"1_Chief Ships.IJNFishJunk 2", "Y"},
                                           TransportCase{"1_Chief Ships.LCVP 1", "Y"},
                                           // A transport class without "Ship" is a vehicle.
                                           TransportCase{"1_Chief Vehicles.LCVP 1", "N"},
                                           TransportCase{"1_Chief Ships.Destroyer_Fletcher 1", "N"},
                                           TransportCase{"1_Chief Ships.lcvp 1", "N"},
                                           TransportCase{"", "N"}));

struct Column {
  const char* name;
  const char* type;
  const char* army;
  const char* place;
  const char* unit;
  const char* marks;
};

// A campaign whose column table and columns.tavrek hold the given columns.
struct TransportWorld : CampaignWorld {
  explicit TransportWorld(const std::vector<Column>& columns) {
    // An empty file lets a test see whether MakeTransport saved the columns at all.
    campaign.Write("columns.tavrek", "");
    for (size_t c = 0; c < columns.size(); ++c) {
      ColumnEntry& entry = form.ColumnTable[static_cast<int>(c)];
      entry.ColumnName = columns[c].name;
      // The type string is built as name, class and army, the same shape as the strings in the
      // TransportTypes cases.
      entry.ColumnType =
          std::string(columns[c].name) + " " + columns[c].type + " " + columns[c].army;
      entry.ColumnArmy = columns[c].army;
      entry.ColumnPlace = columns[c].place;
      entry.ColumnDestination = columns[c].place;
      entry.ColumnUnitName = columns[c].unit;
      entry.ColumnMarks = columns[c].marks;
    }
    // LastColumn holds the index of the last filled entry, so an empty list gives -1.
    form.LastColumn = static_cast<int>(columns.size()) - 1;
  }
};

TEST(MakeTransport, LoadsTheFirstWaitingColumnOfItsSide) {
  // Traced through the expectations: the train, the destroyer, the other side's tanks, the column
  // marked "L" and the one at Aston are all passed over. So 7_Chief at index 6 is loaded, and
  // 8_Chief at index 7, after it, stays at Blank.
  TransportWorld world({{"1_Chief", "Ships.LCVP", "1", "Eastport_Harbor", "Landing Craft", "A"},
                        {"2_Chief", "Trains.Wagon", "1", "Blank", "Zug", "X"},
                        {"3_Chief", "Ships.Destroyer", "1", "Blank", "Escort", "X"},
                        {"4_Chief", "Armor.T34", "2", "Blank", "Axis Tanks", "X"},
                        {"5_Chief", "Armor.T34", "1", "Blank", "Waiting", "L"},
                        {"6_Chief", "Armor.T34", "1", "Aston", "Busy", "A"},
                        {"7_Chief", "Armor.T34", "1", "", "Guards", "X"},
                        {"8_Chief", "Armor.M4A2", "1", "Blank", "Shermans", "X"}});
  TMainForm& form = world.form;
  MakeTransport(form, 0);
  const ColumnEntry& cargo = form.ColumnTable[6];
  // The cargo's place and destination become the transport's column name. Its status and marks
  // become "T", and both the cargo and the transport get the link "Y".
  EXPECT_EQ(cargo.ColumnPlace, "1_Chief");
  EXPECT_EQ(cargo.ColumnDestination, "1_Chief");
  EXPECT_EQ(cargo.ColumnStatus, "T");
  EXPECT_EQ(cargo.ColumnMarks, "T");
  EXPECT_EQ(cargo.ColumnTransportLink, "Y");
  EXPECT_EQ(form.ColumnTable[0].ColumnTransportLink, "Y");
  EXPECT_EQ(form.ColumnTable[7].ColumnPlace, "Blank");
  EXPECT_EQ(form.ColumnTable[7].ColumnTransportLink, "");
  EXPECT_THAT(form.ErrorText,
              HasSubstr("] Landing Craft is transporting Guards from Eastport_Harbor.\r\n"));
  // The saved line has the form name, class, army, @place, $unit, ~marks, and it shows the cargo's
  // new place and marks.
  EXPECT_THAT(world.campaign.Read("columns.tavrek"),
              HasSubstr("\r\n7_Chief Armor.T34 1 @1_Chief $Guards ~T\r\n"));

  // One column per transport: a second call changes nothing.
  const std::string file = world.campaign.Read("columns.tavrek");
  MakeTransport(form, 0);
  EXPECT_EQ(form.ColumnTable[7].ColumnPlace, "Blank");
  EXPECT_EQ(world.campaign.Read("columns.tavrek"), file);
}

TEST(MakeTransport, ShipsThatCarryNothingLeaveEverythingAlone) {
  TransportWorld world({{"1_Chief", "Ships.Destroyer", "1", "Eastport_Harbor", "Escort", "A"},
                        {"2_Chief", "Ships.LCVP", "2", "West_Sea", "Landungsboot", "A"},
                        {"3_Chief", "Armor.T34", "1", "Blank", "Guards", "X"}});
  TMainForm& form = world.form;
  MakeTransport(form, 0);  // no transport
  MakeTransport(form, 1);  // no waiting column of its side
  EXPECT_EQ(form.ColumnTable[2].ColumnPlace, "Blank");
  EXPECT_EQ(form.ColumnTable[1].ColumnTransportLink, "");
  EXPECT_EQ(world.campaign.Read("columns.tavrek"), "");
  EXPECT_EQ(form.ErrorText, "");
}

// A sunk transport carries nothing, and a column the war has done with (its unit "sunk", as the
// timetable's removal leaves it) is no cargo.
TEST(MakeTransport, NothingSunkCarriesOrIsCarried) {
  // The two sunk units are spelled "Sunk" and "SUNK". The expectations skip both, so this test
  // requires the sunk check to ignore case.
  TransportWorld world({{"1_Chief", "Ships.LCVP", "1", "Blank", "Sunk", "X"},
                        {"2_Chief", "Ships.LCVP", "2", "West_Sea", "Landungsboot", "A"},
                        {"3_Chief", "Armor.T34", "1", "Blank", "Guards", "X"},
                        {"4_Chief", "Armor.T34", "2", "Blank", "SUNK", "X"}});
  TMainForm& form = world.form;
  MakeTransport(form, 0);
  MakeTransport(form, 1);
  EXPECT_EQ(form.ColumnTable[2].ColumnPlace, "Blank");
  EXPECT_EQ(form.ColumnTable[3].ColumnPlace, "Blank");
  EXPECT_EQ(form.ColumnTable[0].ColumnTransportLink, "");
  EXPECT_EQ(form.ColumnTable[1].ColumnTransportLink, "");
  // With nothing loaded, the file is never written and no message is added.
  EXPECT_EQ(world.campaign.Read("columns.tavrek"), "");
  EXPECT_EQ(form.ErrorText, "");
}

}  // namespace

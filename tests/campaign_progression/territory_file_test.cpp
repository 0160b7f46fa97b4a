/*
 * Tests how territory file lines are read and how territory, location and front-marker lines are
 * written. ParseTerritoryLine is run on lines where the "allied=" and "axis=" keys stand in odd
 * places, and on lines lacking a key or a number, which must throw ConversionError naming what is
 * missing. AppendTerritoryLine and AppendLocationsLine are compared with plain joins of a
 * location's fields, for lines on both sides of 128 characters and troop counts at the int limits.
 * FrontMarkers is checked for the whole text it builds from several places.
 */
#include "campaign_progression/territory_file.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "campaign_progression/front_markers.h"
#include "platform/errors.h"

namespace {

// One line to read, with the name, owner character and troop counts expected from it.
struct ReadCase {
  const char* label;
  std::string_view line;
  std::string_view name;
  char owner;
  int allied;
  int axis;
};

// The troops come after the first "allied=" and the first "axis=" of the line, wherever they
// stand and whatever else holds an '='.
TEST(ParseTerritoryLine, TakesTheTroopsAfterTheFirstOfEachKey) {
  // In "key at the start" the name is the first word, "allied=5", yet the key inside it still
  // gives 5 allied troops. Likewise "Tallied=4" gives 4, and the blanks after "allied=" in "Loc6"
  // are skipped to read 12.
  const ReadCase cases[] = {
      {"plain", "Loc1 1 allied=20 axis=0", "Loc1", '1', 20, 0},
      {"allied troops end at a blank", "Loc2 2 allied=3 x axis=7", "Loc2", '2', 3, 7},
      {"allied repeated", "Loc3 0 allied=4 allied=6 axis=5", "Loc3", '0', 4, 5},
      {"other '=' before", "Loc4 1 x=1 ==allied=9 axis=2", "Loc4", '1', 9, 2},
      {"key at the start", "allied=5 1 axis=3", "allied=5", '1', 5, 3},
      {"key inside the name", "Tallied=4 2 axis=1", "Tallied=4", '2', 4, 1},
      {"key within a longer word", "Loc5 1 nonallied=6 xaxis=2", "Loc5", '1', 6, 2},
      {"blanks around values", "Loc6 1 allied=  12  axis=  30  ", "Loc6", '1', 12, 30},
      {"doubled letters", "Loc7 2 alliedallied=8 axisaxis=9", "Loc7", '2', 8, 9},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.label);
    const TerritoryRecord record = ParseTerritoryLine(c.line);
    EXPECT_EQ(record.name, c.name);
    EXPECT_EQ(record.owner, c.owner);
    EXPECT_EQ(record.allied, c.allied);
    EXPECT_EQ(record.axis, c.axis);
  }
}

// A line that must fail, with a piece of text the error message must contain.
struct FaultCase {
  const char* label;
  std::string_view line;
  std::string_view reason;
};

TEST(ParseTerritoryLine, SaysWhatAKeyOrItsTroopsLack) {
  // "allied" with no '=' counts as no key. Unlike allied troops, which end at a blank, the axis
  // troops in these cases run to the end of the line, so "0 1" is refused while trailing blanks
  // are not.
  const FaultCase cases[] = {
      {"no allied key", "Loc1 1 allies=2 axis=0", "it has no \"allied=\""},
      {"allied key cut short", "Loc1 1 axis=0 allied", "it has no \"allied=\""},
      {"no axis key", "Loc1 1 allied=2 axi=0", "it has no \"axis=\""},
      {"only an '=' at the start", "= 1 allied=2", "it has no \"axis=\""},
      {"allied troops no number", "Loc1 1 allied=x axis=0", "after \"allied=\" are not"},
      {"axis troops no number", "Loc1 1 allied=1 axis=0 1", "after \"axis=\" are not"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      ParseTerritoryLine(c.line);
      ADD_FAILURE() << "no error";
    } catch (const ConversionError& error) {
      // Only the named reason is searched for, so the rest of the message may change freely.
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

// Only name, owner and position are set: these are all that FrontMarkers reads in the test below.
LocationEntry Place(std::string name, std::string army, std::string position) {
  LocationEntry location;
  location.LocationName = std::move(name);
  location.LocationArmy = std::move(army);
  location.LocationPosition = std::move(position);
  return location;
}

// A marker line longer than the room kept for one on the stack comes out the same as a short one.
// The lines of both files for places of every length, short ones put together on the stack and
// long ones piece by piece, and troop counts of every size: what plain joins of the fields give.
TEST(TerritoryLines, JoinTheFieldsOfPlacesOfEveryLength) {
  struct Case {
    const char* label;
    size_t name_length;
    const char* army;
    const char* position;
    int allied;
    int axis;
  };
  // 120 sevens plus ".00 1.00" make 128 characters, so any line holding this position passes 128.
  const std::string long_position = std::string(120, '7') + ".00 1.00";
  const Case cases[] = {
      {"plain", 4, "1", "1000.00 2000.00", 20, 0},
      {"contested, long position", 12, "0", "123456789.00 987654321.00", 50, 50},
      {"name just short of the stack line", 80, "2", "5.00 6.00", 7, 8},
      // 91 + 1 + 1 + 8 + 11 + 6 + 10 characters: the 128 of the stack line.
      {"a line filling the stack line", 91, "1", "1.00 2.00", std::numeric_limits<int>::min(),
       std::numeric_limits<int>::max()},
      {"a line one past the stack line", 92, "1", "1.00 2.00", std::numeric_limits<int>::min(),
       std::numeric_limits<int>::max()},
      {"name far past the stack line", 300, "2", "3.00 4.00", 12, 3},
      {"long position past the stack line", 20, "1", long_position.c_str(), 1, 2},
      {"empty owner", 6, "", "9.00 9.00", 0, 0},
  };
  // An empty owner still gets its blank, giving two blanks in a row after the name.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LocationEntry location;
    std::string name;
    // Names cycle through a to z, so a name of length 28 ends in "ab".
    for (size_t i = 0; i < c.name_length; ++i) name += static_cast<char>('a' + i % 26);
    location.LocationName = name;
    location.LocationArmy = c.army;
    location.LocationPosition = c.position;
    // Slot 1 holds the allied troops and slot 2 the axis troops; slot 0 is not written to the
    // line.
    location.TerritoryStrength = {0, c.allied, c.axis};
    // The "before|" prefix shows that each writer appends to the string and leaves what was there.
    std::string territory = "before|";
    AppendTerritoryLine(territory, location);
    EXPECT_EQ(territory, "before|" + name + " " + c.army + " allied=" + std::to_string(c.allied) +
                             " axis=" + std::to_string(c.axis));
    std::string locations = "before|";
    AppendLocationsLine(locations, location);
    EXPECT_EQ(locations, "before|" + name + " " + c.army + " " + location.LocationPosition.str());
  }
}

// Alden, held by side 1, gives one marker with side 1. Bexley, contested with "0", gives two
// markers at the same position, one for each of sides 1 and 2. Carrow's 70-character owner is
// copied as the marker's side. Marker numbers run on across places.
TEST(FrontMarkers, LongPositionsAndSidesMakeWholeLines) {
  const std::string long_position = std::string(90, '7') + ".00 " + std::string(40, '8') + ".00";
  FrontMarkers markers;
  markers.AddLocation(Place("Alden", "1", "100.00 200.00"));
  markers.AddLocation(Place("Bexley", "0", long_position));
  markers.AddLocation(Place("Carrow", std::string(70, '2'), "5.00 6.00"));
  EXPECT_EQ(markers.Text(), std::string(kFrontMarkerHeader) +
                                "  FrontMarker0 100.00 200.00 1\r\n"
                                "  FrontMarker1 " +
                                long_position + " 1\r\n  FrontMarker2 " + long_position +
                                " 2\r\n  FrontMarker3 5.00 6.00 " + std::string(70, '2') + "\r\n");
}

}  // namespace

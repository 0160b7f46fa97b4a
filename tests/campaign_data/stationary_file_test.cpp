/*
 * Tests how stationary.tavrek is read into the form's StationaryObjectTable, and how it is listed
 * against map locations, saved and reset, on the made-up Lakeland map. LoadStationary fills lines,
 * armies and positions. StationaryList finds each object's nearest location. SaveStationary writes
 * back objects up to InitialStationary, and StationaryReset rewrites the lines as active. Most
 * tests call TargetLocations first so that the locations exist. The remaining tests cover missing
 * or oversized files, bad coordinates, and saves made through a write-behind pass.
 */
#include "campaign_data/stationary_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign_data/map_routes.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/campaign_data/lakeland_map.h"

namespace {

using ::testing::HasSubstr;

std::string FileWith(const std::vector<std::string>& objects) {
  // Puts the section header line first, followed by the given object lines joined with CR LF.
  return "[NStationary]\r\n" + JoinLinesCrLf(objects);
}

// The made-up map with its locations built and the fixture's stationary.tavrek in place.
struct StationaryWorld : LakelandWorld {
  StationaryWorld() {
    campaign.Write("stationary.tavrek", ReadFileBytes(Fixture("stationary.tavrek")));
    // Builds the map's locations, which the loaders and the list need.
    TargetLocations(*form);
  }
};

TEST(LoadStationary, ReadsArmyAndPositionOfActiveAndInactiveObjects) {
  StationaryWorld world;
  TMainForm& form = *world.form;
  // A mission line set before the load shows that the load clears it.
  form.StationaryObjectTable[1].StationaryMissionLine = "  left over from the last mission";
  LoadStationary(form);
  // The fixture holds six objects, at indexes 0 to 5. The army is the token after the object's
  // name, and the position is the next two tokens joined by one space.
  ASSERT_EQ(form.LastStationary, 5);
  EXPECT_EQ(form.InitialStationary, 5);
  EXPECT_EQ(form.StationaryObjectTable[0].StationaryLine,
            "  1_Static vehicles.artillery.Artillery$Flak37 2 20500.00 20300.00 360.00 0 1 1");
  EXPECT_EQ(form.StationaryObjectTable[0].StationaryArmy, "2");
  EXPECT_EQ(form.StationaryObjectTable[0].StationaryPosition, "20500.00 20300.00");
  // "X " marks an inactive object; it reads the same way.
  EXPECT_EQ(form.StationaryObjectTable[1].StationaryArmy, "2");
  EXPECT_EQ(form.StationaryObjectTable[1].StationaryPosition, "9000.00 19000.00");
  EXPECT_EQ(form.StationaryObjectTable[1].StationaryMissionLine, "");
  EXPECT_EQ(form.StationaryObjectTable[5].StationaryArmy, "2");
  EXPECT_THAT(form.ErrorText, HasSubstr("] Stationary Objects Check.\r\n"));
}

TEST(LoadStationary, ALoadFollowedByASaveLeavesTheFileAsItWas) {
  StationaryWorld world;
  TMainForm& form = *world.form;
  LoadStationary(form);
  // Objects added for the coming mission are never saved.
  form.StationaryObjectTable[6].StationaryLine = "  99_Static vehicles.artillery.Artillery$Pak40 2";
  form.LastStationary = 6;
  SaveStationary(form);
  EXPECT_EQ(world.campaign.Read("stationary.tavrek"),
            ReadFileBytes(LakelandWorld::Fixture("stationary.tavrek")));
}

TEST(LoadStationary, APositionAtTheEndOfTheLineIsRead) {
  LakelandWorld world;
  world.campaign.Write("stationary.tavrek",
                       FileWith({"  1_Static Artillery$Flak37 1 10.00 20.00"}));
  TargetLocations(*world.form);
  LoadStationary(*world.form);
  EXPECT_EQ(world.form->StationaryObjectTable[0].StationaryPosition, "10.00 20.00");
}

// The lines as loaded are read where the read file holds them, and so is each position the line
// holds as it is kept ("x y"); one written otherwise is kept as "x y" all the same.
TEST(LoadStationary, ReadsLinesAndPositionsWithinTheFilesText) {
  // position_in_line tells whether the read position points into the file's bytes, or is a string
  // built from the pieces. Two spaces between x and y, a missing y, or no coordinates all give
  // built text: "10.00 20.00", "10.00 " and " ".
  struct Case {
    std::string line;
    std::string position;
    bool position_in_line;
  };
  const std::vector<Case> cases{
      {"  1_Static Artillery$Flak37 1 10.00 20.00 360.00 0", "10.00 20.00", true},
      {"X 2_Static Artillery$Flak37 2 -5.00 7.50", "-5.00 7.50", true},
      {"  3_Static Artillery$Flak37 1 10.00  20.00 360.00 0", "10.00 20.00", false},
      {"  4_Static Artillery$Flak37 1 10.00", "10.00 ", false},
      {"  5_Static Artillery$Flak37", " ", false},
  };
  LakelandWorld world;
  std::vector<std::string> lines;
  for (const Case& c : cases) lines.push_back(c.line);
  world.campaign.Write("stationary.tavrek", FileWith(lines));
  TMainForm& form = *world.form;
  TargetLocations(form);
  // As in a run: the file is read once, and what reads it again gets the same text.
  const FileReadScope read_once(form.FileReads);
  LoadStationary(form);
  const std::shared_ptr<const TextLines> file =
      form.FileReads.Lines(form.CampaignFolder + "stationary.tavrek");
  const std::string_view bytes = file->Bytes();
  // Checks that a view lies wholly inside the file's bytes. Empty text never counts as inside.
  const auto within_file = [bytes](std::string_view text) {
    return !text.empty() && text.data() >= bytes.data() &&
           text.data() + text.size() <= bytes.data() + bytes.size();
  };
  ASSERT_EQ(form.LastStationary, static_cast<int>(cases.size()) - 1);
  for (size_t i = 0; i < cases.size(); ++i) {
    const StationaryEntry& object = form.StationaryObjectTable[static_cast<int>(i)];
    EXPECT_EQ(object.StationaryLine, cases[i].line);
    EXPECT_TRUE(within_file(object.StationaryLine)) << cases[i].line;
    EXPECT_EQ(object.StationaryPosition, cases[i].position) << cases[i].line;
    EXPECT_EQ(within_file(object.StationaryPosition), cases[i].position_in_line) << cases[i].line;
  }
}

TEST(StationaryList, FindsEachObjectsNearestLocation) {
  StationaryWorld world;
  TMainForm& form = *world.form;
  StationaryList(form);
  ASSERT_EQ(form.LastStationary, 5);
  EXPECT_EQ(form.InitialStationary, 5);
  const std::vector<int> expected{
      kBirchford,
      // Aston and Aston_Station are both 1414 m away: the first location stays.
      kAston,
      // Redcliff_Beachhead lies 141 m away, but a beachhead is never an object's location.
      kDunmoreAirfield,
      // Aston 5000.25 m, Birchford 5000.25 m: whole metres tie, the first stays.
      kAston, kEastportHarbor, kWestSea};
  // Indexes 0 to LastStationary are compared with the expected list, one location per object.
  for (int i = 0; i <= form.LastStationary; ++i) {
    EXPECT_EQ(form.StationaryObjectTable[i].StationaryNearestLocation, expected[i]) << i;
  }
  EXPECT_THAT(form.ErrorText, HasSubstr("] Checking Stationary List\r\n"));
}

TEST(StationaryList, ABadCoordinateIsLoggedWithTheFileAndItsLine) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  world.campaign.Write(
      "stationary.tavrek",
      FileWith({"  1_Static Artillery$Flak37 2 20500.00 20300.00 0 0",
                "  2_Static Artillery$Flak37 2 20x00.00 20300.00 0 " + std::string(500, 'z')}));
  TargetLocations(form);
  try {
    StationaryList(form);
    ADD_FAILURE() << "no error";
  } catch (const ConversionError& error) {
    const std::string expected =
        "stationary.tavrek line 3 (\"  2_Static Artillery$Flak37 2 20x00.00 20300.00 0 zzzzzzzzzz"
        "...\"): '20x00' is not a valid integer value";
    EXPECT_EQ(error.what(), expected);
    EXPECT_THAT(form.ErrorText, HasSubstr(expected));
  }
}

TEST(StationaryList, KeepsEveryObjectOnTheIndexLoadStationaryGivesIt) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  world.campaign.Write("stationary.tavrek",
                       FileWith({"  1_Static Artillery$Flak37 2 20500.00 20300.00 0 0", "",
                                 "  3_Static", "  4_Static Artillery$Zis3 1 59000.00 15000.00 0"}));
  TargetLocations(form);
  // The list runs before the load and gives each line its own index. The empty line and the line
  // without coordinates take indexes 1 and 2 and get -1, so the later object's index still
  // matches.
  StationaryList(form);
  LoadStationary(form);
  ASSERT_EQ(form.LastStationary, 3);
  EXPECT_EQ(form.StationaryObjectTable[1].StationaryNearestLocation, -1);
  EXPECT_EQ(form.StationaryObjectTable[2].StationaryNearestLocation, -1);
  EXPECT_EQ(form.StationaryObjectTable[3].StationaryNearestLocation, kEastportHarbor);
  EXPECT_EQ(form.StationaryObjectTable[3].StationaryPosition, "59000.00 15000.00");
}

TEST(StationaryList, WithoutLocationsNoObjectHasANearestLocation) {
  StationaryWorld world;
  TMainForm& form = *world.form;
  // No locations at all gives every object -1. A single location (LastLocation 0) is an error
  // instead.
  form.LastLocation = -1;
  StationaryList(form);
  for (int i = 0; i <= form.LastStationary; ++i) {
    EXPECT_EQ(form.StationaryObjectTable[i].StationaryNearestLocation, -1);
  }
  form.LastLocation = 0;
  // The inner catch checks the message and rethrows, so that EXPECT_THROW still sees the
  // exception.
  EXPECT_THROW(
      {
        try {
          StationaryList(form);
        } catch (const ProgramError& error) {
          EXPECT_STREQ(error.what(), "The map has a single location.");
          throw;
        }
      },
      ProgramError);
}

TEST(StationaryLoaders, AMissingFileIsAnError) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  TargetLocations(form);
  for (void (*loader)(TMainForm&) : {&LoadStationary, &StationaryList}) {
    try {
      loader(form);
      ADD_FAILURE() << "no error";
    } catch (const ProgramError& error) {
      // Both loaders fail with the same message, and it reaches the log.
      EXPECT_STREQ(error.what(), "No stationary.tavrek file found.\r\n");
    }
  }
  EXPECT_THAT(form.ErrorText, HasSubstr("] No stationary.tavrek file found.\r\n"));
  // The writer and the reset leave a campaign without the file alone.
  form.InitialStationary = 0;
  SaveStationary(form);
  StationaryReset(form);
  EXPECT_FALSE(std::filesystem::exists(world.campaign.Path() + "stationary.tavrek"));
}

TEST(StationaryLoaders, AFileLongerThanTheTableIsNotLoaded) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  TargetLocations(form);
  std::string text = "[NStationary]\r\n";
  // The loop writes kStationaryCapacity + 1 objects. The message below shows these as 50002
  // objects against a limit of 50001.
  for (int i = 0; i <= kStationaryCapacity; ++i) text += "  1_Static A$B 1 1.00 1.00 0\r\n";
  world.campaign.Write("stationary.tavrek", text);
  for (void (*loader)(TMainForm&) : {&LoadStationary, &StationaryList, &StationaryReset}) {
    EXPECT_THROW(loader(form), ProgramError);
  }
  // A refused file loads nothing, so LastStationary stays -1.
  EXPECT_EQ(form.LastStationary, -1);
  EXPECT_THAT(form.ErrorText,
              HasSubstr("stationary.tavrek holds 50002 objects, more than the 50001 a campaign "
                        "can hold; it is not loaded."));
  form.InitialStationary = -1;
  // With nothing loaded the save refuses, and the oversized file stays byte for byte.
  EXPECT_THROW(SaveStationary(form), ProgramError);
  EXPECT_EQ(world.campaign.Read("stationary.tavrek"), text);
}

TEST(SaveStationary, NothingLoadedNeverEmptiesTheFile) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  const std::string objects = FileWith({"  1_Static A$B 1 1.00 1.00 0"});
  world.campaign.Write("stationary.tavrek", objects);
  try {
    // Without a load the save throws and leaves the file untouched.
    SaveStationary(form);
    FAIL() << "no error";
  } catch (const ProgramError& error) {
    EXPECT_STREQ(error.what(), "No Stationary Objects are present.");
  }
  EXPECT_EQ(world.campaign.Read("stationary.tavrek"), objects);
  // A campaign without static objects saves without complaint.
  world.campaign.Write("stationary.tavrek", "[NStationary]\r\n");
  TargetLocations(form);
  // After a load of a file that holds only the header, InitialStationary is also -1, yet the save
  // goes through and writes back only the header.
  LoadStationary(form);
  EXPECT_EQ(form.InitialStationary, -1);
  SaveStationary(form);
  EXPECT_EQ(world.campaign.Read("stationary.tavrek"), "[NStationary]\r\n");
}

// Within a pass the objects are saved several times: a save of a table that nothing changed since
// the last one holds back the text it held, and a change made after it, to any object, is saved.
TEST(SaveStationary, WithinAPassAChangeSinceTheLastSaveIsSavedAndNothingElseIs) {
  StationaryWorld world;
  TMainForm& form = *world.form;
  LoadStationary(form);
  const std::string path = form.CampaignFolder + "stationary.tavrek";
  // The writes made during the pass are kept in KeptWrites under the file's path until Complete
  // writes them out.
  WriteBehindUnit pass(form.KeptWrites);
  // Replacing the first two characters with "X " marks object 2 inactive, so the first save has a
  // change to keep.
  form.StationaryObjectTable[2].StationaryLine =
      "X " + form.StationaryObjectTable[2].StationaryLine.substr(2);
  SaveStationary(form);
  const std::shared_ptr<const std::string> first = form.KeptWrites.Kept(path);
  ASSERT_TRUE(first);
  SaveStationary(form);
  // With no change since the first save, the second save leaves the same kept text in place,
  // pointer for pointer.
  EXPECT_EQ(form.KeptWrites.Kept(path), first);
  // A change to the first object and one to the last are each found in the kept text after their
  // own save.
  for (const int object : {0, 5}) {
    form.StationaryObjectTable[object].StationaryLine += " changed";
    SaveStationary(form);
    EXPECT_THAT(*form.KeptWrites.Kept(path),
                HasSubstr(form.StationaryObjectTable[object].StationaryLine + "\r\n"))
        << object;
  }
  pass.Complete();
  EXPECT_THAT(world.campaign.Read("stationary.tavrek"), HasSubstr(" changed\r\n"));
}

// A change written through an object taken before a save within the same pass reaches the file
// with the next save.
TEST(SaveStationary, AChangeThroughAnObjectTakenBeforeASaveIsSavedWithTheNext) {
  StationaryWorld world;
  TMainForm& form = *world.form;
  LoadStationary(form);
  WriteBehindUnit pass(form.KeptWrites);
  // The reference is taken before the first save, and the second change is made through it after
  // that save; it must still reach the file.
  StationaryEntry& object = form.StationaryObjectTable[3];
  object.StationaryLine += " moved";
  SaveStationary(form);
  object.StationaryLine += " again";
  SaveStationary(form);
  pass.Complete();
  ASSERT_THAT(object.StationaryLine.str(), ::testing::EndsWith(" moved again"));
  EXPECT_THAT(world.campaign.Read("stationary.tavrek"), HasSubstr(object.StationaryLine + "\r\n"));
}

TEST(StationaryReset, MakesEveryObjectActiveAndKeepsLongLinesWhole) {
  StationaryWorld world;
  TMainForm& form = *world.form;
  LoadStationary(form);
  form.StationaryObjectTable[0].StationaryArmy = "kept";
  // Only the lines are rewritten: the first two characters of each become two spaces, and the army
  // set just before stays as it was.
  StationaryReset(form);
  EXPECT_EQ(form.LastStationary, 5);
  EXPECT_EQ(form.InitialStationary, 5);
  const std::vector<std::string> lines = ReadTextLines(LakelandWorld::Fixture("stationary.tavrek"));
  for (int i = 0; i <= form.LastStationary; ++i) {
    EXPECT_EQ(form.StationaryObjectTable[i].StationaryLine, "  " + lines[i + 1].substr(2)) << i;
  }
  EXPECT_GT(form.StationaryObjectTable[4].StationaryLine.size(), 258u);
  EXPECT_EQ(form.StationaryObjectTable[0].StationaryArmy, "kept");
}

TEST(LoadStationary, ALostFrontCentreEndsTheCampaignAndStops) {
  StationaryWorld world;
  TMainForm& form = *world.form;
  // A front centre of -1 makes the load throw and turns off the GM menu.
  form.FrontCenterCoord = -1;
  try {
    LoadStationary(form);
    FAIL() << "no error";
  } catch (const ProgramError& error) {
    EXPECT_STREQ(error.what(), "The front line has left the map.");
  }
  EXPECT_FALSE(form.GMMenu.Enabled);
}

TEST(LoadStationary, BuildsTheLocationsFirstWhenNoFrontCentreIsKnown) {
  LakelandWorld world;
  TMainForm& form = *world.form;
  world.campaign.Write("stationary.tavrek",
                       ReadFileBytes(LakelandWorld::Fixture("stationary.tavrek")));
  // A front centre of 0, with no locations built, makes the load build them itself: all
  // kLakelandLocations of them, plus the front centre's position.
  form.FrontCenterCoord = 0;
  LoadStationary(form);
  EXPECT_EQ(form.LastLocation, kLakelandLocations - 1);
  EXPECT_EQ(form.FrontCenterPosition, "20000.00 20100.00");
}

}  // namespace

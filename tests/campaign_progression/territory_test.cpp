#include "campaign_progression/territory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "campaign_data/text.h"
#include "campaign_progression/territory_file.h"
#include "campaign_setup/backups.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/campaign_progression/riverland.h"
#include "tests/support/campaign_world.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The territory file of Riverland as the rebuild from its front leaves it: west of the front
// centre Allied, east of it Axis, 20 troops each, 50 of both at the front centre; stations,
// the harbour and the sea hold no troops, the stations and the harbour take the owner of the
// nearest town.
const std::vector<std::string> kRebuiltTerritory{
    "Alden 1 allied=20 axis=0",
    "Carrow_Bridge 0 allied=50 axis=50",
    "Alden_Airfield 1 allied=20 axis=0",
    "Bexley 2 allied=0 axis=20",
    "Alden_Depot 1 allied=20 axis=0",
    "Alden_Ferry 1 allied=20 axis=0",
    "Isle_Ferry 1 allied=20 axis=0",
    "Bexley_Airstrip 2 allied=0 axis=20",
    "Isle 1 allied=20 axis=0",
    "Bexley_Rail_Station 2 allied=0 axis=0",
    "Alden_Rail_Station 1 allied=0 axis=0",
    "North_Sea 0 allied=0 axis=0",
    "Bexley_Harbor 2 allied=0 axis=0",
};

TEST(ReadTerritory, WithoutAFileRebuildsTheOwnersFromTheFrontAndWritesBothFiles) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  ReadTerritory(form);
  EXPECT_EQ(world.CampaignFile("territory.tavrek"), JoinLinesCrLf(kRebuiltTerritory));
  EXPECT_THAT(world.CampaignFile("locations.tavrek"),
              HasSubstr("\r\nCarrow_Bridge 0 24000.00 50000.00\r\n"));
  EXPECT_EQ(form.FrontCenterIndex, world.Index("Carrow_Bridge"));
  // The markers come from the file read back: held land places one, the contested bridge two,
  // the stations, the sea and the harbour none but their numbers.
  EXPECT_EQ(
      form.FrontMarkerText,
      JoinLinesCrLf({"[FrontMarker]", "  FrontMarker0 10000.00 50000.00 1",
                     "  FrontMarker1 24000.00 50000.00 1", "  FrontMarker2 24000.00 50000.00 2",
                     "  FrontMarker3 8000.00 52000.00 1", "  FrontMarker4 30000.00 50000.00 2",
                     "  FrontMarker5 9000.00 48000.00 1", "  FrontMarker6 10000.00 60000.00 1",
                     "  FrontMarker7 10000.00 70000.00 1", "  FrontMarker8 32000.00 52000.00 2",
                     "  FrontMarker9 10000.00 72000.00 1"}));
  EXPECT_THAT(form.ErrorText, HasSubstr("] Read Territory information.\r\n"));
}

TEST(ReadTerritory, CapsTheTroopsInMemoryAndLeavesTheFileToTheNextWrite) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  std::vector<std::string> lines = kRebuiltTerritory;
  lines[0] = "Alden 1 allied=5000 axis=3";
  world.campaign.Write("territory.tavrek", JoinLinesCrLf(lines));
  ReadTerritory(form);
  EXPECT_EQ(world.At("Alden").TerritoryStrength[1], 1000);
  EXPECT_EQ(world.At("Alden").TerritoryStrength[2], 3);
  EXPECT_THAT(world.CampaignFile("territory.tavrek"), HasSubstr("allied=5000"));
  DefineTerritory(form);
  EXPECT_THAT(world.CampaignFile("territory.tavrek"), HasSubstr("Alden 1 allied=1000 axis=3\r\n"));
}

TEST(ReadTerritory, MarkersFollowTheLineNumbersAndThePatrolAreas) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  // A held town, a station, a contested town and an Axis town: numbers 0, 2 and 3, and 4, on
  // a map of these four places.
  form.LastLocation = 3;
  world.campaign.Write(
      "territory.tavrek",
      JoinLinesCrLf({"Alden 1 allied=1 axis=0", "Carrow_Bridge 2 allied=0 axis=0",
                     "Alden_Airfield 0 allied=0 axis=0", "Bexley 2 allied=0 axis=1"}));
  form.LocationTable[1].LocationName = "Carrow_Station";
  form.PatrolText[2] = "5000";
  form.PatrolText[3] = "6000";
  form.PatrolText[12 + 2 + 2] = " 7000 ";
  form.PatrolText[12 + 3 + 2] = "8000";
  ReadTerritory(form);
  EXPECT_EQ(
      form.FrontMarkerText,
      JoinLinesCrLf({"[FrontMarker]", "  FrontMarker0 10000.00 50000.00 1",
                     "  FrontMarker2 8000.00 52000.00 1", "  FrontMarker3 8000.00 52000.00 2",
                     "  FrontMarker4 30000.00 50000.00 2", "  FrontMarker911 5000.00 6000.00 1",
                     "  FrontMarker922 7000.00 8000.00 2"}));
  form.GameID = "IL2";
  ReadTerritory(form);
  EXPECT_EQ(form.FrontMarkerText, "");
}

struct Damage {
  const char* name;
  std::string bytes;   // the file as damaged
  const char* logged;  // what the log tells of it, file and line named
};

void PrintTo(const Damage& damage, std::ostream* os) {
  *os << damage.name;
}

class DamagedTerritory : public ::testing::TestWithParam<Damage> {};

// An empty or damaged territory file is never built anew without the player's word: a rebuild
// sets every place's troops afresh. A run without a window asks nothing: it leaves the file as
// it is, a copy beside it, changes nothing of the map and says what to do.
TEST_P(DamagedTerritory, IsRefusedAndKeptInARunWithoutAWindow) {
  RiverlandWorld world({"tavrek", "x"});
  TMainForm& form = *world.form;
  world.Hold({}, "0");
  world.campaign.Write("territory.tavrek", GetParam().bytes);

  try {
    ReadTerritory(form);
    ADD_FAILURE() << "the damaged file was taken";
  } catch (const ProgramError& error) {
    EXPECT_THAT(error.what(),
                HasSubstr("territory.tavrek in " + world.campaign.Path() + " is damaged: "));
    EXPECT_THAT(error.what(), HasSubstr("Restore it from a backup"));
    EXPECT_THAT(error.what(), HasSubstr("Generate Mission there, which offers to build it anew"));
  }
  EXPECT_EQ(world.CampaignFile("territory.tavrek"), GetParam().bytes);
  EXPECT_EQ(world.CampaignFile("territory.tavrek.damaged"), GetParam().bytes);
  EXPECT_EQ(world.At("Bexley").LocationArmy, "0");
  EXPECT_THAT(form.ErrorText, HasSubstr(GetParam().logged));
  EXPECT_THAT(form.ErrorText, Not(HasSubstr("] Read Territory information.\r\n")));
  EXPECT_THAT(world.dialogs->shown, ::testing::IsEmpty());
}

// In the window the player is asked first. Once he agrees, the file as it was is kept beside it
// and the owners come from the front, never from a table left half read (a territory without
// owners decides the battle).
TEST_P(DamagedTerritory, IsBuiltAnewFromTheFrontWhenThePlayerAgrees) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  world.Hold({}, "0");
  world.campaign.Write("territory.tavrek", GetParam().bytes);
  world.dialogs->ExpectMessage("Build it anew from the front?", ModalResult::kYes);

  ReadTerritory(form);

  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_EQ(world.CampaignFile("territory.tavrek"), JoinLinesCrLf(kRebuiltTerritory));
  EXPECT_EQ(world.CampaignFile("territory.tavrek.damaged"), GetParam().bytes);
  EXPECT_EQ(world.At("Alden").LocationArmy, "1");
  EXPECT_EQ(world.At("Bexley").LocationArmy, "2");
  EXPECT_EQ(world.At("Bexley").TerritoryStrength[2], 20);
  EXPECT_THAT(form.ErrorText, HasSubstr("territory.tavrek is damaged ("));
  EXPECT_THAT(form.ErrorText, HasSubstr("as the player agreed."));
  EXPECT_THAT(form.ErrorText, HasSubstr(GetParam().logged));
  EXPECT_THAT(form.ErrorText, HasSubstr("kept as territory.tavrek.damaged"));
  EXPECT_THAT(form.ErrorText, HasSubstr("] Read Territory information.\r\n"));
}

std::string WithLine(size_t index, const std::string& line) {
  std::vector<std::string> lines = kRebuiltTerritory;
  lines[index] = line;
  return JoinLinesCrLf(lines);
}

std::string Head(size_t count) {
  return JoinLinesCrLf({kRebuiltTerritory.begin(), kRebuiltTerritory.begin() + count});
}

std::vector<Damage> Damages() {
  const std::string whole = JoinLinesCrLf(kRebuiltTerritory);
  return {
      {"Empty", "", "it holds 0 lines for the map's 13 locations"},
      {"CutOnALineBoundary", Head(9), "it holds 9 lines for the map's 13 locations"},
      {"CutInALine", whole.substr(0, whole.size() - 4),
       "its last line, line 13, is cut short (no line end)"},
      {"CtrlZBeforeTheEnd", Head(4) + "\x1a" + whole.substr(Head(4).size()),
       "it stops at a Ctrl-Z in line 5"},
      {"ControlCharacterInAField", WithLine(4, std::string("Alden_Depot 1 allied=2\0 axis=0", 30)),
       "line 5 holds a control character"},
      {"EmptyLine", WithLine(4, ""), "territory.tavrek, line 5: \"\" cannot be read: it is empty"},
      {"NoAlliedTroops", WithLine(4, "Alden_Depot 1 axis=3"), "it has no \"allied=\""},
      {"NoAxisTroops", WithLine(4, "Alden_Depot 1 allied=3"), "it has no \"axis=\""},
      {"TroopsThatAreNoNumber", WithLine(4, "Alden_Depot 1 allied=many axis=3"),
       "not a whole number"},
      {"TroopsWithText", WithLine(4, "Alden_Depot 1 allied=3 axis=3x"), "not a whole number"},
      {"OwnerThatIsNoSide", WithLine(4, "Alden_Depot 7 allied=3 axis=3"), "owner is not 0, 1 or 2"},
      {"Garbage", WithLine(4, "\x01\xff garbage"), "line 5 cannot be read: its owner is not"},
  };
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedTerritory, ::testing::ValuesIn(Damages()),
                         [](const auto& info) { return std::string(info.param.name); });

// A territory file the campaign records as written, and that is gone, was lost: a run without a
// window refuses to go on without it; in the window it is built anew from the front only at the
// player's word.
TEST(ReadTerritory, ALostFileIsBuiltAnewOnlyAtThePlayersWord) {
  for (const bool window : {false, true}) {
    SCOPED_TRACE(window ? "in the window" : "without a window");
    RiverlandWorld world(window ? std::vector<std::string>{"tavrek"}
                                : std::vector<std::string>{"tavrek", "x"});
    TMainForm& form = *world.form;
    world.campaign.Write("campaign.tavrek", "[Map]\r\nRiverland\r\n");
    world.Hold({}, "0");
    ReadTerritory(form);
    ASSERT_THAT(world.CampaignFile("campaign.tavrek"), HasSubstr("\r\nterritory.tavrek="));
    ASSERT_TRUE(DeleteFile(world.campaign.Path() + "territory.tavrek"));
    const std::string lost = "territory.tavrek in " + world.campaign.Path() +
                             " is missing, but campaign.tavrek records it as written";
    if (window) world.dialogs->ExpectMessage(lost, ModalResult::kYes);

    if (!window) {
      EXPECT_THROW(ReadTerritory(form), ProgramError);
      EXPECT_FALSE(FileExists(world.campaign.Path() + "territory.tavrek"));
    } else {
      ReadTerritory(form);
      EXPECT_EQ(world.CampaignFile("territory.tavrek"), JoinLinesCrLf(kRebuiltTerritory));
    }
    EXPECT_TRUE(world.dialogs->AllAnswered());
    EXPECT_THAT(form.ErrorText, HasSubstr(lost));
  }
}

// The player says no: the file stays as it is, a copy beside it, and nothing of it is applied.
TEST(ReadTerritory, ADamagedFileThePlayerWillNotHaveBuiltAnewChangesNothing) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  world.Hold({}, "1");
  world.campaign.Write("territory.tavrek", Head(4));
  world.dialogs->ExpectMessage("territory.tavrek in " + world.campaign.Path() +
                                   " is damaged: it holds 4 lines for the map's 13 locations.",
                               ModalResult::kNo);
  EXPECT_THROW(ReadTerritory(form), ProgramError);
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_EQ(world.CampaignFile("territory.tavrek"), Head(4));
  EXPECT_EQ(world.CampaignFile("territory.tavrek.damaged"), Head(4));
  EXPECT_EQ(world.At("Bexley").LocationArmy, "1");
}

// A file whose rebuild cannot be made (the front centre is no place of the map) is left as it
// is, and nothing of it is applied.
TEST(ReadTerritory, ADamagedFileThatCannotBeRebuiltChangesNothing) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  world.dialogs->ExpectMessage("Build it anew from the front?", ModalResult::kYes);
  world.Hold({}, "1");
  form.FrontCenterName = "Atlantis";
  world.campaign.Write("territory.tavrek", Head(4));
  EXPECT_THROW(ReadTerritory(form), ProgramError);
  EXPECT_EQ(world.CampaignFile("territory.tavrek"), Head(4));
  EXPECT_EQ(world.At("Bexley").LocationArmy, "1");
  // The copy kept once the player agreed holds the file as it is.
  EXPECT_EQ(world.CampaignFile("territory.tavrek.damaged"), Head(4));
}

TEST(ReadTerritory, MatchesLinesByIndexAndLogsWhatDoesNotFit) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  world.Hold({{"Isle", "2", 0, 4}}, "1");
  std::vector<std::string> lines = kRebuiltTerritory;
  lines[2] = "Somewhere_Else 2 allied=0 axis=7";
  world.campaign.Write("territory.tavrek", JoinLinesCrLf(lines));
  ReadTerritory(form);
  EXPECT_EQ(world.At("Alden_Airfield").LocationArmy, "2");
  EXPECT_EQ(world.At("Alden_Airfield").TerritoryStrength[2], 7);
  EXPECT_THAT(form.ErrorText, HasSubstr("territory.tavrek, line 3 names Somewhere_Else but "
                                        "belongs to location 2, Alden_Airfield"));
  EXPECT_EQ(world.At("Isle").LocationArmy, "1");

  // Lines beyond the map's places are left out; the file is kept before the next write, which
  // leaves them out.
  lines = kRebuiltTerritory;
  lines.push_back("Atlantis 1 allied=1 axis=0");
  world.campaign.Write("territory.tavrek", JoinLinesCrLf(lines));
  ReadTerritory(form);
  EXPECT_THAT(form.ErrorText, HasSubstr("territory.tavrek holds 14 lines for 13 locations; the "
                                        "lines after line 13 are ignored."));
  EXPECT_EQ(form.LocationTable[13].LocationArmy, "");
  EXPECT_EQ(world.At("Bexley").TerritoryStrength[2], 20);
  world.dialogs->ExpectMessage("territory.tavrek was not read whole (the lines after line 13 are",
                               ModalResult::kOk);
  DefineTerritory(form);
  EXPECT_EQ(world.CampaignFile("territory.tavrek.damaged"), JoinLinesCrLf(lines));
  EXPECT_EQ(world.CampaignFile("territory.tavrek"), JoinLinesCrLf(kRebuiltTerritory));
}

// A pass reads the file again and again: each read gives what the file holds at that read, for
// as many places as the map has then.
TEST(ReadTerritory, EachReadTakesWhatTheFileHoldsThen) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  std::vector<std::string> changed = kRebuiltTerritory;
  changed[3] = "Bexley 1 allied=9 axis=11";  // as long as the line it replaces
  ASSERT_EQ(changed[3].size(), kRebuiltTerritory[3].size());
  struct Read {
    const char* what;
    std::vector<std::string> lines;
    int last_location;
    const char* place;
    const char* owner;
    int allied;
    int axis;
  };
  const Read reads[] = {
      {"the file as rebuilt", kRebuiltTerritory, 12, "Bexley", "2", 0, 20},
      {"one line changed in place", changed, 12, "Bexley", "1", 9, 11},
      {"the line changed back", kRebuiltTerritory, 12, "Bexley", "2", 0, 20},
      {"a map of four places", kRebuiltTerritory, 3, "Bexley", "2", 0, 20},
      {"the whole map again", kRebuiltTerritory, 12, "Bexley_Harbor", "2", 0, 0},
      {"the changed line on the whole map", changed, 12, "Bexley", "1", 9, 11},
  };
  for (const Read& read : reads) {
    world.campaign.Write("territory.tavrek", JoinLinesCrLf(read.lines));
    form.LastLocation = read.last_location;
    // What a read before left is no answer.
    LocationEntry& place = world.At(read.place);
    place.LocationArmy = "0";
    place.TerritoryStrength = {0, 77, 77};
    ReadTerritory(form);
    EXPECT_EQ(place.LocationArmy, read.owner) << read.what;
    EXPECT_EQ(place.TerritoryStrength[1], read.allied) << read.what;
    EXPECT_EQ(place.TerritoryStrength[2], read.axis) << read.what;
  }
}

// A look at the owners alone reads every place as the full read does, a capped troop count and
// a rebuilt file among them, and leaves the front markers the full read made before.
TEST(ReadTerritoryOwners, ReadsThePlacesAsReadTerritoryAndLeavesTheMarkers) {
  std::vector<std::string> changed = kRebuiltTerritory;
  changed[3] = "Bexley 1 allied=9 axis=11";
  changed[0] = "Alden 0 allied=5000 axis=3";
  struct Case {
    const char* what;
    std::vector<std::string> lines;  // none: no file, rebuilt from the front
  };
  const Case cases[] = {
      {"the file as rebuilt", kRebuiltTerritory},
      {"owners and troops changed, one count over the cap", changed},
      {"no file", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RiverlandWorld world;
    TMainForm& form = *world.form;
    if (!c.lines.empty()) world.campaign.Write("territory.tavrek", JoinLinesCrLf(c.lines));
    const auto scramble = [&form] {
      for (int i = 0; i <= form.LastLocation; ++i) {
        form.LocationTable[i].LocationArmy = "0";
        form.LocationTable[i].TerritoryStrength = {0, 77, 77};
      }
    };
    scramble();
    form.FrontMarkerText = "markers of an earlier read";
    ReadTerritoryOwners(form);
    EXPECT_EQ(form.FrontMarkerText, "markers of an earlier read");
    std::vector<std::string> owners_alone;
    for (int i = 0; i <= form.LastLocation; ++i) {
      const LocationEntry& place = form.LocationTable[i];
      owners_alone.push_back(place.LocationArmy.str() + " " + IntToStr(place.TerritoryStrength[1]) +
                             " " + IntToStr(place.TerritoryStrength[2]));
    }
    scramble();
    ReadTerritory(form);
    EXPECT_THAT(form.FrontMarkerText, HasSubstr("FrontMarker0 "));
    for (int i = 0; i <= form.LastLocation; ++i) {
      const LocationEntry& place = form.LocationTable[i];
      EXPECT_EQ(owners_alone[static_cast<size_t>(i)],
                place.LocationArmy.str() + " " + IntToStr(place.TerritoryStrength[1]) + " " +
                    IntToStr(place.TerritoryStrength[2]))
          << place.LocationName;
    }
  }
}

TEST(DefineTerritory, ZeroesTheTroopsOfPlacesThatHoldNone) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  world.Hold({{"Bexley_Harbor", "2", 5, 6}, {"North_Sea", "0", 1, 1}, {"Bexley", "2", 0, 9}});
  DefineTerritory(form);
  EXPECT_EQ(world.At("Bexley_Harbor").TerritoryStrength[2], 0);
  EXPECT_EQ(world.At("North_Sea").TerritoryStrength[1], 0);
  EXPECT_EQ(world.At("Bexley").TerritoryStrength[2], 9);
  EXPECT_THAT(world.CampaignFile("territory.tavrek"),
              HasSubstr("Bexley_Harbor 2 allied=0 axis=0\r\n"));
}

TEST(SetTgtNation, StationsTakeTheNearestHeldTownAndTiesGoToTheLowerIndex) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  // The station lies as far from the Isle ferry as from the Isle; the ferry comes first.
  world.Hold({{"Isle_Ferry", "2", 0, 0}, {"Isle", "1", 0, 0}, {"Alden", "0", 0, 0}}, "0");
  world.At("Alden_Rail_Station").LocationPosition = "10000.00 71000.00";
  SetTgtNation(form, 0);
  EXPECT_EQ(world.At("Alden_Rail_Station").LocationArmy, "2");
  EXPECT_THAT(form.ErrorText, HasSubstr("] Set Target Nation Began.\r\n"));
  EXPECT_THAT(form.ErrorText, HasSubstr("] Set Target Nation Ended.\r\n"));
}

TEST(SetTgtNation, SeaNodesTakeTheSideOfAColumnThereOutsideANewCampaign) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  world.Hold({}, "1");
  world.AddColumn("Ships.Destroyer", "2", "North_Sea");
  form.NewCampaignFlag = "Y";
  SetTgtNation(form, 0);
  EXPECT_EQ(world.At("North_Sea").LocationArmy, "0");
  form.NewCampaignFlag = "N";
  SetTgtNation(form, 0);
  EXPECT_EQ(world.At("North_Sea").LocationArmy, "2");
}

TEST(SetTgtNation, ASeaNodeWithSeveralColumnsTakesTheSideOfTheLastOneThere) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  world.Hold({}, "1");
  world.AddColumn("Ships.Destroyer", "2", "North_Sea");
  world.AddColumn("Ships.Destroyer", "1", "Bexley_Harbor");
  const int last = world.AddColumn("Ships.Destroyer", "1", "North_Sea");
  form.NewCampaignFlag = "N";
  SetTgtNation(form, 0);
  EXPECT_EQ(world.At("North_Sea").LocationArmy, "1");
  // The columns are read again at every call: one that sailed off no longer counts.
  form.ColumnTable[last].ColumnPlace = "Bexley_Harbor";
  SetTgtNation(form, 0);
  EXPECT_EQ(world.At("North_Sea").LocationArmy, "2");
}

struct FixedOwner {
  const char* name;
  const char* map_title;
  int year;
  const char* owner;
  int troops;  // both sides' troops afterwards
};

class FixedOwners : public ::testing::TestWithParam<FixedOwner> {};

TEST_P(FixedOwners, WinOverEveryOtherRule) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  world.Hold({{"Isle", "0", 5, 5}}, "1");
  world.At("Isle").LocationName = GetParam().name;
  form.MapTitle = GetParam().map_title;
  form.CampaignYear = GetParam().year;
  SetTgtNation(form, 0);
  const LocationEntry& place = form.LocationTable[world.Index(GetParam().name)];
  EXPECT_EQ(place.LocationArmy, GetParam().owner);
  EXPECT_EQ(place.TerritoryStrength[1], GetParam().troops);
  EXPECT_EQ(place.TerritoryStrength[2], GetParam().troops);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FixedOwners,
    ::testing::Values(FixedOwner{"English_Depot", "Riverland", 1944, "1", 5},
                      FixedOwner{"the_English_Channel", "Riverland", 1944, "1", 5},
                      FixedOwner{"the_English_Channel", "Balaton", 1944, "2", 5},
                      FixedOwner{"the_English_Channel", "Berlin1945", 1944, "2", 5},
                      FixedOwner{"Rabaul_Town", "Riverland", 1944, "2", 5},
                      FixedOwner{"Midway", "Riverland", 1944, "1", 0},
                      FixedOwner{"Okinawa", "Riverland", 1944, "2", 0},
                      FixedOwner{"Guam", "Riverland", 1942, "1", 0},
                      FixedOwner{"Guam", "Riverland", 1943, "0", 5},
                      FixedOwner{"Palau", "Riverland", 1944, "2", 0},
                      FixedOwner{"Tarawa_Atoll", "Riverland", 1944, "2", 0}));

// The owner rule on a large random map gives what comparing every place with every other
// gives: the nearest held town in whole metres, ties to the lower index, judged by the owners
// as the pass from the last index down leaves them.
TEST(SetTgtNation, TheNearestTownSearchAgreesWithComparingEveryPair) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(0, 30);
  std::uniform_int_distribution<int> kind(0, 9);
  const char* const owners[] = {"0", "1", "2"};
  form.LastLocation = 1499;
  for (int i = 0; i <= form.LastLocation; ++i) {
    LocationEntry& location = form.LocationTable[i];
    const int k = kind(random);
    location.LocationName = (k < 3 ? "Rail_Station_" : k == 3 ? "Midway" : "Town_") + IntToStr(i);
    if (k == 3) location.LocationName = "Midway";
    location.LocationArmy = owners[kind(random) % 3];
    // Coarse coordinates make many equal distances.
    location.LocationPosition =
        IntToStr(coordinate(random) * 1000) + ".00 " + IntToStr(coordinate(random) * 1000) + ".00";
  }
  form.LocationTable[17].LocationPosition = "bad";

  // The rule itself, pair by pair.
  std::vector<std::string> expected(1500);
  std::vector<std::string> army(1500);
  for (int i = 0; i < 1500; ++i) army[i] = form.LocationTable[i].LocationArmy;
  for (int i = 1499; i >= 0; --i) {
    const ShortText& name = form.LocationTable[i].LocationName;
    if (Contains(name, "Station") && i != 17) {
      long long best = 999999999;
      int nearest = -1;
      const PositionText& own = form.LocationTable[i].LocationPosition;
      const long long xi = StrToInt(own.substr(0, own.find('.')));
      const long long yi =
          StrToInt(own.substr(own.find(' ') + 1, own.rfind('.') - own.find(' ') - 1));
      for (int j = 0; j < 1500; ++j) {
        const ShortText& other = form.LocationTable[j].LocationName;
        if (j == 17 || army[j] == "0" || Contains(other, "Station")) continue;
        const PositionText& p = form.LocationTable[j].LocationPosition;
        const long long xj = StrToInt(p.substr(0, p.find('.')));
        const long long yj = StrToInt(p.substr(p.find(' ') + 1, p.rfind('.') - p.find(' ') - 1));
        const long long d = static_cast<long long>(
            std::sqrt(static_cast<double>((xj - xi) * (xj - xi) + (yj - yi) * (yj - yi))));
        if (d < best) {
          best = d;
          nearest = j;
        }
      }
      if (nearest >= 0) army[i] = army[nearest];
    }
    if (name == "Midway") army[i] = "1";
    expected[i] = army[i];
  }
  SetTgtNation(form, 0);
  for (int i = 0; i < 1500; ++i) {
    ASSERT_EQ(form.LocationTable[i].LocationArmy, expected[i]) << "location " << i;
  }
  EXPECT_THAT(form.ErrorText, HasSubstr("] Failed Target X/Y Coordinates for "));
}

TEST(SetTgtNation, RebuildFollowsTheMapAxisAtTheFrontCentre) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  form.MapAxis = "North";
  SetTgtNation(form, 1);
  // The front centre lies at y 50000: a place level with it is Allied, one a metre north Axis.
  EXPECT_EQ(world.At("Alden").LocationArmy, "1");
  EXPECT_EQ(world.At("Alden_Airfield").LocationArmy, "2");
  EXPECT_EQ(world.At("Alden_Depot").LocationArmy, "1");

  // Japanese island garrisons are stronger from 1944 on.
  for (const char* file : {"Riverland.rds", "Riverland.rls", "Riverland.srd"}) {
    std::string name = file;
    name.replace(0, 9, "Okinawa");
    world.program_folder.Write("data/" + name, ReadFileBytes(RiverlandWorld::Fixture(file)));
  }
  form.MapAxis = "East";
  form.MapName = "Okinawa";
  form.CampaignYear = 1944;
  SetTgtNation(form, 1);
  EXPECT_EQ(world.At("Bexley").TerritoryStrength[2], 50);
  EXPECT_EQ(world.At("Carrow_Bridge").TerritoryStrength[1], 50);
  form.CampaignYear = 1943;
  SetTgtNation(form, 1);
  EXPECT_EQ(world.At("Bexley").TerritoryStrength[2], 20);
}

TEST(ReadTerritory, ARebuildWithoutTheFrontCentreIsAClearErrorAndWritesNothing) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  form.FrontCenterName = "Nowhere";
  EXPECT_THROW(
      {
        try {
          ReadTerritory(form);
        } catch (const ProgramError& error) {
          EXPECT_THAT(error.what(), HasSubstr("The front centre Nowhere is not a location of the "
                                              "map Riverland"));
          throw;
        }
      },
      ProgramError);
  EXPECT_FALSE(FileExists(world.campaign.Path() + "territory.tavrek"));
}

TEST(ReadTerritory, AnEmptyMapWithoutFilesWritesEmptyFilesAndGoesOn) {
  TestWorld world;
  TempFolder campaign;
  TMainForm& form = *world.form;
  form.CampaignFolder = campaign.Path();
  form.MapName = "Nowhere";
  form.TroopBox.Text = "1000";
  world.InstallProgramData();
  campaign.Write("campaign.tavrek", CampaignFileWithEveryPart(form, "[Map]\r\nNowhere\r\n\r\n"));
  ReadTerritory(form);
  EXPECT_EQ(campaign.Read("territory.tavrek"), "");
  EXPECT_EQ(campaign.Read("locations.tavrek"), "");
  EXPECT_EQ(form.FrontMarkerText, "[FrontMarker]\r\n");
  EXPECT_EQ(form.LastLocation, -1);
  DefineTerritory(form);
  EXPECT_EQ(campaign.Read("territory.tavrek"), "");
}

TEST(ReadTerritory, WithoutACampaignFolderWritesNothingInTheWorkingFolder) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  form.CampaignFolder.clear();
  TempFolder working;
  const std::filesystem::path kept = std::filesystem::current_path();
  std::filesystem::current_path(working.Path());
  ReadTerritory(form);
  std::filesystem::current_path(kept);
  EXPECT_TRUE(std::filesystem::is_empty(working.Path()));
  EXPECT_THAT(form.ErrorText,
              HasSubstr("No campaign folder: the territory files are not written."));
}

// Within a unit of work the territory files are written once, at its end, with the territory as
// last defined; a unit that does not complete leaves them as they were.
TEST(TerritoryWriteBehind, WritesTheLastDefinitionOnceTheOutermostUnitCompletes) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  ReadTerritory(form);
  const std::string territory = world.CampaignFile("territory.tavrek");
  const std::string locations = world.CampaignFile("locations.tavrek");
  {
    WriteBehindUnit unit(form.KeptWrites);
    world.Hold({{"Bexley", "1", 7, 0}});
    DefineTerritory(form);
    world.Hold({{"Bexley", "1", 8, 0}});
    DefineTerritory(form);
    {
      WriteBehindUnit inner(form.KeptWrites);
      inner.Complete();
    }
    EXPECT_EQ(world.CampaignFile("territory.tavrek"), territory);
    EXPECT_EQ(world.CampaignFile("locations.tavrek"), locations);
    // Changed after the last definition: not written.
    world.At("Bexley").TerritoryStrength[1] = 9;
    unit.Complete();
  }
  EXPECT_THAT(world.CampaignFile("territory.tavrek"),
              HasSubstr("\r\nBexley 1 allied=8 axis=0\r\n"));
  EXPECT_THAT(world.CampaignFile("locations.tavrek"), HasSubstr("\r\nBexley 1 "));

  {
    WriteBehindUnit failed(form.KeptWrites);
    world.Hold({{"Bexley", "2", 0, 5}});
    DefineTerritory(form);
  }
  EXPECT_THAT(world.CampaignFile("territory.tavrek"),
              HasSubstr("\r\nBexley 1 allied=8 axis=0\r\n"));
  // Outside a unit the files are written at once again.
  DefineTerritory(form);
  EXPECT_THAT(world.CampaignFile("territory.tavrek"),
              HasSubstr("\r\nBexley 2 allied=0 axis=5\r\n"));
}

// A step that reads the territory files, or copies them, inside a unit finds what was defined,
// and the files themselves are still written once, when the unit completes.
TEST(TerritoryWriteBehind, ReadingOrBackingUpTheTerritorySeesWhatIsKept) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  ReadTerritory(form);
  TempFolder backups;
  form.BackupFolder = backups.Path();
  WriteBehindUnit unit(form.KeptWrites);
  world.Hold({{"Bexley", "1", 7, 0}});
  DefineTerritory(form);
  LastBackup(form);
  EXPECT_THAT(backups.Read("territory.bkl"), HasSubstr("\r\nBexley 1 allied=7 axis=0\r\n"));

  world.Hold({{"Bexley", "2", 0, 6}});
  DefineTerritory(form);
  world.Hold({{"Bexley", "1", 1, 1}});
  ReadTerritory(form);
  EXPECT_EQ(world.At("Bexley").LocationArmy, "2");
  EXPECT_EQ(world.At("Bexley").TerritoryStrength[2], 6);
  EXPECT_THAT(world.CampaignFile("territory.tavrek"),
              Not(HasSubstr("\r\nBexley 2 allied=0 axis=6\r\n")));
  unit.Complete();
  EXPECT_THAT(world.CampaignFile("territory.tavrek"),
              HasSubstr("\r\nBexley 2 allied=0 axis=6\r\n"));
}

// The steps of a pass save the territory again and again, mostly unchanged. A save that would
// keep the same texts keeps what it kept before (the very same text, built once); a change of
// any field the files hold, in either file, is saved.
TEST(TerritoryWriteBehind, ASaveThatChangesNothingBuildsNoNewText) {
  RiverlandWorld world;
  TMainForm& form = *world.form;
  ReadTerritory(form);
  const std::string territory = form.CampaignFolder + "territory.tavrek";
  const std::string locations = form.CampaignFolder + "locations.tavrek";
  WriteBehindUnit unit(form.KeptWrites);
  DefineTerritory(form);
  const std::shared_ptr<const std::string> first_territory = form.KeptWrites.Kept(territory);
  const std::shared_ptr<const std::string> first_locations = form.KeptWrites.Kept(locations);
  ASSERT_TRUE(first_territory && first_locations);
  DefineTerritory(form);
  SetTgtNation(form, 0);
  DefineTerritory(form);
  EXPECT_EQ(form.KeptWrites.Kept(territory), first_territory);
  EXPECT_EQ(form.KeptWrites.Kept(locations), first_locations);

  const struct {
    const char* change;
    void (*make)(LocationEntry&);
    const char* line;
  } changes[] = {
      {"owner", [](LocationEntry& place) { place.LocationArmy = "0"; }, "Bexley 0 "},
      {"Allied troops", [](LocationEntry& place) { place.TerritoryStrength[1] = 3; }, "allied=3 "},
      {"Axis troops", [](LocationEntry& place) { place.TerritoryStrength[2] = 4; }, "axis=4\r\n"},
      {"position", [](LocationEntry& place) { place.LocationPosition = "1.00 2.00"; },
       "Bexley 0 1.00 2.00\r\n"},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.change);
    const std::shared_ptr<const std::string> before_territory = form.KeptWrites.Kept(territory);
    const std::shared_ptr<const std::string> before_locations = form.KeptWrites.Kept(locations);
    change.make(world.At("Bexley"));
    DefineTerritory(form);
    const std::string saved =
        form.KeptWrites.Bytes(territory) + "|" + form.KeptWrites.Bytes(locations);
    EXPECT_THAT(saved, HasSubstr(change.line));
    EXPECT_TRUE(form.KeptWrites.Kept(territory) != before_territory ||
                form.KeptWrites.Kept(locations) != before_locations);
  }
  unit.Complete();
  EXPECT_THAT(world.CampaignFile("locations.tavrek"), HasSubstr("Bexley 0 1.00 2.00\r\n"));
}

}  // namespace

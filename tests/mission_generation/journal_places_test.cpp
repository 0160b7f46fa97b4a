#include "mission_generation/journal_places.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;

// A record written in a campaign folder, found now in another: where a file it names is looked
// for. Paths are below a temporary root; `present` are the files and folders there now. With the
// unit's program folder then and the one running now, what lay in the program folder (the
// settings, the backups it was turning, of which some are not there now) is looked for where the
// program folder is now, the whole folder at once.
struct PlaceCase {
  const char* name;
  const char* held_then;  // the campaign folder when the record was written
  const char* held_now;   // where the record is found
  const char* file_then;  // a file or folder the record names, where it was
  const char* file_now;   // where it is to be looked for now
  std::vector<const char*> present;
  const char* program_then = nullptr;  // none in a record of an older program
  const char* program_running = nullptr;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.name;
}

class JournalPlacesTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(JournalPlacesTest, AFileTheRecordNamesIsLookedForWhereItWentOrWhereItStayed) {
  const PlaceCase& c = GetParam();
  const TempFolder root;
  for (const std::string present : c.present) {
    if (present.back() == '/') {
      fs::create_directories(root.Path() + present);
    } else {
      root.Write(present, "present");
    }
  }
  const std::string then = root.Path() + c.held_then;
  const std::string recorded = JournalPlaces::RecordedName(then, root.Path() + c.file_then);
  EXPECT_FALSE(fs::path(recorded).is_absolute()) << recorded;
  const JournalPlaces places =
      c.program_then == nullptr
          ? JournalPlaces(then, root.Path() + c.held_now)
          : JournalPlaces(then, root.Path() + c.held_now, root.Path() + c.program_then,
                          root.Path() + c.program_running);
  EXPECT_EQ(places.Now(recorded), root.Path() + c.file_now) << recorded;
  EXPECT_EQ(places.NowOfPathThen(root.Path() + c.file_then), root.Path() + c.file_now);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, JournalPlacesTest,
    ::testing::Values(PlaceCase{"NotMoved",
                                "P/campaign/O/",
                                "P/campaign/O/",
                                "P/tavrek.ini",
                                "P/tavrek.ini",
                                {"P/campaign/O/"}},
                      PlaceCase{"AFileOfTheCampaignFolderGoesWithIt",
                                "P/campaign/O/",
                                "Q/x/y/O2/",
                                "P/campaign/O/squadrons.tavrek",
                                "Q/x/y/O2/squadrons.tavrek",
                                {"Q/x/y/O2/"}},
                      PlaceCase{"TheCampaignFolderItselfGoesWithIt",
                                "P/campaign/O/",
                                "P/campaign/O2/",
                                "P/campaign/O/",
                                "P/campaign/O2/",
                                {"P/campaign/O2/"}},
                      PlaceCase{"ASettingsFileStaysWhenTheCampaignFolderIsRenamed",
                                "P/campaign/O/",
                                "P/campaign/O2/",
                                "P/tavrek.ini",
                                "P/tavrek.ini",
                                {"P/tavrek.ini", "P/campaign/O2/"}},
                      PlaceCase{"ASettingsFileStaysWhenTheCampaignFolderMovesDeeper",
                                "P/campaign/O/",
                                "P/a/b/O/",
                                "P/tavrek.ini",
                                "P/tavrek.ini",
                                {"P/tavrek.ini", "P/a/b/O/"}},
                      PlaceCase{"ASettingsFileStaysWhenTheCampaignFolderMovesToAnotherTree",
                                "P/campaign/O/",
                                "U/O/",
                                "P/campaign/tavrek.ini",
                                "P/campaign/tavrek.ini",
                                {"P/campaign/tavrek.ini", "U/O/"}},
                      PlaceCase{"AFileGoesWithARenamedProgramFolder",
                                "P/campaign/O/",
                                "Q/campaign/O/",
                                "P/tavrek.ini",
                                "Q/tavrek.ini",
                                {"Q/tavrek.ini", "Q/campaign/O/"}},
                      PlaceCase{"AFileGoesWithACopiedProgramFolder",
                                "P/campaign/O/",
                                "Q/campaign/O/",
                                "P/game/DGen/debrifing.txt",
                                "Q/game/DGen/debrifing.txt",
                                {"P/game/DGen/debrifing.txt", "Q/game/DGen/debrifing.txt",
                                 "Q/campaign/O/"}},
                      PlaceCase{"AGameFolderBesideAMovedProgramFolderStays",
                                "T/P/campaign/O/",
                                "T/sub/P/campaign/O/",
                                "T/game/tavrek.ini",
                                "T/game/tavrek.ini",
                                {"T/game/tavrek.ini", "T/sub/P/campaign/O/", "T/sub/game/"}},
                      PlaceCase{"AGameFolderOutsideACopiedProgramFolderStays",
                                "T/P/campaign/O/",
                                "U/V/Q/campaign/O/",
                                "T/G/tavrek.ini",
                                "T/G/tavrek.ini",
                                {"T/G/tavrek.ini", "U/V/Q/campaign/O/"}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ProgramFolderMoves, JournalPlacesTest,
    ::testing::Values(PlaceCase{"AGenerationNotThereNowIsLookedForInTheRenamedProgramFolder",
                                "P/O/",
                                "Q/O/",
                                "P/Backup/O/squadrons.previous.bkl",
                                "Q/Backup/O/squadrons.previous.bkl",
                                {"Q/O/", "Q/Backup/O/"},
                                "P/",
                                "Q/"},
                      PlaceCase{"ACopiedProgramFolderTakesItsOwnBackups",
                                "P/O/",
                                "P2/O/",
                                "P/Backup/O/contents.bkl",
                                "P2/Backup/O/contents.bkl",
                                {"P/O/", "P/Backup/O/", "P2/O/"},
                                "P/",
                                "P2/"},
                      PlaceCase{"AProgramFolderMovedAwayFromTheGamesCareerIsTheRunningOne",
                                "G/Missions/Campaign/UM/Tavrek/",
                                "G/Missions/Campaign/UM/Tavrek/",
                                "T/P/Backup/O/squadrons.bkl",
                                "U/Q/Backup/O/squadrons.bkl",
                                {"G/Missions/Campaign/UM/Tavrek/", "U/Q/"},
                                "T/P/",
                                "U/Q/"},
                      PlaceCase{"AnotherProgramFolderOnTheSameCareerLeavesTheFirstOnesFiles",
                                "G/Missions/Campaign/UM/Tavrek/",
                                "G/Missions/Campaign/UM/Tavrek/",
                                "T/P/tavrek.ini",
                                "T/P/tavrek.ini",
                                {"G/Missions/Campaign/UM/Tavrek/", "T/P/", "U/Q/"},
                                "T/P/",
                                "U/Q/"},
                      PlaceCase{"TheCampaignFolderGoesWithTheRecordWhereverTheProgramFolderIs",
                                "T/P/O/",
                                "U/O/",
                                "T/P/O/squadrons.tavrek",
                                "U/O/squadrons.tavrek",
                                {"U/O/", "U/Q/"},
                                "T/P/",
                                "U/Q/"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JournalPlaces, AWholePathStaysAsItIs) {
  const JournalPlaces places("/a/campaign/", "/b/campaign/");
  EXPECT_TRUE(places.Moved());
  EXPECT_EQ(places.Now("/c/tavrek.ini"), "/c/tavrek.ini");
  EXPECT_FALSE(JournalPlaces("/a/campaign/", "/a/campaign/").Moved());
}

}  // namespace

namespace {

// A record names what it covers from the folder that holds it: a file or folder below it by its
// path there, one elsewhere by the steps up to the folder both lie in, a folder with its closing
// "/", the holder itself as "./". Paths with "." or ".." parts or doubled separators name the
// same place as their plain form; a path that is not whole is kept as it is.
TEST(JournalRecordedName, NamesThePlaceFromTheHoldingFolder) {
  struct Case {
    const char* holder;
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"/p/sample/campaign/Okinawa45/", "/p/sample/campaign/Okinawa45/pilot.tavrek",
       "pilot.tavrek"},
      {"/p/sample/campaign/Okinawa45", "/p/sample/campaign/Okinawa45/data/", "data/"},
      {"/p/sample/campaign/Okinawa45/", "/p/sample/campaign/Okinawa45/", "./"},
      {"/p/sample/campaign/Okinawa45/", "/p/sample/campaign/Okinawa45", ""},
      {"/p/sample/campaign/Okinawa45/", "/p/Backup/Okinawa45_UM/squadrons.bkl",
       "../../../Backup/Okinawa45_UM/squadrons.bkl"},
      {"/p/sample/campaign/Okinawa45/", "/p/sample/game/Missions/Single/UM/",
       "../../game/Missions/Single/UM/"},
      {"/p/sample/campaign/Okinawa45/", "/p/sample/", "../../"},
      {"/p/sample/campaign/Okinawa45/", "/p/sample", "../.."},
      {"/p/sample/campaign/Okinawa45/", "/p/sample/campaign/Okinawa450/pilot.tavrek",
       "../Okinawa450/pilot.tavrek"},
      {"/p/sample/campaign/Okinawa45/", "/q/tavrek.ini", "../../../../q/tavrek.ini"},
      {"/p/sample/campaign/Okinawa45/", "/p/sample/campaign/./Okinawa45//data/../pilot.tavrek",
       "pilot.tavrek"},
      {"/p/sample/campaign/../campaign/Okinawa45/", "/p/sample/game/conf.ini",
       "../../game/conf.ini"},
      {"/p/sample/campaign/Okinawa45/", "sample/pilot.tavrek", "sample/pilot.tavrek"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JournalPlaces::RecordedName(c.holder, c.path), c.name) << c.holder << " " << c.path;
  }
}

// Only a whole path with nothing for the general path arithmetic to settle is read on its text.
TEST(JournalPlainPathParts, AreThePartsOfAWholePathSpelledPlainly) {
  using Parts = std::vector<std::string_view>;
  EXPECT_EQ(PlainPathParts("/p/sample/pass_snapshot/"), Parts({"p", "sample", "pass_snapshot"}));
  EXPECT_EQ(PlainPathParts("/p/sample/pilot.tavrek"), Parts({"p", "sample", "pilot.tavrek"}));
  EXPECT_EQ(PlainPathParts("/p"), Parts({"p"}));
  for (const char* other : {"", "/", "p/sample", "/p//sample", "/p/./sample", "/p/../sample",
                            "/p/sample/.", "/p/sample/..", "/p\\sample", "//p"}) {
    EXPECT_FALSE(PlainPathParts(other)) << other;
  }
}

}  // namespace

/*
 * Tests for naming roster pilots: the built-in name lists per nation group, PilotName drawing a
 * name, portrait and home town into a slot, custom name files from the campaign's data folder
 * replacing those lists, PilotNameCheck redrawing duplicates, RosterNameIndex in its counted,
 * looking and held forms, and CityNames filling the town table that PilotCity draws from. Most
 * tests build a RosterWorld, add squadrons by name and nation code, and write game or campaign
 * files into it. They point CampaignDataFolder at the campaign's data folder before calling a
 * loader, and then read back pilots, the log or the form's tables. A loader has to run before
 * PilotName for its lists or towns to be used in the draw.
 */
#include "mission_results/name_lists.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "campaign_data/text.h"
#include "mission_results/built_in_names.h"
#include "mission_results/pilot_nations.h"
#include "mission_results/results_pass_state.h"
#include "mission_results/roster_lookup.h"
#include "mission_results/roster_text.h"
#include "platform/file_system.h"
#include "tests/mission_results/roster_world.h"

using ::testing::Contains;

namespace {

// Plain membership test, used to check that a drawn name came from a given list.
bool Holds(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Every portrait of the folder, "00" to "30", under the game folder.
void InstallPortraits(const RosterWorld& w, const std::string& folder) {
  // ZeroPad gives two digits, so the files are 00.bmp to 30.bmp, 31 in all.
  for (int number = 0; number <= 30; ++number) {
    w.WriteGameFile(folder + ZeroPad(number, 2) + ".bmp", "portrait");
  }
}

TEST(BuiltInNames, EveryNationGroupHasManyDistinctPlainNames) {
  const PilotNameLists& lists = BuiltInPilotNames();
  // Pointers to members let one loop check all 26 lists of PilotNameLists, which form 13 pairs.
  const std::vector<std::string> PilotNameLists::*all[] = {
      &PilotNameLists::RFNm,  &PilotNameLists::RLNm,  &PilotNameLists::PFNm,
      &PilotNameLists::PLNm,  &PilotNameLists::BFNm,  &PilotNameLists::BLNm,
      &PilotNameLists::DuFNm, &PilotNameLists::DuLNm, &PilotNameLists::FrFNm,
      &PilotNameLists::FrLNm, &PilotNameLists::AFNm,  &PilotNameLists::ALNm,
      &PilotNameLists::GFNm,  &PilotNameLists::GLNm,  &PilotNameLists::HFNm,
      &PilotNameLists::HLNm,  &PilotNameLists::ItFNm, &PilotNameLists::ItLNm,
      &PilotNameLists::RoFNm, &PilotNameLists::RoLNm, &PilotNameLists::SkFNm,
      &PilotNameLists::SkLNm, &PilotNameLists::FFNm,  &PilotNameLists::FLNm,
      &PilotNameLists::JFNm,  &PilotNameLists::JLNm};
  for (const auto list : all) {
    const std::vector<std::string>& names = lists.*list;
    EXPECT_GE(names.size(), 30u);
    // A set drops repeats, so equal sizes mean that no name appears twice in a list.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "a name twice in list starting " << names.front();
    for (const std::string& name : names) {
      EXPECT_EQ(name, Trim(name));
      EXPECT_FALSE(name.empty());
      // None of these characters may appear in a built-in name; in a custom file, brackets come
      // out as underscores (see AShortFileIsReportedAndTheBuiltInNamesStay).
      EXPECT_EQ(name.find_first_of("@*&#^\\[],"), std::string::npos) << name;
      // Only 7-bit characters pass. The cast to unsigned char matters because plain char may be
      // signed, and a byte above 127 would then compare as negative and slip through.
      EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 128;
      })) << name;
      // A Scottish or Irish "Mc" stands before a capital: McGee, McCarthy.
      if (name.size() > 2 && name.starts_with("Mc")) {
        EXPECT_TRUE(name[2] >= 'A' && name[2] <= 'Z') << name;
      }
    }
  }
  // A long campaign of one nation never runs short: thousands of names per pair.
  EXPECT_GE(lists.RoFNm.size() * lists.RoLNm.size(), 2000u);
  // The product of the two list sizes counts the possible pairs: 300 names in each list would give
  // 90000 pairs, short of the 100000 required here.
  EXPECT_GE(lists.AFNm.size() * lists.ALNm.size(), 100000u);
  // A last name may hold blanks and lowercase words, so the trim and character checks above still
  // allow names of several words.
  EXPECT_THAT(lists.DuLNm, Contains("van den Berg"));
}

TEST(PilotName, ANewZealandPilotIsNamedAsABritonWithAnAustralianPortraitAndHisOwnTown) {
  RosterWorld w;
  w.AddSquadron({.name = "488Squadronfe0", .nation = "rz"});
  InstallPortraits(w, "DGen/RA/");
  // Leeds under [GB] sits beside [RZ]'s Nelson, so a town drawn from the wrong section would fail
  // the check.
  w.WriteCampaignFile("data/cities.dat", "[GB]\r\nLeeds\r\n[RZ]\r\nNelson\r\n");
  // The loaders read from CampaignDataFolder, so it has to be set before CityNames runs.
  w.form.CampaignDataFolder = w.campaign.Path() + "data/";
  CityNames(w.form);
  const PilotNameLists& lists = BuiltInPilotNames();
  // Twenty draws into the same slot, so a single lucky hit on the right lists cannot pass the test
  // on its own.
  for (int draw = 0; draw < 20; ++draw) {
    PilotName(w.form, 0, 3);
    const PilotEntry& pilot = w.Pilot(0, 3);
    EXPECT_TRUE(Holds(lists.BFNm, FirstNameOf(pilot.RosterName))) << pilot.RosterName;
    EXPECT_TRUE(Holds(lists.BLNm, LastNameOf(pilot.RosterName))) << pilot.RosterName;
    // Portraits were written with forward slashes, but the stored photo path uses backslashes. The
    // first 8 characters are the folder prefix.
    EXPECT_EQ(pilot.RosterPhoto.substr(0, 8), "DGen\\RA\\");
    EXPECT_EQ(pilot.RosterHomeTown, "Nelson");
  }
}

TEST(PilotName, PortraitsFromTheNationsFolderWhenTheGameHasThem) {
  RosterWorld w;
  w.AddSquadron({.name = "USN_VF_83A0", .nation = "un"});
  w.AddSquadron({.name = "fr010", .nation = "fr"});
  InstallPortraits(w, "DGen/UN/");
  std::set<std::string> american;
  // With 300 draws, all 30 portraits very likely appear. The set must end with exactly 30 of the
  // 31 files: 01 to 30.
  for (int draw = 0; draw < 300; ++draw) {
    PilotName(w.form, 0, 0);
    american.insert(w.Pilot(0, 0).RosterPhoto.str());
    PilotName(w.form, 1, 0);
    // No portraits were installed for the French squadron's nation, so its photo is the generic
    // DGen\Photo every time.
    EXPECT_EQ(w.Pilot(1, 0).RosterPhoto, "DGen\\Photo") << "no French portraits in this game";
  }
  EXPECT_EQ(american.size(), 30u);
  EXPECT_EQ(american.count("DGen\\UN\\00"), 0u) << "American portraits start at 01";
  EXPECT_EQ(american.count("DGen\\UN\\30"), 1u);
}

TEST(PilotName, TheSpareSlotTakesNamesForTheBomberCrew) {
  RosterWorld w;
  w.AddSquadron({.name = "r010", .nation = "ru"});
  // Slot 16, the spare slot, still gets a last name from RLNm for an ru squadron.
  PilotName(w.form, 0, 16);
  EXPECT_TRUE(Holds(BuiltInPilotNames().RLNm, LastNameOf(w.Pilot(0, 16).RosterName)));
}

TEST(CustomPilotNames, TenNamesOrMoreReplaceTheNationsLists) {
  RosterWorld w;
  w.AddSquadron({.name = "r010", .nation = "ru"});
  std::string file;
  // Eleven two-word lines plus one three-word line make 12 names, which meets the ten needed to
  // replace the built-in lists.
  for (int n = 0; n < 11; ++n) file += "Custom" + IntToStr(n) + " Family" + IntToStr(n) + "\r\n";
  file += "Ivan Ivanovich Ivanov\r\n";
  w.WriteCampaignFile("data/RU_names.dat", file);
  w.form.CampaignDataFolder = w.campaign.Path() + "data/";
  CustomPilotNames(w.form);
  EXPECT_EQ(w.form.CustomNameCount[static_cast<int>(CustomNameCode::kRU)], 12);
  // The RU file's names land in CustomPilotNameLists[0].
  const CustomNameList& custom = w.form.CustomPilotNameLists[0];
  // A line splits at its first blank: the first word is the first name, and the rest, "Ivanovich
  // Ivanov", is the last name.
  EXPECT_EQ(custom.FirstNames.back(), "Ivan");
  EXPECT_EQ(custom.LastNames.back(), "Ivanovich Ivanov");
  for (int draw = 0; draw < 30; ++draw) {
    PilotName(w.form, 0, 1);
    const ShortText& name = w.Pilot(0, 1).RosterName;
    EXPECT_TRUE(Holds(custom.FirstNames, FirstNameOf(name))) << name;
    EXPECT_TRUE(Holds(custom.LastNames, LastNameOf(name))) << name;
  }
  // Without the file at the next load the built-in names are back.
  DeleteFile(w.campaign.Path() + "data/RU_names.dat");
  CustomPilotNames(w.form);
  PilotName(w.form, 0, 1);
  EXPECT_TRUE(Holds(BuiltInPilotNames().RLNm, LastNameOf(w.Pilot(0, 1).RosterName)));
}

TEST(CustomPilotNames, AShortFileIsReportedAndTheBuiltInNamesStay) {
  RosterWorld w;
  w.AddSquadron({.name = "USA_FG_318_FS_019z0", .nation = "us"});
  // Three lines, below the ten needed; the third holds brackets.
  w.WriteCampaignFile("data/US_names.dat", "Joe Smith\r\nBill Jones\r\nTed [Ace] Brown\r\n");
  w.form.CampaignDataFolder = w.campaign.Path() + "data/";
  CustomPilotNames(w.form);
  EXPECT_EQ(w.form.CustomNameCount[static_cast<int>(CustomNameCode::kUS)], 3);
  // The short file's names are still stored, at index 4 for US, with brackets turned into
  // underscores; only the draw ignores them.
  EXPECT_EQ(w.form.CustomPilotNameLists[4].LastNames[2], "_Ace_ Brown");
  EXPECT_TRUE(w.Logged("US_names.dat holds 3 names, fewer than ten"));
  PilotName(w.form, 0, 0);
  // The draw falls back to ALNm for this "us" squadron.
  EXPECT_TRUE(Holds(BuiltInPilotNames().ALNm, LastNameOf(w.Pilot(0, 0).RosterName)));
}

TEST(PilotNameCheck, ADuplicateNameIsDrawnAgainWithItsPortraitAndTown) {
  RosterWorld w;
  w.AddSquadron({.name = "r010", .nation = "ru"});
  w.AddSquadron({.name = "r020", .nation = "ru"});
  // The same name sits in squadron 1, slot 9; only squadron 0, slot 4 is checked.
  w.Pilot(1, 9).RosterName = "Ivan Petrov";
  w.Pilot(0, 4).RosterName = "Ivan Petrov";
  w.Pilot(0, 4).RosterHomeTown = "Old Town";
  PilotNameCheck(w.form, 0, 4);
  EXPECT_NE(w.Pilot(0, 4).RosterName, "Ivan Petrov");
  // The redraw replaces the home town as well as the name.
  EXPECT_NE(w.Pilot(0, 4).RosterHomeTown, "Old Town");
  // Only the checked slot changes; the other holder keeps the name.
  EXPECT_EQ(w.Pilot(1, 9).RosterName, "Ivan Petrov");
  const std::vector<std::string> log = w.Log();
  // Exactly one log line, naming the squadron and the slot number.
  EXPECT_EQ(std::count(log.begin(), log.end(), "r010 #4 pilot's name changed due to duplication."),
            1);
}

TEST(PilotNameCheck, WhenEveryNameIsTakenANumberedNameEndsTheSearch) {
  RosterWorld w;
  w.AddSquadron({.name = "r010", .nation = "ru"});
  std::string file;
  // Ten identical lines pass the ten-name minimum yet give only one name, so every redraw
  // collides.
  for (int n = 0; n < 10; ++n) file += "Ivan Petrov\r\n";
  w.WriteCampaignFile("data/RU_names.dat", file);
  w.form.CampaignDataFolder = w.campaign.Path() + "data/";
  CustomPilotNames(w.form);
  // Each slot is named and then checked in turn, so slot n meets the names of slots 0 to n-1
  // already taken.
  for (int slot = 0; slot < 4; ++slot) {
    PilotName(w.form, 0, slot);
    PilotNameCheck(w.form, 0, slot);
  }
  EXPECT_EQ(w.Pilot(0, 0).RosterName, "Ivan Petrov");
  // The appended number starts at 2: slot 1 gets 2 and slot 3 gets 4.
  EXPECT_EQ(w.Pilot(0, 1).RosterName, "Ivan Petrov 2");
  EXPECT_EQ(w.Pilot(0, 2).RosterName, "Ivan Petrov 3");
  EXPECT_EQ(w.Pilot(0, 3).RosterName, "Ivan Petrov 4");
  EXPECT_TRUE(w.Logged("r010 #3 pilot named Ivan Petrov 4: no unused name"));
}

// Names that differ only in case or blanks are other names; the spare slot and the slots of
// squadrons past the last are no pilots of the roster.
struct NamedRoster : RosterWorld {
  // Three ru squadrons, r00 to r02. "Joe Smith" is held twice, at (0,3) and (2,15), and the case
  // and blank variants once each. "Bill Jones" appears only in the spare slot and in squadron 3.
  NamedRoster() {
    for (int squadron = 0; squadron < 3; ++squadron) {
      AddSquadron({.name = "r0" + std::to_string(squadron), .nation = "ru"});
    }
    Pilot(0, 3).RosterName = "Joe Smith";
    Pilot(2, 15).RosterName = "Joe Smith";
    Pilot(1, 4).RosterName = "joe smith";
    Pilot(1, 5).RosterName = "Joe  Smith";
    Pilot(0, 16).RosterName = "Bill Jones";
    // Squadron 3 was never added, so its first slot is reached in PilotRoster through RosterIndex.
    form.PilotRoster[RosterIndex(3, 0)].RosterName = "Bill Jones";
  }
};

// The index a results pass holds for its wrap-up, built while two pilots held other names: taken
// up, it files each slot again under the name it holds now.
RosterNameIndex HeldAfterNamesChanged(NamedRoster& w) {
  // When the index is built, (0,3) holds Max Roe and (1,4) holds Joe Smith, so it counts Joe Smith
  // twice, Max Roe once and "joe smith" not at all.
  w.Pilot(0, 3).RosterName = "Max Roe";
  w.Pilot(1, 4).RosterName = "Joe Smith";
  BuildResultsIndexes(w.form);
  EndResultsLookUps(w.form);
  // Restoring the constructor's names leaves the held index stale for exactly these two slots.
  w.Pilot(0, 3).RosterName = "Joe Smith";
  w.Pilot(1, 4).RosterName = "joe smith";
  // EndResultsLookUps left the index in the form. Taking it up refiles each slot under its current
  // name, so its answers must match a freshly counted index.
  return RosterNameIndex::HeldByThePassOrCounted(w.form);
}

// Whether an index holds `name` at least `times` times.
struct HeldCase {
  std::string name;
  int times;
  bool held;
};

TEST(RosterNameIndex, EveryWayOfCountingGivesTheSameAnswers) {
  NamedRoster w;
  NamedRoster held_world;
  const RosterNameIndex counted(w.form);
  const RosterNameIndex looking = RosterNameIndex::LookingAtEachAsk(w.form);
  const RosterNameIndex held = HeldAfterNamesChanged(held_world);
  // "Joe Smith" reaches two and not three. The case and blank variants count on their own. Bill
  // Jones, found only outside the roster's pilots, counts zero. Max Roe, stale in the held index,
  // must not show.
  const HeldCase cases[] = {{"Joe Smith", 1, true},   {"Joe Smith", 2, true},
                            {"Joe Smith", 3, false},  {"joe smith", 1, true},
                            {"joe smith", 2, false},  {"Joe  Smith", 1, true},
                            {"Joe Smith ", 1, false}, {"Bill Jones", 1, false},
                            {"Ann Lee", 1, false},    {"Max Roe", 1, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(counted.Holds(c.name, c.times), c.held) << c.name << " " << c.times;
    EXPECT_EQ(looking.Holds(c.name, c.times), c.held) << c.name << " " << c.times;
    EXPECT_EQ(held.Holds(c.name, c.times), c.held) << c.name << " " << c.times;
  }
}

// A rename the index is told of moves the pilot from his old name to his new one.
TEST(RosterNameIndex, ARenameToldMovesThePilotToHisNewName) {
  NamedRoster w;
  NamedRoster held_world;
  RosterNameIndex counted(w.form);
  RosterNameIndex held = HeldAfterNamesChanged(held_world);
  // Both worlds change the roster before the index is told through Rename.
  for (NamedRoster* world : {&w, &held_world}) world->Pilot(2, 15).RosterName = "Ann Lee";
  // One pilot leaves "Joe Smith", which drops from two to one, while "Ann Lee" rises from none to
  // one.
  counted.Rename("Joe Smith", "Ann Lee");
  held.Rename("Joe Smith", "Ann Lee");
  for (const RosterNameIndex* index : {&counted, &held}) {
    EXPECT_FALSE(index->Holds("Joe Smith", 2));
    EXPECT_TRUE(index->Holds("Joe Smith", 1));
    EXPECT_TRUE(index->Holds("Ann Lee", 1));
    EXPECT_FALSE(index->Holds("Ann Lee", 2));
  }
}

// Taken up again, the held index files anew the pilots renamed since it was last taken up, in
// whichever squadron, and still answers for the names nobody changed.
TEST(RosterNameIndex, TakenUpAgainTheHeldIndexFollowsTheNamesChangedSince) {
  NamedRoster w;
  // Only the effect on the form is used: the index the pass leaves there.
  HeldAfterNamesChanged(w);
  w.Pilot(2, 15).RosterName = "Ann Lee";
  // (0,7) takes the name that (2,15) gave up, so "Joe Smith" stays at two: (0,3) and (0,7).
  w.Pilot(0, 7).RosterName = "Joe Smith";
  const RosterNameIndex again = RosterNameIndex::HeldByThePassOrCounted(w.form);
  const HeldCase cases[] = {{"Ann Lee", 1, true},    {"Joe Smith", 2, true},
                            {"Joe Smith", 3, false}, {"joe smith", 1, true},
                            {"Joe  Smith", 1, true}, {"Max Roe", 1, false},
                            {"Bill Jones", 1, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(again.Holds(c.name, c.times), c.held) << c.name << " " << c.times;
  }
}

// The held index goes with the pass's look-ups, and is not taken up for a roster of other
// squadrons than it was built for: the names are counted then.
TEST(RosterNameIndex, TheHeldIndexIsLetGoWithTheLookUpsOrForOtherSquadrons) {
  NamedRoster w;
  BuildResultsIndexes(w.form);
  EndResultsLookUps(w.form);
  // After EndResultsLookUps the form still holds the index for the wrap-up.
  ASSERT_NE(HeldRosterNames(w.form), nullptr);
  ClearResultsIndexes(w.form);
  EXPECT_EQ(HeldRosterNames(w.form), nullptr);

  BuildResultsIndexes(w.form);
  EndResultsLookUps(w.form);
  w.form.LastSquadron = 3;  // squadron 3's first pilot is Bill Jones
  // With the squadron range changed, no held index is handed out, and the counted fallback sees
  // squadron 3's Bill Jones.
  EXPECT_EQ(HeldRosterNames(w.form), nullptr);
  EXPECT_TRUE(RosterNameIndex::HeldByThePassOrCounted(w.form).Holds("Bill Jones"));
}

// A name given after the look began is seen at the next ask, and one taken away is gone.
TEST(RosterNameIndex, LookingAtEachAskFollowsNamesChangedMeanwhile) {
  NamedRoster w;
  const RosterNameIndex looking = RosterNameIndex::LookingAtEachAsk(w.form);
  ASSERT_TRUE(looking.Holds("Joe Smith", 2));
  // No Rename is called, so the looking index has to read the roster at each ask.
  w.Pilot(2, 7).RosterName = "Ann Lee";
  w.Pilot(0, 3).RosterName = "Max Roe";
  EXPECT_TRUE(looking.Holds("Ann Lee"));
  EXPECT_TRUE(looking.Holds("Max Roe"));
  // "Joe Smith" drops to one once (0,3) has become Max Roe.
  EXPECT_FALSE(looking.Holds("Joe Smith", 2));
  EXPECT_TRUE(looking.Holds("Joe Smith", 1));
}

// A new pilot of the player's squadron drawn under the name of a pilot of the last squadron's
// last slot is drawn again.
TEST(PilotNameCheck, ANameHeldInTheLastSlotOfTheLastSquadronIsDrawnAgain) {
  NamedRoster w;
  // (0,9) takes the name that (2,15), the last squadron's slot 15, holds.
  w.Pilot(0, 9).RosterName = "Joe Smith";
  PilotNameCheck(w.form, 0, 9);
  EXPECT_NE(w.Pilot(0, 9).RosterName, "Joe Smith");
  EXPECT_TRUE(w.Logged("r00 #9 pilot's name changed due to duplication."));
  w.Pilot(0, 10).RosterName = "Bill Jones";
  // Bill Jones is held only by the spare slot and by squadron 3, neither of which counts, so the
  // name stays.
  PilotNameCheck(w.form, 0, 10);
  EXPECT_EQ(w.Pilot(0, 10).RosterName, "Bill Jones");
}

TEST(PilotNameCheck, BlankCustomNamesNeverHangTheSearch) {
  RosterWorld w;
  w.AddSquadron({.name = "fr010", .nation = "fr"});
  // Twelve blank lines pass the ten-line count yet give empty names. The test only asks that the
  // search ends and that the three slots get distinct names.
  w.WriteCampaignFile("data/FR_names.dat", std::string(12, '\n'));
  w.form.CampaignDataFolder = w.campaign.Path() + "data/";
  CustomPilotNames(w.form);
  for (int slot = 0; slot < 3; ++slot) {
    PilotName(w.form, 0, slot);
    PilotNameCheck(w.form, 0, slot);
  }
  std::set<std::string> names;
  for (int slot = 0; slot < 3; ++slot) names.insert(w.Pilot(0, slot).RosterName.str());
  EXPECT_EQ(names.size(), 3u);
}

TEST(CityNames, SectionsFillTheirRowsWithinTheTableAndUnknownOnesAreLeftOut) {
  RosterWorld w;
  // Lines before any section go to row 0. [CZ] names no nation, so Brno is dropped.
  std::string file = "Prelude\r\n[FR]\r\nLyon\r\n\r\n  Dijon  \r\n[CZ]\r\nBrno\r\n[DE]\r\n";
  for (int n = 0; n < 105; ++n) file += "Town" + IntToStr(n) + "\r\n";
  w.WriteCampaignFile("data/cities.dat", file);
  w.form.CampaignDataFolder = w.campaign.Path() + "data/";
  CityNames(w.form);
  const CityNameTableType& table = w.form.CityNameTable;
  EXPECT_EQ(table.TownName[0][0], "Prelude");
  // TownCount holds the highest filled index, not the number of towns. Lyon is at 0 and Dijon,
  // trimmed and placed after the skipped blank line, is at 1, so the count is 1.
  EXPECT_EQ(table.TownCount[7], 1);
  EXPECT_EQ(table.TownName[7][1], "Dijon");
  // The 105 towns overflow the 101 places 0 to 100: the count stops at 100, Town100 is the last
  // kept, and the overflow is logged.
  EXPECT_EQ(table.TownCount[8], 100);
  EXPECT_EQ(table.TownName[8][100], "Town100");
  EXPECT_TRUE(w.Logged("cities.dat: the section [CZ] names no nation"));
  EXPECT_TRUE(w.Logged("cities.dat: a section holds more than 101 towns"));
  // One town always comes; a row without towns gives none.
  EXPECT_EQ(PilotCity(w.form, 0), "Prelude");
  EXPECT_EQ(PilotCity(w.form, 14), "");
}

// A nation's section read a second time names its towns again from the first; the towns past
// those it names keep the first section's names, and the row's count is that of the last
// section with towns.
TEST(CityNames, ASectionReadAgainRenamesItsTownsFromTheFirst) {
  RosterWorld w;
  w.WriteCampaignFile("data/cities.dat",
                      "[FR]\r\nLyon\r\nDijon\r\nNancy\r\n[FR]\r\nClermont-Ferrand\r\n"
                      "[GB]\r\nLeeds\r\nYork\r\n[GB]\r\n");
  w.form.CampaignDataFolder = w.campaign.Path() + "data/";
  CityNames(w.form);
  const CityNameTableType& table = w.form.CityNameTable;
  // The second [FR] has a single town, so the count drops to 0, while Dijon and Nancy keep places
  // 1 and 2 beyond it.
  EXPECT_EQ(table.TownCount[7], 0);
  EXPECT_EQ(table.TownName[7][0], "Clermont-Ferrand");
  EXPECT_EQ(table.TownName[7][1], "Dijon");
  EXPECT_EQ(table.TownName[7][2], "Nancy");
  // The draw stays within 0 to the count, so only Clermont-Ferrand can come.
  EXPECT_EQ(PilotCity(w.form, 7), "Clermont-Ferrand");
  // The empty second [GB] leaves the count at 1, for Leeds and York.
  EXPECT_EQ(table.TownCount[4], 1);
  EXPECT_EQ(table.TownName[4][1], "York");
}

TEST(CityNames, TheShippedListNamesTownsForEveryNation) {
  RosterWorld w;
  CityNames(w.form);
  // Rows 2 to 16 each need at least 40 towns. CityNames runs here without CampaignDataFolder being
  // set.
  for (const int row : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
    EXPECT_GE(w.form.CityNameTable.TownCount[row], 40) << "row " << row;
  }
}

}  // namespace

#include "mission_results/pilot_roster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "campaign_data/text.h"
#include "mission_results/bomber_crew.h"
#include "mission_results/human_gunners.h"
#include "mission_results/name_lists.h"
#include "mission_results/new_pilots.h"
#include "mission_results/roster_save.h"
#include "mission_results/roster_text.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/mission_results/roster_world.h"
#include "tests/support/replaced_files.h"

namespace {

using ::testing::HasSubstr;

// The three squadrons of the roster fixture: the player's Marine fighters, a Navy fighter
// squadron with a human pilot whose rank is not tracked, and a Japanese Navy squadron.
void AddFixtureSquadrons(RosterWorld& w) {
  w.AddSquadron({.name = "USMC_VMF_311z0", .nation = "um", .class_line = "Class air.B_25J1"});
  w.AddSquadron({.name = "USN_VF_83A0", .nation = "un", .type_game_name = "F6F-5"});
  w.AddSquadron({.name = "IJN_KOKU_3430", .nation = "in", .type_game_name = "A6M5"});
}

std::vector<std::string> Lines(const std::string& text) {
  return SplitTextLines(text);
}

TEST(PilotRoster, LoadAndSaveWriteTheRosterGunnersAndCrewBackByteForByte) {
  RosterWorld w;
  AddFixtureSquadrons(w);
  for (const char* file : {"pilot.tavrek", "gunner.tavrek", "crew.tavrek"}) {
    w.WriteCampaignFile(file, RosterFixture(file));
  }
  w.form.AutoGeneration.Checked = true;
  w.form.DGENBoot.Checked = true;

  LoadPilots(w.form);
  LoadGunner(w.form);
  SavePilot(w.form, 0);
  SaveGunner(w.form);
  SaveCrew(w.form);

  for (const char* file : {"pilot.tavrek", "gunner.tavrek", "crew.tavrek"}) {
    EXPECT_EQ(w.CampaignFile(file), RosterFixture(file)) << file;
  }
  EXPECT_EQ(w.form.PlayerName, "Jack Ransom");
  EXPECT_EQ(w.form.PlayerStatusLine, "Ransom,Jack,Springfield,1921\r\n");
  EXPECT_EQ(w.form.LastGunner, 3);
  EXPECT_EQ(w.form.CrewPositionTable.CrewSeatLabel[1], "Co-Pilot");
  EXPECT_EQ(w.form.CrewPositionTable.CrewMemberName[7], "Ray Dill");
  EXPECT_EQ(w.form.CrewPositionTable.CrewMemberMissions[8], "999");
}

TEST(SavePilot, CountersArePaddedAndHeldFieldsRepairedSoTheLineReadsBack) {
  struct Case {
    TinyText PilotEntry::*field;
    std::string held;
    std::string saved;
  };
  const Case cases[] = {
      {&PilotEntry::RosterKills, "7", "007"},
      {&PilotEntry::RosterKills, "1234", "999"},
      {&PilotEntry::RosterGroundKills, "abc", "000"},
      {&PilotEntry::RosterSorties, "-2", "000"},
      {&PilotEntry::RosterSorties, "42", "042"},
      {&PilotEntry::RosterMarker, "", " "},
      {&PilotEntry::RosterRank, "x", "0"},
      {&PilotEntry::RosterRank, "12", "0"},
      {&PilotEntry::RosterMedalCount, "", "0"},
      {&PilotEntry::RosterBirthDate, "-16", "1920"},
  };
  for (const Case& c : cases) {
    RosterWorld w;
    w.AddSquadron({.name = "USMC_VMF_311z0", .nation = "um"});
    w.WriteCampaignFile("pilot.tavrek", "[USMC_VMF_311z0]\r\n" + PilotLines("Pilot"));
    LoadPilots(w.form);
    w.Pilot(0, 3).*c.field = c.held;
    SavePilot(w.form, 0);
    EXPECT_EQ(w.Pilot(0, 3).*c.field, c.saved) << c.held;
    LoadPilots(w.form);
    EXPECT_EQ(w.Pilot(0, 3).*c.field, c.saved) << c.held << " read back";
    EXPECT_EQ(w.Pilot(0, 3).RosterName, "Pilot 3") << c.held;
  }
}

TEST(SavePilot, ASquadronWithoutANameGetsNoSectionAndNoSquadronsMeansNoWrite) {
  RosterWorld w;
  AddFixtureSquadrons(w);
  w.WriteCampaignFile("pilot.tavrek", RosterFixture("pilot.tavrek"));
  LoadPilots(w.form);
  w.form.SquadronTable[1].SquadronName.clear();
  SavePilot(w.form, 0);
  const std::vector<std::string> lines = Lines(w.CampaignFile("pilot.tavrek"));
  ASSERT_EQ(lines.size(), 34u);
  EXPECT_EQ(lines[17], "[IJN_KOKU_3430]");

  w.form.LastSquadron = -1;
  SavePilot(w.form, 0);
  EXPECT_EQ(Lines(w.CampaignFile("pilot.tavrek")).size(), 34u);
  EXPECT_TRUE(w.Logged("Pilots not saved: no squadron is loaded."));
}

// What a save leaves behind: the roster files, the run log, every pilot and the random state.
struct SavedState {
  std::vector<std::string> files;
  std::vector<std::string> log;
  std::vector<std::string> pilots;
  std::uint32_t seed = 0;
  bool operator==(const SavedState&) const = default;
};

// The run log without what a save tells of a damaged roster file it keeps before writing it:
// that is part of what the save does on disk.
std::vector<std::string> LogBesideTheDisk(const RosterWorld& w) {
  std::vector<std::string> log;
  for (const std::string& line : w.Log()) {
    if (line.find(" is now saved from what was read.") == std::string::npos) log.push_back(line);
  }
  return log;
}

SavedState StateAfterSave(RosterWorld& w) {
  SavedState state;
  for (const char* file :
       {"pilot.tavrek", "paints.tavrek", "noseart.tavrek", "pilot.tavrek.damaged",
        "paints.tavrek.damaged", "noseart.tavrek.damaged"}) {
    state.files.push_back(FileExists(w.campaign.Path() + file) ? w.CampaignFile(file) : "-");
  }
  state.log = LogBesideTheDisk(w);
  for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
    for (int slot = 0; slot < 17; ++slot) {
      const PilotEntry& pilot = w.Pilot(squadron, slot);
      state.pilots.push_back(PilotLine(pilot) + "|" + pilot.RosterSkin + "|" + pilot.RosterNoseArt +
                             "|" + pilot.RosterSeat);
    }
  }
  state.seed = w.form.Rand.Seed();
  return state;
}

// A pilot line with fields a save repairs or keeps, drawn at random: counters of any width,
// odd markers, ranks and birth years, missing field marks, empty and blank lines.
std::string RandomPilotLine(std::mt19937& random, int number) {
  const auto pick = [&random](std::initializer_list<const char*> choices) {
    std::uniform_int_distribution<size_t> at(0, choices.size() - 1);
    return std::string(choices.begin()[at(random)]);
  };
  const std::string line =
      pick({" ", "^", "d", "x", "  "}) + " " + pick({"000", "7", "1234", "abc", "012"}) + " " +
      pick({"003", "", "-1"}) + " " + pick({"140", "42", "9999"}) + " " +
      pick({"Pilot ", "J@ck *", "Ivan [Ace] "}) + std::to_string(number) +
      pick({" @DGen\\Photo", "", " @"}) + pick({" *", " *x", ""}) + pick({"00", "5", "12", "3x"}) +
      pick({" &", ""}) + pick({"1920", "16", ""}) + pick({"Town", "", "T&wn"});
  return pick({"", "", "", "", "", "", "", "", "", "blank"}) == "blank" ? "   " : line;
}

// A roster file with a block of 12 to most_lines random pilot lines for every squadron.
std::string RandomRoster(std::mt19937& random, const std::vector<SquadronSetup>& squadrons,
                         int most_lines) {
  std::string text;
  for (const SquadronSetup& squadron : squadrons) {
    text += "[" + squadron.name + "]\r\n";
    const int lines = std::uniform_int_distribution<int>(12, most_lines)(random);
    for (int n = 0; n < lines; ++n) text += RandomPilotLine(random, n) + "\r\n";
  }
  return text;
}

// A save that leaves the files to a later one repairs the pilots, draws and logs as a written
// save does but leaves every file as it was (keeping none of them either); the later save then
// writes what two written saves would have left. The rosters are damaged, so the runs are
// hidden ones, which log what a window would show.
TEST(SavePilot, ASaveLeavingTheFilesToALaterOneDiffersFromAWrittenOneOnlyOnDisk) {
  struct Case {
    const char* what;
    std::vector<SquadronSetup> squadrons;
    bool roster_file;
    int most_lines;  // of a section of the roster file
  };
  const Case cases[] = {
      {"a roster of named squadrons",
       {{.name = "A_NN0", .nation = "fr"}, {.name = "B_NN0", .nation = "us", .role = "2"}},
       true,
       17},
      {"one squadron without a name",
       {{.name = "A_NN0", .nation = "fr"}, {.name = "", .nation = "fr"}},
       true,
       17},
      {"no squadron loaded", {}, true, 17},
      {"only squadrons without a name", {{.name = "", .nation = "fr"}}, true, 17},
      // No name is drawn for a nation without name lists: the empty slots stay empty.
      {"empty slots of an unknown nation", {{.name = "X_NN0", .nation = "zz"}}, true, 15},
      {"a new roster", {{.name = "A_NN0", .nation = "ru"}}, false, 17},
  };
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
      RosterWorld written(1945, {"tavrek", "x"});
      RosterWorld left(1945, {"tavrek", "x"});
      std::mt19937 random(seed);
      const std::string text = RandomRoster(random, c.squadrons, c.most_lines);
      for (RosterWorld* w : {&written, &left}) {
        for (const SquadronSetup& squadron : c.squadrons) w->AddSquadron(squadron);
        if (c.roster_file) w->WriteCampaignFile("pilot.tavrek", text);
        w->form.Coop.Checked = seed % 3 == 0;
        LoadPilots(w->form);
      }
      const SavedState before = StateAfterSave(left);
      SavePilot(written.form, 0);
      SavePilot(left.form, 0, RosterFiles::kLeftToLaterSave);
      SavedState after_written = StateAfterSave(written);
      SavedState after_left = StateAfterSave(left);
      EXPECT_EQ(after_left.files, before.files) << c.what << ", seed " << seed;
      after_written.files = after_left.files;
      EXPECT_TRUE(after_left == after_written) << c.what << ", seed " << seed;

      SavePilot(written.form, 0);
      SavePilot(left.form, 0);
      EXPECT_TRUE(StateAfterSave(left) == StateAfterSave(written)) << c.what << ", seed " << seed;
    }
  }
}

// The results pass saves the roster once where a save followed another with nothing between:
// a save right after a save leaves the same files, pilots, draws and log. (With no squadron
// loaded, each save logs that it saved nothing.)
TEST(SavePilot, ASaveRightAfterAnotherChangesNothing) {
  const std::vector<std::vector<SquadronSetup>> campaigns = {
      {{.name = "A_NN0", .nation = "fr"}, {.name = "B_NN0", .nation = "us", .role = "2"}},
      {{.name = "A_NN0", .nation = "fr"}, {.name = "", .nation = "fr"}},
      {{.name = "X_NN0", .nation = "zz"}},
  };
  for (size_t campaign = 0; campaign < campaigns.size(); ++campaign) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
      RosterWorld w(1945, {"tavrek", "x"});
      std::mt19937 random(seed);
      for (const SquadronSetup& squadron : campaigns[campaign]) w.AddSquadron(squadron);
      if (seed % 2 == 0) {
        w.WriteCampaignFile("pilot.tavrek", RandomRoster(random, campaigns[campaign], 17));
      }
      LoadPilots(w.form);
      SavePilot(w.form, 0);
      const SavedState once = StateAfterSave(w);
      SavePilot(w.form, 0);
      EXPECT_TRUE(StateAfterSave(w) == once) << "campaign " << campaign << ", seed " << seed;
    }
  }
}

// Sorting and saving in one step leaves all that the sort and a save after it leave, and puts
// each file of the roster in place once at most, also where the second save has work to do.
TEST(PilotSortThenSave, LeavesWhatTheSortAndASaveAfterItLeaveWritingEachFileOnce) {
  struct Case {
    const char* what;
    std::vector<SquadronSetup> squadrons;
    int most_lines;  // of a section of the roster file
  };
  const Case cases[] = {
      {"named squadrons",
       {{.name = "A_NN0", .nation = "fr"}, {.name = "B_NN0", .nation = "us", .role = "2"}},
       17},
      {"a squadron without a name",
       {{.name = "A_NN0", .nation = "fr"}, {.name = "", .nation = "fr"}},
       17},
      {"no squadron loaded", {}, 17},
      {"only squadrons without a name", {{.name = "", .nation = "fr"}}, 17},
      {"empty slots of an unknown nation",
       {{.name = "X_NN0", .nation = "zz"}, {.name = "B_NN0", .nation = "us"}},
       15},
  };
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
      RosterWorld plain(1945, {"tavrek", "x"});
      RosterWorld combined(1945, {"tavrek", "x"});
      std::mt19937 random(seed);
      const std::string text = RandomRoster(random, c.squadrons, c.most_lines);
      for (RosterWorld* w : {&plain, &combined}) {
        for (const SquadronSetup& squadron : c.squadrons) w->AddSquadron(squadron);
        w->WriteCampaignFile("pilot.tavrek", text);
        w->form.Coop.Checked = seed % 3 == 0;
        LoadPilots(w->form);
      }
      ReplacedFiles replaced(combined.campaign.Path());
      ASSERT_TRUE(replaced.Watching());
      replaced.Take();
      PilotSort(plain.form);
      SavePilot(plain.form, 0);
      PilotSortThenSave(combined.form);
      EXPECT_TRUE(StateAfterSave(combined) == StateAfterSave(plain)) << c.what << ", seed " << seed;
      for (const auto& [name, moves] : replaced.Take()) {
        EXPECT_LE(moves, 1) << name << ": " << c.what << ", seed " << seed;
      }
    }
  }
}

// Custom names that are mostly blank lines draw empty names, so the sort's repairs may leave a
// slot without a name; the save after it then draws for that slot again, after all the sort's
// draws. Sorting and saving in one step draws the same and writes what that save writes.
TEST(PilotSortThenSave, DrawsAgainForASlotTheSortLeftWithoutANameAsTheSaveAfterItDoes) {
  const std::vector<SquadronSetup> squadrons = {{.name = "A_NN0", .nation = "fr"},
                                                {.name = "r010", .nation = "ru"}};
  std::string names;
  for (int line = 0; line < 10; ++line) {
    names += line < 7 ? "   \r\n" : "Ivan Petrov" + std::to_string(line) + "\r\n";
  }
  const auto any_slot_without_name = [](RosterWorld& w) {
    for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
      for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
        if (w.Pilot(squadron, slot).RosterName.empty()) return true;
      }
    }
    return false;
  };
  int seeds_leaving_a_slot_without_name = 0;
  int seeds_drawing_in_the_second_save = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    RosterWorld plain(1945, {"tavrek", "x"});
    RosterWorld combined(1945, {"tavrek", "x"});
    std::mt19937 random(seed);
    const std::string text = RandomRoster(random, squadrons, 15);
    for (RosterWorld* w : {&plain, &combined}) {
      for (const SquadronSetup& squadron : squadrons) w->AddSquadron(squadron);
      w->WriteCampaignFile("pilot.tavrek", text);
      w->WriteCampaignFile("data/RU_names.dat", names);
      w->form.CampaignDataFolder = w->campaign.Path() + "data/";
      w->form.Coop.Checked = seed % 3 == 0;
      CustomPilotNames(w->form);
      LoadPilots(w->form);
    }
    ReplacedFiles replaced(combined.campaign.Path());
    ASSERT_TRUE(replaced.Watching());
    replaced.Take();
    PilotSort(plain.form);
    if (any_slot_without_name(plain)) ++seeds_leaving_a_slot_without_name;
    const auto after_sort = plain.form.Rand.Seed();
    SavePilot(plain.form, 0);
    if (plain.form.Rand.Seed() != after_sort) ++seeds_drawing_in_the_second_save;
    PilotSortThenSave(combined.form);
    EXPECT_TRUE(StateAfterSave(combined) == StateAfterSave(plain)) << "seed " << seed;
    for (const auto& [name, moves] : replaced.Take()) {
      EXPECT_LE(moves, 1) << name << ", seed " << seed;
    }
  }
  EXPECT_GT(seeds_leaving_a_slot_without_name, 0);
  EXPECT_GT(seeds_drawing_in_the_second_save, 0);
}

// The roster file holds the pilots as the repairs of all squadrons, one after the other, leave
// them: rosters of broken and empty slots drawn at random, against a file written from the
// slots after every squadron was repaired.
TEST(SavePilot, WritesThePilotsAsTheRepairsOfEverySquadronLeaveThem) {
  for (unsigned seed = 1; seed <= 8; ++seed) {
    RosterWorld saved(1945, {"tavrek", "x"});
    RosterWorld reference(1945, {"tavrek", "x"});
    std::mt19937 random(seed);
    std::string file;
    for (int squadron = 0; squadron < 4; ++squadron) {
      const std::string name = squadron == 2 ? "" : "Sq_" + std::to_string(squadron);
      file += "[" + name + "]\r\n";
      const int lines = std::uniform_int_distribution<int>(10, 16)(random);
      for (int n = 0; n < lines; ++n) {
        // Few names, so that repairs also find theirs taken.
        file += RandomPilotLine(random, n % 3) + "\r\n";
      }
    }
    for (RosterWorld* w : {&saved, &reference}) {
      for (int squadron = 0; squadron < 4; ++squadron) {
        w->AddSquadron({.name = squadron == 2 ? "" : "Sq_" + std::to_string(squadron),
                        .nation = squadron % 2 == 0 ? "fr" : "us"});
      }
      w->WriteCampaignFile("pilot.tavrek", file);
      LoadPilots(w->form);
    }
    SavePilot(saved.form, 0);
    std::string expected;
    for (int squadron = 0; squadron < 4; ++squadron) {
      RepairSquadronPilots(reference.form, squadron);
    }
    for (int squadron = 0; squadron < 4; ++squadron) {
      const ShortText& name = reference.form.SquadronTable[squadron].SquadronName;
      if (name.empty()) continue;
      expected += "[" + name + "]\r\n";
      for (int slot = 0; slot < 16; ++slot) {
        expected += PilotLine(reference.Pilot(squadron, slot)) + "\r\n";
      }
    }
    EXPECT_EQ(saved.CampaignFile("pilot.tavrek"), expected) << "seed " << seed;
    EXPECT_EQ(LogBesideTheDisk(saved), reference.Log()) << "seed " << seed;
    EXPECT_EQ(saved.CampaignFile("pilot.tavrek.damaged"), file) << "seed " << seed;
    EXPECT_EQ(saved.form.Rand.Seed(), reference.form.Rand.Seed()) << "seed " << seed;
  }
}

TEST(SavePilot, AnEmptySlotGetsANewPilotOfItsStartRank) {
  RosterWorld w;
  w.AddSquadron({.name = "USMC_VMF_311z0", .nation = "um"});
  w.WriteCampaignFile("pilot.tavrek", "[USMC_VMF_311z0]\r\n" + PilotLines("Pilot", 4) + "\r\n" +
                                          PilotLines("Wingman", 11));
  LoadPilots(w.form);
  EXPECT_EQ(w.Pilot(0, 4).RosterName, "");
  w.world.dialogs->ExpectMessage("pilot.tavrek was not read whole (line 6 is no complete pilot",
                                 ModalResult::kOk);
  SavePilot(w.form, 0);
  const PilotEntry& pilot = w.Pilot(0, 4);
  EXPECT_NE(pilot.RosterName, "");
  EXPECT_EQ(pilot.RosterRank, StartRank(w.form, 0, 4));
  EXPECT_EQ(pilot.RosterMedalCount, "0");
  EXPECT_EQ(pilot.RosterMarker, " ");
  EXPECT_EQ(pilot.RosterKills, "000");
  EXPECT_TRUE(w.Logged("line 6 is no complete pilot line"));
}

TEST(LoadPilots, ANewCampaignGetsSixteenRankedPilotsPerSquadron) {
  std::string first_roster;
  for (int run = 0; run < 2; ++run) {
    RosterWorld w;
    w.AddSquadron({.name = "USMC_VMF_311z0", .nation = "um"});
    w.AddSquadron({.name = "II_JG52_2", .nation = "de", .role = "1"});
    w.AddSquadron({.name = "IJA_64_Sentai1", .nation = "ja", .role = "2"});
    LoadPilots(w.form);
    const std::string roster = w.CampaignFile("pilot.tavrek");
    const std::vector<std::string> lines = Lines(roster);
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[0], "[USMC_VMF_311z0]");
    EXPECT_EQ(lines[17], "[II_JG52_2]");
    std::set<std::string> names;
    for (int squadron = 0; squadron < 3; ++squadron) {
      for (int slot = 0; slot < 16; ++slot) {
        const std::string& line = lines[squadron * 17 + slot + 1];
        EXPECT_EQ(line.substr(0, 2), "  ") << line;
        const PilotEntry& pilot = w.Pilot(squadron, slot);
        names.insert(pilot.RosterName.str());
        EXPECT_EQ(pilot.RosterRank, StartRank(w.form, squadron, slot)) << line;
        EXPECT_EQ(pilot.RosterNoseArt, "None");
        EXPECT_EQ(pilot.RosterPhoto, "DGen\\Photo");  // the game folder holds no portraits
        EXPECT_EQ(pilot.RosterBirthDate.size(), 4u);
      }
    }
    EXPECT_EQ(names.size(), 48u) << "every name of the roster is unique";
    // The player has no name of his own yet: he is the pilot of slot 15, seated as human.
    EXPECT_EQ(w.Pilot(0, 15).RosterMarker, "^");
    EXPECT_EQ(w.form.PlayerName, w.Pilot(0, 15).RosterName);
    if (run == 0) {
      first_roster = roster;
    } else {
      EXPECT_EQ(roster, first_roster) << "one seed gives one roster";
    }
  }
}

// The portraits of a new roster are looked up in the game folder as it is, without regard to
// case: only the odd numbers of the nation's folder are installed, some in capitals.
TEST(LoadPilots, ANewRosterKeepsExactlyThePortraitsTheGameFolderHolds) {
  RosterWorld w;
  w.AddSquadron({.name = "USN_VF_83A0", .nation = "un"});
  w.AddSquadron({.name = "USN_VF_83A1", .nation = "un"});
  for (int number = 1; number <= 30; number += 2) {
    w.WriteGameFile("DGen/UN/" + ZeroPad(number, 2) + (number % 3 == 0 ? ".BMP" : ".bmp"),
                    "portrait");
  }
  LoadPilots(w.form);
  std::set<std::string> photos;
  for (int squadron = 0; squadron < 2; ++squadron) {
    for (int slot = 0; slot < 16; ++slot) {
      const SharedText& photo = w.Pilot(squadron, slot).RosterPhoto;
      photos.insert(photo.str());
      if (photo == "DGen\\Photo") continue;
      ASSERT_EQ(photo.substr(0, 8), "DGen\\UN\\") << photo;
      EXPECT_EQ(std::stoi(photo.substr(8)) % 2, 1) << photo;
    }
  }
  EXPECT_EQ(photos.count("DGen\\Photo"), 1u) << "the even numbers are missing";
  EXPECT_GT(photos.size(), 6u) << "the odd numbers are found, in either case";
}

TEST(LoadPilots, ANewRosterHasNoNameTwiceEvenFromAShortList) {
  RosterWorld w;
  w.AddSquadron({.name = "r010", .nation = "ru"});
  std::string names;
  for (int line = 0; line < 10; ++line)
    names += line % 2 == 0 ? "Ivan Petrov\r\n" : "Oleg Orlov\r\n";
  w.WriteCampaignFile("data/RU_names.dat", names);
  w.form.CampaignDataFolder = w.campaign.Path() + "data/";
  CustomPilotNames(w.form);
  LoadPilots(w.form);
  std::set<std::string> unique;
  for (int slot = 0; slot < 16; ++slot) unique.insert(w.Pilot(0, slot).RosterName.str());
  EXPECT_EQ(unique.size(), 16u);
  EXPECT_EQ(unique.count("Oleg Petrov"), 1u);
  EXPECT_TRUE(w.Logged("no unused name was drawn from the name lists."));
}

TEST(LoadPilots, OnlyALineStartingWithABracketStartsASection) {
  RosterWorld w;
  w.AddSquadron({.name = "A_NN0", .nation = "fr"});
  w.AddSquadron({.name = "B_NN0", .nation = "fr"});
  std::string section_a = PilotLines("Pilot", 16);
  section_a.replace(section_a.find("Pilot 2"), 7, "Pilot [Ace] 2");
  w.WriteCampaignFile("pilot.tavrek",
                      "[A_NN0]\r\n" + section_a + "[B_NN0]\r\n" + PilotLines("Wingman"));
  LoadPilots(w.form);
  EXPECT_EQ(w.Pilot(0, 2).RosterName, "Pilot _Ace_ 2");
  EXPECT_EQ(w.Pilot(0, 3).RosterName, "Pilot 3");
  EXPECT_EQ(w.Pilot(1, 0).RosterName, "Wingman 0");
}

TEST(LoadPilots, LinesThatReachNoSlotAreLeftOutAndLogged) {
  RosterWorld w;
  w.AddSquadron({.name = "A_NN0", .nation = "fr"});
  w.AddSquadron({.name = "B_NN0", .nation = "fr"});
  w.Pilot(1, 12).RosterName = "Held Before";
  w.WriteCampaignFile("pilot.tavrek",
                      "  000 000 000 Stray Pilot @DGen\\Photo *00 &1920Nowhere\r\n"
                      "[A_NN0]\r\n" +
                          PilotLines("Pilot", 18) + "[B_NN0]\r\n" + PilotLines("Wingman", 12) +
                          "[C_NN0]\r\n" + PilotLines("Stranger", 2));
  LoadPilots(w.form);
  EXPECT_EQ(w.Pilot(0, 15).RosterName, "Pilot 15");
  EXPECT_EQ(w.Pilot(0, 16).RosterName, "");  // the spare slot is never read into
  EXPECT_EQ(w.Pilot(1, 0).RosterName, "Wingman 0");
  EXPECT_EQ(w.Pilot(1, 12).RosterName, "Held Before");
  EXPECT_TRUE(w.Logged("pilot.tavrek: line 1 lies before the first squadron's section."));
  EXPECT_TRUE(w.Logged("the section of A_NN0 holds more than 16 pilots from line 19 on"));
  EXPECT_TRUE(w.Logged("the section of B_NN0 holds 12 pilots"));
  EXPECT_TRUE(w.Logged("more sections than the campaign's 2 squadrons from line 35 on"));
}

TEST(LoadPilots, GarbageLinesAreLoggedAndTheRestOfTheRosterStaysIntact) {
  RosterWorld w;
  w.AddSquadron({.name = "A_NN0", .nation = "fr"});
  const std::string section =
      ReplaceLine(PilotLines("Pilot"), "  000 000 000 Pilot 5 ", "%%%% garbage \x01\xff");
  w.WriteCampaignFile("pilot.tavrek", "[A_NN0]\r\n" + section);
  LoadPilots(w.form);
  EXPECT_TRUE(w.Logged("line 7 is no complete pilot line"));
  EXPECT_EQ(w.Pilot(0, 4).RosterName, "Pilot 4");
  EXPECT_EQ(w.Pilot(0, 6).RosterName, "Pilot 6");
  w.world.dialogs->ExpectMessage(
      "pilot.tavrek was not read whole (line 7 holds a control character; line 7 is no complete",
      ModalResult::kOk);
  SavePilot(w.form, 0);
  EXPECT_EQ(w.CampaignFile("pilot.tavrek.damaged"), "[A_NN0]\r\n" + section);
  LoadPilots(w.form);
  EXPECT_EQ(w.Pilot(0, 4).RosterName, "Pilot 4");
  EXPECT_EQ(w.Pilot(0, 6).RosterName, "Pilot 6");
  EXPECT_EQ(w.Pilot(0, 5).RosterKills, "000");
  EXPECT_EQ(w.Pilot(0, 5).RosterRank, "0");
}

TEST(LoadPilots, ALostPilotIsSucceededOneRankBelowHim) {
  struct Case {
    std::string rank;
    std::string successor_rank;
  };
  const Case cases[] = {{"5", "4"}, {"0", "0"}, {"x", "0"}};
  for (const Case& c : cases) {
    RosterWorld w(1944);
    // Seaplane pilots score no victories, so the successor holds no medal.
    w.AddSquadron({.name = "A_NN0", .nation = "fr", .role = "6"});
    const std::string section =
        ReplaceLine(PilotLines("Pilot"), "  000 000 000 Pilot 3 ",
                    "d 009 001 150 Pilot 3 @DGen\\Photo *" + c.rank + "4 &1916Lyon");
    w.WriteCampaignFile("pilot.tavrek", "[A_NN0]\r\n" + section);
    LoadPilots(w.form);
    const PilotEntry& successor = w.Pilot(0, 3);
    EXPECT_EQ(successor.RosterMarker, " ") << c.rank;
    EXPECT_NE(successor.RosterName, "Pilot 3") << c.rank;
    EXPECT_EQ(successor.RosterBirthDate, "1916") << c.rank;
    EXPECT_EQ(successor.RosterMedalCount, "0") << c.rank;
    // A French pilot of 1944 flies too few sorties for a promotion of his own.
    EXPECT_EQ(successor.RosterRank, c.successor_rank) << c.rank;
    EXPECT_EQ(w.Logged("his successor starts at rank 0"), c.rank == "x");
  }
}

TEST(LoadPilots, ALostPilotInASlotTheRosterLeavesOutIsSucceededToo) {
  RosterWorld w(1944);
  w.AddSquadron({.name = "A_NN0", .nation = "fr", .role = "6"});
  w.AddSquadron({.name = "B_NN0", .nation = "fr", .role = "6"});
  const std::pair<int, int> lost_before[] = {{0, 0}, {0, 14}, {1, 2}};
  for (const auto& [squadron, slot] : lost_before) {
    PilotEntry& pilot = w.Pilot(squadron, slot);
    pilot.RosterMarker = "d";
    pilot.RosterName = "Lost Before";
    pilot.RosterRank = "3";
  }
  w.Pilot(1, 3).RosterMarker = " ";
  w.Pilot(1, 3).RosterName = "Held Before";
  // The roster reads over slot 0 of A, stops A's section at 14 pilots and leaves B out.
  w.WriteCampaignFile("pilot.tavrek", "[A_NN0]\r\n" + PilotLines("Pilot", 14));
  LoadPilots(w.form);
  EXPECT_EQ(w.Pilot(0, 0).RosterName, "Pilot 0");
  EXPECT_EQ(w.Pilot(0, 0).RosterMarker, " ");
  for (const auto& [squadron, slot] : {std::pair{0, 14}, std::pair{1, 2}}) {
    const PilotEntry& successor = w.Pilot(squadron, slot);
    EXPECT_EQ(successor.RosterMarker, " ") << squadron << "/" << slot;
    EXPECT_NE(successor.RosterName, "Lost Before") << squadron << "/" << slot;
    EXPECT_NE(successor.RosterName, "") << squadron << "/" << slot;
  }
  // A slot left out that held no lost pilot keeps what it held.
  EXPECT_EQ(w.Pilot(1, 3).RosterMarker, " ");
  EXPECT_EQ(w.Pilot(1, 3).RosterName, "Held Before");
}

TEST(LoadPilots, ThePlayerFoundInHisSquadronIsMarkedAndGivesHisStatusLine) {
  RosterWorld w;
  w.AddSquadron({.name = "A_NN0", .nation = "fr"});
  w.WriteGameFile("Users/all.ini", "[users]\r\nx Pilot y 7\r\n");
  w.WriteCampaignFile("pilot.tavrek", "[A_NN0]\r\n" + PilotLines("Pilot"));
  w.form.PlayerRankIndex = 3;
  LoadPilots(w.form);
  // The user list names the current user nowhere: the player stays the pilot of slot 15.
  EXPECT_EQ(w.form.PlayerName, "Pilot 15");

  w.WriteGameFile("Users/all.ini", "[users]\r\nx Pilot y 7\r\n[current]\r\n0\r\n");
  LoadPilots(w.form);
  EXPECT_EQ(w.form.PlayerName, "Pilot 7");
  EXPECT_EQ(w.Pilot(0, 7).RosterMarker, "^");
  EXPECT_EQ(w.Pilot(0, 7).RosterRank, "3");
  EXPECT_EQ(w.form.PlayerStatusLine, "7,Pilot,Town,1920\r\n");
}

TEST(LoadPilots, ANewPlayerTakesSlotFifteenAndHisRankLeavesTheOthers) {
  RosterWorld w;
  w.AddSquadron({.name = "A_NN0", .nation = "fr", .skin = "blue.bmp"});
  std::string section = PilotLines("Pilot");
  section.replace(section.find("*00 &1920Town"), 3, "*60");  // slot 0 is a colonel
  w.WriteCampaignFile("pilot.tavrek", "[A_NN0]\r\n" + section);
  w.WriteGameFile("Users/all.ini", "[users]\r\n0 Jean x Moulin\r\n[current]\r\n0\r\n");
  w.form.PlayerRankIndex = 6;
  w.form.PlayerStatusLine = "Moulin,Jean,Chartres,1899\r\n";
  // The pilot who held the slot leaves the roster, and the player is told so.
  w.world.dialogs->ExpectMessage("No pilot of A_NN0 is the player Jean Moulin", ModalResult::kOk);
  LoadPilots(w.form);
  EXPECT_TRUE(w.world.dialogs->AllAnswered());
  EXPECT_TRUE(w.Logged(
      "he takes the place of Pilot 15 with a career of his own, and Pilot 15 leaves the roster."));
  const PilotEntry& player = w.Pilot(0, 15);
  EXPECT_EQ(player.RosterName, "Jean Moulin");
  EXPECT_EQ(player.RosterMarker, "^");
  EXPECT_EQ(player.RosterRank, "6");
  EXPECT_EQ(player.RosterSorties, "000");
  EXPECT_EQ(player.RosterPhoto, "DGen\\Photo");
  EXPECT_EQ(player.RosterSkin, "1blue.bmp");
  EXPECT_EQ(player.RosterHomeTown, "Chartres");
  EXPECT_EQ(player.RosterBirthDate, "1899");
  EXPECT_EQ(w.Pilot(0, 0).RosterRank, "0") << "the other colonel steps back";
}

TEST(LoadPilots, OnLineNoPilotIsSeatedAsThePlayer) {
  RosterWorld w;
  w.AddSquadron({.name = "A_NN0", .nation = "fr"});
  w.WriteCampaignFile("pilot.tavrek", "[A_NN0]\r\n" + PilotLines("Pilot"));
  w.form.Coop.Checked = true;
  LoadPilots(w.form);
  for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(w.Pilot(0, slot).RosterMarker, " ");
  EXPECT_EQ(w.form.PlayerStatusLine, "");
}

TEST(LoadPilots, WithoutCrewSeatsTheLossIsLoggedAndTheRosterLoads) {
  RosterWorld w;
  w.AddSquadron({.name = "A_NN0", .nation = "fr", .class_line = "Class air.B_25J1"});
  DeleteFile(w.form.ProgramFolder + "data/crewseats.tavrek");
  w.form.CrewPositionTable.CrewSeatLabel[1] = "Co-Pilot";
  w.WriteCampaignFile("pilot.tavrek", "[A_NN0]\r\n" + PilotLines("Pilot"));
  LoadPilots(w.form);
  EXPECT_TRUE(w.Logged("No crewseats.tavrek found."));
  EXPECT_EQ(w.form.CrewPositionTable.CrewSeatLabel[1], "");
  EXPECT_EQ(w.form.CrewPositionTable.CrewPositionName[1], "Co-Pilot");
  EXPECT_EQ(w.Pilot(0, 9).RosterName, "Pilot 9");
}

TEST(SavePilot, EveryNamedSquadronHasItsSectionOfSkinsAndNoseArt) {
  RosterWorld w;
  AddFixtureSquadrons(w);
  w.WriteCampaignFile("pilot.tavrek", RosterFixture("pilot.tavrek"));
  LoadPilots(w.form);
  w.Pilot(0, 0).RosterSkin.clear();
  w.Pilot(1, 0).RosterSkin = "1VF-83.bmp";
  w.Pilot(1, 3).RosterNoseArt = " None ";
  SavePilot(w.form, 0);
  const std::vector<std::string> paints = Lines(w.CampaignFile("paints.tavrek"));
  ASSERT_EQ(paints.size(), 51u);
  EXPECT_EQ(paints[0], "[USMC_VMF_311z0]");
  EXPECT_EQ(paints[1], "  ");
  EXPECT_EQ(paints[17], "[USN_VF_83A0]");
  EXPECT_EQ(paints[18], "  1VF-83.bmp");
  EXPECT_EQ(paints[34], "[IJN_KOKU_3430]");
  const std::vector<std::string> nose_art = Lines(w.CampaignFile("noseart.tavrek"));
  ASSERT_EQ(nose_art.size(), 51u);
  EXPECT_EQ(nose_art[21], "  None");
}

TEST(LoadPilots, NamesAndTownsOfAnyLettersKeepAllButTheFieldMarkers) {
  RosterWorld w;
  w.AddSquadron({.name = "A_NN0", .nation = "fr"});
  const std::string name = "J\xF6rg O'Neil-Sm\xEFth (Jr.) 2nd";
  const std::string town = "Saint-\xC9tienne [Loire] & Co";
  w.WriteCampaignFile(
      "pilot.tavrek",
      "[A_NN0]\r\n" + ReplaceLine(PilotLines("Pilot"), "  000 000 000 Pilot 4 ",
                                  "  000 000 000 " + name + " @DGen\\Photo *00 &1920" + town));
  LoadPilots(w.form);
  EXPECT_EQ(w.Pilot(0, 4).RosterName, name);
  EXPECT_EQ(w.Pilot(0, 4).RosterHomeTown, "Saint-\xC9tienne _Loire_ _ Co");
  SavePilot(w.form, 0);
  LoadPilots(w.form);
  EXPECT_EQ(w.Pilot(0, 4).RosterName, name);
  EXPECT_EQ(w.Pilot(0, 5).RosterName, "Pilot 5");
}

TEST(LoadPilots, AMissingRosterWithoutSquadronsIsAnEmptyFile) {
  RosterWorld w;
  LoadPilots(w.form);
  EXPECT_TRUE(FileExists(w.campaign.Path() + "pilot.tavrek"));
  EXPECT_EQ(w.CampaignFile("pilot.tavrek"), "");
}

// The roster of the fixture squadrons, loaded, saved, changed by `after_save` and loaded again,
// with its save held back as in a pass or written at once: every slot of the three squadrons.
std::vector<PilotEntry> RosterLoadedAfterSave(bool held_back, void (*before_save)(RosterWorld&),
                                              void (*after_save)(RosterWorld&)) {
  RosterWorld w;
  AddFixtureSquadrons(w);
  w.WriteCampaignFile("pilot.tavrek", RosterFixture("pilot.tavrek"));
  LoadPilots(w.form);
  std::optional<WriteBehindUnit> pass;
  if (held_back) pass.emplace(w.form.KeptWrites);
  before_save(w);
  SavePilot(w.form, 0);
  after_save(w);
  LoadPilots(w.form);
  EXPECT_TRUE(w.form.PilotFileRead.report.WholeAndClean());
  if (pass) pass->Complete();
  std::vector<PilotEntry> slots;
  for (int squadron = 0; squadron < 3; ++squadron) {
    for (int slot = 0; slot < kRosterSlotsPerSquadron; ++slot) {
      slots.push_back(w.form.PilotRoster[RosterIndex(squadron, slot)]);
    }
  }
  return slots;
}

// A pass saves the roster and loads it again: a roster that holds what its save held back is
// not read again, and leaves every slot as a read of the saved file would. A pilot changed after
// the save, and a pilot saved with a line that a read mends, come back as the file has them.
TEST(LoadPilots, AfterASaveHeldBackTheRosterIsAsAReadOfTheSavedFileLeavesIt) {
  const struct {
    const char* what;
    void (*before_save)(RosterWorld&);
    void (*after_save)(RosterWorld&);
    std::string name;  // of the pilot in slot 3 of squadron 1 after the load
  } cases[] = {
      {"nothing changed", [](RosterWorld&) {}, [](RosterWorld&) {}, ""},
      {"a pilot renamed after the save", [](RosterWorld&) {},
       [](RosterWorld& w) { w.Pilot(1, 3).RosterName = "Renamed Later"; }, ""},
      {"a name that a read trims", [](RosterWorld& w) { w.Pilot(1, 3).RosterName = "Tom Ames "; },
       [](RosterWorld&) {}, "Tom Ames"},
      {"a town that a read mends",
       [](RosterWorld& w) {
         w.Pilot(1, 3).RosterName = "Tom Ames";
         w.Pilot(1, 3).RosterHomeTown = "Fort #2";
       },
       [](RosterWorld&) {}, "Tom Ames"},
  };
  for (const auto& c : cases) {
    const std::vector<PilotEntry> held_back =
        RosterLoadedAfterSave(true, c.before_save, c.after_save);
    const std::vector<PilotEntry> written =
        RosterLoadedAfterSave(false, c.before_save, c.after_save);
    EXPECT_TRUE(held_back == written) << c.what;
    const PilotEntry& pilot = held_back[kRosterSlotsPerSquadron + 3];
    if (!c.name.empty()) {
      EXPECT_EQ(pilot.RosterName, c.name) << c.what;
    }
    EXPECT_NE(pilot.RosterName, "Renamed Later") << c.what;
    EXPECT_EQ(pilot.RosterHomeTown.find('#'), std::string::npos) << c.what;
  }
}

// A campaign sorted twice, as opening it, opening the squadron editor and generating a mission
// each do: the second sort finds every squadron in the order the first left it, pilots of equal
// standing included, and leaves the roster file as it was, in every mode; so the pilot list
// does not flip between two orders from save to save. A pilot whose standing changed since is
// still moved to his place.
TEST(PilotSortThenSave, ARosterInOrderIsLeftAsItIsAndAChangedStandingStillMoves) {
  const struct {
    const char* mode;
    bool coop;
    bool dogfight;
  } modes[] = {{"off-line", false, false}, {"co-op", true, false}, {"dogfight", false, true}};
  const struct {
    const char* name;
    void (*sort)(TMainForm&);
  } sorts[] = {{"opening", PilotSortThenSave}, {"editor or mission", [](TMainForm& form) {
                                                  PilotSort(form);
                                                  SavePilot(form, 0);
                                                }}};
  for (const auto& m : modes) {
    for (const auto& sort : sorts) {
      const std::string label = std::string(m.mode) + ", " + sort.name;
      RosterWorld w;
      AddFixtureSquadrons(w);
      w.WriteCampaignFile("pilot.tavrek", RosterFixture("pilot.tavrek"));
      w.form.Coop.Checked = m.coop;
      w.form.Dogfight.Checked = m.dogfight;
      LoadPilots(w.form);
      sort.sort(w.form);
      const std::string first = w.CampaignFile("pilot.tavrek");
      // Squadron 2 holds pilots of equal standing, whom an exchange pass on the sorted roster
      // would move among themselves.
      EXPECT_NE(first, RosterFixture("pilot.tavrek")) << label;
      for (int again = 0; again < 2; ++again) {
        LoadPilots(w.form);
        sort.sort(w.form);
        EXPECT_EQ(w.CampaignFile("pilot.tavrek"), first) << label << ", sorted again " << again;
      }

      // Off-line and in a dogfight the last pilot of squadron 2 becomes its most senior and
      // leads it; in co-op, where only the marker counts, its first pilot is lost and goes last.
      const int moved = m.coop ? 0 : kPilotSlotsPerSquadron - 1;
      PilotEntry& pilot = w.Pilot(2, moved);
      if (m.coop) {
        pilot.RosterMarker = "d";
      } else {
        pilot.RosterRank = "9";
        pilot.RosterKills = "998";
      }
      const std::string name = pilot.RosterName.str();
      sort.sort(w.form);
      EXPECT_EQ(w.Pilot(2, m.coop ? kPilotSlotsPerSquadron - 1 : 0).RosterName, name) << label;
    }
  }
}

// Writes the campaign's file of squadron blocks again, put in place of the old one, with line
// `slot` of the block headed by `header` made `line`.
void ReplaceBlockLine(RosterWorld& w, const std::string& file, const std::string& header, int slot,
                      const std::string& line) {
  std::string text = w.CampaignFile(file);
  size_t at = text.find(header + "\r\n");
  ASSERT_NE(at, std::string::npos) << file;
  at += header.size() + 2;
  for (int skipped = 0; skipped < slot; ++skipped) at = text.find("\r\n", at) + 2;
  const size_t end = text.find("\r\n", at);
  ASSERT_NE(end, std::string::npos) << file;
  text.replace(at, end - at, line);
  w.WriteCampaignFile(file + ".new", text);
  std::filesystem::rename(w.campaign.Path() + file + ".new", w.campaign.Path() + file);
}

// A check of the roster files against the pilots, made within the read that found pilot.tavrek as
// a save writes it, tells a squadron changed since the read from one left as read, whichever way
// it was changed, and goes by the file as it now stands once it was written again.
TEST(RosterFilesAsSaved, TellsARosterLeftAsReadFromOneChangedSince) {
  const struct {
    const char* what;
    void (*change)(RosterWorld&);
    bool as_saved;
  } cases[] = {
      {"nothing changed", [](RosterWorld&) {}, true},
      {"a pilot of the last squadron gains a kill",
       [](RosterWorld& w) { w.Pilot(2, 5).RosterKills = "077"; }, false},
      {"a pilot of the first squadron changes his home town",
       [](RosterWorld& w) { w.Pilot(0, 9).RosterHomeTown = "Peoria"; }, false},
      {"the last squadron is renamed",
       [](RosterWorld& w) { w.form.SquadronTable[2].SquadronName = "IJN_KOKU_3440"; }, false},
      {"every pilot given a seat, which no file holds",
       [](RosterWorld& w) {
         w.form.PilotRoster.ForEachEntry([](PilotEntry& pilot) { pilot.RosterSeat = "1"; });
       },
       true},
      {"every pilot given a kill through the whole table",
       [](RosterWorld& w) {
         w.form.PilotRoster.ForEachEntry([](PilotEntry& pilot) { pilot.RosterKills = "050"; });
       },
       false},
      // Of the same length, so that each section starts where it started, and written as a new
      // file put in place of the old one, which the read kept.
      {"pilot.tavrek written again with a pilot of the last squadron renamed",
       [](RosterWorld& w) {
         std::string text = w.CampaignFile("pilot.tavrek");
         const size_t at = text.find("Saburo Kanda");
         ASSERT_NE(at, std::string::npos);
         text.replace(at, 12, "Saburo Kando");
         w.WriteCampaignFile("pilot.tavrek.new", text);
         std::filesystem::rename(w.campaign.Path() + "pilot.tavrek.new",
                                 w.campaign.Path() + "pilot.tavrek");
       },
       false},
      // The same of the skins: the first pilot's line indented by a blank and a tab, which the
      // read trims, where a save indents by two blanks.
      {"paints.tavrek written again with a line indented by a blank and a tab",
       [](RosterWorld& w) {
         std::string text = w.CampaignFile("paints.tavrek");
         const size_t at = text.find("]\r\n  ");
         ASSERT_NE(at, std::string::npos);
         text.replace(at + 3, 2, " \t");
         w.WriteCampaignFile("paints.tavrek.new", text);
         std::filesystem::rename(w.campaign.Path() + "paints.tavrek.new",
                                 w.campaign.Path() + "paints.tavrek");
       },
       false},
      // A squadron whose pilots no longer hold one skin alike, and one whose nose art lines are
      // no longer all alike in the file.
      {"a pilot of the middle squadron given a skin of his own",
       [](RosterWorld& w) { w.Pilot(1, 3).RosterSkin = "1VF-83.bmp"; }, false},
      {"paints.tavrek and the roster both giving a pilot of the middle squadron his own skin",
       [](RosterWorld& w) {
         ReplaceBlockLine(w, "paints.tavrek", "[USN_VF_83A0]", 3, "  1VF-83.bmp");
         w.Pilot(1, 3).RosterSkin = "1VF-83.bmp";
       },
       true},
      {"the same, but paints.tavrek's skin differs from the roster's in its first character",
       [](RosterWorld& w) {
         ReplaceBlockLine(w, "paints.tavrek", "[USN_VF_83A0]", 3, "  2VF-83.bmp");
         w.Pilot(1, 3).RosterSkin = "1VF-83.bmp";
       },
       false},
      {"the same, but in its last character",
       [](RosterWorld& w) {
         ReplaceBlockLine(w, "paints.tavrek", "[USN_VF_83A0]", 3, "  1VF-83.bmq");
         w.Pilot(1, 3).RosterSkin = "1VF-83.bmp";
       },
       false},
      {"noseart.tavrek written again with the middle squadron's last line other than the rest",
       [](RosterWorld& w) { ReplaceBlockLine(w, "noseart.tavrek", "[USN_VF_83A0]", 15, "  Nonf"); },
       false},
  };
  for (const auto& c : cases) {
    RosterWorld w;
    AddFixtureSquadrons(w);
    w.WriteCampaignFile("pilot.tavrek", RosterFixture("pilot.tavrek"));
    // A campaign file made by hand, where the save records how many pilots each file holds, as
    // the check asks.
    w.WriteCampaignFile("campaign.tavrek", "[Map]\r\nOkinawa\r\n");
    LoadPilots(w.form);
    SavePilot(w.form, 0);
    const FileReadScope read_once(w.form.FileReads);
    LoadPilots(w.form);
    c.change(w);
    EXPECT_EQ(RosterFilesAsSaved(w.form), c.as_saved) << c.what;
  }
}

// A save that added every squadron in order, each found whole (every pilot stored, needing no
// repair, carrying no nose art), leaves each as it is; one that missed a squadron, added one out
// of order or found one to repair or to check does not.
TEST(RosterSave, LeavesEverySquadronOnlyWhenEachWasAddedWholeInOrder) {
  const struct {
    const char* what;
    std::vector<int> added;
    void (*change)(RosterWorld&);
    bool leaves_every;
  } cases[] = {
      {"every squadron added, each whole", {0, 1, 2}, kNothing, true},
      {"the last squadron not added", {0, 1}, kNothing, false},
      {"a squadron added twice", {0, 1, 1, 2}, kNothing, false},
      {"the squadrons added out of order", {0, 2, 1}, kNothing, false},
      {"a pilot's victories not three digits",
       {0, 1, 2},
       [](RosterWorld& w) { w.Pilot(1, 4).RosterKills = "7"; },
       false},
      {"a pilot of the last squadron without a birth year",
       {0, 1, 2},
       [](RosterWorld& w) { w.Pilot(2, 15).RosterBirthDate = "x"; },
       false},
      {"a pilot carrying nose art",
       {0, 1, 2},
       [](RosterWorld& w) { w.Pilot(0, 0).RosterNoseArt = "Shark.bmp"; },
       false},
      {"a squadron without a name",
       {0, 1, 2},
       [](RosterWorld& w) { w.form.SquadronTable[1].SquadronName = ""; },
       false},
  };
  for (const auto& c : cases) {
    RosterWorld w;
    AddFixtureSquadrons(w);
    w.WriteCampaignFile("pilot.tavrek", RosterFixture("pilot.tavrek"));
    LoadPilots(w.form);
    for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
      for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
        w.Pilot(squadron, slot).RosterNoseArt = "None";
      }
    }
    c.change(w);
    RosterSave save;
    for (const int squadron : c.added) save.AddSquadron(w.form, squadron);
    EXPECT_EQ(save.LeavesEverySquadron(w.form.LastSquadron), c.leaves_every) << c.what;
  }
}

// A save writes each squadron as its pilots stand, also where it writes a squadron left as the
// read found it as the section read: against a save that puts every section together anew, for
// squadrons changed since the read or not, made at once or at the end of a unit of work with a
// squadron changed after the save was asked for.
TEST(SavePilot, WritesEachSquadronAsItStandsWhetherChangedSinceTheReadOrNot) {
  const struct {
    const char* what;
    void (*change)(RosterWorld&);
  } cases[] = {
      {"nothing changed", [](RosterWorld&) {}},
      {"a pilot of the last squadron gains a kill",
       [](RosterWorld& w) { w.Pilot(2, 5).RosterKills = "077"; }},
      {"the last squadron is renamed",
       [](RosterWorld& w) { w.form.SquadronTable[2].SquadronName = "IJN_KOKU_3440"; }},
      {"every pilot given a kill through the whole table",
       [](RosterWorld& w) {
         w.form.PilotRoster.ForEachEntry([](PilotEntry& pilot) { pilot.RosterKills = "050"; });
       }},
  };
  for (const auto& c : cases) {
    for (const bool in_unit : {false, true}) {
      const std::string label = std::string(c.what) + (in_unit ? ", within a unit" : ", at once");
      RosterWorld w;
      RosterWorld anew;
      std::string first_save;
      for (RosterWorld* world : {&w, &anew}) {
        AddFixtureSquadrons(*world);
        world->WriteCampaignFile("pilot.tavrek", RosterFixture("pilot.tavrek"));
        // A first save gives every pilot the nose art a save leaves as it is, so that the next
        // save reaches no squadron to check it.
        LoadPilots(world->form);
        SavePilot(world->form, 0);
        first_save = world->CampaignFile("pilot.tavrek");
        // Outside a read scope the text read is let go at once: nothing is written as read.
        std::optional<FileReadScope> read_once;
        if (world == &w) read_once.emplace(world->form.FileReads);
        std::optional<WriteBehindUnit> unit;
        if (in_unit) unit.emplace(world->form.KeptWrites);
        LoadPilots(world->form);
        c.change(*world);
        SavePilot(world->form, 0);
        if (unit) {
          world->Pilot(1, 3).RosterSorties = "123";
          unit->Complete();
        }
      }
      EXPECT_EQ(w.CampaignFile("pilot.tavrek"), anew.CampaignFile("pilot.tavrek")) << label;
      if (std::string(c.what) != "nothing changed") {
        EXPECT_NE(w.CampaignFile("pilot.tavrek"), first_save) << label;
      }
    }
  }
}

}  // namespace

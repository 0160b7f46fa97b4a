#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "campaign_data/text.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/roster_save.h"
#include "mission_results/roster_text.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/mission_results/roster_world.h"

// A pass loads the roster, saves it and loads it again. The second load may find that the files
// hold what it would read anyway and skip reading them; whatever it does, it must leave the
// roster and the reads of its files as a load of the same files by a window that never held a
// roster does. The pass's save is made when a read needs it or at the pass's end, of the roster
// as it stood when the save was asked for.

namespace {

// The fixture's squadrons: Marine bombers that carry nose art and fly a skin of their own, Navy
// fighters whose squadron skin is not in the game folder yet, and a Japanese squadron.
void AddSquadrons(RosterWorld& w) {
  w.AddSquadron({.name = "USMC_VMF_311z0", .nation = "um", .role = "2"});
  w.AddSquadron(
      {.name = "USN_VF_83A0", .nation = "un", .type_game_name = "F6F-5", .skin = "VF83.bmp"});
  w.AddSquadron({.name = "IJN_KOKU_3430", .nation = "in", .type_game_name = "A6M5"});
}

void WriteCampaign(RosterWorld& w) {
  AddSquadrons(w);
  w.WriteCampaignFile("pilot.tavrek", RosterFixture("pilot.tavrek"));
  w.WriteCampaignFile("paints.tavrek",
                      ThreeSquadronBlocks({"1Corsair.bmp", "1default.bmp", "1default.bmp"}));
  w.WriteCampaignFile("noseart.tavrek", ThreeSquadronBlocks({"Lucky.bmp", "None", "Lucky.bmp"}));
  w.WriteGameFile("PaintSchemes/Skins/F4U-1C/Corsair.bmp", "BM");
  w.form.AutoGeneration.Checked = true;
  w.form.DGENBoot.Checked = true;
}

// What a load leaves: every pilot of the three squadrons and what the reads found.
struct LoadedRoster {
  std::vector<PilotEntry> pilots;
  std::vector<std::string> reads;
  std::string player;
};

LoadedRoster Loaded(const TMainForm& form) {
  LoadedRoster loaded;
  for (int squadron = 0; squadron < 3; ++squadron) {
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      loaded.pilots.push_back(std::as_const(form.PilotRoster)[RosterIndex(squadron, slot)]);
    }
  }
  for (const LoadedFile* read : {&form.PilotFileRead, &form.PaintFileRead, &form.NoseArtFileRead}) {
    loaded.reads.push_back(read->path + ": " + read->report.Faults());
  }
  loaded.player = form.PlayerName + "/" + form.PlayerStatusLine;
  return loaded;
}

// The roster as a window that never held one loads the campaign's files: same folders, same
// squadrons.
LoadedRoster FreshLoad(const RosterWorld& w) {
  RosterWorld fresh;
  fresh.form.CampaignFolder = w.form.CampaignFolder;
  fresh.form.GameFolder = w.form.GameFolder;
  fresh.form.SquadronTable = w.form.SquadronTable;
  fresh.form.LastSquadron = w.form.LastSquadron;
  fresh.form.AutoGeneration.Checked = true;
  fresh.form.DGENBoot.Checked = true;
  LoadPilots(fresh.form);
  return Loaded(fresh.form);
}

void ExpectSameRoster(const LoadedRoster& loaded, const LoadedRoster& fresh, const char* what) {
  ASSERT_EQ(loaded.pilots.size(), fresh.pilots.size()) << what;
  for (size_t i = 0; i < loaded.pilots.size(); ++i) {
    const PilotEntry& a = loaded.pilots[i];
    const PilotEntry& b = fresh.pilots[i];
    EXPECT_TRUE(a == b) << what << ": pilot " << i << " \"" << a.RosterName << "\" skin "
                        << a.RosterSkin << " nose art " << a.RosterNoseArt << ", fresh \""
                        << b.RosterName << "\" skin " << b.RosterSkin << " nose art "
                        << b.RosterNoseArt;
  }
  EXPECT_EQ(loaded.reads, fresh.reads) << what;
  EXPECT_EQ(loaded.player, fresh.player) << what;
}

struct ChangeAfterSave {
  const char* what;
  std::function<void(RosterWorld&)> before_save;  // made to the roster the save writes
  std::function<void(RosterWorld&)> after_save;   // made after it, without a save
  bool paints_read_again;                         // the skins' file must be read anew
};

void PrintTo(const ChangeAfterSave& change, std::ostream* out) {
  *out << change.what;
}

using WorldStep = std::function<void(RosterWorld&)>;

// Runs a row: the campaign written and `prepare` made to it, then a pass, `pass_steps` with the
// pass's writes held back, ending in the load under test. The roster and the reads that load
// leaves must be those a window that never held a roster gets from the same files.
void ExpectPassLoadsAsAFreshWindow(const char* what, const WorldStep& prepare,
                                   const WorldStep& pass_steps) {
  RosterWorld w;
  WriteCampaign(w);
  prepare(w);

  WriteBehindUnit pass(w.form.KeptWrites);
  pass_steps(w);
  if (::testing::Test::HasFatalFailure()) return;
  const LoadedRoster loaded = Loaded(w.form);
  pass.Complete();

  ExpectSameRoster(loaded, FreshLoad(w), what);
}

// Loaded and saved once, so that the files are as the program writes them.
void LoadAndSave(RosterWorld& w) {
  LoadPilots(w.form);
  SavePilot(w.form, 0);
}

class RosterReload : public ::testing::TestWithParam<ChangeAfterSave> {};

// Loaded and saved once; then a pass: a load, a save held back, the change, and the load under
// test.
TEST_P(RosterReload, ALoadAfterASaveLeavesWhatAFreshLoadOfTheFilesLeaves) {
  const ChangeAfterSave& change = GetParam();
  ExpectPassLoadsAsAFreshWindow(change.what, LoadAndSave, [&change](RosterWorld& w) {
    LoadPilots(w.form);
    change.before_save(w);
    SavePilot(w.form, 0);
    change.after_save(w);
    const std::shared_ptr<const TextLines> paints_read = w.form.RosterLoads.paints.text;
    LoadPilots(w.form);
    // The skins' file went through the save, byte for byte as it was, unless the change made it
    // read again.
    ASSERT_TRUE(paints_read);
    EXPECT_EQ(w.form.RosterLoads.paints.text != paints_read, change.paints_read_again);
  });
}

INSTANTIATE_TEST_SUITE_P(
    ChangesBetweenTheLoads, RosterReload,
    ::testing::Values(
        ChangeAfterSave{"nothing changed", kNothing, kNothing, false},
        ChangeAfterSave{"a pilot renamed after the save", kNothing,
                        [](RosterWorld& w) { w.Pilot(1, 3).RosterName = "Renamed Later"; }, false},
        // The save, made later, writes the pilots as they stood when it was asked for.
        ChangeAfterSave{"a pilot's skin and nose art changed after the save", kNothing,
                        [](RosterWorld& w) {
                          w.Pilot(0, 2).RosterSkin = "1Other.bmp";
                          w.Pilot(0, 2).RosterNoseArt = "Other.bmp";
                        },
                        false},
        // Only the squadrons reached for a change since the load are compared again: one such
        // squadron at the end of the roster, one reached whose pilots stay as they were.
        ChangeAfterSave{"a skin of the last squadron changed after the save", kNothing,
                        [](RosterWorld& w) { w.Pilot(2, 15).RosterSkin = "1Other.bmp"; }, false},
        ChangeAfterSave{"a squadron reached for a change that leaves it as it was", kNothing,
                        [](RosterWorld& w) {
                          PilotEntry& pilot = w.Pilot(1, 0);
                          pilot.RosterSkin = pilot.RosterSkin.str();
                        },
                        false},
        ChangeAfterSave{"a skin of the middle squadron changed before the save",
                        [](RosterWorld& w) { w.Pilot(1, 7).RosterSkin = "1Other.bmp"; }, kNothing,
                        true},
        ChangeAfterSave{"a name the read trims",
                        [](RosterWorld& w) { w.Pilot(1, 3).RosterName = "Tom Ames "; }, kNothing,
                        false},
        ChangeAfterSave{
            "a squadron renamed after the save", kNothing,
            [](RosterWorld& w) { w.form.SquadronTable[2].SquadronName = "IJN_KOKU_252"; }, true},
        ChangeAfterSave{
            "a squadron's skin changed after the save", kNothing,
            [](RosterWorld& w) { w.form.SquadronTable[0].SquadronSkin = "Corsair.bmp"; }, true},
        ChangeAfterSave{"a squadron that carries nose art no longer", kNothing,
                        [](RosterWorld& w) { w.form.SquadronTable[0].SquadronRole = "1"; }, false},
        ChangeAfterSave{
            "the squadron's missing skin put in the game folder", kNothing,
            [](RosterWorld& w) { w.WriteGameFile("PaintSchemes/Skins/F6F-5/VF83.bmp", "BM"); },
            true},
        ChangeAfterSave{"the skins' file written anew", kNothing,
                        [](RosterWorld& w) {
                          WriteTextFile(w.campaign.Path() + "paints.tavrek",
                                        ThreeSquadronBlocks(
                                            {"1default.bmp", "1default.bmp", "1default.bmp"}));
                        },
                        true},
        // The pass holds its save of the file back, and writes it at its end over what another
        // program wrote meanwhile: the load takes the file as the pass saved it.
        ChangeAfterSave{"the skins' file written anew by another program", kNothing,
                        [](RosterWorld& w) {
                          w.WriteCampaignFile("paints.tavrek",
                                              ThreeSquadronBlocks({"1default.bmp", "1default.bmp",
                                                                   "1default.bmp"}));
                        },
                        false},
        ChangeAfterSave{"the nose art's file written anew", kNothing,
                        [](RosterWorld& w) {
                          w.WriteCampaignFile("noseart.tavrek",
                                              ThreeSquadronBlocks({"None", "None", "Other.bmp"}));
                        },
                        false},
        ChangeAfterSave{"the roster saved again by another hand", kNothing,
                        [](RosterWorld& w) {
                          const std::string path = RosterFilePath(w.form);
                          w.form.KeptWrites.Write(
                              path, ReplaceLine(*w.form.KeptWrites.Kept(path), "  034 000 162",
                                                "  035 000 163 Roy Russell @DGen\\UN\\02 *54 "
                                                "&1918Sacramento"));
                        },
                        false}));

// A save of the pass looks again at the pilots of every squadron reached for a change since the
// roster was last what its file gives: the next load takes the roster as it holds it only when
// each of them reads back from the save as he is. A change that leaves a field's length as it
// was must still be seen.
struct ChangeBeforeTheNextSave {
  const char* what;
  std::function<void(RosterWorld&)> change;
  bool reads_back;  // the saved roster is taken as it is, without a read
};

void PrintTo(const ChangeBeforeTheNextSave& change, std::ostream* out) {
  *out << change.what;
}

// The text's last character made `c`: the text keeps its length.
template <typename Text>
void ChangeLastCharacter(TextField<Text>& text, char c) {
  ASSERT_FALSE(text.empty());
  text.back() = c;
}

class CheckedRosterReload : public ::testing::TestWithParam<ChangeBeforeTheNextSave> {};

TEST_P(CheckedRosterReload, ASquadronChangedSinceTheLastCheckIsCheckedAgain) {
  const ChangeBeforeTheNextSave& change = GetParam();
  ExpectPassLoadsAsAFreshWindow(change.what, LoadAndSave, [&change](RosterWorld& w) {
    LoadAndSave(w);
    LoadPilots(w.form);
    ASSERT_EQ(w.form.RosterLoads.held.reads, 1) << "the pass read the roster's file once";
    change.change(w);
    SavePilot(w.form, 0);
    LoadPilots(w.form);
    EXPECT_EQ(w.form.RosterLoads.held.reads == 1, change.reads_back);
  });
}

INSTANTIATE_TEST_SUITE_P(
    ChangesBetweenTheChecks, CheckedRosterReload,
    ::testing::Values(
        ChangeBeforeTheNextSave{"nothing changed", kNothing, true},
        ChangeBeforeTheNextSave{"a pilot renamed",
                                [](RosterWorld& w) { w.Pilot(1, 3).RosterName = "Renamed"; }, true},
        ChangeBeforeTheNextSave{
            "a name the read trims, as long as it was",
            [](RosterWorld& w) { ChangeLastCharacter(w.Pilot(1, 2).RosterName, ' '); }, false},
        ChangeBeforeTheNextSave{
            "a home town the read mends, as long as it was",
            [](RosterWorld& w) { ChangeLastCharacter(w.Pilot(2, 15).RosterHomeTown, '#'); }, false},
        ChangeBeforeTheNextSave{
            "a portrait holding a field mark, as long as it was",
            [](RosterWorld& w) { ChangeLastCharacter(w.Pilot(0, 0).RosterPhoto, '@'); }, false},
        // The save gives a birth year that is no year the default one, in the roster held too:
        // what it wrote is what the roster holds.
        ChangeBeforeTheNextSave{
            "a birth year with a control character, mended by the save",
            [](RosterWorld& w) { ChangeLastCharacter(w.Pilot(1, 0).RosterBirthDate, '\t'); }, true},
        ChangeBeforeTheNextSave{"two pilots of a squadron exchanged",
                                [](RosterWorld& w) { std::swap(w.Pilot(0, 4), w.Pilot(0, 5)); },
                                true},
        ChangeBeforeTheNextSave{
            "a squadron renamed",
            [](RosterWorld& w) { w.form.SquadronTable[2].SquadronName = "IJN_KOKU_252"; }, true},
        ChangeBeforeTheNextSave{
            "a squadron renamed, its name as long as it was",
            [](RosterWorld& w) { w.form.SquadronTable[1].SquadronName = "USN_VF_84A0"; }, true}));

// The first load of a pass reads the roster from the file. A text it reads whole, clean and with
// nothing to mend, as a save writes it, is what the pass holds: the check after the pass's save
// looks only at the squadrons reached for a change since. After a read that mended the text the
// save looks at every squadron, and a pilot given back what the file holds, which does not read
// back, has the roster read again.
struct ChangeAfterTheRead {
  const char* what;
  std::function<std::string(std::string)> file;  // the roster as the campaign holds it
  std::function<void(RosterWorld&)> change;      // made between the read and the save
  bool file_reads_back;                          // the first read keeps the file's text
  bool read_again;                               // the saved roster is read, not taken
};

void PrintTo(const ChangeAfterTheRead& change, std::ostream* out) {
  *out << change.what;
}

const auto kAsWritten = [](std::string text) { return text; };

std::string WithRussellAs(std::string text, const std::string& line) {
  return ReplaceLine(std::move(text), "  034 000 162 Roy Russell", line);
}

class RosterReloadAfterRead : public ::testing::TestWithParam<ChangeAfterTheRead> {};

TEST_P(RosterReloadAfterRead, OnlyATextReadWithNothingToMendIsTakenAsReadBack) {
  const ChangeAfterTheRead& change = GetParam();
  const auto write_roster = [&change](RosterWorld& w) {
    w.WriteCampaignFile("pilot.tavrek", change.file(RosterFixture("pilot.tavrek")));
  };
  ExpectPassLoadsAsAFreshWindow(change.what, write_roster, [&change](RosterWorld& w) {
    // The pass has held a write back before it loads the roster, as a pass of the program has.
    w.form.KeptWrites.Write(w.form.CampaignFolder + "noseart.tavrek",
                            w.CampaignFile("noseart.tavrek"));
    LoadPilots(w.form);
    EXPECT_EQ(w.form.RosterLoads.held.as_saved, change.file_reads_back);
    change.change(w);
    SavePilot(w.form, 0);
    LoadPilots(w.form);
    EXPECT_EQ(w.form.RosterLoads.held.reads, change.read_again ? 2 : 1);
  });
}

INSTANTIATE_TEST_SUITE_P(
    ChangesAfterTheFirstRead, RosterReloadAfterRead,
    ::testing::Values(
        ChangeAfterTheRead{"nothing changed", kAsWritten, kNothing, true, false},
        ChangeAfterTheRead{"a pilot renamed", kAsWritten,
                           [](RosterWorld& w) { w.Pilot(1, 3).RosterName = "Renamed Later"; }, true,
                           false},
        ChangeAfterTheRead{
            "a home town the file leaves empty, emptied again",
            [](std::string text) {
              return WithRussellAs(std::move(text),
                                   "  034 000 162 Roy Russell @DGen\\UN\\02 *54 &1918");
            },
            [](RosterWorld& w) { w.Pilot(1, 1).RosterHomeTown.clear(); }, false, true},
        ChangeAfterTheRead{"a name the read mends, put back as the file holds it",
                           [](std::string text) {
                             return WithRussellAs(std::move(text),
                                                  "  034 000 162 Roy #Russell @DGen\\UN\\02 *54 "
                                                  "&1918Sacramento");
                           },
                           [](RosterWorld& w) { w.Pilot(1, 1).RosterName = "Roy #Russell"; }, false,
                           true},
        ChangeAfterTheRead{"a portrait holding a second '@', put back as the file holds it",
                           [](std::string text) {
                             return WithRussellAs(std::move(text),
                                                  "  034 000 162 Roy Russell @DGen\\UN@02 *54 "
                                                  "&1918Sacramento");
                           },
                           [](RosterWorld& w) { w.Pilot(1, 1).RosterPhoto = "DGen\\UN@02"; }, false,
                           true},
        ChangeAfterTheRead{"a name longer than a check of a line vouches for",
                           [](std::string text) {
                             return WithRussellAs(std::move(text), "  034 000 162 Roy " +
                                                                       std::string(88, 'R') +
                                                                       " @DGen\\UN\\02 *54 "
                                                                       "&1918Sacramento");
                           },
                           kNothing, false, true}));

// The load notes each squadron every one of whose sixteen lines read back as the pilot it gave,
// so that a save need not look at those pilots again; a squadron with a line the load mends, or
// with a slot no line filled, is left to be looked at. What is noted is what a look at the pilots
// finds, and a pilot reached for a change since has his squadron looked at again.
TEST(LoadPilots, NotesTheSquadronsEachOfWhoseLinesReadsBack) {
  struct Case {
    const char* what;
    std::string third_section;
    bool third_noted;
  };
  const std::string mended = ReplaceLine(PilotLines("Charlie"), "  000 000 000 Charlie 3 ",
                                         "  000 000 000 Charlie 3 @DGen\\Photo *00 &1920To#wn");
  const Case cases[] = {
      {"every line reads back", PilotLines("Charlie"), true},
      {"a town the load mends", mended, false},
      {"fifteen lines", PilotLines("Charlie", 15), false},
      {"a line past the sixteenth", PilotLines("Charlie", 17), true},
  };
  for (const Case& c : cases) {
    RosterWorld w;
    SetUpThreeSquadrons(w, "[USMC_VMF_311z0]\r\n" + PilotLines("Able") + "[USN_VF_83A0]\r\n" +
                               PilotLines("Baker") + "[IJN_KOKU_3430]\r\n" + c.third_section);
    LoadPilots(w.form);
    const PilotRosterType& roster = std::as_const(w.form.PilotRoster);
    const SquadronsFoundAt& read_back = w.form.RosterLoads.lines_read_back;
    EXPECT_TRUE(read_back.Holds(roster, 1)) << c.what;
    EXPECT_EQ(read_back.Holds(roster, 2), c.third_noted) << c.what;
    for (int squadron = 0; squadron < 3; ++squadron) {
      if (!read_back.Holds(roster, squadron)) continue;
      for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
        EXPECT_TRUE(PilotLineReadsBack(roster[RosterIndex(squadron, slot)]))
            << c.what << ": squadron " << squadron << ", slot " << slot;
      }
    }
    w.Pilot(1, 5).RosterHomeTown = "Nowhere";
    EXPECT_FALSE(read_back.Holds(roster, 1)) << c.what;
  }
}

// A sort that moves the pilots of a squadron keeps what was found of every one of them alike
// (their lines read back, a save leaves them as they are), which a look at them in their new
// slots finds again.
TEST(PilotSort, KeepsWhatWasFoundOfEveryPilotOfASquadronItMoves) {
  std::string baker;
  for (int n = 0; n < kPilotSlotsPerSquadron; ++n) {
    baker += "  000 000 000 Baker " + IntToStr(n) + " @DGen\\Photo *" + IntToStr(n / 3) +
             "0 &1920Town\r\n";
  }
  RosterWorld w;
  SetUpThreeSquadrons(w, "[USMC_VMF_311z0]\r\n" + PilotLines("Able") + "[USN_VF_83A0]\r\n" + baker +
                             "[IJN_KOKU_3430]\r\n" + PilotLines("Charlie"));
  LoadPilots(w.form);
  const PilotRosterType& roster = std::as_const(w.form.PilotRoster);
  const RosterLoadMarks& marks = w.form.RosterLoads;
  ASSERT_TRUE(marks.lines_read_back.Holds(roster, 1));
  const std::string first_before = roster[RosterIndex(1, 0)].RosterName.str();
  PilotSort(w.form);
  EXPECT_NE(roster[RosterIndex(1, 0)].RosterName.str(), first_before) << "the sort moved them";
  EXPECT_TRUE(marks.lines_read_back.Holds(roster, 1));
  EXPECT_TRUE(marks.save_left.Holds(roster, 1));
  std::vector<PilotEntry> sorted;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    const PilotEntry& pilot = roster[RosterIndex(1, slot)];
    EXPECT_TRUE(PilotLineReadsBack(pilot)) << "slot " << slot;
    sorted.push_back(pilot);
  }
  RepairSquadronPilots(w.form, 1);
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    EXPECT_EQ(roster[RosterIndex(1, slot)], sorted[static_cast<size_t>(slot)]) << "slot " << slot;
  }
}

}  // namespace

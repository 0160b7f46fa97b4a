#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "mission_results/pilot_roster.h"
#include "mission_results/roster_save.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/mission_results/roster_world.h"
#include "tests/support/text_replaced.h"

// The first save after the roster was read from its file takes the section of a squadron nothing
// reached for a change since the load as the read found it. Whatever it takes, the files and the
// draws must be those of a save that makes every section anew.

namespace {

struct ReadThenSave {
  const char* what;
  // The roster file as the campaign holds it before the load.
  std::function<std::string(const std::string&)> file;
  // Done after the load, before the save.
  std::function<void(RosterWorld&)> change;
  bool read_back;  // whether the load finds every line of the file to read back
};

void PrintTo(const ReadThenSave& c, std::ostream* out) {
  *out << c.what;
}

// Marine bombers with nose art, Navy fighters and a Japanese squadron, loaded from their files
// in a pass that holds a write back already, as the pass does by the time it loads the roster,
// or (`held` false) in a run that writes straight to the files, as a start does.
void LoadCampaign(RosterWorld& w, const std::string& roster, bool held = true) {
  SetUpThreeSquadrons(w, roster);
  if (held) {
    // Only a write over a file that is there is held back.
    w.WriteCampaignFile("held.txt", "");
    w.form.KeptWrites.Write(w.form.CampaignFolder + "held.txt", "held");
  }
  LoadPilots(w.form);
}

// The case loaded, changed and saved in a window that has the read to go by and in one that has
// not, in a pass that holds its writes back or (`held` false) in a run without one.
void ExpectTheSameSaveAsOneMadeAnew(const ReadThenSave& c, bool held) {
  const std::string roster = c.file(ReadFileBytes(FixturesFolder() + "roster/pilot.tavrek"));
  RosterWorld w;
  RosterWorld anew;
  std::optional<WriteBehindUnit> pass;
  std::optional<WriteBehindUnit> pass_anew;
  if (held) {
    pass.emplace(w.form.KeptWrites);
    pass_anew.emplace(anew.form.KeptWrites);
  }
  for (RosterWorld* world : {&w, &anew}) {
    LoadCampaign(*world, roster, held);
    c.change(*world);
  }
  EXPECT_EQ(!w.form.RosterLoads.read.squadron_changes.empty(), c.read_back);
  // Without writes held back no saved roster is checked against the text read: it is kept for
  // the save alone.
  if (!held) {
    EXPECT_TRUE(w.form.RosterLoads.read_back.sections.empty());
  }
  // This window has nothing of the read to go by.
  anew.form.RosterLoads.read = RosterReadSections{};
  SavePilot(w.form, 0);
  SavePilot(anew.form, 0);
  // The sections as read serve only the first save.
  EXPECT_TRUE(w.form.RosterLoads.read.squadron_changes.empty());
  if (held) {
    pass->Complete();
    pass_anew->Complete();
  }

  EXPECT_EQ(w.CampaignFile("pilot.tavrek"), anew.CampaignFile("pilot.tavrek"));
  EXPECT_EQ(w.CampaignFile("paints.tavrek"), anew.CampaignFile("paints.tavrek"));
  EXPECT_EQ(w.CampaignFile("noseart.tavrek"), anew.CampaignFile("noseart.tavrek"));
  EXPECT_EQ(w.form.Random(1000000), anew.form.Random(1000000));
}

class SectionsAsRead : public ::testing::TestWithParam<ReadThenSave> {};

TEST_P(SectionsAsRead, TheSaveAfterAReadWritesWhatASaveMakingEverySectionAnewWrites) {
  ExpectTheSameSaveAsOneMadeAnew(GetParam(), true);
}

TEST_P(SectionsAsRead, AlsoWithoutHeldWritesTheSaveAfterAReadWritesWhatASaveAnewWrites) {
  ExpectTheSameSaveAsOneMadeAnew(GetParam(), false);
}

const auto kAsIs = [](const std::string& text) { return text; };

INSTANTIATE_TEST_SUITE_P(
    RosterSave, SectionsAsRead,
    ::testing::Values(
        ReadThenSave{"nothing changed", kAsIs, kNothing, true},
        ReadThenSave{"a pilot renamed after the load", kAsIs,
                     [](RosterWorld& w) { w.Pilot(1, 3).RosterName = "Renamed Later"; }, true},
        ReadThenSave{"a pilot's counter the save mends", kAsIs,
                     [](RosterWorld& w) { w.Pilot(2, 7).RosterKills = "7"; }, true},
        ReadThenSave{"a pilot without a name, for whom the save draws one", kAsIs,
                     [](RosterWorld& w) { w.Pilot(2, 5).RosterName.clear(); }, true},
        ReadThenSave{"a squadron renamed after the load", kAsIs,
                     [](RosterWorld& w) { w.form.SquadronTable[1].SquadronName = "USN_VF_84A0"; },
                     true},
        ReadThenSave{"the roster taken whole from a copy", kAsIs,
                     [](RosterWorld& w) {
                       const PilotRosterType copy = w.form.PilotRoster;
                       w.form.PilotRoster = copy;
                     },
                     true},
        ReadThenSave{"a lost pilot, whom the load replaces",
                     [](const std::string& text) {
                       return Replaced(text, "  025 004 198 Robert", "d 025 004 198 Robert");
                     },
                     kNothing, true},
        ReadThenSave{"a section headed by a blank and the name",
                     [](const std::string& text) {
                       return Replaced(text, "[USN_VF_83A0]", " [USN_VF_83A0]");
                     },
                     kNothing, true},
        ReadThenSave{"a section headed by another name",
                     [](const std::string& text) {
                       return Replaced(text, "[USN_VF_83A0]", "[USN_VF_85A0]");
                     },
                     kNothing, true},
        ReadThenSave{"a pilot line that does not read back",
                     [](const std::string& text) {
                       return Replaced(text, "Robert Hanley @", "Robert Hanley  @");
                     },
                     kNothing, false},
        ReadThenSave{"the files left to a later save, then a pilot changed", kAsIs,
                     [](RosterWorld& w) {
                       SavePilot(w.form, 0, RosterFiles::kLeftToLaterSave);
                       w.Pilot(2, 4).RosterSorties = "012";
                     },
                     true}));

// A roster read again from its file is the one the next save takes its sections from, not the
// one read before.
TEST(SectionsAsRead, AReadAgainReplacesTheSectionsOfTheReadBefore) {
  const std::string roster = ReadFileBytes(FixturesFolder() + "roster/pilot.tavrek");
  RosterWorld w;
  RosterWorld anew;
  WriteBehindUnit pass(w.form.KeptWrites);
  WriteBehindUnit pass_anew(anew.form.KeptWrites);
  for (RosterWorld* world : {&w, &anew}) {
    LoadCampaign(*world, roster);
    world->Pilot(1, 2).RosterName = "Another Pilot";
    SavePilot(world->form, 0);
    world->form.KeptWrites.WriteOutAll();
    world->form.KeptWrites.Write(world->form.CampaignFolder + "held.txt", "held again");
    LoadPilots(world->form);
  }
  ASSERT_FALSE(w.form.RosterLoads.read.squadron_changes.empty());
  anew.form.RosterLoads.read = RosterReadSections{};
  anew.form.RosterLoads.sections = RosterSaveSections{};
  SavePilot(w.form, 0);
  SavePilot(anew.form, 0);
  pass.Complete();
  pass_anew.Complete();

  const std::string saved = w.CampaignFile("pilot.tavrek");
  EXPECT_EQ(saved, anew.CampaignFile("pilot.tavrek"));
  EXPECT_NE(saved.find("Another Pilot"), std::string::npos);
  EXPECT_EQ(w.CampaignFile("paints.tavrek"), anew.CampaignFile("paints.tavrek"));
}

}  // namespace

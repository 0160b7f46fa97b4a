#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "mission_results/pilot_roster.h"
#include "mission_results/roster_save.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/mission_results/roster_world.h"

// A save takes the sections the last save made of a squadron that nothing reached for a change
// since. Whatever it takes, the files must hold what a save that makes every section anew writes,
// and the draws must stay those of such a save.

namespace {

// Marine bombers with nose art, Navy fighters and a Japanese squadron, all loaded once.
void LoadCampaign(RosterWorld& w) {
  SetUpThreeSquadrons(w, ReadFileBytes(FixturesFolder() + "roster/pilot.tavrek"));
  LoadPilots(w.form);
}

struct SavedFiles {
  std::string pilots;
  std::string paints;
  std::string nose_art;
  int next_draw = 0;
};

SavedFiles Saved(RosterWorld& w) {
  return SavedFiles{w.CampaignFile("pilot.tavrek"), w.CampaignFile("paints.tavrek"),
                    w.CampaignFile("noseart.tavrek"), w.form.Random(1000000)};
}

// The note a save left of the squadron's sections; none for a squadron past its notes.
SavedSquadronSections NoteOf(const std::vector<SavedSquadronSections>& notes, size_t squadron) {
  return squadron < notes.size() ? notes[squadron] : SavedSquadronSections{};
}

struct ChangeBetweenSaves {
  const char* what;
  std::function<void(RosterWorld&)> change;
  std::vector<bool> taken;  // squadrons whose sections the second save takes as they were
};

void PrintTo(const ChangeBetweenSaves& c, std::ostream* out) {
  *out << c.what;
}

class SavedSections : public ::testing::TestWithParam<ChangeBetweenSaves> {};

TEST_P(SavedSections, ASaveWritesWhatASaveMakingEverySectionAnewWrites) {
  const ChangeBetweenSaves& c = GetParam();
  RosterWorld w;
  RosterWorld anew;
  // As in a pass, the roster file saved is kept for the end of it.
  WriteBehindUnit pass(w.form.KeptWrites);
  WriteBehindUnit pass_anew(anew.form.KeptWrites);
  for (RosterWorld* world : {&w, &anew}) {
    LoadCampaign(*world);
    SavePilot(world->form, 0);
    c.change(*world);
  }
  std::vector<std::uint64_t> before;
  for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
    before.push_back(w.form.PilotRoster.SquadronChanges(squadron));
  }
  const std::vector<SavedSquadronSections> notes_before = w.form.RosterLoads.sections.squadrons;
  // The window that makes every section anew has nothing of its last save to go by.
  anew.form.RosterLoads.sections = RosterSaveSections{};
  SavePilot(w.form, 0);
  SavePilot(anew.form, 0);
  pass.Complete();
  pass_anew.Complete();

  const SavedFiles saved = Saved(w);
  const SavedFiles made_anew = Saved(anew);
  EXPECT_EQ(saved.pilots, made_anew.pilots);
  EXPECT_EQ(saved.paints, made_anew.paints);
  EXPECT_EQ(saved.nose_art, made_anew.nose_art);
  EXPECT_EQ(saved.next_draw, made_anew.next_draw);
  // A squadron whose sections were taken keeps the note the last save made of them, and was not
  // reached at all.
  const std::vector<SavedSquadronSections>& notes = w.form.RosterLoads.sections.squadrons;
  for (int squadron = 0; squadron <= w.form.LastSquadron; ++squadron) {
    const auto at = static_cast<size_t>(squadron);
    const bool taken =
        NoteOf(notes_before, at).roster_changes != 0 &&
        NoteOf(notes, at).roster_changes == NoteOf(notes_before, at).roster_changes &&
        NoteOf(notes, at).name == NoteOf(notes_before, at).name;
    EXPECT_EQ(taken, c.taken[at]) << "squadron " << squadron;
    if (taken) {
      EXPECT_EQ(w.form.PilotRoster.SquadronChanges(squadron), before[at]);
    }
  }
}

// Squadron 0 carries nose art, which is checked at every save: its sections are made anew each
// time.
INSTANTIATE_TEST_SUITE_P(
    RosterSave, SavedSections,
    ::testing::Values(
        ChangeBetweenSaves{"nothing changed", kNothing, {false, true, true}},
        ChangeBetweenSaves{"a pilot renamed",
                           [](RosterWorld& w) { w.Pilot(1, 3).RosterName = "Renamed Later"; },
                           {false, false, true}},
        ChangeBetweenSaves{"a pilot's skin changed",
                           [](RosterWorld& w) { w.Pilot(2, 0).RosterSkin = "1Other.bmp"; },
                           {false, true, false}},
        ChangeBetweenSaves{"a pilot's counter the save mends",
                           [](RosterWorld& w) { w.Pilot(1, 7).RosterKills = "7"; },
                           {false, false, true}},
        ChangeBetweenSaves{"a pilot without a name, for whom the save draws one",
                           [](RosterWorld& w) { w.Pilot(2, 5).RosterName.clear(); },
                           {false, true, false}},
        ChangeBetweenSaves{"squadrons whose pilots need no repair repaired for their flights",
                           [](RosterWorld& w) {
                             RepairSquadronPilots(w.form, 1);
                             RepairSquadronPilots(w.form, 2);
                           },
                           {false, true, true}},
        ChangeBetweenSaves{"a squadron repaired for its flight after a counter broke",
                           [](RosterWorld& w) {
                             w.Pilot(1, 7).RosterKills = "7";
                             RepairSquadronPilots(w.form, 1);
                             RepairSquadronPilots(w.form, 2);
                           },
                           {false, false, true}},
        ChangeBetweenSaves{"a pilot given nose art",
                           [](RosterWorld& w) { w.Pilot(2, 9).RosterNoseArt = "Lucky.bmp"; },
                           {false, true, false}},
        ChangeBetweenSaves{
            "a squadron renamed",
            [](RosterWorld& w) { w.form.SquadronTable[1].SquadronName = "USN_VF_84A0"; },
            {false, false, true}},
        ChangeBetweenSaves{"the roster taken whole from a copy",
                           [](RosterWorld& w) {
                             const PilotRosterType copy = w.form.PilotRoster;
                             w.form.PilotRoster = copy;
                           },
                           {false, false, false}},
        ChangeBetweenSaves{"the roster saved and loaded again in the pass",
                           [](RosterWorld& w) {
                             SavePilot(w.form, 0);
                             LoadPilots(w.form);
                           },
                           {false, true, true}},
        ChangeBetweenSaves{"the roster read again from its file",
                           [](RosterWorld& w) {
                             w.form.KeptWrites.WriteOutAll();
                             LoadPilots(w.form);
                           },
                           {false, false, false}}));

// A save that leaves the files to a later one repairs only the squadrons reached since, and the
// later save still takes the others' sections.
TEST(SavedSections, ASaveLeavingTheFilesKeepsTheSectionsForTheNextSave) {
  RosterWorld w;
  RosterWorld anew;
  WriteBehindUnit pass(w.form.KeptWrites);
  WriteBehindUnit pass_anew(anew.form.KeptWrites);
  for (RosterWorld* world : {&w, &anew}) {
    LoadCampaign(*world);
    SavePilot(world->form, 0);
    world->Pilot(1, 4).RosterSorties = "12";
    SavePilot(world->form, 0, RosterFiles::kLeftToLaterSave);
  }
  const std::uint64_t untouched = w.form.PilotRoster.SquadronChanges(2);
  anew.form.RosterLoads.sections = RosterSaveSections{};
  SavePilot(w.form, 0);
  SavePilot(anew.form, 0);
  pass.Complete();
  pass_anew.Complete();

  EXPECT_EQ(w.form.PilotRoster.SquadronChanges(2), untouched);
  const SavedFiles saved = Saved(w);
  const SavedFiles made_anew = Saved(anew);
  EXPECT_EQ(saved.pilots, made_anew.pilots);
  EXPECT_NE(saved.pilots.find(" 012 "), std::string::npos);
  EXPECT_EQ(saved.paints, made_anew.paints);
  EXPECT_EQ(saved.nose_art, made_anew.nose_art);
}

// The texts of a save in a pass live until its end, so each is given about the room it takes,
// as the last save's text took: neither far more, nor so little that it is moved as it grows
// (and for a while held twice). A name grown since the last save still fits.
TEST(SavedSections, TheTextsASaveKeepsAreSizedToWhatTheyHold) {
  RosterWorld w;
  WriteBehindUnit pass(w.form.KeptWrites);
  LoadCampaign(w);
  SavePilot(w.form, 0);
  w.Pilot(1, 3).RosterName = "Bartholomew Longername";
  SavePilot(w.form, 0);

  const RosterSaveSections& made = w.form.RosterLoads.sections;
  ASSERT_TRUE(made.pilots && made.paints && made.nose_art);
  EXPECT_EQ(made.pilots, w.form.KeptWrites.Kept(RosterFilePath(w.form)));
  EXPECT_NE(made.pilots->find("Bartholomew Longername"), std::string::npos);
  for (const std::string* text : {made.pilots.get(), made.paints.get(), made.nose_art.get()}) {
    EXPECT_LE(text->capacity(), text->size() + text->size() / 10) << text->size() << " bytes in:\n"
                                                                  << *text;
  }
}

}  // namespace

namespace {

// Outside a pass the file goes to the disk at once and nothing of its text is kept: the next save
// makes every section again.
TEST(SavedSections, ASaveOutsideAPassKeepsNoSections) {
  RosterWorld w;
  LoadCampaign(w);
  SavePilot(w.form, 0);
  EXPECT_FALSE(w.form.RosterLoads.sections.pilots);
  // A skin written through a reference taken before the first save is no change the roster
  // counts: only a save that makes the section again writes it.
  PilotEntry& pilot = w.Pilot(2, 0);
  SavePilot(w.form, 0);
  pilot.RosterSkin = "1Unseen.bmp";
  SavePilot(w.form, 0);
  EXPECT_NE(w.CampaignFile("paints.tavrek").find("  1Unseen.bmp\r\n"), std::string::npos);
}

}  // namespace

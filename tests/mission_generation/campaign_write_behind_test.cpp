#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/column_file.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/startup.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/text.h"
#include "campaign_progression/stationary_lines.h"
#include "campaign_setup/backups.h"
#include "mission_generation/pipeline.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/roster_lookup.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/support/replaced_files.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The sample campaign with its tables loaded, as a pass finds it.
struct LoadedSample {
  LoadedSample() {
    SetOptionDefaults(form);
    InstallSample(world);
    InitializeCampaign(form);
  }
  std::string CampaignFile(const std::string& name) const {
    return ReadFileBytes(form.CampaignFolder + name);
  }

  TestWorld world;
  TMainForm& form = *world.form;
};

// Within a unit of work a save leaves its file as it is, yet the step that reads the file next,
// from the table's loader to the backup, finds what was saved; the unit writes it as it ends.
TEST(CampaignWriteBehind, AStepReadingASavedFileWithinAUnitFindsWhatWasSaved) {
  struct Case {
    const char* file;
    std::function<void(TMainForm&)> change_and_save;
    // Forgets what the table holds, reads it from the file again and answers the changed field.
    std::function<std::string(TMainForm&)> read_again;
    std::string saved;  // the field as changed, also a text of the file as saved
  };
  const Case cases[] = {
      {"campaign.tavrek",
       [](TMainForm& form) {
         form.BugOutRadius = 4321;
         UpDateCampaignInfo(form);
       },
       [](TMainForm& form) {
         form.BugOutRadius = 0;
         CampaignInfo(form);
         return IntToStr(form.BugOutRadius);
       },
       "4321"},
      {"squadrons.tavrek",
       [](TMainForm& form) {
         form.SquadronTable[1].SquadronRadio = "Radio 77";
         SaveSquadrons(form, 0);
       },
       [](TMainForm& form) {
         form.LastSquadron = -1;
         SquadronList(form, "OFF");
         return form.SquadronTable[1].SquadronRadio;
       },
       "Radio 77"},
      {"pilot.tavrek",
       [](TMainForm& form) {
         form.PilotRoster[RosterIndex(1, 3)].RosterName = "Wendell Okafor";
         SavePilot(form, 0);
       },
       [](TMainForm& form) {
         form.PilotRoster[RosterIndex(1, 3)].RosterName.clear();
         LoadPilots(form);
         return form.PilotRoster[RosterIndex(1, 3)].RosterName;
       },
       "Wendell Okafor"},
      {"columns.tavrek",
       [](TMainForm& form) {
         form.ColumnTable[0].ColumnUnitName = "Tenth_Armoured";
         WriteColumnList(form);
       },
       [](TMainForm& form) {
         form.LastColumn = -1;
         ColumnList(form);
         return form.ColumnTable[0].ColumnUnitName;
       },
       "Tenth_Armoured"},
      {"stationary.tavrek",
       [](TMainForm& form) {
         std::string& line = form.StationaryObjectTable[0].StationaryLine;
         line = "X " + Trim(line.substr(2));
         SaveStationary(form);
       },
       [](TMainForm& form) {
         form.StationaryObjectTable[0].StationaryLine.clear();
         LoadStationary(form);
         const std::string loaded = form.StationaryObjectTable[0].StationaryLine;
         EXPECT_EQ(ReadStationaryObjects(form)[0], loaded);
         return loaded.substr(0, 2);
       },
       "X "},
  };
  for (const Case& c : cases) {
    LoadedSample sample;
    TMainForm& form = sample.form;
    TempFolder backups;
    form.BackupFolder = backups.Path();
    const std::string name = c.file;
    const std::string before = sample.CampaignFile(name);
    WriteBehindUnit unit(form.KeptWrites);
    c.change_and_save(form);
    EXPECT_TRUE(sample.CampaignFile(name) == before) << name << " was written within the unit";
    EXPECT_EQ(c.read_again(form), c.saved) << name;
    LastBackup(form);
    const std::string backed_up = backups.Read(name.substr(0, name.find('.')) + ".bkl");
    EXPECT_TRUE(backed_up != before) << name << ": the backup holds the file before the save";
    EXPECT_TRUE(sample.CampaignFile(name) == before) << name << " was written by the backup";
    unit.Complete();
    EXPECT_TRUE(sample.CampaignFile(name) == backed_up)
        << name << ": the unit did not end with what was saved";
  }
}

// Counted by the moves into the campaign folder: each pass puts each campaign file in place
// once at most, however often its steps save it.
TEST(CampaignWriteBehind, EachPassPutsEachCampaignFileInPlaceOnceAtMost) {
  const struct {
    const char* pace;
    int passes;
  } paces[] = {{"Normal", 1}, {"Fast", 3}};
  for (const auto& pace : paces) {
    LoadedSample sample;
    TMainForm& form = sample.form;
    form.TimeSettingsBox.Text = pace.pace;
    ReplacedFiles replaced(form.CampaignFolder);
    ASSERT_TRUE(replaced.Watching());
    const std::string campaign_before = sample.CampaignFile("campaign.tavrek");
    MissionButtonClick(form);
    ASSERT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated")) << pace.pace;
    std::map<std::string, int> moves = replaced.Take();
    for (const char* file :
         {"campaign.tavrek", "squadrons.tavrek", "pilot.tavrek", "columns.tavrek",
          "stationary.tavrek", "territory.tavrek", "locations.tavrek"}) {
      EXPECT_LE(moves[file], pace.passes) << file << ", " << pace.pace;
    }
    // The date moves on with every pass: the campaign record is written by each.
    EXPECT_NE(sample.CampaignFile("campaign.tavrek"), campaign_before);
    EXPECT_EQ(moves["campaign.tavrek"], pace.passes) << pace.pace;
  }
}

}  // namespace

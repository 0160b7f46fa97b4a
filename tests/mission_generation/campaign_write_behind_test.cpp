#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/column_file.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/shared_file_lines.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/startup.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/text.h"
#include "campaign_progression/stationary_lines.h"
#include "campaign_setup/backups.h"
#include "mission_generation/pipeline.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/roster_lookup.h"
#include "platform/file_read_cache.h"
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
  // The file as the disk holds it, whatever a unit holds back for it.
  std::string CampaignFile(const std::string& name) const {
    return DiskBytes(form.CampaignFolder + name);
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
         return form.SquadronTable[1].SquadronRadio.str();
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
         return form.PilotRoster[RosterIndex(1, 3)].RosterName.str();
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
         return form.ColumnTable[0].ColumnUnitName.str();
       },
       "Tenth_Armoured"},
      {"stationary.tavrek",
       [](TMainForm& form) {
         FileBackedText& line = form.StationaryObjectTable[0].StationaryLine;
         line = "X " + Trim(line.substr(2));
         SaveStationary(form);
       },
       [](TMainForm& form) {
         form.StationaryObjectTable[0].StationaryLine.clear();
         LoadStationary(form);
         const std::string loaded = form.StationaryObjectTable[0].StationaryLine.str();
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

// Whatever file of the campaign or the game a unit holds a write of, every way a step may read
// it finds what was saved, never the file as the disk still has it: its lines, its bytes, a copy
// of it, and the reads the operation shares, also of a file the operation read before the save.
TEST(CampaignWriteBehind, EveryWayOfReadingAHeldFileFindsWhatWasSaved) {
  LoadedSample sample;
  TMainForm& form = sample.form;
  const std::string campaign = form.CampaignFolder;
  // Before a pass the game's mission folder is not yet chosen; the co-op one stands for it.
  const std::string game_missions = form.GameFolder + "Missions\\Net\\coop\\Tavrek\\";
  const std::vector<std::string> files{
      campaign + "campaign.tavrek", campaign + "squadrons.tavrek",
      campaign + "pilot.tavrek",    campaign + "paints.tavrek",
      campaign + "noseart.tavrek",  campaign + "stationary.tavrek",
      campaign + "columns.tavrek",  campaign + "territory.tavrek",
      campaign + "events.dat",      game_missions + "tavrekmission.mis",
      form.GameFolder + "conf.ini"};
  TempFolder copies;
  struct Reading {
    const char* way;
    std::function<std::string(TMainForm&, const std::string& path)> read;
  };
  const Reading readings[] = {
      {"its lines",
       [](TMainForm&, const std::string& path) { return JoinLinesCrLf(ReadTextLines(path)); }},
      {"its bytes", [](TMainForm&, const std::string& path) { return ReadFileBytes(path); }},
      {"its line views",
       [](TMainForm&, const std::string& path) {
         return std::string(ReadTextLineViews(path).Bytes());
       }},
      {"a copy",
       [&copies](TMainForm&, const std::string& path) {
         const std::string copy = copies.Path() + ExtractFileName(path);
         EXPECT_TRUE(CopyFile(path, copy, false)) << path;
         return DiskBytes(copy);
       }},
      {"the lines the operation shares",
       [](TMainForm&, const std::string& path) {
         return std::string(ReadSharedFileLines(path)->Bytes());
       }},
      {"the operation's read of it",
       [](TMainForm&, const std::string& path) {
         const std::shared_ptr<const TextLines> lines = FileReadScope::ReadOnce(path);
         return lines ? std::string(lines->Bytes()) : std::string("(not read)");
       }},
      {"the form's file reads",
       [](TMainForm& form, const std::string& path) {
         return std::string(form.FileReads.Lines(path)->Bytes());
       }},
      {"a loader's inspected read",
       [](TMainForm& form, const std::string& path) {
         return std::string(ReadInspectedTextFile(form.FileReads, path).lines().Bytes());
       }},
      {"the held writes' bytes",
       [](TMainForm& form, const std::string& path) { return form.KeptWrites.Bytes(path); }},
  };
  // As in a pass, each file was read once before the unit saved it.
  const FileReadScope read_once(form.FileReads);
  for (const std::string& file : files) {
    WriteTextFile(file, "on disk\r\n");
    ASSERT_EQ(ReadFileBytes(file), "on disk\r\n");
    ASSERT_EQ(form.FileReads.Lines(file)->Bytes(), "on disk\r\n");
  }
  WriteBehindUnit unit(form.KeptWrites);
  const auto saved = [](const std::string& file) {
    return "saved " + ExtractFileName(file) + "\r\nsecond line\r\n";
  };
  for (const std::string& file : files) form.KeptWrites.Write(file, saved(file));
  for (const std::string& file : files) {
    ASSERT_EQ(DiskBytes(file), "on disk\r\n") << file << " was written within the unit";
    for (const Reading& reading : readings) {
      EXPECT_EQ(reading.read(form, file), saved(file)) << reading.way << " of " << file;
    }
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

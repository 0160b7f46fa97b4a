// A Generate Mission that fails: a clear error on screen and in the run log, every file as it
// was, the previous mission in place, and the next Generate starts from the same state.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/settings_lines.h"
#include "campaign_data/squadron_file.h"
#include "campaign_setup/backups.h"
#include "mission_generation/pipeline.h"
#include "mission_results/pilot_roster.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/file_tree.h"
#include "tests/support/installed_program.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

using ::testing::Contains;

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string kCareerFolder = "game/Missions/Campaign/UM/Tavrek/";
// Room for the largest campaign file of the sample (its pilot roster), not for its mission.
constexpr rlim_t kRoomForTheCampaignFiles = 30000;

struct BadInputCase {
  const char* name;
  std::function<void(TestWorld&)> spoil;  // makes the input bad
  std::string error;                      // a part of the error shown and logged
  rlim_t file_size_limit = 0;             // a full disk: no file grows past it
  // The campaign file, below the program folder, that the run refuses as damaged and keeps
  // beside it as "<file>.damaged": the one change the run makes.
  std::string kept_as_damaged{};
  // A line the kept copy holds where it holds what an earlier pass of the run saved, not the
  // file as it was before the run; empty: it holds the file as it was.
  std::string kept_copy_holds{};
};

void PrintTo(const BadInputCase& c, std::ostream* os) {
  *os << c.name;
}

// The sample with a mission of an earlier Generate in the game's career folder.
void PrepareSample(TestWorld& world) {
  InstallSample(world);
  world.form->TimeSettingsBox.Text = "Fast";
  world.program_folder.Write(kCareerFolder + "tavrekmission.mis", "[MAIN]\r\n  MAP earlier\r\n");
  world.program_folder.Write(kCareerFolder + "tavrekmission.properties", "earlier briefing");
}

FileTree ProgramFiles(const TestWorld& world) {
  return FilesBelow(world.program_folder.Path(), {"tavrekerror.txt", "tavrek.ini"});
}

// Nothing changed, but for the copy of the damaged file that the case keeps, which holds the
// file's bytes.
void ExpectNothingChangedButTheKeptCopy(const BadInputCase& c, const FileTree& before,
                                        const FileTree& after) {
  if (c.kept_as_damaged.empty()) {
    EXPECT_THAT(ChangedPaths(before, after), IsEmpty());
    return;
  }
  const std::string copy = c.kept_as_damaged + ".damaged";
  EXPECT_THAT(ChangedPaths(before, after), ::testing::ElementsAre(copy));
  ASSERT_EQ(after.count(copy), 1u);
  if (!c.kept_copy_holds.empty()) {
    EXPECT_THAT(after.at(copy), HasSubstr(c.kept_copy_holds));
    return;
  }
  EXPECT_EQ(after.at(copy), before.at(c.kept_as_damaged));
}

class FailingGenerateTest : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(FailingGenerateTest, AnInteractiveRunShowsTheErrorAndChangesNothing) {
  const BadInputCase& c = GetParam();
  TestWorld world;
  PrepareSample(world);
  c.spoil(world);
  const FileTree before = ProgramFiles(world);
  std::string shown;
  {
    std::unique_ptr<FileSizeLimit> limit;
    if (c.file_size_limit > 0) limit = std::make_unique<FileSizeLimit>(c.file_size_limit);
    try {
      MissionButtonClick(*world.form);
    } catch (const ProgramError& error) {
      shown = error.what();
    }
  }
  EXPECT_THAT(shown, HasSubstr(c.error));
  EXPECT_THAT(world.form->ErrorText, HasSubstr(c.error));
  ExpectNothingChangedButTheKeptCopy(c, before, ProgramFiles(world));
  EXPECT_EQ(world.form->InfoLabel.Caption, "Mission Not Generated");
}

TEST_P(FailingGenerateTest, AHiddenRunLogsTheErrorEndsAndChangesNothing) {
  const BadInputCase& c = GetParam();
  TestWorld world;
  PrepareSample(world);
  c.spoil(world);
  WriteSettingsFile(world, SettingsFileLines(*world.form));
  const FileTree before = ProgramFiles(world);
  world.form = std::make_unique<TMainForm>(
      *world.platform, std::vector<std::string>{ProgramFile(world, "tavrek"), "xyz"});
  {
    std::unique_ptr<FileSizeLimit> limit;
    if (c.file_size_limit > 0) limit = std::make_unique<FileSizeLimit>(c.file_size_limit);
    CreateWindowAsTheProgramDoes(*world.form);
  }
  const TMainForm& form = *world.form;
  EXPECT_THAT(form.ErrorText, HasSubstr(c.error));
  EXPECT_THAT(form.ErrorText, HasSubstr("] Fatal error: "));
  EXPECT_TRUE(form.Application.Terminated());
  EXPECT_TRUE(form.Application.Failed());
  EXPECT_TRUE(world.dialogs->shown.empty());
  ExpectNothingChangedButTheKeptCopy(c, before, ProgramFiles(world));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, FailingGenerateTest,
    ::testing::Values(BadInputCase{"NoSquadronFile",
                                   [](TestWorld& world) {
                                     fs::remove(SampleCampaignFolder(world) + "squadrons.tavrek");
                                   },
                                   "No campaign.tavrek file found."},
                      BadInputCase{"SquadronStrengthThatIsNoNumber",
                                   [](TestWorld& world) {
                                     const std::string path =
                                         SampleCampaignFolder(world) + "squadrons.tavrek";
                                     std::string text = ReadFileBytes(path);
                                     text.replace(text.find("Planes 16/16-4+4"), 16, "Planes many");
                                     WriteTextFile(path, text);
                                   },
                                   // The passes before the third save the file as they took
                                   // it; the third, as the campaign now counts its squadrons,
                                   // refuses what they saved.
                                   "/Okinawa45/ is damaged: line 2 holds the counts of the "
                                   "planes of USMC_VMF_311z0 not in digits (\"ma/ma-0\")",
                                   0, "campaign/Okinawa45/squadrons.tavrek", "  Planes ma/ma-0"},
                      BadInputCase{"FullDiskDuringInstallation", [](TestWorld&) {},
                                   "The mission could not be installed: Cannot ",
                                   kRoomForTheCampaignFiles}),
    [](const ::testing::TestParamInfo<BadInputCase>& info) {
      return std::string(info.param.name);
    });

std::string InCampaign(TestWorld& world, const std::string& name) {
  return SampleCampaignFolder(world) + name;
}

// The sample as the program saves it, its campaign file counting its records: those of the files
// it ships, and those of the roster and the pilots' skins and nose art once they are written.
void CountRecords(TestWorld& world) {
  const std::string record_path = InCampaign(world, "campaign.tavrek");
  std::string record = ReadFileBytes(record_path);
  record.insert(record.find("[Mission]"),
                "[Records]\r\nSquadrons=22\r\nColumns=21\r\nStationaryObjects=41\r\n\r\n");
  WriteTextFile(record_path, record);
}

// The pilot roster the program builds at the campaign's first load, which the sample does not
// ship, with the pilots' skins and nose art its first save writes; the tables are left to be
// loaded again.
void BuildSampleRoster(TestWorld& world) {
  TMainForm& form = *world.form;
  CampaignInfo(form);
  SquadronList(form, "OFF");
  LoadPilots(form);
  SavePilot(form, 0);
  form.LastSquadron = -1;
}

// That sample, its roster built, with the file cut after its first `lines` lines (a record
// boundary, or a line boundary inside a squadron's section of the pilot roster).
void CutCountedFile(TestWorld& world, const std::string& file, size_t lines) {
  CountRecords(world);
  BuildSampleRoster(world);
  const std::vector<std::string> kept = SplitTextLines(ReadFileBytes(InCampaign(world, file)));
  WriteTextFile(InCampaign(world, file),
                JoinLinesCrLf(std::vector<std::string>(kept.begin(),
                                                       kept.begin() + static_cast<long>(lines))));
}

// That sample with the file cut inside its last line, `bytes` before its line end.
void CutCountedFileInsideItsLastLine(TestWorld& world, const std::string& file, size_t bytes) {
  CountRecords(world);
  BuildSampleRoster(world);
  const std::string whole = ReadFileBytes(InCampaign(world, file));
  WriteTextFile(InCampaign(world, file), whole.substr(0, whole.size() - 2 - bytes));
}

// Campaign and reference files damaged: each stops the run with its file, line and fault
// named, and leaves the file as it is.
INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, FailingGenerateTest,
    ::testing::Values(
        // Cut on a line boundary, 109 of its bytes left: no date and no end date any more,
        // which defaults would make up.
        BadInputCase{"CampaignFileCutOnALineBoundary",
                     [](TestWorld& world) {
                       const std::string path = InCampaign(world, "campaign.tavrek");
                       WriteTextFile(path, ReadFileBytes(path).substr(0, 109));
                     },
                     "is damaged: it ends at line 12 without the sections and [Mission] lines "
                     "[DeZone], [RuZone], [DeTrigger] and 32 more. It is kept as "
                     "campaign.tavrek.damaged beside it and left as it is",
                     0, "campaign/Okinawa45/campaign.tavrek"},
        BadInputCase{
            "EmptyCampaignFile",
            [](TestWorld& world) { WriteTextFile(InCampaign(world, "campaign.tavrek"), ""); },
            "is damaged: it is empty, without the sections and [Mission] lines [Campaign], "
            "[Battle], [Map] and 36 more. It is kept as campaign.tavrek.damaged beside it and left "
            "as it is",
            0, "campaign/Okinawa45/campaign.tavrek"},
        // Cut at a record boundary, the second half of the records gone: the count the
        // campaign file keeps tells them missing.
        BadInputCase{"SquadronFileCutAtABlockBoundary",
                     [](TestWorld& world) { CutCountedFile(world, "squadrons.tavrek", 11 * 8); },
                     " is damaged: it holds 11 squadrons, but campaign.tavrek records 22 (it was "
                     "cut short, most likely). It is kept as squadrons.tavrek.damaged beside it "
                     "and left as it is",
                     0, "campaign/Okinawa45/squadrons.tavrek"},
        BadInputCase{"ColumnFileCutAtALineBoundary",
                     [](TestWorld& world) { CutCountedFile(world, "columns.tavrek", 11); },
                     " is damaged: it holds 11 columns, but campaign.tavrek records 21 (it was "
                     "cut short, most likely). It is kept as columns.tavrek.damaged",
                     0, "campaign/Okinawa45/columns.tavrek"},
        BadInputCase{"StationaryFileCutAtALineBoundary",
                     [](TestWorld& world) { CutCountedFile(world, "stationary.tavrek", 1 + 21); },
                     " is damaged: it holds 21 static objects, but campaign.tavrek records 41 (it "
                     "was cut short, most likely). It is kept as stationary.tavrek.damaged",
                     0, "campaign/Okinawa45/stationary.tavrek"},
        // The roster cut inside the twelfth squadron's section, or at the end of the eleventh:
        // no squadron after is given new pilots.
        BadInputCase{"PilotRosterCutInsideASection",
                     [](TestWorld& world) { CutCountedFile(world, "pilot.tavrek", 17 * 11 + 5); },
                     " is damaged: it holds 180 pilots, but campaign.tavrek records 352 (it was "
                     "cut short, most likely). It is kept as pilot.tavrek.damaged",
                     0, "campaign/Okinawa45/pilot.tavrek"},
        BadInputCase{"PilotRosterCutAfterASection",
                     [](TestWorld& world) { CutCountedFile(world, "pilot.tavrek", 17 * 11); },
                     " is damaged: it holds 176 pilots, but campaign.tavrek records 352 (it was "
                     "cut short, most likely). It is kept as pilot.tavrek.damaged",
                     0, "campaign/Okinawa45/pilot.tavrek"},
        // The pilots' skins cut after a squadron's block: the squadrons after it would fly
        // their squadron's skin, and the next save would write it so.
        BadInputCase{"PaintFileCutAfterASection",
                     [](TestWorld& world) { CutCountedFile(world, "paints.tavrek", 17 * 11); },
                     " is damaged: it holds 176 pilots' skins, but campaign.tavrek records 352 "
                     "(it was cut short, most likely). It is kept as paints.tavrek.damaged",
                     0, "campaign/Okinawa45/paints.tavrek"},
        // Cut inside the last record: its unit's name and marks would be saved as cut.
        BadInputCase{
            "ColumnFileCutInsideItsLastLine",
            [](TestWorld& world) { CutCountedFileInsideItsLastLine(world, "columns.tavrek", 5); },
            " is damaged: its last line, line 21, ends inside a record, without a line "
            "end (it was cut short, most likely). It is kept as columns.tavrek.damaged",
            0, "campaign/Okinawa45/columns.tavrek"},
        BadInputCase{
            "NoseArtFileCutInsideItsLastLine",
            [](TestWorld& world) { CutCountedFileInsideItsLastLine(world, "noseart.tavrek", 2); },
            " is damaged: its last line, line 374, ends inside a record, without a line "
            "end (it was cut short, most likely). It is kept as noseart.tavrek.damaged",
            0, "campaign/Okinawa45/noseart.tavrek"},
        BadInputCase{"NulInAStrength",
                     [](TestWorld& world) {
                       const std::string path = InCampaign(world, "squadrons.tavrek");
                       std::string text = ReadFileBytes(path);
                       text.replace(text.find("Planes 16/16"), 12,
                                    std::string("Planes 1\0 6/16", 14));
                       WriteTextFile(path, text);
                     },
                     "Error in squadrons.tavrek: Squadron file is corrupt: line 2 holds a "
                     "control character."},
        BadInputCase{
            "EmptySquadronFile",
            [](TestWorld& world) { WriteTextFile(InCampaign(world, "squadrons.tavrek"), ""); },
            "Error in squadrons.tavrek line 1: the file holds no squadron"},
        BadInputCase{"ArmorLineCutShort",
                     [](TestWorld& world) {
                       const std::string path = world.program_folder.Path() + "data/armor.tavrek";
                       const std::string text = ReadFileBytes(path);
                       WriteTextFile(
                           path, text.substr(0, 19) + "\r\n" + text.substr(text.find('\n') + 1));
                     },
                     "Error in armor.tavrek line 1: the service start \"\" of 3-M3A1Stuart is no "
                     "yyyymm date"}),
    [](const ::testing::TestParamInfo<BadInputCase>& info) {
      return std::string(info.param.name);
    });

// The files of the campaign and game folders, with the world's own folder in them written as
// "<PROGRAM>/", so that two worlds compare.
FileTree CampaignAndGameFiles(const TestWorld& world) {
  const std::vector<std::string> left_out{"tavrekerror.txt", "tavrek.ini"};
  FileTree files = FilesBelow(SampleCampaignFolder(world), left_out);
  for (auto& [path, bytes] : FilesBelow(SampleGameFolder(world), left_out)) {
    files["game/" + path] = std::move(bytes);
  }
  const std::string root = world.program_folder.Path();
  for (auto& [path, bytes] : files) {
    for (size_t at = bytes.find(root); at != std::string::npos; at = bytes.find(root, at)) {
      bytes.replace(at, root.size(), "<PROGRAM>/");
    }
  }
  return files;
}

// The strength lines of the squadron file.
std::vector<std::string> Strengths(const std::string& squadron_file) {
  std::vector<std::string> planes;
  for (const std::string& line : SplitTextLines(squadron_file)) {
    if (line.starts_with("  Planes ")) planes.push_back(line);
  }
  return planes;
}

// After a pass that failed, the next Generate moves the campaign on as one Generate would: no
// replacement is applied twice, no day is lost, and the files a failed pass leaves are those
// of before it.
TEST(FailedPass, TheNextGenerateStartsFromTheSameState) {
  TestWorld failed_first;
  PrepareSample(failed_first);
  const FileTree before = CampaignAndGameFiles(failed_first);
  {
    FileSizeLimit full_disk(kRoomForTheCampaignFiles);
    EXPECT_THROW(MissionButtonClick(*failed_first.form), FileError);
  }
  // The pass had saved the squadrons with their replacements before it failed.
  EXPECT_THAT(RunLogMessages(*failed_first.form), Contains("Pass 3: ReplaceAircraft."));
  EXPECT_THAT(ChangedPaths(before, CampaignAndGameFiles(failed_first)), IsEmpty());
  MissionButtonClick(*failed_first.form);

  TestWorld straight;
  PrepareSample(straight);
  MissionButtonClick(*straight.form);

  const FileTree after_failure = CampaignAndGameFiles(failed_first);
  const FileTree after_one_run = CampaignAndGameFiles(straight);
  EXPECT_EQ(Strengths(after_failure.at("squadrons.tavrek")),
            Strengths(after_one_run.at("squadrons.tavrek")));
  EXPECT_EQ(failed_first.form->CampaignDateText, straight.form->CampaignDateText);
  EXPECT_EQ(failed_first.form->MissionTime, straight.form->MissionTime);
  EXPECT_NE(Strengths(after_one_run.at("squadrons.tavrek")),
            Strengths(ReadFileBytes(SourceSampleCampaignFolder() + "squadrons.tavrek")));
}

// A roster, or the pilots' skins or nose art, cut short stops every Generate Mission that finds
// it, however often it is tried: the backups of the missions before it stay as they were, for a
// restore to bring the file back.
TEST(FailedPass, ACutRosterLeavesBothBackupsAsTheyWere) {
  TestWorld world;
  PrepareSample(world);
  TMainForm& form = *world.form;
  form.TimeSettingsBox.Text = "Standard";
  CampaignInfo(form);
  // The campaign keeps this folder relative to the program folder, as Windows writes paths.
  const std::string backup_folder = world.program_folder.Path() + "Backup/Okinawa45_UM/";
  form.BackupFolder = backup_folder;
  UpDateCampaignInfo(form);
  MissionButtonClick(form);
  MissionButtonClick(form);
  const FileTree backups = FilesBelow(backup_folder);
  ASSERT_EQ(backups.count("pilot.previous.bkl"), 1u);
  // The roster, and the pilots' skins and nose art saved with it, each cut after a section.
  for (const char* name : {"pilot", "paints", "noseart"}) {
    const std::string file = name;
    SCOPED_TRACE(file);
    const std::string path = InCampaign(world, file + ".tavrek");
    const std::vector<std::string> lines = SplitTextLines(ReadFileBytes(path));
    WriteTextFile(path,
                  JoinLinesCrLf(std::vector<std::string>(lines.begin(), lines.begin() + 17 * 11)));
    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE("run " + std::to_string(run));
      EXPECT_THROW(MissionButtonClick(form), ProgramError);
      EXPECT_THAT(ChangedPaths(backups, FilesBelow(backup_folder)), IsEmpty());
    }
    RestoreFromLastMissionClick(form);
    EXPECT_EQ(ReadFileBytes(path), backups.at(file + ".bkl"));
  }
}

// A Generate Mission is all or nothing over its passes: a failure in the last pass undoes the
// two before it as well.
TEST(FailedPass, AFailureInTheLastPassUndoesTheWholeRun) {
  TestWorld world;
  PrepareSample(world);
  TMainForm& form = *world.form;
  form.CopyMission.Checked = true;  // the last pass copies the mission into Missions\Single\...
  fs::remove_all(SampleGameFolder(world) + "Missions/Single");  // ...which cannot be made
  const FileTree before = ProgramFiles(world);
  EXPECT_THROW(MissionButtonClick(form), FileError);
  const std::vector<std::string> log = RunLogMessages(form);
  EXPECT_THAT(log, Contains("After pass 2: BonusNPCMissions."));
  EXPECT_THAT(log,
              Contains(HasSubstr("Generate Mission stopped: The mission could not be installed")));
  EXPECT_THAT(log, Contains("The files written by Generate Mission are as they were before it."));
  EXPECT_THAT(ChangedPaths(before, ProgramFiles(world)), IsEmpty());
  EXPECT_FALSE(DirectoryExists(SampleGameFolder(world) + "Missions/Single"));
}

}  // namespace

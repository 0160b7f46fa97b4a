// The campaign backup and the last-mission backup: every campaign file and the log book go to
// the backup folder (made with its parents) and come back on a restore; a file missing when a
// backup is made leaves no stale copy; a restore without a backup folder is refused.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/campaign_file_layout.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/squadron_file.h"
#include "campaign_setup/backup_generations.h"
#include "campaign_setup/backups.h"
#include "mission_generation/pipeline.h"
#include "mission_results/pilot_roster.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/file_tree.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFiles[] = {"squadrons.tavrek",  "campaign.tavrek",  "columns.tavrek",
                                  "stationary.tavrek", "pilot.tavrek",     "paints.tavrek",
                                  "noseart.tavrek",    "territory.tavrek", "locations.tavrek",
                                  "buildings.tavrek",  "cameras.tavrek",   "houses.tavrek",
                                  "rockets.tavrek",    "events.dat"};

// The files a test changes between a backup and a restore: all but the campaign record, which a
// restore reads.
constexpr const char* kChangedFiles[] = {
    "squadrons.tavrek", "columns.tavrek", "stationary.tavrek", "pilot.tavrek",
    "paints.tavrek",    "noseart.tavrek", "territory.tavrek",  "locations.tavrek",
    "buildings.tavrek", "cameras.tavrek", "houses.tavrek",     "rockets.tavrek",
    "events.dat"};

struct BackupSet {
  const char* name;
  void (*back_up)(TMainForm&);
  void (*restore)(TMainForm&);
  const char* extension;
};

// The campaign record is the sample's, naming the backup folder, read in as a campaign is
// loaded; the other files are stand-ins.
class BackupTest : public ::testing::TestWithParam<BackupSet> {
 protected:
  void SetUp() override {
    world.InstallProgramData();
    Form().CampaignFolder = world.program_folder.Path() + "Okinawa45_UM\\";
    Form().GameCampaignFolder = world.program_folder.Path() + "game\\Career\\";
    ASSERT_TRUE(ForceDirectories(Form().CampaignFolder));
    ASSERT_TRUE(ForceDirectories(Form().GameCampaignFolder));
    for (const char* file : kFiles) WriteTextFile(Form().CampaignFolder + file, Original(file));
    WriteTextFile(Form().GameCampaignFolder + "logbook.dat", Original("logbook.dat"));
    CampaignInfo(Form());
    ASSERT_EQ(Form().BackupFolder, BackupFolder());
  }
  TMainForm& Form() { return *world.form; }
  std::string BackupFolder() const {
    return world.program_folder.Path() + "Backup\\Deep\\Okinawa45_UM\\";
  }
  std::string Original(const std::string& file) const {
    if (file != "campaign.tavrek") return "first " + file + "\r\n";
    std::string record = ReadFileBytes(SourceSampleCampaignFolder() + file);
    const std::string no_folder = "[BackUp]\r\n\r\n";
    record.replace(record.find(no_folder), no_folder.size(),
                   "[BackUp]\r\n" + BackupFolder() + "\r\n");
    return record;
  }
  std::string Kept(const std::string& file) {
    return Form().BackupFolder + file.substr(0, file.rfind('.')) + GetParam().extension;
  }
  std::string KeptBefore(const std::string& file) {
    return Form().BackupFolder + file.substr(0, file.rfind('.')) + ".previous" +
           GetParam().extension;
  }
  static std::string Second(const std::string& file) { return "second " + file + "\r\n"; }
  // A backup as the next mission, or the next Backup Campaign, makes it.
  void BackUpAsANewMission() {
    Form().MissionBackupTurned = false;
    Form().MissionBackupWithheld = false;  // as each Generate Mission starts
    GetParam().back_up(Form());
  }
  // Two backups: the one before of the original files, the newest of their second state.
  void BackUpOriginalThenSecond() {
    for (const char* file : kChangedFiles) {
      WriteTextFile(Form().CampaignFolder + file, Original(file));
    }
    BackUpAsANewMission();
    for (const char* file : kChangedFiles)
      WriteTextFile(Form().CampaignFolder + file, Second(file));
    BackUpAsANewMission();
  }
  // The campaign folder's files and the log book, as a restore may change them.
  FileTree CampaignFiles() {
    FileTree files = FilesBelow(world.program_folder.Path() + "Okinawa45_UM/");
    files["logbook.dat"] = ReadFileBytes(Form().GameCampaignFolder + "logbook.dat");
    return files;
  }

  TestWorld world;
};

TEST_P(BackupTest, EveryFileComesBackOnARestore) {
  GetParam().back_up(Form());
  for (const char* file : kFiles) {
    // campaign.tavrek is rewritten by the campaign backup itself, so only its copy is checked.
    if (std::string(file) == "campaign.tavrek") continue;
    WriteTextFile(Form().CampaignFolder + file, "changed\r\n");
  }
  WriteTextFile(Form().GameCampaignFolder + "logbook.dat", "changed\r\n");
  GetParam().restore(Form());
  for (const char* file : kFiles) {
    EXPECT_EQ(ReadFileBytes(Form().CampaignFolder + file), ReadFileBytes(Kept(file))) << file;
    if (std::string(file) != "campaign.tavrek") {
      EXPECT_EQ(ReadFileBytes(Form().CampaignFolder + file), Original(file)) << file;
    }
  }
  EXPECT_EQ(ReadFileBytes(Form().GameCampaignFolder + "logbook.dat"), Original("logbook.dat"));
}

// The campaign record in memory is the restored one, so the next save of the record does not
// put the one the restore replaced back into the file.
TEST_P(BackupTest, ARestoreReadsTheRestoredCampaignRecord) {
  GetParam().back_up(Form());
  ASSERT_EQ(Form().CampaignDateText, "06/04/1945");
  Form().CampaignDateText = "20/04/1945";
  UpDateCampaignInfo(Form());
  GetParam().restore(Form());
  EXPECT_EQ(Form().CampaignDateText, "06/04/1945");
  // The window says which state came back, and from where, the folder as this system writes
  // paths.
  EXPECT_EQ(Form().InfoLabel.Caption, "Campaign Restored");
  std::string shown = BackupFolder();
  std::replace(shown.begin(), shown.end(), '\\', '/');
  EXPECT_TRUE(Form().DescLabel.Caption.ends_with(
      "\r\nThe campaign is back as it was on 06/04/1945, before any mission of that date (the "
      "newest backup in " +
      shown +
      ").\r\nNo flight will be scored at the next Generate Mission: no game folder is set."))
      << Form().DescLabel.Caption;
  UpDateCampaignInfo(Form());
  EXPECT_NE(ReadFileBytes(Form().CampaignFolder + "campaign.tavrek").find("[Date]\r\n06/04/1945"),
            std::string::npos);
}

TEST_P(BackupTest, AFileMissingAtBackupTimeLeavesNoStaleCopy) {
  GetParam().back_up(Form());
  ASSERT_TRUE(FileExists(Kept("noseart.tavrek")));
  DeleteFile(Form().CampaignFolder + "noseart.tavrek");
  GetParam().back_up(Form());
  EXPECT_FALSE(FileExists(Kept("noseart.tavrek")));
}

TEST_P(BackupTest, ARestoreWithoutABackupFolderIsRefusedAndChangesNothing) {
  WriteTextFile(Form().CampaignFolder + "squadrons.tavrek", "current\r\n");
  EXPECT_THROW(GetParam().restore(Form()), ProgramError);
  EXPECT_EQ(ReadFileBytes(Form().CampaignFolder + "squadrons.tavrek"), "current\r\n");
}

// A backup folder that cannot be made (a file stands where a parent folder should be) or that
// refuses a copy (as a full or read-only disk would): a clear error, the campaign as it was.
TEST_P(BackupTest, ABackupThatCannotBeWrittenStopsWithAClearErrorAndLeavesTheCampaign) {
  struct Case {
    const char* blocked;
    const char* error;
  };
  const Case cases[] = {{"folder", "cannot be created"}, {"copy", "could not be copied"}};
  for (const Case& c : cases) {
    const TempFolder elsewhere;
    const std::string root = elsewhere.Path();
    if (std::string(c.blocked) == "folder") {
      WriteTextFile(root + "Blocked", "a file\r\n");
      Form().BackupFolder = root + "Blocked\\Okinawa45_UM\\";
    } else {
      Form().BackupFolder = root + "Backup\\";
      ASSERT_TRUE(ForceDirectories(Kept("pilot.tavrek") + "\\"));  // a folder in the copy's place
    }
    try {
      GetParam().back_up(Form());
      ADD_FAILURE() << c.blocked << ": the backup did not stop";
    } catch (const ProgramError& error) {
      EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos)
          << c.blocked << ": " << error.what();
    }
    for (const char* file : kFiles) {
      EXPECT_EQ(ReadFileBytes(Form().CampaignFolder + file), Original(file)) << c.blocked << file;
    }
  }
}

// A new backup keeps the one before it beside it, so that a backup gone wrong, or made of
// campaign files already damaged, does not take the last good one with it. A restore takes the
// newest backup; one changed since it was made (a copy cut, removed, grown or changed in a byte)
// is refused with the copy named, and nothing is restored in its place: the campaign stays as it
// is until the player chooses what to do.
struct Spoiling {
  const char* name;
  const char* file;                               // whose newest copy is spoilt
  std::string (*spoil)(const std::string& copy);  // the copy's bytes afterwards; none: removed
  bool newest_restored;                           // else refused
};

TEST_P(BackupTest, ABackupKeepsTheOneBeforeItAndARestoreRefusesOneChangedSince) {
  const Spoiling spoilings[] = {
      {"nothing", "pilot.tavrek", [](const std::string& copy) { return copy; }, true},
      {"a copy cut short", "pilot.tavrek",
       [](const std::string& copy) { return copy.substr(0, copy.size() / 2); }, false},
      {"a copy removed", "columns.tavrek", nullptr, false},
      {"a copy of its size with a NUL in it", "squadrons.tavrek",
       [](const std::string& copy) { return std::string(1, '\0') + copy.substr(1); }, false},
      {"a copy grown by a line", "stationary.tavrek",
       [](const std::string& copy) { return copy + "grown\r\n"; }, false},
  };
  for (const Spoiling& c : spoilings) {
    SCOPED_TRACE(c.name);
    BackUpOriginalThenSecond();
    EXPECT_EQ(ReadFileBytes(Kept("squadrons.tavrek")), Second("squadrons.tavrek"));
    EXPECT_EQ(ReadFileBytes(KeptBefore("squadrons.tavrek")), Original("squadrons.tavrek"));
    const std::string copy = Kept(c.file);
    if (c.spoil == nullptr) {
      DeleteFile(copy);
    } else {
      WriteTextFile(copy, c.spoil(ReadFileBytes(copy)));
    }
    for (const char* file : kChangedFiles) WriteTextFile(Form().CampaignFolder + file, "third\r\n");
    if (c.newest_restored) {
      GetParam().restore(Form());
    } else {
      try {
        GetParam().restore(Form());
        ADD_FAILURE() << "a backup changed since it was made was restored";
      } catch (const ProgramError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr(" is damaged: " + copy)) << error.what();
        EXPECT_THAT(error.what(), ::testing::HasSubstr("Nothing was restored"));
      }
    }
    for (const std::string file : {"squadrons.tavrek", "stationary.tavrek"}) {
      EXPECT_EQ(ReadFileBytes(Form().CampaignFolder + file),
                c.newest_restored ? Second(file) : std::string("third\r\n"))
          << file;
    }
  }
}

// A table the campaign did not have when the newest backup was made is recorded without a copy:
// that backup is still whole and clean, and it is the one restored, the table taken away again.
TEST_P(BackupTest, TheNewestBackupOfACampaignLackingATableIsTheOneRestored) {
  for (const char* file : kChangedFiles)
    WriteTextFile(Form().CampaignFolder + file, Original(file));
  BackUpAsANewMission();
  for (const char* file : kChangedFiles) WriteTextFile(Form().CampaignFolder + file, Second(file));
  ASSERT_TRUE(DeleteFile(Form().CampaignFolder + "rockets.tavrek"));
  BackUpAsANewMission();
  ASSERT_FALSE(FileExists(Kept("rockets.tavrek")));
  for (const char* file : kChangedFiles) WriteTextFile(Form().CampaignFolder + file, "third\r\n");
  GetParam().restore(Form());
  EXPECT_EQ(ReadFileBytes(Form().CampaignFolder + "squadrons.tavrek"), Second("squadrons.tavrek"));
  EXPECT_FALSE(FileExists(Form().CampaignFolder + "rockets.tavrek"));
}

// Copies an older program made carry no record: they are restored as they are. When no backup
// is whole, nothing is restored and the user is told why.
TEST_P(BackupTest, CopiesWithoutARecordAreRestoredAndBrokenOnesAreRefused) {
  GetParam().back_up(Form());
  DeleteFile(Form().BackupFolder + "contents" + GetParam().extension);
  WriteTextFile(Form().CampaignFolder + "pilot.tavrek", "changed\r\n");
  GetParam().restore(Form());
  EXPECT_EQ(ReadFileBytes(Form().CampaignFolder + "pilot.tavrek"), Original("pilot.tavrek"));

  BackUpAsANewMission();
  BackUpAsANewMission();
  for (const std::string& copy : {Kept("pilot.tavrek"), KeptBefore("pilot.tavrek")}) {
    WriteTextFile(copy, "cut");
  }
  WriteTextFile(Form().CampaignFolder + "pilot.tavrek", "changed\r\n");
  try {
    GetParam().restore(Form());
    ADD_FAILURE() << "a broken backup was restored";
  } catch (const ProgramError& error) {
    EXPECT_NE(std::string(error.what()).find(" is damaged: "), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("is not of the size it was backed up with"),
              std::string::npos)
        << error.what();
  }
  EXPECT_EQ(ReadFileBytes(Form().CampaignFolder + "pilot.tavrek"), "changed\r\n");
}

// A record whose size of a copy does not read (a number past any the disk can hold, letters)
// stops nothing but the restore of its generation, which names the record and restores nothing;
// the next backup lets the generation go and keeps the one before it.
TEST_P(BackupTest, AGenerationWhoseRecordDoesNotReadIsRefusedNamedAndLetGo) {
  const std::string contents = Form().BackupFolder + "contents" + GetParam().extension;
  for (const std::string size : {"99999999999999999999999", "12x", ""}) {
    SCOPED_TRACE("size \"" + size + "\"");
    BackUpOriginalThenSecond();
    std::vector<std::string> record = SplitTextLines(ReadFileBytes(contents));
    for (std::string& line : record) {
      if (line.starts_with("squadrons.tavrek ")) line = "squadrons.tavrek " + size;
    }
    WriteTextFile(contents, JoinLinesCrLf(record));
    WriteTextFile(Form().CampaignFolder + "squadrons.tavrek", "third\r\n");
    Form().ErrorText.clear();

    EXPECT_THROW(GetParam().restore(Form()), ProgramError);
    EXPECT_EQ(ReadFileBytes(Form().CampaignFolder + "squadrons.tavrek"), "third\r\n");
    EXPECT_NE(Form().ErrorText.find(contents + " does not read: its line"), std::string::npos)
        << Form().ErrorText;

    Form().ErrorText.clear();
    BackUpAsANewMission();
    EXPECT_EQ(ReadFileBytes(KeptBefore("squadrons.tavrek")), Original("squadrons.tavrek"));
    EXPECT_NE(Form().ErrorText.find("was let go, the one before it kept: " + contents),
              std::string::npos)
        << Form().ErrorText;
  }
}

// A backup taken of a campaign file that the pass then found damaged (its original kept beside
// it as .damaged) is no good one: a restore passes over it to the one before it, and the next
// backup lets it go and keeps the one before it, until a backup is made of whole files.
TEST_P(BackupTest, ABackupOfAFileFoundDamagedNeverTakesThePlaceOfTheGoodOne) {
  for (const char* file : kChangedFiles)
    WriteTextFile(Form().CampaignFolder + file, Original(file));
  BackUpAsANewMission();
  const std::string damaged = "[USMC_VMF_311]\r\n  000 000 000 Frank Carter @DGen\\Photo *00\r\n";
  WriteTextFile(Form().CampaignFolder + "pilot.tavrek", damaged);
  BackUpAsANewMission();
  WriteTextFile(Form().CampaignFolder + "pilot.tavrek.damaged", damaged);
  WriteTextFile(Form().CampaignFolder + "pilot.tavrek", Second("pilot.tavrek"));

  GetParam().restore(Form());
  EXPECT_EQ(ReadFileBytes(Form().CampaignFolder + "pilot.tavrek"), Original("pilot.tavrek"));
  EXPECT_NE(Form().ErrorText.find(Kept("pilot.tavrek") +
                                  " holds pilot.tavrek as a read found it damaged"),
            std::string::npos)
      << Form().ErrorText;

  WriteTextFile(Form().CampaignFolder + "pilot.tavrek", Second("pilot.tavrek"));
  BackUpAsANewMission();
  EXPECT_EQ(ReadFileBytes(KeptBefore("pilot.tavrek")), Original("pilot.tavrek"));
  EXPECT_EQ(ReadFileBytes(Kept("pilot.tavrek")), Second("pilot.tavrek"));
  BackUpAsANewMission();
  EXPECT_EQ(ReadFileBytes(KeptBefore("pilot.tavrek")), Second("pilot.tavrek"));
}

// A restore copies every file back or none: a disk too full for any of the copies, or for the
// journal's record, leaves the campaign as it was.
TEST_P(BackupTest, ARestoreOnAFullDiskChangesEveryFileOrNone) {
  GetParam().back_up(Form());
  FileTree backed_up = CampaignFiles();
  // The campaign backup rewrites the campaign record after copying it.
  backed_up["campaign.tavrek"] = ReadFileBytes(Kept("campaign.tavrek"));
  for (const char* file : kChangedFiles) {
    WriteTextFile(Form().CampaignFolder + file, std::string(2000, 'x') + "\r\n");
  }
  WriteTextFile(Form().GameCampaignFolder + "logbook.dat", "changed\r\n");
  const FileTree changed = CampaignFiles();
  int restored = 0;
  for (const rlim_t room : {rlim_t{0}, rlim_t{200}, rlim_t{1000}, rlim_t{4000}, rlim_t{40000}}) {
    SCOPED_TRACE("room for " + std::to_string(room) + " bytes");
    {
      FileSizeLimit full_disk(room);
      try {
        GetParam().restore(Form());
        ++restored;
      } catch (const ProgramError&) {
      }
    }
    const FileTree now = CampaignFiles();
    EXPECT_TRUE(now == changed || now == backed_up)
        << testing::PrintToString(ChangedPaths(backed_up, now));
    FileTree campaign_files = changed;
    campaign_files.erase("logbook.dat");
    RestoreFilesBelow(world.program_folder.Path() + "Okinawa45_UM/", campaign_files);
    WriteTextFile(Form().GameCampaignFolder + "logbook.dat", changed.at("logbook.dat"));
  }
  EXPECT_GT(restored, 0);
  EXPECT_LT(restored, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, BackupTest,
    ::testing::Values(BackupSet{"Campaign", BackupCampaign, RestoreCampaignClick, ".bak"},
                      BackupSet{"LastMission", LastBackup, RestoreFromLastMissionClick, ".bkl"}),
    [](const auto& info) { return std::string(info.param.name); });

// A backup made while a campaign file is cut short at a record boundary (or its record cut short
// at a line) never takes the place of the good backup before it: the backup after it lets the
// cut one go and keeps the good one, and a restore brings back the good one.
TEST(BackupGenerations, ACutBackupNeverReplacesTheLastGoodOne) {
  struct Cut {
    const char* file;
    size_t lines_kept;
    size_t bytes_off_the_end = 0;  // cut inside the last line instead
  };
  const Cut cuts[] = {
      {"squadrons.tavrek", 8 * 11}, {"columns.tavrek", 11},        {"stationary.tavrek", 1 + 20},
      {"campaign.tavrek", 60},      {"pilot.tavrek", 17 * 11 + 5}, {"pilot.tavrek", 0, 9},
      {"columns.tavrek", 0, 5},     {"paints.tavrek", 17 * 11},    {"noseart.tavrek", 0, 2}};
  const BackupSet sets[] = {{"Campaign", BackupCampaign, RestoreCampaignClick, ".bak"},
                            {"LastMission", LastBackup, RestoreFromLastMissionClick, ".bkl"}};
  const std::vector<std::string_view> backed_up{
      "squadrons.tavrek", "campaign.tavrek", "columns.tavrek", "stationary.tavrek",
      "pilot.tavrek",     "paints.tavrek",   "noseart.tavrek"};
  for (const BackupSet& set : sets) {
    for (const Cut& cut : cuts) {
      SCOPED_TRACE(std::string(set.name) + ", " + cut.file + " cut after line " +
                   std::to_string(cut.lines_kept) + " or " + std::to_string(cut.bytes_off_the_end) +
                   " bytes before its end");
      TestWorld world;
      InstallSample(world);
      TMainForm& form = *world.form;
      const std::string folder = SampleCampaignFolder(world);
      std::string record = ReadFileBytes(folder + "campaign.tavrek");
      record.insert(record.find("[Mission]"),
                    "[Records]\r\nSquadrons=22\r\nColumns=21\r\nStationaryObjects=41\r\n\r\n");
      WriteTextFile(folder + "campaign.tavrek", record);
      CampaignInfo(form);
      // The roster the program builds at the campaign's first load, and its first save's skins
      // and nose art, each counted as it is written.
      SquadronList(form, "OFF");
      LoadPilots(form);
      SavePilot(form, 0);
      form.BackupFolder = world.program_folder.Path() + "Backup/Okinawa45/";
      const auto back_up = [&] {
        form.MissionBackupTurned = false;
        form.MissionBackupWithheld = false;  // as each Generate Mission starts
        set.back_up(form);
      };
      const auto copy = [&](Generation generation) {
        return ReadFileBytes(form.BackupFolder +
                             BackupCopyName(cut.file, set.extension, generation));
      };
      const std::string good = ReadFileBytes(folder + cut.file);
      // The files the program saved have their digests recorded in the campaign record.
      const bool recorded_as_written =
          ReadFileBytes(folder + "campaign.tavrek").find("\r\n" + std::string(cut.file) + "=") !=
          std::string::npos;
      back_up();

      const std::vector<std::string> lines = SplitTextLines(good);
      WriteTextFile(folder + cut.file,
                    cut.bytes_off_the_end > 0
                        ? good.substr(0, good.size() - 2 - cut.bytes_off_the_end)
                        : JoinLinesCrLf(std::vector<std::string>(
                              lines.begin(), lines.begin() + static_cast<long>(cut.lines_kept))));
      back_up();
      // A file cut inside its last line, a campaign record without a part, and a file cut after
      // the program saved it (its bytes are not those it recorded) are damaged or changed as the
      // last-mission backup finds them: that backup is not made at all.
      const bool not_made =
          set.back_up == LastBackup && (cut.bytes_off_the_end > 0 || recorded_as_written ||
                                        std::string(cut.file) == "campaign.tavrek");
      if (not_made) {
        EXPECT_EQ(copy(Generation::kNewest), good);
      } else {
        EXPECT_TRUE(InspectGeneration(form.BackupFolder, set.extension, Generation::kNewest,
                                      backed_up, true)
                        .cut);
        EXPECT_EQ(copy(Generation::kPrevious), good);
      }
      back_up();
      EXPECT_EQ(copy(not_made ? Generation::kNewest : Generation::kPrevious), good);

      // The campaign backup writes the record afresh after its copies, so that a cut record is
      // whole again in the newest backup; the record files come back as they were.
      WriteTextFile(folder + cut.file, "changed\r\n");
      set.restore(form);
      EXPECT_EQ(CampaignFileGaps(TextLines(ReadFileBytes(folder + "campaign.tavrek"))), "");
      if (std::string(cut.file) != "campaign.tavrek") {
        EXPECT_EQ(ReadFileBytes(folder + cut.file), good);
      }
    }
  }
}

// The sample campaign loaded, its backups to go to a folder of the program folder.
class LastMissionBackup : public ::testing::Test {
 protected:
  LastMissionBackup() {
    InstallSample(world);
    CampaignInfo(form);
    form.BackupFolder = world.program_folder.Path() + "Backup/Okinawa45/";
  }
  TestWorld world;
  TMainForm& form = *world.form;
  const std::string folder = SampleCampaignFolder(world);
};

// A campaign file found damaged as a pass makes its last-mission backup (a control character in a
// line, a text cut inside its last line, a campaign record without a part): the backup is not
// made, and both backups before it stay as they are until the campaign is whole again.
TEST_F(LastMissionBackup, ACampaignFoundDamagedLeavesBothBackupsAsTheyWere) {
  const auto back_up = [&] {
    form.MissionBackupTurned = false;
    form.MissionBackupWithheld = false;  // as each Generate Mission starts
    LastBackup(form);
  };
  back_up();
  WriteTextFile(folder + "events.dat", "a mission later\r\n");
  back_up();
  const FileTree backups = FilesBelow(form.BackupFolder);
  struct Damage {
    const char* file;
    std::string (*damage)(const std::string& text);
  };
  const Damage damages[] = {
      {"columns.tavrek",
       [](const std::string& text) { return text.substr(0, 40) + '\x01' + text.substr(41); }},
      {"stationary.tavrek",
       [](const std::string& text) { return text.substr(0, text.size() - 6); }},
      {"campaign.tavrek",
       [](const std::string& text) { return text.substr(0, text.find("[Date]")); }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.file);
    const std::string whole = ReadFileBytes(folder + d.file);
    WriteTextFile(folder + d.file, d.damage(whole));
    form.ErrorText.clear();
    back_up();
    EXPECT_THAT(ChangedPaths(backups, FilesBelow(form.BackupFolder)), ::testing::IsEmpty());
    EXPECT_NE(form.ErrorText.find("Last Mission Backup not made: " + std::string(d.file) + " ("),
              std::string::npos)
        << form.ErrorText;
    WriteTextFile(folder + d.file, whole);
  }
  back_up();
  EXPECT_EQ(ReadFileBytes(form.BackupFolder + "events.previous.bkl"), "a mission later\r\n");
}

// A file whose records the campaign record counts, gone (deleted or lost with its disk): the
// last-mission backup is not made, so that neither backup takes the campaign without it, until
// the file is back.
TEST_F(LastMissionBackup, ACountedFileMissingLeavesBothBackupsAsTheyWere) {
  std::string record = ReadFileBytes(folder + "campaign.tavrek");
  record.insert(record.find("[Mission]"),
                "[Records]\r\nSquadrons=22\r\nColumns=21\r\nStationaryObjects=41\r\n\r\n");
  WriteTextFile(folder + "campaign.tavrek", record);
  SquadronList(form, "OFF");
  LoadPilots(form);
  SavePilot(form, 0);  // counts the roster, the pilots' skins and their nose art
  WriteTextFile(folder + "events.dat", "Ivan Barker - EVENT: 06/04/1945: Reported for duty.\r\n");
  const auto back_up = [&] {
    form.MissionBackupTurned = false;
    form.MissionBackupWithheld = false;  // as each Generate Mission starts
    LastBackup(form);
  };
  back_up();
  back_up();
  const FileTree backups = FilesBelow(form.BackupFolder);
  for (const char* file : {"pilot.tavrek", "paints.tavrek", "noseart.tavrek"}) {
    SCOPED_TRACE(file);
    const std::string whole = ReadFileBytes(folder + file);
    ASSERT_TRUE(DeleteFile(folder + file));
    form.ErrorText.clear();
    back_up();
    EXPECT_THAT(ChangedPaths(backups, FilesBelow(form.BackupFolder)), ::testing::IsEmpty());
    EXPECT_THAT(
        form.ErrorText,
        ::testing::HasSubstr("Last Mission Backup not made: " + std::string(file) + " (missing"));
    WriteTextFile(folder + file, whole);
  }
  // A file the campaign counts none of may be missing: events.dat, before a save counts it.
  ASSERT_TRUE(DeleteFile(folder + "events.dat"));
  back_up();
  EXPECT_FALSE(FileExists(form.BackupFolder + "events.bkl"));
  EXPECT_EQ(ReadFileBytes(form.BackupFolder + "pilot.previous.bkl"), backups.at("pilot.bkl"));
}

// The files a pass takes as they stand, never to save them again, hold back no backup: a house or
// a camera a player added by hand, the last line without its line break, and the pilots' events
// as they are until a flight is scored.
TEST_F(LastMissionBackup, AFileThePassTakesAsItStandsIsBackedUpAsItIs) {
  for (const char* file : {"houses.tavrek", "buildings.tavrek", "rockets.tavrek", "cameras.tavrek",
                           "events.dat", "locations.tavrek"}) {
    SCOPED_TRACE(file);
    const std::string text = std::string("[") + file + "]\r\n  a line of the player's";
    WriteTextFile(folder + file, text);
    form.MissionBackupTurned = false;
    form.MissionBackupWithheld = false;  // as each Generate Mission starts
    LastBackup(form);
    const std::string copy = form.BackupFolder + BackupCopyName(file, ".bkl", Generation::kNewest);
    ASSERT_TRUE(FileExists(copy)) << form.ErrorText;
    EXPECT_EQ(ReadFileBytes(copy), text);
    EXPECT_EQ(form.ErrorText.find("not made"), std::string::npos) << form.ErrorText;
  }
}

// The sample after two Generate Missions and two Backup Campaigns: each set holds two
// generations, the newest with digests in its record, the log book and the installed mission
// among its copies.
class DamagedBackup : public ::testing::Test {
 protected:
  DamagedBackup() {
    SetOptionDefaults(form);
    InstallSample(world);
    form.Rand.SetSeed(19450401);
    CampaignInfo(form);
    form.BackupFolder = world.program_folder.Path() + "Backup/Okinawa45_UM/";
    UpDateCampaignInfo(form);
    for (int mission = 0; mission < 2; ++mission) {
      MissionButtonClick(form);
      BackupCampaignOptionClick(form);
    }
  }
  TestWorld world;
  TMainForm& form = *world.form;
};

// A damage a disk or a hand does to a file, its size kept where it says so.
struct Damage {
  const char* name;
  std::string (*apply)(const std::string& bytes);  // the bytes unchanged when it finds no place
};

std::string AnotherLetterInAField(const std::string& bytes) {
  std::string damaged = bytes;
  const size_t at = damaged.find_first_of("abcdefghijklmnopqrstuvwxyz", damaged.size() / 2);
  if (at != std::string::npos) damaged[at] = damaged[at] == 'e' ? 'a' : 'e';
  return damaged;
}

std::string ALetterInANumber(const std::string& bytes) {
  std::string damaged = bytes;
  const size_t at = damaged.find_first_of("0123456789", damaged.size() / 3);
  if (at != std::string::npos) damaged[at] = 'x';
  return damaged;
}

// The second line, or the first of a file of one line.
std::string ALineMissing(const std::string& bytes) {
  const size_t first_end = bytes.find('\n');
  if (first_end == std::string::npos) return std::string();
  const size_t second_end = bytes.find('\n', first_end + 1);
  if (second_end == std::string::npos) return bytes.substr(first_end + 1);
  return bytes.substr(0, first_end + 1) + bytes.substr(second_end + 1);
}

// Each copy of the newest generation of either set, and its record, damaged in turn: both restores
// refuse it, name the damaged file and say what to do, and the campaign, the game's career folder
// and every generation of both sets stay byte for byte as they were.
TEST_F(DamagedBackup, EitherRestoreRefusesAnyCopyChangedSinceItWasMadeAndChangesNothing) {
  const Damage damages[] = {{"another letter in a field", AnotherLetterInAField},
                            {"a letter in a number", ALetterInANumber},
                            {"a line missing", ALineMissing}};
  struct Restore {
    const char* extension;
    void (*click)(TMainForm&);
    const char* what_to_do;
  };
  const Restore restores[] = {
      {".bkl", RestoreFromLastMissionClick, "choose Restore From Backup to go back to"},
      {".bak", RestoreCampaignClick, "choose Restore From Last Mission to go back to"}};
  const std::string root = world.program_folder.Path();
  const FileTree untouched = FilesBelow(root, {"tavrekerror.txt"});
  int refusals = 0;
  for (const Restore& restore : restores) {
    std::vector<std::string> copies{ContentsName(restore.extension, Generation::kNewest)};
    for (const std::string_view file :
         {"squadrons.tavrek", "campaign.tavrek", "columns.tavrek", "stationary.tavrek",
          "pilot.tavrek", "paints.tavrek", "noseart.tavrek", "territory.tavrek", "locations.tavrek",
          "events.dat", "logbook.dat", "tavrekmission.mis", "tavrekmission.properties"}) {
      copies.push_back(BackupCopyName(file, restore.extension, Generation::kNewest));
    }
    for (const std::string& copy : copies) {
      const std::string path = form.BackupFolder + copy;
      ASSERT_TRUE(FileExists(path)) << copy;
      const std::string good = ReadFileBytes(path);
      for (const Damage& damage : damages) {
        SCOPED_TRACE(copy + ", " + damage.name);
        const std::string damaged = damage.apply(good);
        ASSERT_NE(damaged, good);
        WriteTextFile(path, damaged);
        FileTree expected = untouched;
        expected[PartBelow(root, path).value()] = damaged;
        try {
          restore.click(form);
          ADD_FAILURE() << "restored";
        } catch (const ProgramError& error) {
          ++refusals;
          EXPECT_THAT(error.what(), ::testing::HasSubstr(" is damaged: "));
          EXPECT_THAT(error.what(), ::testing::HasSubstr(copy));
          EXPECT_THAT(error.what(), ::testing::HasSubstr(restore.what_to_do));
        }
        const FileTree now = FilesBelow(root, {"tavrekerror.txt"});
        EXPECT_TRUE(now == expected) << testing::PrintToString(ChangedPaths(expected, now));
        WriteTextFile(path, good);
      }
    }
  }
  EXPECT_EQ(refusals, 2 * 14 * 3);
}

// A record written by an older program gives sizes only: its copies are restored as they are,
// and the next backup records their digests.
TEST_F(DamagedBackup, ARecordWithoutDigestsRestoresAsBeforeAndTheNextBackupGainsThem) {
  const std::string record = form.BackupFolder + "contents.bkl";
  std::vector<std::string> lines;
  for (const std::string& line : SplitTextLines(ReadFileBytes(record))) {
    if (line.ends_with(" none")) continue;
    const size_t digest = line.rfind(' ');
    lines.push_back(line.find(' ') == digest ? line : line.substr(0, digest));
  }
  WriteTextFile(record, JoinLinesCrLf(lines));
  const std::string roster = form.CampaignFolder + "pilot.tavrek";
  WriteTextFile(roster, "changed\r\n");
  RestoreFromLastMissionClick(form);
  EXPECT_EQ(ReadFileBytes(roster), ReadFileBytes(form.BackupFolder + "pilot.bkl"));
  MissionButtonClick(form);
  EXPECT_THAT(ReadFileBytes(record),
              ::testing::MatchesRegex("(.|\r|\n)*pilot.tavrek [0-9]+ [0-9a-f]{16}(.|\r|\n)*"));
}

// A backup made by a program that did not keep the installed mission (no tavrekmission copies,
// a record of sizes only) restores: the later mission, which belongs to a later date, is taken
// away, and the player is told to generate one.
TEST_F(DamagedBackup, ABackupWithoutTheInstalledMissionRestoresAndTakesTheLaterMissionAway) {
  for (const char* extension : {".bkl", ".bak"}) {
    SCOPED_TRACE(extension);
    const std::string record = form.BackupFolder + "contents" + extension;
    std::vector<std::string> lines;
    for (const std::string& line : SplitTextLines(ReadFileBytes(record))) {
      if (line.ends_with(" none") || line.starts_with("tavrekmission")) continue;
      const size_t digest = line.rfind(' ');
      lines.push_back(line.find(' ') == digest ? line : line.substr(0, digest));
    }
    WriteTextFile(record, JoinLinesCrLf(lines));
    for (const char* copy : {"tavrekmission_mis", "tavrekmission_properties"}) {
      ASSERT_TRUE(DeleteFile(form.BackupFolder + copy + extension));
    }
    const std::string installed = form.GameCampaignFolder + "tavrekmission.mis";
    ASSERT_TRUE(FileExists(installed));
    if (std::string(extension) == ".bkl") {
      RestoreFromLastMissionClick(form);
    } else {
      RestoreCampaignClick(form);
    }
    EXPECT_EQ(form.InfoLabel.Caption, "Campaign Restored");
    EXPECT_FALSE(FileExists(installed));
    EXPECT_THAT(form.DescLabel.Caption, ::testing::HasSubstr("generate a mission before flying"));
    MissionButtonClick(form);
    BackupCampaignOptionClick(form);
  }
}

// A backup folder named with ".." parts that lead out of the program folder is not written, and
// neither backup nor restore uses it: the player is told why.
TEST(BackupFolderOutsideTheProgramFolder, IsRefusedWithTheReason) {
  TestWorld world;
  InstallSample(world);
  TMainForm& form = *world.form;
  CampaignInfo(form);
  const std::string program = world.program_folder.Path();
  // Beside the program folder, as "../../elsewhere/" lies two levels up.
  const std::string program_name = fs::path(program).parent_path().filename().string();
  const std::string outside = "../" + program_name + "_elsewhere/";
  form.BackupFolder = program + outside;
  UpDateCampaignInfo(form);
  CampaignInfo(form);
  BackupCampaignOptionClick(form);
  LastBackup(form);
  EXPECT_FALSE(DirectoryExists(program + outside));
  EXPECT_EQ(form.InfoLabel.Caption, "Campaign Not Backed Up");
  EXPECT_THAT(form.DescLabel.Caption, ::testing::HasSubstr("leads out of the program folder"));
  try {
    RestoreCampaignClick(form);
    ADD_FAILURE() << "restored";
  } catch (const ProgramError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("leads out of the program folder"));
  }
  // Inside the program folder, ".." parts are only a way of writing it.
  form.BackupFolder = program + "Backup/../Backup/Okinawa45/";
  EXPECT_EQ(BackupFolderRefusal(form), "");
}

// The folder for an earlier campaign's backups lies beside the backup folder, or inside it when
// that is a drive's root.
TEST(FolderForEarlierBackups, LiesBesideTheBackupFolderOrInsideARoot) {
  EXPECT_EQ(FolderForEarlierBackups("C:\\Tavrek\\Backup\\Okinawa45_UM\\"),
            "C:\\Tavrek\\Backup\\Okinawa45_UM_earlier1" + WithSystemSeparators("/"));
  EXPECT_EQ(FolderForEarlierBackups("E:\\"), "E:\\earlier1" + WithSystemSeparators("/"));
}

// Backup Campaign says where the copies went, not that the preferences were saved.
TEST(BackupCampaignOption, TellsWhereTheBackupWasWritten) {
  TestWorld world;
  InstallSample(world);
  TMainForm& form = *world.form;
  CampaignInfo(form);
  form.BackupFolder = world.program_folder.Path() + "Backup/Okinawa45_UM/";
  BackupCampaignOptionClick(form);
  ASSERT_TRUE(FileExists(form.BackupFolder + "squadrons.bak"));
  EXPECT_EQ(form.InfoLabel.Caption, "Campaign Backed Up");
  EXPECT_EQ(form.DescLabel.Caption, "The campaign of 06/04/1945 was backed up to " +
                                        form.BackupFolder +
                                        " (its files as *.bak).\r\nRestore From Backup brings "
                                        "this state back.");
}

// Backup Campaign on a campaign without a backup folder backs nothing up and says so on the
// screen, not only in the run log.
TEST(BackupCampaignOption, ACampaignWithoutABackupFolderIsToldSo) {
  TestWorld world;
  TMainForm& form = *world.form;
  form.CampaignFolder = world.program_folder.Path() + "Okinawa45_UM/";
  ASSERT_TRUE(ForceDirectories(form.CampaignFolder));
  WriteTextFile(form.CampaignFolder + "squadrons.tavrek", "[USMC_VMF_3110]\r\n");
  BackupCampaignOptionClick(form);
  EXPECT_EQ(form.InfoLabel.Caption, "Campaign Not Backed Up");
  EXPECT_NE(form.DescLabel.Caption.find("no backup folder"), std::string::npos);
  EXPECT_NE(form.ErrorText.find("No backup folder is set"), std::string::npos);
}

// A program folder moved, or copied and set to its own campaign, as a player tidying his disk
// does: the campaign backs up into the backup folder of the program folder where it is now. The
// moved one does not make its old place anew; the copy leaves the original's backups alone.
struct ProgramFolderMove {
  const char* name;
  bool copied;  // the campaign lies in the program folder; else in the game's, outside it
};

void PrintTo(const ProgramFolderMove& c, std::ostream* os) {
  *os << c.name;
}

class MovedProgramFolder : public ::testing::TestWithParam<ProgramFolderMove> {};

TEST_P(MovedProgramFolder, BacksUpIntoTheBackupFolderWhereTheProgramFolderIsNow) {
  const bool copied = GetParam().copied;
  TestWorld world;
  InstallSample(world);
  TMainForm& form = *world.form;
  const std::string program = world.program_folder.Path();
  const TempFolder game;
  const std::string campaign_below = "Okinawa45_UM/";
  CopyFolderContents(SampleCampaignFolder(world),
                     (copied ? program : game.Path()) + campaign_below);
  form.CampaignFolder = (copied ? program : game.Path()) + campaign_below;
  CampaignInfo(form);
  form.BackupFolder = program + "Backup\\Okinawa45_UM\\";
  BackupCampaign(form);
  ASSERT_TRUE(FileExists(program + "Backup/Okinawa45_UM/campaign.bak"));

  const std::string now = program.substr(0, program.size() - 1) + (copied ? " copy/" : " moved/");
  if (copied) {
    CopyFolderContents(program, now);
  } else {
    fs::rename(program, now);
  }
  const FileTree original = copied ? FilesBelow(program, {"tavrekerror.txt"}) : FileTree{};
  form.ProgramFolder = now;
  if (copied) form.CampaignFolder = now + campaign_below;
  CampaignInfo(form);
  EXPECT_EQ(form.BackupFolder, now + "Backup\\Okinawa45_UM\\");
  BackupCampaign(form);
  BackupCampaign(form);

  EXPECT_TRUE(FileExists(now + "Backup/Okinawa45_UM/campaign.previous.bak"));
  if (copied) {
    EXPECT_EQ(FilesBelow(program, {"tavrekerror.txt"}), original);
  } else {
    EXPECT_FALSE(fs::exists(program));
  }
  fs::remove_all(now);
}

INSTANTIATE_TEST_SUITE_P(Folders, MovedProgramFolder,
                         ::testing::Values(ProgramFolderMove{"Moved", false},
                                           ProgramFolderMove{"Copied", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

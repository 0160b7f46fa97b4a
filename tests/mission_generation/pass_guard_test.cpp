#include "mission_generation/pass_guard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/settings_lines.h"
#include "mission_generation/pipeline.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/stale_temporaries.h"
#include "platform/text_file.h"
#include "tests/support/file_tree.h"
#include "tests/support/installed_program.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

using ::testing::Contains;

namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;

const std::vector<std::string> kRunLogFile{"tavrekerror.txt"};

// A campaign folder, a game-side folder and the settings file in the program folder.
// Runs `work` in a process of its own that ends without any clean-up, as a process killed in
// the middle of a pass does.
template <typename Work>
void InAProcessThatDies(Work work) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    work();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
}

class PassGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    campaign = world.program_folder.Write("campaign/squadrons.tavrek", "squadrons before");
    campaign = ExtractFilePath(campaign);
    world.program_folder.Write("campaign/columns.tavrek", "columns before");
    world.program_folder.Write("tavrek.ini", "settings before");
    game = ExtractFilePath(world.program_folder.Write("game/Career/campaign.ini", "list before"));
    form.CampaignFolder = campaign;
    form.LogFileDate = "2026/12/01";
    form.ErrorWarning = "";
    form.DogfightMissionName = "dusk";
    form.NewCampaignFlag = "Y";
    form.DayStep = 1;
    form.LastSquadron = 21;
  }
  // Everything a pass may change, written by the pass itself and by the services it calls.
  void ChangeEverything(PassGuard& guard) {
    WriteTextFile(campaign + "squadrons.tavrek", "squadrons after");
    DeleteFile(campaign + "columns.tavrek");
    WriteTextFile(campaign + "territory.tavrek", "a new campaign file");
    form.LogFileDate = "2026/12/09";  // the flown mission's log was scored
    WriteTextFile(ProgramFile(world, "tavrek.ini"), JoinLinesCrLf(SettingsFileLines(form)));
    guard.CoverFile(game + "campaign.ini");
    WriteTextFile(game + "campaign.ini", "list after");
    guard.CoverFile(game + "tavrekmission.mis");
    WriteTextFile(game + "tavrekmission.mis", "a new mission");
    form.ErrorWarning = "The battle has ended.";
    form.DogfightMissionName = "";
    form.NewCampaignFlag = "N";
    form.DayStep = 0;
  }
  FileTree Files() const { return FilesBelow(world.program_folder.Path(), kRunLogFile); }
  // Where the copies and the record of a unit on this campaign lie.
  std::string Journal() const { return campaign + "pass_snapshot/"; }
  // A New Campaign that moved on to the campaign folder "career/" and was killed as it committed,
  // once its record was removed and before its copies were; `career_after`, when given, is what
  // it wrote there. Answers the career folder.
  std::string KillAUnitMovedOnToACareerAfterItsRecordWent(const char* career_after) {
    const std::string career =
        ExtractFilePath(world.program_folder.Write("career/squadrons.tavrek", "career before"));
    InAProcessThatDies([&] {
      PassGuard guard(form, "New Campaign");
      ChangeEverything(guard);
      form.CampaignFolder = career;
      CoverCampaignOfUnit(form);
      if (career_after != nullptr) WriteTextFile(career + "squadrons.tavrek", career_after);
      ::_exit(0);
    });
    EXPECT_TRUE(FileExists(career + "pass_snapshot/record.txt"));
    EXPECT_TRUE(DeleteFile(Journal() + "record.txt"));
    return career;
  }

  TestWorld world;
  TMainForm& form = *world.form;
  std::string campaign;
  std::string game;
};

TEST_F(PassGuardTest, ARollbackPutsEveryFileAndTheRunsValuesBack) {
  const FileTree before = Files();
  {
    PassGuard guard(form, "Pass 2");
    ChangeEverything(guard);
    ASSERT_TRUE(FileExists(Journal() + "record.txt"));
    guard.RollBack("Cannot write file: tavrekmission.properties (No space left on device)");
  }
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(form.LogFileDate, "2026/12/01");
  EXPECT_EQ(form.ErrorWarning, "");
  EXPECT_EQ(form.DogfightMissionName, "dusk");
  EXPECT_EQ(form.NewCampaignFlag, "Y");
  EXPECT_EQ(form.DayStep, 1);
  EXPECT_EQ(form.LastSquadron, -1);  // the tables are read again from the files
  EXPECT_THAT(RunLogMessages(form),
              Contains("Pass 2 stopped: Cannot write file: tavrekmission.properties (No space "
                       "left on device)"));
  EXPECT_THAT(RunLogMessages(form),
              Contains("The files written by Pass 2 are as they were before it."));
}

// The undo of a file is the file itself under a second name in the journal: every write puts a
// new file in the old one's place, so the old one keeps its bytes without a copy. A file on
// another file system than the journal's is copied, and is put back all the same.
TEST_F(PassGuardTest, TheUndoOfAFileIsTheFileItselfUnlessItLiesOnAnotherFileSystem) {
  const auto names_of = [](const std::string& path) -> nlink_t {
    struct stat info {};
    return ::stat(ResolvePath(path).c_str(), &info) == 0 ? info.st_nlink : 0;
  };
  const auto device_of = [](const std::string& path) -> dev_t {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_dev : 0;
  };
  const std::string elsewhere = "/dev/shm/tavrek_test_" + std::to_string(::getpid()) + "/";
  if (device_of("/dev/shm") == 0 || device_of("/dev/shm") == device_of(campaign)) {
    GTEST_SKIP() << "no second file system to lay a file on";
  }
  fs::create_directories(elsewhere);
  const std::string other_disk = elsewhere + "campaign.ini";
  WriteTextFile(other_disk, "list on another disk");
  const FileTree before = Files();
  {
    PassGuard guard(form, "Generate Mission");
    guard.CoverFile(other_disk);
    EXPECT_EQ(names_of(campaign + "squadrons.tavrek"), 2u);
    EXPECT_EQ(names_of(ProgramFile(world, "tavrek.ini")), 2u);
    EXPECT_EQ(names_of(other_disk), 1u);
    ChangeEverything(guard);
    WriteTextFile(other_disk, "list changed");
    EXPECT_EQ(names_of(campaign + "squadrons.tavrek"), 1u);
    guard.RollBack("the test undoes it");
  }
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(ReadFileBytes(other_disk), "list on another disk");
  EXPECT_EQ(names_of(campaign + "squadrons.tavrek"), 1u);
  fs::remove_all(elsewhere);
}

TEST_F(PassGuardTest, AGuardLeftOpenRollsBackAndACommitKeepsTheChanges) {
  const FileTree before = Files();
  {
    PassGuard guard(form, "Pass 1");
    ChangeEverything(guard);
  }
  EXPECT_EQ(Files(), before);
  {
    PassGuard guard(form, "Pass 1");
    ChangeEverything(guard);
    guard.Commit();
  }
  const FileTree after = Files();
  EXPECT_EQ(after.at("campaign/squadrons.tavrek"), "squadrons after");
  EXPECT_EQ(after.count("campaign/columns.tavrek"), 0u);
  EXPECT_EQ(after.at("game/Career/tavrekmission.mis"), "a new mission");
  EXPECT_FALSE(DirectoryExists(Journal()));
  EXPECT_EQ(form.DayStep, 0);
}

TEST_F(PassGuardTest, WorkNestedInAPassIsCoveredByThePass) {
  const FileTree before = Files();
  PassGuard pass(form, "Pass 1");
  {
    PassGuard nested(form, "Pass 1");
    WriteTextFile(campaign + "squadrons.tavrek", "squadrons after");
    nested.Commit();
  }
  EXPECT_TRUE(FileExists(Journal() + "record.txt"));
  pass.RollBack("the pass failed after the nested work");
  EXPECT_EQ(Files(), before);
}

// What is covered reaches the record before the first change it is for, and not sooner: covers
// made before a change share one write, and a unit killed before it changed anything leaves no
// record, only copies that the next start clears.
TEST_F(PassGuardTest, TheRecordIsWrittenAtTheFirstChangeWithEverythingCoveredBeforeIt) {
  const FileTree before = Files();
  const std::string record = Journal() + "record.txt";
  {
    PassGuard guard(form, "Pass 2");
    guard.CoverFile(game + "campaign.ini");
    guard.CoverFile(game + "tavrekmission.mis");
    EXPECT_FALSE(FileExists(record));
    WriteTextFile(campaign + "squadrons.tavrek", "squadrons after");
    ASSERT_TRUE(FileExists(record));
    const std::string written = ReadFileBytes(record);
    for (const char* covered : {"squadrons.tavrek", "columns.tavrek", "campaign.ini",
                                "tavrekmission.mis", "tavrek.ini"}) {
      EXPECT_NE(written.find(covered), std::string::npos) << covered;
    }
    WriteTextFile(game + "campaign.ini", "list after");
    guard.RollBack("the test stops it");
  }
  EXPECT_EQ(Files(), before);

  InAProcessThatDies([this] {
    PassGuard guard(form, "Pass 3");
    guard.CoverFile(game + "campaign.ini");
    ::_exit(0);
  });
  EXPECT_TRUE(DirectoryExists(Journal()));
  EXPECT_FALSE(FileExists(record));
  EXPECT_FALSE(RecoverInterruptedPass(form));
  EXPECT_FALSE(DirectoryExists(Journal()));
  EXPECT_EQ(Files(), before);
}

TEST_F(PassGuardTest, APassThatDiedMidwayIsRolledBackAtTheNextStart) {
  InstallStartupData(world.program_folder);
  WriteSettingsFile(world, SettingsFileLines(form));
  const FileTree before =
      FilesBelow(world.program_folder.Path(), {"tavrekerror.txt", "tavrek.ini"});
  InAProcessThatDies([this] {
    PassGuard guard(form, "Pass 3");
    ChangeEverything(guard);
    ::_exit(0);  // before the guard could roll anything back
  });
  EXPECT_TRUE(FileExists(Journal() + "record.txt"));
  EXPECT_EQ(Files().at("campaign/squadrons.tavrek"), "squadrons after");

  // The next start, by the game's update script. It scores the last flight after the roll-back;
  // this campaign has no map, so the territory files it writes are empty ones of its own.
  world.form = std::make_unique<TMainForm>(
      *world.platform, std::vector<std::string>{ProgramFile(world, "tavrek"), "netupdate"});
  CreateWindowAsTheProgramDoes(*world.form);

  FileTree after = FilesBelow(world.program_folder.Path(), {"tavrekerror.txt", "tavrek.ini"});
  EXPECT_EQ(after.erase("campaign/locations.tavrek") + after.erase("campaign/territory.tavrek"),
            2u);
  EXPECT_EQ(after, before);
  // The settings the start goes on with are those from before the pass.
  EXPECT_EQ(world.form->LogFileDate, "2026/12/01");
  EXPECT_THAT(RunLogMessages(*world.form),
              Contains("The Pass 3 of an earlier run did not finish; rolling it back."));
  EXPECT_FALSE(DirectoryExists(Journal()));
}

TEST_F(PassGuardTest, APassOfAnotherRunningProcessIsLeftToIt) {
  int opened[2];
  int release[2];
  ASSERT_EQ(::pipe(opened), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(opened[0]);
    ::close(release[1]);
    PassGuard guard(form, "Pass 1");
    WriteTextFile(campaign + "squadrons.tavrek", "squadrons of the other run");
    char byte = 'x';
    (void)!::write(opened[1], &byte, 1);
    (void)!::read(release[0], &byte, 1);  // until the test lets it end
    ::_exit(0);
  }
  ::close(release[0]);
  ::close(opened[1]);
  char byte = 0;
  ASSERT_EQ(::read(opened[0], &byte, 1), 1);

  // The other run holds the campaign folder: no unit starts there, and none is rolled back.
  try {
    PassGuard guard(form, "Pass 1");
    FAIL() << "the other run's pass was not noticed";
  } catch (const ProgramError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Another copy of Tavrek is running on the campaign folder " + campaign +
                  ". This copy does not write there and stops.");
  }
  RecoverInterruptedPass(form);
  EXPECT_EQ(Files().at("campaign/squadrons.tavrek"), "squadrons of the other run");

  ::close(release[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::close(opened[0]);
  RecoverInterruptedPass(form);
  EXPECT_EQ(Files().at("campaign/squadrons.tavrek"), "squadrons before");
}

// Another install of the program, in a program folder of its own, set to `campaign_folder`.
struct OtherInstall {
  explicit OtherInstall(const std::string& campaign_folder) {
    world.form->CampaignFolder = campaign_folder;
  }
  TestWorld world;
  TMainForm& form = *world.form;
};

// The journal of a unit lies with the campaign: a copy of the program installed elsewhere that
// opens the campaign after a unit died there rolls it back, at its start or before a unit of
// its own, and puts back the files of the other program folder too.
TEST_F(PassGuardTest, AUnitThatDiedIsRolledBackByACopyInAnotherProgramFolder) {
  const FileTree before = Files();
  for (const bool at_start : {true, false}) {
    SCOPED_TRACE(at_start ? "at its start" : "before a unit of its own");
    InAProcessThatDies([this] {
      PassGuard guard(form, "Generate Mission");
      ChangeEverything(guard);
      ::_exit(0);
    });
    ASSERT_EQ(Files().at("campaign/squadrons.tavrek"), "squadrons after");
    OtherInstall other(campaign);
    if (at_start) {
      EXPECT_TRUE(RecoverInterruptedPass(other.form));
    } else {
      PassGuard guard(other.form, "Generate Mission");
      guard.Commit();
    }
    EXPECT_EQ(Files(), before);
    EXPECT_THAT(RunLogMessages(other.form),
                Contains(HasSubstr("Generate Mission of an earlier run")));
  }
}

// A unit that moves on to another campaign folder (as when the game names its career) leaves
// there a record that leads to its journal: a copy of the program that opens that campaign
// after the unit died rolls back the whole unit. A unit that ends leaves neither.
TEST_F(PassGuardTest, ACampaignFolderTheUnitMovesToLeadsToItsJournal) {
  const std::string career =
      ExtractFilePath(world.program_folder.Write("career/squadrons.tavrek", "career before"));
  const FileTree before = Files();
  const auto work_in_both = [&](PassGuard& guard) {
    ChangeEverything(guard);
    form.CampaignFolder = career;
    PassGuard pass(form, "Pass 1");
    WriteTextFile(career + "squadrons.tavrek", "career after");
    pass.Commit();
  };
  InAProcessThatDies([&] {
    PassGuard guard(form, "Generate Mission");
    work_in_both(guard);
    ::_exit(0);
  });
  ASSERT_TRUE(FileExists(career + "pass_snapshot/record.txt"));
  OtherInstall other(career);
  EXPECT_TRUE(RecoverInterruptedPass(other.form));
  EXPECT_EQ(Files(), before);

  {
    PassGuard guard(form, "Generate Mission");
    work_in_both(guard);
    guard.Commit();
  }
  EXPECT_EQ(Files().at("career/squadrons.tavrek"), "career after");
  EXPECT_FALSE(DirectoryExists(Journal()));
  EXPECT_FALSE(DirectoryExists(career + "pass_snapshot"));
}

// A unit that moved on to another campaign folder, killed as it committed: after its record was
// removed, before its copies were. The next start, in the campaign folder the settings name now,
// follows the lead left there and finds the unit ended: the unit's files stay as it left them,
// and its copies go from both campaign folders.
TEST_F(PassGuardTest, AUnitKilledAfterItsRecordWentLeavesNoCopyInEitherFolder) {
  const std::string career = KillAUnitMovedOnToACareerAfterItsRecordWent("career after");
  ASSERT_FALSE(ListDirectory(Journal(), "*", EntryKind::kFiles).empty());
  FileTree done = Files();
  std::erase_if(done, [](const auto& file) {
    return file.first.find("pass_snapshot/") != std::string::npos;
  });

  form.CampaignFolder = career;
  EXPECT_FALSE(RecoverInterruptedPass(form));
  EXPECT_EQ(Files(), done);
  EXPECT_FALSE(DirectoryExists(Journal()));
  EXPECT_FALSE(DirectoryExists(career + "pass_snapshot"));
}

// A lead left in a campaign folder by a unit that ended (its own journal cleared by a start in
// its first campaign folder) that leads to the journal of the unit open now, which moves on to
// that folder: the lead goes, and the open unit is neither rolled back nor robbed of its copies.
TEST_F(PassGuardTest, ALeadLeftOverToTheOpenUnitsJournalIsRemovedAndTheUnitGoesOn) {
  const std::string career = KillAUnitMovedOnToACareerAfterItsRecordWent(nullptr);
  EXPECT_FALSE(RecoverInterruptedPass(form));
  ASSERT_FALSE(DirectoryExists(Journal()));
  ASSERT_TRUE(FileExists(career + "pass_snapshot/record.txt"));

  form.CampaignFolder = campaign;
  const FileTree before = Files();
  for (const bool commit : {true, false}) {
    SCOPED_TRACE(commit ? "committed" : "rolled back");
    {
      PassGuard guard(form, "Generate Mission");
      WriteTextFile(campaign + "squadrons.tavrek", "squadrons of the open unit");
      form.CampaignFolder = career;
      CoverCampaignOfUnit(form);
      WriteTextFile(career + "squadrons.tavrek", "career of the open unit");
      EXPECT_EQ(Files().at("campaign/squadrons.tavrek"), "squadrons of the open unit");
      if (commit) guard.Commit();
    }
    EXPECT_EQ(Files().at("career/squadrons.tavrek"),
              commit ? "career of the open unit" : before.at("career/squadrons.tavrek"));
    EXPECT_EQ(Files().at("campaign/squadrons.tavrek"),
              commit ? "squadrons of the open unit" : before.at("campaign/squadrons.tavrek"));
    EXPECT_FALSE(DirectoryExists(Journal()));
    EXPECT_FALSE(DirectoryExists(career + "pass_snapshot"));
    form.CampaignFolder = campaign;
    RestoreFilesBelow(world.program_folder.Path(), before, kRunLogFile);
  }
}

// What a kill leaves beside the files the unit covers: its journal without a record (killed
// before the record was written, or after it was removed), folders it made, the temporary of a
// save it was killed in. The next start removes them all.
TEST_F(PassGuardTest, AKilledUnitLeavesNoJournalFolderOrTemporaryBehind) {
  const FileTree before = Files();
  world.program_folder.Write("campaign/pass_snapshot/0", "a copy kept before the record");
  EXPECT_FALSE(RecoverInterruptedPass(form));
  EXPECT_FALSE(DirectoryExists(Journal()));

  const std::string backup = world.program_folder.Path() + "Backup/Okinawa45_UM/";
  const std::string dgen = game + "DGen/";
  InAProcessThatDies([&] {
    PassGuard guard(form, "Generate Mission");
    guard.MakeFolder(backup);
    guard.CoverFile(dgen + "debrifing.txt");
    CreateFolderOfUnit(form, dgen);
    WriteTextFile(dgen + "debrifing.txt" + TemporaryNameEnd(OwnTemporaries(), 1), "half of it");
    ::_exit(0);
  });
  ASSERT_TRUE(DirectoryExists(backup));
  ASSERT_TRUE(RecoverInterruptedPass(form));
  EXPECT_EQ(Files(), before);
  for (const std::string& folder : {backup, world.program_folder.Path() + "Backup/", dgen}) {
    EXPECT_FALSE(DirectoryExists(folder)) << folder;
  }
}

// Files a player puts beside the campaign's after a unit died (notes, a backup of his own, a
// mission of his own) are none of the unit's: its rollback leaves them where they are and names
// them in the run log, and removes only the files the unit made, of any letter case.
TEST_F(PassGuardTest, ARollbackLeavesThePlayersOwnFilesAndRemovesOnlyWhatTheUnitMade) {
  const std::string backup =
      ExtractFilePath(world.program_folder.Write("Backup/O/squadrons.bkl", "backup before"));
  const std::string missions = ExtractFilePath(
      world.program_folder.Write("game/Missions/Campaign/UM/Tavrek/tavrekmission.mis", "flown"));
  FileTree expected = Files();
  InAProcessThatDies([&] {
    PassGuard guard(form, "Generate Mission");
    guard.CoverFolder(backup);
    guard.CoverFolder(missions);
    ChangeEverything(guard);
    WriteTextFile(backup + "squadrons.bkl", "backup after");
    WriteTextFile(backup + "Squadrons.previous.BKL", "a new generation");
    WriteTextFile(missions + "TavrekMission.MIS", "the next mission");
    WriteTextFile(missions + "tavrekmission.properties", "its briefing");
    ::_exit(0);
  });
  const std::vector<std::string> players_files{
      campaign + "my notes.txt", campaign + "campaign.tavrek.mine", backup + "my own backup.txt",
      missions + "my_own.mis"};
  for (const std::string& path : players_files) {
    WriteTextFile(path, "the player's own");
    expected[path.substr(world.program_folder.Path().size())] = "the player's own";
  }

  ASSERT_TRUE(RecoverInterruptedPass(form));
  EXPECT_EQ(Files(), expected);
  for (const std::string& path : players_files) {
    EXPECT_THAT(RunLogMessages(form), Contains("Kept " + ResolvePath(path).string() +
                                               ", which the Generate Mission did not make."));
  }
}

// Records of older programs are rolled back as those programs did: one that names whole paths
// (marker.txt) where they point; one that lists no file its unit made with the new files of the
// folders it covers removed, or the campaign would be left half changed.
TEST_F(PassGuardTest, RecordsOfOlderProgramsAreRolledBackAsThoseProgramsDid) {
  struct OlderRecord {
    const char* name;
    const char* file;
    std::vector<std::string> lines;  // after its title and unit
  };
  const OlderRecord records[] = {
      {"whole paths",
       "marker.txt",
       {"Saved 0 " + ResolvePath(campaign + "squadrons.tavrek").string(),
        "Absent " + ResolvePath(campaign + "territory.tavrek").string()}},
      {"no file made listed",
       "record.txt",
       {"HeldIn " + ResolvePath(campaign).string(), "Folder ./", "Saved 0 squadrons.tavrek",
        "Saved 1 columns.tavrek"}},
  };
  const FileTree before = Files();
  for (const OlderRecord& older : records) {
    SCOPED_TRACE(older.name);
    world.program_folder.Write("campaign/pass_snapshot/0", "squadrons before");
    world.program_folder.Write("campaign/pass_snapshot/1", "columns before");
    WriteTextFile(campaign + "squadrons.tavrek", "squadrons after");
    WriteTextFile(campaign + "territory.tavrek", "a new campaign file");
    std::vector<std::string> lines{"Tavrek pass snapshot", "Unit Generate Mission"};
    lines.insert(lines.end(), older.lines.begin(), older.lines.end());
    WriteTextFile(Journal() + older.file, JoinLinesCrLf(lines));
    EXPECT_TRUE(RecoverInterruptedPass(form));
    EXPECT_EQ(Files(), before);
    EXPECT_FALSE(DirectoryExists(Journal()));
  }
}

// The record grows a line at a time while its unit runs, each line on the disk before the change
// it names. A power cut while a line is being added leaves part of it, before its change was
// made: the rollback takes the whole lines and leaves out the part, which names no file.
TEST_F(PassGuardTest, ALastLineCutShortByAPowerCutIsLeftOutOfTheRollback) {
  const FileTree before = Files();
  world.program_folder.Write("campaign/pass_snapshot/0", "squadrons before");
  WriteTextFile(campaign + "squadrons.tavrek", "squadrons after");
  // Cut short from a line that names "columns.tavrek.damaged", a file still to be made.
  WriteTextFile(Journal() + "record.txt",
                "Tavrek pass snapshot\r\nUnit Generate Mission\r\n"
                "HeldIn " +
                    ResolvePath(campaign).string() +
                    "\r\nSaved 0 squadrons.tavrek\r\n"
                    "Absent columns.tavrek");
  EXPECT_TRUE(RecoverInterruptedPass(form));
  EXPECT_EQ(Files(), before);
  EXPECT_FALSE(DirectoryExists(Journal()));
}

// A campaign or program folder renamed, moved or copied after a unit died there, as a player
// tidying his disk does: the start that finds the record where it lies now puts the files back
// there, the settings it puts back name the folders where they are now, and the place they came
// from is left alone.
struct Relocation {
  const char* name;
  bool program_folder;         // the program folder goes, with the campaign and the game in it
  bool copied;                 // the original stays as the dead unit left it
  const char* campaign_below;  // the campaign folder's place in the program folder afterwards
};

void PrintTo(const Relocation& c, std::ostream* os) {
  *os << c.name;
}

class RelocatedAfterAKill : public PassGuardTest, public ::testing::WithParamInterface<Relocation> {
 protected:
  // The program folder without its closing "/", and where it goes.
  std::string Program() const {
    const std::string& path = world.program_folder.Path();
    return path.substr(0, path.size() - 1);
  }
  std::string NewProgram() const {
    const Relocation& c = GetParam();
    if (!c.program_folder) return Program();
    return Program() + (c.copied ? "_copy" : "_renamed");
  }
  void TearDown() override {
    if (GetParam().program_folder) fs::remove_all(NewProgram());
  }
  static std::string Settings(const std::string& program, const std::string& campaign_folder) {
    return JoinLinesCrLf({program + "/", campaign_folder, program + "/game/", "Two"});
  }
};

TEST_P(RelocatedAfterAKill, TheStartThatFindsTheRecordPutsTheFilesBackWhereTheyAreNow) {
  const Relocation& c = GetParam();
  WriteTextFile(Program() + "/tavrek.ini", Settings(Program(), campaign));
  FileTree expected;
  for (const auto& [path, bytes] : Files()) {
    const bool in_campaign = path.rfind("campaign/", 0) == 0;
    expected[in_campaign ? c.campaign_below + path.substr(9) : path] = bytes;
  }
  const std::string new_campaign = NewProgram() + "/" + c.campaign_below;
  expected["tavrek.ini"] = Settings(NewProgram(), new_campaign);
  InAProcessThatDies([this] {
    PassGuard guard(form, "Generate Mission");
    ChangeEverything(guard);
    ::_exit(0);
  });
  const FileTree killed = Files();

  if (c.program_folder && c.copied) {
    CopyFolderContents(Program(), NewProgram());
  } else if (c.program_folder) {
    fs::rename(Program(), NewProgram());
  } else {
    fs::create_directories(fs::path(new_campaign).parent_path().parent_path());
    fs::rename(campaign, new_campaign);
  }
  OtherInstall other(new_campaign);
  other.form.ProgramFolder = NewProgram() + "/";
  EXPECT_TRUE(RecoverInterruptedPass(other.form));

  EXPECT_EQ(FilesBelow(NewProgram(), kRunLogFile), expected);
  if (c.copied) {
    EXPECT_EQ(Files(), killed);
  } else {
    EXPECT_FALSE(DirectoryExists(c.program_folder ? Program() : campaign));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, RelocatedAfterAKill,
    ::testing::Values(Relocation{"RenamedCampaignFolder", false, false, "campaign renamed/"},
                      Relocation{"MovedCampaignFolder", false, false, "elsewhere/deeper/campaign/"},
                      Relocation{"RenamedProgramFolder", true, false, "campaign/"},
                      Relocation{"CopiedProgramFolder", true, true, "campaign/"}),
    [](const auto& info) { return std::string(info.param.name); });

// The program folder moved after a unit died while it was turning the backup generations, its
// campaign left where it was (a career lies in the game's folder): the start from the program
// folder where it is now puts the backups and the settings back there, every generation of them,
// and the campaign where it is.
TEST_F(PassGuardTest, AProgramFolderMovedAfterAKillGetsItsBackupsBack) {
  const TempFolder game_folder;
  const std::string career = ExtractFilePath(
      game_folder.Write("Missions/Campaign/UM/Tavrek/squadrons.tavrek", "career before"));
  const std::string program = world.program_folder.Path();
  const std::string backup =
      ExtractFilePath(world.program_folder.Write("Backup/O/squadrons.bkl", "newest"));
  world.program_folder.Write("Backup/O/squadrons.previous.bkl", "previous");
  form.ProgramFolder = program;
  form.CampaignFolder = career;
  const FileTree before = Files();
  InAProcessThatDies([&] {
    PassGuard guard(form, "Generate Mission");
    guard.CoverFolder(backup);
    WriteTextFile(ProgramFile(world, "tavrek.ini"), "settings after");
    DeleteFile(backup + "squadrons.previous.bkl");
    RenameFile(backup + "squadrons.bkl", backup + "squadrons.previous.bkl");
    WriteTextFile(career + "squadrons.tavrek", "career after");
    ::_exit(0);
  });
  const std::string moved = program.substr(0, program.size() - 1) + " moved/";
  fs::rename(program, moved);
  OtherInstall other(career);
  other.form.ProgramFolder = moved;

  EXPECT_TRUE(RecoverInterruptedPass(other.form))
      << testing::PrintToString(RunLogMessages(other.form));
  EXPECT_EQ(FilesBelow(moved, kRunLogFile), before);
  EXPECT_EQ(ReadFileBytes(career + "squadrons.tavrek"), "career before");
  EXPECT_FALSE(fs::exists(program));
  fs::remove_all(moved);
}

// A folder the record needs that cannot be found: nothing is put back, and the user is told what
// to do; once it is back, the next start rolls the unit back.
TEST_F(PassGuardTest, ARollbackThatMissesAFolderChangesNothingAndSaysWhatToDo) {
  const FileTree before = Files();
  InAProcessThatDies([this] {
    PassGuard guard(form, "Generate Mission");
    ChangeEverything(guard);
    ::_exit(0);
  });
  const std::string moved_game = world.program_folder.Path() + "game elsewhere";
  fs::rename(world.program_folder.Path() + "game", moved_game);
  const FileTree killed = Files();

  RecoverInterruptedPass(form);
  EXPECT_EQ(Files(), killed);
  EXPECT_THAT(RunLogMessages(form),
              Contains(AllOf(HasSubstr("cannot be found now: " + ResolvePath(game).string()),
                             HasSubstr("Nothing was put back and nothing was changed. Give each "
                                       "folder back the name and the place it had"))));
  try {
    PassGuard guard(form, "Generate Mission");
    ADD_FAILURE() << "a unit started over the one that could not be rolled back";
  } catch (const ProgramError& error) {
    EXPECT_THAT(error.what(), HasSubstr("then start Tavrek again"));
  }
  EXPECT_EQ(Files(), killed);

  fs::rename(moved_game, world.program_folder.Path() + "game");
  EXPECT_TRUE(RecoverInterruptedPass(form));
  EXPECT_EQ(Files(), before);
}

// The mission that ends a campaign, written whole by a pass that then rolls back: one new in
// the campaign folder (a career's folder is the game's) and one over the game's last mission.
class FinalMissionTest : public PassGuardTest {
 protected:
  void SetUp() override {
    PassGuardTest::SetUp();
    world.program_folder.Write("game/Career/tavrekmission.mis", "the last mission flown");
    before = Files();
    with_final_mission = before;
    with_final_mission["campaign/19450404.mis"] = "the final mission";
    with_final_mission["game/Career/tavrekmission.mis"] = "the final mission";
  }
  void WriteFinalMission(PassGuard& guard, bool left_on_rollback) {
    const std::vector<std::string> paths{campaign + "19450404.mis", game + "tavrekmission.mis"};
    guard.CoverFiles(paths);
    for (const std::string& path : paths) WriteTextFile(path, "the final mission");
    if (left_on_rollback) guard.LeaveOnRollBack(paths);
  }

  FileTree before;
  FileTree with_final_mission;
};

TEST_F(FinalMissionTest, StaysForTheGameWhileEverythingElseIsRolledBack) {
  {
    PassGuard guard(form, "Pass 1");
    ChangeEverything(guard);
    WriteFinalMission(guard, true);
    guard.RollBack("The battle has ended.");
  }
  EXPECT_EQ(Files(), with_final_mission);
  EXPECT_EQ(form.ErrorWarning, "");
  EXPECT_THAT(RunLogMessages(form), Contains("Left in place for the game: " +
                                             ResolvePath(game + "tavrekmission.mis").string()));
  EXPECT_FALSE(DirectoryExists(Journal()));

  // The next start finds the same end and leaves the same files.
  {
    PassGuard guard(form, "Pass 1");
    ChangeEverything(guard);
    WriteFinalMission(guard, true);
  }
  EXPECT_EQ(Files(), with_final_mission);
}

// A process killed during the pass: until the final mission is whole and marked as staying,
// the next start rolls it back with the rest; from then on it stays.
TEST_F(FinalMissionTest, AKilledPassLeavesTheOldFilesOrTheOldFilesAndTheWholeFinalMission) {
  for (const bool marked : {false, true}) {
    SCOPED_TRACE(marked ? "killed after marking" : "killed before marking");
    InAProcessThatDies([this, marked] {
      PassGuard guard(form, "Pass 1");
      ChangeEverything(guard);
      WriteFinalMission(guard, marked);
      ::_exit(0);
    });
    ASSERT_TRUE(RecoverInterruptedPass(form));
    EXPECT_EQ(Files(), marked ? with_final_mission : before);
    RestoreFilesBelow(world.program_folder.Path(), before, kRunLogFile);
  }
}

}  // namespace

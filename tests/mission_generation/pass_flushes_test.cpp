// A Generate Mission lasts through a power cut at any moment, with as few waits for the disk as
// that takes: each file's bytes are flushed before it is renamed into place, the journal's record
// before the first file it covers changes, and every other folder the run changed once, after the
// last rename into it and before the record is removed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/startup.h"
#include "campaign_setup/backups.h"
#include "mission_generation/journal_places.h"
#include "mission_generation/journal_record.h"
#include "mission_generation/pipeline.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/disk_calls.h"
#include "tests/support/installed_program.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

using ::testing::Contains;

namespace {

namespace fs = std::filesystem;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr const char* kJournalFolder = "pass_snapshot";

std::string FolderOf(const std::string& path) {
  return fs::path(path).parent_path().string();
}

// The sample campaign open, its missions generated at `pace`.
void OpenSampleAtPace(TestWorld& world, const char* pace) {
  SetOptionDefaults(*world.form);
  InstallSample(world);
  InitializeCampaign(*world.form);
  world.form->TimeSettingsBox.Text = pace;
}

// A Generate Mission of the sample campaign at each pace, which changes which files a pass writes.
class PassAtEachPace : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { OpenSampleAtPace(world, GetParam()); }
  TestWorld world;
};

TEST_P(PassAtEachPace, EachChangedFolderIsFlushedOnceAfterItsLastRenameAndBeforeTheRecordGoes) {
  TMainForm& form = *world.form;
  const std::vector<std::string> calls = disk_calls::CallsOf([&] { MissionButtonClick(form); });
  ASSERT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated"));

  // What the unit did while its record was there; the run's own settings may follow.
  size_t record_removed = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].starts_with("remove ") &&
        calls[i].ends_with(RecordPath(std::string(kJournalFolder) + "/"))) {
      record_removed = i;
    }
  }
  ASSERT_GT(record_removed, 0u) << "the record was never removed";
  std::map<std::string, size_t> last_rename_into;
  for (size_t i = 0; i < record_removed; ++i) {
    const std::string& call = calls[i];
    if (call.starts_with("rename ")) {
      last_rename_into[FolderOf(call.substr(call.rfind(' ') + 1))] = i;
    }
  }

  std::map<std::string, int> flushes;
  for (size_t i = 0; i < record_removed; ++i) {
    if (!calls[i].starts_with("flush ")) continue;
    const std::string path = calls[i].substr(std::string("flush ").size());
    // The journal's folder is flushed with each record; a file before its rename.
    if (path.ends_with(kJournalFolder) || !fs::is_directory(path)) continue;
    ++flushes[path];
    EXPECT_GT(i, last_rename_into[path]) << path << " was flushed before its last rename";
  }
  ASSERT_FALSE(flushes.empty());
  for (const auto& [folder, count] : flushes) EXPECT_EQ(count, 1) << folder;
  // Every folder a file was renamed into is flushed.
  for (const auto& [folder, at] : last_rename_into) {
    if (!folder.ends_with(kJournalFolder) && fs::is_directory(folder)) {
      EXPECT_EQ(flushes.count(folder), 1u) << folder;
    }
  }
}

// The path as the system names it, to compare a path a call was given with one a flush reports.
std::string SystemPath(const std::string& path) {
  std::error_code ec;
  return fs::weakly_canonical(fs::absolute(path), ec).lexically_normal().string();
}

// A copy the unit keeps in its journal is a second name of the file there, and a power cut
// loses a name whose folder was not flushed since it was made: the rollback would then find no
// copy to put back. So the journal's folder is flushed after each copy, before the file it
// keeps is first replaced or removed.
TEST_P(PassAtEachPace, EachCopyInTheJournalIsFlushedBeforeTheFileItKeepsChanges) {
  TMainForm& form = *world.form;
  // A campaign in play, backed up before its last mission: the backups the next mission turns
  // are kept in the journal as the pass first writes them, after its record was begun.
  form.BackupFolder = world.program_folder.Path() + "Backup/Okinawa45_UM/";
  fs::create_directories(form.BackupFolder);
  BackupCampaign(form);
  MissionButtonClick(form);
  ASSERT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated"));
  const std::vector<std::string> calls = disk_calls::CallsOf([&] { MissionButtonClick(form); });
  ASSERT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated"));

  const std::string journal = SystemPath(SampleCampaignFolder(world) + kJournalFolder);
  std::set<std::string> copied;            // the files kept by a copy, not changed yet
  std::set<std::string> copies_unflushed;  // of those, the ones a power cut now would lose
  std::vector<std::string> changed_with_copy_unflushed;
  int kept_files_changed = 0;
  const auto before_change = [&](const std::string& path) {
    const std::string file = SystemPath(path);
    if (copied.erase(file) == 0) return;
    ++kept_files_changed;
    if (copies_unflushed.count(file) != 0) changed_with_copy_unflushed.push_back(file);
  };
  for (const std::string& call : calls) {
    const size_t verb_end = call.find(' ') + 1;
    const std::string last_path = call.substr(call.rfind(' ') + 1);
    // The path before the last, of the calls that name two.
    const std::string first_path = call.substr(verb_end, call.rfind(' ') - verb_end);
    if (call.starts_with("link ")) {
      if (fs::path(SystemPath(last_path)).parent_path() == journal) {
        copied.insert(SystemPath(first_path));
        copies_unflushed.insert(SystemPath(first_path));
      }
    } else if (call.starts_with("flush ")) {
      if (SystemPath(last_path) == journal) copies_unflushed.clear();
    } else if (call.starts_with("rename ")) {
      before_change(first_path);
      before_change(last_path);
    } else if (call.starts_with("remove ")) {
      before_change(last_path);
    }
  }
  EXPECT_GT(kept_files_changed, 20);
  EXPECT_THAT(changed_with_copy_unflushed, IsEmpty());
}

// The whole text of the file, read without a call the test program notes (open).
std::string TextOfFile(const std::string& path) {
  std::string text;
  const int fd = ::openat(AT_FDCWD, path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char piece[4096];
  for (ssize_t n; (n = ::read(fd, piece, sizeof piece)) > 0;) {
    text.append(piece, static_cast<size_t>(n));
  }
  ::close(fd);
  return text;
}

// Whether a record's text has a line that keeps, or names as new, the file it calls `name`.
bool NamesFile(const std::string& record, const std::string& name) {
  for (const std::string& line : SplitTextLines(record)) {
    if ((line.starts_with("Saved ") || line.starts_with("Absent ")) && line.ends_with(" " + name)) {
      return true;
    }
  }
  return false;
}

// The record of a Generate Mission is opened once, for the whole unit, and each file the unit
// renames, replaces or removes is named in what was last flushed of the record before: a power
// cut at any moment finds a record that puts that file back. Nothing is removed that is not a
// file there.
TEST_P(PassAtEachPace, TheRecordIsOpenedOnceAndNamesEachFileOnTheDiskBeforeItChanges) {
  TMainForm& form = *world.form;
  const std::string holder = ResolvePath(SampleCampaignFolder(world)).string();
  const std::string record_path = holder + RecordPath(std::string(kJournalFolder) + "/");
  std::string flushed;  // of the record, while it is there
  std::vector<std::string> unnamed;
  int changes = 0;
  disk_calls::Calls().after_flush = [&](int, const std::string& path) {
    if (path.find(record_path) == 0) flushed = TextOfFile(path);
  };
  std::vector<std::string> removed_but_no_file;
  disk_calls::Calls().before_change = [&](const std::string& call, const std::string& path) {
    std::error_code ec;
    if (call == "remove" && !fs::is_regular_file(fs::symlink_status(path, ec))) {
      removed_but_no_file.push_back(path);
    }
    const std::string file = fs::absolute(path).lexically_normal().string();
    if (call == "remove" && file == record_path) flushed.clear();  // the unit is done
    if (flushed.empty() || file.find(std::string("/") + kJournalFolder + "/") != file.npos ||
        file.ends_with("tavrekerror.txt") || file.find(".~tavrek") != file.npos) {
      return;
    }
    ++changes;
    if (!NamesFile(flushed, JournalPlaces::RecordedName(holder, file))) unnamed.push_back(file);
  };
  const std::vector<std::string> opened = disk_calls::OpensOf([&] { MissionButtonClick(form); });
  disk_calls::Calls().after_flush = nullptr;
  disk_calls::Calls().before_change = nullptr;
  ASSERT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated"));

  EXPECT_GT(changes, 20);
  EXPECT_THAT(unnamed, IsEmpty());
  // The journal goes by the names of what the unit put there.
  EXPECT_THAT(removed_but_no_file, IsEmpty());
  EXPECT_EQ(std::ranges::count_if(opened,
                                  [&](const std::string& path) {
                                    return path.find(std::string(kJournalFolder) + "/record.txt") !=
                                           path.npos;
                                  }),
            1);
}

// A flush the system does not confirm stops nothing, but the run log tells it: that of the
// journal's folder when its record is written, and that of a folder the run changed before the
// record goes.
TEST(PassFlushes, AFlushThatTheSystemDoesNotConfirmIsToldInTheRunLog) {
  struct Case {
    const char* name;
    bool campaign_folder;  // else the journal's
    const char* told;
  };
  for (const Case& c :
       {Case{"journal", false,
             "could not be flushed to the disk; a power cut now may lose the "
             "record."},
        Case{"campaign folder", true,
             "A folder changed by Generate Mission could not be flushed to the disk"}}) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    TMainForm& form = *world.form;
    SetOptionDefaults(form);
    InstallSample(world);
    InitializeCampaign(form);
    const std::string campaign = FolderOf(ResolvePath(SampleCampaignFolder(world)).string() + "x");
    disk_calls::Calls().failing_flush =
        c.campaign_folder ? campaign : "/" + std::string(kJournalFolder);
    MissionButtonClick(form);
    disk_calls::Calls().failing_flush.clear();
    EXPECT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated"));
    EXPECT_THAT(RunLogMessages(form), Contains(HasSubstr(c.told)));
  }
}

// A start on a campaign in play changes nothing but its run log: it removes the last run's and
// makes its own in place, without a temporary, a rename or a wait for the disk.
TEST(PassFlushes, AStartThatChangesNothingNeitherRenamesNorFlushes) {
  TestWorld world;
  const std::string script = std::string(TAVREK_SOURCE_DIR) + "/scripts/prepare-sample.sh";
  ASSERT_EQ(
      std::system(("'" + script + "' '" + world.program_folder.Path() + "' > /dev/null").c_str()),
      0);
  // The first starts write what a campaign in play has in this world: its roster and the paints
  // of the skins this world's data knows.
  for (int start = 0; start < 2; ++start) {
    InstallProgram(world);
    FormCreate(*world.form);
  }
  ASSERT_EQ(world.form->CampaignFolder, world.program_folder.Path() + "sample/campaign/Okinawa45/");

  InstallProgram(world);
  const std::vector<std::string> calls = disk_calls::CallsOf([&] { FormCreate(*world.form); });
  const std::string log = world.program_folder.Path() + "tavrekerror.txt";
  EXPECT_THAT(calls, ElementsAre("remove " + log));
  EXPECT_EQ(world.program_folder.Read("tavrekerror.txt"), world.form->ErrorText + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Paces, PassAtEachPace, ::testing::Values("Normal", "Fast"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

#include "platform/stale_temporaries.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/file_system.h"
#include "platform/process.h"
#include "tests/support/test_world.h"

namespace {

// The id of a process that has ended.
int EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return static_cast<int>(child);
}

TEST(TemporaryOwnerOf, ReadsTheProcessOfThisProgramsTemporariesOnly) {
  const std::optional<TemporaryOwner> owner =
      TemporaryOwnerOf("squadrons.tavrek" + TemporaryNameEnd({4711, 987654321}, 3));
  ASSERT_TRUE(owner);
  EXPECT_EQ(owner->process_id, 4711);
  EXPECT_EQ(owner->started, 987654321u);
  EXPECT_EQ(TemporaryOwnerOf("my mission.mis.~tavrek1_0_0.tmp")->process_id, 1);
  // Names a player may give his own files, the older form of this program's temporaries among
  // them, and near misses of the form.
  for (const char* name :
       {"squadrons.tavrek", "report.tmp2024_12", "my mission.mis.tmp88888_2",
        "eventlog.lst.tmp12345_6", "notes.tmp", ".~tavrek1_2_3.tmp", "x.~tavrek1_2_3",
        "x.~tavrek1_2.tmp", "x.~tavrek_2_3.tmp", "x.~tavrek1__3.tmp", "x.~tavrek1_2_.tmp",
        "x.~tavrek1_2_3_4.tmp", "x.~tavrek-1_2_3.tmp", "x.~tavrek0_2_3.tmp", "x.~tavrek1_2b_3.tmp",
        "x.~tavrek99999999999_2_3.tmp", "x.~tavrek1_99999999999999999999999_3.tmp"}) {
    EXPECT_FALSE(TemporaryOwnerOf(name)) << name;
  }
}

// A process forked from this one, as a test's dying child is, names its temporaries as its own.
TEST(OwnTemporaries, AForkedProcessIsAnOwnerOfItsOwn) {
  const TemporaryOwner parent = OwnTemporaries();
  ASSERT_EQ(parent.process_id, ::getpid());
  ASSERT_NE(parent.started, 0u);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const TemporaryOwner own = OwnTemporaries();
    ::_exit(own.process_id == ::getpid() && own.started >= parent.started ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(RemoveStaleTemporaries, RemovesThoseOfEndedProcessesOnly) {
  TempFolder folder;
  const int ended = EndedProcess();
  const TemporaryOwner parent{static_cast<int>(::getppid()),
                              ProcessStartTime(::getppid()).value_or(0)};
  ASSERT_NE(parent.started, 0u);
  // A process given the parent's id after another that had it, killed while saving, had died.
  const TemporaryOwner earlier_with_parents_id{parent.process_id, parent.started - 1};
  const std::vector<std::string> stale = {
      folder.Write("squadrons.tavrek" + TemporaryNameEnd({ended, 5}, 0), "half"),
      folder.Write("tavrek.ini" + TemporaryNameEnd({ended, 0}, 7), "half"),
      folder.Write("campaign.tavrek" + TemporaryNameEnd(earlier_with_parents_id, 1), "half")};
  const std::vector<std::string> kept = {
      folder.Write("columns.tavrek" + TemporaryNameEnd(OwnTemporaries(), 1), "being written"),
      folder.Write("pilot.tavrek" + TemporaryNameEnd(parent, 2), "another copy's"),
      // A live process whose start the name does not tell may be the one that writes it.
      folder.Write("paints.tavrek" + TemporaryNameEnd({parent.process_id, 0}, 3), "unknown"),
      // The player's own files, whatever their names look like, and temporaries of the older
      // form: no process of this program can be told from their names.
      folder.Write("report.tmp" + std::to_string(ended) + "_12", "a player's report"),
      folder.Write("my mission.mis.tmp" + std::to_string(ended) + "_2", "a player's mission"),
      folder.Write("eventlog.lst.tmp12345_6", "a player's log"),
      folder.Write("notes.tmp", "a player's file"), folder.Write("squadrons.tavrek", "kept")};

  const std::vector<std::string> removed = RemoveStaleTemporaries(folder.Path());

  EXPECT_EQ(removed.size(), stale.size());
  for (const std::string& path : stale) EXPECT_FALSE(FileExists(path)) << path;
  for (const std::string& path : kept) EXPECT_TRUE(FileExists(path)) << path;
  EXPECT_TRUE(RemoveStaleTemporaries(folder.Path() + "missing/").empty());
}

}  // namespace

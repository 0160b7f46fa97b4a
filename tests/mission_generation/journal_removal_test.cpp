// The journal of a unit of work goes when the unit is done, committed or rolled back. Where the
// system refuses to remove its record or its folder, the run log says so and the journal stays for
// the next start, which tries again; nothing claims that the journal went, or that a rollback is
// done while its record stays to roll the unit back once more.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "mission_generation/journal_record.h"
#include "mission_generation/pass_guard.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/disk_call_notes.h"
#include "tests/support/file_tree.h"
#include "tests/support/installed_program.h"
#include "tests/support/test_world.h"

using ::testing::Contains;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::vector<std::string> kRunLog{"tavrekerror.txt"};

class JournalRemoval : public ::testing::Test {
 protected:
  void SetUp() override {
    campaign = ExtractFilePath(
        world.program_folder.Write("campaign/squadrons.tavrek", "squadrons before\r\n"));
    world.program_folder.Write("campaign/columns.tavrek", "columns before\r\n");
    world.program_folder.Write("tavrek.ini", "settings before\r\n");
    form.CampaignFolder = campaign;
  }
  void TearDown() override { disk_calls::Calls().failing_remove.clear(); }

  // The system refuses to remove paths that end so, until Allow.
  void Refuse(const std::string& ending) { disk_calls::Calls().failing_remove = ending; }
  void Allow() { disk_calls::Calls().failing_remove.clear(); }

  FileTree Files() const {
    FileTree files = FilesBelow(world.program_folder.Path(), kRunLog);
    std::erase_if(files, [](const auto& file) {
      return file.first.find("pass_snapshot") == 0 ||
             file.first.find("/pass_snapshot/") != std::string::npos;
    });
    return files;
  }
  std::string Journal() const { return campaign + "pass_snapshot/"; }
  bool Logged(const std::string& part) const {
    for (const std::string& message : RunLogMessages(form)) {
      if (message.find(part) != std::string::npos) return true;
    }
    return false;
  }

  TestWorld world;
  TMainForm& form = *world.form;
  std::string campaign;
};

// The unit is committed whatever becomes of its journal; a journal folder that cannot be removed
// is named in the run log, and each start tells truly whether it removed it.
TEST_F(JournalRemoval, AJournalFolderThatStaysAfterACommitIsToldAndRemovedByALaterStart) {
  {
    PassGuard guard(form, "Generate Mission");
    WriteTextFile(campaign + "squadrons.tavrek", "squadrons after\r\n");
    Refuse("/pass_snapshot");
    guard.Commit();
  }
  EXPECT_EQ(ReadFileBytes(campaign + "squadrons.tavrek"), "squadrons after\r\n");
  ASSERT_TRUE(DirectoryExists(Journal()));
  EXPECT_FALSE(HoldsRecord(Journal()));
  EXPECT_TRUE(Logged("could not be removed")) << form.ErrorText;

  form.ErrorText.clear();
  EXPECT_FALSE(RecoverInterruptedPass(form));
  EXPECT_TRUE(DirectoryExists(Journal()));
  EXPECT_FALSE(Logged("Removed ")) << form.ErrorText;
  EXPECT_TRUE(Logged("could not be removed")) << form.ErrorText;

  Allow();
  form.ErrorText.clear();
  EXPECT_FALSE(RecoverInterruptedPass(form));
  EXPECT_FALSE(DirectoryExists(Journal()));
  EXPECT_TRUE(Logged("Removed ")) << form.ErrorText;
}

// A rollback whose record stays is not done: the run log says that the record stays, never that
// the files are as they were, and the next start rolls the unit back again and removes it.
TEST_F(JournalRemoval, ARollbackWhoseRecordStaysIsNotToldAsDoneAndTheNextStartEndsIt) {
  const FileTree before = Files();
  {
    PassGuard guard(form, "Generate Mission");
    WriteTextFile(campaign + "squadrons.tavrek", "squadrons after\r\n");
    DeleteFile(campaign + "columns.tavrek");
    WriteTextFile(campaign + "territory.tavrek", "made by the unit\r\n");
    Refuse("/pass_snapshot/record.txt");
    guard.RollBack("the disk is full");
  }
  EXPECT_EQ(Files(), before);
  EXPECT_TRUE(HoldsRecord(Journal()));
  EXPECT_THAT(RunLogMessages(form), Not(Contains(HasSubstr("are as they were before it"))));
  EXPECT_TRUE(Logged(RecordPath(Journal()))) << form.ErrorText;

  // A start that cannot remove it either says the same.
  form.ErrorText.clear();
  RecoverInterruptedPass(form);
  EXPECT_EQ(Files(), before);
  EXPECT_TRUE(HoldsRecord(Journal()));
  EXPECT_THAT(RunLogMessages(form), Not(Contains(HasSubstr("are as they were before it"))));

  Allow();
  form.ErrorText.clear();
  EXPECT_TRUE(RecoverInterruptedPass(form));
  EXPECT_EQ(Files(), before);
  EXPECT_FALSE(DirectoryExists(Journal()));
  EXPECT_TRUE(Logged("are as they were before it")) << form.ErrorText;
}

}  // namespace

#include "platform/folder_lock.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/file_system.h"
#include "tests/support/test_world.h"

namespace {

using Outcome = FolderLock::Outcome;

TEST(FolderLock, ASecondClaimIsRefusedUntilTheFirstGoes) {
  TempFolder folder;
  std::unique_ptr<FolderLock> first;
  std::unique_ptr<FolderLock> second;
  ASSERT_EQ(FolderLock::Claim(folder.Path(), first), Outcome::kClaimed);
  EXPECT_EQ(FolderLock::Claim(folder.Path(), second), Outcome::kInUse);
  EXPECT_EQ(second, nullptr);
  // Another text naming the same folder is the same folder.
  EXPECT_EQ(FolderLock::Claim(folder.Path() + "./", second), Outcome::kInUse);

  first.reset();
  EXPECT_EQ(FolderLock::Claim(folder.Path(), second), Outcome::kClaimed);
  EXPECT_EQ(second->Folder(), folder.Path());
}

// The program names one campaign folder in several spellings (letter case, either separator, a
// "." step); each of them is the folder the run holds already, and no other folder is.
TEST(FolderLock, AClaimCoversItsFolderHoweverItIsSpelt) {
  TempFolder folder;
  ASSERT_TRUE(CreateDir(folder.Path() + "Campaign"));
  ASSERT_TRUE(CreateDir(folder.Path() + "Other"));
  std::unique_ptr<FolderLock> lock;
  ASSERT_EQ(FolderLock::Claim(folder.Path() + "Campaign/", lock), Outcome::kClaimed);
  EXPECT_TRUE(lock->Covers(folder.Path() + "Campaign/"));
  EXPECT_TRUE(lock->Covers(folder.Path() + "CAMPAIGN\\"));
  EXPECT_TRUE(lock->Covers(folder.Path() + "campaign/./"));
  EXPECT_FALSE(lock->Covers(folder.Path() + "Other/"));
  EXPECT_FALSE(lock->Covers(folder.Path()));
  EXPECT_FALSE(lock->Covers(folder.Path() + "Missing/"));
}

TEST(FolderLock, AFolderThatIsNotThereCannotBeClaimed) {
  TempFolder folder;
  std::unique_ptr<FolderLock> lock;
  EXPECT_EQ(FolderLock::Claim(folder.Path() + "missing/", lock), Outcome::kNotPossible);
  EXPECT_EQ(lock, nullptr);
}

}  // namespace

#include "platform/leaf_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "tests/support/test_world.h"

#ifndef _WIN32
#include <sys/vfs.h>
#endif

namespace fs = std::filesystem;

namespace {

// Nations' folders as a game holds them: most with files only, some with folders of their own.
class NationFolders : public ::testing::Test {
 protected:
  NationFolders() {
    fs::create_directories(PathFromText(Parent() + "Empty"));
    folder.Write("Missions/Campaign/Files/award.properties", "a");
    folder.Write("Missions/Campaign/Nested/Tavrek/mission.mis", "m");
    folder.Write("Missions/Campaign/Deep/A/B/c.txt", "c");
    folder.Write("Missions/Campaign/plain.txt", "p");
  }
  std::string Parent() const { return folder.Path() + "Missions/Campaign/"; }
  bool ListsFolders(const std::string& name) const {
    return !ListDirectory(Parent() + name, "*", EntryKind::kFolders).empty();
  }
  TempFolder folder;
};

// The one thing that must hold everywhere: a folder told to hold no folder lists none.
TEST_F(NationFolders, AFolderToldToHoldNoFolderListsNone) {
#ifndef _WIN32
  fs::create_directory_symlink(PathFromText(Parent() + "Nested"), PathFromText(Parent() + "Link"));
#endif
  LeafFolders leaves(Parent());
  for (const char* name : {"Empty", "Files", "Nested", "Deep", "Link", "plain.txt", "Missing"}) {
    if (leaves.HoldsNoFolder(name)) {
      EXPECT_FALSE(ListsFolders(name)) << name;
    }
  }
  for (const char* name : {"Nested", "Deep", "Link", "plain.txt", "Missing", ""}) {
    EXPECT_FALSE(leaves.HoldsNoFolder(name)) << name;
  }
}

// Only the parent's file system is kept from the first question: a folder made in a nation's
// folder afterwards is seen at the next.
TEST_F(NationFolders, AFolderMadeAfterTheFirstQuestionIsSeen) {
  LeafFolders leaves(Parent());
  leaves.HoldsNoFolder("Files");
  folder.Write("Missions/Campaign/Files/Tavrek/x.mis", "x");
  EXPECT_FALSE(leaves.HoldsNoFolder("Files"));
}

TEST(LeafFolders, AMissingParentTellsNothing) {
  TempFolder folder;
  LeafFolders leaves(folder.Path() + "Nowhere/");
  EXPECT_FALSE(leaves.HoldsNoFolder("RU"));
}

#ifndef _WIN32
// Where the file system counts folders in links, the folders of files only need no listing.
TEST_F(NationFolders, TellsFoldersOfFilesOnlyWhereTheFileSystemCounts) {
  struct statfs volume {};
  ASSERT_EQ(::statfs(Parent().c_str(), &volume), 0);
  const auto type = static_cast<long>(volume.f_type);
  if (type != 0xEF53 && type != 0x58465342 && type != 0x01021994) {
    GTEST_SKIP() << "the temporary folder's file system does not count folders in links";
  }
  LeafFolders leaves(Parent());
  EXPECT_TRUE(leaves.HoldsNoFolder("Empty"));
  EXPECT_TRUE(leaves.HoldsNoFolder("Files"));
  EXPECT_TRUE(LeafFolders(Parent().substr(0, Parent().size() - 1)).HoldsNoFolder("Files"));
}
#endif

}  // namespace

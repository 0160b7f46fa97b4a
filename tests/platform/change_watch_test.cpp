// The file layer tells the watch of a thread before each change it makes to a file or a folder,
// so that a unit of work can keep what was there; and two spellings of one file share one key.

#include "platform/change_watch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/hard_link.h"
#include "platform/text_file.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;

using ::testing::ElementsAre;

// What a watch was told, each as "file <name>" or "folder <name>", the name below the root.
class ToldChanges {
 public:
  explicit ToldChanges(const std::string& root)
      : root_(fs::path(ResolvedPathText(root)).lexically_normal()),
        watch_([this](const fs::path& resolved, ChangeWatch::Change change) {
          const std::string kind = change == ChangeWatch::Change::kFile ? "file " : "folder ";
          told.push_back(kind +
                         resolved.lexically_normal().lexically_relative(root_).generic_string());
          if (on_change) on_change();
        }) {}

  std::vector<std::string> told;
  std::function<void()> on_change;

 private:
  fs::path root_;
  ChangeWatch watch_;
};

TEST(ChangeWatch, IsToldOfEveryChangeBeforeItIsMade) {
  const TempFolder folder;
  const std::string root = folder.Path();
  folder.Write("old.txt", "old");
  ToldChanges watch(root);
  std::vector<bool> existed;
  watch.on_change = [&] { existed.push_back(fs::exists(root + "new.txt")); };

  WriteTextFile(root + "new.txt", "new");
  WriteTextFile(root + "new.txt", "new");  // the same bytes: nothing changes
  CopyFile(root + "old.txt", root + "copy.txt", false);
  RenameFile(root + "copy.txt", root + "renamed.txt");
  MoveFileReplacing(root + "renamed.txt", root + "old.txt");
  DeleteFile(root + "new.txt");
  DeleteFile(root + "gone.txt");  // no such file: nothing changes
  CreateDir(root + "one");
  ForceDirectories(root + "two/levels");
  const bool linked = LinkFile(root + "old.txt", root + "second name.txt");

  std::vector<std::string> expected{"file new.txt",     "file copy.txt",    "file copy.txt",
                                    "file renamed.txt", "file renamed.txt", "file old.txt",
                                    "file new.txt",     "folder one",       "folder two/levels"};
  if (linked) expected.push_back("file second name.txt");
  EXPECT_EQ(watch.told, expected);
  // Told before the change: the new file was not there yet when its making was told.
  ASSERT_FALSE(existed.empty());
  EXPECT_FALSE(existed.front());
}

TEST(ChangeWatch, WhatTheWatchChangesWhileToldIsNotToldAgainAndWhatItThrowsStopsTheChange) {
  const TempFolder folder;
  const std::string root = folder.Path();
  ToldChanges watch(root);
  watch.on_change = [&] {
    if (watch.told.size() == 1) WriteTextFile(root + "kept.txt", "what was there");
    if (watch.told.size() == 2) throw FileError("no room to keep it");
  };
  WriteTextFile(root + "first.txt", "first");
  EXPECT_THROW(WriteTextFile(root + "second.txt", "second"), FileError);
  EXPECT_THAT(watch.told, ElementsAre("file first.txt", "file second.txt"));
  EXPECT_TRUE(fs::exists(root + "kept.txt"));
  EXPECT_FALSE(fs::exists(root + "second.txt"));
}

TEST(ChangeWatch, WithoutAWatchNothingIsTold) {
  const TempFolder folder;
  const std::string root = folder.Path();
  std::vector<std::string> told;
  {
    ToldChanges watch(root);
    WriteTextFile(root + "while.txt", "watched");
    told = watch.told;
  }
  WriteTextFile(root + "after.txt", "not watched");
  EXPECT_THAT(told, ElementsAre("file while.txt"));
}

TEST(PathKeyText, TwoSpellingsOfOneFileHaveOneKeyAndTwoFilesTwo) {
  const TempFolder folder;
  folder.Write("Missions/Campaign/UM/Tavrek/tavrekmission.mis", "mission");
  folder.Write("Missions/Campaign/UM/Tavrek/tavrekmission.properties", "briefing");
  const std::string root = folder.Path();
  const std::string key = PathKeyText(root + "Missions/Campaign/UM/Tavrek/tavrekmission.mis");
  EXPECT_EQ(PathKeyText(root + "MISSIONS\\campaign\\um\\TAVREK\\TavrekMission.MIS"), key);
  EXPECT_NE(PathKeyText(root + "Missions/Campaign/UM/Tavrek/tavrekmission.properties"), key);
}

}  // namespace

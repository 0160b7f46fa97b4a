// The file layer on Windows: drive paths in the game's spelling, the caches keyed without regard
// to case, the whole-file replace and the claim on a folder.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/errors.h"
#include "platform/extended_file.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/folder_lock.h"
#include "platform/text_file.h"
#include "tests/support/test_world.h"

namespace fs = std::filesystem;

namespace {

// The folder's path with "\" between the parts, as the game writes it, and its letters in
// upper case.
std::string GameSpelling(const std::string& path) {
  std::string text;
  for (const char c : path) {
    text += c == '/' ? '\\' : static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  return text;
}

TEST(WindowsPaths, AFileIsFoundUnderAnySpellingOfItsDrivePath) {
  TempFolder folder;
  folder.Write("Missions/Campaign/RU/Tavrek/campaign.ini", "[Main]\r\n");
  const std::string root = folder.Path();
  ASSERT_TRUE(IsAbsolutePath(root));
  EXPECT_TRUE(FileExists(GameSpelling(root) + "missions\\CAMPAIGN\\ru\\tavrek\\Campaign.INI"));
  EXPECT_TRUE(DirectoryExists(root + "MISSIONS/campaign/"));
  // A path that does not exist yet stays below its drive's root, not its current folder.
  const fs::path missing = ResolvePath(GameSpelling(root) + "Missions\\New\\tavrekmission.mis");
  EXPECT_TRUE(missing.is_absolute());
  EXPECT_TRUE(missing.has_root_directory());
  ASSERT_TRUE(ForceDirectories(GameSpelling(root) + "Missions\\New\\"));
  EXPECT_TRUE(fs::is_directory(fs::path(root) / "Missions" / "New"));
}

TEST(WindowsPaths, AFolderIsTheSameFolderUnderAnySpelling) {
  TempFolder folder;
  folder.Write("Data/class.tavrek", "class");
  folder.Write("Missions/campaign.ini", "ini");
  const std::string root = folder.Path();
  EXPECT_TRUE(SameExistingEntry(root + "data\\", GameSpelling(root) + "DATA\\"));
  EXPECT_TRUE(
      SameExistingEntry(root + "Data/Class.TAVREK", GameSpelling(root) + "data\\class.tavrek"));
  EXPECT_FALSE(SameExistingEntry(root + "Data\\", root + "Missions\\"));
  EXPECT_FALSE(SameExistingEntry(root + "Nowhere\\", root + "nowhere\\"));
}

// Within an operation the caches answer from what they saw; a change made under one spelling
// of a path must be seen under every other.
TEST(WindowsPaths, TheFolderCacheSeesAChangeUnderAnotherSpelling) {
  TempFolder folder;
  const std::string root = folder.Path();
  FolderCache cache;
  FolderCacheScope scope(cache);
  EXPECT_FALSE(FileExists(root + "Missions/Net/Dogfight/Tavrek/missions.txt"));
  ASSERT_TRUE(ForceDirectories(root + "missions/net/dogfight/tavrek/"));
  WriteTextFile(root + "Missions\\Net\\dogfight\\Tavrek\\missions.txt", "one\r\n");
  EXPECT_TRUE(FileExists(root + "Missions/Net/Dogfight/Tavrek/missions.txt"));
  EXPECT_EQ(ReadFileBytes(root + "MISSIONS/NET/DOGFIGHT/TAVREK/MISSIONS.TXT"), "one\r\n");
  ASSERT_TRUE(DeleteFile(root + "missions/net/dogfight/tavrek/MISSIONS.txt"));
  EXPECT_FALSE(FileExists(root + "Missions/Net/Dogfight/Tavrek/missions.txt"));
  EXPECT_EQ(ListDirectory(root + "Missions/Net/Dogfight/Tavrek/", "*"), std::vector<std::string>());
}

TEST(WindowsFiles, AWholeWriteReplacesAReadOnlyFileAndLeavesNoTemporary) {
  TempFolder folder;
  const std::string file = folder.Write("Game/conf.ini", "old\r\n");
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  WriteTextFile(folder.Path() + "GAME\\CONF.INI", "new\r\n");
  EXPECT_EQ(folder.Read("Game/conf.ini"), "new\r\n");
  // Still read-only, as POSIX keeps a replaced file's permissions.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(ListDirectory(folder.Path() + "Game", "*"), std::vector<std::string>{"conf.ini"});

  // The same bytes again change nothing: the file is not touched.
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  const auto written = fs::last_write_time(file);
  fs::last_write_time(file, written - std::chrono::hours(1));
  WriteTextFile(file, "new\r\n");
  EXPECT_EQ(fs::last_write_time(file), written - std::chrono::hours(1));
  EXPECT_THROW(WriteTextFile(folder.Path() + "Missing/Folder/x.txt", "x"), FileError);
}

TEST(WindowsFiles, AKeptFileIsExtendedOnlyWhileThePathStillNamesIt) {
  TempFolder folder;
  const std::string path = folder.Path() + "tavrekerror.txt";
  WriteTextFile(path, "one\r\n");
  ExtendedFile log;
  log.Keep(path, 5);
  ASSERT_TRUE(log.ReplaceTail(path, 5, 3, "\r\ntwo\r\n"));
  EXPECT_EQ(ReadFileBytes(path), "one\r\ntwo\r\n");
  // Renamed away while kept open, and another file written under its name: that one is not
  // the kept file, and neither is extended.
  fs::rename(path, path + ".old");
  WriteTextFile(path, "three\r\n");
  EXPECT_FALSE(log.ReplaceTail(path, 10, 8, "\r\nfour\r\n"));
  EXPECT_EQ(ReadFileBytes(path), "three\r\n");
  EXPECT_EQ(ReadFileBytes(path + ".old"), "one\r\ntwo\r\n");
  log.Close();
}

TEST(WindowsFolderLock, AClaimHoldsAgainstEverySpellingOfTheFolder) {
  TempFolder folder;
  folder.Write("Campaign/x.txt", "");
  std::unique_ptr<FolderLock> first;
  ASSERT_EQ(FolderLock::Claim(folder.Path() + "Campaign", first), FolderLock::Outcome::kClaimed);
  std::unique_ptr<FolderLock> second;
  EXPECT_EQ(FolderLock::Claim(GameSpelling(folder.Path()) + "CAMPAIGN\\", second),
            FolderLock::Outcome::kInUse);
  EXPECT_EQ(second, nullptr);
  first.reset();
  EXPECT_EQ(FolderLock::Claim(folder.Path() + "campaign", second), FolderLock::Outcome::kClaimed);
  std::unique_ptr<FolderLock> missing;
  EXPECT_EQ(FolderLock::Claim(folder.Path() + "Nowhere", missing),
            FolderLock::Outcome::kNotPossible);
}

}  // namespace

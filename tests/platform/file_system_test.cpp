#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/disk_entries.h"
#include "platform/disk_entry_texts.h"
#include "platform/distinct_folders.h"
#include "platform/folder_cache.h"
#include "platform/hard_link.h"
#include "platform/text_file.h"
#include "tests/support/test_world.h"

namespace fs = std::filesystem;

namespace {

// The tests of the file layer run twice: with every look-up going to the disk, and inside an
// operation that keeps what it learns of the folders, where the layer's own changes must be seen
// all the same.
class FileLayer : public ::testing::TestWithParam<bool> {
 protected:
  FileLayer() {
    if (GetParam()) known_folders_.emplace(folders_);
  }

 private:
  FolderCache folders_;
  std::optional<FolderCacheScope> known_folders_;
};

std::string DiskOrCache(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "WithFolderCache" : "FromDisk";
}

INSTANTIATE_TEST_SUITE_P(DiskAndCache, FileLayer, ::testing::Bool(), DiskOrCache);

// A game-like tree: folders in their installed case, and two folders that differ only in case.
class GameTree : public FileLayer {
 protected:
  GameTree() {
    folder.Write("Missions/Campaign/RU/Tavrek/campaign.ini", "ini");
    folder.Write("Data/Class.TAVREK", "class");
    folder.Write("Dup/a.txt", "upper");
    folder.Write("dup/a.txt", "lower");
  }
  std::string Root() const { return folder.Path(); }
  TempFolder folder;
};

TEST_P(GameTree, ResolvesEachPartWithoutRegardToCase) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"missions\\campaign\\ru\\tavrek\\CAMPAIGN.INI", "Missions/Campaign/RU/Tavrek/campaign.ini"},
      {"Missions/campaign\\RU/tavrek\\campaign.ini", "Missions/Campaign/RU/Tavrek/campaign.ini"},
      {"missions\\\\campaign//ru\\", "Missions/Campaign/RU/"},
      {"data\\class.tavrek", "Data/Class.TAVREK"},
      // Missing parts are kept as written, below the existing ones found.
      {"missions\\campaign\\DE\\New\\File.txt", "Missions/Campaign/DE/New/File.txt"},
      {"MISSIONS\\Net\\", "Missions/Net/"},
      // The exact name first; otherwise the first in byte order.
      {"dup\\a.txt", "dup/a.txt"},
      {"Dup\\a.txt", "Dup/a.txt"},
      {"DUP\\A.TXT", "Dup/a.txt"},
      // "." and ".." are kept as parts; names that only begin or end with dots are names.
      {"missions/./campaign/../campaign\\ru\\tavrek\\campaign.ini",
       "Missions/./Campaign/../Campaign/RU/Tavrek/campaign.ini"},
      {"data/..\\DATA\\class.tavrek\\..", "Data/../Data/Class.TAVREK/.."},
      {"missions\\...\\.x\\x..", "Missions/.../.x/x.."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolvePath(Root() + c.text), fs::path(Root() + c.expected)) << c.text;
  }
}

// A path found as written keeps its text: separators turned and joined, a closing one kept.
TEST_P(GameTree, APathFoundAsWrittenIsWrittenWithOneSeparatorBetweenItsParts) {
  const struct {
    std::string text;
    std::string expected;
  } cases[] = {
      {"Missions\\Campaign//RU\\Tavrek\\campaign.ini", "Missions/Campaign/RU/Tavrek/campaign.ini"},
      {"Missions\\\\Campaign\\/RU\\", "Missions/Campaign/RU/"},
      {"Data//", "Data/"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolvePath(Root() + c.text).native(), Root() + c.expected) << c.text;
  }
  EXPECT_EQ(ResolvePath("\\").native(), "/");
  EXPECT_EQ(ResolvePath("/").native(), "/");
}

TEST_P(GameTree, ExistenceTestsAndFoldersFollowTheResolution) {
  EXPECT_TRUE(FileExists(Root() + "DATA\\CLASS.tavrek"));
  EXPECT_FALSE(FileExists(Root() + "Data\\"));
  EXPECT_TRUE(DirectoryExists(Root() + "missions\\CAMPAIGN\\"));
  EXPECT_FALSE(DirectoryExists(Root() + "data\\class.tavrek"));
  EXPECT_FALSE(FileExists(""));

  // New levels go below the existing folders, not beside them in another case.
  EXPECT_TRUE(ForceDirectories(Root() + "missions\\campaign\\DE\\Tavrek\\"));
  EXPECT_TRUE(fs::is_directory(Root() + "Missions/Campaign/DE/Tavrek"));
  EXPECT_FALSE(fs::exists(Root() + "missions"));
  EXPECT_TRUE(CreateDir(Root() + "data\\aces"));
  EXPECT_TRUE(fs::is_directory(Root() + "Data/aces"));
  EXPECT_FALSE(CreateDir(Root() + "DATA\\ACES"));  // exists already
  EXPECT_FALSE(CreateDir(Root() + "Nowhere\\deeper"));

  EXPECT_TRUE(DeleteFile(Root() + "data\\CLASS.tavrek"));
  EXPECT_FALSE(fs::exists(Root() + "Data/Class.TAVREK"));
  EXPECT_FALSE(DeleteFile(Root() + "data\\CLASS.tavrek"));
  EXPECT_FALSE(DeleteFile(Root() + "Data"));  // a folder is no file
}

TEST_P(GameTree, AnEntryIsTheSameEntryInAnySpelling) {
  EXPECT_TRUE(SameExistingEntry(Root() + "data\\", Root() + "Data/"));
  EXPECT_TRUE(SameExistingEntry(Root() + "DATA\\CLASS.tavrek", Root() + "Data/Class.TAVREK"));
  EXPECT_FALSE(SameExistingEntry(Root() + "Data\\", Root() + "Missions\\"));
  EXPECT_FALSE(SameExistingEntry(Root() + "Nowhere\\", Root() + "nowhere\\"));
}

// Each existing folder once, under the first text that names it; missing folders, files and
// empty texts are left out, and two folders whose names differ only in case are two.
TEST_P(GameTree, DistinctExistingFoldersNamesEachFolderOnceInTheFirstSpelling) {
  fs::create_directory_symlink(Root() + "Data", Root() + "DataLink");
  const std::vector<std::string> folders = {Root() + "data\\",
                                            "",
                                            Root() + "Missions\\Campaign\\",
                                            Root() + "Data/",
                                            Root() + "DATA",
                                            Root() + "DataLink\\",
                                            Root() + "Nowhere\\",
                                            Root() + "data\\class.tavrek",
                                            Root() + "Dup\\",
                                            Root() + "dup\\",
                                            Root() + "missions\\campaign\\ru\\..\\",
                                            Root() + "Missions/Campaign/RU/Tavrek/"};
  EXPECT_EQ(DistinctExistingFolders(folders),
            (std::vector<std::string>{Root() + "data\\", Root() + "Missions\\Campaign\\",
                                      Root() + "Dup\\", Root() + "dup\\",
                                      Root() + "Missions/Campaign/RU/Tavrek/"}));
  EXPECT_TRUE(DistinctExistingFolders({Root() + "Nowhere\\", ""}).empty());
}

INSTANTIATE_TEST_SUITE_P(DiskAndCache, GameTree, ::testing::Bool(), DiskOrCache);

TEST(ListDirectory, SortsWithoutRegardToCaseAndMatchesWildcards) {
  TempFolder folder;
  for (const char* name : {"b.TXT", "A.txt", "_c.txt", "c.bmp", "README", "Ab.bmp"}) {
    folder.Write(name, "x");
  }
  folder.Write("Sub/inner.txt", "x");
  folder.Write("aSub/inner.txt", "x");
  const std::string root = folder.Path();
  using Names = std::vector<std::string>;
  // Compared in upper case, as the game's file system lists them: "_" after the letters.
  EXPECT_EQ(ListDirectory(root, "*.txt"), (Names{"A.txt", "b.TXT", "_c.txt"}));
  EXPECT_EQ(ListDirectory(root, "*.BMP"), (Names{"Ab.bmp", "c.bmp"}));
  EXPECT_EQ(ListDirectory(root, "?.bmp"), (Names{"c.bmp"}));
  EXPECT_EQ(ListDirectory(root, "*.*"),
            (Names{"A.txt", "Ab.bmp", "b.TXT", "c.bmp", "README", "_c.txt"}));
  EXPECT_EQ(ListDirectory(root, "*", EntryKind::kFolders), (Names{"aSub", "Sub"}));
  EXPECT_EQ(ListDirectory(root, "a*", EntryKind::kAll), (Names{"A.txt", "Ab.bmp", "aSub"}));
  EXPECT_EQ(ListDirectory(root + "SUB\\", "*"), (Names{"inner.txt"}));
  EXPECT_TRUE(ListDirectory(root + "Missing\\", "*").empty());
}

// Within an operation a folder not looked at yet is listed as written first: the names, and what
// the operation then tells of the folder and of paths in it, are the disk's, for a folder there
// as written, in another case, missing, or a file.
TEST(ListDirectory, AFolderListedFirstInAnOperationAnswersAsTheDisk) {
  TempFolder folder;
  folder.Write("Missions/Campaign/RU/Tavrek/campaign.ini", "ini");
  folder.Write("Missions/Campaign/DE/x.txt", "x");
  folder.Write("Dup/a.txt", "upper");
  folder.Write("dup/b.txt", "lower");
  const std::string root = folder.Path();
  for (const char* text : {"Missions\\Campaign\\", "missions\\campaign\\", "Missions\\Campaign",
                           "Missions\\Nowhere\\", "Missions\\Campaign\\RU\\Tavrek\\campaign.ini",
                           "Dup\\", "dup\\", "DUP\\", "Missions/Campaign/ru/"}) {
    const std::string path = root + text;
    const std::vector<std::string> names = ListDirectory(path, "*", EntryKind::kAll);
    const bool is_folder = DirectoryExists(path);
    const fs::path resolved = ResolvePath(path);
    const fs::path below = ResolvePath(path + "\\tavrek\\CAMPAIGN.INI");
    const bool file_below = FileExists(path + "\\tavrek\\CAMPAIGN.INI");
    FolderCache cache;
    const FolderCacheScope operation(cache);
    EXPECT_EQ(ListDirectory(path, "*", EntryKind::kAll), names) << text;
    EXPECT_EQ(DirectoryExists(path), is_folder) << text;
    EXPECT_EQ(ResolvePath(path), resolved) << text;
    EXPECT_EQ(ResolvePath(path + "\\tavrek\\CAMPAIGN.INI"), below) << text;
    EXPECT_EQ(FileExists(path + "\\tavrek\\CAMPAIGN.INI"), file_below) << text;
    EXPECT_EQ(ListDirectory(path, "*", EntryKind::kAll), names) << text << " again";
  }
  // Names missing as written, in folders the operation knows nothing of yet: the folder they are
  // in is listed first, as written, when it is there so.
  for (const char* text :
       {"Missions\\Campaign\\RU\\Tavrek\\CAMPAIGN.INI", "Missions\\Campaign\\RU\\Tavrek\\gone.ini",
        "Missions\\Campaign\\RU\\tavrek\\campaign.ini",
        "Missions\\Campaign\\RU\\Tavrek\\campaign.ini\\x", "Missions\\Campaign\\ru"}) {
    const std::string path = root + text;
    const fs::path resolved = ResolvePath(path);
    const bool is_file = FileExists(path);
    const bool is_folder = DirectoryExists(path);
    FolderCache cache;
    const FolderCacheScope operation(cache);
    EXPECT_EQ(FileExists(path), is_file) << text;
    EXPECT_EQ(ResolvePath(path), resolved) << text;
    EXPECT_EQ(DirectoryExists(path), is_folder) << text;
  }
}

// Within an operation a folder listed before is answered from what the operation keeps, with the
// program's own changes since: the same names as a new listing of the disk gives, in the same
// order (names alike but for case in byte order). Outside one, and for a folder never listed,
// it is a listing of the disk.
TEST(ListKnownDirectory, AnswersAsANewListingAfterTheProgramsOwnChanges) {
  TempFolder folder;
  for (const char* name : {"b.TXT", "A.txt", "a.TXT", "c.bmp", "Sub/inner.txt", "sub/x.txt"}) {
    folder.Write(name, "x");
  }
  const std::string root = folder.Path();
  using Names = std::vector<std::string>;
  const auto agree = [&](const std::string& pattern, EntryKind kind) {
    Names disk = ListDirectory(root, pattern, kind);
    std::stable_sort(disk.begin(), disk.end());
    std::stable_sort(disk.begin(), disk.end(), [](const std::string& a, const std::string& b) {
      return LessIgnoreCase(a, b);
    });
    EXPECT_EQ(ListKnownDirectory(root, pattern, kind), disk) << pattern;
  };
  EXPECT_EQ(ListKnownDirectory(root, "*.txt"), (Names{"A.txt", "a.TXT", "b.TXT"}));
  EXPECT_TRUE(ListKnownDirectory(root + "Missing/", "*").empty());
  FolderCache cache;
  {
    const FolderCacheScope operation(cache);
    EXPECT_TRUE(ListKnownDirectory(root + "Missing/", "*").empty());
    EXPECT_EQ(ListKnownDirectory(root + "SUB/", "*"), (Names{"inner.txt"}));
    ASSERT_EQ(ListDirectory(root, "*.txt").size(), 3u);
    EXPECT_EQ(ListKnownDirectory(root, "*", EntryKind::kFolders), (Names{"Sub", "sub"}));
    WriteTextFile(root + "d.txt", "new");
    ASSERT_TRUE(DeleteFile(root + "b.TXT"));
    ASSERT_TRUE(CreateDir(root + "Made"));
    for (const EntryKind kind : {EntryKind::kFiles, EntryKind::kFolders, EntryKind::kAll}) {
      agree("*", kind);
      agree("*.TXT", kind);
    }
    EXPECT_EQ(ListKnownDirectory(root, "*.txt"), (Names{"A.txt", "a.TXT", "d.txt"}));
    folder.Write("e.txt", "someone else's");
    EXPECT_EQ(ListKnownDirectory(root, "e.txt"), Names{}) << "kept for the whole operation";
  }
  EXPECT_EQ(ListKnownDirectory(root, "e.txt"), Names{"e.txt"});
}

// A listing names every entry once with its kind, however many reads of the folder it takes; a
// folder that cannot be listed gives nothing, an empty one an empty listing.
TEST(ReadFolderEntries, NamesEveryEntryOnceWithItsKind) {
  TempFolder folder;
  const std::string root = folder.Path();
  fs::create_directories(root + "Empty");
  // Long names, so that the records take several reads of the folder.
  const std::string long_part(120, 'n');
  std::map<std::string, fs::file_type> expected;
  for (int i = 0; i < 600; ++i) {
    const std::string name = "File" + std::to_string(i) + long_part + ".tavrek";
    folder.Write("Many/" + name, "x");
    expected[name] = fs::file_type::regular;
  }
  folder.Write("Many/Sub/inner.txt", "x");
  expected["Sub"] = fs::file_type::directory;
  fs::create_symlink(root + "Many/Sub", root + "Many/Link");
  expected["Link"] = fs::file_type::symlink;

  const auto listed =
      [](const std::string& path) -> std::optional<std::map<std::string, fs::file_type>> {
    const std::optional<std::vector<FolderEntry>> entries = ReadFolderEntries(path);
    if (!entries) return std::nullopt;
    std::map<std::string, fs::file_type> kinds;
    for (const FolderEntry& entry : *entries) {
      EXPECT_TRUE(kinds.emplace(entry.name, entry.type).second) << entry.name << " twice";
    }
    return kinds;
  };
  EXPECT_EQ(listed(root + "Many"), expected);
  EXPECT_EQ(listed(root + "Empty"), (std::map<std::string, fs::file_type>{}));
  EXPECT_EQ(listed(root + "Missing"), std::nullopt);
  EXPECT_EQ(listed(root + "Many/Sub/inner.txt"), std::nullopt);
}

// Asked by its text, a path's kind is what std::filesystem answers for it: files, folders, links
// followed or dangling, a path through a file, nothing there.
TEST(EntryTypeOfText, AnswersAsEntryTypeDoes) {
  TempFolder folder;
  const std::string root = folder.Path();
  folder.Write("Data/file.txt", "x");
  fs::create_symlink(root + "Data", root + "ToData");
  fs::create_symlink(root + "Nowhere", root + "Dangling");
  for (const std::string entry :
       {"Data", "Data/", "Data/file.txt", "Data/file.txt/inner", "Data/missing.txt", "ToData",
        "ToData/file.txt", "Dangling", "", "/"}) {
    const std::string path = entry.empty() || entry == "/" ? entry : root + entry;
    EXPECT_EQ(EntryTypeOfText(path), EntryType(fs::path(path))) << "'" << path << "'";
  }
  EXPECT_EQ(EntryTypeOfText(root + "ToData"), fs::file_type::directory);
  EXPECT_EQ(EntryTypeOfText(root + "Dangling"), fs::file_type::not_found);
}

TEST(WildcardMatch, StarsAndQuestionMarks) {
  const struct {
    const char* pattern;
    const char* name;
    bool matches;
  } cases[] = {
      {"*", "", true},
      {"*.wav", "Engine.WAV", true},
      {"*.wav", "wav", false},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYc d", false},
      {"???", "ab", false},
      {"*.*", "noext", true},
      {"x.*", "x", true},
      {"x.*", "xy", false},
      // What follows the last star must end the name, in any case.
      {"*.~tavrek*.tmp", "pilot.tavrek.~tavrek12_345_0.TMP", true},
      {"*.~tavrek*.tmp", "pilot.tavrek.~tavrek12_345_0.tmp.bak", false},
      {"*.~tavrek*.tmp", ".tmp", false},
      {"a*?c", "abc", true},
      {"a*?c", "ac", false},
      {"*b?", "abcb", false},
      {"a*", "A", true},
      {"ab?", "ab", false},
      {"ab", "abab", false},
      {"", "", true},
      {"", "a", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
  }
}

TEST_P(FileLayer, CopyAndRenameKeepContentPermissionsAndExistingFiles) {
  TempFolder folder;
  const std::string root = folder.Path();
  folder.Write("Bin/NGen.exe", "program");
  fs::permissions(root + "Bin/NGen.exe", fs::perms::owner_all);
  folder.Write("Game/ngen.exe", "old");
  folder.Write("c/squadrons.tavrek", "current");
  folder.Write("c/keepsquadrons.tavrek", "kept");

  EXPECT_FALSE(CopyFile(root + "bin\\ngen.EXE", root + "game\\NGEN.exe", true));
  EXPECT_EQ(folder.Read("Game/ngen.exe"), "old");
  EXPECT_TRUE(CopyFile(root + "bin\\ngen.EXE", root + "game\\NGEN.exe", false));
  EXPECT_EQ(folder.Read("Game/ngen.exe"), "program");
  EXPECT_EQ(fs::status(root + "Game/ngen.exe").permissions(), fs::perms::owner_all);
  EXPECT_FALSE(CopyFile(root + "bin\\missing.exe", root + "game\\x.exe", false));
  EXPECT_FALSE(CopyFile(root + "bin\\ngen.exe", root + "NoFolder\\x.exe", false));

  // A rename never replaces another file.
  EXPECT_FALSE(RenameFile(root + "c\\Squadrons.tavrek", root + "c\\keepsquadrons.tavrek"));
  EXPECT_EQ(folder.Read("c/keepsquadrons.tavrek"), "kept");
  EXPECT_TRUE(DeleteFile(root + "c\\keepsquadrons.tavrek"));
  EXPECT_TRUE(RenameFile(root + "C\\Squadrons.tavrek", root + "c\\keepsquadrons.tavrek"));
  EXPECT_EQ(folder.Read("c/keepsquadrons.tavrek"), "current");
  EXPECT_FALSE(fs::exists(root + "c/squadrons.tavrek"));
  EXPECT_FALSE(RenameFile(root + "c\\squadrons.tavrek", root + "c\\other.tavrek"));
}

TEST_P(FileLayer, TheMoveReplacesItsTargetAndTheFolderGoesWhole) {
  TempFolder folder;
  const std::string root = folder.Path();
  folder.Write("c/squadrons.tavrek", "after");
  folder.Write("keep/1", "before");

  // Unlike a rename, the move replaces its target.
  EXPECT_TRUE(MoveFileReplacing(root + "KEEP\\1", root + "c\\SQUADRONS.tavrek"));
  EXPECT_EQ(folder.Read("c/squadrons.tavrek"), "before");
  EXPECT_FALSE(fs::exists(root + "keep/1"));
  EXPECT_FALSE(MoveFileReplacing(root + "keep\\1", root + "c\\squadrons.tavrek"));

  folder.Write("keep/sub/a", "a");
  EXPECT_TRUE(DeleteFolder(root + "KEEP"));
  EXPECT_FALSE(fs::exists(root + "keep"));
  EXPECT_TRUE(DeleteFolder(root + "keep"));
}

TEST(FolderCache, WhatAnOperationLearntHoldsUntilItEnds) {
  TempFolder folder;
  const std::string root = folder.Path();
  folder.Write("Data/Class.tavrek", "x");
  const std::string asked = root + "data\\CLASS.TAVREK";
  FolderCache cache;
  {
    const FolderCacheScope operation(cache);
    EXPECT_TRUE(FileExists(asked));
    // Renamed behind the program's back: the operation goes on with the folder as it saw it,
    // also after an inner scope of the same cache closes.
    fs::rename(root + "Data/Class.tavrek", root + "Data/class.TAVREK");
    { const FolderCacheScope inner(cache); }
    EXPECT_EQ(ResolvePath(asked), fs::path(root + "Data/Class.tavrek"));
  }
  // The next operation, and any look-up outside one, sees the disk as it is now.
  EXPECT_EQ(ResolvePath(asked), fs::path(root + "Data/class.TAVREK"));
  const FolderCacheScope next(cache);
  EXPECT_EQ(ResolvePath(asked), fs::path(root + "Data/class.TAVREK"));
  EXPECT_TRUE(FileExists(asked));
}

TEST(FolderCache, TheProgramsOwnChangesReachEveryCacheInUse) {
  TempFolder folder;
  const std::string root = folder.Path();
  folder.Write("Data/a.txt", "a");
  FolderCache outer_form, inner_form;
  const FolderCacheScope outer(outer_form);
  EXPECT_FALSE(FileExists(root + "DATA\\New.txt"));
  EXPECT_FALSE(DirectoryExists(root + "info\\"));
  {
    const FolderCacheScope inner(inner_form);
    EXPECT_FALSE(FileExists(root + "DATA\\New.txt"));
    WriteTextFile(root + "data\\new.TXT", "new");
    EXPECT_TRUE(FileExists(root + "DATA\\New.txt"));
    EXPECT_TRUE(RenameFile(root + "DATA", root + "Info"));
  }
  EXPECT_TRUE(DirectoryExists(root + "info\\"));
  EXPECT_EQ(ResolvePath(root + "INFO\\NEW.txt"), fs::path(root + "Info/new.TXT"));
  EXPECT_FALSE(FileExists(root + "data\\a.txt"));
  EXPECT_TRUE(DeleteFile(root + "info\\A.TXT"));
  EXPECT_FALSE(FileExists(root + "Info/a.txt"));
  EXPECT_TRUE(ForceDirectories(root + "info\\deeper\\deepest\\"));
  EXPECT_TRUE(DirectoryExists(root + "INFO\\Deeper\\DEEPEST"));
}

// A path found once is not looked up again, until the program changes a folder on its way.
TEST(FolderCache, APathIsFoundAgainAfterAChangeOnItsWay) {
  TempFolder folder;
  const std::string root = folder.Path();
  folder.Write("Campaign/pilot.tavrek", "p");
  FolderCache cache;
  const FolderCacheScope operation(cache);
  const std::string photo = root + "campaign\\Photos\\Ivan.bmp";
  const auto found = [&] { return ResolvePath(photo).string().substr(root.size()); };

  EXPECT_EQ(found(), "Campaign/Photos/Ivan.bmp");
  ASSERT_TRUE(ForceDirectories(root + "CAMPAIGN\\photos\\"));
  EXPECT_EQ(found(), "Campaign/photos/Ivan.bmp");
  WriteTextFile(root + "Campaign\\photos\\IVAN.BMP", "bmp");
  EXPECT_EQ(found(), "Campaign/photos/IVAN.BMP");
  EXPECT_TRUE(FileExists(photo));
  ASSERT_TRUE(DeleteFile(photo));
  EXPECT_EQ(found(), "Campaign/photos/Ivan.bmp");
  EXPECT_FALSE(FileExists(photo));
  ASSERT_TRUE(DeleteFolder(root + "campaign\\photos"));
  EXPECT_EQ(found(), "Campaign/Photos/Ivan.bmp");
}

// Names asked for in a folder that is not there (the pictures of a set the game lacks) are
// answered by one look at the folder: what others put there later is seen by the next operation,
// what the program makes there at once.
TEST(FolderCache, AMissingFolderAnswersForEveryNameInIt) {
  TempFolder folder;
  const std::string root = folder.Path();
  folder.Write("Game/conf.ini", "conf");
  FolderCache cache;
  {
    const FolderCacheScope operation(cache);
    EXPECT_FALSE(FileExists(root + "Game\\DGen\\UN\\01.bmp"));
    folder.Write("Game/DGen/UN/02.bmp", "made by someone else");
    EXPECT_FALSE(FileExists(root + "Game\\DGen\\UN\\02.bmp"));
    EXPECT_FALSE(DirectoryExists(root + "Game\\DGen\\UN\\"));
    EXPECT_TRUE(FileExists(root + "game\\conf.ini"));
  }
  const FolderCacheScope next(cache);
  EXPECT_TRUE(FileExists(root + "Game\\DGen\\UN\\02.bmp"));
  EXPECT_FALSE(FileExists(root + "Game\\DGen\\JA\\03.bmp"));
  ASSERT_TRUE(ForceDirectories(root + "Game\\DGen\\JA\\"));
  WriteTextFile(root + "Game\\DGen\\JA\\03.bmp", "made by the program");
  EXPECT_TRUE(FileExists(root + "game\\dgen\\ja\\03.BMP"));
  EXPECT_FALSE(FileExists(root + "Game\\DGen\\JA\\04.bmp"));
}

// A second name given to a file is noted in the listing its folder has: the folder is not listed
// again for the names asked for after it.
TEST(FolderCache, ASecondNameKeepsItsFoldersListing) {
  TempFolder folder;
  const std::string root = folder.Path();
  folder.Write("Campaign/pilot.tavrek", "pilots");
  folder.Write("Campaign/Snapshot/record.txt", "record");
  FolderCache cache;
  const FolderCacheScope operation(cache);
  // Found in another case, so the folder is listed.
  EXPECT_TRUE(FileExists(root + "Campaign\\Snapshot\\RECORD.txt"));
  folder.Write("Campaign/Snapshot/other.txt", "made by someone else");
  ASSERT_TRUE(LinkFile(root + "campaign\\PILOT.tavrek", root + "Campaign\\Snapshot\\0"));
  EXPECT_TRUE(FileExists(root + "Campaign\\Snapshot\\0"));
  EXPECT_FALSE(DirectoryExists(root + "Campaign\\Snapshot\\0"));
  EXPECT_EQ(ResolvePath(root + "campaign\\SNAPSHOT\\0"), fs::path(root + "Campaign/Snapshot/0"));
  EXPECT_FALSE(FileExists(root + "Campaign\\Snapshot\\other.txt"));
  EXPECT_EQ(ReadFileBytes(root + "Campaign/Snapshot/0"), "pilots");
}

// A look at a held file stands within the operation until the program changes something in the
// file's folder or in a folder on its way there; changes elsewhere, or by others, leave it.
TEST(FolderCache, ALookStandsUntilAChangeReachesItsFolder) {
  struct Case {
    const char* name;
    std::function<void(const std::string& root)> change;
    bool stands;
  };
  const Case cases[] = {
      {"nothing", [](const std::string&) {}, true},
      {"a file in a folder beside written",
       [](const std::string& root) { WriteTextFile(root + "Logs2\\other.txt", "x"); }, true},
      {"a file in a folder below written",
       [](const std::string& root) { WriteTextFile(root + "Logs\\Old\\other.txt", "x"); }, true},
      {"removed by someone else",
       [](const std::string& root) { fs::remove(root + "Logs/run.txt"); }, true},
      {"another file beside it written",
       [](const std::string& root) { WriteTextFile(root + "Logs\\other.txt", "x"); }, false},
      {"written whole",
       [](const std::string& root) { WriteTextFile(root + "logs\\RUN.txt", "whole"); }, false},
      {"deleted", [](const std::string& root) { ASSERT_TRUE(DeleteFile(root + "Logs\\run.txt")); },
       false},
      {"renamed away",
       [](const std::string& root) {
         ASSERT_TRUE(RenameFile(root + "Logs\\run.txt", root + "Logs\\run.old"));
       },
       false},
      {"its folder renamed",
       [](const std::string& root) { ASSERT_TRUE(RenameFile(root + "Logs", root + "Past")); },
       false},
      {"a folder moved", [](const std::string&) { FolderCacheScope::NoteFolderChange(); }, false},
  };
  const FolderCache::HeldFile held{7, 1234};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string root = folder.Path();
    const fs::path log = folder.Write("Logs/run.txt", "line");
    folder.Write("Logs/Old/old.txt", "old");
    folder.Write("Logs2/a.txt", "a");
    FolderCache cache;
    const FolderCacheScope operation(cache);
    EXPECT_FALSE(cache.LookFound(log, held));
    cache.RememberLook(log, held);
    c.change(root);
    EXPECT_EQ(cache.LookFound(log, held), c.stands);
  }
}

// A look tells only of the file it found, and only within the operation it was made in.
TEST(FolderCache, ALookIsOfOneHeldFileWithinOneOperation) {
  TempFolder folder;
  const fs::path log = folder.Write("run.txt", "line");
  const fs::path other = folder.Write("other.txt", "line");
  FolderCache cache;
  {
    const FolderCacheScope operation(cache);
    cache.RememberLook(log, {7, 1234});
    EXPECT_TRUE(cache.LookFound(log, {7, 1234}));
    EXPECT_FALSE(cache.LookFound(log, {8, 1234}));
    EXPECT_FALSE(cache.LookFound(log, {7, 1235}));
    EXPECT_FALSE(cache.LookFound(other, {7, 1234}));
    // Another holder found at the path since: the first one's look no longer stands.
    cache.RememberLook(log, {9, 99});
    EXPECT_TRUE(cache.LookFound(log, {9, 99}));
    EXPECT_FALSE(cache.LookFound(log, {7, 1234}));
  }
  const FolderCacheScope next(cache);
  EXPECT_FALSE(cache.LookFound(log, {9, 99}));
}

// A file as a web address: from the root, the bytes of its name that an address cannot hold
// (blanks, "#", "%", letters beyond ASCII in UTF-8) written as "%XX", a relative path taken
// from the current folder.
TEST(PathTexts, AFileAsAWebAddress) {
  struct Case {
    std::string path;
    std::string url;
  };
  const std::string current = std::filesystem::current_path().generic_string();
  for (const Case& c : {Case{"/opt/tavrek/README.md", "file:///opt/tavrek/README.md"},
                        Case{"/home/j\xC3\xB6rg/Tavrek 1946/#1 100%.md",
                             "file:///home/j%C3%B6rg/Tavrek%201946/%231%20100%25.md"},
                        Case{"/tmp/a~b_c-d.e", "file:///tmp/a~b_c-d.e"},
                        Case{"README.md", "file://" + current + "/README.md"}}) {
    EXPECT_EQ(FileUrl(c.path), c.url) << c.path;
  }
}

// Paths the program keeps and shows for itself are written as this system writes them: "/"
// between the parts, whichever separator the text was made with; nothing is looked up.
TEST(PathTexts, APathGetsTheSystemsSeparators) {
  struct Case {
    const char* given;
    const char* written;
  };
  for (const Case& c : {Case{"/opt/tavrek/Okinawa45_UM\\", "/opt/tavrek/Okinawa45_UM/"},
                        Case{"Backup\\Okinawa45_UM\\", "Backup/Okinawa45_UM/"},
                        Case{"/opt/tavrek/data/", "/opt/tavrek/data/"},
                        Case{"Users\\all.ini", "Users/all.ini"}, Case{"", ""}}) {
    EXPECT_EQ(WithSystemSeparators(c.given), c.written) << c.given;
  }
}

TEST(PathTexts, FolderAndFileParts) {
  EXPECT_EQ(ExtractFilePath("C:\\Games\\IL2\\il2fb.exe"), "C:\\Games\\IL2\\");
  EXPECT_EQ(ExtractFilePath("/opt/tavrek/data\\class.tavrek"), "/opt/tavrek/data\\");
  EXPECT_EQ(ExtractFilePath("C:file"), "C:");
  EXPECT_EQ(ExtractFilePath("file"), "");
  EXPECT_EQ(ExtractFileName("Missions\\Campaign/RU\\campaign.ini"), "campaign.ini");
  EXPECT_EQ(ExtractFileName("Folder\\"), "");
  EXPECT_FALSE(ExecutableFolder().empty());
  EXPECT_EQ(ExecutableFolder().back(), '/');
}

}  // namespace

// What an operation answers from the folders it listed is what the disk answers, also after the
// program's own changes. The disk's answers are asked on a thread of their own, outside every
// scope.
TEST(FolderCache, AnswersFromListingsEqualTheDisksAfterTheProgramsOwnChanges) {
  TempFolder folder;
  const std::string root = folder.Path();
  folder.Write("Data/Class.tavrek", "c");
  folder.Write("Data/Sub/inner.txt", "i");
  fs::create_symlink(root + "Data/Sub", root + "Data/Linked");
  const std::vector<std::string> asked = {
      "data\\class.tavrek",  "Data\\Class.tavrek\\",    "DATA\\sub\\",    "data\\sub\\inner.TXT",
      "Data\\linked\\",      "data\\Linked\\INNER.txt", "data\\new.txt",  "data\\New\\",
      "Data\\Sub\\more.txt", "Data\\Moved.tavrek",      "Nowhere\\x.txt", "data\\nowhere\\x.txt"};
  struct Answer {
    bool file, folder;
    fs::path path;
    bool operator==(const Answer&) const = default;
  };
  const auto answers = [&] {
    std::vector<Answer> all;
    for (const std::string& text : asked) {
      all.push_back(
          {FileExists(root + text), DirectoryExists(root + text), ResolvePath(root + text)});
    }
    return all;
  };
  const auto from_disk = [&] { return std::async(std::launch::async, answers).get(); };

  FolderCache cache;
  const FolderCacheScope operation(cache);
  EXPECT_EQ(ListDirectory(root + "data", "*", EntryKind::kAll).size(), 3u);
  const std::vector<std::function<void()>> changes = {
      [] {},
      [&] { WriteTextFile(root + "DATA\\New.txt", "n"); },
      [&] { ASSERT_TRUE(CreateDir(root + "data\\NEW")); },
      [&] { ASSERT_TRUE(RenameFile(root + "data\\class.tavrek", root + "data\\Moved.tavrek")); },
      [&] {
        ASSERT_TRUE(CopyFile(root + "data\\moved.tavrek", root + "data\\sub\\More.txt", true));
      },
      [&] { ASSERT_TRUE(MoveFileReplacing(root + "data\\sub\\more.txt", root + "data\\new.txt")); },
      [&] { ASSERT_TRUE(DeleteFile(root + "data\\moved.tavrek")); },
      [&] { ASSERT_TRUE(DeleteFolder(root + "data\\sub")); },
  };
  for (size_t step = 0; step < changes.size(); ++step) {
    changes[step]();
    const std::vector<Answer> cached = answers();
    const std::vector<Answer> disk = from_disk();
    for (size_t i = 0; i < asked.size(); ++i) {
      EXPECT_EQ(cached[i], disk[i]) << "step " << step << ": " << asked[i];
    }
  }
}

// Someone else's new file is not seen by the operation that listed its folder before, and is
// seen by the next one.
TEST(FolderCache, AFileMadeBySomeoneElseIsSeenOnceTheOperationEnds) {
  TempFolder folder;
  const std::string root = folder.Path();
  folder.Write("Data/class.tavrek", "c");
  FolderCache cache;
  {
    const FolderCacheScope operation(cache);
    EXPECT_FALSE(FileExists(root + "DATA\\squadids.tavrek"));
    folder.Write("Data/SquadIDs.tavrek", "s");
    EXPECT_FALSE(FileExists(root + "data\\squadids.tavrek"));
  }
  const FolderCacheScope next(cache);
  EXPECT_TRUE(FileExists(root + "data\\squadids.tavrek"));
  EXPECT_EQ(ResolvePath(root + "DATA\\SQUADIDS.tavrek"), fs::path(root + "Data/SquadIDs.tavrek"));
}

namespace {

// A path text and what it stands for below a tree of awkward names.
struct AwkwardPath {
  const char* text;
  const char* found;
};

// Folders and files in several cases; names with letters beyond ASCII in the code pages the
// game's files come in (Western and Cyrillic ANSI, and UTF-8), whose case is not folded.
class AwkwardPaths : public ::testing::TestWithParam<AwkwardPath> {
 protected:
  AwkwardPaths() {
    for (const char* file : {"Missions/Campaign/RU/Tavrek/campaign.ini", "Dup/a.txt", "Dup/B.txt",
                             "dup/a.txt", "Data/Pilots/Ivan.txt", "Kampf\xC4rzte/Flieger.txt",
                             "\xCF\xE8\xEB\xEE\xF2\xFB/Ivan.txt", "J\xC3\xB6rg/notes.txt"}) {
      folder.Write(file, "x");
    }
  }
  std::string Resolved(const std::string& text) const {
    return ResolvePath(folder.Path() + text).string();
  }
  TempFolder folder;
};

const AwkwardPath kAwkwardPaths[] = {
    {"missions\\campaign\\ru\\tavrek\\CAMPAIGN.INI", "Missions/Campaign/RU/Tavrek/campaign.ini"},
    {"Missions\\Campaign\\RU\\Tavrek\\campaign.ini", "Missions/Campaign/RU/Tavrek/campaign.ini"},
    {"MISSIONS//Campaign\\\\ru/", "Missions/Campaign/RU/"},
    {"missions\\campaign\\ru\\\\", "Missions/Campaign/RU/"},
    {"missions\\campaign\\RU", "Missions/Campaign/RU"},
    {"missions\\campaign\\ru\\tavrek\\new\\deeper\\File.txt",
     "Missions/Campaign/RU/Tavrek/new/deeper/File.txt"},
    {"missions\\CAMPAIGN\\de\\Tavrek\\", "Missions/Campaign/de/Tavrek/"},
    {"Missions\\Campaign\\ru\\TAVREK\\Campaign.ini", "Missions/Campaign/RU/Tavrek/campaign.ini"},
    {"Missions\\Campaign\\de\\Tavrek\\", "Missions/Campaign/de/Tavrek/"},
    {"Nowhere\\missions\\", "Nowhere/missions/"},
    // Two folders differ only in case: the exact name, else the first in byte order.
    {"dup\\A.TXT", "dup/a.txt"},
    {"DUP\\a.txt", "Dup/a.txt"},
    {"DUP\\b.TXT", "Dup/B.txt"},
    {"dup\\b.txt", "dup/b.txt"},
    // "." and "..", kept as parts.
    {"missions/./campaign/../CAMPAIGN\\ru", "Missions/./Campaign/../Campaign/RU"},
    {"data\\pilots\\..\\PILOTS\\ivan.TXT", "Data/Pilots/../Pilots/Ivan.txt"},
    // A file is no folder: a closing separator or a name below it is kept as written.
    {"data\\pilots\\IVAN.txt\\", "Data/Pilots/Ivan.txt/"},
    {"data\\pilots\\ivan.txt\\more.txt", "Data/Pilots/Ivan.txt/more.txt"},
    // Only ASCII letters are matched without regard to case.
    {"kampf\xC4RZTE\\flieger.TXT", "Kampf\xC4rzte/Flieger.txt"},
    {"kampf\xE4rzte\\flieger.txt", "kampf\xE4rzte/flieger.txt"},
    {"\xCF\xE8\xEB\xEE\xF2\xFB\\IVAN.txt", "\xCF\xE8\xEB\xEE\xF2\xFB/Ivan.txt"},
    {"\xEF\xE8\xEB\xEE\xF2\xFB\\ivan.txt", "\xEF\xE8\xEB\xEE\xF2\xFB/ivan.txt"},
    {"j\xC3\xB6RG\\NOTES.txt", "J\xC3\xB6rg/notes.txt"},
};

// An operation's answer is the disk's, on the first look, on the next, and when the folders on
// its way were found for other paths before.
TEST_P(AwkwardPaths, AnOperationFindsWhatTheDiskWalkFinds) {
  const std::string text = GetParam().text;
  const std::string expected = folder.Path() + GetParam().found;
  EXPECT_EQ(Resolved(text), expected) << "from the disk";
  {
    FolderCache cache;
    const FolderCacheScope operation(cache);
    EXPECT_EQ(Resolved(text), expected) << "first look";
    EXPECT_EQ(Resolved(text), expected) << "found before";
    EXPECT_EQ(ResolvedPathText(folder.Path() + text), expected) << "as text";
  }
  {
    // Asked first as a text or for its existence, which keep no resolution of a path found as
    // written, then as a path.
    FolderCache cache;
    const FolderCacheScope operation(cache);
    const bool exists = fs::exists(fs::path(expected));
    EXPECT_EQ(FileExists(folder.Path() + text) || DirectoryExists(folder.Path() + text), exists)
        << "exists";
    EXPECT_EQ(ResolvedPathText(folder.Path() + text), expected) << "as text first";
    EXPECT_EQ(ResolvedPathText(folder.Path() + text), expected) << "as text again";
    EXPECT_EQ(Resolved(text), expected) << "then as a path";
  }
  FolderCache cache;
  const FolderCacheScope operation(cache);
  for (const AwkwardPath& other : kAwkwardPaths) Resolved(other.text);
  EXPECT_EQ(ResolvePath(folder.Path() + text + "\\later.txt").string(),
            expected + (expected.back() == '/' ? "" : "/") + "later.txt")
      << "a path below it";
  EXPECT_EQ(Resolved(text), expected) << "after the others";
}

// The same when the folders were listed before: a walk then starts below the deepest folder the
// listings know.
TEST_P(AwkwardPaths, AWalkBelowListedFoldersFindsWhatTheDiskWalkFinds) {
  const std::string text = GetParam().text;
  const std::string expected = folder.Path() + GetParam().found;
  FolderCache cache;
  const FolderCacheScope operation(cache);
  for (const char* listed : {"", "Missions", "Missions/Campaign", "Missions/Campaign/RU", "Dup",
                             "dup", "Data", "Data/Pilots"}) {
    ListDirectory(folder.Path() + listed, "*", EntryKind::kAll);
  }
  EXPECT_EQ(Resolved(text), expected);
  EXPECT_EQ(Resolved(text), expected) << "found before";
}

INSTANTIATE_TEST_SUITE_P(Table, AwkwardPaths, ::testing::ValuesIn(kAwkwardPaths));

// A path written with a closing separator is a folder only when its entry is one; the cache
// answers as the disk does, asked for it before the entry or after.
TEST(FolderCache, APathWrittenAsAFolderIsOneOnlyWhenItsEntryIsAFolder) {
  TempFolder folder;
  folder.Write("Data/Pilots/Ivan.txt", "x");
  for (const char* entry :
       {"Data/Pilots", "Data/Pilots/Ivan.txt", "Data/Nothing", "Data//Pilots"}) {
    const std::string path = folder.Path() + entry;
    const std::string as_folder = path + "/";
    const std::filesystem::file_type on_disk = EntryType(std::filesystem::path(as_folder));
    {
      FolderCache cache;
      EXPECT_EQ(cache.TypeOf(std::string_view(as_folder)), on_disk) << as_folder << " first";
      EXPECT_EQ(cache.TypeOf(std::string_view(path)), EntryType(std::filesystem::path(path)))
          << path << " after";
    }
    FolderCache cache;
    cache.TypeOf(std::string_view(path));
    EXPECT_EQ(cache.TypeOf(std::string_view(as_folder + "/")), on_disk) << as_folder << " after";
  }
}

// The names a kept listing finds without regard to case follow the changes noted in its folder,
// whether they were noted before those names were first asked for or after; in a small folder and
// in one of many entries alike.
TEST(FolderCache, NamesFoundWithoutRegardToCaseFollowEveryNotedChange) {
  TempFolder folder;
  const std::string data = folder.Path() + "Data";
  constexpr auto kFile = fs::file_type::regular;
  for (const int others : {0, 200}) {
    for (const bool asked_before : {false, true}) {
      const std::string run = std::to_string(others) + (asked_before ? " asked before" : "");
      std::vector<FolderEntry> entries = {
          {"Keep.txt", kFile}, {"Gone.txt", kFile}, {"Sub", fs::file_type::directory}};
      for (int i = 0; i < others; ++i) entries.push_back({"Other" + std::to_string(i), kFile});
      FolderCache cache;
      cache.RememberListing(PathFromText(data), entries);
      const auto match = [&](std::string_view name) {
        const std::string* found = cache.MatchIgnoringCase(data, name);
        return found != nullptr ? *found : std::string("(none)");
      };
      if (asked_before) {
        EXPECT_EQ(match("KEEP.TXT"), "Keep.txt");
      }
      cache.Note(data + "/Added.txt", kFile);
      cache.Note(data + "/Gone.txt", fs::file_type::not_found);
      cache.Note(data + "/New", fs::file_type::directory);
      EXPECT_EQ(match("added.TXT"), "Added.txt") << run;
      EXPECT_EQ(match("GONE.txt"), "(none)") << run;
      EXPECT_EQ(match("new"), "New") << run;
      EXPECT_EQ(match("keep.txt"), "Keep.txt") << run;
      EXPECT_EQ(match("SUB"), "Sub") << run;
      // Once asked for, they follow the changes noted next: of two names in other cases, the
      // first in byte order stands, and the other takes its place when it goes.
      cache.Note(data + "/ADDED.TXT", kFile);
      EXPECT_EQ(match("added.txt"), "ADDED.TXT") << run;
      cache.Note(data + "/ADDED.TXT", fs::file_type::not_found);
      EXPECT_EQ(match("added.txt"), "Added.txt") << run;
      cache.Note(data + "/Keep.txt", fs::file_type::not_found);
      EXPECT_EQ(match("keep.txt"), "(none)") << run;
      if (others > 0) {
        EXPECT_EQ(match("OTHER7"), "Other7") << run;
      }
      // Kinds are answered from the listing all along.
      EXPECT_EQ(cache.TypeOf(std::string_view(data + "/Added.txt")), kFile) << run;
      EXPECT_EQ(cache.TypeOf(std::string_view(data + "/Gone.txt")), fs::file_type::not_found)
          << run;
    }
  }
}

// The listing an operation read of a folder follows what the program itself makes, renames and
// removes there, without being read again; a file someone else put there meanwhile is seen by the
// next operation.
TEST(FolderCache, AListingFollowsTheProgramsOwnChanges) {
  TempFolder folder;
  const std::string root = folder.Path();
  folder.Write("Data/Dup.txt", "upper");
  folder.Write("Data/dup.txt", "lower");
  folder.Write("Data/keep.txt", "keep");
  const auto found = [&](const std::string& text) {
    return ResolvedPathText(root + text).substr(root.size());
  };
  FolderCache cache;
  {
    const FolderCacheScope operation(cache);
    EXPECT_EQ(found("data\\DUP.TXT"), "Data/Dup.txt");
    folder.Write("Data/Outside.txt", "someone else's");

    WriteTextFile(root + "DATA\\New.txt", "new");
    EXPECT_TRUE(FileExists(root + "data\\new.TXT"));
    EXPECT_EQ(found("data\\NEW.txt"), "Data/New.txt");
    ASSERT_TRUE(DeleteFile(root + "data\\Dup.txt"));
    EXPECT_EQ(found("data\\DUP.TXT"), "Data/dup.txt");  // the other case takes its place
    ASSERT_TRUE(RenameFile(root + "data\\DUP.txt", root + "data\\Moved.txt"));
    EXPECT_FALSE(FileExists(root + "data\\dup.txt"));
    EXPECT_EQ(found("data\\DUP.TXT"), "Data/DUP.TXT");
    EXPECT_EQ(found("DATA\\moved.TXT"), "Data/Moved.txt");
    ASSERT_TRUE(CreateDir(root + "data\\Sub"));
    EXPECT_TRUE(DirectoryExists(root + "DATA\\sub\\"));
    EXPECT_EQ(found("data\\SUB\\a.txt"), "Data/Sub/a.txt");
    ASSERT_TRUE(MoveFileReplacing(root + "data\\moved.txt", root + "data\\KEEP.txt"));
    EXPECT_FALSE(FileExists(root + "data\\Moved.txt"));
    EXPECT_TRUE(FileExists(root + "data\\keep.TXT"));
    EXPECT_EQ(folder.Read("Data/keep.txt"), "lower");

    // Read once for the whole operation: the other's file is not in it.
    EXPECT_FALSE(FileExists(root + "data\\outside.txt"));
  }
  const FolderCacheScope next(cache);
  EXPECT_TRUE(FileExists(root + "data\\outside.txt"));
  EXPECT_EQ(found("data\\OUTSIDE.txt"), "Data/Outside.txt");
  EXPECT_EQ(found("data\\new.txt"), "Data/New.txt");
}

}  // namespace

// The file layer on Windows: drive paths in the game's spelling, the caches keyed without regard
// to case, the whole-file replace and the claim on a folder.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/extended_file.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/folder_lock.h"
#include "platform/hard_link.h"
#include "platform/text_file.h"
#include "tests/support/test_world.h"

// Last: its macros would change names in the program's headers.
#include "platform/windows_api.h"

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

// A read-only file's name is removed as any other's, as on POSIX: a unit's journal gives each
// campaign file it keeps a second name, the player's read-only files among them, and removes the
// journal when the unit ends. The file's other name stays read-only: every name of a file shares
// its attributes.
TEST(WindowsFiles, AReadOnlyFilesNameIsRemovedAndItsOtherNameStaysReadOnly) {
  struct Case {
    const char* removed;
    bool linked;  // the file has a second name in the journal; else it is there alone
    bool folder_goes;
    std::function<bool(const std::string& journal)> remove;
  };
  const Case cases[] = {
      {"a file of one name", false, false,
       [](const std::string& journal) { return DeleteFile(journal + "0"); }},
      {"a second name", true, false,
       [](const std::string& journal) { return DeleteFile(journal + "0"); }},
      {"the folder of the names", true, true,
       [](const std::string& journal) { return DeleteFolderOfFiles(journal, {"0"}); }},
      {"the folder with all in it", true, true,
       [](const std::string& journal) { return DeleteFolder(journal); }},
  };
  constexpr fs::perms kWritable =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  const auto read_only = [](const std::string& path) {
    return (fs::status(PathFromText(path)).permissions() & fs::perms::owner_write) ==
           fs::perms::none;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removed);
    TempFolder folder;
    const std::string file = folder.Write("campaign/squadrons.tavrek", "squadrons\r\n");
    const std::string journal = folder.Path() + "campaign/pass_snapshot/";
    const std::string name = journal + "0";
    ASSERT_TRUE(ForceDirectories(journal));
    if (c.linked) {
      ASSERT_TRUE(LinkFile(file, name));
    } else {
      WriteTextFile(name, "a copy\r\n");
    }
    for (const std::string& path : {file, name}) {
      fs::permissions(PathFromText(path), kWritable, fs::perm_options::remove);
    }
    ASSERT_TRUE(read_only(name));
    EXPECT_TRUE(c.remove(journal));
    EXPECT_FALSE(FileExists(name));
    EXPECT_EQ(DirectoryExists(journal), !c.folder_goes);
    EXPECT_EQ(folder.Read("campaign/squadrons.tavrek"), "squadrons\r\n");
    EXPECT_TRUE(read_only(file));
    fs::permissions(PathFromText(file), fs::perms::owner_write, fs::perm_options::add);
  }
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

// Folder names of players, in the letters of the German and the Russian code page. Each test
// takes those that the system's code page holds (the program's texts are in that code page);
// CI runs them under both.
const std::vector<std::wstring> kPlayersFolders = {L"J\u00f6rg M\u00fcller",
                                                   L"\u0418\u0433\u043e\u0440\u044c "
                                                   L"\u041f\u0435\u0442\u0440\u043e\u0432"};

// The names of kPlayersFolders that the system's code page holds, as the program's text.
std::vector<std::pair<std::wstring, std::string>> NamesOfThisCodePage() {
  std::vector<std::pair<std::wstring, std::string>> names;
  for (const std::wstring& wide : kPlayersFolders) {
    const std::string text = AnsiFromWide(wide);
    if (WideFromAnsi(text) == wide) names.emplace_back(wide, text);
  }
  return names;
}

// The path the system has for a folder below the test's folder, made by the wide calls alone.
fs::path OnDisk(const TempFolder& folder, const std::wstring& name) {
  return fs::path(WideFromAnsi(folder.Path())) / name;
}

TEST(WindowsPaths, FoldersNamedInThePlayersLettersAreReachedByThePrograms) {
  const auto names = NamesOfThisCodePage();
  ASSERT_FALSE(names.empty()) << "the code page " << ::GetACP() << " holds none of the names";
  for (const auto& [wide, name] : names) {
    TempFolder folder;
    const std::string program = folder.Path() + name + "\\Tavrek Kampagne\\";
    ASSERT_TRUE(ForceDirectories(program + "data\\")) << name;
    // Named on the disk by the letters themselves, not by their bytes taken for other letters.
    EXPECT_TRUE(fs::is_directory(OnDisk(folder, wide) / L"Tavrek Kampagne" / L"data")) << name;
    WriteTextFile(program + "data\\messages.tavrek", "[Errors]\r\n");
    EXPECT_TRUE(FileExists(program + "DATA\\Messages.tavrek")) << name;
    EXPECT_EQ(ReadFileBytes(program + "data/messages.tavrek"), "[Errors]\r\n") << name;
    EXPECT_EQ(ListDirectory(folder.Path(), "*", EntryKind::kFolders), std::vector{name});
    EXPECT_TRUE(ResolvedPathText(program).ends_with(name + "/Tavrek Kampagne/"))
        << ResolvedPathText(program);
    EXPECT_TRUE(ShownPathText(program).ends_with(name + "\\Tavrek Kampagne\\"))
        << ShownPathText(program);
    EXPECT_TRUE(IsAbsolutePath(program)) << name;

    // Every change a campaign makes: copy, rename, replace, remove, and the kept run log.
    ASSERT_TRUE(CopyFile(program + "data\\messages.tavrek", program + name + ".txt", true));
    EXPECT_TRUE(fs::is_regular_file(OnDisk(folder, wide) / L"Tavrek Kampagne" / (wide + L".txt")));
    ASSERT_TRUE(RenameFile(program + name + ".txt", program + "tavrek.ini"));
    WriteTextFile(program + "new.ini", "new\r\n");
    ASSERT_TRUE(MoveFileReplacing(program + "new.ini", program + "tavrek.ini"));
    EXPECT_EQ(ReadFileBytes(program + "tavrek.ini"), "new\r\n");
    ASSERT_TRUE(DeleteFile(program + "tavrek.ini"));
    EXPECT_FALSE(FileExists(program + "tavrek.ini"));
    ExtendedFile log;
    WriteTextFile(program + "tavrekerror.txt", "one\r\n");
    log.Keep(program + "tavrekerror.txt", 5);
    EXPECT_TRUE(log.ReplaceTail(program + "tavrekerror.txt", 5, 5, "two\r\n")) << name;
    log.Close();
    EXPECT_EQ(ReadFileBytes(program + "tavrekerror.txt"), "one\r\ntwo\r\n");

    std::unique_ptr<FolderLock> claim;
    EXPECT_EQ(FolderLock::Claim(program, claim), FolderLock::Outcome::kClaimed) << name;
    ASSERT_TRUE(DeleteFolder(folder.Path() + name)) << name;
    EXPECT_FALSE(fs::exists(OnDisk(folder, wide))) << name;
  }
}

// Within an operation the caches key paths by the program's text: a name in the players'
// letters is found from a folder's listing, and a change to it is seen.
TEST(WindowsPaths, TheFolderCacheKnowsNamesInThePlayersLetters) {
  const auto names = NamesOfThisCodePage();
  ASSERT_FALSE(names.empty());
  for (const auto& [wide, name] : names) {
    TempFolder folder;
    FolderCache cache;
    FolderCacheScope scope(cache);
    const std::string campaign = folder.Path() + name + "/Kampagne/";
    EXPECT_FALSE(DirectoryExists(campaign)) << name;
    ASSERT_TRUE(ForceDirectories(campaign)) << name;
    EXPECT_EQ(ListDirectory(folder.Path(), "*", EntryKind::kFolders), std::vector{name});
    EXPECT_TRUE(DirectoryExists(GameSpelling(campaign))) << name;
    WriteTextFile(campaign + "squadrons.tavrek", "[1]\r\n");
    EXPECT_TRUE(FileExists(campaign + "SQUADRONS.TAVREK")) << name;
    EXPECT_EQ(ReadFileBytes(campaign + "squadrons.tavrek"), "[1]\r\n");
    ASSERT_TRUE(DeleteFile(campaign + "squadrons.tavrek"));
    EXPECT_FALSE(FileExists(campaign + "squadrons.tavrek")) << name;
  }
}

// Windows writes "\" between the parts of a path, and so do the game's and the program's files.
TEST(WindowsPaths, APathGetsTheSystemsSeparators) {
  struct Case {
    const char* given;
    const char* written;
  };
  for (const Case& c :
       {Case{"Z:/Spiele/IL-2 St\xFCrmovik 1946/", "Z:\\Spiele\\IL-2 St\xFCrmovik 1946\\"},
        Case{"C:\\IL2/Missions\\Campaign/", "C:\\IL2\\Missions\\Campaign\\"},
        Case{"C:\\IL2\\", "C:\\IL2\\"}, Case{"", ""}}) {
    EXPECT_EQ(WithSystemSeparators(c.given), c.written);
  }
}

// A file as a web address has its drive after a third "/", "/" between the parts and its
// name's letters, taken from the code page (Windows-1252 here), in UTF-8 as "%XX".
TEST(WindowsFiles, AFileAsAWebAddressNamesItsDrive) {
  EXPECT_EQ(FileUrl("C:\\Program Files\\Tavrek 1946\\README.md"),
            "file:///C:/Program%20Files/Tavrek%201946/README.md");
  EXPECT_EQ(FileUrl("Z:/Spiele/St\xFCrmovik/README.md"),
            "file:///Z:/Spiele/St%C3%BCrmovik/README.md");
}

TEST(WindowsPaths, TheProgramsOwnPathIsItsTextInTheCodePage) {
  const std::string self = ExecutablePath();
  ASSERT_FALSE(self.empty());
  EXPECT_TRUE(FileExists(self)) << self;
  EXPECT_EQ(ExtractFileName(self), "platform_tests.exe");
}

}  // namespace

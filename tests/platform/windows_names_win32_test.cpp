// Names on Windows that the program's texts cannot give as they are: names with a letter the
// code page lacks, which must never be taken for the name beside them that differs in that
// letter, and paths longer than the system takes in their plain form.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/extended_file.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "platform/hard_link.h"
#include "platform/text_file.h"
#include "platform/text_file_disk.h"
#include "tests/support/test_world.h"
#include "tests/support/windows_path_limit.h"

// Last: its macros would change names in the program's headers.
#include "platform/windows_api.h"

namespace fs = std::filesystem;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// "a" with a macron: neither the German nor the Russian code page has it, and their "best fit"
// takes it for a plain "a".
const std::wstring kMacronA(1, L'\u0101');

fs::path OnDisk(const TempFolder& folder) {
  return fs::path(WideFromAnsi(folder.Path()));
}

// Written and read by the wide calls alone, as another program names its files.
void WriteWide(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

std::string ReadWide(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FileErrorOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const FileError& error) {
    return error.what();
  }
  return "no error";
}

TEST(WindowsLostLetters, AListedFileWhoseNameTheCodePageLacksIsNeverItsNeighbour) {
  TempFolder folder;
  const fs::path players = OnDisk(folder) / (L"Okinawa" + kMacronA + L".txt");
  const fs::path campaigns = OnDisk(folder) / L"Okinawaa.txt";
  WriteWide(players, "the player's own");
  WriteWide(campaigns, "the campaign's");

  const std::vector<std::string> listed = ListDirectory(folder.Path(), "*");
  ASSERT_THAT(listed, ElementsAre("Okinawa?.txt", "Okinawaa.txt"));
  const std::string lost = folder.Path() + listed[0];
  EXPECT_TRUE(PathLostLetters(lost));
  EXPECT_FALSE(PathLostLetters(folder.Path() + listed[1]));
  EXPECT_FALSE(FileExists(lost));
  EXPECT_FALSE(FileExists(ResolvedPathText(lost)));
  const std::string refused = FileErrorOf([&] { ReadFileBytes(lost); });
  EXPECT_THAT(refused, HasSubstr(lost));
  EXPECT_THAT(refused, HasSubstr("lacks"));
  EXPECT_THAT(FileErrorOf([&] { WriteTextFile(lost, "over it"); }), HasSubstr(lost));
  EXPECT_FALSE(CopyFile(lost, folder.Path() + "copy.txt", false));
  EXPECT_FALSE(CopyFile(folder.Path() + listed[1], lost, false));
  EXPECT_FALSE(RenameFile(lost, folder.Path() + "renamed.txt"));
  EXPECT_FALSE(DeleteFile(lost));

  EXPECT_EQ(ReadWide(players), "the player's own");
  EXPECT_EQ(ReadWide(campaigns), "the campaign's");
  EXPECT_THAT(ListDirectory(folder.Path(), "*"), ElementsAre("Okinawa?.txt", "Okinawaa.txt"));
}

// The program's folder, as the system gives the program's path, and a folder below it.
TEST(WindowsLostLetters, AFolderWhoseNameTheCodePageLacksIsNeverItsNeighbour) {
  TempFolder folder;
  const fs::path program = OnDisk(folder) / (L"Tavrek" + kMacronA);
  const fs::path prepared = OnDisk(folder) / L"Tavreka";
  fs::create_directories(program);
  fs::create_directories(prepared);
  WriteWide(prepared / L"tavrek.ini", "the other folder's settings");

  const std::string own_path = TextOfPath(program / L"tavrek.exe");
  EXPECT_EQ(own_path, TextOfPath(OnDisk(folder)) + "Tavrek?\\tavrek.exe");
  EXPECT_TRUE(PathLostLetters(own_path));
  const std::string own_folder = ExtractFilePath(own_path);
  EXPECT_THAT(ListDirectory(folder.Path(), "*", EntryKind::kFolders),
              ElementsAre("Tavrek?", "Tavreka"));
  EXPECT_FALSE(DirectoryExists(own_folder));
  EXPECT_FALSE(FileExists(own_folder + "tavrek.ini"));
  EXPECT_THROW(ReadFileBytes(own_folder + "tavrek.ini"), FileError);
  EXPECT_THROW(WriteTextFile(own_folder + "tavrek.ini", "this run's settings"), FileError);
  EXPECT_FALSE(ForceDirectories(own_folder + "Backup\\"));
  EXPECT_TRUE(ListDirectory(own_folder, "*", EntryKind::kAll).empty());

  EXPECT_EQ(ReadWide(prepared / L"tavrek.ini"), "the other folder's settings");
  EXPECT_THAT(ListDirectory(folder.Path() + "Tavreka\\", "*", EntryKind::kAll),
              ElementsAre("tavrek.ini"));
  EXPECT_TRUE(fs::is_empty(program));
}

// A folder path of at least `length` characters below `base`, made of names a player might give.
std::string FolderOfLength(const std::string& base, size_t length) {
  std::string folder = base;
  for (int part = 1; folder.size() < length; ++part) {
    folder += "Kampagne " + std::to_string(part) + " der Marineflieger\\";
  }
  return folder;
}

// Every kind of change a pass makes to a campaign's files, in a folder whose paths pass the
// limit: a file just short of it (whose save's temporary is over it), and a folder beyond it.
TEST(WindowsLongPaths, ACampaignFolderBeyondThePlainLimitIsWrittenReadAndRemoved) {
  TempFolder folder;
  const std::string top = folder.Path() + "Tavrek\\";
  // Folder parts are some thirty characters long: the first folder is shorter than 232.
  const std::string near_limit = FolderOfLength(top, 200);
  const std::string beyond_limit = FolderOfLength(top, 270);
  struct Case {
    const char* what;
    std::string campaign;
    std::string squadrons;
  };
  for (const Case& c :
       {Case{"a file path of 255 characters", near_limit,
             near_limit + std::string(255 - near_limit.size() - 7, 's') + ".tavrek"},
        Case{"a folder path over 260 characters", beyond_limit,
             beyond_limit + "squadrons.tavrek"}}) {
    SCOPED_TRACE(c.what);
    const std::string& campaign = c.campaign;
    const std::string& squadrons = c.squadrons;
    const WindowsPathLimit limit;
    ASSERT_TRUE(ForceDirectories(campaign));
    EXPECT_TRUE(DirectoryExists(campaign));
    WriteTextFile(squadrons, "[Squadrons]\r\n");
    WriteTextFile(squadrons, "[Squadrons]\r\nVMF-311\r\n");
    EXPECT_EQ(ReadFileBytes(squadrons), "[Squadrons]\r\nVMF-311\r\n");
    EXPECT_TRUE(ReadStampedTextLines(squadrons).unchanged);
    const std::string name = ExtractFileName(squadrons);
    EXPECT_THAT(ListDirectory(campaign, "*", EntryKind::kAll), ElementsAre(name));

    ASSERT_TRUE(CopyFile(squadrons, campaign + "squadrons.bkl", true));
    ASSERT_TRUE(RenameFile(campaign + "squadrons.bkl", campaign + "squadrons.bak"));
    WriteTextFile(campaign + "new.ini", "new\r\n");
    ASSERT_TRUE(MoveFileReplacing(campaign + "new.ini", campaign + "squadrons.bak"));
    EXPECT_TRUE(LinkFile(campaign + "squadrons.bak", campaign + "linked.bak"));
    EXPECT_TRUE(SameExistingEntry(campaign + "linked.bak", campaign + "SQUADRONS.BAK"));
    EXPECT_TRUE(FlushFolder(campaign));
    ExtendedFile log;
    WriteTextFile(campaign + "tavrekerror.txt", "one\r\n");
    log.Keep(campaign + "tavrekerror.txt", 5);
    EXPECT_TRUE(log.ReplaceTail(campaign + "tavrekerror.txt", 5, 5, "two\r\n"));
    log.Close();
    EXPECT_EQ(ReadFileBytes(campaign + "tavrekerror.txt"), "one\r\ntwo\r\n");
    std::unique_ptr<FolderLock> claim;
    EXPECT_EQ(FolderLock::Claim(campaign, claim), FolderLock::Outcome::kClaimed);
    claim.reset();
    EXPECT_THAT(ListDirectory(campaign, "*", EntryKind::kAll),
                ElementsAre("linked.bak", "squadrons.bak", name, "tavrekerror.txt"));
    ASSERT_TRUE(DeleteFile(campaign + "linked.bak"));
    EXPECT_FALSE(FileExists(campaign + "linked.bak"));

    ASSERT_TRUE(DeleteFolder(top));
    EXPECT_FALSE(DirectoryExists(top));
  }
}

}  // namespace

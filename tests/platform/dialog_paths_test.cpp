/*
 * Checks the path helpers a common file dialog relies on. DialogPathForm turns slashes into
 * backslashes, drops the long-form "\\?\" mark (turning "\\?\UNC\" into "\\"), and trims
 * surrounding spaces and quotes. FitsCommonDialog measures that form against
 * kCommonDialogPathLimit, and NearestFolderWithinDialogLimit walks up a too-long folder to the
 * nearest ancestor that fits. PathTypedInFolder joins a relative typed name onto the dialog's
 * folder and keeps any other name as typed.
 */
#include "platform/dialog_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A folder of the given length (its "\" at the end counted), under C:\Tavrek\.
std::string FolderOfLength(size_t length) {
  std::string folder = "C:\\Tavrek\\";
  // Each round adds a name of up to 40 "k"s and its "\", sized so the last round lands exactly on
  // the length: for 250 the sizes run 10, 51, 92, 133, 174, 215, then a 34-letter name gives 250.
  // Lengths under 10 return the 10-character start unchanged.
  while (folder.size() < length) {
    const size_t name = std::min<size_t>(40, length - folder.size() - 1);
    folder += std::string(std::max<size_t>(name, 1), 'k') + "\\";
  }
  return folder;
}

TEST(CommonDialogPaths, TheDialogGetsPlainPathsWithinItsLimit) {
  struct Case {
    std::string path;
    std::string form;
  };
  const Case cases[] = {
      {"C:/Tavrek/data/", "C:\\Tavrek\\data\\"},
      {"\\\\?\\C:\\Tavrek\\data\\", "C:\\Tavrek\\data\\"},
      {"\\\\?\\UNC\\server\\share\\Tavrek\\", "\\\\server\\share\\Tavrek\\"},
      {"  \"C:\\Program Files\\IL-2\\il2fb.exe\" ", "C:\\Program Files\\IL-2\\il2fb.exe"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DialogPathForm(c.path), c.form) << c.path;

  // The two checks bracket the limit: a folder exactly at it fits, one character more does not.
  EXPECT_TRUE(FitsCommonDialog(FolderOfLength(kCommonDialogPathLimit)));
  EXPECT_FALSE(FitsCommonDialog(FolderOfLength(kCommonDialogPathLimit + 1)));
  // The long form's mark is no part of what the dialog is given.
  EXPECT_TRUE(FitsCommonDialog("\\\\?\\" + FolderOfLength(kCommonDialogPathLimit)));
}

TEST(CommonDialogPaths, ALongFolderGivesTheNearestFolderAboveItThatFits) {
  const std::string fits = FolderOfLength(250);
  ASSERT_EQ(fits.size(), 250u);
  struct Case {
    const char* name;
    std::string folder;
    std::string start;
  };
  // Each folder is cut back at a separator until it fits. A 300-character name under "C:\" leaves
  // only "C:\", and a string with no separator leaves nothing.
  const Case cases[] = {
      {"short", "C:\\Tavrek\\", "C:\\Tavrek\\"},
      {"without its last separator", "C:\\Tavrek", "C:\\Tavrek\\"},
      {"at the limit", FolderOfLength(kCommonDialogPathLimit),
       FolderOfLength(kCommonDialogPathLimit)},
      {"one name too long", fits + std::string(30, 'n') + "\\", fits},
      {"331 characters", fits + std::string(40, 'n') + "\\" + std::string(40, 'm') + "\\", fits},
      {"long form", "\\\\?\\" + fits + std::string(30, 'n') + "\\", fits},
      {"one name longer than the limit", "C:\\" + std::string(300, 'x') + "\\", "C:\\"},
      {"no folder fits", std::string(300, 'x'), ""},
  };
  for (const Case& c : cases) {
    const std::string start = NearestFolderWithinDialogLimit(c.folder);
    EXPECT_EQ(start, c.start) << c.name;
    // The result never exceeds the limit, even when it is empty.
    EXPECT_LE(start.size(), kCommonDialogPathLimit) << c.name;
  }
}

TEST(CommonDialogPaths, ANameTypedInTheDialogStandsForAPathInItsFolderOrForItself) {
  struct Case {
    const char* folder;
    const char* typed;
    const char* path;
  };
  // A relative name is joined with exactly one backslash whether or not the folder ends in one.
  // Drive, quoted, UNC and root-relative names are kept as typed, apart from quotes and slashes.
  const Case cases[] = {
      {"C:\\Games", "il2fb.exe", "C:\\Games\\il2fb.exe"},
      {"C:\\Games\\", "IL-2\\il2fb.exe", "C:\\Games\\IL-2\\il2fb.exe"},
      {"C:\\Games", "D:\\IL-2 1946\\il2fb.exe", "D:\\IL-2 1946\\il2fb.exe"},
      {"C:\\Games", "\"D:\\IL-2 1946\\il2fb.exe\"", "D:\\IL-2 1946\\il2fb.exe"},
      {"C:\\Games", "\\\\server\\games\\il2fb.exe", "\\\\server\\games\\il2fb.exe"},
      {"C:\\Games", "\\IL-2\\il2fb.exe", "\\IL-2\\il2fb.exe"},
      {"C:\\Games", "d:/IL-2/il2fb.exe", "d:\\IL-2\\il2fb.exe"},
  };
  for (const Case& c : cases) EXPECT_EQ(PathTypedInFolder(c.folder, c.typed), c.path) << c.typed;
}

}  // namespace

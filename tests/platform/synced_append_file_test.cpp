// A file made once and extended, kept open in between: what it holds, and what it refuses.

#include "platform/synced_append_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/test_world.h"

namespace {

TEST(SyncedAppendFile, HoldsWhatWasMadeAndEachExtensionInTurn) {
  const TempFolder folder;
  const std::string path = folder.Path() + "record.txt";
  SyncedAppendFile file;
  EXPECT_TRUE(file.Create(path, "Title\r\n"));
  EXPECT_EQ(ReadFileBytes(path), "Title\r\n");
  file.Append("Absent a.txt\r\n");
  file.Append("");
  file.Append("Saved 0 b.txt\r\n");
  // Read while it is still open, as a rollback in the same run reads it.
  EXPECT_EQ(ReadFileBytes(path), "Title\r\nAbsent a.txt\r\nSaved 0 b.txt\r\n");
  file.Close();
  EXPECT_FALSE(file.IsOpen());
  EXPECT_TRUE(DeleteFile(path));
}

TEST(SyncedAppendFile, RefusesAFileAlreadyThereAndAnExtensionOfNone) {
  const TempFolder folder;
  const std::string path = folder.Write("record.txt", "a record of another unit\r\n");
  SyncedAppendFile file;
  EXPECT_THROW(file.Create(path, "Title\r\n"), FileError);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(ReadFileBytes(path), "a record of another unit\r\n");
  EXPECT_THROW(file.Append("Absent a.txt\r\n"), FileError);
  EXPECT_THROW(SyncedAppendFile().Create(folder.Path() + "missing/record.txt", "Title\r\n"),
               FileError);
}

}  // namespace

#include "campaign_data/shared_file_bytes.h"

#include <gtest/gtest.h>

#include <string>

#include "campaign_data/file_read_report.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/write_behind.h"
#include "tests/support/test_world.h"

namespace {

// Every reader of a file in one scope shares its read; the one that blanks a damaged line works
// on a copy, so the text the others share keeps the control character the report names.
TEST(SharedFileBytes, ReadersShareTheScopesReadAndBlankOnlyACopy) {
  TempFolder folder;
  const std::string damaged = "[JG 52]\r\n  skin\x01.bmp\r\n";
  const std::string path = folder.Write("paints.tavrek", damaged);
  FileReadCache cache;
  const FileReadScope scope(cache);
  SharedFileBytes first = ReadSharedFileBytes(path);
  const SharedFileBytes second = ReadSharedFileBytes(path);
  EXPECT_EQ(first.text, damaged);
  EXPECT_EQ(first.text.data(), second.text.data()) << "the second reader copied the text";

  BlankControlCharactersOf(first, InspectFileText(first.text));
  EXPECT_EQ(first.text, "[JG 52]\r\n  skin .bmp\r\n");
  EXPECT_EQ(second.text, damaged);
  EXPECT_EQ(cache.Lines(path)->Bytes(), damaged);

  // A clean text stays the shared one.
  SharedFileBytes clean = ReadSharedFileBytes(folder.Write("noseart.tavrek", "[JG 52]\r\n"));
  const char* const shared = clean.text.data();
  BlankControlCharactersOf(clean, InspectFileText(clean.text));
  EXPECT_EQ(clean.text.data(), shared);
}

TEST(SharedFileBytes, AHeldBackWriteIsReadAsSavedAndAMissingFileFails) {
  TempFolder folder;
  const std::string path = folder.Write("pilot.tavrek", "on disk\r\n");
  WriteBehind writes;
  {
    WriteBehindUnit unit(writes);
    writes.Write(path, "saved\r\n");
    EXPECT_EQ(SavedOrDiskBytes(writes, path).text, "saved\r\n");
    EXPECT_EQ(ReadSharedFileBytes(path).text, "on disk\r\n");
  }
  EXPECT_EQ(SavedOrDiskBytes(writes, path).text, "on disk\r\n") << "an unfinished unit is dropped";
  EXPECT_THROW(ReadSharedFileBytes(folder.Path() + "missing.tavrek"), FileError);
  FileReadCache cache;
  const FileReadScope scope(cache);
  EXPECT_THROW(ReadSharedFileBytes(folder.Path() + "missing.tavrek"), FileError);
}

}  // namespace

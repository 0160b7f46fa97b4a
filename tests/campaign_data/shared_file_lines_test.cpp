#include "campaign_data/shared_file_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign_data/file_read_report.h"
#include "campaign_data/record_counts.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/write_behind.h"
#include "tests/support/line_copies.h"
#include "tests/support/test_world.h"

namespace {

// Every reader of a file in one scope shares its read; the one that blanks a damaged line works
// on a copy, so the text the others share keeps the control character the report names.
TEST(SharedFileLines, ReadersShareTheScopesReadAndBlankOnlyACopy) {
  TempFolder folder;
  const std::string damaged = "[JG 52]\r\n  skin\x01.bmp\r\n";
  const std::string path = folder.Write("paints.tavrek", damaged);
  FileReadCache cache;
  const FileReadScope scope(cache);
  std::shared_ptr<const TextLines> first = ReadSharedFileLines(path);
  const std::shared_ptr<const TextLines> second = ReadSharedFileLines(path);
  EXPECT_EQ(first->Bytes(), damaged);
  EXPECT_EQ(first, second) << "the second reader read or split the file again";

  BlankControlCharactersOf(first, InspectFileText(first->Bytes()));
  EXPECT_EQ(LineCopies(*first), (std::vector<std::string>{"[JG 52]", "  skin .bmp"}));
  EXPECT_EQ(second->Bytes(), damaged);
  EXPECT_EQ(cache.Lines(path)->Bytes(), damaged);

  // A clean text stays the shared one.
  std::shared_ptr<const TextLines> clean =
      ReadSharedFileLines(folder.Write("noseart.tavrek", "[JG 52]\r\n"));
  const std::shared_ptr<const TextLines> shared = clean;
  BlankControlCharactersOf(clean, InspectFileText(clean->Bytes()));
  EXPECT_EQ(clean, shared);
}

TEST(SharedFileLines, AHeldBackWriteIsReadAsSavedAndAMissingFileFails) {
  TempFolder folder;
  const std::string path = folder.Write("pilot.tavrek", "on disk\r\n");
  WriteBehind writes;
  {
    WriteBehindUnit unit(writes);
    writes.Write(path, "saved\r\n");
    EXPECT_EQ(SavedOrDiskLines(writes, path)->Bytes(), "saved\r\n");
    // Every read finds what was saved; the disk has the file as it was till the unit ends.
    EXPECT_EQ(ReadSharedFileLines(path)->Bytes(), "saved\r\n");
    EXPECT_EQ(DiskBytes(path), "on disk\r\n");
  }
  EXPECT_EQ(SavedOrDiskLines(writes, path)->Bytes(), "on disk\r\n")
      << "an unfinished unit is dropped";
  EXPECT_THROW(ReadSharedFileLines(folder.Path() + "missing.tavrek"), FileError);
  FileReadCache cache;
  const FileReadScope scope(cache);
  EXPECT_THROW(ReadSharedFileLines(folder.Path() + "missing.tavrek"), FileError);
}

// The count over lines already split is the count over the text, whatever its line ends, a
// header's place in the line, a Ctrl-Z or a byte-order mark.
TEST(PilotLinesIn, SplitLinesCountAsTheText) {
  for (const std::string text :
       {"", "[A]", "a\r\n[A]\r\nb\r\nc", "[A]\rb\r\rc\n [B]x\r\nd\n", "[A]\r\nb\x1a\r\nc\r\n",
        "\xEF\xBB\xBF[A]\nb\n\n", "x[A]\r\n\r\n[B]\r\ny"}) {
    EXPECT_EQ(PilotLinesIn(TextLines(text)), PilotLinesIn(std::string_view(text))) << text;
  }
  EXPECT_EQ(PilotLinesIn(TextLines(std::string("a\r\n[A]\r\nb\r\nc"))), 2);
}

}  // namespace

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/content_digest.h"
#include "platform/errors.h"
#include "platform/extended_file.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/hard_link.h"
#include "platform/synced_append_file.h"
#include "platform/text_file.h"
#include "platform/text_file_disk.h"
#include "platform/write_behind.h"
#include "tests/support/line_copies.h"
#include "tests/support/test_world.h"

namespace {

TEST(TextLines, SplitAsTheLineListAndStayValidWhenMoved) {
  for (const std::string text :
       {"", "one", "a\r\nb\r\n", "a\rb\r", "a\n\nb", "a\r\r\nb", "\n", "a\r\nb\x1a\r\nc",
        "\x1a"
        "a",
        "short\r\nK\xF6ln\r\nlast line without an end",
        "\xEF\xBB\xBF"
        "a\r\nb",
        "\r\n\r\n", "a\n\rb\r", "\r", "a\x1a",
        // A line ends where its line end starts, wherever the next line starts.
        "\xEF\xBB\xBF", "\xEF\xBB\xBF\r\n", "\xEF\xBB\xBF\n\r", "\n\n\r", "\r\r", "a\r\x1a",
        "a\r\n\x1a\n", "ab\rc\n\r\nd", "\t\r\n\t",
        // Line ends all of one size, an unended last line among them, or of both sizes.
        "a\r\nbc", "a\nb\rcd", "ab\n\r", "a\r\nb\nc\r", "a\r\n\nb", "a\nb\r\n", "\r\n\r"}) {
    TextLines lines(text);
    const TextLines moved = std::move(lines);
    EXPECT_EQ(LineCopies(moved), SplitTextLines(text)) << text;
  }
}

// A reader of many files splits each through one room that the last split left as it was:
// whatever the room held, the lines and what was noted of them are those of a split alone.
TEST(TextLines, SplitThroughAKeptRoomAsAlone) {
  std::string long_crlf;
  std::string long_lf;
  for (int line = 0; line < 300; ++line) {
    long_crlf += "[A" + std::to_string(line) + " to B]\r\n";
    long_lf += std::to_string(line) + "\n";
  }
  const std::string texts[] = {long_crlf,
                               "one",
                               "",
                               long_lf + "unended",
                               "a\r\nb\x1a\r\nc",
                               "\xEF\xBB\xBF"
                               "a\r\nb",
                               long_crlf + "x\x01y\r\n",
                               "one\ntw\ro\n",
                               "a\nb\rcd",
                               "\r\n\r",
                               long_lf.substr(0, 40),
                               "\xEF\xBB\xBF"};
  LineStartsRoom room;
  for (const std::string& text : texts) {
    const auto bytes = std::make_shared<const std::string>(text);
    const TextLines through_room(bytes, *bytes, room);
    const TextLines alone(text);
    EXPECT_EQ(LineCopies(through_room), LineCopies(alone)) << testing::PrintToString(text);
    EXPECT_EQ(through_room.size(), alone.size()) << testing::PrintToString(text);
    EXPECT_EQ(through_room.HoldsControlCharacter(), alone.HoldsControlCharacter());
    EXPECT_EQ(through_room.HoldsLoneCarriageReturnAmongLineFeeds(),
              alone.HoldsLoneCarriageReturnAmongLineFeeds());
    EXPECT_EQ(through_room.LineOrEmpty(alone.size()), "");
  }
}

// The lines of a text as a walk over its bytes one by one finds them: a line ends at CR, LF or
// CR LF.
std::vector<std::string> LinesByteByByte(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    const char c = text[at++];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (c == '\r' && at < text.size() && text[at] == '\n') ++at;
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

std::vector<std::string> EachTextLine(std::string_view text) {
  std::vector<std::string> lines;
  ForEachTextLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TEST(ForEachTextLine, EndsEachLineWhereAWalkOverItsBytesDoes) {
  // Every text of up to six characters drawn from a letter and both line-end characters, then
  // long texts of one kind of line end each.
  constexpr std::string_view kCharacters = "a\r\n";
  std::vector<std::string> texts{""};
  for (size_t first = 0; first < texts.size() && texts[first].size() < 6; ++first) {
    for (const char c : kCharacters) texts.push_back(texts[first] + c);
  }
  for (const std::string_view end : {"\r", "\n", "\r\n", "\n\r"}) {
    std::string text;
    for (int line = 0; line < 300; ++line) text.append("line ").append(end);
    texts.push_back(text + "last");
  }
  for (const std::string& text : texts) {
    EXPECT_EQ(EachTextLine(text), LinesByteByByte(text)) << testing::PrintToString(text);
  }
}

TEST(TextLines, NotesControlCharactersAndLoneCarriageReturnsBeforeTheEndOfText) {
  const struct {
    std::string text;
    bool control;
    bool lone_cr_among_lfs;
  } cases[] = {
      {"", false, false},
      {"one\ttwo\r\n", false, false},
      {"one\x01\r\n", true, false},
      {std::string("o\0ne", 4), true, false},
      {"one\r\n\x1a\x01", false, false},
      {"one\rtwo\rthree\r", false, false},
      {"one\ntw\ro\n", false, true},
      {"one\r\ntwo\r", false, false},
      {"o\rne\x1a\n", false, false},
      {"one\r\r\ntwo", false, true},
      {"\xEF\xBB\xBFone\x1b\r\n", true, false},
  };
  for (const auto& c : cases) {
    const TextLines lines(c.text);
    EXPECT_EQ(lines.HoldsControlCharacter(), c.control) << testing::PrintToString(c.text);
    EXPECT_EQ(lines.HoldsLoneCarriageReturnAmongLineFeeds(), c.lone_cr_among_lfs)
        << testing::PrintToString(c.text);
  }
}

TEST(TextLines, LinesPastTheLastReadAsEmpty) {
  const TextLines lines(std::string("a\r\nb\r\n"));
  EXPECT_EQ(lines.LineOrEmpty(1), "b");
  EXPECT_EQ(lines.LineOrEmpty(2), "");
}

TEST(TextLines, ReadFromAFileAsTheLineListReadsIt) {
  TempFolder folder;
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "[A" + std::to_string(i) + " to B]\r\n1.00 2.00 3\n";
  const std::string path = folder.Write("big.rds", text);
  EXPECT_EQ(LineCopies(ReadTextLineViews(path)), ReadTextLines(path));
  EXPECT_EQ(ReadFileBytes(path), text);
  EXPECT_THROW(ReadTextLineViews(folder.Path() + "missing.rds"), FileError);
  // A copy keeps the bytes it views when the lines it was copied from are gone.
  TextLines copy;
  {
    const TextLines read = ReadTextLineViews(path);
    copy = read;
  }
  EXPECT_EQ(LineCopies(copy), ReadTextLines(path));
  // A file whose size says nothing of its text (the kernel's own files give 0) is read whole.
  const std::string version = "/proc/version";
  if (::access(version.c_str(), R_OK) == 0) {
    const TextLines lines = ReadTextLineViews(version);
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(LineCopies(lines), ReadTextLines(version));
  }
}

TEST(FileReadCache, WithinAScopeAFileIsReadOnceWhileItStaysTheSame) {
  TempFolder folder;
  const std::string path = folder.Write("armor.tavrek", "T34\r\n");
  FileReadCache cache;
  const auto outside = cache.Lines(path);
  EXPECT_NE(cache.Lines(path), outside) << "outside a scope every read goes to the disk";
  {
    const FileReadScope scope(cache);
    const auto first = cache.Lines(path);
    EXPECT_EQ(cache.Lines(path), first);
    {
      const FileReadScope inner(cache);
      EXPECT_EQ(cache.Lines(path), first);
    }
    EXPECT_EQ(cache.Lines(path), first) << "an inner scope keeps the outer one's files";
    WriteTextFile(path, "T34_85\r\n");
    const auto changed = cache.Lines(path);
    ASSERT_EQ(changed->size(), 1u);
    EXPECT_EQ((*changed)[0], "T34_85");
    ::unlink(path.c_str());
    EXPECT_THROW(cache.Lines(path), FileError);
  }
}

std::string FailureOf(void (*read)(const std::string&), const std::string& path) {
  try {
    read(path);
  } catch (const FileError& error) {
    return error.what();
  }
  return "";
}

// A reader that asks the file layer itself for a file gets, within a scope, the bytes the scope's
// cache read once, under any spelling of the path; a file changed since is read again, and one
// that cannot be read fails as it does outside a scope.
TEST(FileReadCache, DirectReadsWithinAScopeShareOneReadOfTheFile) {
  TempFolder folder;
  const std::string text = "\xEF\xBB\xBFP1\r\nP2\x1a rest";
  const std::string path = folder.Write("paints.tavrek", text);
  const std::string other_spelling = folder.Path() + "PAINTS.tavrek";
  const auto read_lines = [](const std::string& read_path) { ReadTextLines(read_path); };
  const std::string missing = folder.Path() + "noseart.tavrek";
  const auto bytes_of = [](const TextLines& lines) { return lines.Bytes().data(); };
  EXPECT_NE(bytes_of(ReadTextLineViews(path)), bytes_of(ReadTextLineViews(path)))
      << "outside a scope every read goes to the disk";
  const std::string failure_outside = FailureOf(read_lines, missing);
  FileReadCache cache;
  const FileReadScope scope(cache);
  const TextLines first = ReadTextLineViews(path);
  EXPECT_EQ(bytes_of(ReadTextLineViews(other_spelling)), bytes_of(first));
  EXPECT_EQ(bytes_of(*cache.Lines(path)), bytes_of(first));
  EXPECT_EQ(ReadTextLines(path), (std::vector<std::string>{"P1", "P2"}));
  EXPECT_EQ(ReadFileBytes(other_spelling), text);
  folder.Write("paints.tavrek", "P3\r\n");
  EXPECT_EQ(ReadTextLines(path), (std::vector<std::string>{"P3"}));
  EXPECT_EQ(ReadFileBytes(path), "P3\r\n");
  EXPECT_EQ(FailureOf(read_lines, missing), failure_outside);
  EXPECT_NE(failure_outside.find(missing), std::string::npos);
}

// What the operation reads of a file it then writes or removes itself is let go at once, not
// kept until the operation ends; a write that leaves the bytes as they were keeps it.
TEST(FileReadCache, AFileTheOperationWritesOrRemovesIsLetGoAtOnce) {
  TempFolder folder;
  const std::string path = folder.Write("stationary.tavrek", "a\r\n");
  const std::string other = folder.Write("territory.tavrek", "b\r\n");
  FileReadCache cache;
  const FileReadScope scope(cache);
  std::weak_ptr<const TextLines> rewritten;
  std::weak_ptr<const TextLines> kept;
  {
    const FileReadScope inner(cache);
    rewritten = cache.Lines(path);
    kept = cache.Lines(other);
  }
  ASSERT_FALSE(rewritten.expired()) << "the open scope keeps what it read";
  WriteTextFile(path, "a changed\r\n");
  EXPECT_TRUE(rewritten.expired());
  WriteTextFile(other, "b\r\n");
  EXPECT_FALSE(kept.expired());
  EXPECT_EQ(LineCopies(*cache.Lines(path)), (std::vector<std::string>{"a changed"}));
  DeleteFile(other);
  EXPECT_TRUE(kept.expired());
}

}  // namespace

namespace {

unsigned long long InodeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  return info.st_ino;
}

}  // namespace

TEST(FileReadCache, AFileChangedInPlaceBySomeoneElseIsReadAnew) {
  TempFolder folder;
  const std::string path = folder.Write("armor.tavrek", "T34\r\n");
  FileReadCache cache;
  const FileReadScope scope(cache);
  ASSERT_EQ(cache.Lines(path)->size(), 1u);
  folder.Write("armor.tavrek", "T34\r\nKV1\r\n");
  EXPECT_EQ(LineCopies(*cache.Lines(path)), (std::vector<std::string>{"T34", "KV1"}));
}

// Within an operation that keeps what it learns of the folders, a file read is looked at once in
// each stretch of it: only the program changes the files meanwhile, and it tells the cache of its
// own writes, appends to a file it holds open among them. What someone else changed is seen once
// the operation has forgotten what it knew.
TEST(FileReadCache, WithinAnOperationAFileReadIsLookedAtOnce) {
  TempFolder folder;
  const std::string armor = folder.Write("armor.tavrek", "T34\r\n");
  const std::string log = folder.Write("run.txt", "one\r\n\r\n");
  const std::string record = folder.Path() + "record.txt";
  FileReadCache cache;
  FolderCache folders;
  const FileReadScope scope(cache);
  SyncedAppendFile appended;
  ExtendedFile extended;
  std::shared_ptr<const TextLines> first;
  {
    const FolderCacheScope operation(folders);
    first = cache.Lines(armor);
    folder.Write("armor.tavrek", "KV1\r\n");
    EXPECT_EQ(cache.Lines(armor), first);

    appended.Create(record, "Saved 0\r\n");
    EXPECT_EQ(LineCopies(*cache.Lines(record)), (std::vector<std::string>{"Saved 0"}));
    appended.Append("Saved 1\r\n");
    EXPECT_EQ(LineCopies(*cache.Lines(record)), (std::vector<std::string>{"Saved 0", "Saved 1"}));

    extended.Keep(log, 7);
    EXPECT_EQ(LineCopies(*cache.Lines(log)), (std::vector<std::string>{"one", ""}));
    ASSERT_TRUE(extended.ReplaceTail(log, 7, 5, "two\r\n\r\n"));
    EXPECT_EQ(LineCopies(*cache.Lines(log)), (std::vector<std::string>{"one", "two", ""}));

    folders.Clear();
    EXPECT_EQ(LineCopies(*cache.Lines(armor)), (std::vector<std::string>{"KV1"}));
    folder.Write("armor.tavrek", "IS2\r\n");
  }
  const FolderCacheScope next(folders);
  EXPECT_EQ(LineCopies(*cache.Lines(armor)), (std::vector<std::string>{"IS2"}));
}

// A stretch of one form's operation vouches for nothing in another form's, even one opened within
// it: what someone else changed meanwhile is seen there.
TEST(FileReadCache, AStretchOfOneFolderCacheVouchesForNoOther) {
  TempFolder folder;
  const std::string armor = folder.Write("armor.tavrek", "T34\r\n");
  FileReadCache cache;
  FolderCache outer_form, inner_form;
  const FileReadScope scope(cache);
  const FolderCacheScope outer(outer_form);
  ASSERT_EQ(cache.Lines(armor)->size(), 1u);
  const FolderCacheScope inner(inner_form);
  folder.Write("armor.tavrek", "T34\r\nKV1\r\n");
  EXPECT_EQ(LineCopies(*cache.Lines(armor)), (std::vector<std::string>{"T34", "KV1"}));
}

// A read is kept by the file's stamp only when it ended at the size the stamp gave: a file whose
// stamp does not tell its length (a system file that reads as more than its size says) is read
// anew each time.
TEST(FileReadCache, AReadKeptByItsStampEndedWhereTheStampSaid) {
  TempFolder folder;
  const std::string path = folder.Write("armor.tavrek", "T34\r\nKV1\r\n");
  const StampedTextLines read = ReadStampedTextLines(path);
  EXPECT_TRUE(read.unchanged);
  EXPECT_EQ(read.stamp.size, 10u);
  EXPECT_EQ(LineCopies(read.lines), (std::vector<std::string>{"T34", "KV1"}));
  const StampedTextLines empty = ReadStampedTextLines(folder.Write("offmap.tavrek", ""));
  EXPECT_TRUE(empty.unchanged);
  EXPECT_TRUE(empty.lines.empty());
  const std::string version = "/proc/version";
  if (::access(version.c_str(), R_OK) != 0) return;
  const StampedTextLines system_file = ReadStampedTextLines(version);
  EXPECT_FALSE(system_file.lines.empty());
  EXPECT_FALSE(system_file.unchanged) << "its stamp gives no size";
  FileReadCache cache;
  const FileReadScope scope(cache);
  EXPECT_NE(cache.Lines(version), cache.Lines(version));
  EXPECT_EQ(cache.Lines(path), cache.Lines(path));
}

// A pass keeps each file it may change under a second name before it starts: that changes the
// file's change time, not its bytes, so what the operation read of the file before is still the
// file. A change someone else made before or after the new name is still seen.
TEST(FileReadCache, ASecondNameGivenToAFileKeepsWhatWasReadOfIt) {
  TempFolder folder;
  const std::string path = folder.Write("pilot.tavrek", "001 Lee\r\n");
  const std::string changed_before = folder.Write("paints.tavrek", "1default.bmp\r\n");
  // Old enough for the new name to give both files change times of their own.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  FileReadCache cache;
  const FileReadScope scope(cache);
  const auto first = cache.Lines(path);
  const auto paints = cache.Lines(changed_before);
  folder.Write("paints.tavrek", "2default.bmp\r\n");
  ASSERT_TRUE(LinkFile(path, folder.Path() + "snapshot_0"));
  ASSERT_TRUE(LinkFile(changed_before, folder.Path() + "snapshot_1"));
  EXPECT_EQ(cache.Lines(path), first) << "read again after the file got a second name";
  EXPECT_EQ(LineCopies(*cache.Lines(changed_before)), (std::vector<std::string>{"2default.bmp"}));
  folder.Write("pilot.tavrek", "002 Lee\r\n");
  EXPECT_EQ(LineCopies(*cache.Lines(path)), (std::vector<std::string>{"002 Lee"}));
}

// The digest of a file as saved speaks of the bytes it holds now, however often it was asked for
// before: after a change of the same size, under a write a unit holds back, and once the unit is
// given up.
TEST(FileReadCache, TheDigestOfASavedFileIsThatOfTheBytesItHoldsNow) {
  TempFolder folder;
  const std::string path = folder.Write("pilot.tavrek", "001 Lee\r\n");
  FileReadCache cache;
  const auto digest_is_of = [&cache, &path](const std::string& bytes) {
    const std::optional<FileReadCache::SavedDigest> saved = cache.SavedDigestOf(path);
    return saved && saved->size == bytes.size() && saved->digest == ContentDigest(bytes);
  };
  EXPECT_TRUE(digest_is_of("001 Lee\r\n"));
  EXPECT_FALSE(cache.SavedDigestOf(folder.Path() + "paints.tavrek"));
  const FileReadScope scope(cache);
  const auto first_read = cache.Lines(path);
  EXPECT_TRUE(digest_is_of("001 Lee\r\n"));
  EXPECT_TRUE(digest_is_of("001 Lee\r\n"));
  // Old enough for the change to give the file times of its own.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  folder.Write("pilot.tavrek", "002 Lee\r\n");
  EXPECT_TRUE(digest_is_of("002 Lee\r\n"));
  WriteBehind writes;
  {
    const WriteBehindUnit unit(writes);
    writes.Write(path, "003 Lee\r\n");
    EXPECT_TRUE(digest_is_of("003 Lee\r\n"));
    writes.Write(path, "004 Lee Spencer\r\n");
    EXPECT_TRUE(digest_is_of("004 Lee Spencer\r\n"));
  }
  EXPECT_TRUE(digest_is_of("002 Lee\r\n"));
}

// Within an operation, writing the bytes a file was seen to hold leaves it alone, as long as the
// file was not changed since; a change by someone else, even of the same size, is written over.
TEST(TextFiles, AnOperationWritesOverAFileChangedSinceItWasSeen) {
  TempFolder folder;
  const std::string path = folder.Write("tavrek.ini", "abc\r\n");
  const std::string asked = folder.Path() + "TAVREK.INI";
  // Old enough for its times to tell every later change.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  FolderCache folders;
  const FolderCacheScope operation(folders);
  const auto inode = InodeOf(path);
  WriteTextFile(asked, "abc\r\n");
  WriteTextFile(asked, "abc\r\n");
  EXPECT_EQ(InodeOf(path), inode);
  folder.Write("tavrek.ini", "xyz\r\n");
  WriteTextFile(asked, "abc\r\n");
  EXPECT_EQ(folder.Read("tavrek.ini"), "abc\r\n");
  // Just written: changed again within the same clock tick, it keeps its times.
  WriteTextFile(asked, "abc\r\n");
  folder.Write("tavrek.ini", "xyz\r\n");
  WriteTextFile(asked, "abc\r\n");
  EXPECT_EQ(folder.Read("tavrek.ini"), "abc\r\n");
}

#include "platform/write_behind.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/change_watch.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/test_world.h"

namespace {

// The stamp of a file that exists; a write replaces the file, which changes its stamp.
FileStamp Stamp(const std::string& path) {
  FileStamp stamp;
  EXPECT_TRUE(StampOfPath(ResolvePath(path), stamp)) << path;
  return stamp;
}

// Two campaign files on disk and the write-behind of the files.
struct KeptFiles {
  TempFolder folder;
  std::string roster = folder.Write("pilot.tavrek", "old roster\r\n");
  std::string columns = folder.Write("columns.tavrek", "old columns\r\n");
  WriteBehind writes;
};

// Within a unit the files stay untouched however often they are saved; the outermost unit
// writes each once, with what was saved last, when it completes.
TEST(WriteBehind, AUnitWritesEachFileOnceWithItsLastSaveWhenItCompletes) {
  KeptFiles f;
  const FileStamp roster_before = Stamp(f.roster);
  const FileStamp columns_before = Stamp(f.columns);
  {
    WriteBehindUnit unit(f.writes);
    f.writes.Write(f.roster, "first\r\n");
    f.writes.Write(f.columns, "columns\r\n");
    f.writes.Write(f.roster, "second\r\n");
    {
      WriteBehindUnit inner(f.writes);
      f.writes.Write(f.roster, "third\r\n");
      inner.Complete();
    }
    EXPECT_EQ(Stamp(f.roster), roster_before);
    EXPECT_EQ(Stamp(f.columns), columns_before);
    EXPECT_EQ(DiskBytes(f.roster), "old roster\r\n");
    unit.Complete();
    EXPECT_EQ(f.writes.Kept(f.roster), nullptr);
  }
  EXPECT_EQ(ReadFileBytes(f.roster), "third\r\n");
  EXPECT_EQ(ReadFileBytes(f.columns), "columns\r\n");
  // Outside a unit a save is written at once.
  f.writes.Write(f.columns, "at once\r\n");
  EXPECT_EQ(ReadFileBytes(f.columns), "at once\r\n");
}

// A unit that fails (ends without completing) leaves every file as it was, and keeps nothing
// for the next one.
// A save of the bytes already held keeps the text held for them, and what was made of it (its
// lines, the digest of the saved bytes): nothing is made again. A save of other bytes holds those,
// and no digest of the bytes before is taken for them.
TEST(WriteBehind, TheSameBytesSavedAgainKeepTheirHeldText) {
  KeptFiles f;
  FileReadCache reads;
  WriteBehindUnit unit(f.writes);
  f.writes.Write(f.roster, "roster\r\n");
  const std::shared_ptr<const std::string> held = f.writes.Kept(f.roster);
  const std::shared_ptr<const TextLines> lines = f.writes.KeptLines(f.roster);
  const std::optional<FileReadCache::SavedDigest> digest = reads.SavedDigestOf(f.roster);
  ASSERT_TRUE(digest.has_value());
  const std::uint64_t version = f.writes.Version(f.roster);

  f.writes.Write(f.roster, std::string(*held));
  EXPECT_EQ(f.writes.Kept(f.roster), held);
  EXPECT_EQ(f.writes.KeptLines(f.roster), lines);
  EXPECT_NE(f.writes.Version(f.roster), version);

  f.writes.Write(f.roster, "roster!\r\n");
  EXPECT_EQ(*f.writes.Kept(f.roster), "roster!\r\n");
  EXPECT_EQ(f.writes.KeptLines(f.roster)->LineOrEmpty(0), "roster!");
  EXPECT_NE(reads.SavedDigestOf(f.roster)->digest, digest->digest);
  unit.Complete();
  EXPECT_EQ(DiskBytes(f.roster), "roster!\r\n");
}

TEST(WriteBehind, AUnitThatEndsWithoutCompletingWritesNothing) {
  KeptFiles f;
  const FileStamp before = Stamp(f.roster);
  {
    WriteBehindUnit unit(f.writes);
    f.writes.Write(f.roster, "lost\r\n");
  }
  EXPECT_EQ(Stamp(f.roster), before);
  EXPECT_EQ(f.writes.Kept(f.roster), nullptr);
  EXPECT_FALSE(f.writes.HoldsAny());
  WriteBehindUnit next(f.writes);
  next.Complete();
  EXPECT_EQ(ReadFileBytes(f.roster), "old roster\r\n");
}

// Whoever reads or copies a file within the unit finds what was saved last, whatever spelling of
// its path either side uses; files nobody saved read from the disk.
TEST(WriteBehind, ReadsAndCopiesFindWhatWasSaved) {
  struct Case {
    const char* what;
    std::function<std::string(KeptFiles&, const std::string& path)> read;
  };
  const Case cases[] = {
      {"a read through the file read cache",
       [](KeptFiles&, const std::string& path) {
         FileReadCache reads;
         const FileReadScope scope(reads);
         return std::string(reads.Lines(path)->Bytes());
       }},
      {"a read of its bytes",
       [](KeptFiles& f, const std::string& path) { return f.writes.Bytes(path); }},
      {"a copy",
       [](KeptFiles& f, const std::string& path) {
         const std::string copy = f.folder.Path() + "backup.bkl";
         EXPECT_TRUE(f.writes.Copy(path, copy, false));
         return ReadFileBytes(copy);
       }},
  };
  for (const Case& c : cases) {
    KeptFiles f;
    WriteBehindUnit unit(f.writes);
    f.writes.Write(f.roster, "saved\r\nroster\r\n");
    EXPECT_EQ(c.read(f, f.roster), "saved\r\nroster\r\n") << c.what;
    EXPECT_EQ(c.read(f, f.folder.Path() + "PILOT.tavrek"), "saved\r\nroster\r\n") << c.what;
    EXPECT_EQ(c.read(f, f.columns), "old columns\r\n") << c.what;
    EXPECT_EQ(DiskBytes(f.roster), "old roster\r\n") << c.what;
  }
}

TEST(WriteBehind, ACopyThatMustNotReplaceATargetLeavesIt) {
  KeptFiles f;
  WriteBehindUnit unit(f.writes);
  f.writes.Write(f.roster, "saved\r\n");
  EXPECT_FALSE(f.writes.Copy(f.roster, f.columns, true));
  EXPECT_EQ(ReadFileBytes(f.columns), "old columns\r\n");
}

// A file that is not there yet is written at once: a look for it finds it.
TEST(WriteBehind, AFileNotThereYetIsWrittenAtOnce) {
  KeptFiles f;
  const std::string territory = f.folder.Path() + "territory.tavrek";
  WriteBehindUnit unit(f.writes);
  f.writes.Write(territory, "new\r\n");
  ASSERT_TRUE(FileExists(territory));
  EXPECT_EQ(ReadFileBytes(territory), "new\r\n");
  // Once there, it is kept like any other.
  f.writes.Write(territory, "newer\r\n");
  EXPECT_EQ(DiskBytes(territory), "new\r\n");
  unit.Complete();
  EXPECT_EQ(ReadFileBytes(territory), "newer\r\n");
}

// A save made when needed: within a unit its text is made once, from what the table holds at
// the time, when a reader first asks for one of its files or when the unit's writes are made.
// Saving again before that supersedes it without making it; each file keeps its place in the
// order of the writes from the first save; a plain write of one of its files comes after it.
TEST(WriteBehind, ASaveMadeWhenNeededIsMadeOnceFromTheTableAsItThenStands) {
  KeptFiles f;
  std::string table = "one";
  int made = 0;
  const auto save = [&f, &table, &made] {
    return f.writes.WriteWhenNeeded({f.roster, f.columns}, [&f, &table, &made] {
      ++made;
      f.writes.Write(f.roster, "roster " + table + "\r\n");
      f.writes.Write(f.columns, "columns " + table + "\r\n");
    });
  };
  {
    WriteBehindUnit unit(f.writes);
    const std::uint64_t first = save();
    EXPECT_NE(first, 0u);
    EXPECT_EQ(f.writes.Version(f.roster), first);
    table = "two";
    const std::uint64_t second = save();
    EXPECT_NE(second, first);
    table = "three";
    EXPECT_EQ(made, 0) << "saved twice, made not yet";
    EXPECT_EQ(DiskBytes(f.roster), "old roster\r\n");
    // A read makes it, of the table as it stands, and takes what it made.
    EXPECT_EQ(ReadFileBytes(f.columns), "columns three\r\n");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(f.writes.Version(f.columns), second) << "the save made keeps its version";
    EXPECT_EQ(*f.writes.Kept(f.roster), "roster three\r\n");
    table = "four";
    save();
    f.writes.Write(f.columns, "written after\r\n");
    EXPECT_EQ(made, 2) << "a plain write after it makes the save first";
    EXPECT_EQ(*f.writes.Kept(f.roster), "roster four\r\n");
    table = "five";
    save();
    unit.Complete();
    EXPECT_EQ(made, 3);
  }
  EXPECT_EQ(ReadFileBytes(f.roster), "roster five\r\n");
  EXPECT_EQ(ReadFileBytes(f.columns), "columns five\r\n");
  // Each save made counts once for each of its files; the plain write counts too.
  ASSERT_EQ(f.writes.SavesInUnit().size(), 2u);
  EXPECT_EQ(f.writes.SavesInUnit()[0].second, 3);
  EXPECT_EQ(f.writes.SavesInUnit()[1].second, 4);

  // Outside a unit, and while one of its files is not there yet, it is made at once.
  table = "six";
  EXPECT_EQ(save(), 0u);
  EXPECT_EQ(made, 4);
  EXPECT_EQ(ReadFileBytes(f.roster), "roster six\r\n");
  const std::string territory = f.folder.Path() + "territory.tavrek";
  WriteBehindUnit unit(f.writes);
  EXPECT_EQ(f.writes.WriteWhenNeeded({territory},
                                     [&f, &territory] { f.writes.Write(territory, "new\r\n"); }),
            0u);
  EXPECT_EQ(ReadFileBytes(territory), "new\r\n");
}

// A save that a failing unit never needed is never made: the files stay as they were.
TEST(WriteBehind, ASaveMadeWhenNeededOfAUnitThatFailsIsNeverMade) {
  KeptFiles f;
  bool made = false;
  {
    WriteBehindUnit unit(f.writes);
    f.writes.WriteWhenNeeded({f.roster}, [&f, &made] {
      made = true;
      f.writes.Write(f.roster, "lost\r\n");
    });
  }
  EXPECT_FALSE(made);
  EXPECT_EQ(ReadFileBytes(f.roster), "old roster\r\n");
}

// A step that changes a file otherwise than by saving it (writes it whole, copies or moves another
// file over it, removes or renames it or its folder) changes the file as it was saved last: the
// end of the unit does not undo the change with the write it held back for the file.
TEST(WriteBehind, AChangeToAFileWhoseWriteIsHeldIsNotUndoneByIt) {
  struct Case {
    const char* change;
    std::function<bool(const std::string& file, const std::string& other)> make;
    const char* file_after;  // nullptr: no file there
    const char* moved_after;
  };
  const Case cases[] = {
      {"written whole",
       [](const std::string& file, const std::string&) {
         WriteTextFile(file, "written\r\n");
         return true;
       },
       "written\r\n", nullptr},
      {"copied over",
       [](const std::string& file, const std::string& other) {
         return CopyFile(other, file, false);
       },
       "other\r\n", nullptr},
      {"moved over",
       [](const std::string& file, const std::string& other) {
         return MoveFileReplacing(other, file);
       },
       "other\r\n", nullptr},
      {"removed", [](const std::string& file, const std::string&) { return DeleteFile(file); },
       nullptr, nullptr},
      {"renamed",
       [](const std::string& file, const std::string&) {
         return RenameFile(file, file + ".moved");
       },
       nullptr, "saved\r\n"},
      {"removed with its folder",
       [](const std::string& file, const std::string&) {
         return DeleteFolder(ExtractFilePath(file));
       },
       nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TempFolder folder;
    const std::string file = folder.Write("campaign/campaign.tavrek", "on disk\r\n");
    const std::string other = folder.Write("other.txt", "other\r\n");
    WriteBehind writes;
    {
      WriteBehindUnit unit(writes);
      writes.Write(file, "saved\r\n");
      ASSERT_TRUE(c.make(file, other));
      unit.Complete();
    }
    const auto on_disk = [](const std::string& path) -> std::optional<std::string> {
      if (!FileExists(path)) return std::nullopt;
      return ReadFileBytes(path);
    };
    const auto expected = [](const char* bytes) {
      return bytes == nullptr ? std::nullopt : std::optional<std::string>(bytes);
    };
    EXPECT_EQ(on_disk(file), expected(c.file_after));
    EXPECT_EQ(on_disk(file + ".moved"), expected(c.moved_after));
  }
}

// The files a unit holds reach the disk in the order they were first kept, but where an order was
// asked for two of them; the last order asked for the same two holds, and orders that go round in
// a circle give way to the order the files were kept in.
TEST(WriteBehind, TheWritesAreMadeInTheOrderAskedFor) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> orders;  // earlier, later
    std::vector<std::string> written;
  };
  const Case cases[] = {
      {"none asked", {}, {"a.txt", "b.txt", "c.txt"}},
      {"the last before the first", {{"c.txt", "a.txt"}}, {"b.txt", "c.txt", "a.txt"}},
      {"the last order of two",
       {{"c.txt", "a.txt"}, {"a.txt", "c.txt"}},
       {"a.txt", "b.txt", "c.txt"}},
      {"a chain", {{"c.txt", "b.txt"}, {"b.txt", "a.txt"}}, {"c.txt", "b.txt", "a.txt"}},
      {"a circle",
       {{"b.txt", "a.txt"}, {"a.txt", "c.txt"}, {"c.txt", "b.txt"}},
       {"a.txt", "c.txt", "b.txt"}},
      {"of a file not kept", {{"d.txt", "a.txt"}}, {"a.txt", "b.txt", "c.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"}) folder.Write(name, "old\r\n");
    WriteBehind writes;
    std::vector<std::string> written;
    const ChangeWatch watch([&written](const std::filesystem::path& resolved, ChangeWatch::Change) {
      written.push_back(TextOfPath(resolved.filename()));
    });
    WriteBehindUnit unit(writes);
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
      writes.Write(folder.Path() + name, "new\r\n");
    for (const auto& [earlier, later] : c.orders) {
      writes.KeepOrder(folder.Path() + earlier, folder.Path() + later);
    }
    unit.Complete();
    EXPECT_EQ(written, c.written);
  }
  // Outside a unit each write is made when it is asked for: no order is kept for later.
  TempFolder folder;
  WriteBehind writes;
  writes.KeepOrder(folder.Path() + "b.txt", folder.Path() + "a.txt");
  WriteBehindUnit unit(writes);
  for (const char* name : {"a.txt", "b.txt"}) folder.Write(name, "old\r\n");
  for (const char* name : {"a.txt", "b.txt"}) writes.Write(folder.Path() + name, "new\r\n");
  std::vector<std::string> written;
  const ChangeWatch watch([&written](const std::filesystem::path& resolved, ChangeWatch::Change) {
    written.push_back(TextOfPath(resolved.filename()));
  });
  unit.Complete();
  EXPECT_EQ(written, (std::vector<std::string>{"a.txt", "b.txt"}));
}

// What a held write replaces is the file as the disk holds it, read as it was before the unit
// saved it, for a save that orders the writes by what they change.
TEST(WriteBehind, WhatAHeldWriteReplacesIsTheFileOnTheDisk) {
  KeptFiles f;
  WriteBehindUnit unit(f.writes);
  EXPECT_EQ(f.writes.Replaced(f.roster), nullptr);
  f.writes.Write(f.roster, "first\r\n");
  f.writes.Write(f.roster, "second\r\n");
  ASSERT_NE(f.writes.Replaced(f.roster), nullptr);
  EXPECT_EQ(f.writes.Replaced(f.roster)->Bytes(), "old roster\r\n");
  EXPECT_EQ(ReadFileBytes(f.roster), "second\r\n");
}

// A step that works on the files themselves finds every kept write made, and what it saves
// meanwhile is written at once; after it the unit keeps saves again.
TEST(WriteThrough, MakesTheKeptWritesAndWritesAtOnceWhileItLasts) {
  KeptFiles f;
  WriteBehindUnit unit(f.writes);
  f.writes.Write(f.roster, "kept\r\n");
  {
    const WriteThrough step(f.writes);
    EXPECT_EQ(ReadFileBytes(f.roster), "kept\r\n");
    f.writes.Write(f.columns, "during\r\n");
    EXPECT_EQ(ReadFileBytes(f.columns), "during\r\n");
    EXPECT_FALSE(f.writes.HoldsAny());
  }
  f.writes.Write(f.roster, "after\r\n");
  EXPECT_EQ(DiskBytes(f.roster), "kept\r\n");
  unit.Complete();
  EXPECT_EQ(ReadFileBytes(f.roster), "after\r\n");
}

}  // namespace

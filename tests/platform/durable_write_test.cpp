// A file written whole survives a power cut: its bytes reach the disk before it takes the old
// file's place, and its new name reaches the disk after. The test program stands between the
// file layer and the system's flush and rename calls, and notes the order in which they come.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/content_digest.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/folder_flushes.h"
#include "platform/stale_temporaries.h"
#include "platform/synced_append_file.h"
#include "platform/text_file.h"
#include "tests/support/disk_calls.h"
#include "tests/support/test_world.h"

using ::testing::StartsWith;

namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

using disk_calls::CallsOf;

class DurableWrite : public ::testing::Test {
 protected:
  TempFolder folder;
  std::string Folder() const {  // as the system names it, without the closing "/"
    return folder.Path().substr(0, folder.Path().size() - 1);
  }
};

TEST_F(DurableWrite, TheBytesReachTheDiskBeforeTheRenameAndTheNameAfter) {
  const std::string target = folder.Path() + "squadrons.tavrek";
  struct Case {
    const char* name;
    bool existing;
  };
  for (const Case& c : {Case{"a new file", false}, Case{"a file replaced", true}}) {
    SCOPED_TRACE(c.name);
    if (c.existing) WriteTextFile(target, "squadrons before\r\n");
    if (!c.existing) std::remove(target.c_str());
    const std::vector<std::string> calls =
        CallsOf([&] { WriteTextFile(target, "squadrons after\r\n"); });
    ASSERT_EQ(calls.size(), 3u) << ::testing::PrintToString(calls);
    const std::string temporary = calls[0].substr(std::string("flush ").size());
    // Beside the file, named as this process's own.
    EXPECT_THAT(temporary, StartsWith(target + "."));
    const std::optional<TemporaryOwner> owner = TemporaryOwnerOf(ExtractFileName(temporary));
    ASSERT_TRUE(owner) << temporary;
    EXPECT_EQ(owner->process_id, OwnTemporaries().process_id);
    EXPECT_EQ(owner->started, OwnTemporaries().started);
    EXPECT_EQ(calls[1], "rename " + temporary + " " + target);
    EXPECT_EQ(calls[2], "flush " + Folder());
    EXPECT_EQ(ReadFileBytes(target), "squadrons after\r\n");
  }
}

TEST_F(DurableWrite, ACopyIsWrittenAsDurablyAsAnyFile) {
  const std::string source = folder.Write("pilot.tavrek", "the roster\r\n");
  const std::string copy = folder.Path() + "pilot.bkl";
  const std::vector<std::string> calls = CallsOf([&] { CopyFile(source, copy, false); });
  ASSERT_EQ(calls.size(), 3u) << ::testing::PrintToString(calls);
  const std::string temporary = calls[0].substr(std::string("flush ").size());
  EXPECT_THAT(temporary, StartsWith(copy + "."));
  EXPECT_TRUE(TemporaryOwnerOf(ExtractFileName(temporary))) << temporary;
  EXPECT_EQ(calls[1], "rename " + temporary + " " + copy);
  EXPECT_EQ(calls[2], "flush " + Folder());
}

// Bytes the file holds already need no write, and so no flush.
TEST_F(DurableWrite, AWriteThatChangesNothingFlushesNothing) {
  const std::string target = folder.Write("columns.tavrek", "columns\r\n");
  EXPECT_THAT(CallsOf([&] { WriteTextFile(target, "columns\r\n"); }), ElementsAre());
}

// A save of a file the operation has just read compares with what was read instead of opening
// the file again; a file changed since it was read, even to the same size, is opened, compared
// and written over.
TEST_F(DurableWrite, ASaveOfAFileJustReadComparesWithTheReadWithoutOpeningIt) {
  const std::string target = folder.Write("pilot.tavrek", "the roster\r\n");
  const auto save = [&] {
    return disk_calls::OpensOf([&] { WriteTextFile(target, "the roster\r\n"); });
  };
  FileReadCache reads;
  const FileReadScope scope(reads);
  EXPECT_THAT(save(), ElementsAre(target)) << "nothing read yet";
  ReadTextLineViews(target);
  EXPECT_THAT(save(), ElementsAre());
  // Later than the file's times by more than a tick of the clock that sets them.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  folder.Write("pilot.tavrek", "the raster\r\n");
  EXPECT_THAT(save(), ElementsAre(target, StartsWith(target + "."), Folder()));
  EXPECT_EQ(folder.Read("pilot.tavrek"), "the roster\r\n");
}

// A save whose bytes the file cannot hold, by what a look at its name or the operation's reads
// tell, opens nothing but its temporary to find it; one that may leave the file as it is opens
// the file to compare.
TEST_F(DurableWrite, ASaveOpensTheFileOnlyWhenItMayHoldTheBytesAlready) {
  const std::string target = folder.Path() + "events.dat";
  const std::string saved = "Ivanov - EVENT: shot down\r\n";
  struct Case {
    const char* name;
    std::optional<std::string> before;  // none: no file there
    bool read_before;                   // the operation read it in the state it has
    bool compared;                      // the save opens the file to compare
  };
  const Case cases[] = {
      {"no file there", std::nullopt, false, false},
      {"a file of another size", "Ivanov - EVENT: took off\r\n", false, false},
      {"a file read with other bytes of the same size", "Petrov - EVENT: shot down\r\n", true,
       false},
      {"a file not read with other bytes of the same size", "Petrov - EVENT: shot down\r\n", false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(target.c_str());
    if (c.before) folder.Write("events.dat", *c.before);
    FileReadCache reads;
    const FileReadScope scope(reads);
    if (c.read_before) ReadTextLineViews(target);
    const std::vector<std::string> opened =
        disk_calls::OpensOf([&] { WriteTextFile(target, saved); });
    EXPECT_EQ(std::count(opened.begin(), opened.end(), target), c.compared ? 1 : 0)
        << ::testing::PrintToString(opened);
    EXPECT_EQ(folder.Read("events.dat"), saved);
  }
}

// A file written to be read again reads as written in the scope it was written in, without being
// opened; changed by someone else since, or outside every scope, it is read from the disk.
TEST_F(DurableWrite, AFileWrittenToBeReadAgainIsReadAsWrittenWithoutOpeningIt) {
  const std::string target = folder.Path() + "logbook.dat";
  const auto read = [&target](const std::string& expected) {
    return disk_calls::OpensOf([&] { EXPECT_EQ(ReadFileBytes(target), expected); });
  };
  FileReadCache reads;
  {
    const FileReadScope scope(reads);
    WriteTextFileToReadAgain(target, "DATE: 07/04/1945\r\n");
    EXPECT_THAT(read("DATE: 07/04/1945\r\n"), ElementsAre());
    std::ofstream(target, std::ios::binary) << "DATE: 08/04/1945\r\nPLANE: F6F-5\r\n";
    EXPECT_THAT(read("DATE: 08/04/1945\r\nPLANE: F6F-5\r\n"), ElementsAre(target));
  }
  WriteTextFileToReadAgain(target, "DATE: 09/04/1945\r\n");
  EXPECT_THAT(read("DATE: 09/04/1945\r\n"), ElementsAre(target));
}

// A copy made to be read again reads as copied in the scope it was made in, without being opened,
// whether the scope had read its source before or the copy read it; changed by someone else since,
// or made outside every scope, it is read from the disk.
TEST_F(DurableWrite, ACopyMadeToBeReadAgainIsReadAsCopiedWithoutOpeningIt) {
  const std::string source = folder.Write("pilot.tavrek", "[VMF_311]\r\n  Nash\r\n");
  const std::string copy = folder.Path() + "pilot.bkl";
  const auto read = [&copy](const std::string& expected) {
    return disk_calls::OpensOf([&] { EXPECT_EQ(ReadFileBytes(copy), expected); });
  };
  for (const bool source_read_first : {true, false}) {
    SCOPED_TRACE(source_read_first ? "the source read before" : "the source read by the copy");
    std::remove(copy.c_str());
    FileReadCache reads;
    const FileReadScope scope(reads);
    if (source_read_first) EXPECT_EQ(ReadFileBytes(source), "[VMF_311]\r\n  Nash\r\n");
    ASSERT_TRUE(CopyFileToReadAgain(source, copy, false));
    EXPECT_THAT(read("[VMF_311]\r\n  Nash\r\n"), ElementsAre());
    const std::optional<FileReadCache::SavedDigest> digest = reads.SavedDigestOf(copy);
    ASSERT_TRUE(digest);
    EXPECT_EQ(digest->size, 19u);
    EXPECT_EQ(digest->digest, ContentDigest("[VMF_311]\r\n  Nash\r\n"));
    std::ofstream(copy, std::ios::binary) << "[VMF_311]\r\n  Nash\r\n  Hale\r\n";
    EXPECT_THAT(read("[VMF_311]\r\n  Nash\r\n  Hale\r\n"), ElementsAre(copy));
  }
  std::remove(copy.c_str());
  ASSERT_TRUE(CopyFileToReadAgain(source, copy, false));
  EXPECT_THAT(read("[VMF_311]\r\n  Nash\r\n"), ElementsAre(copy));
}

TEST_F(DurableWrite, AFolderIsFlushedByItsName) {
  EXPECT_THAT(CallsOf([&] { EXPECT_TRUE(FlushFolder(folder.Path())); }),
              ElementsAre("flush " + Folder()));
  EXPECT_FALSE(FlushFolder(folder.Path() + "missing/"));
}

// Within a deferral, files written and moved into two folders, some twice, get their bytes flushed
// each before its rename, and each folder once, when the deferred flushes are made: after the
// last rename into it.
TEST_F(DurableWrite, DeferredFolderFlushesFlushEachChangedFolderOnceAfterItsLastChange) {
  const std::string second = folder.Path() + "Backup/";
  ASSERT_TRUE(ForceDirectories(second));
  const std::string moved = folder.Write("moved.txt", "moved\r\n");
  FolderCache folders;
  std::vector<std::string> calls = CallsOf([&] {
    const DeferredFolderFlushes deferred(folders);
    const FolderCacheScope scope(folders);
    WriteTextFile(folder.Path() + "squadrons.tavrek", "one\r\n");
    WriteTextFile(second + "squadrons.tavrek", "one\r\n");
    WriteTextFile(folder.Path() + "squadrons.tavrek", "two\r\n");
    EXPECT_TRUE(MoveFileReplacing(moved, second + "moved.txt"));
    EXPECT_TRUE(FlushDeferredFolders(folders));
    // Nothing is left for the end of the deferral.
  });
  size_t last_rename = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].starts_with("rename ")) last_rename = i;
  }
  std::vector<std::string> folder_flushes;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i] == "flush " + Folder() || calls[i] == "flush " + Folder() + "/Backup") {
      folder_flushes.push_back(calls[i]);
      EXPECT_GT(i, last_rename) << ::testing::PrintToString(calls);
    }
  }
  EXPECT_THAT(folder_flushes,
              UnorderedElementsAre("flush " + Folder(), "flush " + Folder() + "/Backup"));
  EXPECT_EQ(ReadFileBytes(folder.Path() + "squadrons.tavrek"), "two\r\n");
  EXPECT_EQ(folders.Deferral(), nullptr);
}

// A folder whose flush fails makes the deferred flushes fail, and every other changed folder is
// flushed all the same.
TEST_F(DurableWrite, AFailedFolderFlushLeavesNoOtherFolderUnflushed) {
  const std::vector<std::string> subfolders{"Failing/", "Backup/", "Missions/"};
  for (const std::string& subfolder : subfolders) {
    ASSERT_TRUE(ForceDirectories(folder.Path() + subfolder));
  }
  disk_calls::Calls().failing_flush = Folder() + "/Failing";
  FolderCache folders;
  bool flushed = true;
  const std::vector<std::string> calls = CallsOf([&] {
    const DeferredFolderFlushes deferred(folders);
    const FolderCacheScope scope(folders);
    for (const std::string& subfolder : subfolders) {
      WriteTextFile(folder.Path() + subfolder + "squadrons.tavrek", "one\r\n");
    }
    flushed = FlushDeferredFolders(folders);
  });
  disk_calls::Calls().failing_flush.clear();
  EXPECT_FALSE(flushed);
  std::vector<std::string> folder_flushes;
  for (const std::string& call : calls) {
    if (call.starts_with("flush ") && call.find(".tmp") == std::string::npos) {
      folder_flushes.push_back(call);
    }
  }
  EXPECT_THAT(folder_flushes,
              ElementsAre("flush " + Folder() + "/Failing", "flush " + Folder() + "/Backup",
                          "flush " + Folder() + "/Missions"));
}

// A folder flushed on its own is not flushed again; one left noted is flushed as the deferral
// ends; a change made outside the cache's scopes, or outside every deferral, flushes its folder at
// once.
TEST_F(DurableWrite, AFolderFlushedAtOnceOrLeftNotedIsFlushedOnce) {
  const std::string second = folder.Path() + "Backup/";
  ASSERT_TRUE(ForceDirectories(second));
  FolderCache folders;
  const std::vector<std::string> calls = CallsOf([&] {
    {
      const DeferredFolderFlushes deferred(folders);
      {
        const FolderCacheScope scope(folders);
        WriteTextFile(folder.Path() + "record.txt", "record\r\n");
        EXPECT_TRUE(
            FlushFolderNow(folders, ResolvePath(folder.Path() + "record.txt").parent_path()));
        WriteTextFile(second + "columns.tavrek", "columns\r\n");
      }
      WriteTextFile(folder.Path() + "outside.txt", "outside\r\n");
      EXPECT_TRUE(
          FlushFolderNow(folders, ResolvePath(folder.Path() + "outside.txt").parent_path()));
    }
    WriteTextFile(second + "pilot.tavrek", "pilots\r\n");
  });
  std::vector<std::string> flushed_folders;
  for (const std::string& call : calls) {
    if (call.starts_with("flush ") && call.find(".tmp") == std::string::npos) {
      flushed_folders.push_back(call);
    }
  }
  EXPECT_THAT(flushed_folders,
              ElementsAre("flush " + Folder(), "flush " + Folder(), "flush " + Folder() + "/Backup",
                          "flush " + Folder() + "/Backup"));
}

// A record kept open: made with one flush of its bytes and one of its folder for its name, then
// each extension flushed before the call returns, with no temporary and no rename. An extension
// whose flush fails is refused, and nothing more is added after it.
TEST_F(DurableWrite, ASyncedAppendFileFlushesItsMakingAndEachExtension) {
  const std::string record = folder.Path() + "record.txt";
  SyncedAppendFile file;
  EXPECT_THAT(CallsOf([&] { file.Create(record, "Title\r\n"); }),
              ElementsAre("flush " + record, "flush " + Folder()));
  EXPECT_THAT(CallsOf([&] { file.Append("Absent a.txt\r\n"); }), ElementsAre("flush " + record));

  disk_calls::Calls().failing_flush = "record.txt";
  bool refused = false;
  CallsOf([&] {
    try {
      file.Append("Absent b.txt\r\n");
    } catch (const FileError&) {
      refused = true;
    }
  });
  disk_calls::Calls().failing_flush.clear();
  EXPECT_TRUE(refused);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_THROW(file.Append("Absent c.txt\r\n"), FileError);
  EXPECT_EQ(ReadFileBytes(record), "Title\r\nAbsent a.txt\r\nAbsent b.txt\r\n");
}

}  // namespace

#include "platform/extended_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/text_file.h"
#include "tests/support/test_world.h"

namespace fs = std::filesystem;

namespace {

// The file is extended only while it is as it was left: whatever someone else does to it or
// to its path makes the next extension fail, writing nothing, and the file kept anew is extended
// again.
TEST(ExtendedFile, IsExtendedOnlyWhileNobodyElseTouchedTheFileOrItsPath) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> change;
    bool extended;
  };
  const Case cases[] = {
      {"nothing", [](const std::string&) {}, true},
      {"renamed away", [](const std::string& path) { fs::rename(path, path + ".kept"); }, false},
      {"deleted", [](const std::string& path) { fs::remove(path); }, false},
      {"replaced by a file of the same size",
       [](const std::string& path) {
         TempFolder other;
         fs::rename(other.Write("same.txt", "abcd\r\n"), path);
       },
       false},
      {"written by another writer",
       [](const std::string& path) {
         const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
         ASSERT_GE(fd, 0);
         ASSERT_EQ(::write(fd, "x", 1), 1);
         ::close(fd);
       },
       false},
      {"cut short by path", [](const std::string& path) { fs::resize_file(path, 3); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder.Write("log.txt", "line\r\n");
    ExtendedFile file;
    file.Keep(path, 6);
    ASSERT_TRUE(file.ReplaceTail(path, 6, 6, "own\r\n"));
    ASSERT_TRUE(file.ReplaceTail(path, 11, 11, "more\r\n"));
    c.change(path);
    EXPECT_EQ(file.ReplaceTail(path, 17, 17, "next\r\n"), c.extended);
    if (c.extended) {
      EXPECT_EQ(folder.Read("log.txt"), "line\r\nown\r\nmore\r\nnext\r\n");
      continue;
    }
    // Written whole again and kept anew, it is extended again.
    fs::remove(path);
    folder.Write("log.txt", "whole\r\n");
    file.Keep(path, 7);
    EXPECT_TRUE(file.ReplaceTail(path, 7, 7, "again\r\n"));
    EXPECT_EQ(folder.Read("log.txt"), "whole\r\nagain\r\n");
  }
}

// A file begun where none was is made in place, with no temporary beside it, and extended as a
// kept one; where a file is already, it is left as it is and nothing is kept.
TEST(ExtendedFile, IsBegunInPlaceOnlyWhereNoFileIs) {
  TempFolder folder;
  const std::string path = folder.Path() + "log.txt";
  ExtendedFile file;
  ASSERT_TRUE(file.Begin(path, "first\r\n"));
  EXPECT_EQ(folder.Read("log.txt"), "first\r\n");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"log.txt"});
  ASSERT_TRUE(file.ReplaceTail(path, 7, 5, "\r\nsecond\r\n"));
  EXPECT_EQ(folder.Read("log.txt"), "first\r\nsecond\r\n");

  ExtendedFile other;
  EXPECT_FALSE(other.Begin(path, "another\r\n"));
  EXPECT_EQ(folder.Read("log.txt"), "first\r\nsecond\r\n");
  EXPECT_FALSE(other.ReplaceTail(path, 15, 15, "x"));
  EXPECT_FALSE(other.Begin(folder.Path() + "no folder/log.txt", "x"));
}

TEST(ExtendedFile, AnotherPathOrSizeThanKeptIsNotExtended) {
  TempFolder folder;
  const std::string path = folder.Write("log.txt", "line\r\n");
  const std::string other = folder.Write("other.txt", "line\r\n");
  ExtendedFile file;
  file.Keep(path, 6);
  EXPECT_FALSE(file.ReplaceTail(other, 6, 6, "x"));
  EXPECT_FALSE(file.ReplaceTail(path, 5, 5, "x"));
  EXPECT_FALSE(file.ReplaceTail(path, 6, 7, "x"));
  EXPECT_EQ(folder.Read("log.txt"), "line\r\n");
  ExtendedFile wrong_size;
  wrong_size.Keep(path, 5);
  EXPECT_FALSE(wrong_size.ReplaceTail(path, 5, 5, "x"));
  EXPECT_EQ(folder.Read("log.txt"), "line\r\n");
}

// Within an operation the path is looked at once: the program's own changes to the file, or to
// the folder on its way, make the next extension look again and fail; a change of another file
// beside it does not.
TEST(ExtendedFile, WithinAnOperationTheProgramsOwnChangesToTheFileAreSeen) {
  struct Case {
    const char* name;
    std::function<void(const std::string& folder, const std::string& path)> change;
    bool extended;
  };
  const Case cases[] = {
      {"another file beside it written",
       [](const std::string& folder, const std::string&) {
         WriteTextFile(folder + "other.txt", "other\r\n");
       },
       true},
      {"written whole by the program",
       [](const std::string&, const std::string& path) { WriteTextFile(path, "whole\r\n"); },
       false},
      {"deleted by the program",
       [](const std::string&, const std::string& path) { ASSERT_TRUE(DeleteFile(path)); }, false},
      {"renamed away by the program",
       [](const std::string&, const std::string& path) {
         ASSERT_TRUE(RenameFile(path, path + ".kept"));
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string path = folder.Write("log.txt", "line\r\n");
    FolderCache cache;
    const FolderCacheScope operation(cache);
    ExtendedFile file;
    file.Keep(path, 6);
    ASSERT_TRUE(file.ReplaceTail(path, 6, 6, "own\r\n"));
    c.change(folder.Path(), path);
    EXPECT_EQ(file.ReplaceTail(path, 11, 11, "next\r\n"), c.extended);
    if (c.extended) {
      EXPECT_EQ(folder.Read("log.txt"), "line\r\nown\r\nnext\r\n");
    }
  }
}

// What someone else does to the file while an operation runs is seen once it ends, as every
// change of others the operation's folder cache keeps from it; also by the next operation.
TEST(ExtendedFile, ASomeoneElsesChangeIsSeenOnceTheOperationEnds) {
  const std::function<void(const std::string&)> changes[] = {
      [](const std::string& path) { fs::remove(path); },
      [](const std::string& path) { fs::rename(path, path + ".kept"); },
  };
  for (const bool next_operation : {false, true}) {
    for (const auto& change : changes) {
      SCOPED_TRACE(next_operation ? "in the next operation" : "after the operation");
      TempFolder folder;
      const std::string path = folder.Write("log.txt", "line\r\n");
      FolderCache cache;
      ExtendedFile file;
      file.Keep(path, 6);
      {
        const FolderCacheScope operation(cache);
        ASSERT_TRUE(file.ReplaceTail(path, 6, 6, "own\r\n"));
        change(path);
        // Not looked at again within the operation: the line goes to the file kept open.
        EXPECT_TRUE(file.ReplaceTail(path, 11, 11, "more\r\n"));
      }
      std::optional<FolderCacheScope> next;
      if (next_operation) next.emplace(cache);
      EXPECT_FALSE(file.ReplaceTail(path, 17, 17, "next\r\n"));
    }
  }
}

}  // namespace

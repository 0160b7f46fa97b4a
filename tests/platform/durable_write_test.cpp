// A file written whole survives a power cut: its bytes reach the disk before it takes the old
// file's place, and its new name reaches the disk after. The test program stands between the
// file layer and the system's flush and rename calls, and notes the order in which they come.

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/test_world.h"

namespace {

// What the test notes while it listens: "flush <path>" and "rename <from> <to>".
struct DiskCalls {
  bool listening = false;
  std::vector<std::string> calls;
};

DiskCalls& Noted() {
  static DiskCalls noted;
  return noted;
}

std::string PathOfDescriptor(int fd) {
  char path[PATH_MAX] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<size_t>(length)) : "?";
}

}  // namespace

extern "C" int fsync(int fd) {
  static const auto system_fsync = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
  if (Noted().listening) Noted().calls.push_back("flush " + PathOfDescriptor(fd));
  return system_fsync(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
  static const auto system_rename =
      reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
  if (Noted().listening) Noted().calls.push_back(std::string("rename ") + from + " " + to);
  return system_rename(from, to);
}

namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Notes the calls of one write.
class DurableWrite : public ::testing::Test {
 protected:
  template <typename Write>
  std::vector<std::string> CallsOf(Write write) {
    Noted().calls.clear();
    Noted().listening = true;
    write();
    Noted().listening = false;
    return Noted().calls;
  }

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
    EXPECT_THAT(temporary, StartsWith(target + ".tmp"));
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
  EXPECT_THAT(calls[0], StartsWith("flush " + copy + ".tmp"));
  EXPECT_THAT(calls[1], StartsWith("rename " + copy + ".tmp"));
  EXPECT_EQ(calls[2], "flush " + Folder());
}

// Bytes the file holds already need no write, and so no flush.
TEST_F(DurableWrite, AWriteThatChangesNothingFlushesNothing) {
  const std::string target = folder.Write("columns.tavrek", "columns\r\n");
  EXPECT_THAT(CallsOf([&] { WriteTextFile(target, "columns\r\n"); }), ElementsAre());
}

TEST_F(DurableWrite, AFolderIsFlushedByItsName) {
  EXPECT_THAT(CallsOf([&] { EXPECT_TRUE(FlushFolder(folder.Path())); }),
              ElementsAre("flush " + Folder()));
  EXPECT_FALSE(FlushFolder(folder.Path() + "missing/"));
}

}  // namespace

#include "benchmarks/floor/trace_sets.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TraceSets SetsOf(const std::string& trace, const std::set<std::string>& before) {
  std::istringstream text(trace);
  return ReadTraceSets(text, "/p", before);
}

// A save through a temporary, a file read twice, a read of a file after the process wrote it,
// a failed open, a file opened and looked at but not read, an empty file and a file outside the
// folder.
TEST(TraceSets, ASaveThroughATemporaryWritesTheFileItIsRenamedTo) {
  const TraceSets sets = SetsOf(R"(100 execve("./tavrek", [], 0x0 /* 4 vars */) = 0
100 openat(AT_FDCWD</p>, "/lib/libc.so.6", O_RDONLY|O_CLOEXEC) = 3</usr/lib/libc.so.6>
100 read(3</usr/lib/libc.so.6>, ""..., 832) = 832
100 openat(AT_FDCWD</p>, "/p/a.tavrek", O_RDONLY|O_CLOEXEC) = 3</p/a.tavrek>
100 read(3</p/a.tavrek>, ""..., 10) = 9
100 openat(AT_FDCWD</p>, "/p/a.tavrek", O_RDONLY|O_CLOEXEC) = 3</p/a.tavrek>
100 read(3</p/a.tavrek>, ""..., 10) = 9
100 openat(AT_FDCWD</p>, "/p/missing", O_RDONLY|O_CLOEXEC) = -1 ENOENT (No such file or directory)
100 openat(AT_FDCWD</p>, "/p/looked_at.tavrek", O_RDONLY|O_CLOEXEC) = 3</p/looked_at.tavrek>
100 newfstatat(3</p/looked_at.tavrek>, "", {st_mode=S_IFREG|0644, st_size=26, ...}, AT_EMPTY_PATH) = 0
100 openat(AT_FDCWD</p>, "/p/empty.tavrek", O_RDONLY|O_CLOEXEC) = 3</p/empty.tavrek>
100 read(3</p/empty.tavrek>, "", 1) = 0
100 openat(AT_FDCWD</p>, "/p/b.tavrek.tmp100_0", O_WRONLY|O_CREAT|O_EXCL|O_CLOEXEC, 0666) = 3</p/b.tavrek.tmp100_0>
100 write(3</p/b.tavrek.tmp100_0>, ""..., 5) = 5
100 fsync(3</p/b.tavrek.tmp100_0>) = 0
100 rename("/p/b.tavrek.tmp100_0", "/p/b.tavrek") = 0
100 openat(AT_FDCWD</p>, "/p", O_RDONLY|O_CLOEXEC|O_DIRECTORY) = 3</p>
100 fsync(3</p>) = 0
100 openat(AT_FDCWD</p>, "/p/b.tavrek", O_RDONLY|O_CLOEXEC) = 3</p/b.tavrek>
100 read(3</p/b.tavrek>, ""..., 10) = 5
100 +++ exited with 0 +++
)",
                                {"a.tavrek", "b.tavrek", "looked_at.tavrek", "empty.tavrek"});
  EXPECT_EQ(SetLines(sets), "read a.tavrek\nwrite b.tavrek\n");
  EXPECT_EQ(sets.opened_to_read.at("looked_at.tavrek"), 1);
  EXPECT_EQ(sets.opened_to_read.at("a.tavrek"), 2);
  EXPECT_EQ(sets.opened_to_read.at("b.tavrek"), 1);
  EXPECT_EQ(sets.file_flushes, 1);
  EXPECT_EQ(sets.folder_flushes, 1);
  EXPECT_EQ(sets.renames, 1);
}

// A journal that keeps a file by a hard link in a folder it makes and removes again leaves
// nothing; a file removed is removed; a run log begun anew and extended in place is written; a
// call interrupted by another process's line is taken whole when it resumes; a relative path is
// taken from the working folder.
TEST(TraceSets, WhatTheProcessUndidLeavesNothingAndInterruptedCallsCount) {
  const TraceSets sets = SetsOf(R"(200 mkdir("/p/c/pass_snapshot", 0777) = 0
200 link("/p/c/d.tavrek", "/p/c/pass_snapshot/0") = 0
200 unlink("/p/log.txt") = 0
200 openat(AT_FDCWD</p>, "log.txt", O_WRONLY|O_CREAT|O_TRUNC|O_CLOEXEC, 0644) = 4</p/log.txt>
200 write(4</p/log.txt>, ""..., 20) = 20
200 pwrite64(4</p/log.txt>, ""..., 20, 18) = 20
200 read(5</p/c/d.tavrek>,  <unfinished ...>
201 write(1</dev/null<char 1:3>>, ""..., 3) = 3
200 <... read resumed>""..., 100) = 100
200 unlink("/p/c/gone.tavrek") = 0
200 unlink("/p/c/pass_snapshot/0") = 0
200 rmdir("/p/c/pass_snapshot") = 0
200 mkdir("/p/c/new", 0777) = 0
200 renameat(AT_FDCWD</p>, "c/x.tmp", AT_FDCWD</p>, "c/new/x") = 0
)",
                                {"log.txt", "c/d.tavrek", "c/gone.tavrek"});
  EXPECT_EQ(SetLines(sets),
            "folder c/new\nread c/d.tavrek\nremove c/gone.tavrek\nwrite c/new/x\nwrite log.txt\n");
  EXPECT_EQ(sets.unlinks, 3);
}

}  // namespace

// The floor a run of the program stands on: a process that does the file work of the run and
// nothing else, with the least work that leaves the same files on the disk. It reads every file
// the run read, once each; writes every file the run left changed, once each and with the bytes
// the run left in it, through a temporary file renamed into place; removes what the run removed;
// and appends the run log line by line, one write per line, each line in the file before the next
// is made. It keeps no journal: the program's own way of undoing a pass is part of what it costs.
//
//   whole_process_floor [--fsync] <plan file>
//
// The plan is one entry per line (whole_process_benchmark surveys a run of the program to make
// it):
//   bytes <path>        where the bytes written come from, one file's after the other's
//   read <path>         a file read
//   folder <path>       a folder made
//   write <size> <path> a file written whole: the next <size> bytes
//   remove <path>       a file removed
//   log <path>          the run log, begun anew
//   line <size>         one line of the run log, its line end included: the next <size> bytes
// The bytes are copied from their file inside the kernel, so they cost the floor no more than a
// program that made them in its memory pays to hand them over.
// --fsync: every file is on the disk before it is renamed into place, and each folder whose
// names changed is flushed once after its last change, as a program that syncs its writes does.
// The run log is not synced: it is appended, and a power cut can cost it only its last lines.

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Plan {
  std::string bytes;
  std::vector<std::string> reads;
  std::vector<std::string> folders;
  std::vector<std::pair<size_t, std::string>> writes;
  std::vector<std::string> removals;
  std::string log;
  std::vector<size_t> lines;
};

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  std::fprintf(stderr, "whole_process_floor: %s %s: %s\n", what.c_str(), path.c_str(),
               std::strerror(errno));
  std::exit(1);
}

Plan ReadPlan(const char* path) {
  std::ifstream file(path);
  if (!file) Fail("cannot read the plan", path);
  Plan plan;
  std::string kind;
  while (file >> kind) {
    std::string rest;
    if (kind == "write") {
      size_t size = 0;
      file >> size;
      std::getline(file >> std::ws, rest);
      plan.writes.emplace_back(size, rest);
      continue;
    }
    if (kind == "line") {
      size_t size = 0;
      file >> size;
      plan.lines.push_back(size);
      continue;
    }
    std::getline(file >> std::ws, rest);
    if (kind == "bytes") plan.bytes = rest;
    if (kind == "read") plan.reads.push_back(rest);
    if (kind == "folder") plan.folders.push_back(rest);
    if (kind == "remove") plan.removals.push_back(rest);
    if (kind == "log") plan.log = rest;
  }
  return plan;
}

// The bytes written: the files' one after the other, then the run log's lines.
class Bytes {
 public:
  explicit Bytes(const std::string& path) {
    if (path.empty()) return;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) Fail("cannot read", path);
  }
  ~Bytes() {
    if (fd_ >= 0) ::close(fd_);
  }
  Bytes(const Bytes&) = delete;
  Bytes& operator=(const Bytes&) = delete;

  // `size` bytes from byte `at` on into `fd`; `at` moves past them.
  void CopyTo(int fd, off_t& at, size_t size, const std::string& target) const {
    while (size > 0) {
      const ssize_t n = ::sendfile(fd, fd_, &at, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) Fail("cannot write", target);
      size -= static_cast<size_t>(n);
    }
  }

 private:
  int fd_ = -1;
};

// One open, one sized read (and the read that finds the end), one close.
size_t ReadFile(const std::string& path, std::unique_ptr<char[]>& buffer, size_t& capacity) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) Fail("cannot read", path);
  const size_t size = static_cast<size_t>(info.st_size) + 1;
  if (size > capacity) {
    buffer.reset(new char[size]);
    capacity = size;
  }
  size_t got = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.get() + got, capacity - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("cannot read", path);
    if (n == 0) break;
    got += static_cast<size_t>(n);
    if (got == capacity) break;
  }
  ::close(fd);
  return got;
}

void WriteWhole(const std::string& path, const Bytes& bytes, off_t& at, size_t size, bool sync) {
  const std::string temporary = path + ".floor";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("cannot create", temporary);
  bytes.CopyTo(fd, at, size, temporary);
  if (sync && ::fsync(fd) != 0) Fail("cannot sync", temporary);
  if (::close(fd) != 0) Fail("cannot close", temporary);
  if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("cannot rename", temporary);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Each folder once: the names made in it by renames and removals reach the disk.
void FlushFolders(const std::vector<std::string>& folders) {
  std::vector<std::string> distinct = folders;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  for (const std::string& folder : distinct) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) Fail("cannot flush", folder);
    ::close(fd);
  }
}

class RunLog {
 public:
  // Its lines' bytes start at byte `first_byte` of `bytes`.
  RunLog(const std::string& path, std::vector<size_t> lines, const Bytes& bytes, off_t first_byte)
      : path_(path), lines_(std::move(lines)), bytes_(bytes), at_(first_byte) {
    if (path.empty()) return;
    ::unlink(path.c_str());
    // Written at its end all along; the bytes are copied in, which a file opened to append
    // cannot take.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ < 0) Fail("cannot create", path);
  }
  ~RunLog() {
    if (fd_ >= 0) ::close(fd_);
  }
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

  // The next `count` lines, each with a write of its own.
  void Write(size_t count) {
    for (; count > 0 && next_ < lines_.size(); --count, ++next_) {
      bytes_.CopyTo(fd_, at_, lines_[next_], path_);
    }
  }
  size_t Lines() const { return lines_.size(); }

 private:
  std::string path_;
  std::vector<size_t> lines_;
  const Bytes& bytes_;
  off_t at_;
  size_t next_ = 0;
  int fd_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  bool sync = false;
  int first = 1;
  if (argc > 1 && std::strcmp(argv[1], "--fsync") == 0) {
    sync = true;
    first = 2;
  }
  if (argc != first + 1) {
    std::fprintf(stderr, "usage: whole_process_floor [--fsync] <plan file>\n");
    return 2;
  }
  const Plan plan = ReadPlan(argv[first]);
  const Bytes bytes(plan.bytes);
  off_t written = 0;
  for (const auto& [size, path] : plan.writes) written += static_cast<off_t>(size);
  // The log is written throughout the run: a share of its lines before each stage.
  RunLog log(plan.log, plan.lines, bytes, written);
  const size_t share = log.Lines() / 4 + 1;
  log.Write(share);

  std::unique_ptr<char[]> buffer;
  size_t capacity = 0;
  size_t total = 0;
  for (const std::string& path : plan.reads) total += ReadFile(path, buffer, capacity);
  log.Write(share);

  for (const std::string& folder : plan.folders) {
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) Fail("cannot make", folder);
  }
  off_t at = 0;
  for (const auto& [size, path] : plan.writes) WriteWhole(path, bytes, at, size, sync);
  for (const std::string& path : plan.removals) {
    if (::unlink(path.c_str()) != 0) Fail("cannot remove", path);
  }
  if (sync) {
    std::vector<std::string> changed_folders;
    for (const auto& [size, path] : plan.writes) changed_folders.push_back(FolderOf(path));
    for (const std::string& path : plan.removals) changed_folders.push_back(FolderOf(path));
    FlushFolders(changed_folders);
  }
  log.Write(log.Lines());
  return total == 0 && !plan.reads.empty() ? 1 : 0;
}

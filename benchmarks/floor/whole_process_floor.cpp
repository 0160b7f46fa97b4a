// The floor a run of the program stands on: a process that does the file work of the run and
// nothing else. It reads every file the run read, once each; keeps the files it is about to
// replace in a journal (a hard link each and one record of them, as an undo must); writes every
// file the run left changed, once each, through a temporary file renamed into place; removes
// what the run removed; and appends the run log line by line, one write per line, each line in
// the file before the next is made. The bytes written are a filler of the right length: the
// disk does the same work for them, and taking the real bytes would mean reading them first.
//
//   whole_process_floor [--fsync] <plan file>
//
// The plan is one entry per line (whole_process_benchmark surveys a run of the program to make
// it):
//   read <path>         a file read
//   folder <path>       a folder made
//   write <size> <path> a file written whole
//   remove <path>       a file removed
//   journal <path>      the journal's folder, made and removed again
//   log <path>          the run log, begun anew
//   line <size>         one line of the run log, its line end included
// --fsync: every file is on the disk before it is renamed into place, and each folder whose
// names changed is flushed once after its last change, as a program that syncs its writes does.

#include <fcntl.h>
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
  std::vector<std::string> reads;
  std::vector<std::string> folders;
  std::vector<std::pair<size_t, std::string>> writes;
  std::vector<std::string> removals;
  std::string journal;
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
    if (kind == "read") plan.reads.push_back(rest);
    if (kind == "folder") plan.folders.push_back(rest);
    if (kind == "remove") plan.removals.push_back(rest);
    if (kind == "journal") plan.journal = rest;
    if (kind == "log") plan.log = rest;
  }
  return plan;
}

void WriteAll(int fd, const char* bytes, size_t size, const std::string& path) {
  while (size > 0) {
    const ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail("cannot write", path);
    bytes += n;
    size -= static_cast<size_t>(n);
  }
}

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

void WriteWhole(const std::string& path, const char* filler, size_t size, bool sync) {
  const std::string temporary = path + ".floor";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("cannot create", temporary);
  WriteAll(fd, filler, size, temporary);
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
  RunLog(const std::string& path, std::vector<size_t> lines)
      : path_(path), lines_(std::move(lines)) {
    if (path.empty()) return;
    ::unlink(path.c_str());
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) Fail("cannot create", path);
    size_t longest = 0;
    for (const size_t line : lines_) longest = std::max(longest, line);
    text_.assign(longest, 'L');
  }
  ~RunLog() {
    if (fd_ >= 0) ::close(fd_);
  }
  // The next `count` lines, each with a write of its own.
  void Write(size_t count) {
    for (; count > 0 && next_ < lines_.size(); --count, ++next_) {
      WriteAll(fd_, text_.data(), lines_[next_], path_);
    }
  }
  size_t Lines() const { return lines_.size(); }

 private:
  std::string path_;
  std::vector<size_t> lines_;
  std::string text_;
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
  // The log is written throughout the run: a share of its lines before each stage.
  RunLog log(plan.log, plan.lines);
  const size_t share = log.Lines() / 4 + 1;
  log.Write(share);

  std::unique_ptr<char[]> buffer;
  size_t capacity = 0;
  size_t total = 0;
  for (const std::string& path : plan.reads) total += ReadFile(path, buffer, capacity);
  log.Write(share);

  // The journal: the files about to be replaced kept by a link each, and the record of every
  // file the run writes, in place before the first of them changes.
  std::vector<std::string> links;
  std::string record;
  if (!plan.journal.empty()) {
    if (::mkdir(plan.journal.c_str(), 0755) != 0) Fail("cannot make", plan.journal);
    for (const auto& [size, path] : plan.writes) {
      record += path + "\n";
      const std::string link = plan.journal + "/" + std::to_string(links.size());
      if (::link(path.c_str(), link.c_str()) == 0) links.push_back(link);
    }
    for (const std::string& path : plan.removals) {
      record += path + "\n";
      const std::string link = plan.journal + "/" + std::to_string(links.size());
      if (::link(path.c_str(), link.c_str()) == 0) links.push_back(link);
    }
    WriteWhole(plan.journal + "/record.txt", record.data(), record.size(), sync);
    if (sync) FlushFolders({plan.journal});
  }

  for (const std::string& folder : plan.folders) {
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) Fail("cannot make", folder);
  }
  size_t largest = 0;
  for (const auto& [size, path] : plan.writes) largest = std::max(largest, size);
  const std::string filler(largest, 'F');
  for (const auto& [size, path] : plan.writes) WriteWhole(path, filler.data(), size, sync);
  for (const std::string& path : plan.removals) {
    if (::unlink(path.c_str()) != 0) Fail("cannot remove", path);
  }
  if (sync) {
    std::vector<std::string> changed_folders;
    for (const auto& [size, path] : plan.writes) changed_folders.push_back(FolderOf(path));
    for (const std::string& path : plan.removals) changed_folders.push_back(FolderOf(path));
    FlushFolders(changed_folders);
  }
  log.Write(share);

  if (!plan.journal.empty()) {
    for (const std::string& link : links) ::unlink(link.c_str());
    ::unlink((plan.journal + "/record.txt").c_str());
    if (::rmdir(plan.journal.c_str()) != 0) Fail("cannot remove", plan.journal);
  }
  log.Write(log.Lines());
  return total == 0 && !plan.reads.empty() ? 1 : 0;
}

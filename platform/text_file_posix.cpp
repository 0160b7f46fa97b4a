#include "platform/text_file.h"
#include "platform/text_file_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/byte_order_mark.h"
#include "platform/change_watch.h"
#include "platform/crash_point.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/folder_flushes.h"
#include "platform/held_writes.h"
#include "platform/stale_temporaries.h"

namespace fs = std::filesystem;

namespace {

// Room for bytes read from a file: unlike a string's, it is not cleared before the read fills
// it. Held by a shared pointer, so that TextLines can keep it.
class UnclearedBytes {
 public:
  char* data() { return data_.get(); }
  size_t size() const { return size_; }
  // Keeps the bytes held; room added is not cleared.
  void resize(size_t size) {
    if (size > room_) {
      std::shared_ptr<char[]> larger = std::make_shared_for_overwrite<char[]>(size);
      if (size_ > 0) std::memcpy(larger.get(), data_.get(), size_);
      data_ = std::move(larger);
      room_ = size;
    }
    size_ = size;
  }
  std::string_view View() const { return std::string_view(data_.get(), size_); }
  std::shared_ptr<const char[]> Storage() const { return data_; }

 private:
  std::shared_ptr<char[]> data_;
  size_t size_ = 0;
  size_t room_ = 0;
};

// How a read of a whole file went.
enum class ReadEnd {
  kFailed,
  // The end came right at the size the file had when opened.
  kAtOpenedSize,
  // The file grew or shrank meanwhile: it was read to its end all the same.
  kElsewhere,
};

// Reads what the descriptor still holds, starting with the size the file had when opened. A read
// that stops short of the room it was given, right at that size, is at the end: a regular file
// gives less than asked only there, so no further read is made to hear it.
template <typename Bytes>
ReadEnd ReadAll(int fd, size_t expected, Bytes& bytes) {
  bytes.resize(expected + 1);
  size_t got = 0;
  for (;;) {
    if (got == bytes.size()) bytes.resize(bytes.size() * 2);
    const size_t room = bytes.size() - got;
    const ssize_t n = ::read(fd, bytes.data() + got, room);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadEnd::kFailed;
    if (n == 0) break;
    got += static_cast<size_t>(n);
    if (static_cast<size_t>(n) < room && got == expected) break;
  }
  bytes.resize(got);
  return got == expected ? ReadEnd::kAtOpenedSize : ReadEnd::kElsewhere;
}

}  // namespace

FileStamp StampOf(const struct stat& info) {
  return FileStamp{
      static_cast<unsigned long long>(info.st_dev),  static_cast<unsigned long long>(info.st_ino),
      static_cast<unsigned long long>(info.st_size), static_cast<unsigned>(info.st_mode),
      static_cast<long long>(info.st_mtim.tv_sec),   static_cast<long long>(info.st_mtim.tv_nsec),
      static_cast<long long>(info.st_ctim.tv_sec),   static_cast<long long>(info.st_ctim.tv_nsec)};
}

bool StampOfPath(const fs::path& resolved, FileStamp& stamp) {
  struct stat info {};
  if (::stat(resolved.c_str(), &info) != 0) return false;
  stamp = StampOf(info);
  return true;
}

namespace {

template <typename Bytes>
struct ReadWithStamp {
  Bytes bytes;
  FileStamp stamp;
  bool unchanged = false;
};

// The file whole, with its stamp when opened. It counts as unchanged when it ended where that
// stamp said: no second look at the stamp is taken after the read. What is read with a stamp is
// only ever used again after a fresh look finds the file still has that stamp (StampedCache), and
// any change made while it was being read, which such a look after the read would have seen,
// gives the file a stamp it did not have when opened.
template <typename Bytes>
ReadWithStamp<Bytes> ReadWhole(std::string_view path) {
  // The text is all a read needs: a path made of it would cost more than the read of a small file.
  const std::string resolved = ResolvedPathText(path);
  const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    const bool exists = fd >= 0 || errno != ENOENT;
    if (fd >= 0) ::close(fd);
    std::error_code ec;
    if (!exists || !fs::is_regular_file(PathFromText(resolved), ec)) {
      throw FileError("File not found: " + std::string(path));
    }
    throw FileError("Cannot open file: " + std::string(path));
  }
  ReadWithStamp<Bytes> read;
  read.stamp = StampOf(info);
  const ReadEnd end = ReadAll(fd, static_cast<size_t>(info.st_size), read.bytes);
  read.unchanged = end == ReadEnd::kAtOpenedSize;
  ::close(fd);
  if (end == ReadEnd::kFailed) throw FileError("Cannot read file: " + std::string(path));
  return read;
}

TextLines LinesOf(const UnclearedBytes& bytes) {
  return TextLines(bytes.Storage(), bytes.View());
}

}  // namespace

std::string ReadFileBytesFromDisk(std::string_view path) {
  return std::move(ReadWhole<std::string>(path).bytes);
}

TextLines ReadTextLineViewsFromDisk(std::string_view path) {
  return LinesOf(ReadWhole<UnclearedBytes>(path).bytes);
}

StampedTextLines ReadStampedTextLines(std::string_view path, LineStartsRoom& room) {
  ReadWithStamp<UnclearedBytes> read = ReadWhole<UnclearedBytes>(path);
  return StampedTextLines{TextLines(read.bytes.Storage(), read.bytes.View(), room), read.stamp,
                          read.unchanged};
}

namespace {

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

[[noreturn]] void Fail(const std::string& what, std::string_view path, int error) {
  throw FileError(what + std::string(path) + " (" + std::strerror(error) + ")");
}

}  // namespace

namespace {

bool HasMode(const struct stat& info, std::optional<fs::perms> mode) {
  return !mode || static_cast<mode_t>(*mode & fs::perms::mask) ==
                      (info.st_mode & static_cast<mode_t>(fs::perms::mask));
}

// What the descriptor still holds is `content` and no more. A file that differs mostly does so
// early (a roster in a new order), so it is compared a piece at a time and left at the first
// difference.
bool HoldsExactly(int fd, std::string_view content) {
  constexpr size_t kPiece = size_t{1} << 16;
  // One byte more than is left to compare: a file that grew since fstat is not the same. The
  // read fills the piece, so it is not cleared first.
  const size_t piece_size = std::min(content.size(), kPiece) + 1;
  const auto piece = std::make_unique_for_overwrite<char[]>(piece_size);
  size_t compared = 0;
  for (;;) {
    const size_t wanted = std::min(piece_size, content.size() - compared + 1);
    const ssize_t n = ::read(fd, piece.get(), wanted);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return compared == content.size();
    const auto got = static_cast<size_t>(n);
    if (got > content.size() - compared ||
        std::memcmp(piece.get(), content.data() + compared, got) != 0) {
      return false;
    }
    compared += got;
    // Less than asked: the file ends here, no further read is needed to hear it.
    if (got < wanted) return compared == content.size();
  }
}

// The regular file at `target` holds exactly `content` (and, when `mode` is set, has those
// permissions), so writing it again would change nothing. Its stamp is given when it does.
bool HoldsAlready(const fs::path& target, std::string_view content, std::optional<fs::perms> mode,
                  FileStamp& stamp) {
  const int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<size_t>(info.st_size) == content.size() && HasMode(info, mode);
  if (same) {
    same = HoldsExactly(fd, content);
    stamp = StampOf(info);
  }
  ::close(fd);
  return same;
}

// File times advance in steps of a clock tick: a file changed within the last moments may change
// again without a new stamp, so its content is not taken as known.
bool RecentlyChanged(const FileStamp& stamp) {
  constexpr long long kTickMarginNs = 50'000'000;
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const long long now_ns = now.tv_sec * 1'000'000'000LL + now.tv_nsec;
  // The change time moves with every write, and with every change of name or permissions.
  const long long changed_ns = stamp.changed_s * 1'000'000'000LL + stamp.changed_ns;
  return now_ns - changed_ns < kTickMarginNs;
}

// The same answer, where it is known without opening the file: from what lstat told of the
// target (`link_info`), none when it found nothing there, or from what the operation has seen of
// the file when it still has the stamp it had then. A save that changes the file's size, or of a
// file just compared or read, needs no open to find whether it changes anything. A link is
// looked at through the file it names.
KnownContent KnownWithoutOpening(const fs::path& target, const struct stat* link_info,
                                 std::string_view content, std::optional<fs::perms> mode) {
  if (link_info == nullptr) return KnownContent::kDiffers;
  if (S_ISLNK(link_info->st_mode)) return KnownContent::kUnknown;
  if (!S_ISREG(link_info->st_mode) || !HasMode(*link_info, mode) ||
      static_cast<size_t>(link_info->st_size) != content.size()) {
    return KnownContent::kDiffers;
  }
  return OperationKnownContent(target, StampOf(*link_info), content);
}

}  // namespace

void WriteFileWithMode(std::string_view path, std::string_view content,
                       std::optional<fs::perms> mode) {
  static std::atomic<unsigned> sequence{0};
  HeldWrites::MakeBeforeChanging(path);
  fs::path target = ResolvePath(path);
  std::error_code ec;
  struct stat link_info {};
  const bool found = ::lstat(target.c_str(), &link_info) == 0;
  // Through a link to the file it names, so the link stays.
  if (found && S_ISLNK(link_info.st_mode)) {
    fs::path linked = fs::canonical(target, ec);
    if (!ec) target = std::move(linked);
  }
  // Replacing a file by the same bytes costs a rename that makes the file system flush, and
  // changes nothing: it is left as it is.
  const KnownContent known =
      KnownWithoutOpening(target, found ? &link_info : nullptr, content, mode);
  if (known == KnownContent::kHolds) return;
  FileStamp stamp;
  if (known == KnownContent::kUnknown && HoldsAlready(target, content, mode, stamp)) {
    FolderCache* const cache = FolderCacheScope::Current();
    if (cache != nullptr && !RecentlyChanged(stamp)) cache->RememberContent(target, stamp, content);
    return;
  }
  ChangeWatch::Before(target, ChangeWatch::Change::kFile);
  if (!mode && found && S_ISREG(link_info.st_mode)) {
    mode = static_cast<fs::perms>(link_info.st_mode) & fs::perms::mask;
  } else if (!mode && found) {
    const fs::file_status existing = fs::status(target, ec);
    if (!ec && fs::is_regular_file(existing)) mode = existing.permissions();
  }
  fs::path temporary = target;
  temporary += TemporaryNameEnd(OwnTemporaries(), sequence++);

  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) Fail("Cannot create file: ", path, errno);
  // The bytes reach the disk before the new file takes the old one's place: a power cut after
  // the rename must not leave an empty file where the old one stood.
  const bool written = (!mode || ::fchmod(fd, static_cast<mode_t>(*mode & fs::perms::mask)) == 0) &&
                       WriteAll(fd, content) && ::fsync(fd) == 0;
  const int write_error = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    const int error = written ? errno : write_error;
    ::unlink(temporary.c_str());
    Fail("Cannot write file: ", path, error);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    Fail("Cannot write file: ", path, error);
  }
  // And the new name after: without it, the folder may still name the old file after a power
  // cut. A file system that cannot flush a folder keeps its names in order on its own.
  FolderEntriesChanged(target.parent_path());
  FolderCacheScope::NoteOutcome(target, fs::file_type::regular);
  FileChanged();
}

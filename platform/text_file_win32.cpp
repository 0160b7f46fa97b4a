#include "platform/text_file.h"
#include "platform/text_file_disk.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/change_watch.h"
#include "platform/crash_point.h"
#include "platform/disk_entries.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/held_writes.h"
#include "platform/stale_temporaries.h"
#include "platform/system_paths_win32.h"
#include "platform/windows_api.h"

namespace fs = std::filesystem;

namespace {

// A file handle, closed when it goes.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (Open()) ::CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool Open() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

HANDLE OpenForReading(const fs::path& path) {
  return ::CreateFileW(SystemPath(path).c_str(), GENERIC_READ, kShareWithAll, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

constexpr long long kTicksPerSecond = 10'000'000;  // file times count 100 ns from 1601

long long Ticks(const FILETIME& time) {
  return static_cast<long long>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                                time.dwLowDateTime);
}

// The stamp of an open file: its volume and index stand for device and inode, its attributes
// for the permissions, and the change time is the file system's where it keeps one.
bool StampOfHandle(HANDLE file, FileStamp& stamp) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file, &info)) return false;
  const auto high_low = [](DWORD high, DWORD low) {
    return (static_cast<unsigned long long>(high) << 32) | low;
  };
  stamp.device = info.dwVolumeSerialNumber;
  stamp.inode = high_low(info.nFileIndexHigh, info.nFileIndexLow);
  stamp.size = high_low(info.nFileSizeHigh, info.nFileSizeLow);
  stamp.mode = info.dwFileAttributes;
  const long long modified = Ticks(info.ftLastWriteTime);
  long long changed = modified;
  FILE_BASIC_INFO basic{};
  if (::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) {
    changed = basic.ChangeTime.QuadPart;
  }
  stamp.modified_s = modified / kTicksPerSecond;
  stamp.modified_ns = modified % kTicksPerSecond * 100;
  stamp.changed_s = changed / kTicksPerSecond;
  stamp.changed_ns = changed % kTicksPerSecond * 100;
  return true;
}

bool IsDirectory(const FileStamp& stamp) {
  return (stamp.mode & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Reads what the handle still holds, starting with the size the file had when opened; a file
// that grows or shrinks meanwhile is read to its end all the same.
bool ReadAll(HANDLE file, size_t expected, std::string& bytes) {
  bytes.resize(expected + 1);
  size_t got = 0;
  for (;;) {
    if (got == bytes.size()) bytes.resize(bytes.size() * 2);
    const DWORD wanted = static_cast<DWORD>(std::min<size_t>(bytes.size() - got, size_t{1} << 30));
    DWORD read = 0;
    if (!::ReadFile(file, bytes.data() + got, wanted, &read, nullptr)) return false;
    if (read == 0) break;
    got += read;
  }
  bytes.resize(got);
  return true;
}

// The file's bytes with its stamp when opened, and whether it still had that stamp once read.
struct StampedBytes {
  std::string bytes;
  FileStamp stamp;
  bool unchanged = false;
};

StampedBytes ReadWhole(std::string_view path, bool check_after) {
  const fs::path resolved = ResolvePath(path);
  const FileHandle file(OpenForReading(resolved));
  StampedBytes read;
  if (!file.Open() || !StampOfHandle(file.Get(), read.stamp) || IsDirectory(read.stamp)) {
    if (PathLostLetters(path)) throw FileError("Cannot open file: " + PathWithLostLetters(path));
    if (EntryType(resolved) != fs::file_type::regular) {
      throw FileError("File not found: " + std::string(path));
    }
    throw FileError("Cannot open file: " + std::string(path));
  }
  const bool complete = ReadAll(file.Get(), static_cast<size_t>(read.stamp.size), read.bytes);
  FileStamp after;
  read.unchanged =
      check_after && complete && StampOfHandle(file.Get(), after) && after == read.stamp;
  if (!complete) throw FileError("Cannot read file: " + std::string(path));
  return read;
}

}  // namespace

bool StampOfPath(const fs::path& resolved, FileStamp& stamp) {
  const FileHandle file(::CreateFileW(SystemPath(resolved).c_str(), FILE_READ_ATTRIBUTES,
                                      kShareWithAll, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return file.Open() && StampOfHandle(file.Get(), stamp);
}

std::string ReadFileBytesFromDisk(std::string_view path) {
  return std::move(ReadWhole(path, false).bytes);
}

TextLines ReadTextLineViewsFromDisk(std::string_view path) {
  return TextLines(ReadFileBytesFromDisk(path));
}

StampedTextLines ReadStampedTextLines(std::string_view path, LineStartsRoom& room) {
  StampedBytes read = ReadWhole(path, true);
  auto bytes = std::make_shared<const std::string>(std::move(read.bytes));
  const std::string_view text = *bytes;
  return StampedTextLines{TextLines(std::move(bytes), text, room), read.stamp, read.unchanged};
}

namespace {

[[noreturn]] void Fail(const std::string& what, std::string_view path, DWORD error) {
  if (PathLostLetters(path)) throw FileError(what + PathWithLostLetters(path));
  throw FileError(what + std::string(path) + " (" + WindowsErrorText(error) + ")");
}

bool WriteAll(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(content.size(), size_t{1} << 30));
    DWORD written = 0;
    if (!::WriteFile(file, content.data(), chunk, &written, nullptr) || written == 0) return false;
    content.remove_prefix(written);
  }
  return true;
}

// Windows keeps of the permissions only whether a file may be written.
bool ReadOnly(const fs::perms mode) {
  return (mode & fs::perms::owner_write) == fs::perms::none;
}

// The file holds exactly `content`, compared a piece at a time and left at the first
// difference.
bool HoldsExactly(HANDLE file, std::string_view content) {
  constexpr size_t kPiece = size_t{1} << 16;
  const size_t piece_size = std::min(content.size(), kPiece) + 1;
  const auto piece = std::make_unique_for_overwrite<char[]>(piece_size);
  size_t compared = 0;
  for (;;) {
    const size_t wanted = std::min(piece_size, content.size() - compared + 1);
    DWORD got = 0;
    if (!::ReadFile(file, piece.get(), static_cast<DWORD>(wanted), &got, nullptr)) return false;
    if (got == 0) return compared == content.size();
    if (got > content.size() - compared ||
        std::memcmp(piece.get(), content.data() + compared, got) != 0) {
      return false;
    }
    compared += got;
  }
}

// File times advance in steps of a clock tick: a file changed within the last moments may change
// again without a new stamp, so its content is not taken as known.
bool RecentlyChanged(const FileStamp& stamp) {
  constexpr long long kTickMarginNs = 50'000'000;
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  const long long now_ns = Ticks(now) * 100;
  const long long changed_ns = stamp.changed_s * 1'000'000'000LL + stamp.changed_ns;
  return now_ns - changed_ns < kTickMarginNs;
}

// The regular file at `target` holds exactly `content` with the same write permission, so
// writing it again would change nothing; what the operation's folder cache or its reads saw of it
// answer when the file still has the stamp it had then.
bool HoldsAlready(const fs::path& target, std::string_view content, std::optional<fs::perms> mode) {
  const FileHandle file(OpenForReading(target));
  FileStamp stamp;
  if (!file.Open() || !StampOfHandle(file.Get(), stamp) || IsDirectory(stamp) ||
      stamp.size != content.size()) {
    return false;
  }
  if (mode && ReadOnly(*mode) != ((stamp.mode & FILE_ATTRIBUTE_READONLY) != 0)) return false;
  const KnownContent known = OperationKnownContent(target, stamp, content);
  if (known != KnownContent::kUnknown) return known == KnownContent::kHolds;
  if (!HoldsExactly(file.Get(), content)) return false;
  FolderCache* const cache = FolderCacheScope::Current();
  if (cache != nullptr && !RecentlyChanged(stamp)) cache->RememberContent(target, stamp, content);
  return true;
}

// Moves the written temporary over the target, flushed through to the disk. A file another
// program holds open without letting it be replaced (a virus scanner, an editor) is waited for a
// moment.
bool ReplaceWith(const std::wstring& temporary, const std::wstring& target) {
  constexpr int kTries = 5;
  for (int attempt = 1;; ++attempt) {
    if (::MoveFileExW(temporary.c_str(), target.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return true;
    }
    const DWORD error = ::GetLastError();
    if (attempt == kTries || (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION)) {
      ::SetLastError(error);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
  }
}

}  // namespace

void WriteFileWithMode(std::string_view path, std::string_view content,
                       std::optional<fs::perms> mode) {
  static std::atomic<unsigned> sequence{0};
  HeldWrites::MakeBeforeChanging(path);
  const fs::path resolved = ResolvePath(path);
  const std::wstring target = SystemPath(resolved);
  // Replacing a file by the same bytes changes nothing: it is left as it is.
  if (HoldsAlready(resolved, content, mode)) return;
  ChangeWatch::Before(resolved, ChangeWatch::Change::kFile);
  const DWORD existing = ::GetFileAttributesW(target.c_str());
  const bool found = existing != INVALID_FILE_ATTRIBUTES;
  // A file replaced keeps whether it may be written, unless told otherwise.
  const bool read_only = mode ? ReadOnly(*mode) : found && (existing & FILE_ATTRIBUTE_READONLY);
  const std::wstring temporary =
      SystemPath(resolved.native() + WideFromAnsi(TemporaryNameEnd(OwnTemporaries(), sequence++)));
  {
    const FileHandle file(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Open()) Fail("Cannot create file: ", path, ::GetLastError());
    // Flushed before it takes the file's place: a power cut leaves the old file or the new one.
    if (!WriteAll(file.Get(), content) || !::FlushFileBuffers(file.Get())) {
      const DWORD error = ::GetLastError();
      ::DeleteFileW(temporary.c_str());
      Fail("Cannot write file: ", path, error);
    }
  }
  if (read_only) ::SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_READONLY);
  // Windows does not replace a read-only file; POSIX replaces it, and so does this program.
  if (found && (existing & FILE_ATTRIBUTE_READONLY)) {
    ::SetFileAttributesW(target.c_str(), existing & ~FILE_ATTRIBUTE_READONLY);
  }
  if (!ReplaceWith(temporary, target)) {
    const DWORD error = ::GetLastError();
    if (found && (existing & FILE_ATTRIBUTE_READONLY)) {
      ::SetFileAttributesW(target.c_str(), existing);
    }
    ::SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(temporary.c_str());
    Fail("Cannot write file: ", path, error);
  }
  FolderCacheScope::NoteChange(resolved);
  FileChanged();
}

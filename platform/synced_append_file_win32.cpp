#include "platform/synced_append_file.h"

#include "platform/change_watch.h"
#include "platform/crash_point.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/folder_flushes.h"
#include "platform/system_paths_win32.h"
#include "platform/windows_api.h"

namespace {

// Others may read the file, and remove it with its folder, while it is open.
constexpr DWORD kShareReadAndRemove = FILE_SHARE_READ | FILE_SHARE_DELETE;

// Writes all of `text` at the file's end and flushes it; false when that failed.
bool WriteAndFlush(HANDLE file, std::string_view text) {
  while (!text.empty()) {
    const DWORD piece = text.size() > 0x40000000u ? 0x40000000u : static_cast<DWORD>(text.size());
    DWORD written = 0;
    if (!::WriteFile(file, text.data(), piece, &written, nullptr) || written == 0) return false;
    text.remove_prefix(written);
  }
  return ::FlushFileBuffers(file) != 0;
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, DWORD error) {
  throw FileError(what + path + " (" + WindowsErrorText(error) + ")");
}

}  // namespace

SyncedAppendFile::~SyncedAppendFile() {
  Close();
}

void SyncedAppendFile::Close() {
  if (handle_ != nullptr) ::CloseHandle(static_cast<HANDLE>(handle_));
  handle_ = nullptr;
  open_ = false;
}

bool SyncedAppendFile::Create(const std::string& path, std::string_view text) {
  Close();
  const std::filesystem::path resolved = ResolvePath(path);
  ChangeWatch::Before(resolved, ChangeWatch::Change::kFile);
  const std::wstring system_path = SystemPath(resolved);
  const HANDLE file = ::CreateFileW(system_path.c_str(), FILE_APPEND_DATA, kShareReadAndRemove,
                                    nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) Fail("Cannot create file: ", path, ::GetLastError());
  FolderCacheScope::NoteChange(resolved);
  if (!WriteAndFlush(file, text)) {
    const DWORD error = ::GetLastError();
    ::CloseHandle(file);
    ::DeleteFileW(system_path.c_str());
    Fail("Cannot write file: ", path, error);
  }
  handle_ = file;
  open_ = true;
  path_ = path;
  const bool named = FlushResolvedFolder(resolved.parent_path());
  FileChanged();
  return named;
}

void SyncedAppendFile::Append(std::string_view text) {
  if (!open_) throw FileError("Cannot write file: " + path_ + " (it is not open)");
  ChangeWatch::Before(ResolvePath(path_), ChangeWatch::Change::kFile);
  if (!WriteAndFlush(static_cast<HANDLE>(handle_), text)) {
    const DWORD error = ::GetLastError();
    Close();
    Fail("Cannot write file: ", path_, error);
  }
  FileChanged();
}

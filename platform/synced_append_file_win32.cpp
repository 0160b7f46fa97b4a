/*
 * Carries out synced_append_disk with Windows handles, the File number holding the HANDLE itself.
 * CREATE_NEW refuses an existing file, FILE_APPEND_DATA alone makes each write go to the end, and
 * FlushFileBuffers flushes it.
 */
#include "platform/synced_append_file_disk.h"
#include "platform/system_paths_win32.h"
#include "platform/windows_api.h"

namespace synced_append_disk {

namespace {

// Others may read the file, and remove it with its folder, while it is open.
constexpr DWORD kShareReadAndRemove = FILE_SHARE_READ | FILE_SHARE_DELETE;
// The most that one WriteFile call is handed; it fits the DWORD count, so a longer text goes in
// several calls.
constexpr DWORD kLargestPiece = 0x40000000;

HANDLE HandleOf(File file) {
  return reinterpret_cast<HANDLE>(file);
}

}  // namespace

File OpenNew(const std::filesystem::path& resolved, std::string& error) {
  const HANDLE file =
      ::CreateFileW(SystemPath(resolved).c_str(), FILE_APPEND_DATA, kShareReadAndRemove, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    error = WindowsErrorText(::GetLastError());
    return kNoFile;
  }
  return reinterpret_cast<File>(file);
}

bool WriteAndFlush(File file, std::string_view text, std::string& error) {
  while (!text.empty()) {
    const DWORD piece =
        text.size() > kLargestPiece ? kLargestPiece : static_cast<DWORD>(text.size());
    DWORD written = 0;
    // A call that reports success with zero bytes written is taken as a failure, so the loop
    // always either advances or stops.
    if (!::WriteFile(HandleOf(file), text.data(), piece, &written, nullptr) || written == 0) {
      error = WindowsErrorText(::GetLastError());
      return false;
    }
    text.remove_prefix(written);
  }
  if (::FlushFileBuffers(HandleOf(file))) return true;
  error = WindowsErrorText(::GetLastError());
  return false;
}

void CloseFile(File file) {
  ::CloseHandle(HandleOf(file));
}

void RemoveFile(const std::filesystem::path& resolved) {
  ::DeleteFileW(SystemPath(resolved).c_str());
}

}  // namespace synced_append_disk

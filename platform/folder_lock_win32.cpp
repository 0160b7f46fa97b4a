#include "platform/folder_lock.h"

#include <cstdint>

#include "platform/ascii.h"
#include "platform/disk_entries.h"
#include "platform/file_system.h"
#include "platform/windows_api.h"

// A claim is a named event of this session whose name stands for the folder: creating it
// claims the folder, finding it made already means someone holds it, and it goes with the
// last handle to it, which the system closes however the process ends. Its handle is held in
// descriptor_: Windows handles are 32-bit values even in a 64-bit process, so it fits.

namespace {

// Kernel object names may hold no "\", so the folder's full path, in lower case as Windows
// compares names, is named by its hash.
std::string ClaimName(const std::string& folder) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char c : AsciiLowerCase(folder)) {
    hash = (hash ^ static_cast<unsigned char>(c == '\\' ? '/' : c)) * 1099511628211ULL;
  }
  char text[17];
  for (int i = 15; i >= 0; --i) {
    text[i] = "0123456789abcdef"[hash & 0xF];
    hash >>= 4;
  }
  text[16] = '\0';
  return std::string("Local\\TavrekFolder-") + text;
}

// The name of the claim on `folder`; empty when it is no folder.
std::string ClaimNameOfFolder(std::string_view folder) {
  const std::filesystem::path resolved = ResolvePath(folder.empty() ? "." : folder);
  if (EntryType(resolved) != std::filesystem::file_type::directory) return {};
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(resolved, ec).lexically_normal();
  std::string text = GenericTextOfPath(full);
  while (text.size() > 3 && text.back() == '/') text.pop_back();
  return ClaimName(text);
}

}  // namespace

FolderLock::Outcome FolderLock::Claim(std::string_view folder, std::unique_ptr<FolderLock>& lock) {
  const std::string name = ClaimNameOfFolder(folder);
  if (name.empty()) return Outcome::kNotPossible;
  const HANDLE claim = ::CreateEventA(nullptr, TRUE, FALSE, name.c_str());
  if (claim == nullptr) return Outcome::kNotPossible;
  if (::GetLastError() == ERROR_ALREADY_EXISTS) {
    ::CloseHandle(claim);
    return Outcome::kInUse;
  }
  const auto descriptor = static_cast<int>(reinterpret_cast<std::intptr_t>(claim));
  lock.reset(new FolderLock(descriptor, std::string(folder), name));
  return Outcome::kClaimed;
}

bool FolderLock::Covers(std::string_view folder) const {
  return !identity_.empty() && ClaimNameOfFolder(folder) == identity_;
}

FolderLock::~FolderLock() {
  ::CloseHandle(reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(descriptor_)));
}

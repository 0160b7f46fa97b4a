#include "platform/folder_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

#include "platform/file_kind_posix.h"

namespace fs = std::filesystem;

namespace {

void AddEntry(std::vector<FolderEntry>& entries, std::string_view name, unsigned char d_type) {
  if (name == "." || name == "..") return;
  entries.push_back(FolderEntry{std::string(name), FileKindOfMode(DTTOIF(d_type))});
}

}  // namespace

#ifdef __linux__

// The folder's records are read straight into a buffer: the directory stream's way of opening a
// folder also asks for the folder's own details, which a listing does not need.
std::optional<std::vector<FolderEntry>> ReadFolderEntries(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(),
                        O_RDONLY | O_NONBLOCK | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<FolderEntry> entries;
  alignas(dirent64) char records[32768];
  for (;;) {
    const ssize_t got = ::getdents64(fd, records, sizeof records);
    if (got < 0 && errno == EINTR) continue;
    // A read that fails ends the listing, as the end of the folder does.
    if (got <= 0) break;
    for (ssize_t at = 0; at < got;) {
      const auto* entry = reinterpret_cast<const dirent64*>(records + at);
      AddEntry(entries, entry->d_name, entry->d_type);
      at += entry->d_reclen;
    }
  }
  ::close(fd);
  return entries;
}

#else

std::optional<std::vector<FolderEntry>> ReadFolderEntries(const fs::path& folder) {
  DIR* const listing = ::opendir(folder.empty() ? "." : folder.c_str());
  if (listing == nullptr) return std::nullopt;
  std::vector<FolderEntry> entries;
  while (const dirent* entry = ::readdir(listing)) AddEntry(entries, entry->d_name, entry->d_type);
  ::closedir(listing);
  return entries;
}

#endif

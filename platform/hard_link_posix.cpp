#include "platform/hard_link.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "platform/change_watch.h"
#include "platform/crash_point.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"

bool LinkFile(std::string_view existing, std::string_view name) {
  const std::filesystem::path from = ResolvePath(existing);
  const std::filesystem::path to = ResolvePath(name);
  ChangeWatch::Before(to, ChangeWatch::Change::kFile);
  const FileReadScope::KeptThroughLink reads(from);
  if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    return false;
  }
  reads.Linked();
  // The new name is one more of the file `from` names, of its kind: the folder it is in need not
  // be listed again.
  FolderCache* const cache = FolderCacheScope::Current();
  FolderCacheScope::NoteOutcome(
      to, cache != nullptr ? cache->TypeOf(from) : std::filesystem::file_type::regular);
  FileChanged();
  return true;
}

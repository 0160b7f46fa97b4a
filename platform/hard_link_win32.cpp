/*
 * LinkFile gives the file a second name with CreateHardLinkW.
 */
#include "platform/hard_link.h"

#include <filesystem>

#include "platform/change_watch.h"
#include "platform/crash_point.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/system_paths_win32.h"
#include "platform/windows_api.h"

bool LinkFile(std::string_view existing, std::string_view name) {
  const std::filesystem::path from = ResolvePath(existing);
  const std::filesystem::path to = ResolvePath(name);
  // The watch and the reads are told before the link is made.
  ChangeWatch::Before(to, ChangeWatch::Change::kFile);
  const FileReadScope::KeptThroughLink reads(from);
  // The new name comes first and the existing file second.
  if (::CreateHardLinkW(SystemPath(to).c_str(), SystemPath(from).c_str(), nullptr) == 0)
    return false;
  reads.Linked();
  // The folder caches are only told that the name changed, so they read its folder again.
  FolderCacheScope::NoteChange(to);
  FileChanged();
  return true;
}

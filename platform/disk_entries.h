#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

// What the file layer asks of the disk about one path as the host names it (a resolved path),
// and the changes it makes to an entry. On POSIX std::filesystem does it; on Windows the
// system's wide calls do, each handed the path in the form it takes at any length
// (system_paths_win32.h), which std::filesystem does not do there.

// The kind of what the path stands for, a link followed (not_found when nothing is there).
std::filesystem::file_type EntryType(const std::filesystem::path& path);
// The kind of the entry itself: a link is a symlink.
std::filesystem::file_type LinkEntryType(const std::filesystem::path& path);
// Permissions of the file; nothing when it cannot be looked at. Windows tells only whether a
// file may be written.
std::optional<std::filesystem::perms> EntryPermissions(const std::filesystem::path& path);
// Makes one folder; false when it exists already or cannot be made.
bool MakeFolderEntry(const std::filesystem::path& path);
// Removes a file's name, a read-only file's too (as POSIX does; the file's other names stay as
// they are); false when it could not be removed.
bool RemoveFileEntry(const std::filesystem::path& path);
// Gives the entry the other name, replacing a file there; false when that failed (the two on
// different file systems among the reasons).
bool MoveEntry(const std::filesystem::path& from, const std::filesystem::path& to);
// Removes a folder with everything in it (a link in it is removed, not what it names); true
// also when nothing was there.
bool RemoveEntryTree(const std::filesystem::path& path);
// Removes a folder that holds nothing; false when it could not be removed (something is in it).
bool RemoveEmptyFolderEntry(const std::filesystem::path& path);
// Whether the two paths name one existing entry.
bool SameEntry(const std::filesystem::path& a, const std::filesystem::path& b);
// The volume an existing entry lies on and its number there, a link followed; two paths name
// one entry exactly when these are equal. Nothing when nothing can be looked at there.
struct EntryNumber {
  std::uint64_t volume = 0;
  std::uint64_t index = 0;
  bool operator==(const EntryNumber&) const = default;
};
std::optional<EntryNumber> EntryNumberOf(const std::filesystem::path& path);

#include "platform/file_system.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ascii.h"
#include "platform/change_watch.h"
#include "platform/code_page.h"
#include "platform/crash_point.h"
#include "platform/disk_entries.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/folder_cache.h"
#include "platform/folder_entries.h"
#include "platform/folder_flushes.h"
#include "platform/held_writes.h"
#include "platform/path_key.h"
#include "platform/path_separators.h"
#include "platform/text_file.h"
#include "platform/text_file_disk.h"

namespace fs = std::filesystem;

namespace {

bool Exists(fs::file_type type) {
  return type != fs::file_type::not_found && type != fs::file_type::none;
}

// The entry of `folder` whose name equals `part` without regard to case; the exact name
// when it exists, the first in sorted order otherwise.
std::string MatchEntry(const fs::path& folder, const std::string& part) {
  if (Exists(EntryType(folder / PathFromText(part)))) return part;
  std::vector<std::string> candidates;
  for (FolderEntry& entry : ReadFolderEntries(folder).value_or(std::vector<FolderEntry>())) {
    if (EqualsIgnoreCase(entry.name, part)) candidates.push_back(std::move(entry.name));
  }
  if (candidates.empty()) return part;
  std::sort(candidates.begin(), candidates.end());
  return candidates.front();
}

}  // namespace

namespace {

// The path as written, with either separator: what ResolvePath answers when it exists. Runs of
// separators become one "/", and a closing one is kept. Built as text, since most paths the
// program asks about exist as written.
std::string WrittenText(std::string_view path_text) {
  std::string written(path_text);
  for (size_t at = written.find('\\'); at != std::string::npos; at = written.find('\\', at + 1)) {
    written[at] = '/';
  }
  if (written.find("//") == std::string::npos) return written;
  const auto both_separators = [](char a, char b) { return a == '/' && b == '/'; };
  written.erase(std::unique(written.begin(), written.end(), both_separators), written.end());
  return written;
}

fs::path PathAsWritten(std::string_view path_text) {
  return PathFromText(WrittenText(path_text));
}

}  // namespace

namespace {

// Every part is a name: no "." or "..", which would make one folder go by several paths. Only
// a dot can begin such a part, so the dots are all that is looked at.
bool OnlyNames(std::string_view path_text) {
  for (size_t dot = path_text.find('.'); dot != std::string_view::npos;
       dot = path_text.find('.', dot + 1)) {
    if (dot > 0 && !IsPathSeparator(path_text[dot - 1])) continue;
    size_t end = dot + 1;
    if (end < path_text.size() && path_text[end] == '.') ++end;
    if (end == path_text.size() || IsPathSeparator(path_text[end])) return false;
  }
  return true;
}

// What a path walk asks of the disk: whether a path is there, the entry of a folder that a
// name stands for, and whether a path is a folder.
struct DiskLookup {
  bool Exists(const fs::path& path) const { return ::Exists(EntryType(path)); }
  std::string Match(const fs::path& folder, const std::string& part) const {
    return MatchEntry(folder, part);
  }
  bool IsFolder(const fs::path& path) const { return EntryType(path) == fs::file_type::directory; }
};

// Walks the path part by part, taking at each folder the entry that matches without regard
// to case. Below a part that is not a folder the rest is kept as written.
template <typename Lookup>
fs::path ResolveWith(std::string_view path_text, const Lookup& lookup) {
  // A path that exists as written needs no search: every part of it matches exactly.
  fs::path as_written = PathAsWritten(path_text);
  if (!path_text.empty() && lookup.Exists(as_written)) return as_written;

  fs::path resolved = (!path_text.empty() && IsPathSeparator(path_text[0])) ? "/" : "";
  bool parent_exists = true;
  size_t pos = 0;
  while (pos < path_text.size()) {
    size_t end = pos;
    while (end < path_text.size() && !IsPathSeparator(path_text[end])) ++end;
    const std::string part(path_text.substr(pos, end - pos));
    pos = end + 1;
    if (part.empty()) continue;
    if (part == "." || part == ".." || !parent_exists) {
      resolved /= PathFromText(part);
      continue;
    }
    resolved /= PathFromText(lookup.Match(resolved, part));
    // A drive ("C:") is the root of what follows, not its current folder.
    if (resolved.has_root_name() && !resolved.has_root_directory()) resolved += "/";
    parent_exists = lookup.IsFolder(resolved);
  }
  // A trailing separator marks a folder; keep it so that callers can append names.
  if (!path_text.empty() && IsPathSeparator(path_text.back()) && resolved != "/") resolved /= "";
  return resolved;
}

#ifdef _WIN32
constexpr char kJoin = '\\';
#else
constexpr char kJoin = '/';
#endif

// Adds a name to a path's text as std::filesystem joins paths on this system.
void AppendPart(std::string& path, std::string_view part) {
#ifdef _WIN32
  // A drive in the part: the system's own rules of joining, and its root after it.
  if (part.find(':') != std::string_view::npos) {
    fs::path joined = PathFromText(path) / PathFromText(part);
    if (joined.has_root_name() && !joined.has_root_directory()) joined += "/";
    path = TextOfPath(joined);
    return;
  }
#endif
  if (!path.empty() && !IsPathSeparator(path.back())) path += kJoin;
  path.append(part);
}

// Lists the folder at `folder_text` for the cache; false when it cannot be listed, which the
// cache is not told: the walk then looks at it as at any other.
bool ListedAsFolder(std::string_view folder_text, FolderCache& cache) {
  const fs::path folder = PathFromText(folder_text);
  const std::optional<std::vector<FolderEntry>> entries = ReadFolderEntries(folder);
  if (!entries) return false;
  cache.RememberListing(folder, *entries);
  return true;
}

// ResolveWith on texts, with what the operation's folder cache knows: a walk starts below the
// deepest folder of the path found before, and each folder found on the way is remembered.
// `written` is a path's WrittenText, not there as written.
std::string ResolveCached(const std::string& written, FolderCache& cache) {
  const size_t closing = !written.empty() && written.back() == '/' && written.size() > 1
                             ? written.size() - 1
                             : written.size();
  std::string resolved = (!written.empty() && written[0] == '/') ? "/" : "";
  size_t pos = resolved.size();
  bool parent_exists = true;
  bool deepest = true;
  for (size_t cut = written.rfind('/', closing == 0 ? 0 : closing - 1);
       cut != std::string::npos && cut > 0; cut = written.rfind('/', cut - 1), deepest = false) {
    const std::string_view folder_text = std::string_view(written).substr(0, cut);
    if (const FolderCache::Resolution* folder = cache.Resolved(folder_text)) {
      resolved = folder->Text();
      pos = cut + 1;
      parent_exists = cache.TypeOf(std::string_view(resolved)) == fs::file_type::directory;
      break;
    }
    // A folder known to be there as written is where the walk would get to, in the same text
    // where names are joined as written.
    if (kJoin == '/' && cache.KnownTypeOf(folder_text) == fs::file_type::directory) {
      resolved = folder_text;
      pos = cut + 1;
      break;
    }
    // The last name is not there as written, so the walk lists the folder it is in to find it
    // in another case: listed first, as written, the folder needs no look at each folder above.
    if (kJoin == '/' && deepest && !cache.KnownTypeOf(folder_text) &&
        ListedAsFolder(folder_text, cache)) {
      resolved = folder_text;
      pos = cut + 1;
      break;
    }
  }
  while (pos < closing) {
    size_t end = written.find('/', pos);
    if (end == std::string::npos || end > closing) end = closing;
    const std::string_view part = std::string_view(written).substr(pos, end - pos);
    pos = end + 1;
    if (!parent_exists) {
      AppendPart(resolved, part);
      continue;
    }
    const size_t folder_size = resolved.size();
    AppendPart(resolved, part);
    if (!Exists(cache.TypeOf(std::string_view(resolved)))) {
      const std::string_view folder = std::string_view(resolved).substr(0, folder_size);
      if (const std::string* match = cache.MatchIgnoringCase(folder, part)) {
        resolved.resize(folder_size);
        AppendPart(resolved, *match);
      }
    }
    parent_exists = cache.TypeOf(std::string_view(resolved)) == fs::file_type::directory;
    if (end < closing) cache.RememberResolved(std::string_view(written).substr(0, end), resolved);
  }
  // A trailing separator marks a folder; keep it so that callers can append names.
  if (closing < written.size() && !resolved.empty() && !IsPathSeparator(resolved.back())) {
    resolved += kJoin;
  }
  return resolved;
}

// The text of what `path_text` stands for, as the operation's folder cache finds it; nothing
// outside an operation, and for a path with "." or ".." parts. A path there as written, the most
// common kind, is found so again by one look in the cache, which costs less than keeping its
// resolution: only resolutions that took a walk are kept.
struct CachedText {
  const FolderCache::Resolution* kept = nullptr;
  std::string written;                               // when nothing is kept
  fs::file_type written_type = fs::file_type::none;  // what is there as written, when so
  const std::string& Text() const { return kept != nullptr ? kept->Text() : written; }
  fs::file_type Type(FolderCache& cache) const {
    return kept != nullptr ? cache.TypeOf(std::string_view(kept->Text())) : written_type;
  }
};

std::optional<CachedText> CachedResolutionText(std::string_view path_text) {
  FolderCache* const cache = FolderCacheScope::Current();
  if (cache == nullptr || !OnlyNames(path_text)) return std::nullopt;
  if (const FolderCache::Resolution* known = cache->Resolved(path_text)) {
    return CachedText{known, std::string(), fs::file_type::none};
  }
  std::string written = WrittenText(path_text);
  if (!path_text.empty()) {
    const fs::file_type type = cache->TypeOf(std::string_view(written));
    if (Exists(type)) return CachedText{nullptr, std::move(written), type};
  }
  return CachedText{&cache->RememberResolved(path_text, ResolveCached(written, *cache)),
                    std::string(), fs::file_type::none};
}

// What the operation's folder cache has found `path_text` to stand for, kept for the paths made
// of it; null outside an operation, and for a path with "." or ".." parts, which is always walked
// on the disk.
const FolderCache::Resolution* CachedResolution(std::string_view path_text) {
  std::optional<CachedText> found = CachedResolutionText(path_text);
  if (!found) return nullptr;
  if (found->kept != nullptr) return found->kept;
  return &FolderCacheScope::Current()->RememberResolved(path_text, std::move(found->written));
}

}  // namespace

fs::path ResolvePath(std::string_view path_text) {
  if (const FolderCache::Resolution* known = CachedResolution(path_text)) return known->Path();
  return ResolveWith(path_text, DiskLookup{});
}

std::string ResolvedPathText(std::string_view path_text) {
  if (std::optional<CachedText> known = CachedResolutionText(path_text)) {
    return known->kept != nullptr ? known->kept->Text() : std::move(known->written);
  }
  return TextOfPath(ResolveWith(path_text, DiskLookup{}));
}

std::string PathKeyText(std::string_view path_text) {
  if (const std::optional<CachedText> known = CachedResolutionText(path_text)) {
    return std::string(PathTextKey(known->Text()));
  }
  return PathKey(ResolveWith(path_text, DiskLookup{}));
}

std::string ShownPathText(std::string_view path_text) {
  if (path_text.empty()) return std::string();  // no path, not the current folder
  return TextOfPath(ResolvePath(path_text).make_preferred());
}

std::string PathWithLostLetters(std::string_view path) {
  return std::string(path) + " (a name in it has a letter that the system's code page, " +
         ProgramCodePageName() + ", lacks: it stands there as \"?\")";
}

bool SameExistingEntry(std::string_view a, std::string_view b) {
  return SameEntry(ResolvePath(a), ResolvePath(b));
}

std::string FileUrl(std::string_view path_text) {
  std::error_code error;
  fs::path path = fs::absolute(ResolvePath(path_text), error);
  if (error) path = ResolvePath(path_text);
  const std::u8string name = path.generic_u8string();
  std::string url = "file://";
  // A drive letter comes after a third "/".
  if (name.empty() || name.front() != u8'/') url += '/';
  constexpr char kHex[] = "0123456789ABCDEF";
  for (const char8_t c : name) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain =
        (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
        (byte >= '0' && byte <= '9') ||
        std::string_view("-._~/:").find(static_cast<char>(byte)) != std::string_view::npos;
    if (plain) {
      url += static_cast<char>(byte);
    } else {
      url += '%';
      url += kHex[byte >> 4];
      url += kHex[byte & 0x0F];
    }
  }
  return url;
}

bool IsAbsolutePath(std::string_view path) {
  return !path.empty() && ResolvePath(path).is_absolute();
}

namespace {

fs::file_type TypeOfPath(std::string_view path) {
  if (const std::optional<CachedText> known = CachedResolutionText(path)) {
    return known->Type(*FolderCacheScope::Current());
  }
  return EntryType(ResolvePath(path));
}

// Tells the caches what a change of the program's own left at `path`: an entry of kind `type`
// when the change was made, nothing known when it failed.
void NoteOwnChange(const fs::path& path, bool made, fs::file_type type) {
  if (made) {
    FolderCacheScope::NoteOutcome(path, type);
  } else {
    FolderCacheScope::NoteChange(path);
  }
}

}  // namespace

bool FileExists(std::string_view path) {
  return !path.empty() && TypeOfPath(path) == fs::file_type::regular;
}

bool DirectoryExists(std::string_view path) {
  return !path.empty() && TypeOfPath(path) == fs::file_type::directory;
}

bool CreateDir(std::string_view path) {
  const fs::path resolved = ResolvePath(path);
  ChangeWatch::Before(resolved, ChangeWatch::Change::kFolder);
  const bool created = MakeFolderEntry(resolved);
  NoteOwnChange(resolved, created, fs::file_type::directory);
  return created;
}

bool ForceDirectories(std::string_view path) {
  if (path.empty()) return false;
  const fs::path resolved = ResolvePath(path);
  // Each missing level, from the outermost in.
  FolderCache* const cache = FolderCacheScope::Current();
  const auto type_of = [&](const fs::path& level) {
    return cache != nullptr ? cache->TypeOf(level) : EntryType(level);
  };
  std::vector<fs::path> missing;
  for (fs::path level = resolved.has_filename() ? resolved : resolved.parent_path();
       level.has_relative_path() && !Exists(type_of(level)); level = level.parent_path()) {
    missing.push_back(level);
  }
  ChangeWatch::Before(resolved, ChangeWatch::Change::kFolder);
  // Only the levels made are new; the folders above them keep what they held.
  for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
    NoteOwnChange(*level, MakeFolderEntry(*level), fs::file_type::directory);
  }
  return DirectoryExists(path);
}

bool DeleteFile(std::string_view path) {
  HeldWrites::MakeBeforeChanging(path);
  if (TypeOfPath(path) != fs::file_type::regular) return false;
  const fs::path resolved = ResolvePath(path);
  ChangeWatch::Before(resolved, ChangeWatch::Change::kFile);
  const bool removed = RemoveFileEntry(resolved);
  NoteOwnChange(resolved, removed, fs::file_type::not_found);
  if (removed) FileChanged();
  return removed;
}

namespace {

enum class CopyReadAgain { kNo, kYes };

bool CopyWhole(std::string_view from, std::string_view to, bool fail_if_exists,
               CopyReadAgain read_again) {
  if (!FileExists(from)) return false;
  if (fail_if_exists && FileExists(to)) return false;
  const std::optional<fs::perms> mode = EntryPermissions(ResolvePath(from));
  try {
    // A file whose write is held back is copied as saved; one the open scope has read already is
    // written from that read, not from a copy of it.
    std::shared_ptr<const TextLines> copied = FileReadScope::ReadOnce(from);
    if (copied) {
      WriteFileWithMode(to, copied->Bytes(), mode);
    } else {
      std::string bytes = ReadFileBytesFromDisk(from);
      WriteFileWithMode(to, bytes, mode);
      if (read_again == CopyReadAgain::kYes) {
        copied = std::make_shared<const TextLines>(std::move(bytes));
      }
    }
    if (read_again == CopyReadAgain::kYes) FileReadScope::TakeAsWritten(to, std::move(copied));
  } catch (const FileError&) {
    return false;
  }
  return true;
}

}  // namespace

bool CopyFile(std::string_view from, std::string_view to, bool fail_if_exists) {
  return CopyWhole(from, to, fail_if_exists, CopyReadAgain::kNo);
}

bool CopyFileToReadAgain(std::string_view from, std::string_view to, bool fail_if_exists) {
  return CopyWhole(from, to, fail_if_exists, CopyReadAgain::kYes);
}

bool RenameFile(std::string_view from, std::string_view to) {
  HeldWrites::MakeBeforeChanging(from);
  HeldWrites::MakeBeforeChanging(to);
  const fs::path source = ResolvePath(from);
  const fs::file_type source_type = LinkEntryType(source);
  if (!Exists(source_type)) return false;
  const fs::path target = ResolvePath(to);
  const bool target_found = Exists(LinkEntryType(target));
  if (target_found && !SameEntry(source, target)) return false;
  const bool folder = source_type == fs::file_type::directory;
  if (!folder) {
    ChangeWatch::Before(source, ChangeWatch::Change::kFile);
    ChangeWatch::Before(target, ChangeWatch::Change::kFile);
  }
  const bool moved = MoveEntry(source, target);
  if (folder) {
    FolderCacheScope::NoteFolderChange();
  } else if (moved && !target_found) {
    FolderCacheScope::NoteOutcome(source, fs::file_type::not_found);
    FolderCacheScope::NoteOutcome(target, source_type);
  } else {
    FolderCacheScope::NoteChange(source);
    FolderCacheScope::NoteChange(target);
  }
  if (moved) FileChanged();
  return moved;
}

bool MoveFileReplacing(std::string_view from, std::string_view to) {
  HeldWrites::MakeBeforeChanging(from);
  HeldWrites::MakeBeforeChanging(to);
  const fs::path source = ResolvePath(from);
  if (LinkEntryType(source) != fs::file_type::regular) return false;
  const fs::path target = ResolvePath(to);
  ChangeWatch::Before(source, ChangeWatch::Change::kFile);
  ChangeWatch::Before(target, ChangeWatch::Change::kFile);
  const bool moved = MoveEntry(source, target);
  if (!moved) {
    FolderCacheScope::NoteChange(source);
    FolderCacheScope::NoteChange(target);
    return false;
  }
  // A second name of the target is left where it was by the move: the source is looked at.
  FolderCacheScope::NoteOutcome(source, LinkEntryType(source));
  FolderCacheScope::NoteOutcome(target, fs::file_type::regular);
  FolderEntriesChanged(target.parent_path());
  FileChanged();
  return true;
}

bool FlushFolder(std::string_view path) {
  return FlushResolvedFolder(ResolvePath(path));
}

bool DeleteFolder(std::string_view path) {
  const fs::path resolved = ResolvePath(path);
  HeldWrites::MakeBeforeRemoving(resolved);
  const bool removed = RemoveEntryTree(resolved);
  FolderCacheScope::NoteFolderChange();
  return removed;
}

bool DeleteFolderOfFiles(std::string_view path, const std::vector<std::string>& names) {
  const fs::path resolved = ResolvePath(path);
  HeldWrites::MakeBeforeRemoving(resolved);
  for (const std::string& name : names) RemoveFileEntry(resolved / PathFromText(name));
  const bool removed = RemoveEmptyFolderEntry(resolved);
  FolderCacheScope::NoteFolderChange();
  return removed;
}

namespace {

bool SameLetter(char pattern, char name) {
  return pattern == '?' || AsciiLower(pattern) == AsciiLower(name);
}

// What follows the pattern's last "*" (the whole pattern when it has none) ends every name it
// matches: looked at first, it turns most names away without the search below.
bool EndMatches(std::string_view pattern, std::string_view name) {
  const size_t star = pattern.rfind('*');
  const std::string_view end = star == std::string_view::npos ? pattern : pattern.substr(star + 1);
  if (name.size() < end.size()) return false;
  if (star == std::string_view::npos && name.size() != end.size()) return false;
  const std::string_view name_end = name.substr(name.size() - end.size());
  for (size_t i = 0; i < end.size(); ++i) {
    if (!SameLetter(end[i], name_end[i])) return false;
  }
  return true;
}

bool MatchPattern(std::string_view pattern, std::string_view name) {
  if (!EndMatches(pattern, name)) return false;
  // Iterative match with backtracking to the last "*".
  size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && SameLetter(pattern[p], name[n])) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (MatchPattern(pattern, name)) return true;
  // As on Windows, a pattern ending in ".*" also takes names without an extension ("*.*").
  return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
         name.find('.') == std::string_view::npos &&
         MatchPattern(pattern.substr(0, pattern.size() - 2), name);
}

namespace {

// The folder's path as ListDirectory lists it: the cache's own when it keeps one, not a copy
// (nothing while it is used changes what it resolved); a folder there as written by its text.
struct ListedFolder {
  std::optional<CachedText> known;
  std::optional<fs::path> made;
  const fs::path& Path() const {
    return known && known->kept != nullptr ? known->kept->Path() : *made;
  }
};

ListedFolder FolderToList(std::string_view folder) {
  ListedFolder listed{CachedResolutionText(folder), std::nullopt};
  if (!listed.known) {
    listed.made.emplace(ResolveWith(folder, DiskLookup{}));
  } else if (listed.known->kept == nullptr) {
    listed.made.emplace(PathFromText(listed.known->written));
  }
  return listed;
}

// The entries of a folder the operation has not looked at yet, listed as written: most folders
// are there so, and a listing that works tells as much, in place of a look at the folder first.
// Nothing when the cache knows something of the path, or the folder cannot be listed so; then
// `path` means nothing, and the folder is found as any path is.
std::optional<std::vector<FolderEntry>> ListedAsWritten(std::string_view folder,
                                                        const FolderCache& cache, fs::path& path) {
  if (folder.empty() || !OnlyNames(folder) || cache.Resolved(folder) != nullptr) {
    return std::nullopt;
  }
  const std::string written = WrittenText(folder);
  if (cache.KnownTypeOf(written)) return std::nullopt;
  path = PathFromText(written);
  return ReadFolderEntries(path);
}

// The names of `entries` of `resolved` that are of `kind` and match `pattern`, unsorted.
std::vector<std::string> MatchingNames(const fs::path& resolved,
                                       const std::vector<FolderEntry>& entries,
                                       std::string_view pattern, EntryKind kind) {
  const auto is_folder = [&](const FolderEntry& entry) {
    if (entry.type == fs::file_type::directory) return true;
    if (entry.type != fs::file_type::symlink && entry.type != fs::file_type::unknown) return false;
    return EntryType((resolved.empty() ? fs::path(".") : resolved) / PathFromText(entry.name)) ==
           fs::file_type::directory;
  };
  std::vector<std::string> names;
  for (const FolderEntry& entry : entries) {
    if (kind != EntryKind::kAll && is_folder(entry) != (kind == EntryKind::kFolders)) continue;
    if (WildcardMatch(pattern, entry.name)) names.push_back(entry.name);
  }
  return names;
}

}  // namespace

std::vector<std::string> ListDirectory(std::string_view folder, std::string_view pattern,
                                       EntryKind kind) {
  FolderCache* const cache = FolderCacheScope::Current();
  fs::path written;
  std::optional<std::vector<FolderEntry>> entries;
  if (cache != nullptr) entries = ListedAsWritten(folder, *cache, written);
  std::optional<ListedFolder> listed;
  if (!entries) {
    listed = FolderToList(folder);
    entries = ReadFolderEntries(listed->Path());
  }
  const fs::path& resolved = listed ? listed->Path() : written;
  if (!entries) return {};
  // Read just now: what path look-ups ask of this folder next is answered from it.
  if (cache != nullptr) cache->RememberListing(resolved, *entries);
  std::vector<std::string> names = MatchingNames(resolved, *entries, pattern, kind);
  std::sort(names.begin(), names.end(),
            [](const std::string& a, const std::string& b) { return LessIgnoreCase(a, b); });
  return names;
}

std::vector<std::string> ListKnownDirectory(std::string_view folder, std::string_view pattern,
                                            EntryKind kind) {
  std::optional<std::vector<std::string>> names;
  if (FolderCache* const cache = FolderCacheScope::Current()) {
    const ListedFolder listed = FolderToList(folder);
    std::vector<FolderEntry> entries;
    if (cache->KeptEntries(listed.Path(), entries)) {
      names = MatchingNames(listed.Path(), entries, pattern, kind);
    }
  }
  if (!names) names = ListDirectory(folder, pattern, kind);
  // The kept entries come in no order of the disk's: names alike but for case are put in one.
  std::sort(names->begin(), names->end(), [](const std::string& a, const std::string& b) {
    return LessIgnoreCase(a, b) || (!LessIgnoreCase(b, a) && a < b);
  });
  return std::move(*names);
}

std::string ExtractFilePath(std::string_view path) {
  const size_t cut = path.find_last_of("\\/:");
  return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut + 1));
}

std::string ExtractFileName(std::string_view path) {
  const size_t cut = path.find_last_of("\\/:");
  return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::string ExecutableFolder() {
  return ExtractFilePath(ExecutablePath());
}

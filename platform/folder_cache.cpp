#include "platform/folder_cache.h"

#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "platform/ascii.h"
#include "platform/disk_entry_texts.h"
#include "platform/file_read_cache.h"
#include "platform/path_key.h"
#include "platform/path_separators.h"

namespace fs = std::filesystem;

namespace {

// The innermost open scope of this thread: each scope links to the one it was opened in.
thread_local FolderCacheScope* innermost_folder_scope = nullptr;

// A folder's text without its closing separators, as listings are kept by.
std::string_view WithoutClosingSeparators(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return path;
}

// Files `name` under its lower-case text `lower`, where the first name in byte order of those
// that differ only in case stands.
void AddCaseMatch(std::unordered_map<std::string, std::string>& by_lower_name, std::string lower,
                  const std::string& name) {
  auto [slot, added] = by_lower_name.try_emplace(std::move(lower), name);
  if (!added && name < slot->second) slot->second = name;
}

// A "." or ".." part makes one folder go by several texts: such paths go to the disk. Only a
// dot can begin such a part, so the dots are all that is looked at.
bool HasDotPart(std::string_view path) {
  for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', dot + 1)) {
    if (dot > 0 && path[dot - 1] != '/') continue;
    size_t end = dot + 1;
    if (end < path.size() && path[end] == '.') ++end;
    if (end == path.size() || path[end] == '/') return true;
  }
  return false;
}

// A path text without its closing separators, of either kind.
std::string_view WithoutClosingSeparatorsOf(std::string_view path) {
  while (path.size() > 1 && IsPathSeparator(path.back())) path.remove_suffix(1);
  return path;
}

// What a path written with a closing separator is, given what the entry without it is: only a
// folder (or a link to one) is found so.
fs::file_type AsFolder(fs::file_type entry) {
  if (entry == fs::file_type::directory || entry == fs::file_type::none) return entry;
  return fs::file_type::not_found;
}

bool NeedsItsOwnLook(fs::file_type listed) {
  return listed == fs::file_type::symlink || listed == fs::file_type::unknown ||
         listed == fs::file_type::none;
}

}  // namespace

fs::file_type FolderCache::TypeOf(const fs::path& path) {
  return TypeOf(std::string_view(TextOfPath(path)));
}

fs::file_type FolderCache::TypeOf(std::string_view path) {
  const auto& key = PathTextKey(path);
  const auto known = types_.find(std::string_view(key));
  if (known != types_.end()) return known->second;
  fs::file_type type;
  if (const std::optional<fs::file_type> listed = TypeFromListing(key)) {
    type = *listed;
  } else if (const std::string_view entry = WithoutClosingSeparatorsOf(path);
             entry.size() < path.size() && entry.back() != ':') {
    // Written as a folder: what the entry is tells it, and the entry is asked for next anyway
    // when a path walk goes through it.
    type = AsFolder(TypeOf(entry));
  } else {
    type = EntryTypeOfText(std::string(path));
    // A name missing from a folder that is missing too is one of many the program may ask for
    // there (the pictures of a set the game lacks): the folder is looked at once, and answers
    // for the rest of them.
    if (type == fs::file_type::not_found) LearnFolderOfMissing(path);
  }
  types_.emplace(std::string(key), type);
  return type;
}

void FolderCache::LearnFolderOfMissing(std::string_view path) {
  const size_t cut = path.find_last_of(kPathSeparators);
  // Nothing for a name in the current folder or at a root ("/name", "C:name", "C:/name").
  if (cut == std::string_view::npos || cut == 0) return;
  const std::string_view folder = path.substr(0, cut);
  if (folder.back() == ':' || IsPathSeparator(folder.back())) return;
  TypeOf(folder);
}

std::optional<fs::file_type> FolderCache::KnownTypeOf(std::string_view path) const {
  const auto& key = PathTextKey(path);
  const auto known = types_.find(std::string_view(key));
  if (known != types_.end()) return known->second;
  return TypeFromListing(key);
}

namespace {

// A path key cut into its folder and the name in it; no name for a root or a dotted path.
struct FolderAndName {
  std::string_view folder, name;
  bool folder_only = false;  // written with a closing separator
};

std::optional<FolderAndName> SplitKey(std::string_view text) {
  if (HasDotPart(text)) return std::nullopt;
  const std::string_view entry = WithoutClosingSeparators(text);
  const size_t cut = entry.rfind('/');
  FolderAndName split;
  split.folder_only = entry.size() < text.size();
  split.name = cut == std::string_view::npos ? entry : entry.substr(cut + 1);
  if (split.name.empty() || split.name == "/") return std::nullopt;
  split.folder = cut == std::string_view::npos
                     ? std::string_view()
                     : WithoutClosingSeparators(entry.substr(0, cut == 0 ? 1 : cut));
  return split;
}

}  // namespace

// The kind of the path with key `key` as the listing of its folder tells it, when the folder was
// listed (or is known to be missing) and the entry is no link.
std::optional<fs::file_type> FolderCache::TypeFromListing(std::string_view key) const {
  const std::optional<FolderAndName> split = SplitKey(key);
  if (!split) return std::nullopt;
  const auto folder_type = types_.find(split->folder);
  if (folder_type != types_.end() && folder_type->second != fs::file_type::directory &&
      !NeedsItsOwnLook(folder_type->second)) {
    return fs::file_type::not_found;
  }
  const auto listing = listings_.find(split->folder);
  if (listing == listings_.end() || !listing->second.readable) return std::nullopt;
  const auto found = listing->second.types.find(split->name);
  if (found == listing->second.types.end()) return fs::file_type::not_found;
  if (NeedsItsOwnLook(found->second)) return std::nullopt;
  if (split->folder_only && found->second != fs::file_type::directory) {
    return fs::file_type::not_found;
  }
  return found->second;
}

const FolderCache::Listing& FolderCache::ListingOf(std::string_view folder) {
  const auto& key = PathTextKey(folder);
  const std::string_view trimmed = WithoutClosingSeparators(key);
  const auto known = listings_.find(trimmed);
  if (known != listings_.end()) return known->second;
  const std::optional<std::vector<FolderEntry>> entries = ReadFolderEntries(PathFromText(folder));
  Listing& listing = listings_[std::string(trimmed)];
  if (entries) Fill(listing, *entries);
  return listing;
}

namespace {

// A listing keyed by the entries' names as listed (POSIX) can make its names by lower-case text
// from its keys, when a name is first asked for without regard to case: most folders never are.
// Where a key has lost its name's case (Windows), they are made with the listing.
constexpr bool kKeysAreNames =
    std::is_same_v<decltype(NameKey(std::string_view())), std::string_view>;

// Whether the listing's names by lower-case text are kept in step with its entries: either made
// with the listing, or asked for since. An empty map of a listing with entries is not made yet;
// made, it is empty only when the listing is.
template <typename Listing>
bool CaseMatchesMade(const Listing& listing) {
  return !kKeysAreNames || !listing.by_lower_name.empty() || listing.types.empty();
}

}  // namespace

void FolderCache::Fill(Listing& listing, const std::vector<FolderEntry>& entries) {
  listing.readable = true;
  listing.types.clear();
  listing.by_lower_name.clear();
  listing.types.reserve(entries.size());
  for (const FolderEntry& entry : entries) {
    listing.types.emplace(NameKey(entry.name), entry.type);
    if (!kKeysAreNames) AddCaseMatch(listing.by_lower_name, AsciiLowerCase(entry.name), entry.name);
  }
}

void FolderCache::RememberListing(const fs::path& folder, const std::vector<FolderEntry>& entries) {
  const std::string text = TextOfPath(folder);
  const auto& key = PathTextKey(text);
  const std::string_view folder_key = WithoutClosingSeparators(key);
  Fill(listings_[std::string(folder_key)], entries);
  // Listed, so a folder: no look at it is needed to tell.
  if (!folder_key.empty() && folder_key.back() != ':') {
    types_.emplace(std::string(folder_key), fs::file_type::directory);
  }
}

bool FolderCache::KeptEntries(const fs::path& folder, std::vector<FolderEntry>& entries) const {
  const std::string text = TextOfPath(folder);
  const auto& key = PathTextKey(text);
  const auto kept = listings_.find(WithoutClosingSeparators(key));
  if (kept == listings_.end() || !kept->second.readable) return false;
  const Listing& listing = kept->second;
  entries.clear();
  entries.reserve(listing.types.size());
  if (kKeysAreNames) {
    for (const auto& [name, type] : listing.types) entries.push_back(FolderEntry{name, type});
  } else {
    // The keys have lost the names' case; the names by lower-case text, made with the listing,
    // have it.
    for (const auto& [lower, name] : listing.by_lower_name) {
      const auto type = listing.types.find(NameKey(name));
      if (type != listing.types.end()) entries.push_back(FolderEntry{name, type->second});
    }
  }
  return true;
}

namespace {

// Up to this many entries a folder's names are looked through for one that matches without
// regard to case: a look at each costs less than making the names by lower-case text.
constexpr size_t kEntriesLookedThrough = 64;

// The first name in byte order of `names` that equals `name` without regard to case; null when
// none does.
template <typename Names>
const std::string* FirstMatchIgnoringCase(const Names& names, std::string_view name) {
  const std::string* first = nullptr;
  for (const auto& [listed, type] : names) {
    if (EqualsIgnoreCase(listed, name) && (first == nullptr || listed < *first)) first = &listed;
  }
  return first;
}

}  // namespace

const std::string* FolderCache::MatchIgnoringCase(std::string_view folder, std::string_view name) {
  // The listing is this cache's own: it is only handed out as const.
  Listing& listing = const_cast<Listing&>(ListingOf(folder));
  if (!CaseMatchesMade(listing)) {
    if (listing.types.size() <= kEntriesLookedThrough) {
      return FirstMatchIgnoringCase(listing.types, name);
    }
    for (const auto& [listed, type] : listing.types) {
      AddCaseMatch(listing.by_lower_name, AsciiLowerCase(listed), listed);
    }
  }
  const auto found = listing.by_lower_name.find(AsciiLowerCase(name));
  return found == listing.by_lower_name.end() ? nullptr : &found->second;
}

const fs::path& FolderCache::Resolution::Path() const {
  if (!path_) path_ = PathFromText(text_);
  return *path_;
}

const FolderCache::Resolution* FolderCache::Resolved(std::string_view path_text) const {
  const auto found = resolved_.find(path_text);
  return found == resolved_.end() ? nullptr : &found->second;
}

namespace {

// The folder a resolved path lies in, as its key: what is before its last separator (the path
// itself, for a folder written with a closing separator), "/" for a name at the root.
std::string_view FolderKeyOf(std::string_view key) {
  if (key.size() > 1 && key.back() == '/') return key.substr(0, key.size() - 1);
  const size_t cut = key.rfind('/');
  if (cut == std::string_view::npos) return std::string_view();
  return key.substr(0, cut == 0 ? 1 : cut);
}

}  // namespace

const FolderCache::Resolution& FolderCache::RememberResolved(std::string_view path_text,
                                                             std::string resolved) {
  auto [slot, added] = resolved_.try_emplace(std::string(path_text), std::move(resolved));
  if (added) {
    const auto& key = PathTextKey(slot->second.Text());
    resolved_by_folder_[std::string(FolderKeyOf(key))].push_back(slot->first);
  }
  return slot->second;
}

void FolderCache::RememberLook(const fs::path& path, HeldFile held) {
  looks_.insert_or_assign(PathKey(path), held);
}

// Asked before every line a held file gets. Only a few files are held open at once, so a walk
// over the looks that matches the held file first costs less than hashing the path.
bool FolderCache::LookFound(const fs::path& path, HeldFile held) const {
  for (const auto& [key, found] : looks_) {
    if (found == held && key == PathKey(path)) return true;
  }
  return false;
}

void FolderCache::RememberContent(const fs::path& path, const FileStamp& stamp,
                                  std::string_view bytes) {
  contents_.insert_or_assign(PathKey(path), Content{stamp, std::string(bytes)});
}

KnownContent FolderCache::ContentKnown(const fs::path& path, const FileStamp& stamp,
                                       std::string_view bytes) const {
  const auto known = contents_.find(PathKey(path));
  if (known == contents_.end() || !(known->second.stamp == stamp)) return KnownContent::kUnknown;
  return known->second.bytes == bytes ? KnownContent::kHolds : KnownContent::kDiffers;
}

namespace {

// `path` is `folder` or lies below it.
inline bool IsWithin(std::string_view path, std::string_view folder) {
  if (path.compare(0, folder.size(), folder) != 0) return false;
  return path.size() == folder.size() || folder.back() == '/' || path[folder.size()] == '/';
}

// Whether a change in the folder with key `changed` may make a path in the folder with key
// `walked` stand for something else: a walk through the changed folder may end elsewhere now;
// one that only passed beside it may not.
inline bool ChangeReaches(std::string_view walked, std::string_view changed) {
  // Relative paths count as reached by any change: their folder is not known here.
  const bool relative = walked.empty() || walked.front() != '/';
  return relative || IsWithin(walked, changed);
}

}  // namespace

void FolderCache::ForgetResolvedBelow(std::string_view folder) {
  if (folder.empty()) {
    resolved_.clear();
    resolved_by_folder_.clear();
    return;
  }
  for (auto it = resolved_by_folder_.begin(); it != resolved_by_folder_.end();) {
    if (!ChangeReaches(it->first, folder)) {
      ++it;
      continue;
    }
    for (const std::string& path_text : it->second) resolved_.erase(path_text);
    it = resolved_by_folder_.erase(it);
  }
}

void FolderCache::ForgetLooksBelow(std::string_view folder) {
  if (folder.empty()) {
    looks_.clear();
    return;
  }
  std::erase_if(looks_, [folder](const auto& look) {
    return ChangeReaches(FolderKeyOf(look.first), folder);
  });
}

namespace {

// The path as a key without "." and ".." parts and without a closing separator.
std::string EntryKey(std::string_view path) {
  const auto& key = PathTextKey(path);
  std::string entry;
  if (HasDotPart(key)) {
    entry = PathKey(PathFromText(key).lexically_normal());
  } else {
    entry = std::string(key);
  }
  while (entry.size() > 1 && entry.back() == '/') entry.pop_back();
  return entry;
}

}  // namespace

void FolderCache::Forget(std::string_view path) {
  const std::string entry = EntryKey(path);
  const std::string_view folder = FolderKeyOf(entry);
  types_.erase(entry);
  types_.erase(entry + '/');
  contents_.erase(entry);
  // A folder made or removed has other entries now, and so has the folder it is in.
  listings_.erase(entry);
  if (const auto listing = listings_.find(folder); listing != listings_.end()) {
    listings_.erase(listing);
  }
  if (!resolved_.empty()) ForgetResolvedBelow(folder);
  if (!looks_.empty()) ForgetLooksBelow(folder);
}

void FolderCache::Note(std::string_view path, fs::file_type type) {
  if (HasDotPart(PathTextKey(path))) {
    Forget(path);
    return;
  }
  const std::string entry = EntryKey(path);
  const std::optional<FolderAndName> split = SplitKey(entry);
  const auto listing = split ? listings_.find(split->folder) : listings_.end();
  if (listing == listings_.end() || !listing->second.readable) {
    Forget(path);
    return;
  }
  const std::string_view folder = split->folder;
  // The name as written, for matching without regard to case; the key may have lost its case.
  std::string_view written = path;
  while (written.size() > 1 && IsPathSeparator(written.back())) written.remove_suffix(1);
  const std::string name(written.substr(written.find_last_of(kPathSeparators) + 1));
  types_.erase(entry + '/');
  contents_.erase(entry);
  // A folder made or removed here has its own entries read when they are asked for.
  listings_.erase(entry);
  Listing& kept = listing->second;
  // Names by lower-case text not made yet are made from the entries as they are when asked for.
  const bool case_matches_made = CaseMatchesMade(kept);
  const std::string lower = case_matches_made ? AsciiLowerCase(name) : std::string();
  if (type == fs::file_type::not_found) {
    kept.types.erase(std::string(NameKey(name)));
    types_.insert_or_assign(entry, fs::file_type::not_found);
    const auto slot = case_matches_made ? kept.by_lower_name.find(lower) : kept.by_lower_name.end();
    if (slot != kept.by_lower_name.end() && slot->second == name) {
      // Another entry of the same name in another case takes its place.
      kept.by_lower_name.erase(slot);
      for (const auto& [other, other_type] : kept.types) {
        if (AsciiLowerCase(other) != lower) continue;
        AddCaseMatch(kept.by_lower_name, lower, other);
      }
    }
  } else {
    kept.types.insert_or_assign(std::string(NameKey(name)), type);
    types_.erase(entry);
    if (!NeedsItsOwnLook(type)) types_.emplace(entry, type);
    if (case_matches_made) AddCaseMatch(kept.by_lower_name, lower, name);
  }
  if (!resolved_.empty()) ForgetResolvedBelow(folder);
  if (!looks_.empty()) ForgetLooksBelow(folder);
}

void FolderCache::Clear() {
  ++clears_;
  types_.clear();
  listings_.clear();
  resolved_.clear();
  resolved_by_folder_.clear();
  contents_.clear();
  looks_.clear();
}

FolderCacheScope::FolderCacheScope(FolderCache& cache)
    : cache_(cache), outer_(innermost_folder_scope) {
  ++cache_.open_scopes_;
  innermost_folder_scope = this;
}

FolderCacheScope::~FolderCacheScope() {
  innermost_folder_scope = outer_;
  if (--cache_.open_scopes_ == 0) cache_.Clear();
}

FolderCache* FolderCacheScope::Current() {
  return innermost_folder_scope == nullptr ? nullptr : &innermost_folder_scope->cache_;
}

FolderCache::Stretch FolderCacheScope::CurrentStretch() {
  return innermost_folder_scope == nullptr ? FolderCache::Stretch{}
                                           : innermost_folder_scope->cache_.CurrentStretch();
}

void FolderCacheScope::NoteChange(const fs::path& path) {
  for (FolderCacheScope* scope = innermost_folder_scope; scope != nullptr; scope = scope->outer_) {
    scope->cache_.Forget(TextOfPath(path));
  }
  FileReadScope::NoteChange(path);
}

void FolderCacheScope::NoteOutcome(const fs::path& path, fs::file_type type) {
  for (FolderCacheScope* scope = innermost_folder_scope; scope != nullptr; scope = scope->outer_) {
    scope->cache_.Note(TextOfPath(path), type);
  }
  FileReadScope::NoteChange(path);
}

void FolderCacheScope::NoteFolderChange() {
  for (FolderCacheScope* scope = innermost_folder_scope; scope != nullptr; scope = scope->outer_) {
    scope->cache_.Clear();
  }
}

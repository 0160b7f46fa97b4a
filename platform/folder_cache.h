#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/folder_entries.h"
#include "platform/folder_flushes.h"
#include "platform/text_file.h"
#include "platform/text_hash.h"

// What finding paths without regard to case learns about the disk, kept while an operation runs:
// the kind of each path looked at and the entries of each folder listed. Resolving a path or
// asking whether it exists then costs no system call: a path in a folder already listed is
// answered from the listing. The program's own changes through the file layer (file_system.h,
// text_file.h) are written into the listings they touch, and a change that failed or moved a
// folder forgets them; anything else changed meanwhile, by the game or a user, is seen once the
// operation ends, since closing the last scope forgets it all.
//
// The form owns one. Path resolution uses the cache of the innermost open FolderCacheScope of
// the calling thread, and none outside a scope: then every look-up goes to the disk.
class FolderCache {
 public:
  // The kind of the entry at the resolved `path` (a symbolic link counts as what it names);
  // not_found when there is none. Resolved paths are asked by their program text (TextOfPath).
  std::filesystem::file_type TypeOf(std::string_view path);
  std::filesystem::file_type TypeOf(const std::filesystem::path& path);
  // The same when the cache can tell it without the disk; nothing otherwise.
  std::optional<std::filesystem::file_type> KnownTypeOf(std::string_view path) const;
  // The entry of `folder` whose name equals `name` without regard to case, the first in byte
  // order when several do; null when there is none or the folder cannot be listed.
  const std::string* MatchIgnoringCase(std::string_view folder, std::string_view name);
  // The folder's entries as just read from the disk, kept for the questions that follow.
  void RememberListing(const std::filesystem::path& folder,
                       const std::vector<FolderEntry>& entries);
  // The entries of the resolved `folder` as its kept listing holds them now, with the program's
  // own changes since, in no particular order; false, and nothing given, when no listing of it
  // is kept.
  bool KeptEntries(const std::filesystem::path& folder, std::vector<FolderEntry>& entries) const;

  // What a path text stands for on disk, as found by a walk through its folders.
  class Resolution {
   public:
    explicit Resolution(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }
    // Made once, when first asked for.
    const std::filesystem::path& Path() const;

   private:
    std::string text_;
    mutable std::optional<std::filesystem::path> path_;
  };
  // What `path_text` was last found to stand for on disk; null when it was not looked up yet,
  // or a change in a folder its walk went through has been noted since.
  const Resolution* Resolved(std::string_view path_text) const;
  const Resolution& RememberResolved(std::string_view path_text, std::string resolved);

  // A file kept open, known by the descriptor it is held by and its file number.
  struct HeldFile {
    int descriptor = -1;
    unsigned long long number = 0;
    bool operator==(const HeldFile&) const = default;
  };
  // A look at the disk found `held` at the resolved `path`. Like a resolution, the look stands
  // until the program changes something in a folder the path goes through, or the operation
  // ends; what others change meanwhile is seen only then.
  void RememberLook(const std::filesystem::path& path, HeldFile held);
  // A look made within this operation found `held` at `path`, and nothing put it in doubt since.
  bool LookFound(const std::filesystem::path& path, HeldFile held) const;

  // The file at `path` held `bytes` while it had `stamp`. Writing the same bytes again can
  // then be found to change nothing with one look at the file's stamp.
  void RememberContent(const std::filesystem::path& path, const FileStamp& stamp,
                       std::string_view bytes);
  // Whether the file at `path`, which has `stamp` now, holds `bytes`, as far as the cache knows.
  KnownContent ContentKnown(const std::filesystem::path& path, const FileStamp& stamp,
                            std::string_view bytes) const;

  // `path` was created, replaced or removed: its kind and its folder's entries are read again,
  // and every path found through that folder is walked again.
  void Forget(std::string_view path);
  // The program itself made or replaced the entry at `path`, which is of kind `type` now, or
  // removed it (not_found): its folder's listing, when kept, is brought up to date instead of
  // being read again, and the paths found through that folder are walked again.
  void Note(std::string_view path, std::filesystem::file_type type);
  void Clear();

  // One stretch of an operation, from when a cache started knowing nothing to when it forgets
  // everything again: the cache, and how often it had forgotten everything before. It tells
  // the stretch from every other of the same cache and of any other cache alive with it.
  struct Stretch {
    const FolderCache* cache = nullptr;  // null: no stretch (outside every scope)
    std::uint64_t clears = 0;
    bool operator==(const Stretch&) const = default;
  };
  // The stretch what the cache knows holds for now.
  Stretch CurrentStretch() const { return Stretch{this, clears_}; }

  // The deferral of folder flushes open on the cache (folder_flushes.h); null when none is.
  // Forgetting what was learnt of the disk keeps it.
  DeferredFolderFlushes* Deferral() const { return deferral_; }

 private:
  friend class FolderCacheScope;
  friend class DeferredFolderFlushes;
  struct Listing {
    // False for a folder that could not be listed: it tells nothing of what is in it.
    bool readable = false;
    // Each entry's kind as listed, by exact name.
    std::unordered_map<std::string, std::filesystem::file_type, TextHash, std::equal_to<>> types;
    std::unordered_map<std::string, std::string> by_lower_name;
  };
  struct Content {
    FileStamp stamp;
    std::string bytes;
  };

  const Listing& ListingOf(std::string_view folder);
  static void Fill(Listing& listing, const std::vector<FolderEntry>& entries);
  std::optional<std::filesystem::file_type> TypeFromListing(std::string_view key) const;
  // After a look found no entry at `path`: learns the kind of the folder it would be in.
  void LearnFolderOfMissing(std::string_view path);
  void ForgetResolvedBelow(std::string_view folder);
  void ForgetLooksBelow(std::string_view folder);

  int open_scopes_ = 0;
  std::uint64_t clears_ = 0;
  DeferredFolderFlushes* deferral_ = nullptr;
  // The maps below are looked up by views of paths, which need no copy of the text.
  std::unordered_map<std::string, std::filesystem::file_type, TextHash, std::equal_to<>> types_;
  // By folder, written without a closing separator.
  std::unordered_map<std::string, Listing, TextHash, std::equal_to<>> listings_;
  std::unordered_map<std::string, Resolution, TextHash, std::equal_to<>> resolved_;
  // The path texts of resolved_, by the folder their path lies in.
  std::unordered_map<std::string, std::vector<std::string>> resolved_by_folder_;
  std::unordered_map<std::string, Content> contents_;
  // What the last look at each path found, by the path's key (PathKey).
  std::unordered_map<std::string, HeldFile, TextHash, std::equal_to<>> looks_;
};

// Makes `cache` the one path resolution uses on this thread while the scope lives. Scopes nest;
// closing the last one of a cache forgets everything in it.
class FolderCacheScope {
 public:
  explicit FolderCacheScope(FolderCache& cache);
  ~FolderCacheScope();
  FolderCacheScope(const FolderCacheScope&) = delete;
  FolderCacheScope& operator=(const FolderCacheScope&) = delete;

  // The cache of the innermost open scope of this thread; null outside every scope.
  static FolderCache* Current();
  // Tells every cache in use on this thread, the file reads' (FileReadScope) too, that `path` was
  // created, replaced or removed.
  static void NoteChange(const std::filesystem::path& path);
  // The same when the program knows what is there now: an entry of kind `type`, or none
  // (not_found). The folder's kept listing is brought up to date, not read again.
  static void NoteOutcome(const std::filesystem::path& path, std::filesystem::file_type type);
  // The same for a folder moved or removed with everything in it.
  static void NoteFolderChange();
  // The stretch (FolderCache::Stretch) of the cache of the innermost open scope of this thread;
  // none outside every scope.
  static FolderCache::Stretch CurrentStretch();

 private:
  FolderCache& cache_;
  FolderCacheScope* outer_;
};

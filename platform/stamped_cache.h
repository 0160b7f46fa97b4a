#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/cache_scope.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/path_key.h"
#include "platform/text_file.h"

// What was made of a file, with the file's stamp when the read began and whether the file still
// had that stamp when the read ended (false: it changed meanwhile).
template <typename Value>
struct StampedRead {
  std::shared_ptr<const Value> value;
  FileStamp stamp;
  bool unchanged = false;
};

// What was made of files, kept per file while a CacheScope is open. A file asked for again gives
// what was made the first time, as long as the file on disk still has the stamp it had then; a
// file written or replaced since is made anew. One file under two spellings of its path is one
// entry. Outside a scope nothing is kept, and closing the last scope forgets every file.
template <typename Value>
class StampedCache {
 public:
  // Whether the file layer tells the cache of every change the program makes to a file, as it
  // makes it (Forget).
  enum class ToldOfChanges { kNo, kYes };
  explicit StampedCache(ToldOfChanges told = ToldOfChanges::kNo)
      : told_of_changes_(told == ToldOfChanges::kYes) {}

  // The file at the resolved `path` was written, replaced or removed: what was made of it is
  // let go now instead of when the file is next asked for.
  void Forget(const std::filesystem::path& resolved) { entries_.erase(PathKey(resolved)); }

  // The file at the resolved `path` went from the stamp `before` to `after` by a change that left
  // its bytes alone (a second name given to it): what was made of it with `before` is kept for
  // `after`.
  void Restamp(const std::filesystem::path& resolved, const FileStamp& before,
               const FileStamp& after) {
    const auto found = entries_.find(PathKey(resolved));
    if (found != entries_.end() && found->second.stamp == before) found->second.stamp = after;
  }

  // Whether anything made of the file at the resolved `path` is kept, in whatever state.
  bool Keeps(const std::filesystem::path& resolved) const {
    return entries_.contains(PathKey(resolved));
  }

  // What was made of the file at the resolved `path` when it had `stamp`; null when nothing
  // kept was made of it in that state. Reads nothing from the disk.
  const Value* KeptFor(const std::filesystem::path& resolved, const FileStamp& stamp) const {
    const auto found = entries_.find(PathKey(resolved));
    if (found == entries_.end() || !(found->second.stamp == stamp)) return nullptr;
    return found->second.value.get();
  }

 protected:
  bool Scoped() const { return open_scopes_ > 0; }

  // What `make(path)` makes of the file, kept for later uses within the scope. Within a scope
  // `make` is given the resolved path, outside one the path as given; it answers the value, the
  // stamp its file had when read and whether that stamp held through the read.
  //
  // A cache that the file layer tells of the program's own changes (ToldOfChanges::kYes) looks at
  // the file's stamp once in each stretch of an operation (FolderCache::Stretch): within one, only
  // those change the files.
  template <typename Make>
  StampedRead<Value> Get(std::string_view path, Make make) {
    if (open_scopes_ == 0) return make(path);
    const std::filesystem::path resolved = ResolvePath(path);
    const auto& key = PathKey(resolved);
    const auto found = entries_.find(key);
    const FolderCache::Stretch stretch = FolderCacheScope::CurrentStretch();
    if (found != entries_.end()) {
      Entry& kept = found->second;
      if (told_of_changes_ && stretch.cache != nullptr && kept.seen_in == stretch) {
        return StampedRead<Value>{kept.value, kept.stamp, true};
      }
      FileStamp now;
      if (StampOfPath(resolved, now) && now == kept.stamp) {
        kept.seen_in = stretch;
        return StampedRead<Value>{kept.value, now, true};
      }
      entries_.erase(found);
    }
    StampedRead<Value> made = make(std::string_view(key));
    // What was made of a file that changed meanwhile is not kept: the next use must see it whole.
    if (made.unchanged) entries_.emplace(key, Entry{made.stamp, made.value, stretch});
    return made;
  }

  // `value` is what would be made of the file at the resolved `path` in the state it has now,
  // `stamp`: it is kept so, within a scope, as if it had been made then.
  void Keep(const std::filesystem::path& resolved, const FileStamp& stamp,
            std::shared_ptr<const Value> value) {
    if (open_scopes_ == 0) return;
    entries_.insert_or_assign(std::string(PathKey(resolved)), Entry{stamp, std::move(value), {}});
  }

 private:
  template <typename Cache>
  friend class CacheScope;
  struct Entry {
    FileStamp stamp;
    std::shared_ptr<const Value> value;
    // The stretch of the operation in which the file was last seen to have `stamp`; none when
    // it was not seen in one.
    FolderCache::Stretch seen_in;
  };

  const bool told_of_changes_;
  int open_scopes_ = 0;
  std::unordered_map<std::string, Entry> entries_;
};

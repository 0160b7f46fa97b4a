/*
 * Each deferral makes itself its cache's current one when built and gives that place back to the
 * one it found when destroyed, so deferrals on a cache nest like a stack. FolderEntriesChanged
 * sends a folder to the deferral of the innermost scope's cache, or flushes it at once when there
 * is none. FlushAll and FlushFolderNow later flush what was noted.
 */
#include "platform/folder_flushes.h"

#include <algorithm>

#include "platform/disk_entries.h"
#include "platform/folder_cache.h"

DeferredFolderFlushes::DeferredFolderFlushes(FolderCache& cache)
    : cache_(cache), outer_(cache.deferral_) {
  cache_.deferral_ = this;
}

DeferredFolderFlushes::~DeferredFolderFlushes() {
  FlushAll();
  cache_.deferral_ = outer_;
}

bool DeferredFolderFlushes::FlushAll() {
  bool flushed = true;
  // Each folder gets its own flush even after an earlier one failed.
  for (const std::filesystem::path& folder : folders_) {
    // A folder removed since (a journal's) has nothing left to flush.
    if (EntryType(folder) == std::filesystem::file_type::directory) {
      // The flush comes before `&& flushed`, so a failure so far cannot skip it.
      flushed = FlushResolvedFolder(folder) && flushed;
    }
  }
  folders_.clear();
  return flushed;
}

void DeferredFolderFlushes::Note(const std::filesystem::path& folder) {
  // The linear search keeps each folder once, in the order it first changed.
  if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) {
    folders_.push_back(folder);
  }
}

bool DeferredFolderFlushes::Drop(const std::filesystem::path& folder) {
  return std::erase(folders_, folder) > 0;
}

void FolderEntriesChanged(const std::filesystem::path& folder) {
  const FolderCache* const cache = FolderCacheScope::Current();
  DeferredFolderFlushes* const deferral = cache == nullptr ? nullptr : cache->Deferral();
  if (deferral == nullptr) {
    FlushResolvedFolder(folder);
    return;
  }
  deferral->Note(folder);
}

bool FlushDeferredFolders(FolderCache& cache) {
  DeferredFolderFlushes* const deferral = cache.Deferral();
  return deferral == nullptr || deferral->FlushAll();
}

bool FlushFolderNow(FolderCache& cache, const std::filesystem::path& folder) {
  DeferredFolderFlushes* const deferral = cache.Deferral();
  // A folder that was never noted was flushed when it changed, so there is nothing left to wait
  // for.
  if (deferral == nullptr || !deferral->Drop(folder)) return true;
  return FlushResolvedFolder(folder);
}

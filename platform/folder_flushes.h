#pragma once

#include <filesystem>
#include <vector>

class FolderCache;

// A file replaced through a temporary file is safe from a power cut only once its folder is
// flushed after the rename, and each flush waits for the disk. Work that replaces many files in
// a few folders, and that a journal makes all or nothing, needs each folder flushed once: after
// the last change in it and before the journal's record of the work is removed.
//
// A DeferredFolderFlushes is opened on a FolderCache (the form's) by the work that owns it. While
// it is open, a change the file layer makes within a scope of that cache (FolderCacheScope) notes
// its folder here instead of flushing it at once; FlushAll flushes each noted folder once. A
// change made outside every scope of a deferring cache flushes its folder at once.
class DeferredFolderFlushes {
 public:
  explicit DeferredFolderFlushes(FolderCache& cache);
  // Flushes what is still noted: a unit that ends without its flushes still leaves the disk in
  // order.
  ~DeferredFolderFlushes();
  DeferredFolderFlushes(const DeferredFolderFlushes&) = delete;
  DeferredFolderFlushes& operator=(const DeferredFolderFlushes&) = delete;

  // Flushes every folder noted, once each; false when one could not be flushed.
  bool FlushAll();
  // The entries of `folder` (as the host names it) changed.
  void Note(const std::filesystem::path& folder);
  // Takes `folder` off the list; whether it was there.
  bool Drop(const std::filesystem::path& folder);

 private:
  FolderCache& cache_;
  std::vector<std::filesystem::path> folders_;  // each once, in the order first changed
  DeferredFolderFlushes* outer_;                // the deferral open on the cache before this one
};

// The entries of `folder` (as the host names it) changed: it is flushed at once, or noted by the
// deferral open on the cache of the innermost FolderCacheScope.
void FolderEntriesChanged(const std::filesystem::path& folder);
// Flushes every folder the deferral open on `cache` noted, once each; false when one could not
// be flushed. Nothing to do while none is open.
bool FlushDeferredFolders(FolderCache& cache);
// `folder` (as the host names it), whose entries just changed, is on the disk when this returns,
// for a change that must be there before the next one is made (a journal's record): flushed now
// when its flush was deferred, and no longer noted. A change outside every deferral was flushed
// as it was made.
bool FlushFolderNow(FolderCache& cache, const std::filesystem::path& folder);

// The system's flush of a folder's entries, for a path as the host names it; false when the
// system could not confirm it.
bool FlushResolvedFolder(const std::filesystem::path& folder);

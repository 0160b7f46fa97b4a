#pragma once

#include <filesystem>
#include <vector>

// A file replaced through a temporary file is safe from a power cut only once its folder is
// flushed after the rename, and each flush waits for the disk. Work that replaces many files in
// a few folders, and that a journal makes all or nothing, needs each folder flushed once: after
// the last change in it and before the journal's record of the work is removed.
//
// While a DeferredFolderFlushes is open on a thread, the file layer notes there each folder whose
// entries it changed instead of flushing it at once; FlushDeferredFolders flushes each noted
// folder once. Outside every one, a change flushes its folder at once.
class DeferredFolderFlushes {
 public:
  DeferredFolderFlushes();
  // Flushes what is still noted: a unit that ends without its flushes still leaves the disk in
  // order.
  ~DeferredFolderFlushes();
  DeferredFolderFlushes(const DeferredFolderFlushes&) = delete;
  DeferredFolderFlushes& operator=(const DeferredFolderFlushes&) = delete;

 private:
  friend void FolderEntriesChanged(const std::filesystem::path& folder);
  friend bool FlushDeferredFolders();
  friend bool FlushFolderNow(const std::filesystem::path& folder);
  bool FlushAll();

  std::vector<std::filesystem::path> folders_;  // each once, in the order first changed
  DeferredFolderFlushes* outer_;
};

// The entries of `folder` (as the host names it) changed: it is flushed at once, or noted by the
// innermost open DeferredFolderFlushes.
void FolderEntriesChanged(const std::filesystem::path& folder);
// Flushes every folder the innermost open DeferredFolderFlushes noted, once each; false when one
// could not be flushed. Nothing to do outside every one.
bool FlushDeferredFolders();
// Flushes `folder` (as the host names it) now, for a change that must be on the disk before the
// next one is made (a journal's record); it is no longer noted.
bool FlushFolderNow(const std::filesystem::path& folder);

// The system's flush of a folder's entries, for a path as the host names it; false when the
// system could not confirm it.
bool FlushResolvedFolder(const std::filesystem::path& folder);

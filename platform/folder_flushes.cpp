#include "platform/folder_flushes.h"

#include <algorithm>

namespace {

// The innermost open deferral of this thread: each links to the one it was opened in.
thread_local DeferredFolderFlushes* innermost_deferral = nullptr;

}  // namespace

DeferredFolderFlushes::DeferredFolderFlushes() : outer_(innermost_deferral) {
  innermost_deferral = this;
}

DeferredFolderFlushes::~DeferredFolderFlushes() {
  FlushAll();
  innermost_deferral = outer_;
}

bool DeferredFolderFlushes::FlushAll() {
  bool flushed = true;
  for (const std::filesystem::path& folder : folders_) {
    // A folder removed since (a journal's) has nothing left to flush.
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) flushed = FlushResolvedFolder(folder) && flushed;
  }
  folders_.clear();
  return flushed;
}

void FolderEntriesChanged(const std::filesystem::path& folder) {
  if (innermost_deferral == nullptr) {
    FlushResolvedFolder(folder);
    return;
  }
  std::vector<std::filesystem::path>& folders = innermost_deferral->folders_;
  if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
    folders.push_back(folder);
  }
}

bool FlushDeferredFolders() {
  return innermost_deferral == nullptr || innermost_deferral->FlushAll();
}

bool FlushFolderNow(const std::filesystem::path& folder) {
  if (innermost_deferral != nullptr) std::erase(innermost_deferral->folders_, folder);
  return FlushResolvedFolder(folder);
}

/*
 * Carries out SyncedAppendFile on the system calls of synced_append_disk. It tells ChangeWatch
 * before each write and the read and folder caches after it. Create must come first: it opens the
 * new file and keeps its handle and path, which Append reuses until Close or a failed write drops
 * them.
 */
#include "platform/synced_append_file.h"

#include "platform/change_watch.h"
#include "platform/crash_point.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/folder_flushes.h"

using synced_append_disk::kNoFile;

SyncedAppendFile::~SyncedAppendFile() {
  Close();
}

void SyncedAppendFile::Close() {
  if (file_ != kNoFile) synced_append_disk::CloseFile(file_);
  file_ = kNoFile;
}

bool SyncedAppendFile::Create(const std::string& path, std::string_view text) {
  // Any file held before is let go, so one object holds at most one file.
  Close();
  const std::filesystem::path resolved = ResolvePath(path);
  ChangeWatch::Before(resolved, ChangeWatch::Change::kFile);
  std::string error;
  const synced_append_disk::File file = synced_append_disk::OpenNew(resolved, error);
  if (file == kNoFile) throw FileError("Cannot create file: " + path + " (" + error + ")");
  // Noted as soon as the file exists, before its write can fail; on failure the removal is noted
  // as a change in turn.
  FolderCacheScope::NoteOutcome(resolved, std::filesystem::file_type::regular);
  if (!synced_append_disk::WriteAndFlush(file, text, error)) {
    synced_append_disk::CloseFile(file);
    synced_append_disk::RemoveFile(resolved);
    FolderCacheScope::NoteChange(resolved);
    throw FileError("Cannot write file: " + path + " (" + error + ")");
  }
  file_ = file;
  path_ = path;
  // The folder is flushed only after the contents are, so its result tells only whether the name
  // was confirmed.
  const bool named = FlushResolvedFolder(resolved.parent_path());
  FileChanged();
  return named;
}

void SyncedAppendFile::Append(std::string_view text) {
  if (!IsOpen()) throw FileError("Cannot write file: " + path_ + " (it is not open)");
  const std::filesystem::path resolved = ResolvePath(path_);
  ChangeWatch::Before(resolved, ChangeWatch::Change::kFile);
  std::string error;
  const bool written = synced_append_disk::WriteAndFlush(file_, text, error);
  // What was read of the file before is not what it holds now, whole or not.
  FileReadScope::NoteChange(resolved);
  if (!written) {
    // Closing makes IsOpen false, so a later Append throws instead of adding after an end whose
    // contents are not known.
    Close();
    throw FileError("Cannot write file: " + path_ + " (" + error + ")");
  }
  FileChanged();
}

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/synced_append_file_disk.h"

// A file made once and then extended at its end, kept open from its making to Close, where each
// call returns only once what it wrote is on the disk: a record that must be there before the
// change it describes is made. Making it costs one open and one flush of the file and one of its
// folder; each extension one write and one flush.
//
// A power cut in the middle of an extension may leave part of it at the end of the file, never
// harm what came before; a reader that writes whole lines knows such a part by its missing line
// end. After a failed write nothing more is added: what the file's end holds is not known.
class SyncedAppendFile {
 public:
  SyncedAppendFile() = default;
  ~SyncedAppendFile();
  SyncedAppendFile(const SyncedAppendFile&) = delete;
  SyncedAppendFile& operator=(const SyncedAppendFile&) = delete;

  // Makes the file at `path`, where none may be, with `text`, and keeps it open. Throws FileError
  // when it cannot be made or written, leaving no file behind. Its name is flushed with its
  // folder; false when the system did not confirm that flush (the bytes are on the disk).
  bool Create(const std::string& path, std::string_view text);
  // Adds `text` at the end. Throws FileError when it cannot be written or flushed, or when no
  // file is open.
  void Append(std::string_view text);
  bool IsOpen() const { return file_ != synced_append_disk::kNoFile; }
  void Close();

 private:
  synced_append_disk::File file_ = synced_append_disk::kNoFile;
  std::string path_;
};

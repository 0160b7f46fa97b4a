#include "platform/hard_link.h"

#include <optional>

#include "platform/disk_entries.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/text_file_disk.h"

bool KeepAsOnDisk(std::string_view existing, std::string_view name) {
  if (LinkFile(existing, name)) return true;
  if (!FileExists(existing)) return false;
  try {
    // A file the open scope has read in this state is written from that read.
    WriteFileWithMode(name, ReadDiskLinesOnce(existing)->Bytes(),
                      EntryPermissions(ResolvePath(existing)));
  } catch (const FileError&) {
    return false;
  }
  return true;
}

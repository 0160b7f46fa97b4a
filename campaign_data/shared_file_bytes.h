#pragma once

#include <memory>
#include <string_view>

class FileReadReport;
class WriteBehind;

// A file's bytes as a reader takes them, shared with whoever read them first instead of copied:
// `owner` keeps `text` alive. The big per-pilot files are read once per run and only looked at,
// so each reader working on a copy of its own cost more than the reading itself.
struct SharedFileBytes {
  std::shared_ptr<const void> owner;
  std::string_view text;
};

// The file's bytes as on disk, shared with the read of the FileReadScope open on this thread
// (read alone outside one); throws FileError as ReadFileBytes does.
SharedFileBytes ReadSharedFileBytes(std::string_view path);
// The bytes of the write that `kept_writes` holds back for the file, or else as on disk.
SharedFileBytes SavedOrDiskBytes(const WriteBehind& kept_writes, std::string_view path);
// Makes the text what a reader takes of a damaged file (BlankControlCharacters) when `report`
// found a control character in it: only then is the text copied, into room of its own.
void BlankControlCharactersOf(SharedFileBytes& bytes, const FileReadReport& report);

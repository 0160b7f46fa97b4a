#pragma once

#include <memory>
#include <string_view>

#include "platform/text_file.h"

class FileReadReport;
class WriteBehind;

// A file's lines as a reader takes them, shared with whoever read the file first instead of
// copied and split again. The big per-pilot files are read once per run and only looked at, so
// each reader working on a copy of its own, or splitting the text anew, cost more than reading.

// The file's lines as on disk, shared with the read of the FileReadScope open on this thread
// (read alone outside one); throws FileError as ReadFileBytes does.
std::shared_ptr<const TextLines> ReadSharedFileLines(std::string_view path);
// The lines of the write that `kept_writes` holds back for the file, or else as on disk.
std::shared_ptr<const TextLines> SavedOrDiskLines(const WriteBehind& kept_writes,
                                                  std::string_view path);
// Makes the text what a reader takes of a damaged file (BlankControlCharacters) when `report`
// found a control character in it: only then is the text copied, into room of its own. Blanking
// leaves every line end where it was, so the lines stay the same lines.
void BlankControlCharactersOf(std::shared_ptr<const TextLines>& lines,
                              const FileReadReport& report);

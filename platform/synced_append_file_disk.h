#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The system's part of a SyncedAppendFile (synced_append_file.h): a file opened to be added to
// at its end, held by a number that stands for the system's handle or descriptor.
namespace synced_append_disk {

using File = std::intptr_t;
inline constexpr File kNoFile = -1;

// Makes a new file, where none may be, open to be added to; kNoFile, with what went wrong in
// `error`, when it cannot be made.
File OpenNew(const std::filesystem::path& resolved, std::string& error);
// Writes all of `text` at the file's end and flushes it to the disk; false, with what went
// wrong in `error`, when either failed.
bool WriteAndFlush(File file, std::string_view text, std::string& error);
void CloseFile(File file);
void RemoveFile(const std::filesystem::path& resolved);

}  // namespace synced_append_disk

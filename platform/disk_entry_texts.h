#pragma once

#include <filesystem>
#include <string>

// What disk_entries.h asks of the disk, for a resolved path given as the program's text
// (TextOfPath). On POSIX the text is the path the system takes, and asking by it spares making a
// std::filesystem::path of it, which splits the text into its parts.

// The kind of what the path stands for, a link followed (not_found when nothing is there), as
// EntryType answers it.
std::filesystem::file_type EntryTypeOfText(const std::string& resolved);

#pragma once

#include <filesystem>
#include <string>

// The wide path the system is handed for a path of the program. Windows takes a plain path of
// fewer than MAX_PATH characters only (fewer than 248 for a folder to be made), and a save
// writes a temporary whose name is longer than its file's: a path near that limit is handed
// over in its long form instead, "\\?\" before the absolute path with "\" between the parts and
// no "." or ".." parts, which the system takes as it stands up to 32767 characters. A shorter
// path is handed over as it is, so that the system treats it as it always has.
std::wstring SystemPath(const std::filesystem::path& path);
// The pattern that lists every entry of the folder, in the same form.
std::wstring SystemListingPattern(const std::filesystem::path& folder);

// The longest plain path handed over as it is.
inline constexpr size_t kLongestPlainPath = 247;

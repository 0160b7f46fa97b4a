#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A save writes its bytes to a temporary beside its file and renames it over the file
// (text_file.h). The temporary is named "<file>.~tavrek<process id>_<process start>_<n>.tmp":
// the mark "~tavrek" is this program's own, and the process's id with the time it started tell
// the process that writes it from any other, also from a later one given the same id. A process
// killed in between leaves its temporary behind; those are removed at the next start.

// The process that writes a temporary, as the temporary's name tells it.
struct TemporaryOwner {
  int process_id = 0;
  unsigned long long started = 0;  // 0: the process's start could not be told
};
// This process.
TemporaryOwner OwnTemporaries();

// What follows the file's name in the name of the owner's n-th temporary.
std::string TemporaryNameEnd(const TemporaryOwner& owner, unsigned sequence);
// Nothing when the name is no temporary of this program's form.
std::optional<TemporaryOwner> TemporaryOwnerOf(std::string_view file_name);

// Removes the folder's temporaries whose process is gone: no process runs under its id, or the
// one that does started at another time. Those of a live process (another copy still saving)
// stay, and so does every other file: names of the older form "<file>.tmp<id>_<n>" too, which
// a player's own files may have ("report.tmp2024_12"). Answers the names removed. A missing
// folder has none.
std::vector<std::string> RemoveStaleTemporaries(std::string_view folder);

#pragma once

#include <filesystem>

// A file kept open to be extended is looked at on the disk before each write, to find that its
// path still names it. Within an operation the look is made once: the operation's folder cache
// keeps what it found until the program changes something in the file's folder, and what others
// change meanwhile is seen once the operation ends, as for every path the cache knows.

// A look within the current operation found the file held by `descriptor`, with this file
// number, at the resolved `resolved`, since the program last changed anything in its folder.
bool HeldFileSeenInOperation(const std::filesystem::path& resolved, int descriptor,
                             unsigned long long number);
// It was just found there.
void NoteHeldFileSeen(const std::filesystem::path& resolved, int descriptor,
                      unsigned long long number);

#pragma once

#include <filesystem>

// A file kept open to be extended is looked at on the disk before each write, to find that its
// path still names it. Within an operation the look is made once: the operation's folder cache
// keeps that it was made until the program changes something in the file's folder, and what
// others change meanwhile is seen once the operation ends, as for every path the cache knows.

// The file held by `descriptor`, with this file number, was found at its path within the current
// operation, since the program last changed anything in its folder.
bool HeldFileSeenInOperation(int descriptor, unsigned long long number);
// It was just found there, at the resolved `resolved`.
void NoteHeldFileSeen(int descriptor, unsigned long long number,
                      const std::filesystem::path& resolved);

#pragma once

#include <sys/types.h>

#include <filesystem>

// The kind std::filesystem gives a file by the type bits (S_IFMT) of its stat() mode; unknown
// for bits of no kind it knows.
std::filesystem::file_type FileKindOfMode(mode_t mode);

#pragma once

#include <string>
#include <string_view>

#include "platform/text_file.h"

// Reads that always go to the disk, whatever the run has read before: the system's half of
// ReadFileBytes and ReadTextLineViews, which first ask the read cache of the open scope.
std::string ReadFileBytesFromDisk(std::string_view path);
TextLines ReadTextLineViewsFromDisk(std::string_view path);

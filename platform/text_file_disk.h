#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text_file.h"

// Reads that always go to the disk, whatever the run has read before: the system's half of
// ReadFileBytes and ReadTextLineViews, which first ask the read cache of the open scope.
std::string ReadFileBytesFromDisk(std::string_view path);
TextLines ReadTextLineViewsFromDisk(std::string_view path);

// Whether what the operation has seen of the regular file at the resolved `target`, which has
// `stamp` now, shows that it holds exactly `content`: the folder cache's note of a compare, or
// the read cache's lines of it in that state. False when neither saw it so; the caller then
// compares with the file itself.
bool OperationKnowsContent(const std::filesystem::path& target, const FileStamp& stamp,
                           std::string_view content);

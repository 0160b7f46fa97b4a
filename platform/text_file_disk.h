#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text_file.h"

// Reads that always go to the disk, whatever the run has read before and whatever a unit of work
// holds back for the file: the system's half of ReadFileBytes and ReadTextLineViews, which first
// ask the held writes and the read cache of the open scope.
std::string ReadFileBytesFromDisk(std::string_view path);
TextLines ReadTextLineViewsFromDisk(std::string_view path);
// The same, with the file's stamp when it was opened and whether the read ended at the size that
// stamp gave (false: it changed while being read). A change that leaves the size alone shows in
// the stamp the file has after: a read kept by its stamp is used again only while the file has
// it still.
struct StampedTextLines {
  TextLines lines;
  FileStamp stamp;
  bool unchanged = false;
};
StampedTextLines ReadStampedTextLines(std::string_view path);
// The same, splitting the text by way of `room` (TextLines).
StampedTextLines ReadStampedTextLines(std::string_view path, LineStartsRoom& room);
// The file's lines as the disk holds them, through the read cache of the FileReadScope open on
// this thread when there is one, so that a file the operation has read in this state is not
// read again; throws FileError when it cannot be read.
std::shared_ptr<const TextLines> ReadDiskLinesOnce(std::string_view path);

// Whether what the operation has seen of the regular file at the resolved `target`, which has
// `stamp` now, shows that it holds exactly `content`, or other bytes: the folder cache's note of a
// compare, or the read cache's lines of it in that state. Unknown when neither saw it so; the
// caller then compares with the file itself.
KnownContent OperationKnownContent(const std::filesystem::path& target, const FileStamp& stamp,
                                   std::string_view content);

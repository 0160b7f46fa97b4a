#include "platform/text_file.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/folder_cache.h"
#include "platform/text_file_disk.h"

// What the file layer does the same on every system; reading and writing files is in
// text_file_posix.cpp and text_file_win32.cpp.

namespace {

// Spans a split leaves spare in its table rather than copy the table to give them back.
constexpr size_t kSpareSpansKept = 1;

// Counted a block at a time in a byte-wide sum, which the compiler turns into sixteen-byte steps;
// a block of 240 bytes holds at most 240 LFs, which a byte holds.
size_t LineFeedsIn(std::string_view text) {
  constexpr size_t kBlock = 240;
  size_t feeds = 0;
  const char* at = text.data();
  const char* const end = at + text.size();
  for (; end - at >= static_cast<std::ptrdiff_t>(kBlock); at += kBlock) {
    unsigned char in_block = 0;
    for (size_t i = 0; i < kBlock; ++i) in_block += at[i] == '\n' ? 1 : 0;
    feeds += in_block;
  }
  for (; at < end; ++at) feeds += *at == '\n' ? 1 : 0;
  return feeds;
}

}  // namespace

TextLines::TextLines(std::string bytes) {
  auto kept = std::make_shared<const std::string>(std::move(bytes));
  bytes_ = *kept;
  storage_ = std::move(kept);
  Split();
}

TextLines::TextLines(std::shared_ptr<const void> storage, std::string_view bytes)
    : storage_(std::move(storage)), bytes_(bytes) {
  Split();
}

void TextLines::Split() {
  if (bytes_.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw FileError("A text of " + std::to_string(bytes_.size()) +
                    " bytes is too large to be read as lines.");
  }
  // The table is sized once by the text's LF bytes, which a count made many bytes a step finds
  // at a small part of the cost of growing it line by line and copying it at the end. A text of
  // CR LF or LF line ends gets room for exactly its lines, or one more; only a text that ends
  // lines with a lone CR grows the table, and gives back what it holds spare, since a big file
  // keeps the table for as long as its text is kept. The search for line ends stops at every
  // other control character too, which is noted on the way.
  std::string_view text = WithoutByteOrderMark(bytes_);
  text = text.substr(0, text.find('\x1a'));
  if (const size_t feeds = LineFeedsIn(text); feeds > 0) spans_.reserve(feeds + 1);
  const char* next = text.data();
  const char* const end = next + text.size();
  while (next < end) {
    const char* stop = FindLineBreakOrControl(next, end);
    while (stop != end && *stop != '\r' && *stop != '\n') {
      holds_control_ = true;
      stop = FindLineBreakOrControl(stop + 1, end);
    }
    spans_.push_back(Span{static_cast<std::uint32_t>(next - bytes_.data()),
                          static_cast<std::uint32_t>(stop - next)});
    if (stop == end) break;
    next = stop + 1;
    if (*stop == '\n') {
      holds_lf_ = true;
    } else if (next < end && *next == '\n') {
      holds_lf_ = true;
      ++next;
    } else if (next < end) {
      holds_lone_cr_ = true;
    }
  }
  if (spans_.capacity() - spans_.size() > kSpareSpansKept) spans_.shrink_to_fit();
}

std::string ReadFileBytes(std::string_view path) {
  if (const std::shared_ptr<const TextLines> kept = FileReadScope::ReadOnce(path)) {
    return std::string(kept->Bytes());
  }
  return ReadFileBytesFromDisk(path);
}

TextLines ReadTextLineViews(std::string_view path) {
  if (const std::shared_ptr<const TextLines> kept = FileReadScope::ReadOnce(path)) return *kept;
  return ReadTextLineViewsFromDisk(path);
}

std::vector<std::string> ReadTextLines(std::string_view path) {
  if (const std::shared_ptr<const TextLines> kept = FileReadScope::ReadOnce(path)) {
    return SplitTextLines(kept->Bytes());
  }
  return SplitTextLines(ReadFileBytesFromDisk(path));
}

bool OperationKnowsContent(const std::filesystem::path& target, const FileStamp& stamp,
                           std::string_view content) {
  const FolderCache* const cache = FolderCacheScope::Current();
  if (cache != nullptr && cache->HoldsContent(target, stamp, content)) return true;
  return FileReadScope::ReadAsHolding(target, stamp, content);
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachTextLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

void WriteTextFile(std::string_view path, std::string_view content) {
  WriteFileWithMode(path, content, std::nullopt);
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += kCrLf;
  }
  return text;
}

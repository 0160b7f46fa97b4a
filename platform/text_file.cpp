#include "platform/text_file.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Entries a split leaves spare in its line table rather than copy the table to give them back.
constexpr size_t kSpareStartsKept = 1;

// The eight bytes with the top bit of each byte below 0x20 set. Subtracting 0x20 from each byte
// borrows into its top bit where the byte is below 0x20, and past it into the bytes above it in
// the word, which may be marked too; a byte of 0x80 or more has its top bit set and is left out.
// So the word is marked exactly when one of its bytes is below 0x20, and its lowest mark is that
// of the lowest such byte.
std::uint64_t MarksOfBytesBelowSpace(std::uint64_t eight) {
  constexpr std::uint64_t kEachByte = 0x0101010101010101;
  return (eight - kEachByte * 0x20) & ~eight & (kEachByte * 0x80);
}

// Where the first byte below 0x20 (a line end, a tab or another control character) stands at or
// after `from`; the text's size when there is none. Most of a text is printable: it is passed
// over eight bytes at a time.
size_t NextByteBelowSpace(std::string_view text, size_t from) {
  for (; from + sizeof(std::uint64_t) <= text.size(); from += sizeof(std::uint64_t)) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, text.data() + from, sizeof eight);
    if (const std::uint64_t marks = MarksOfBytesBelowSpace(eight); marks != 0) {
      // The first byte in the text is the lowest in the word.
      if constexpr (std::endian::native == std::endian::little) {
        return from + static_cast<size_t>(std::countr_zero(marks)) / 8;
      }
      break;
    }
  }
  while (from < text.size() && static_cast<unsigned char>(text[from]) >= 0x20) ++from;
  return from;
}

size_t LineFeedsIn(std::string_view text) {
  size_t feeds = 0;
  for (size_t at = NextByteBelowSpace(text, 0); at < text.size();
       at = NextByteBelowSpace(text, at + 1)) {
    if (text[at] == '\n') ++feeds;
  }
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

TextLines::TextLines(std::shared_ptr<const void> storage, std::string_view bytes,
                     LineStartsRoom& room)
    : storage_(std::move(storage)), bytes_(bytes) {
  Split(room);
}

std::string_view TextLines::TextToSplit() const {
  if (bytes_.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw FileError("A text of " + std::to_string(bytes_.size()) +
                    " bytes is too large to be read as lines.");
  }
  const std::string_view text = WithoutByteOrderMark(bytes_);
  return text.substr(0, text.find('\x1a'));
}

void TextLines::Split() {
  // The table is sized once by the text's LF bytes: a text of CR LF or LF line ends gets room
  // for exactly its lines and the end of the last, or one more. Only a text that ends lines with a
  // lone CR grows the table, and gives back what it holds spare, since a big file keeps the table
  // for as long as its text is kept.
  const std::string_view text = TextToSplit();
  if (const size_t feeds = LineFeedsIn(text); feeds > 0) starts_.reserve(feeds + 2);
  SplitInto(text, starts_);
  if (starts_.capacity() - starts_.size() > kSpareStartsKept) starts_.shrink_to_fit();
}

void TextLines::Split(LineStartsRoom& room) {
  // The room grows to the most lines a text split through it had, once: the walk that would size
  // the table is not needed.
  room.clear();
  SplitInto(TextToSplit(), room);
  starts_.assign(room.begin(), room.end());
}

void TextLines::SplitInto(std::string_view text, std::vector<std::uint32_t>& starts) {
  // The other control characters are noted on the way.
  const auto start_of_text = static_cast<std::uint32_t>(text.data() - bytes_.data());
  bool control = false;
  bool lone_cr = false;
  bool lf = false;
  bool crlf = false;      // a line ends with CR LF
  bool one_byte = false;  // a line ends with an LF or a CR alone
  size_t next = 0;
  for (size_t at = NextByteBelowSpace(text, 0); at < text.size();
       at = NextByteBelowSpace(text, at + 1)) {
    const char byte = text[at];
    if (byte != '\n' && byte != '\r') {
      control = control || byte != '\t';
      continue;
    }
    starts.push_back(start_of_text + static_cast<std::uint32_t>(next));
    next = at + 1;
    if (byte == '\n') {
      lf = true;
      one_byte = true;
    } else if (next < text.size() && text[next] == '\n') {
      lf = true;
      crlf = true;
      at = next;  // the LF of a CR LF ends the same line
      next = at + 1;
    } else {
      lone_cr = lone_cr || next < text.size();
      one_byte = true;
    }
  }
  // The lines' ends are of one size unless some are CR LF and others not; a text without one
  // has no more than a line, which ends where the text does.
  std::uint32_t line_end_size = crlf ? (one_byte ? kMixedLineEnds : 2) : (one_byte ? 1 : 0);
  size_t end = next;
  if (next < text.size()) {
    starts.push_back(start_of_text + static_cast<std::uint32_t>(next));
    // The unended last line ends as the others do, past the text, where that fits the table.
    end = text.size();
    if (line_end_size != kMixedLineEnds) {
      if (start_of_text + end + line_end_size <= std::numeric_limits<std::uint32_t>::max()) {
        end += line_end_size;
      } else {
        line_end_size = kMixedLineEnds;
      }
    }
  }
  lines_ = starts.size();
  line_end_size_ = line_end_size;
  if (lines_ > 0) starts.push_back(start_of_text + static_cast<std::uint32_t>(end));
  holds_control_ = control;
  holds_lone_cr_ = lone_cr;
  holds_lf_ = lf;
}

// A read on its own splits through a room of its own, which goes with it.
StampedTextLines ReadStampedTextLines(std::string_view path) {
  LineStartsRoom room;
  return ReadStampedTextLines(path, room);
}

// Each read asks the held writes first, then the open scope's reads (FileReadScope::ReadOnce
// asks both), and goes to the disk last.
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

KnownContent OperationKnownContent(const std::filesystem::path& target, const FileStamp& stamp,
                                   std::string_view content) {
  const FolderCache* const cache = FolderCacheScope::Current();
  const KnownContent compared =
      cache != nullptr ? cache->ContentKnown(target, stamp, content) : KnownContent::kUnknown;
  if (compared == KnownContent::kHolds) return compared;
  const KnownContent read = FileReadScope::ReadContent(target, stamp, content);
  return read == KnownContent::kUnknown ? compared : read;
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
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + kCrLf.size();
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) text.append(line).append(kCrLf);
  return text;
}

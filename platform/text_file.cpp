#include "platform/text_file.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/folder_cache.h"
#include "platform/text_file_disk.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Which of the 64 bytes of a text from `from` are below 0x20, a bit each, lowest first; where
// fewer bytes are left, only theirs. Sixteen bytes are looked at a step where the processor can.
class ControlMarks {
 public:
  static constexpr size_t kStep = 64;

  explicit ControlMarks(std::string_view text) : text_(text) {}

  std::uint64_t From(size_t from) const {
    const size_t left = text_.size() - from;
#if defined(__SSE2__)
    if (left >= kStep) return StepMarks(text_.data() + from);
    // The step that ends with the text, of which only the bytes not looked at yet count.
    if (text_.size() >= kStep)
      return StepMarks(text_.data() + text_.size() - kStep) >> (kStep - left);
#endif
    std::uint64_t marks = 0;
    for (size_t i = 0; i < std::min(left, kStep); ++i) {
      marks |= static_cast<unsigned char>(text_[from + i]) < 0x20 ? std::uint64_t{1} << i : 0;
    }
    return marks;
  }

 private:
#if defined(__SSE2__)
  // A byte is below 0x20 when the greater of it and 0x1F is 0x1F.
  static std::uint64_t BlockMarks(const char* at) {
    const __m128i highest_control = _mm_set1_epi8(0x1F);
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i control = _mm_cmpeq_epi8(_mm_max_epu8(block, highest_control), highest_control);
    return static_cast<std::uint32_t>(_mm_movemask_epi8(control));
  }

  static std::uint64_t StepMarks(const char* at) {
    return BlockMarks(at) | (BlockMarks(at + 16) << 16) | (BlockMarks(at + 32) << 32) |
           (BlockMarks(at + 48) << 48);
  }
#endif

  std::string_view text_;
};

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
  // keeps the table for as long as its text is kept.
  std::string_view text = WithoutByteOrderMark(bytes_);
  text = text.substr(0, text.find('\x1a'));
  if (const size_t feeds = LineFeedsIn(text); feeds > 0) spans_.reserve(feeds + 1);
  // Line ends are found among the control bytes, 64 bytes a step, and the other control
  // characters are noted on the way. The LF of a CR LF is the next control byte after the CR:
  // its mark is dropped, in this step or at the start of the next.
  const auto start_of_text = static_cast<std::uint32_t>(text.data() - bytes_.data());
  const ControlMarks controls(text);
  bool control = false;
  bool lone_cr = false;
  bool lf = false;
  bool drop_first_mark = false;
  size_t next = 0;
  for (size_t step = 0; step < text.size(); step += ControlMarks::kStep) {
    std::uint64_t marks = controls.From(step);
    if (drop_first_mark) marks &= ~std::uint64_t{1};
    drop_first_mark = false;
    for (; marks != 0; marks &= marks - 1) {
      const size_t stop = step + static_cast<size_t>(std::countr_zero(marks));
      const char byte = text[stop];
      if (byte != '\n' && byte != '\r') {
        control = control || byte != '\t';
        continue;
      }
      spans_.push_back(Span{start_of_text + static_cast<std::uint32_t>(next),
                            static_cast<std::uint32_t>(stop - next)});
      next = stop + 1;
      if (byte == '\n') {
        lf = true;
      } else if (next < text.size() && text[next] == '\n') {
        lf = true;
        ++next;
        marks &= marks - 1;
        drop_first_mark = marks == 0;
      } else if (next < text.size()) {
        lone_cr = true;
      }
    }
  }
  if (next < text.size()) {
    spans_.push_back(Span{start_of_text + static_cast<std::uint32_t>(next),
                          static_cast<std::uint32_t>(text.size() - next)});
  }
  holds_control_ = control;
  holds_lone_cr_ = lone_cr;
  holds_lf_ = lf;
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

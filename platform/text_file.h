#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/byte_order_mark.h"

struct stat;

// Text files as the game and this program write them: 8-bit text (Windows-1252, kept as
// bytes), lines ended by CR LF (LF or a lone CR accepted on reading), a Ctrl-Z ending the
// text early.
//
// A file whose write a unit of work holds back (write_behind.h) reads as it was saved, and a
// write of it here comes after the held one.

// The whole file as bytes, read with one sized read; throws FileError when it cannot be read.
std::string ReadFileBytes(std::string_view path);

// What tells one state of a file from another: which file it is, its size, permissions and
// modification and change times. A write or a replacement changes the stamp.
struct FileStamp {
  unsigned long long device = 0, inode = 0, size = 0;
  unsigned mode = 0;
  long long modified_s = 0, modified_ns = 0, changed_s = 0, changed_ns = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const struct stat& info);
// What was seen of a file in one state tells whether it holds certain bytes: it holds them, it
// holds others, or nothing seen of it in that state tells.
enum class KnownContent { kUnknown, kHolds, kDiffers };
// The stamp of the file at a resolved path; false when there is none.
bool StampOfPath(const std::filesystem::path& resolved, FileStamp& stamp);

// Room for the line table of one split after another (TextLines): a split given it walks its
// text once, gathering the table there, and keeps a copy of exactly the table's size. Whoever
// splits many texts keeps one and passes it to each.
using LineStartsRoom = std::vector<std::uint32_t>;

// A text read whole, with its lines (up to a Ctrl-Z, without their line ends) as views into
// the bytes it owns; splitting copies no line. Views stay valid while the object lives, also
// after it is moved or copied. Each line costs four bytes besides its text, so a text of 4 GiB
// or more is refused (FileError).
class TextLines {
 public:
  TextLines() = default;
  explicit TextLines(std::string bytes);
  // Bytes that `storage` keeps, shared by every copy: they are never changed.
  TextLines(std::shared_ptr<const void> storage, std::string_view bytes);
  // The same, splitting by way of `room`.
  TextLines(std::shared_ptr<const void> storage, std::string_view bytes, LineStartsRoom& room);

  size_t size() const { return lines_; }
  bool empty() const { return lines_ == 0; }
  // A line runs from its start to the next one's, less its line end.
  std::string_view operator[](size_t line) const {
    const std::uint32_t start = starts_[line];
    const std::uint32_t next = starts_[line + 1];
    const std::uint32_t end =
        line_end_size_ != kMixedLineEnds ? next - line_end_size_ : EndWithoutLineEnd(start, next);
    return {bytes_.data() + start, end - start};
  }
  // Lines past the last read as empty.
  std::string_view LineOrEmpty(size_t line) const {
    return line < lines_ ? (*this)[line] : std::string_view();
  }
  std::string_view Bytes() const { return bytes_; }

  // What the split saw of the text before its Ctrl-Z, so that a check of a file's bytes can
  // pass over what is not there. A byte below 0x20 other than a tab, CR or LF:
  bool HoldsControlCharacter() const { return holds_control_; }
  // A CR with a byte other than LF after it, in a text that ends some line with LF:
  bool HoldsLoneCarriageReturnAmongLineFeeds() const { return holds_lone_cr_ && holds_lf_; }

  class Iterator {
   public:
    Iterator(const TextLines& text, size_t line) : text_(&text), line_(line) {}
    std::string_view operator*() const { return (*text_)[line_]; }
    Iterator& operator++() {
      ++line_;
      return *this;
    }
    bool operator==(const Iterator& other) const = default;

   private:
    const TextLines* text_;
    size_t line_;
  };
  Iterator begin() const { return Iterator(*this, 0); }
  Iterator end() const { return Iterator(*this, lines_); }

 private:
  // Sizes the table by a first walk over the text's line feeds, then splits into it.
  void Split();
  void Split(LineStartsRoom& room);
  // The text without a byte-order mark, up to its Ctrl-Z; throws FileError for one too large.
  std::string_view TextToSplit() const;
  // Appends the start of each line of `text`, a part of the bytes, to `starts`, and the end of
  // the last; notes the line ends and control characters seen.
  void SplitInto(std::string_view text, std::vector<std::uint32_t>& starts);
  // Where the line from `start` to `next` ends before its line end, if it has one: CR, LF or
  // CR LF, none of which a line holds.
  std::uint32_t EndWithoutLineEnd(std::uint32_t start, std::uint32_t next) const {
    if (next > start && bytes_[next - 1] == '\n') --next;
    if (next > start && bytes_[next - 1] == '\r') --next;
    return next;
  }

  std::shared_ptr<const void> storage_;
  std::string_view bytes_;
  // A campaign's big files are kept for a whole run: their line table is kept small. It holds
  // where each line starts and, after the last, where the next would; empty for no line.
  std::vector<std::uint32_t> starts_;
  size_t lines_ = 0;
  // The size of every line end when all are the same size (one byte, or two for CR LF), and an
  // unended last line counts as ended by one of that size; else each line end is looked for.
  static constexpr std::uint32_t kMixedLineEnds = 3;
  std::uint32_t line_end_size_ = kMixedLineEnds;
  bool holds_control_ = false;
  bool holds_lone_cr_ = false;
  bool holds_lf_ = false;
};

// The lines `kept` still points to when they hold the same bytes as `lines`, else null: for what
// is worked out once from a file's lines and kept only while someone else holds them.
inline std::shared_ptr<const TextLines> SameLinesKept(
    const std::weak_ptr<const TextLines>& kept, const std::shared_ptr<const TextLines>& lines) {
  std::shared_ptr<const TextLines> held = kept.lock();
  if (held == nullptr || held == lines || held->Bytes() == lines->Bytes()) return held;
  return nullptr;
}

// The file's text as TextLines; throws FileError when it cannot be read. The bytes are read
// into room of their own, not cleared first.
TextLines ReadTextLineViews(std::string_view path);
// Calls `line` with each line of the text, up to a Ctrl-Z, without its line end; a UTF-8
// byte-order mark at its start is no part of the first line.
template <typename LineFunction>
void ForEachTextLine(std::string_view text, LineFunction line);

// The file's text up to a Ctrl-Z, split into lines without their line ends; a UTF-8
// byte-order mark at its start is no part of the first line.
std::vector<std::string> ReadTextLines(std::string_view path);
std::vector<std::string> SplitTextLines(std::string_view text);

// Writes the file whole: the bytes go to a temporary file beside it, which then replaces the
// file, so a failure never leaves half a file behind. A file replaced keeps its permissions.
// A file that already holds exactly these bytes is not touched: that is no change to it.
// Throws FileError on failure.
void WriteTextFile(std::string_view path, std::string_view content);
// The same, giving the file the permissions `mode` (those of a copy's source) when set.
void WriteFileWithMode(std::string_view path, std::string_view content,
                       std::optional<std::filesystem::perms> mode);

// Joins lines, each followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

inline constexpr std::string_view kCrLf = "\r\n";

template <typename LineFunction>
void ForEachTextLine(std::string_view text, LineFunction line) {
  text = WithoutByteOrderMark(text);
  const size_t eof_mark = text.find('\x1a');
  if (eof_mark != std::string_view::npos) text = text.substr(0, eof_mark);
  // A line ends at CR, LF or CR LF. The next LF is looked for once it is passed, and a CR only
  // before it: each is a search for one character, where a search for either of two looks at
  // each character in turn.
  size_t next = 0;
  size_t lf = text.find('\n');
  while (next < text.size()) {
    if (lf < next) lf = text.find('\n', next);
    const size_t cr = text.substr(next, lf == std::string_view::npos ? lf : lf - next).find('\r');
    const size_t stop = cr == std::string_view::npos ? lf : next + cr;
    line(text.substr(next, stop - next));
    if (stop == std::string_view::npos) break;
    next = stop + 1;
    if (text[stop] == '\r' && next < text.size() && text[next] == '\n') ++next;
  }
}

#include "campaign_data/file_read_report.h"

#include "campaign_data/text.h"
#include "platform/text_file.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr char kEndOfTextMark = '\x1a';
constexpr size_t kRefusedLinesNamed = 3;

bool IsBlankByte(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == kEndOfTextMark;
}

bool IsControlByte(char c) {
  return static_cast<unsigned char>(c) < 0x20 && c != '\t';
}

// Whether the text holds a control character other than a line end.
bool HoldsControlInLine(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return IsControlByte(c) && c != '\r' && c != '\n'; });
}

// Whether the text before its Ctrl-Z is to be looked through for control characters: not when
// what was made of it already tells that it holds none.
enum class ControlCharacters { kMayHold, kNone };

// Reports each line (up to a Ctrl-Z) that holds a control character. The text is split into
// lines only when it holds one besides its line ends.
void ReportControlCharacters(std::string_view bytes, ControlCharacters control,
                             FileReadReport& report) {
  if (control == ControlCharacters::kNone) return;
  if (!HoldsControlInLine(bytes.substr(0, bytes.find(kEndOfTextMark)))) return;
  int line_number = 0;
  ForEachTextLine(bytes, [&](std::string_view line) {
    ++line_number;
    if (HoldsControlCharacter(line)) report.ControlCharacterIn(line_number);
  });
}

// The number of the line the text's end falls in: the line after its last line end, or its
// last line when that has none.
int LineOfEnd(std::string_view text) {
  int lines = 0;
  ForEachTextLine(text, [&lines](std::string_view) { ++lines; });
  const bool ends_a_line = text.empty() || text.back() == '\n' || text.back() == '\r';
  return ends_a_line ? lines + 1 : lines;
}

// Where the text (before a Ctrl-Z) holds a CR that is neither the first half of a CR LF nor the
// text's last byte, when the text holds a LF at all: in a text without one, every line ends in a
// lone CR.
std::vector<size_t> LoneCarriageReturnsIn(std::string_view bytes) {
  const std::string_view text = bytes.substr(0, bytes.find(kEndOfTextMark));
  std::vector<size_t> found;
  if (text.find('\n') == std::string_view::npos) return found;
  for (size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
    if (at + 1 < text.size() && text[at + 1] != '\n') found.push_back(at);
  }
  return found;
}

// The number of the line that holds the byte at `at`, in a text whose lines all end in a LF.
int LineAt(std::string_view text, size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

InspectedTextFile Inspect(std::shared_ptr<const TextLines> text,
                          LoneCarriageReturns lone_carriage_returns) {
  std::vector<int> split_lines;
  if (lone_carriage_returns == LoneCarriageReturns::kDamage &&
      text->HoldsLoneCarriageReturnAmongLineFeeds()) {
    const std::vector<size_t> lone = LoneCarriageReturnsIn(text->Bytes());
    if (!lone.empty()) {
      std::string joined(text->Bytes());
      for (const size_t at : lone) {
        joined[at] = ' ';
        const int line = LineAt(joined, at);
        if (split_lines.empty() || split_lines.back() != line) split_lines.push_back(line);
      }
      text = std::make_shared<const TextLines>(std::move(joined));
    }
  }
  FileReadReport report = InspectFileText(*text);
  for (const int line : split_lines) report.LoneCarriageReturnIn(line);
  if (report.FirstLineWithControlCharacter() > 0) {
    std::string blanked(text->Bytes());
    BlankControlCharacters(blanked);
    text = std::make_shared<const TextLines>(std::move(blanked));
  }
  return InspectedTextFile{std::move(text), std::move(report)};
}

}  // namespace

std::string FileReadReport::Faults() const {
  std::vector<std::string> all = faults_;
  all.insert(all.end(), refused_lines_.begin(), refused_lines_.end());
  const int unnamed = refused_ - static_cast<int>(refused_lines_.size());
  if (unnamed > 0) all.push_back(IntToStr(unnamed) + " more lines were refused");
  std::string text;
  for (const std::string& fault : all) {
    if (!text.empty()) text += "; ";
    text += fault;
  }
  return text;
}

void FileReadReport::Add(std::string fault) {
  faults_.push_back(std::move(fault));
}

void FileReadReport::Refused(int line_number, const std::string& why) {
  ++refused_;
  if (refused_lines_.size() < kRefusedLinesNamed) {
    refused_lines_.push_back("line " + IntToStr(line_number) + " " + why);
  }
}

void FileReadReport::ControlCharacterIn(int line_number) {
  if (first_control_line_ == 0) first_control_line_ = line_number;
  DamagedLine(line_number, "holds a control character");
}

void FileReadReport::DamagedLine(int line_number, const std::string& why) {
  Refused(line_number, why);
  if (!damaged_lines_.insert(line_number).second) return;
  if (damage_.size() < kRefusedLinesNamed) {
    damage_.push_back("line " + IntToStr(line_number) + " " + why);
  }
}

std::string FileReadReport::Damage() const {
  std::string text;
  for (const std::string& damage : damage_) {
    if (!text.empty()) text += "; ";
    text += damage;
  }
  const size_t unnamed = damaged_lines_.size() - damage_.size();
  if (unnamed > 0) {
    text += "; " + IntToStr(static_cast<long long>(unnamed)) + " more lines are damaged";
  }
  return text;
}

void FileReadReport::LoneCarriageReturnIn(int line_number) {
  DamagedLine(line_number, "holds a carriage return (CR) where no line ends");
}

void FileReadReport::LastLineCutShort(int line_number) {
  line_ending_inside_ = line_number;
  Add("its last line, line " + IntToStr(line_number) + ", is cut short (no line end)");
}

namespace {

// The same of a text cut at its Ctrl-Z already.
bool TextEndsInsideALine(std::string_view text) {
  return !text.empty() && text.back() != '\n' && text.back() != '\r';
}

}  // namespace

bool EndsInsideALine(std::string_view bytes) {
  return TextEndsInsideALine(bytes.substr(0, bytes.find(kEndOfTextMark)));
}

namespace {

FileReadReport InspectBytes(std::string_view bytes, ControlCharacters control) {
  FileReadReport report;
  std::string_view text = bytes;
  if (const size_t mark = bytes.find(kEndOfTextMark); mark != std::string_view::npos) {
    text = bytes.substr(0, mark);
    for (char c : bytes.substr(mark)) {
      if (IsBlankByte(c)) continue;
      report.Add("it stops at a Ctrl-Z in line " + IntToStr(LineOfEnd(text)) + " (byte " +
                 IntToStr(static_cast<long long>(mark) + 1) + ") with more text after it");
      break;
    }
  }
  if (TextEndsInsideALine(text)) report.LastLineCutShort(LineOfEnd(text));
  ReportControlCharacters(bytes, control, report);
  return report;
}

}  // namespace

FileReadReport InspectFileText(std::string_view bytes) {
  return InspectBytes(bytes, ControlCharacters::kMayHold);
}

FileReadReport InspectFileText(const TextLines& text) {
  return InspectBytes(text.Bytes(), text.HoldsControlCharacter() ? ControlCharacters::kMayHold
                                                                 : ControlCharacters::kNone);
}

bool HoldsControlCharacter(std::string_view line) {
  return std::any_of(line.begin(), line.end(), IsControlByte);
}

void BlankControlCharacters(std::string& text) {
  const size_t end = std::min(text.find(kEndOfTextMark), text.size());
  for (size_t at = 0; at < end; ++at) {
    char& c = text[at];
    if (IsControlByte(c) && c != '\r' && c != '\n') c = ' ';
  }
}

std::vector<std::string> InspectedTextFile::LineCopies() const {
  std::vector<std::string> copies;
  copies.reserve(text->size());
  for (const std::string_view line : *text) copies.emplace_back(line);
  return copies;
}

InspectedTextFile ReadInspectedTextFile(FileReadCache& reads, std::string_view path,
                                        LoneCarriageReturns lone_carriage_returns) {
  return Inspect(reads.Lines(path), lone_carriage_returns);
}

InspectedTextFile InspectText(std::string bytes, LoneCarriageReturns lone_carriage_returns) {
  return Inspect(std::make_shared<const TextLines>(std::move(bytes)), lone_carriage_returns);
}

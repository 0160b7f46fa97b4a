#include "campaign_data/squadron_block.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "campaign_data/text.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kActiveTrue = "Active True ";
constexpr std::string_view kActiveFalse = "Active False";
constexpr std::string_view kActiveNever = "Active Never";

std::string LineText(int line_number) {
  return "line " + IntToStr(line_number);
}

// The two characters after a count's mark at `mark`, trimmed, and cut where the next count's mark
// (one of `stops`) begins.
std::string_view CountAfter(std::string_view line, size_t mark, std::string_view stops) {
  const std::string_view count = TrimView(SubView(line, mark + 1, 2));
  for (size_t at = 0; at < count.size(); ++at) {
    for (const char stop : stops) {
      if (count[at] == stop) return count.substr(0, at);
    }
  }
  return count;
}

// Where the first '/', '-' and '+' of a Planes line stand (npos for one it lacks), found in one
// pass over the line.
struct PlanesMarks {
  size_t slash = std::string_view::npos;
  size_t dash = std::string_view::npos;
  size_t plus = std::string_view::npos;

  explicit PlanesMarks(std::string_view line) {
    for (size_t at = 0; at < line.size(); ++at) {
      const char c = line[at];
      size_t* const mark = c == '/' ? &slash : c == '-' ? &dash : c == '+' ? &plus : nullptr;
      if (mark != nullptr && *mark == std::string_view::npos) *mark = at;
    }
  }
};

// Lines of the file one after another, as views; past the last line come empty ones.
template <typename Lines>
class ViewCursor {
 public:
  explicit ViewCursor(const Lines& lines) : lines_(lines) {}
  bool AtEnd() const { return next_ >= lines_.size(); }
  std::string_view Next() {
    if (AtEnd()) {
      read_past_end_ = true;
      last_ = {};
    } else {
      last_ = lines_[next_++];
    }
    return last_;
  }
  // Some Next() found no line left: a record was cut short by the end of the file.
  bool ReadPastEnd() const { return read_past_end_; }
  std::string_view Last() const { return last_; }
  // The 1-based number of the line read last.
  int LineNumber() const { return static_cast<int>(next_); }

 private:
  const Lines& lines_;
  size_t next_ = 0;
  std::string_view last_;
  bool read_past_end_ = false;
};

// The active word fills characters 3 to 14 and the AI word starts at character 16. "Never"
// holds only in the co-op modes; any other word is "False".
void ReadActiveLine(std::string_view line, bool coop_modes, SquadronBlock& block) {
  const std::string_view active = SubView(line, 2, 12);
  const bool kept = active == kActiveTrue || (active == kActiveNever && coop_modes);
  block.active = kept ? active : kActiveFalse;
  block.ai = TrimView(SubView(line, 15, 99)) == "AI True" ? "AI True" : "AI False";
}

// Whether the text holds ".bmp", its letters in either case.
bool NamesBitmap(std::string_view text) {
  for (size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
    if (EqualsIgnoreCase(text.substr(dot, 4), ".bmp")) return true;
  }
  return false;
}

void ReadSkinLine(std::string_view line, SquadronBlock& block) {
  const std::string_view skin_line = TrimView(line);
  block.names_skin = NamesBitmap(skin_line);
  if (block.names_skin) {
    block.markings = skin_line.substr(0, 1);
    block.skin = TrimView(skin_line.substr(1));
  } else {
    block.markings = "1";
    block.skin = "default.bmp";
  }
}

// Reads the block at `header` into `block`, every field of it.
template <typename Lines>
void ReadBlock(std::string_view header, ViewCursor<Lines>& cursor, bool coop_modes,
               SquadronBlock& block) {
  // The name stands between the first character and the first "]".
  const size_t close = header.find(']');
  block.name = close != std::string_view::npos && close > 1 ? header.substr(1, close - 1) : "";
  if (TrimView(block.name).empty()) {
    throw ProgramError("Squadron file is corrupt: " + LineText(cursor.LineNumber()) + " (\"" +
                       Excerpt(header) + "\") names no squadron.");
  }
  const std::string_view planes_line = TrimView(cursor.Next());
  try {
    block.planes = ParsePlanesLine(planes_line);
  } catch (const ConversionError& error) {
    throw ConversionError("Squadron file is corrupt: " + LineText(cursor.LineNumber()) + " (\"" +
                          Excerpt(planes_line) + "\"): " + error.what());
  }
  block.skill = TrimView(cursor.Next());
  block.aircraft = TrimView(cursor.Next());
  ReadActiveLine(cursor.Next(), coop_modes, block);
  ReadSkinLine(cursor.Next(), block);
  block.base = TrimView(cursor.Next());
  const std::string_view radio = TrimView(cursor.Next());
  block.radio = Contains(radio, "Radio") ? radio : "Radio";
}

// `header_lines`, when given, gets the 0-based line each block starts on.
template <typename Lines>
std::vector<SquadronBlock> ParseBlocks(const Lines& lines, bool coop_modes, int capacity,
                                       FileReadReport& report,
                                       std::vector<size_t>* header_lines = nullptr) {
  std::vector<SquadronBlock> blocks;
  // A block takes eight lines: room for all of them at once.
  const size_t most = std::min(lines.size() / 8 + 1, static_cast<size_t>(std::max(capacity, 0)));
  blocks.reserve(most);
  if (header_lines != nullptr) header_lines->reserve(most);
  ViewCursor<Lines> cursor(lines);
  std::string_view line;
  while (!cursor.AtEnd()) {
    if (!Contains(line, "]")) line = cursor.Next();
    if (line.size() > 2) {
      if (static_cast<int>(blocks.size()) == capacity) {
        throw ProgramError("Squadron file is corrupt: it holds more than " + IntToStr(capacity) +
                           " squadrons (" + LineText(cursor.LineNumber()) + ").");
      }
      const int header_line = cursor.LineNumber();
      SquadronBlock block;
      ReadBlock(line, cursor, coop_modes, block);
      if (cursor.ReadPastEnd()) {
        report.Refused(
            header_line,
            "(\"" + Excerpt(line) + "\") starts a squadron that the end of the file cuts short");
      } else {
        blocks.push_back(block);
        if (header_lines != nullptr) header_lines->push_back(static_cast<size_t>(header_line - 1));
      }
      line = cursor.Last();
    } else if (Contains(line, "]")) {
      throw ProgramError("Squadron file is corrupt: " + LineText(cursor.LineNumber()) + " (\"" +
                         Excerpt(line) + "\") names no squadron.");
    }
  }
  // The player's squadron always flies, and never under computer control.
  if (!blocks.empty() && !coop_modes) {
    blocks[0].active = kActiveTrue;
    blocks[0].ai = "AI False";
  }
  return blocks;
}

}  // namespace

PlanesCounts ParsePlanesLine(std::string_view line) {
  constexpr size_t kFirstCount = 7;  // just after "Planes "
  PlanesCounts counts;
  const PlanesMarks marks(line);
  const bool one_digit = SubView(line, kFirstCount + 1, 1) == "/";
  counts.available = SubView(line, kFirstCount, one_digit ? 1 : 2);
  if (marks.slash != std::string_view::npos) counts.maximum = CountAfter(line, marks.slash, "-+");
  if (counts.maximum.empty()) counts.maximum = counts.available;
  if (marks.dash != std::string_view::npos) counts.minimum = CountAfter(line, marks.dash, "+");
  if (counts.minimum.empty()) counts.minimum = "0";
  if (marks.plus != std::string_view::npos)
    counts.per_flight = StrToInt(CountAfter(line, marks.plus, ""));
  return counts;
}

std::vector<SquadronBlock> ParseSquadronFile(const std::vector<std::string>& lines, bool coop_modes,
                                             int capacity, FileReadReport& report) {
  return ParseBlocks(lines, coop_modes, capacity, report);
}

std::vector<SquadronBlock> ParseSquadronFile(const TextLines& lines, bool coop_modes, int capacity,
                                             FileReadReport& report) {
  return ParseBlocks(lines, coop_modes, capacity, report);
}

SquadronParse ParseSquadronBlocks(const TextLines& lines, bool coop_modes, int capacity,
                                  FileReadReport& report) {
  SquadronParse parse;
  parse.blocks = ParseBlocks(lines, coop_modes, capacity, report, &parse.header_lines);
  return parse;
}

namespace {

// Counts the characters a block takes.
class BlockLength {
 public:
  BlockLength& operator<<(std::string_view text) {
    length_ += text.size();
    return *this;
  }
  size_t Length() const { return length_; }

 private:
  size_t length_ = 0;
};

// Writes a block into room set aside for it.
class BlockWriter {
 public:
  explicit BlockWriter(char* out) : out_(out) {}
  BlockWriter& operator<<(std::string_view text) {
    out_ = std::copy(text.begin(), text.end(), out_);
    return *this;
  }

 private:
  char* out_;
};

// One block of squadrons.tavrek, through `sink`: the same parts are counted and then written.
template <typename Sink>
void PutSquadronBlock(Sink& sink, const SquadronEntry& squadron, std::string_view active,
                      std::string_view per_flight, bool skin_line) {
  sink << "[" << squadron.SquadronName << "]\r\n  Planes " << squadron.PlanesAvailable << "/"
       << squadron.PlanesMax << "-" << squadron.PlanesLost << "+" << per_flight << "\r\n  "
       << squadron.SquadronSkill << "\r\n  " << squadron.SquadronBaseClass << "\r\n  " << active
       << " " << squadron.SquadronAI << "\r\n  ";
  if (skin_line) {
    sink << squadron.SquadronMarkings << squadron.SquadronSkin;
  } else {
    sink << squadron.SquadronWeapons;
  }
  sink << "\r\n  " << squadron.SquadronHomeBase << "\r\n  " << squadron.SquadronRadio << "\r\n";
}

}  // namespace

void AppendSquadronBlock(std::string& text, const SquadronEntry& squadron, bool skin_line) {
  // The active word fills characters 3 to 14 so that the AI word starts at character 16.
  std::array<char, 12> active;
  active.fill(' ');
  const std::string_view active_word = std::string_view(squadron.SquadronActive).substr(0, 12);
  std::copy(active_word.begin(), active_word.end(), active.begin());
  std::array<char, 24> per_flight;
  const char* per_flight_end =
      std::to_chars(per_flight.data(), per_flight.data() + per_flight.size(), squadron.PlanesExtra)
          .ptr;
  const std::string_view active_text(active.data(), active.size());
  const std::string_view per_flight_text(per_flight.data(),
                                         static_cast<size_t>(per_flight_end - per_flight.data()));
  // The block is measured, then put together in place: a save writes every squadron.
  BlockLength length;
  PutSquadronBlock(length, squadron, active_text, per_flight_text, skin_line);
  const size_t at = text.size();
  text.resize(at + length.Length());
  BlockWriter writer(text.data() + at);
  PutSquadronBlock(writer, squadron, active_text, per_flight_text, skin_line);
}

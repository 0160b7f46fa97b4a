/*
 * Builds the texts of the game's career files: the campaign.ini list, info.properties and
 * info.mis. It also checks existing campaign.ini and conf.dat texts before they are rewritten, and
 * edits texts line by line. LineSpans records each line's content apart from its own line end, so
 * RenameWholeLines and ReplaceLine change contents while copying CR, LF or CRLF ends as found.
 * Fault checks return an empty string for a usable text and a short reason otherwise.
 */
#include "campaign_setup/career_file_texts.h"

#include <vector>

#include "campaign_data/text.h"
#include "mission_generation/mission_installation.h"
#include "platform/ascii.h"
#include "platform/text_file.h"

namespace {

// One line of a text: where its content starts and ends and where its line end ends.
struct LineSpan {
  size_t start;
  // One past the content: the index of the line's CR or LF, or the text's size. next is where the
  // following line starts.
  size_t end;
  size_t next;
};

// A lone CR, a lone LF or a CRLF each ends one line, so "a\r\nb" gives {0,1,3} and {3,4,4}. A
// final line end makes no empty last span, and an empty text gives no spans.
std::vector<LineSpan> LineSpans(std::string_view text) {
  std::vector<LineSpan> spans;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    size_t next = end;
    if (next < text.size() && text[next] == '\r') ++next;
    if (next < text.size() && text[next] == '\n') ++next;
    spans.push_back({start, end, next});
    start = next;
  }
  return spans;
}

// Text files of the game hold no control characters but tabs and line ends.
bool HoldsOnlyText(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up pass.
    if (byte < 0x20 && c != '\r' && c != '\n' && c != '\t') return false;
    if (byte == 0x7f) return false;
  }
  return true;
}

bool HasLine(const std::vector<std::string>& lines, std::string_view wanted, size_t from,
             size_t* found) {
  for (size_t i = from; i < lines.size(); ++i) {
    if (EqualsIgnoreCase(Trim(lines[i]), wanted)) {
      if (found != nullptr) *found = i;
      return true;
    }
  }
  return false;
}

constexpr const char* kCareerNote =
    "\\n\\nFor Tavrek's Manual and \"Off-Line Career\" modes only. If Tavrek has replaced the "
    "game's career generator (DGen), do not select this campaign.\\n\\nBefore clicking the "
    "campaign \"Start\" button return to Tavrek. At this time, you can choose the Tavrek "
    "\"Off-Line Career\" mode as well as modify any of the campaign settings. \\n\\nClick "
    "\"Generate Mission\" in Tavrek when all changes have been made.";

}  // namespace

std::string CareerSideWord(const std::string& army) {
  return army == "1" ? "Red" : army == "2" ? "Blue" : "";
}

std::string CareerNationWord(const std::string& army) {
  return army == "1" ? "RU" : army == "2" ? "DE" : "";
}

// kGenerator leaves the switch and gets a fixed [Main] section that runs DGen.exe. For army "2"
// its class lines end in "CampaignBlue" and "AwardsDEfighter". Any army other than "1" or "2"
// gives empty side and nation words.
std::string CampaignIniText(CareerListForm list_form, const std::string& army,
                            const std::string& program_folder) {
  const std::string side = CareerSideWord(army);
  const std::string nation = CareerNationWord(army);
  switch (list_form) {
    case CareerListForm::kPlain:
      return CareerListText("", side, nation);
    case CareerListForm::kProgram:
      return CareerListText("ExecGenerator " + program_folder + "tavrek.exe", side, nation);
    case CareerListForm::kGenerator:
      break;
  }
  return JoinLinesCrLf({"[Main]", "ExecGenerator DGen.exe",
                        "Class il2.game.campaign.Campaign" + side,
                        "awardsClass il2.game.campaign.Awards" + nation + "fighter", "", "[list]"});
}

// For battle "Alpha" and year 1943 the first line is "Name        Tavrek (Alpha 1943)". The
// description line gets no line end, and the note is appended only when with_note is set.
std::string InfoPropertiesText(const CareerDescription& description) {
  const std::string year = IntToStr(description.year);
  std::string text = "Name        Tavrek (" + description.battle + " " + year + ")\r\n";
  text += "Description \\nTavrek: " + description.battle + ", " + year + ".\\n\\n" +
          description.squadron_name + ": " + description.aircraft_description;
  if (description.with_note) text += kCareerNote;
  return text;
}

std::string InfoMisText(const std::string& map_name) {
  return JoinLinesCrLf({"[MAIN]", "  MAP " + map_name + "/load.ini", "  TIME 12.0", "  CloudType 1",
                        "  CloudHeight 1500.0", "  army 1", "  playerNum 0"});
}

std::string CampaignIniFault(std::string_view text) {
  if (!HoldsOnlyText(text)) return "it holds no text";
  const std::vector<std::string> lines = SplitTextLines(text);
  size_t main_line = 0;
  if (!HasLine(lines, "[Main]", 0, &main_line)) return "its [Main] section is missing";
  // [list] is looked for only after [Main], so a file with [list] first is reported as missing it.
  if (!HasLine(lines, "[list]", main_line + 1, nullptr)) return "its [list] section is missing";
  return std::string();
}

std::string CareerConfFault(std::string_view text, bool coop_allowed) {
  if (!HoldsOnlyText(text)) return "it holds no text";
  const std::vector<std::string> lines = SplitTextLines(text);
  // A co-op text passes only when coop_allowed is set and both section lines appear anywhere. Any
  // other text needs at least six lines and a third line starting "dir=" in any letter case; five
  // lines give "it holds 5 of its six lines".
  if (coop_allowed && HasLine(lines, "[$missions]", 0, nullptr) &&
      HasLine(lines, "[$locale]", 0, nullptr)) {
    return std::string();
  }
  if (lines.size() < 6) return "it holds " + IntToStr(lines.size()) + " of its six lines";
  if (!StartsWith(AsciiLowerCase(lines[2]), "dir=")) return "its third line names no \"dir=\"";
  return std::string();
}

// Only lines equal to from byte for byte are replaced, with no trimming or case folding. changed
// is reset and counts the replacements.
std::string RenameWholeLines(std::string_view text, std::string_view from, std::string_view to,
                             int& changed) {
  changed = 0;
  std::string result;
  result.reserve(text.size());
  for (const LineSpan& span : LineSpans(text)) {
    const std::string_view content = text.substr(span.start, span.end - span.start);
    if (content == from) {
      result += to;
      ++changed;
    } else {
      result += content;
    }
    result += text.substr(span.end, span.next - span.end);
  }
  return result;
}

// index is zero-based. Out of range, the text comes back unchanged; in range, the replaced line
// keeps its own line end.
std::string ReplaceLine(std::string_view text, size_t index, std::string_view line) {
  const std::vector<LineSpan> spans = LineSpans(text);
  if (index >= spans.size()) return std::string(text);
  std::string result(text.substr(0, spans[index].start));
  result += line;
  result += text.substr(spans[index].end);
  return result;
}

// Splits at the first blank, so "A B C" gives first "A" and last "B C". A single word becomes the
// last name.
PilotNameParts SplitPilotName(std::string_view name) {
  const size_t blank = name.find(' ');
  if (blank == std::string_view::npos) return {std::string(), Trim(name)};
  return {Trim(name.substr(0, blank)), Trim(name.substr(blank + 1))};
}

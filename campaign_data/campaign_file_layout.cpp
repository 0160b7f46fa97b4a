#include "campaign_data/campaign_file_layout.h"

#include <array>
#include <string_view>
#include <vector>

#include "campaign_data/file_read_report.h"
#include "campaign_data/text.h"
#include "platform/text_file.h"

namespace {

struct SectionLayout {
  std::string_view header;
  size_t value_lines;
};

// In the order the file holds them, which is the order a read compares a line with them.
constexpr std::array<SectionLayout, 23> kSections{{
    {"[Campaign]", 1},
    {"[Battle]", 1},
    {"[Map]", 1},
    {"[Front]", 1},
    {"[DeZone]", 1},
    {"[RuZone]", 1},
    {"[DeTrigger]", 1},
    {"[RuTrigger]", 1},
    {"[DeDestroyTrigger]", 2},
    {"[RuDestroyTrigger]", 2},
    {"[DeSunkTrigger]", 2},
    {"[RuSunkTrigger]", 2},
    {"[DeSupply]", 1},
    {"[RuSupply]", 1},
    {"[DeOilSupply]", 1},
    {"[RuOilSupply]", 1},
    {"[TimeofDay]", 1},
    {"[Time]", 1},
    {"[Date]", 1},
    {"[EndDate]", 1},
    {"[EndDateVictor]", 1},
    {"[Data]", 1},
    {"[BackUp]", 1},
}};

constexpr std::array<std::string_view, 16> kMissionKeys{
    "Preference=",   "Target=",      "StartTime=",     "EndTime=",
    "Enemy=",        "BCloudType=",  "WCloudType=",    "CloudHeight=",
    "Intercept=",    "Fuel=",        "BriefingSound=", "Troops=",
    "BugOutRadius=", "AlliedRecon=", "AxisRecon=",     "CurrentConditions="};

constexpr size_t kNamedInFull = 3;

struct Missing {
  std::vector<std::string_view> names;  // in the order of the file
  bool sections = false;
  bool keys = false;
};

// "the section [Date]", "the [Mission] lines AxisRecon= and CurrentConditions=", "the sections
// and [Mission] lines [DeZone], [RuZone], [DeTrigger] and 33 more".
std::string Describe(const Missing& missing) {
  const size_t count = missing.names.size();
  std::string noun;
  if (missing.sections && missing.keys) {
    noun = "sections and [Mission] lines";
  } else if (missing.keys) {
    noun = count == 1 ? "[Mission] line" : "[Mission] lines";
  } else {
    noun = count == 1 ? "section" : "sections";
  }
  std::string list;
  const size_t named = count > kNamedInFull ? kNamedInFull : count;
  for (size_t k = 0; k < named; ++k) {
    if (k > 0) list += (k + 1 == named && count <= kNamedInFull) ? " and " : ", ";
    list += missing.names[k];
  }
  if (count > kNamedInFull)
    list += " and " + IntToStr(static_cast<long long>(count - named)) + " more";
  return "the " + noun + " " + list;
}

// Whether the program wrote the lines: they begin with its mark (an empty file, or one cut inside
// that line, counting as such). A file without it, made by hand or by an older program, is read
// as it stands, each section it lacks taking its default.
bool WrittenByTheProgram(const TextLines& lines) {
  if (lines.empty()) return true;
  const std::string_view first = lines[0];
  if (first == kCampaignFileMark) return true;
  return lines.size() == 1 && !first.empty() && kCampaignFileMark.starts_with(first);
}

}  // namespace

std::string CampaignFileGaps(const TextLines& lines) {
  if (!WrittenByTheProgram(lines)) return std::string();
  std::array<bool, kSections.size()> section_found{};
  std::array<bool, kMissionKeys.size()> key_found{};
  bool cut_short = false;
  // As a read takes the file: a header's value lines are its own, and what follows a section
  // is compared with the headers after it.
  for (size_t at = 0; at < lines.size(); ++at) {
    std::string_view line = lines[at];
    for (size_t s = 0; s < kSections.size(); ++s) {
      if (line != kSections[s].header) continue;
      section_found[s] = true;
      if (at + kSections[s].value_lines >= lines.size()) {
        cut_short = true;
        at = lines.size();
        line = std::string_view();
        break;
      }
      at += kSections[s].value_lines;
      line = lines[at];
    }
    for (size_t k = 0; k < kMissionKeys.size(); ++k) {
      if (Contains(line, kMissionKeys[k])) key_found[k] = true;
    }
  }
  Missing missing;
  for (size_t s = 0; s < kSections.size(); ++s) {
    if (section_found[s]) continue;
    missing.names.push_back(kSections[s].header);
    missing.sections = true;
  }
  for (size_t k = 0; k < kMissionKeys.size(); ++k) {
    if (key_found[k]) continue;
    missing.names.push_back(kMissionKeys[k]);
    missing.keys = true;
  }
  const std::string end_line = IntToStr(static_cast<long long>(lines.size()));
  std::string what;
  if (cut_short) what = "its last section is cut short by its end at line " + end_line;
  if (!cut_short && !lines.empty() && lines[0] == kCampaignFileMark &&
      EndsInsideALine(lines.Bytes())) {
    what = "its last line, line " + end_line + ", is cut short (no line end)";
  }
  if (missing.names.empty()) return what;
  const std::string lack = (lines.empty() ? std::string("it is empty, without ")
                                          : "it ends at line " + end_line + " without ") +
                           Describe(missing);
  return what.empty() ? lack : what + "; " + lack;
}

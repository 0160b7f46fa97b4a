#include "mission_generation/mission_sections.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// How a section file's lines become section lines: they are indented by two blanks in the
// file, except in houses.tavrek, whose lines are taken whole.
enum class Indent { kTwoBlanks, kNone };

constexpr int kMaxSectionLineLength = 256;

std::string SectionLineContent(const std::string& line, Indent indent) {
  if (indent == Indent::kNone) return Trim(line);
  return Trim(Copy(line, 3, kMaxSectionLineLength));
}

std::string SectionText(const TMainForm& form, const std::string& file_name,
                        const std::string& header, Indent indent) {
  std::string text = header + "\r\n";
  const std::string path = form.CampaignFolder + file_name;
  if (!FileExists(path)) return text;
  const std::vector<std::string> lines = ReadTextLines(path);
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string content = SectionLineContent(lines[i], indent);
    if (!content.empty()) text += "  " + content + "\r\n";
  }
  return text;
}

// The take-off lines of one airfield section: two blanks and the trimmed line each; the third
// line follows the first flight of the escorted squadron when there is one.
void AppendTakeOffLine(const TMainForm& form, SquadronEntry& squadron, int line_number,
                       std::string_view line) {
  TinyText& leg = squadron.SquadronTakeOffLeg;
  leg += "  " + Trim(line);
  if (line_number == 3 && squadron.SquadronEscortOf >= 0) {
    leg += " " + form.SquadronTable[squadron.SquadronEscortOf].SquadronName + "0 2";
  }
  leg += "\r\n";
}

}  // namespace

void BuildingList(TMainForm& form) {
  ErrorLog(form, "Extra Buildings and Cameras Compilation Begun.");
  form.BuildingsText = SectionText(form, "buildings.tavrek", "[Buildings]", Indent::kTwoBlanks);
  form.HousesText = SectionText(form, "houses.tavrek", "[House]", Indent::kNone);
  form.RocketsText = SectionText(form, "rockets.tavrek", "[Rocket]", Indent::kTwoBlanks);
  form.CamerasText = SectionText(form, "cameras.tavrek", "[StaticCamera]", Indent::kTwoBlanks);
  ErrorLog(form, "Extra Buildings and Cameras Complilation Completed.");
}

std::shared_ptr<const TextLines> AirfieldLines(TMainForm& form) {
  return form.FileReads.Lines(ReferenceFilePath(form, "airfields.tavrek"));
}

AirfieldSections::AirfieldSections(std::shared_ptr<const TextLines> lines)
    : lines_(std::move(lines)) {
  body_lines_.reserve(lines_->size());
  for (const std::string_view line : *lines_) {
    if (line.find('[') != std::string_view::npos) {
      sections_.push_back(Section{line, body_lines_.size(), 0});
    } else if (!sections_.empty()) {
      body_lines_.push_back(line);
      ++sections_.back().line_count;
    }
  }
}

std::optional<std::span<const std::string_view>> AirfieldSections::Body(const std::string& base) {
  auto [known, added] = section_of_base_.try_emplace(base, -1);
  if (added) {
    for (size_t k = sections_.size(); k-- > 0;) {
      if (Contains(sections_[k].header, base)) {
        known->second = static_cast<int>(k);
        break;
      }
    }
  }
  if (known->second < 0) return std::nullopt;
  const Section& section = sections_[static_cast<size_t>(known->second)];
  return std::span<const std::string_view>(body_lines_)
      .subspan(section.first_line, section.line_count);
}

void LoadTakeoff(TMainForm& form, int squadron) {
  AirfieldSections airfields(AirfieldLines(form));
  LoadTakeoff(form, squadron, airfields);
}

void LoadTakeoff(TMainForm& form, int squadron, AirfieldSections& airfields) {
  SquadronEntry& entry = form.SquadronTable[squadron];
  // An empty base name would be found in every header and give the squadron the take-off of
  // whichever airfield the file lists last.
  if (Trim(entry.SquadronHomeBase).empty()) return;
  const std::optional<std::span<const std::string_view>> body =
      airfields.Body(entry.SquadronHomeBase.str());
  if (!body) return;
  entry.SquadronTakeOffLeg.clear();
  int line_number = 1;
  for (const std::string_view line : *body) AppendTakeOffLine(form, entry, line_number++, line);
}

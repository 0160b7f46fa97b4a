#include "mission_results/career_roster.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_data/text_fill.h"
#include "campaign_data/text_helpers.h"
#include "campaign_setup/nose_art.h"
#include "mission_results/events_file.h"
#include "mission_results/rank_awards.h"
#include "mission_results/roster_text.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

const std::string kRosterLineEnd(kCrLf);

// A message text found in a line; an empty message text is found nowhere.
bool HoldsMessage(const std::string& line, const std::string& message) {
  return !message.empty() && Contains(line, message);
}

std::vector<std::string> ReadEvents(TMainForm& form) {
  LoadedFile read;
  const std::shared_ptr<const TextLines> lines = ReadEventsFile(form, read);
  std::vector<std::string> events;
  events.reserve(lines->size());
  for (const std::string_view line : *lines) events.emplace_back(line);
  return events;
}

// The number of pilots of the squadron that squadron.dat lists: its maximum strength, an empty
// one taken as 16 and stored so, at most the squadron's 16 slots.
int ListedPilots(TMainForm& form, int squadron) {
  TinyText& planes_max = form.SquadronTable[squadron].PlanesMax;
  if (planes_max.empty()) planes_max = "16";
  const int count = StrToIntDef(Trim(planes_max), -1);
  if (count < 0) {
    ErrorLog(form, form.SquadronTable[squadron].SquadronName + ": the maximum strength \"" +
                       planes_max + "\" is no number; squadron.dat lists all 16 pilots.");
    return 16;
  }
  return std::min(count, 16);
}

// A successor who reported for duty on the previous campaign day, told in the first briefing
// of the day.
void AddSuccessorNews(TMainForm& form, int squadron, const PilotEntry& pilot,
                      const std::string& event_line) {
  const MessageTable& messages = form.Messages;
  if (!HoldsMessage(event_line, messages.Text(MessageSection::kEvents, 14)) ||
      form.MissionTime != "0" || form.NewCampaignFlag == "Y" ||
      !HoldsMessage(event_line, form.PreviousDateText)) {
    return;
  }
  RankAwardSetup(form, squadron);
  const int rank = StrToIntDef(Trim(pilot.RosterRank), -1);
  const std::string rank_name =
      rank >= 0 && rank < 10 ? form.RankAwardTable.RankName[rank] : std::string();
  std::string news = ReplaceTextProcedure(messages.Text(MessageSection::kNews, 28), "<PILOT>",
                                          rank_name + " " + pilot.RosterName);
  news = ReplaceTextProcedure(std::move(news), "<SQUAD>",
                              form.SquadronTable[squadron].SquadronFullName);
  form.BriefingNewsText += " " + news + " ";
}

std::string CareerBlock(TMainForm& form, int squadron, const PilotEntry& pilot,
                        const std::vector<std::string>& events) {
  std::string block = CareerRecordFields(pilot);
  for (const std::string& line : events) {
    if (!IsEventOfPilot(line, pilot.RosterName.str())) continue;
    AddSuccessorNews(form, squadron, pilot, line);
    if (!IsLossEvent(form, line)) block += EventText(line) + kRosterLineEnd;
  }
  return block + CareerRecordEnd();
}

}  // namespace

std::string CareerRecordFields(const PilotEntry& pilot) {
  const int sorties = std::max(StrToIntDef(Trim(pilot.RosterSorties), 0), 0);
  return "FIRST NAME: " + FirstNameOf(pilot.RosterName) + kRosterLineEnd +
         "LAST NAME: " + LastNameOf(pilot.RosterName) + kRosterLineEnd +
         "DATE OF BIRTH: " + pilot.RosterBirthDate + kRosterLineEnd +
         "PLACE OF BIRTH: " + pilot.RosterHomeTown + kRosterLineEnd +
         "PHOTO: " + pilot.RosterPhoto + kRosterLineEnd + "RANK: " + pilot.RosterRank +
         kRosterLineEnd + "SORTIES: " + IntToStr(sorties) + kRosterLineEnd +
         "KILLS: " + pilot.RosterKills + kRosterLineEnd + "GROUND: " + pilot.RosterGroundKills +
         kRosterLineEnd + "NMEDALS: " + pilot.RosterMedalCount + kRosterLineEnd +
         "MEDALS: " + MedalList(pilot.RosterMedalCount) + kRosterLineEnd;
}

std::string CareerRecordEnd() {
  return std::string(34, '-') + kRosterLineEnd;
}

bool IsEventOfPilot(const std::string& event_line, const std::string& pilot_name) {
  // The pilot's part is what comes before the line's first dash, the whole line without one. Each
  // pilot of the career roster is held against every event: nothing is copied.
  const std::string_view pilot_part =
      TrimView(std::string_view(event_line).substr(0, event_line.find('-')));
  return pilot_part == TrimView(pilot_name);
}

std::string EventText(const std::string& event_line) {
  constexpr int kLimit = 128;
  const int dash = Pos("-", event_line);
  return Trim(Copy(event_line, dash + 1, kLimit));
}

bool IsLossEvent(const TMainForm& form, const std::string& event_line) {
  return HoldsMessage(event_line, form.Messages.Text(MessageSection::kEvents, 6)) ||
         HoldsMessage(event_line, form.Messages.Text(MessageSection::kEvents, 7));
}

void WriteCareerRoster(TMainForm& form) {
  const std::vector<std::string> events = ReadEvents(form);
  const bool online = form.Coop.Checked || form.Dogfight.Checked;
  const int last_squadron = online ? form.LastSquadron : std::min(form.LastSquadron, 0);
  std::string text;
  for (int squadron = 0; squadron <= last_squadron; ++squadron) {
    int pilots = ListedPilots(form, squadron);
    if (online) pilots = 16;
    for (int slot = 0; slot < pilots; ++slot) {
      const PilotEntry& pilot = form.PilotRoster[RosterIndex(squadron, slot)];
      const std::string block = CareerBlock(form, squadron, pilot, events);
      // Off-line the player's record comes first; on-line only human pilots are listed, the
      // last one found first.
      if (online) {
        if (pilot.RosterMarker == "^") text.insert(0, block);
      } else if (pilot.RosterName == form.PlayerName) {
        text.insert(0, block);
      } else {
        text += block;
      }
    }
  }
  WriteTextFile(form.CampaignFolder + "squadron.dat", text);
}

void PaintAndNoseArtFiles::Reserve(size_t paints_room, size_t nose_art_room) {
  paints_.reserve(paints_room);
  nose_art_.reserve(nose_art_room);
}

namespace {

constexpr std::string_view kPilotLineIndent = "  ";

// The length of a section of paints.tavrek or noseart.tavrek of these lines.
size_t PilotSectionLength(std::string_view name,
                          const std::array<std::string_view, kPilotSlotsPerSquadron>& lines) {
  size_t length = name.size() + 2 + kRosterLineEnd.size();
  for (const std::string_view line : lines) {
    length += kPilotLineIndent.size() + line.size() + kRosterLineEnd.size();
  }
  return length;
}

// The skins and the nose art of a squadron's pilots, as their lines give them.
std::array<std::string_view, kPilotSlotsPerSquadron> SkinsOf(
    std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots) {
  std::array<std::string_view, kPilotSlotsPerSquadron> skins;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) skins[slot] = pilots[slot].RosterSkin;
  return skins;
}
std::array<std::string_view, kPilotSlotsPerSquadron> NoseArtOf(
    std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots) {
  std::array<std::string_view, kPilotSlotsPerSquadron> nose_art;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    nose_art[slot] = TrimView(pilots[slot].RosterNoseArt.view());
  }
  return nose_art;
}

// Whether every line holds what the first one does.
bool AllAlike(const std::array<std::string_view, kPilotSlotsPerSquadron>& lines) {
  for (size_t slot = 1; slot < kPilotSlotsPerSquadron; ++slot) {
    if (!SameCharacters(lines[slot], lines[0])) return false;
  }
  return true;
}

// A section of paints.tavrek or noseart.tavrek: the squadron's name in brackets, then one
// indented line per pilot, sized once and filled in place. Lines all alike are taken whole from
// `alike_lines`.
void AppendPilotSection(std::string& text, std::string_view name,
                        const std::array<std::string_view, kPilotSlotsPerSquadron>& lines,
                        AlikeBlockLines& alike_lines) {
  const size_t length = PilotSectionLength(name, lines);
  const size_t start = text.size();
  text.resize(start + length);
  char* out = text.data() + start;
  const auto put = [&out](std::string_view part) { out = PutText(out, part); };
  put("[");
  put(name);
  put("]");
  put(kRosterLineEnd);
  if (AllAlike(lines)) {
    put(alike_lines.Of(lines[0]));
    return;
  }
  for (const std::string_view line : lines) {
    put(kPilotLineIndent);
    put(line);
    put(kRosterLineEnd);
  }
}

// Whether the text holds no byte below a blank (line ends and Ctrl-Z among them) and no "[",
// either of which can end a line or make one a header.
bool HoldsNoLineMark(std::string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char c) { return static_cast<unsigned char>(c) < ' ' || c == '['; });
}

// Whether the section of these lines reads back as its header and a pilot line for each slot:
// neither the name nor a line holds a mark, so that the section's only marks are the header's
// "[" and each line's CR LF. Most pilots of a squadron hold the same value, which is looked at
// once.
bool ReadsAsOnePilotALine(std::string_view name,
                          const std::array<std::string_view, kPilotSlotsPerSquadron>& lines) {
  if (!HoldsNoLineMark(name)) return false;
  std::optional<std::string_view> clean;
  for (const std::string_view line : lines) {
    if (clean && SameCharacters(line, *clean)) continue;
    if (!HoldsNoLineMark(line)) return false;
    clean = line;
  }
  return true;
}

// Writes one of the two files, counted with the campaign as its loader counts the lines.
void WriteCountedBlocks(TMainForm& form, RecordFile file, std::string text, int pilot_lines) {
  const std::string path = form.CampaignFolder + RecordFileName(file);
  SaveCounted(form, file, pilot_lines, [&] { form.KeptWrites.Write(path, std::move(text)); });
}

}  // namespace

size_t PaintAndNoseArtFiles::PaintsSectionLength(
    std::string_view name, std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots) {
  return PilotSectionLength(name, SkinsOf(pilots));
}

size_t PaintAndNoseArtFiles::NoseArtSectionLength(
    std::string_view name, std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots) {
  return PilotSectionLength(name, NoseArtOf(pilots));
}

void PaintAndNoseArtFiles::AddSquadron(std::string_view name,
                                       std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots) {
  const std::array<std::string_view, kPilotSlotsPerSquadron> skins = SkinsOf(pilots);
  const std::array<std::string_view, kPilotSlotsPerSquadron> nose_art = NoseArtOf(pilots);
  AppendPilotSection(paints_, name, skins, paints_lines_);
  AppendPilotSection(nose_art_, name, nose_art, nose_art_lines_);
  ++sections_;
  if (!ReadsAsOnePilotALine(name, skins) || !ReadsAsOnePilotALine(name, nose_art)) {
    sixteen_lines_a_section_ = false;
  }
}

int PaintAndNoseArtFiles::PilotLines(const std::string& text) const {
  // A skin named with a "[" would read as a header, one with a line break as two lines.
  return sixteen_lines_a_section_ ? sections_ * kPilotSlotsPerSquadron : PilotLinesIn(text);
}

void PaintAndNoseArtFiles::Write(TMainForm& form) {
  const int paint_lines = PilotLines(paints_);
  const int nose_art_lines = PilotLines(nose_art_);
  WriteCountedBlocks(form, RecordFile::kPaints, std::move(paints_), paint_lines);
  WriteCountedBlocks(form, RecordFile::kNoseArt, std::move(nose_art_), nose_art_lines);
}

#include "mission_results/pilot_roster.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/run_log.h"
#include "campaign_data/shared_file_lines.h"
#include "campaign_data/text.h"
#include "campaign_setup/nose_art.h"
#include "campaign_setup/paints.h"
#include "mission_results/bomber_crew.h"
#include "mission_results/event_log_names.h"
#include "mission_results/name_lists.h"
#include "mission_results/new_pilots.h"
#include "mission_results/player_name.h"
#include "mission_results/player_seat.h"
#include "mission_results/roster_save.h"
#include "mission_results/roster_text.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/folder_cache.h"
#include "platform/text_file.h"

namespace {

constexpr char kRosterFile[] = "pilot.tavrek";

// Sixteen new pilots for every squadron, ranked by their slots. A new pilot's record draws his
// name once more, so his name is checked again after it.
void BuildRoster(TMainForm& form) {
  // Every new pilot's portrait is looked for in the game folder: its folders are listed once.
  const FolderCacheScope known_folders(form.Folders);
  std::string text;
  RosterNameIndex names(form);
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    text.append("[").append(form.SquadronTable[squadron].SquadronName).append("]").append(kCrLf);
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      PilotEntry& pilot = form.PilotRoster[RosterIndex(squadron, slot)];
      std::string before = pilot.RosterName;
      PilotName(form, squadron, slot);
      names.Rename(before, pilot.RosterName);
      PilotNameCheck(form, squadron, slot, names);
      before = pilot.RosterName;
      NewPilotStats(form, squadron, slot);
      names.Rename(before, pilot.RosterName);
      PilotNameCheck(form, squadron, slot, names);
      pilot.RosterRank = StartRank(form, squadron, slot);
      pilot.RosterBirthDate = GetBirthDate(form, squadron, slot);
      AppendPilotLine(text, pilot);
      text += kCrLf;
    }
  }
  SaveCounted(form, RecordFile::kPilots, (form.LastSquadron + 1) * kPilotSlotsPerSquadron,
              [&] { WriteTextFile(RosterFilePath(form), text); });
  ErrorLog(form, "New pilot roster written for " + IntToStr(form.LastSquadron + 1) + " squadrons.");
}

// What the reader found wrong with the file's layout, each logged once and kept in the read's
// report: a roster that lacks a pilot or holds one the table cannot take is no whole roster,
// and its save keeps the file first.
class RosterReport {
 public:
  RosterReport(TMainForm& form, FileReadReport& report) : form_(form), report_(report) {}
  void LineBeforeSections(int line_number) {
    report_.Refused(line_number, "lies before the first squadron's section");
    Log("line " + IntToStr(line_number) + " lies before the first squadron's section");
  }
  // Without squadrons loaded no section has a place (a change of battle reads the roster so);
  // that is no fault of the file.
  void ExtraSection(int line_number) {
    if (extra_sections_reported_) return;
    extra_sections_reported_ = true;
    const std::string what = "more sections than the campaign's " +
                             IntToStr(form_.LastSquadron + 1) + " squadrons from line " +
                             IntToStr(line_number) + " on; they are left out";
    if (form_.LastSquadron >= 0) report_.Add(what);
    Log(what);
  }
  void ExtraPilot(int squadron, int line_number) {
    if (squadron == extra_pilots_reported_for_) return;
    extra_pilots_reported_for_ = squadron;
    Fault("the section of " + SquadronName(squadron) + " holds more than 16 pilots from line " +
          IntToStr(line_number) + " on; they are left out");
  }
  void IncompleteLine(int line_number, std::string_view line) {
    report_.Refused(line_number, "is no complete pilot line");
    Log("line " + IntToStr(line_number) + " is no complete pilot line: \"" + std::string(line) +
        "\"");
  }
  void ShortSection(int squadron, int pilots) {
    report_.Add("the section of " + SquadronName(squadron) + " holds " + IntToStr(pilots) +
                " of its 16 pilots");
    Log("the section of " + SquadronName(squadron) + " holds " + IntToStr(pilots) +
        " pilots; the other slots keep the pilots they held");
  }
  void MissingSections(int sections) {
    Fault("sections for " + IntToStr(sections) + " of the campaign's " +
          IntToStr(form_.LastSquadron + 1) + " squadrons");
  }

 private:
  std::string SquadronName(int squadron) const {
    return form_.SquadronTable[squadron].SquadronName;
  }
  void Fault(const std::string& what) {
    report_.Add(what);
    Log(what);
  }
  void Log(const std::string& what) {
    ErrorLog(form_, std::string(kRosterFile) + ": " + what + ".");
  }

  TMainForm& form_;
  FileReadReport& report_;
  bool extra_sections_reported_ = false;
  int extra_pilots_reported_for_ = -1;
};

void ReadRoster(TMainForm& form, const TextLines& lines, FileReadReport& file_report) {
  RosterReport report(form, file_report);
  int squadron = -1;
  int slot = -1;
  int line_number = 0;
  // The section's pilots, fetched at its first pilot line: they stand side by side.
  std::span<PilotEntry> pilots;
  const auto end_section = [&] {
    if (squadron >= 0 && squadron <= form.LastSquadron && slot < 15) {
      report.ShortSection(squadron, slot + 1);
    }
  };
  for (const std::string_view line : lines) {
    ++line_number;
    if (IsSectionHeader(line)) {
      end_section();
      ++squadron;
      slot = -1;
      continue;
    }
    ++slot;
    if (squadron < 0) {
      report.LineBeforeSections(line_number);
      continue;
    }
    if (squadron > form.LastSquadron) {
      report.ExtraSection(line_number);
      continue;
    }
    if (slot >= kPilotSlotsPerSquadron) {
      report.ExtraPilot(squadron, line_number);
      continue;
    }
    if (slot == 0) pilots = form.PilotRoster.Run(RosterIndex(squadron, 0), kPilotSlotsPerSquadron);
    PilotEntry& pilot = pilots[static_cast<size_t>(slot)];
    if (!ReadPilotLine(line, pilot)) report.IncompleteLine(line_number, line);
    // The fixed name holds none of the roster's marker characters.
    FixPilotNameInPlace(form, pilot.RosterName);
    MakeRosterSafe(pilot.RosterHomeTown);
  }
  end_section();
  if (squadron < form.LastSquadron) report.MissingSections(std::max(squadron + 1, 0));
}

void ReadRosterFile(TMainForm& form, const std::string& path) {
  std::shared_ptr<const TextLines> lines = SavedOrDiskLines(form.KeptWrites, path);
  form.PilotFileRead = LoadedFile{path, InspectFileText(*lines)};
  // A roster cut short is refused before a pilot of it is taken.
  RefuseCutRecordFile(form, RecordFile::kPilots, PilotLinesIn(*lines), form.PilotFileRead);
  // The read found any control character there is to blank.
  BlankControlCharactersOf(lines, form.PilotFileRead.report);
  ReadRoster(form, *lines, form.PilotFileRead.report);
  LogIncompleteRead(form, form.PilotFileRead);
}

// Whether reading `text` would leave the roster as it is and find nothing wrong: the text holds
// the section of every squadron, named as the squadron is, in order, and nothing after them; each
// section holds the squadron's pilot lines, and each line reads back as the pilot holds it.
bool RosterHolds(const TMainForm& form, std::string_view text) {
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    const std::string& name = std::as_const(form.SquadronTable)[squadron].SquadronName;
    if (name.empty() || HoldsControlCharacter(name) || !TakeSectionHeader(text, name)) {
      return false;
    }
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      const PilotEntry& pilot = roster[RosterIndex(squadron, slot)];
      if (!TakePilotLine(text, pilot) || !PilotLineReadsBack(pilot)) return false;
    }
  }
  return text.empty();
}

// The squadrons' names as a save's sections give them.
std::vector<std::string> SquadronNames(const TMainForm& form) {
  std::vector<std::string> names;
  names.reserve(static_cast<size_t>(std::max(form.LastSquadron + 1, 0)));
  const SquadronTableType& squadrons = std::as_const(form.SquadronTable);
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    names.push_back(squadrons[squadron].SquadronName);
  }
  return names;
}

// Whether `text` is what the last save held back, made of the roster as it stands now (no entry
// reached for a change since), and that save gave every squadron its section under the name it
// has now. Such a text holds the section of every squadron, in order, and in each the pilot
// lines of the roster: RosterHolds then only needs to know that each line reads back.
bool SavedFromTheRosterAsItIs(const TMainForm& form,
                              const std::shared_ptr<const std::string>& text) {
  const RosterSaveMark& saved = form.RosterLoads.saved;
  if (!saved.text || saved.text != text || saved.roster_changes != form.PilotRoster.Changes()) {
    return false;
  }
  const SquadronTableType& squadrons = std::as_const(form.SquadronTable);
  if (saved.squadron_names.size() != static_cast<size_t>(std::max(form.LastSquadron + 1, 0))) {
    return false;
  }
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    const std::string& name = squadrons[squadron].SquadronName;
    if (name.empty() || HoldsControlCharacter(name) ||
        name != saved.squadron_names[static_cast<size_t>(squadron)]) {
      return false;
    }
  }
  return true;
}

// Whether `section` is byte for byte section `squadron` of the checked text.
bool CheckedSection(const RosterReadBackMark& checked, int squadron, std::string_view section) {
  const auto at = static_cast<size_t>(squadron);
  if (!checked.text || at + 1 >= checked.sections.size()) return false;
  const size_t start = checked.sections[at];
  return checked.sections[at + 1] - start == section.size() &&
         std::string_view(*checked.text).substr(start, section.size()) == section;
}

// Whether every pilot's line in `text`, which the last save made of the roster as it stands,
// reads back as he holds it. A section found as it stands in the last text checked is taken as
// read back when its pilots' fields have the widths a save gives them: no two such pilots are
// written as the same line, so each of them is the pilot his line was checked for. A text found
// to read back is kept in `checked` for the next check.
bool EveryPilotReadsBack(const TMainForm& form, const std::shared_ptr<const std::string>& text,
                         RosterReadBackMark& checked) {
  const std::string_view saved = *text;
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  const SquadronTableType& squadrons = std::as_const(form.SquadronTable);
  std::vector<size_t> sections;
  sections.reserve(static_cast<size_t>(form.LastSquadron + 2));
  size_t at = 0;
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    sections.push_back(at);
    std::array<const PilotEntry*, kPilotSlotsPerSquadron> pilots;
    size_t length = squadrons[squadron].SquadronName.size() + 2 + kCrLf.size();
    bool saved_layout = true;
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      const PilotEntry& pilot = roster[RosterIndex(squadron, slot)];
      pilots[static_cast<size_t>(slot)] = &pilot;
      size_t line = SavedLayoutLineLength(pilot);
      if (line == 0) {
        saved_layout = false;
        line = PilotLineLength(pilot);
      }
      length += line + kCrLf.size();
    }
    if (length > saved.size() - at) return false;
    const std::string_view section = saved.substr(at, length);
    at += length;
    if (saved_layout && CheckedSection(checked, squadron, section)) continue;
    for (const PilotEntry* pilot : pilots) {
      if (!PilotLineReadsBack(*pilot)) return false;
    }
  }
  if (at != saved.size()) return false;
  sections.push_back(at);
  checked = RosterReadBackMark{text, std::move(sections)};
  return true;
}

// Whether reading the kept `text` would leave the roster as it is and find nothing wrong.
bool RosterHoldsKept(TMainForm& form, const std::shared_ptr<const std::string>& text) {
  if (SavedFromTheRosterAsItIs(form, text)) {
    return EveryPilotReadsBack(form, text, form.RosterLoads.read_back);
  }
  return RosterHolds(form, *text);
}

// Notes what a save that wrote the roster's files held back, for the next load.
void MarkSave(TMainForm& form, const RosterSave& save, RosterFiles files) {
  RosterSaveMark& saved = form.RosterLoads.saved;
  if (files != RosterFiles::kWritten || !save.HoldsPilots()) {
    saved = RosterSaveMark{};
    return;
  }
  saved.text = form.KeptWrites.Kept(RosterFilePath(form));
  saved.roster_changes = form.PilotRoster.Changes();
  saved.squadron_names = SquadronNames(form);
}

// A pilot lost in the last mission makes way for a new one, a rank below him.
// The roster's names are indexed once, at the first loss, and the index follows each new
// pilot's name.
void ReplaceLostPilots(TMainForm& form) {
  std::optional<RosterNameIndex> names;
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      // Only a lost pilot's entry is reached for a change.
      if (roster[RosterIndex(squadron, slot)].RosterMarker != "d") continue;
      PilotEntry& pilot = form.PilotRoster[RosterIndex(squadron, slot)];
      const std::string lost_name = pilot.RosterName;
      int rank = StrToIntDef(TrimView(pilot.RosterRank), -1);
      if (rank < 0) {
        ErrorLog(form, "The lost pilot " + pilot.RosterName + " has the rank code \"" +
                           pilot.RosterRank + "\"; his successor starts at rank 0.");
        rank = 0;
      }
      pilot.RosterRank = IntToStr(std::max(rank - 1, 0));
      NewPilotStats(form, squadron, slot);
      if (names) {
        names->Rename(lost_name, pilot.RosterName);
      } else {
        names.emplace(form);
      }
      PilotNameCheck(form, squadron, slot, *names);
    }
  }
}

}  // namespace

void LoadPilots(TMainForm& form) {
  const std::optional<std::string> game_user = PlayerNameCheck(form);
  const bool roster_built = !FileExists(RosterFilePath(form));
  if (roster_built) BuildRoster(form);
  if (!FileExists(RosterFilePath(form))) {
    ErrorLog(form, "No pilot.tavrek found.");
    throw ProgramError("No pilot.tavrek found." + std::string(kCrLf));
  }
  const std::string path = RosterFilePath(form);
  // A pass saves the roster and reads it again several times: a roster that holds what its save
  // held back is not read again.
  const std::shared_ptr<const std::string> kept = form.KeptWrites.Kept(path);
  if (kept && RosterHoldsKept(form, kept)) {
    form.PilotFileRead = LoadedFile{path, FileReadReport{}};
  } else {
    ReadRosterFile(form, path);
  }
  LoadPaints(form);
  LoadNoseArt(form);
  ReplaceLostPilots(form);
  SeatPlayer(form, game_user, roster_built);
  LoadCrewSeats(form);
  if (!FileExists(form.CampaignFolder + "crew.tavrek")) CreateCrew(form);
  LoadCrew(form);
}

void SavePilot(TMainForm& form, int mode, RosterFiles files) {
  form.RosterLoads.saved = RosterSaveMark{};
  RosterSave save(form, files);
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron)
    save.AddSquadron(form, squadron);
  save.Write(form, mode);
  MarkSave(form, save, files);
}

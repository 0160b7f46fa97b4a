#include "mission_results/pilot_roster.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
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
              [&] { form.KeptWrites.Write(RosterFilePath(form), std::move(text)); });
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
  // A pilot line that does not read as a save writes it: a counted roster is refused.
  void DamagedLine(int line_number, const std::string& why, std::string_view line) {
    report_.DamagedLine(line_number, why);
    Log("line " + IntToStr(line_number) + " " + why + ": \"" + Excerpt(line) + "\"");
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

// A text the read took every pilot from, as a mark of a text that reads back (RosterReadBackMark):
// where each section starts in it, when the sections follow one another from the text's start to
// its end, each line ends in CR LF, and every pilot line is the very line a save writes of a pilot
// who reads back, the pilot the read took from it.
class ReadBackSections {
 public:
  explicit ReadBackSections(std::string_view bytes) : bytes_(bytes) {}
  void Header(std::string_view line) {
    starts_.push_back(end_);
    Line(line);
  }
  void Line(std::string_view line) {
    const size_t at = OffsetOf(line);
    reads_back_ = reads_back_ && !starts_.empty() && at == end_ && EndsInCrLf(line);
    end_ = at + line.size() + kCrLf.size();
  }
  void NotReadBack() { reads_back_ = false; }
  // The starts of the sections of the squadrons, then the text's length; none for a text that
  // does not read back or holds another number of sections.
  std::optional<std::vector<size_t>> Take(int squadrons) && {
    if (!reads_back_ || starts_.size() != static_cast<size_t>(squadrons) || end_ != bytes_.size()) {
      return std::nullopt;
    }
    starts_.push_back(end_);
    return std::move(starts_);
  }

 private:
  // Whether the line, which lies in the text, is followed by CR LF there.
  bool EndsInCrLf(std::string_view line) const {
    const size_t end = OffsetOf(line) + line.size();
    return bytes_.size() - end >= kCrLf.size() && bytes_[end] == kCrLf[0] &&
           bytes_[end + 1] == kCrLf[1];
  }
  size_t OffsetOf(std::string_view line) const {
    return static_cast<size_t>(line.data() - bytes_.data());
  }

  std::string_view bytes_;
  std::vector<size_t> starts_;
  size_t end_ = 0;
  bool reads_back_ = true;
};

void ReadRoster(TMainForm& form, const TextLines& lines, FileReadReport& file_report,
                ReadBackSections& sections) {
  RosterReport report(form, file_report);
  // The fields of a roster the campaign counts must read as a save writes them; the roster of an
  // older campaign, which counts none, is mended as before.
  const bool changed = ChangedOutsideTheProgram(form, WrittenFile::kPilots);
  const bool fields_checked = RecordedCount(form, RecordFile::kPilots).has_value() || changed;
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
      sections.Header(line);
      end_section();
      ++squadron;
      slot = -1;
      // A file changed outside the program names each squadron in its place.
      if (changed) {
        if (const std::string damage = SectionHeaderDamage(form, squadron, line); !damage.empty()) {
          file_report.DamagedLine(line_number, damage);
        }
      }
      continue;
    }
    sections.Line(line);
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
    const PilotLineKind kind = ReadPilotLineKind(line, pilot);
    if (kind == PilotLineKind::kIncomplete) report.IncompleteLine(line_number, line);
    // A line that reads back stands as a save writes it.
    if (fields_checked && kind != PilotLineKind::kReadsBack) {
      if (const std::string damage = PilotLineDamage(line); !damage.empty()) {
        report.DamagedLine(line_number, damage, line);
      }
    }
    // A pilot whose line reads back holds nothing to mend.
    if (kind == PilotLineKind::kReadsBack) continue;
    sections.NotReadBack();
    // The fixed name holds none of the roster's marker characters.
    FixPilotNameInPlace(form, pilot.RosterName);
    MakeRosterSafe(pilot.RosterHomeTown);
  }
  end_section();
  if (squadron < form.LastSquadron) report.MissingSections(std::max(squadron + 1, 0));
}

// Whether the roster of an off-line career lacks the player: the program saves his squadron with
// his line marked, or, once he was lost, with the line of his loss. A mark taken off his line
// would pass his career to another pilot.
bool LacksItsPlayer(TMainForm& form) {
  if (form.Coop.Checked || form.Dogfight.Checked || form.LastSquadron < 0) return false;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    const std::string& marker = std::as_const(form.PilotRoster)[RosterIndex(0, slot)].RosterMarker;
    if (marker == "^" || marker == "d") return false;
  }
  return true;
}

// Answers whether the text read was found to read back, and so kept as the mark of such a text.
bool ReadRosterFile(TMainForm& form, const std::string& path) {
  std::shared_ptr<const TextLines> lines = SavedOrDiskLines(form.KeptWrites, path);
  form.PilotFileRead = LoadedFile{path, InspectFileText(*lines)};
  // A roster cut short is refused before a pilot of it is taken.
  RefuseCutRecordFile(form, RecordFile::kPilots, PilotLinesIn(*lines), form.PilotFileRead);
  // The read found any control character there is to blank.
  const std::shared_ptr<const TextLines> unblanked = lines;
  BlankControlCharactersOf(lines, form.PilotFileRead.report);
  ReadBackSections sections(lines->Bytes());
  ReadRoster(form, *lines, form.PilotFileRead.report, sections);
  if (ChangedOutsideTheProgram(form, WrittenFile::kPilots) && LacksItsPlayer(form)) {
    form.PilotFileRead.report.Add(
        "the player's squadron holds no pilot marked \"^\" as the player, nor one marked \"d\" "
        "as lost");
  }
  // A line damaged inside refuses the roster: a save of what was read would make a career of it.
  RefuseDamagedRecordFile(form, RecordFile::kPilots, form.PilotFileRead);
  LogIncompleteRead(form, form.PilotFileRead);
  // A text read whole, clean and unmended is one that reads back: the next save takes the section
  // of a squadron it finds as read, and the next load of the pass a section its save leaves as it
  // was read, without a look at the pilots.
  if (lines != unblanked || !form.PilotFileRead.report.WholeAndClean()) return false;
  std::optional<std::vector<size_t>> starts = std::move(sections).Take(form.LastSquadron + 1);
  if (!starts) return false;
  form.RosterLoads.read_back = RosterReadBackMark{lines, lines->Bytes(), std::move(*starts)};
  return true;
}

// Notes the text just read, which reads back, for the next save, with the change count of every
// squadron as the load leaves it.
void NoteReadSections(TMainForm& form) {
  RosterReadSections& read = form.RosterLoads.read;
  read.text = form.RosterLoads.read_back;
  read.squadron_changes.clear();
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    read.squadron_changes.push_back(std::as_const(form.PilotRoster).SquadronChanges(squadron));
  }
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

// Section `squadron` of the checked text; empty when the text has none.
std::string_view CheckedSection(const RosterReadBackMark& checked, int squadron) {
  const auto at = static_cast<size_t>(squadron);
  if (at + 1 >= checked.sections.size()) return {};
  const size_t start = checked.sections[at];
  return checked.text.substr(start, checked.sections[at + 1] - start);
}

// The pilot lines of a section of a checked text, one after another, each with its line end.
class CheckedLines {
 public:
  explicit CheckedLines(std::string_view section) : section_(section) { Next(); }
  std::string_view Next() {
    const size_t end = std::min(section_.find('\n'), section_.size());
    const std::string_view line = section_.substr(0, end);
    section_.remove_prefix(std::min(end + 1, section_.size()));
    return line;
  }

 private:
  std::string_view section_;
};

// Whether `line` (without its line end) is `checked_line` (with its CR).
bool SameLine(std::string_view line, std::string_view checked_line) {
  return checked_line.size() == line.size() + 1 && checked_line.back() == '\r' &&
         checked_line.starts_with(line);
}

// The length of the squadron's section of `text` from `at`, when the last save made that text and
// noted the section there for a squadron none of whose pilots was reached for a change since
// (SavedSquadronSections): the section of the pilots as they stand, each of whose fields has the
// width a save gives it. 0 otherwise.
size_t NotedSectionLength(const TMainForm& form, const std::shared_ptr<const std::string>& text,
                          int squadron, size_t at) {
  const RosterSaveSections& made = form.RosterLoads.sections;
  const auto index = static_cast<size_t>(squadron);
  if (made.pilots != text || index >= made.squadrons.size()) return 0;
  const SavedSquadronSections& noted = made.squadrons[index];
  if (noted.roster_changes == 0 ||
      noted.roster_changes != form.PilotRoster.SquadronChanges(squadron) || noted.pilots_at != at ||
      noted.pilots_length > text->size() - at) {
    return 0;
  }
  return noted.pilots_length;
}

// Whether every pilot's line in `text`, which the last save made of the roster as it stands,
// reads back as he holds it. A line found as it stands at its place in the last text checked is
// taken as read back when its pilot's fields have the widths a save gives them: no two such
// pilots are written as the same line, so he is the pilot the line was checked for. A whole
// section so found is taken at once; so is a section the save noted as made of pilots who have
// not changed since, found as it stands in the last text checked, without a look at its pilots.
// A text found to read back is kept in `checked` for the next check.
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
    if (const size_t noted = NotedSectionLength(form, text, squadron, at); noted > 0) {
      const std::string_view checked_section = CheckedSection(checked, squadron);
      if (checked_section.size() == noted &&
          std::memcmp(checked_section.data(), saved.data() + at, noted) == 0) {
        at += noted;
        continue;
      }
    }
    std::array<const PilotEntry*, kPilotSlotsPerSquadron> pilots;
    std::array<size_t, kPilotSlotsPerSquadron> line_lengths;
    std::array<bool, kPilotSlotsPerSquadron> saved_widths;
    const size_t header_length = squadrons[squadron].SquadronName.size() + 2 + kCrLf.size();
    size_t length = header_length;
    bool saved_layout = true;
    const auto squadron_pilots = roster.ReadRun(RosterIndex(squadron, 0), kPilotSlotsPerSquadron);
    for (size_t slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      const PilotEntry& pilot = squadron_pilots[slot];
      pilots[slot] = &pilot;
      size_t line = SavedLayoutLineLength(pilot);
      saved_widths[slot] = line != 0;
      if (line == 0) {
        saved_layout = false;
        line = PilotLineLength(pilot);
      }
      line_lengths[slot] = line;
      length += line + kCrLf.size();
    }
    if (length > saved.size() - at) return false;
    const std::string_view section = saved.substr(at, length);
    at += length;
    const std::string_view checked_section = CheckedSection(checked, squadron);
    if (saved_layout && checked_section == section) continue;
    CheckedLines checked_lines(checked_section);
    size_t line_at = header_length;
    for (size_t slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      const std::string_view line = section.substr(line_at, line_lengths[slot]);
      line_at += line_lengths[slot] + kCrLf.size();
      if (saved_widths[slot] && SameLine(line, checked_lines.Next())) continue;
      if (!PilotLineReadsBack(*pilots[slot])) return false;
    }
  }
  if (at != saved.size()) return false;
  sections.push_back(at);
  checked = RosterReadBackMark{text, saved, std::move(sections)};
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

// Whether the pilot is marked lost ("d"). Every pilot of the roster is looked at in each load: his
// one-character marker is compared as a character.
bool IsLost(const PilotEntry& pilot) {
  const std::string& marker = pilot.RosterMarker;
  return marker.size() == 1 && marker[0] == 'd';
}

// A pilot lost in the last mission makes way for a new one, a rank below him.
// The roster's names are indexed once, at the first loss, and the index follows each new
// pilot's name.
void ReplaceLostPilots(TMainForm& form) {
  std::optional<RosterNameIndex> names;
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    // A squadron's pilots are read side by side, looked up once.
    const auto pilots = roster.ReadRun(RosterIndex(squadron, 0), kPilotSlotsPerSquadron);
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      // Only a lost pilot's entry is reached for a change.
      if (!IsLost(pilots[static_cast<size_t>(slot)])) continue;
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
  std::optional<std::string> game_user = PlayerNameCheck(form);
  const bool roster_built = !FileExists(RosterFilePath(form));
  if (form.SeatChangesHeld && !roster_built) game_user.reset();
  // A roster the campaign counts pilots of is lost, not yet to be built.
  if (roster_built) RefuseMissingRecordFile(form, RecordFile::kPilots, form.PilotFileRead);
  if (roster_built) BuildRoster(form);
  if (!FileExists(RosterFilePath(form))) {
    ErrorLog(form, "No pilot.tavrek found.");
    throw ProgramError("No pilot.tavrek found." + std::string(kCrLf));
  }
  const std::string path = RosterFilePath(form);
  // A pass saves the roster and reads it again several times: a roster that holds what its save
  // held back is not read again.
  const std::shared_ptr<const std::string> kept = form.KeptWrites.Kept(path);
  bool read_back = false;
  if (kept && RosterHoldsKept(form, kept)) {
    form.PilotFileRead = LoadedFile{path, FileReadReport{}};
  } else {
    form.RosterLoads.read = RosterReadSections{};
    read_back = ReadRosterFile(form, path);
  }
  LoadPaints(form);
  LoadNoseArt(form);
  // The skins and nose art just loaded are in no pilot line: each section as read is still the
  // one a save would make of its squadron.
  if (read_back) NoteReadSections(form);
  // Only a run that holds its writes back checks a saved roster against the text, and it holds
  // some by the time it loads the roster: otherwise the text is kept for the next save alone.
  if (read_back && !form.KeptWrites.HoldsAny()) form.RosterLoads.read_back = RosterReadBackMark{};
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

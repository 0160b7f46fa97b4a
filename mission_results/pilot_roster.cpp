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
      std::string before = pilot.RosterName.str();
      PilotName(form, squadron, slot);
      names.Rename(before, pilot.RosterName.str());
      PilotNameCheck(form, squadron, slot, names);
      before = pilot.RosterName;
      NewPilotStats(form, squadron, slot);
      names.Rename(before, pilot.RosterName.str());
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
    return form_.SquadronTable[squadron].SquadronName.str();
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

// Whether the text read is the very text a save writes of the pilots read from it: its sections
// follow one another from the text's start to its end, each headed by its squadron's name, every
// line ends in CR LF, and every pilot line is the very line a save writes of a pilot who reads
// back, the pilot the read took from it.
class ReadBackSections {
 public:
  explicit ReadBackSections(std::string_view bytes) : bytes_(bytes) {}
  void Header(std::string_view line, const ShortText* name) {
    ++sections_;
    if (reads_back_) starts_.push_back(OffsetOf(line));
    reads_back_ = reads_back_ && name != nullptr && !name->empty() &&
                  line.size() == name->size() + 2 && line.front() == '[' && line.back() == ']' &&
                  line.substr(1, name->size()) == *name;
    Line(line);
  }
  void Line(std::string_view line) {
    const size_t at = OffsetOf(line);
    reads_back_ = reads_back_ && sections_ > 0 && at == end_ && EndsInCrLf(line);
    end_ = at + line.size() + kCrLf.size();
  }
  void NotReadBack() { reads_back_ = false; }
  // Whether the text read back whole, with a section for each of `squadrons` squadrons.
  bool ReadBack(int squadrons) const {
    return reads_back_ && sections_ == squadrons && end_ == bytes_.size();
  }
  // Where each section starts, then the text's end; only while the text read back.
  std::vector<size_t> SectionStarts() && {
    starts_.push_back(bytes_.size());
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
  int sections_ = 0;
  size_t end_ = 0;
  bool reads_back_ = true;
  std::vector<size_t> starts_;
};

// Reads the lines into the roster. `read_back` gets the squadrons each of whose sixteen pilots
// was read from a line that reads back.
void ReadRoster(TMainForm& form, const TextLines& lines, FileReadReport& file_report,
                ReadBackSections& sections, std::vector<int>& read_back) {
  RosterReport report(form, file_report);
  // The fields of a roster the campaign counts must read as a save writes them; the roster of an
  // older campaign, which counts none, is mended as before.
  const bool changed = ChangedOutsideTheProgram(form, WrittenFile::kPilots);
  const bool fields_checked = RecordedCount(form, RecordFile::kPilots).has_value() || changed;
  const SquadronTableType& squadrons = std::as_const(form.SquadronTable);
  int squadron = -1;
  int slot = -1;
  int line_number = 0;
  // The section's pilots, fetched at its first pilot line: they stand side by side.
  std::span<PilotEntry> pilots;
  // Pilot after pilot holds the same portrait: each is given the one before's to share, which
  // the line's portrait then keeps when it is the same.
  const SharedText* last_photo = nullptr;
  int slots_read_back = 0;  // of the section's first sixteen pilots
  const auto end_section = [&] {
    if (squadron >= 0 && squadron <= form.LastSquadron && slot < 15) {
      report.ShortSection(squadron, slot + 1);
    }
    if (squadron >= 0 && squadron <= form.LastSquadron &&
        slots_read_back == kPilotSlotsPerSquadron) {
      read_back.push_back(squadron);
    }
    slots_read_back = 0;
  };
  for (const std::string_view line : lines) {
    ++line_number;
    if (IsSectionHeader(line)) {
      end_section();
      ++squadron;
      slot = -1;
      sections.Header(line,
                      squadron <= form.LastSquadron ? &squadrons[squadron].SquadronName : nullptr);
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
    if (last_photo != nullptr) pilot.RosterPhoto = *last_photo;
    last_photo = &pilot.RosterPhoto;
    const PilotLineKind kind = ReadPilotLineKind(line, pilot);
    if (kind == PilotLineKind::kIncomplete) report.IncompleteLine(line_number, line);
    // A line that reads back stands as a save writes it.
    if (fields_checked && kind != PilotLineKind::kReadsBack) {
      if (const std::string damage = PilotLineDamage(line); !damage.empty()) {
        report.DamagedLine(line_number, damage, line);
      }
    }
    // A pilot whose line reads back holds nothing to mend.
    if (kind == PilotLineKind::kReadsBack) {
      ++slots_read_back;
      continue;
    }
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
    const TinyText& marker = std::as_const(form.PilotRoster)[RosterIndex(0, slot)].RosterMarker;
    if (marker == "^" || marker == "d") return false;
  }
  return true;
}

// Reads the file into the roster; the unit of work holds the roster from here on when the text
// read is the very text a save of it writes. Answers the squadrons each of whose pilots was read
// from a line that reads back.
std::vector<int> ReadRosterFile(TMainForm& form, const std::string& path) {
  std::shared_ptr<const TextLines> lines = SavedOrDiskLines(form.KeptWrites, path);
  form.PilotFileRead = LoadedFile{path, InspectFileText(*lines)};
  // A roster cut short is refused before a pilot of it is taken.
  RefuseCutRecordFile(form, RecordFile::kPilots, PilotLinesIn(*lines), form.PilotFileRead);
  // The read found any control character there is to blank.
  const std::shared_ptr<const TextLines> unblanked = lines;
  BlankControlCharactersOf(lines, form.PilotFileRead.report);
  ReadBackSections sections(lines->Bytes());
  std::vector<int> read_back;
  ReadRoster(form, *lines, form.PilotFileRead.report, sections, read_back);
  if (ChangedOutsideTheProgram(form, WrittenFile::kPilots) && LacksItsPlayer(form)) {
    form.PilotFileRead.report.Add(
        "the player's squadron holds no pilot marked \"^\" as the player, nor one marked \"d\" "
        "as lost");
  }
  // A line damaged inside refuses the roster: a save of what was read would make a career of it.
  RefuseDamagedRecordFile(form, RecordFile::kPilots, form.PilotFileRead);
  LogIncompleteRead(form, form.PilotFileRead);
  RosterHeld& held = form.RosterLoads.held;
  const int unit = form.KeptWrites.InUnit() ? form.KeptWrites.UnitsOpened() : 0;
  held.reads = held.unit == unit ? held.reads + 1 : 1;
  held.unit = unit;
  held.version = form.KeptWrites.Version(path);
  held.squadron_names = RosterSectionNames(form);
  // A text read whole, clean and unmended, as a save writes it: the roster is what the file gives.
  held.as_saved = lines == unblanked && form.PilotFileRead.report.WholeAndClean() &&
                  sections.ReadBack(form.LastSquadron + 1);
  held.sections_read = {};
  if (held.as_saved) {
    held.sections_read.text = lines;
    held.sections_read.starts =
        std::make_shared<const std::vector<size_t>>(std::move(sections).SectionStarts());
  }
  return read_back;
}

// Whether the roster is still what the file gives, as the unit of work holds it: read in this
// unit, as a save writes it, or saved since; the unit holds the write of the file it then held;
// no pilot reached for a change since; and the same squadrons, each named, head its sections.
bool RosterStillAsHeld(const TMainForm& form) {
  const RosterHeld& held = form.RosterLoads.held;
  if (!held.as_saved || !form.KeptWrites.InUnit() || held.unit != form.KeptWrites.UnitsOpened() ||
      held.version != form.KeptWrites.Version(RosterFilePath(form)) ||
      held.squadron_names.size() != static_cast<size_t>(std::max(form.LastSquadron + 1, 0))) {
    return false;
  }
  // A seat, which no file holds, is written past the squadron's count (ClearSeats): only what
  // reached a squadron's pilots counts.
  const SquadronTableType& squadrons = std::as_const(form.SquadronTable);
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    if (form.PilotRoster.SquadronChanges(squadron) > held.changes ||
        squadrons[squadron].SquadronName != held.squadron_names[static_cast<size_t>(squadron)]) {
      return false;
    }
  }
  return true;
}

// Whether the pilot is marked lost ("d"). Every pilot of the roster is looked at in each load: his
// one-character marker is compared as a character.
bool IsLost(const PilotEntry& pilot) {
  const TinyText& marker = pilot.RosterMarker;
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
      const std::string lost_name = pilot.RosterName.str();
      int rank = StrToIntDef(TrimView(pilot.RosterRank), -1);
      if (rank < 0) {
        ErrorLog(form, "The lost pilot " + pilot.RosterName + " has the rank code \"" +
                           pilot.RosterRank + "\"; his successor starts at rank 0.");
        rank = 0;
      }
      pilot.RosterRank = IntToStr(std::max(rank - 1, 0));
      NewPilotStats(form, squadron, slot);
      SuccessorNameCheck(form, squadron, slot, lost_name, names);
    }
  }
}

}  // namespace

void LoadPilots(TMainForm& form) {
  std::optional<std::string> game_user = PlayerNameCheck(form);
  bool roster_built = false;
  const bool read_again = !RosterStillAsHeld(form);
  std::vector<int> read_back;
  // The roster the pass holds is what the file gives: it is not read again.
  if (!read_again) {
    form.PilotFileRead = LoadedFile{RosterFilePath(form), FileReadReport{}};
  } else {
    roster_built = !FileExists(RosterFilePath(form));
    // A roster the campaign counts pilots of is lost, not yet to be built.
    if (roster_built) RefuseMissingRecordFile(form, RecordFile::kPilots, form.PilotFileRead);
    if (roster_built) BuildRoster(form);
    if (!FileExists(RosterFilePath(form))) {
      ErrorLog(form, "No pilot.tavrek found.");
      throw ProgramError("No pilot.tavrek found." + std::string(kCrLf));
    }
    read_back = ReadRosterFile(form, RosterFilePath(form));
  }
  if (form.SeatChangesHeld && !roster_built) game_user.reset();
  LoadPaints(form);
  LoadNoseArt(form);
  // The skins and nose art just loaded are in no pilot line: the roster is still what the file
  // gives.
  form.RosterLoads.held.changes = form.PilotRoster.Changes();
  if (read_again) form.RosterLoads.held.sections_read.changes = form.RosterLoads.held.changes;
  // The lines read back as the pilots now hold them: a save need not look at them again.
  for (const int squadron : read_back) {
    form.RosterLoads.lines_read_back.Note(form.PilotRoster, squadron);
  }
  ReplaceLostPilots(form);
  SeatPlayer(form, game_user, roster_built);
  LoadCrewSeats(form);
  if (!FileExists(form.CampaignFolder + "crew.tavrek")) CreateCrew(form);
  LoadCrew(form);
}

void SavePilot(TMainForm& form, int mode, RosterFiles files) {
  RosterSave save;
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron)
    save.AddSquadron(form, squadron);
  save.Write(form, mode, files);
}

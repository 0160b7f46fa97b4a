#include "mission_results/roster_save.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/run_log.h"
#include "campaign_data/shared_file_lines.h"
#include "campaign_data/text.h"
#include "campaign_setup/nose_art.h"
#include "campaign_setup/pilot_bitmaps.h"
#include "mission_results/block_lines.h"
#include "mission_results/name_lists.h"
#include "mission_results/new_pilots.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/roster_text.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kNoNoseArt = "None";

// Whether the pilot carries no nose art: "None", which nearly every pilot holds.
bool CarriesNoNoseArt(const PilotEntry& pilot) {
  return SameCharacters(pilot.RosterNoseArt.view(), kNoNoseArt);
}

// Nearly every stored counter is whole already; only the others are rebuilt.
void RepairCounter(TinyText& counter) {
  if (!IsThreeDigitCount(counter)) counter = RepairedCounter(counter);
}

// One character: the first of the marker as trimmed, a blank for none or for one that marks
// nothing a save writes.
void RepairMarker(TinyText& marker) {
  if (marker.size() == 1 && IsPilotMarker(marker[0])) return;
  const std::string_view trimmed = TrimView(marker);
  const bool marks = !trimmed.empty() && IsPilotMarker(trimmed[0]);
  marker = marks ? std::string(trimmed.substr(0, 1)) : std::string(" ");
}

// What nearly every slot holds at a save: a named pilot whose counters, marker, rank, medal count
// and birth year are whole already, so that the repair below would change none of them.
bool NeedsNoRepair(const PilotEntry& pilot) {
  return !pilot.RosterName.empty() && IsThreeDigitCount(pilot.RosterKills) &&
         IsThreeDigitCount(pilot.RosterGroundKills) && IsThreeDigitCount(pilot.RosterSorties) &&
         pilot.RosterMarker.size() == 1 && IsPilotMarker(pilot.RosterMarker[0]) &&
         IsSingleDigit(pilot.RosterRank) && IsSingleDigit(pilot.RosterMedalCount) &&
         IsStoredBirthYear(pilot.RosterBirthDate);
}

// The slot's pilot is `pilot`, looked up once by the caller.
void RepairPilot(TMainForm& form, int squadron, int slot, PilotEntry& pilot) {
  if (NeedsNoRepair(pilot)) return;
  if (pilot.RosterName.empty()) {
    PilotName(form, squadron, slot);
    PilotNameCheck(form, squadron, slot);
    pilot.RosterRank = StartRank(form, squadron, slot);
    pilot.RosterMedalCount = "0";
  }
  RepairCounter(pilot.RosterKills);
  RepairCounter(pilot.RosterGroundKills);
  RepairCounter(pilot.RosterSorties);
  RepairMarker(pilot.RosterMarker);
  if (!IsSingleDigit(pilot.RosterRank)) pilot.RosterRank = "0";
  if (!IsSingleDigit(pilot.RosterMedalCount)) pilot.RosterMedalCount = "0";
  if (!IsStoredBirthYear(pilot.RosterBirthDate)) pilot.RosterBirthDate = "1920";
}

// The squadron's pilots when every one of them is stored, needs no repair and carries no nose
// art to check: a save changes none of them, so they are not reached for a change. None otherwise.
std::optional<std::span<const PilotEntry, kPilotSlotsPerSquadron>> PilotsASaveLeaves(
    const PilotRosterType& roster, int squadron) {
  const int first = RosterIndex(squadron, 0);
  if (first + kPilotSlotsPerSquadron > roster.StoredCount()) return std::nullopt;
  const std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots(&roster[first],
                                                                   kPilotSlotsPerSquadron);
  for (const PilotEntry& pilot : pilots) {
    if (!NeedsNoRepair(pilot) || !CarriesNoNoseArt(pilot)) return std::nullopt;
  }
  return pilots;
}

// The squadron's pilots reached for a change, each slot repaired and its nose art checked.
void RepairSquadron(TMainForm& form, int squadron) {
  const std::span<PilotEntry, kPilotSlotsPerSquadron> pilots =
      SquadronPilots(form.PilotRoster, squadron);
  // A repair changes no slot but its own.
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    if (!NeedsNoRepair(pilots[slot])) RepairPilot(form, squadron, slot, pilots[slot]);
  }
  // Most pilots carry none, which the check leaves as it is: the squadron's aircraft are only
  // looked up for a pilot who carries some.
  std::optional<bool> carries_nose_art;
  for (PilotEntry& pilot : pilots) {
    if (CarriesNoNoseArt(pilot)) continue;
    if (!carries_nose_art) carries_nose_art = SquadronCarriesNoseArt(form, squadron);
    CheckNoseArt(*carries_nose_art, pilot.RosterNoseArt);
  }
}

// The files of the roster: pilot.tavrek first, then the skins and the nose art.
std::vector<std::string> RosterFilePaths(const TMainForm& form) {
  return {RosterFilePath(form), form.CampaignFolder + RecordFileName(RecordFile::kPaints),
          form.CampaignFolder + RecordFileName(RecordFile::kNoseArt)};
}

// Whether the squadron's pilots read back from a save as they are: each pilot's line, and the
// squadron's name as the header of its sections. The lines are looked at again only once a pilot
// of the squadron was reached for a change since they last read back.
bool SquadronReadsBack(TMainForm& form, int squadron) {
  const ShortText& name = std::as_const(form.SquadronTable)[squadron].SquadronName;
  if (name.empty() || HoldsControlCharacter(name)) return false;
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  SquadronsFoundAt& read_back = form.RosterLoads.lines_read_back;
  if (read_back.Holds(roster, squadron)) return true;
  const auto pilots = roster.ReadRun(RosterIndex(squadron, 0), kPilotSlotsPerSquadron);
  for (size_t slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    if (!PilotLineReadsBack(pilots[slot])) return false;
  }
  read_back.Note(roster, squadron);
  return true;
}

// The unit of work's save `version` of the roster just promised: the roster the unit holds is
// what pilot.tavrek will give while every squadron reads back, which is looked at again for
// the squadrons reached for a change since the roster last was what the file gives. `names` are
// the squadrons' names as the save took them (RosterSectionNames).
void NoteRosterSaveHeld(TMainForm& form, std::uint64_t version,
                        const std::vector<std::string>& names) {
  RosterHeld& held = form.RosterLoads.held;
  const bool held_in_unit = form.KeptWrites.InUnit() && held.unit == form.KeptWrites.UnitsOpened();
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  bool reads_back = held_in_unit;
  for (int squadron = 0; reads_back && squadron <= form.LastSquadron; ++squadron) {
    if (held.as_saved && roster.SquadronChanges(squadron) <= held.changes &&
        static_cast<size_t>(squadron) < held.squadron_names.size() &&
        held.squadron_names[static_cast<size_t>(squadron)] ==
            std::as_const(form.SquadronTable)[squadron].SquadronName) {
      continue;
    }
    reads_back = SquadronReadsBack(form, squadron);
  }
  held.as_saved = reads_back;
  if (!reads_back) return;
  held.version = version;
  held.changes = roster.Changes();
  held.squadron_names = names;
}

// Whether a save would leave the squadron's pilots as they are: each needs no repair, and his
// nose art passes the check.
bool SaveLeavesSquadron(TMainForm& form, int squadron) {
  const auto pilots =
      std::as_const(form.PilotRoster).ReadRun(RosterIndex(squadron, 0), kPilotSlotsPerSquadron);
  std::optional<bool> carries_nose_art;
  for (size_t slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    const PilotEntry& pilot = pilots[slot];
    if (!NeedsNoRepair(pilot)) return false;
    if (CarriesNoNoseArt(pilot)) continue;
    if (!carries_nose_art) carries_nose_art = SquadronCarriesNoseArt(form, squadron);
    SharedText checked = pilot.RosterNoseArt;
    CheckNoseArt(*carries_nose_art, checked);
    if (checked != pilot.RosterNoseArt) return false;
  }
  return true;
}

// The sections of a text of pilot.tavrek that a read found as a save writes it
// (RosterSectionsRead), held for as long as they are looked at.
struct SectionsRead {
  std::shared_ptr<const TextLines> text;
  std::shared_ptr<const std::vector<size_t>> starts;
  std::uint64_t changes = 0;

  // The last read's sections; none when it kept none, or its text is no longer held.
  static SectionsRead Last(const TMainForm& form) {
    const RosterSectionsRead& read = form.RosterLoads.held.sections_read;
    SectionsRead sections{read.text.lock(), read.starts, read.changes};
    if (!sections.text || !sections.starts) return {};
    return sections;
  }
  // The squadron's section as read, headed by `name`, while none of its pilots was reached for a
  // change since the load that read it: what a save writes of the squadron. None otherwise.
  std::optional<std::string_view> Of(const PilotRosterType& roster, int squadron,
                                     std::string_view name) const {
    const auto at = static_cast<size_t>(squadron);
    if (!text || at + 1 >= starts->size() || roster.SquadronChanges(squadron) > changes) {
      return std::nullopt;
    }
    const std::string_view section =
        text->Bytes().substr((*starts)[at], (*starts)[at + 1] - (*starts)[at]);
    if (std::string_view header = section; !TakeSectionHeader(header, name)) return std::nullopt;
    return section;
  }
};

void WriteRosterFilesReusing(TMainForm& form, const std::vector<std::string>& squadron_names,
                             const SectionsRead& read);

// Whether `lines` are pilot.tavrek as a save writes it of the roster: a section for each squadron,
// its name in brackets and a line for each of its pilots, and nothing more.
bool RosterTextAsSaved(const TMainForm& form, const TextLines& lines) {
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  std::string_view text = lines.Bytes();
  SectionsRead read = SectionsRead::Last(form);
  if (read.text.get() != &lines) read = {};
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    const ShortText& name = std::as_const(form.SquadronTable)[squadron].SquadronName;
    if (name.empty()) return false;
    if (const std::optional<std::string_view> section = read.Of(roster, squadron, name);
        section && section->data() == text.data()) {
      text.remove_prefix(section->size());
      continue;
    }
    if (!TakeSectionHeader(text, name)) return false;
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      if (!TakePilotLine(text, roster[RosterIndex(squadron, slot)])) return false;
    }
  }
  return text.empty();
}

// Takes a pilot's line of a file of squadron blocks off the start of `rest`: two blanks, `value`
// and CR LF. False, `rest` as it was, when it does not start so. The one line is looked at in
// place, its marks byte by byte and its value in one compare of its bytes: there is one for each
// pilot of the campaign.
bool TakeBlockLine(std::string_view& rest, std::string_view value) {
  const size_t length = value.size() + 2 + kCrLf.size();
  if (rest.size() < length) return false;
  const char* const line = rest.data();
  if (line[0] != ' ' || line[1] != ' ' || line[length - 2] != kCrLf[0] ||
      line[length - 1] != kCrLf[1] ||
      !SameCharacters(std::string_view(line + 2, value.size()), value)) {
    return false;
  }
  rest.remove_prefix(length);
  return true;
}

// `value` as a save of the file writes it: trimmed when the file's values are.
std::string_view BlockValue(std::string_view value, bool trimmed) {
  return trimmed ? TrimView(value) : value;
}

// The value all sixteen pilots hold, as a save writes it; none when two of them differ.
std::optional<std::string_view> ValueAllHold(const PilotRosterType::RunReading& pilots,
                                             SharedText PilotEntry::*field, bool trimmed) {
  const std::string_view first = BlockValue((pilots[0].*field).view(), trimmed);
  for (size_t slot = 1; slot < kPilotSlotsPerSquadron; ++slot) {
    if (!SameCharacters(BlockValue((pilots[slot].*field).view(), trimmed), first))
      return std::nullopt;
  }
  return first;
}

// Whether `text` is the file of squadron blocks a save writes of the pilots' `field`: for each
// squadron its name in brackets, then a line for each of its pilots, indented and ended as a save
// ends it, and nothing more.
bool BlocksTextAsSaved(const TMainForm& form, std::string_view text, SharedText PilotEntry::*field,
                       bool trimmed) {
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  AlikeBlockLines alike_lines;
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    const ShortText& name = std::as_const(form.SquadronTable)[squadron].SquadronName;
    if (!TakeSectionHeader(text, name)) return false;
    const auto pilots = roster.ReadRun(RosterIndex(squadron, 0), kPilotSlotsPerSquadron);
    if (const std::optional<std::string_view> value = ValueAllHold(pilots, field, trimmed)) {
      const std::string_view lines = alike_lines.Of(*value);
      if (!text.starts_with(lines)) return false;
      text.remove_prefix(lines.size());
      continue;
    }
    for (size_t slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      if (!TakeBlockLine(text, BlockValue((pilots[slot].*field).view(), trimmed))) return false;
    }
  }
  return text.empty();
}

}  // namespace

bool RosterFilesAsSaved(TMainForm& form, const RosterSave* save) {
  const std::vector<std::string> paths = RosterFilePaths(form);
  const int pilots = (form.LastSquadron + 1) * kPilotSlotsPerSquadron;
  if (form.LastSquadron < 0 || RecordedCount(form, RecordFile::kPilots) != pilots ||
      RecordedCount(form, RecordFile::kPaints) != pilots ||
      RecordedCount(form, RecordFile::kNoseArt) != pilots) {
    return false;
  }
  for (const std::string& path : paths) {
    if (!FileExists(path)) return false;
  }
  const bool left_by_save = save != nullptr && save->LeavesEverySquadron(form.LastSquadron);
  for (int squadron = 0; !left_by_save && squadron <= form.LastSquadron; ++squadron) {
    if (!SaveLeavesSquadron(form, squadron)) return false;
  }
  // The files as the loads just read them, which the read of this operation keeps.
  return RosterTextAsSaved(form, *SavedOrDiskLines(form.KeptWrites, paths[0])) &&
         BlocksTextAsSaved(form, SavedOrDiskLines(form.KeptWrites, paths[1])->Bytes(),
                           &PilotEntry::RosterSkin, false) &&
         BlocksTextAsSaved(form, SavedOrDiskLines(form.KeptWrites, paths[2])->Bytes(),
                           &PilotEntry::RosterNoseArt, true);
}

std::vector<std::string> RosterSectionNames(const TMainForm& form) {
  std::vector<std::string> names;
  names.reserve(static_cast<size_t>(std::max(form.LastSquadron + 1, 0)));
  const SquadronTableType& squadrons = std::as_const(form.SquadronTable);
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    names.push_back(squadrons[squadron].SquadronName.str());
  }
  return names;
}

std::string RosterFilePath(const TMainForm& form) {
  return form.CampaignFolder + "pilot.tavrek";
}

void RepairPilot(TMainForm& form, int squadron, int slot) {
  RepairPilot(form, squadron, slot, form.PilotRoster[RosterIndex(squadron, slot)]);
}

void RepairSquadronPilots(TMainForm& form, int squadron) {
  if (form.SquadronTable[squadron].SquadronName.empty()) return;
  // Only a slot the repair or the nose-art check changes is reached for a change.
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    if (!NeedsNoRepair(roster[RosterIndex(squadron, slot)])) RepairPilot(form, squadron, slot);
  }
  std::optional<bool> carries_nose_art;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    const SharedText& nose_art = roster[RosterIndex(squadron, slot)].RosterNoseArt;
    if (SameCharacters(nose_art.view(), kNoNoseArt)) continue;
    if (!carries_nose_art) carries_nose_art = SquadronCarriesNoseArt(form, squadron);
    SharedText checked = nose_art;
    CheckNoseArt(*carries_nose_art, checked);
    if (checked != nose_art) form.PilotRoster[RosterIndex(squadron, slot)].RosterNoseArt = checked;
  }
}

void RosterSave::AddSquadron(TMainForm& form, int squadron) {
  leaves_every_ = leaves_every_ && squadron == added_;
  if (std::as_const(form.SquadronTable)[squadron].SquadronName.empty()) {
    leaves_every_ = false;
    return;
  }
  holds_pilots_ = true;
  // Most squadrons are left as they are by every save of a pass, and are not reached for a
  // change between two saves: they are looked at again only once one of their pilots was.
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  SquadronsFoundAt& left = form.RosterLoads.save_left;
  if (!left.Holds(roster, squadron)) {
    if (PilotsASaveLeaves(roster, squadron)) {
      left.Note(roster, squadron);
    } else {
      leaves_every_ = false;
      RepairSquadron(form, squadron);
    }
  }
  if (leaves_every_) ++added_;
}

void RosterSave::Write(TMainForm& form, int mode, RosterFiles files) {
  // An empty text would wipe the campaign's pilots: no squadron is loaded.
  if (!holds_pilots_) {
    ErrorLog(form, "Pilots not saved: no squadron is loaded.");
    return;
  }
  if (files == RosterFiles::kLeftToLaterSave) return;
  if (mode > 0 && !std::as_const(form.PilotRoster)[RosterIndex(0, 0)].RosterName.empty()) {
    WriteCareerRoster(form);
  }
  // What a read found damaged is kept as it was before anything is written over it.
  const std::vector<std::string> paths = RosterFilePaths(form);
  KeepDamagedOriginal(form, form.PilotFileRead, paths[0]);
  KeepDamagedOriginal(form, form.PaintFileRead, paths[1]);
  KeepDamagedOriginal(form, form.NoseArtFileRead, paths[2]);
  // Made later, the files hold the roster as it stands now: the squadrons' names are taken now,
  // and the pilots of a squadron reached for a change before the files are made are kept as they
  // are now.
  auto names = std::make_shared<const std::vector<std::string>>(RosterSectionNames(form));
  // What the roster kept for an earlier save is of no use to this one: that save is superseded
  // by this one, or was dropped with a unit of work that failed. A save made at once writes the
  // pilots as they stand.
  form.PilotRoster.StopKeeping();
  // The sections read are held until the files are made.
  const std::uint64_t version =
      form.KeptWrites.WriteWhenNeeded(paths, [&form, names, read = SectionsRead::Last(form)] {
        WriteRosterFilesReusing(form, *names, read);
        form.PilotRoster.StopKeeping();
      });
  // Within a unit the save is made later; made at once, the files are as the writes left them.
  if (version != 0) form.PilotRoster.KeepSquadronsFromNow();
  const auto files_version = [&form, &paths, version](size_t file) {
    return version != 0 ? version : form.KeptWrites.Version(paths[file]);
  };
  NoteRosterSaveHeld(form, files_version(0), *names);
  NoteBlocksSaveHeld(form, RecordFile::kPaints, files_version(1));
  NoteBlocksSaveHeld(form, RecordFile::kNoseArt, files_version(2));
}

void WriteRosterFiles(TMainForm& form, const std::vector<std::string>& squadron_names) {
  WriteRosterFilesReusing(form, squadron_names, SectionsRead{});
}

namespace {

// WriteRosterFiles, where a squadron none of whose pilots was reached for a change since `read`
// was read is written as the section read.
void WriteRosterFilesReusing(TMainForm& form, const std::vector<std::string>& squadron_names,
                             const SectionsRead& read) {
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  // A squadron's pilots as the save asked for them: kept as they stood then, or else as they
  // stand, stored side by side.
  std::array<PilotEntry, kPilotSlotsPerSquadron> unstored;
  const auto pilots_of = [&roster, &unstored](int squadron) {
    if (const PilotRosterType::SquadronSlots* kept = roster.KeptSquadron(squadron)) {
      return std::span<const PilotEntry, kPilotSlotsPerSquadron>(*kept);
    }
    if (RosterIndex(squadron, 0) + kPilotSlotsPerSquadron <= roster.StoredCount()) {
      return std::span<const PilotEntry, kPilotSlotsPerSquadron>(&roster[RosterIndex(squadron, 0)],
                                                                 kPilotSlotsPerSquadron);
    }
    const auto blank = roster.ReadRun(RosterIndex(squadron, 0), kPilotSlotsPerSquadron);
    for (size_t slot = 0; slot < kPilotSlotsPerSquadron; ++slot) unstored[slot] = blank[slot];
    return std::span<const PilotEntry, kPilotSlotsPerSquadron>(unstored);
  };
  const int last_squadron = static_cast<int>(squadron_names.size()) - 1;
  // The sections as read, by squadron; empty for one that is put together anew. A squadron kept
  // for the save was reached for a change after the read, which `read.Of` refuses: it is put
  // together from what was kept.
  std::vector<std::string_view> sections_read(squadron_names.size());
  // Each text is made once, in room the size of the text.
  size_t pilots_length = 0;
  size_t paints_length = 0;
  size_t nose_art_length = 0;
  int sections = 0;
  for (int squadron = 0; squadron <= last_squadron; ++squadron) {
    const std::string& name = squadron_names[static_cast<size_t>(squadron)];
    if (name.empty()) continue;
    ++sections;
    std::string_view& section = sections_read[static_cast<size_t>(squadron)];
    section = read.Of(roster, squadron, name).value_or("");
    pilots_length +=
        section.empty() ? RosterSectionLength(name, pilots_of(squadron)) : section.size();
    paints_length += PaintAndNoseArtFiles::PaintsSectionLength(name, pilots_of(squadron));
    nose_art_length += PaintAndNoseArtFiles::NoseArtSectionLength(name, pilots_of(squadron));
  }
  if (sections == 0) return;
  std::string pilots;
  pilots.reserve(pilots_length);
  PaintAndNoseArtFiles paints_and_nose_art;
  paints_and_nose_art.Reserve(paints_length, nose_art_length);
  for (int squadron = 0; squadron <= last_squadron; ++squadron) {
    const std::string& name = squadron_names[static_cast<size_t>(squadron)];
    if (name.empty()) continue;
    const std::string_view section = sections_read[static_cast<size_t>(squadron)];
    if (section.empty()) {
      AppendRosterSection(pilots, name, pilots_of(squadron));
    } else {
      pilots += section;
    }
    paints_and_nose_art.AddSquadron(name, pilots_of(squadron));
  }
  const std::string path = RosterFilePath(form);
  SaveCounted(form, RecordFile::kPilots, sections * kPilotSlotsPerSquadron,
              [&] { form.KeptWrites.Write(path, std::move(pilots)); });
  paints_and_nose_art.Write(form);
}

}  // namespace

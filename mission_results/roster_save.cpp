#include "mission_results/roster_save.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_setup/nose_art.h"
#include "mission_results/name_lists.h"
#include "mission_results/new_pilots.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/roster_text.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kNoNoseArt = "None";

// Nearly every stored counter is whole already; only the others are rebuilt.
void RepairCounter(std::string& counter) {
  if (!IsThreeDigitCount(counter)) counter = RepairedCounter(counter);
}

// One character: the first of the marker as trimmed, a blank for none or for one that marks
// nothing a save writes.
void RepairMarker(std::string& marker) {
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
// art to check: a save changes none of them, so they are not reached for a change, and the
// squadron keeps the change count at which its sections were read or made. None otherwise.
// Pilots `read_back` (taken from lines that read back and not reached for a change since) need
// no repair, which is not looked at again.
std::optional<std::span<const PilotEntry, kPilotSlotsPerSquadron>> PilotsASaveLeaves(
    const PilotRosterType& roster, int squadron, bool read_back) {
  const int first = RosterIndex(squadron, 0);
  if (first + kPilotSlotsPerSquadron > roster.StoredCount()) return std::nullopt;
  const std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots(&roster[first],
                                                                   kPilotSlotsPerSquadron);
  for (const PilotEntry& pilot : pilots) {
    if ((!read_back && !NeedsNoRepair(pilot)) || pilot.RosterNoseArt != kNoNoseArt) {
      return std::nullopt;
    }
  }
  return pilots;
}

// The squadron's pilots reached for a change, each slot repaired and its nose art checked.
// `repaired_already` is cleared when a slot needed a repair; `carries_nose_art` is looked up
// for the first pilot who carries some.
std::span<PilotEntry, kPilotSlotsPerSquadron> RepairedPilots(
    TMainForm& form, int squadron, bool& repaired_already, std::optional<bool>& carries_nose_art) {
  const std::span<PilotEntry, kPilotSlotsPerSquadron> pilots =
      SquadronPilots(form.PilotRoster, squadron);
  // A repair changes no slot but its own, and the career roster written before the nose art
  // reads none of it.
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    if (NeedsNoRepair(pilots[slot])) continue;
    repaired_already = false;
    RepairPilot(form, squadron, slot, pilots[slot]);
  }
  // Most pilots carry none, which the check leaves as it is: the squadron's aircraft are only
  // looked up for a pilot who carries some.
  for (PilotEntry& pilot : pilots) {
    if (pilot.RosterNoseArt == kNoNoseArt) continue;
    if (!carries_nose_art) carries_nose_art = SquadronCarriesNoseArt(form, squadron);
    CheckNoseArt(*carries_nose_art, pilot.RosterNoseArt);
  }
  return pilots;
}

// Room for a text of sections of `squadrons` squadrons, taken from a text of `bytes` made or read
// before of `of_squadrons`, with a little more for names that grew since; without such a text,
// `usual_line_length` bytes for each of a section's seventeen lines. A text outgrowing its room
// would be moved, for a while twice as large; one given far more than it takes would hold the
// memory for nothing while the pass runs.
size_t TextRoom(size_t squadrons, size_t bytes, size_t of_squadrons, size_t usual_line_length) {
  if (bytes == 0 || of_squadrons == 0) return squadrons * 17 * usual_line_length;
  const size_t per_squadron = bytes / of_squadrons + 1;
  return squadrons * (per_squadron + per_squadron / 32);
}

size_t SquadronCount(const TMainForm& form) {
  return static_cast<size_t>(std::max(form.LastSquadron + 1, 0));
}

// Room for pilot.tavrek, by the text the last save made of it, or else the text the last load
// found to read back.
size_t RosterTextRoom(const TMainForm& form) {
  constexpr size_t kUsualLineLength = 80;
  const RosterLoadMarks& marks = form.RosterLoads;
  if (marks.sections.pilots) {
    return TextRoom(SquadronCount(form), marks.sections.pilots->size(),
                    marks.sections.squadrons.size(), kUsualLineLength);
  }
  const size_t read_squadrons =
      marks.read_back.sections.empty() ? 0 : marks.read_back.sections.size() - 1;
  return TextRoom(SquadronCount(form), marks.read_back.text.size(), read_squadrons,
                  kUsualLineLength);
}

// Room for paints.tavrek or noseart.tavrek, by the text the last save made of it, or else the
// text the last load read for the squadrons there are.
size_t BlocksTextRoom(const TMainForm& form, const std::shared_ptr<const std::string>& made,
                      const SquadronBlocksLoad& read) {
  constexpr size_t kUsualLineLength = 24;
  const size_t squadrons = SquadronCount(form);
  if (made) {
    return TextRoom(squadrons, made->size(), form.RosterLoads.sections.squadrons.size(),
                    kUsualLineLength);
  }
  const size_t read_bytes = read.text ? read.text->Bytes().size() : 0;
  return TextRoom(squadrons, read_bytes, squadrons, kUsualLineLength);
}

// The squadron's section of pilot.tavrek as the last read of the file took it (RosterReadSections),
// when none of its pilots was reached for a change since the load and the section is headed by the
// squadron's name; empty otherwise.
std::string_view SectionAsRead(const TMainForm& form, int squadron, std::string_view name) {
  const RosterReadSections& read = form.RosterLoads.read;
  const auto at = static_cast<size_t>(squadron);
  if (at >= read.squadron_changes.size() || at + 1 >= read.text.sections.size() ||
      read.squadron_changes[at] != form.PilotRoster.SquadronChanges(squadron)) {
    return {};
  }
  const size_t start = read.text.sections[at];
  const std::string_view section = read.text.text.substr(start, read.text.sections[at + 1] - start);
  std::string_view lines = section;
  return TakeSectionHeader(lines, name) ? section : std::string_view();
}

}  // namespace

std::string RosterFilePath(const TMainForm& form) {
  return form.CampaignFolder + "pilot.tavrek";
}

void RepairPilot(TMainForm& form, int squadron, int slot) {
  RepairPilot(form, squadron, slot, form.PilotRoster[RosterIndex(squadron, slot)]);
}

void RepairSquadronPilots(TMainForm& form, int squadron) {
  if (form.SquadronTable[squadron].SquadronName.empty()) return;
  // Only a slot the repair or the nose-art check changes is reached for a change, so that the
  // roster's next save takes the lines of an untouched squadron as it made them before.
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    if (!NeedsNoRepair(roster[RosterIndex(squadron, slot)])) RepairPilot(form, squadron, slot);
  }
  std::optional<bool> carries_nose_art;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    const std::string& nose_art = roster[RosterIndex(squadron, slot)].RosterNoseArt;
    if (nose_art == kNoNoseArt) continue;
    if (!carries_nose_art) carries_nose_art = SquadronCarriesNoseArt(form, squadron);
    std::string checked = nose_art;
    CheckNoseArt(*carries_nose_art, checked);
    if (checked != nose_art) form.PilotRoster[RosterIndex(squadron, slot)].RosterNoseArt = checked;
  }
}

RosterSave::RosterSave(const TMainForm& form, RosterFiles files) : files_(files) {
  if (files_ == RosterFiles::kWritten) {
    pilots_.reserve(RosterTextRoom(form));
    const RosterSaveSections& made = form.RosterLoads.sections;
    paints_and_nose_art_.Reserve(BlocksTextRoom(form, made.paints, form.RosterLoads.paints),
                                 BlocksTextRoom(form, made.nose_art, form.RosterLoads.nose_art));
    sections_.reserve(SquadronCount(form));
  }
}

void RosterSave::AddSquadron(TMainForm& form, int squadron) {
  const std::string& name = std::as_const(form.SquadronTable)[squadron].SquadronName;
  if (name.empty()) return;
  // A squadron saved before and not reached for a change since needs no repair and carries no
  // nose art to check: its sections are those the last save made.
  if (const SavedSquadronSections* saved = UnchangedSections(form, squadron, name)) {
    holds_pilots_ = true;
    ++squadrons_;
    if (files_ == RosterFiles::kWritten) AddUnchangedSections(form, squadron, *saved);
    return;
  }
  // Looked up before the pilots are reached, which counts them as changed.
  const std::string_view as_read =
      files_ == RosterFiles::kWritten ? SectionAsRead(form, squadron, name) : std::string_view();
  bool repaired_already = true;
  std::optional<bool> carries_nose_art;
  // A section as read is one whose every line read back: each of its pilots is whole, as a
  // repair would leave him.
  const auto left = PilotsASaveLeaves(std::as_const(form.PilotRoster), squadron, !as_read.empty());
  const std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots =
      left ? *left : RepairedPilots(form, squadron, repaired_already, carries_nose_art);
  holds_pilots_ = true;
  ++squadrons_;
  if (files_ == RosterFiles::kLeftToLaterSave) return;
  const size_t pilots_at = pilots_.size();
  const size_t paints_at = paints_and_nose_art_.Paints().size();
  const size_t nose_art_at = paints_and_nose_art_.NoseArt().size();
  // The nose-art check changes nothing of a pilot line: only a repair makes the section as read
  // another one.
  if (repaired_already && !as_read.empty()) {
    pilots_.append(as_read);
  } else {
    AppendRosterSection(pilots_, name, pilots);
  }
  const bool paints_read_back = paints_and_nose_art_.AddSquadron(name, pilots);
  // Sections of pilots this save repaired, whose nose art is checked at every save, or that do
  // not read back line for line, are made again at the next save.
  const bool reusable = paints_read_back && !carries_nose_art && repaired_already;
  NoteSections(form, squadron, name, pilots_at, paints_at, nose_art_at, reusable);
}

const SavedSquadronSections* RosterSave::UnchangedSections(const TMainForm& form, int squadron,
                                                           const std::string& name) {
  const std::vector<SavedSquadronSections>& saved = form.RosterLoads.sections.squadrons;
  if (static_cast<size_t>(squadron) >= saved.size()) return nullptr;
  const SavedSquadronSections& sections = saved[static_cast<size_t>(squadron)];
  if (sections.roster_changes == 0 ||
      sections.roster_changes != form.PilotRoster.SquadronChanges(squadron) ||
      sections.name != name) {
    return nullptr;
  }
  return &sections;
}

void RosterSave::AddUnchangedSections(const TMainForm& form, int squadron,
                                      const SavedSquadronSections& saved) {
  const RosterSaveSections& made = form.RosterLoads.sections;
  const size_t pilots_at = pilots_.size();
  const size_t paints_at = paints_and_nose_art_.Paints().size();
  const size_t nose_art_at = paints_and_nose_art_.NoseArt().size();
  pilots_.append(*made.pilots, saved.pilots_at, saved.pilots_length);
  paints_and_nose_art_.AddMadeSections(
      std::string_view(*made.paints).substr(saved.paints_at, saved.paints_length),
      std::string_view(*made.nose_art).substr(saved.nose_art_at, saved.nose_art_length));
  SavedSquadronSections& noted = NoteFor(squadron);
  noted = saved;
  noted.pilots_at = pilots_at;
  noted.paints_at = paints_at;
  noted.nose_art_at = nose_art_at;
}

SavedSquadronSections& RosterSave::NoteFor(int squadron) {
  sections_.resize(static_cast<size_t>(squadron) + 1);
  return sections_.back();
}

void RosterSave::NoteSections(const TMainForm& form, int squadron, const std::string& name,
                              size_t pilots_at, size_t paints_at, size_t nose_art_at,
                              bool reusable) {
  SavedSquadronSections& noted = NoteFor(squadron);
  if (!reusable) return;
  noted.roster_changes = form.PilotRoster.SquadronChanges(squadron);
  noted.name = name;
  noted.pilots_at = pilots_at;
  noted.pilots_length = pilots_.size() - pilots_at;
  noted.paints_at = paints_at;
  noted.paints_length = paints_and_nose_art_.Paints().size() - paints_at;
  noted.nose_art_at = nose_art_at;
  noted.nose_art_length = paints_and_nose_art_.NoseArt().size() - nose_art_at;
}

void RosterSave::Write(TMainForm& form, int mode) {
  // An empty text would wipe the campaign's pilots: no squadron is loaded.
  if (!holds_pilots_) {
    ErrorLog(form, "Pilots not saved: no squadron is loaded.");
    return;
  }
  if (files_ == RosterFiles::kLeftToLaterSave) return;
  const std::string path = RosterFilePath(form);
  KeepDamagedOriginal(form, form.PilotFileRead, path);
  SaveCounted(form, RecordFile::kPilots, squadrons_ * kPilotSlotsPerSquadron,
              [&] { form.KeptWrites.Write(path, std::move(pilots_)); });
  pilots_.clear();
  // Only a text kept for the end of the pass is there for the next save to take sections from.
  std::shared_ptr<const std::string> pilots = form.KeptWrites.Kept(path);
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  if (mode > 0 && !roster[RosterIndex(0, 0)].RosterName.empty()) WriteCareerRoster(form);
  paints_and_nose_art_.Write(form);
  // From here on the sections this save made serve the next one.
  form.RosterLoads.read = RosterReadSections{};
  if (!pilots) {
    form.RosterLoads.sections = RosterSaveSections{};
    return;
  }
  form.RosterLoads.sections = RosterSaveSections{
      std::move(pilots), std::make_shared<const std::string>(paints_and_nose_art_.TakePaints()),
      std::make_shared<const std::string>(paints_and_nose_art_.TakeNoseArt()),
      std::move(sections_)};
}

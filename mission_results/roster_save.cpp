#include "mission_results/roster_save.h"

#include <optional>
#include <span>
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
#include "mission_results/roster_text.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kNoNoseArt = "None";

// Nearly every stored counter is whole already; only the others are rebuilt.
void RepairCounter(std::string& counter) {
  if (!IsThreeDigitCount(counter)) counter = RepairedCounter(counter);
}

// One character: the first of the marker as trimmed, a blank for none.
void RepairMarker(std::string& marker) {
  if (marker.size() == 1 && static_cast<unsigned char>(marker[0]) >= ' ') return;
  const std::string_view trimmed = TrimView(marker);
  marker = trimmed.empty() ? std::string(" ") : std::string(trimmed.substr(0, 1));
}

// What nearly every slot holds at a save: a named pilot whose counters, marker, rank, medal count
// and birth year are whole already, so that the repair below would change none of them. Checked
// in one place, inline, as a roster of a thousand squadrons is checked at every save.
bool NeedsNoRepair(const PilotEntry& pilot) {
  return !pilot.RosterName.empty() && IsThreeDigitCount(pilot.RosterKills) &&
         IsThreeDigitCount(pilot.RosterGroundKills) && IsThreeDigitCount(pilot.RosterSorties) &&
         pilot.RosterMarker.size() == 1 &&
         static_cast<unsigned char>(pilot.RosterMarker[0]) >= ' ' &&
         IsSingleDigit(pilot.RosterRank) && IsSingleDigit(pilot.RosterMedalCount) &&
         pilot.RosterBirthDate.size() == 4;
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
  if (pilot.RosterBirthDate.size() != 4) pilot.RosterBirthDate = "1920";
}

size_t RosterTextEstimate(const TMainForm& form) {
  constexpr size_t kUsualLineLength = 80;
  return static_cast<size_t>(form.LastSquadron + 1) * 17 * kUsualLineLength;
}

}  // namespace

std::string RosterFilePath(const TMainForm& form) {
  return form.CampaignFolder + "pilot.tavrek";
}

void RepairPilot(TMainForm& form, int squadron, int slot) {
  RepairPilot(form, squadron, slot, form.PilotRoster[RosterIndex(squadron, slot)]);
}

RosterSave::RosterSave(const TMainForm& form, RosterFiles files)
    : files_(files), paints_and_nose_art_(form) {
  if (files_ == RosterFiles::kWritten) pilots_.reserve(RosterTextEstimate(form));
}

void RosterSave::AddSquadron(TMainForm& form, int squadron) {
  const std::string& name = std::as_const(form.SquadronTable)[squadron].SquadronName;
  if (name.empty()) return;
  const std::span<PilotEntry, kPilotSlotsPerSquadron> pilots =
      SquadronPilots(form.PilotRoster, squadron);
  // A repair changes no slot but its own, and the career roster written before the nose art
  // reads none of it.
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    RepairPilot(form, squadron, slot, pilots[slot]);
  }
  // Most pilots carry none, which the check leaves as it is: the squadron's aircraft are only
  // looked up for a pilot who carries some.
  std::optional<bool> carries_nose_art;
  for (PilotEntry& pilot : pilots) {
    if (pilot.RosterNoseArt == kNoNoseArt) continue;
    if (!carries_nose_art) carries_nose_art = SquadronCarriesNoseArt(form, squadron);
    CheckNoseArt(*carries_nose_art, pilot.RosterNoseArt);
  }
  holds_pilots_ = true;
  ++squadrons_;
  if (files_ == RosterFiles::kLeftToLaterSave) return;
  AppendRosterSection(pilots_, name, pilots);
  paints_and_nose_art_.AddSquadron(name, pilots);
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
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  if (mode > 0 && !roster[RosterIndex(0, 0)].RosterName.empty()) WriteCareerRoster(form);
  paints_and_nose_art_.Write(form);
}

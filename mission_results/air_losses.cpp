/*
 * Turns the loss lines of a mission's event log into campaign records: event, debrief and news
 * lines, the player's log and a lower plane strength. Standard lines are resolved from the
 * aircraft id to a slot and to every squadron the id names, and dogfight lines are resolved from
 * the pilot name before ":". The LostAircraft set of the results pass charges each aircraft once.
 * A first crash also runs ReconCheck, which lowers an army's recon count for each matching line of
 * recons.dat.
 */
#include "mission_results/air_losses.h"

#include <algorithm>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_results/event_log_names.h"
#include "mission_results/event_text.h"
#include "mission_results/rank_awards.h"
#include "mission_results/roster_lookup.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

enum class LossKind { kShotDown, kCrashed };

// The lines of recons.dat: read once per results pass, afresh outside one.
const std::vector<std::string>& ReconLines(TMainForm& form) {
  // Cached lines are used only while a results pass is active; outside one the file is read again
  // on each call. A missing file gives an empty list.
  auto& cached = form.ResultsPass.ReconLines;
  if (form.ResultsPass.Active && cached) return *cached;
  const std::string path = form.CampaignFolder + "recons.dat";
  cached = FileExists(path) ? ReadTextLines(path) : std::vector<std::string>();
  return *cached;
}

void RecordLoss(TMainForm& form, const std::string& name, LossKind kind) {
  if (name.empty()) return;
  // Every roster slot holding the name is charged, in reverse order. A pilot shot down from a
  // squadron with DowngradeFlag "Y" leaves its strength as it is, but a crash always lowers it.
  const bool shot_down = kind == LossKind::kShotDown;
  const FoundList<RosterSlot> slots = RosterSlotsNamed(form, name);
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    SquadronEntry& squadron = form.SquadronTable[it->squadron];
    const PilotEntry& pilot = std::as_const(form.PilotRoster)[RosterIndex(it->squadron, it->slot)];
    const bool keeps_strength = shot_down && squadron.DowngradeFlag == "Y";
    // Read before anything is written: a strength that is no number skips the line whole.
    if (!keeps_strength) StrToInt(TrimView(squadron.PlanesFlight));

    // The kind chooses the shot-down or the crash message for events, debrief and news, each with
    // <PLANE> set to the squadron's type.
    const std::string event_text =
        ReplaceTextProcedure(form.Messages.Text(MessageSection::kEvents, shot_down ? 4 : 5),
                             "<PLANE>", squadron.TypeDescription);
    AppendEvent(form, name, event_text);
    if (PostInfo(form, it->squadron, it->slot)) {
      AppendDebrief(form, it->squadron, pilot.RosterRank.str(), name,
                    form.Messages.Text(MessageSection::kDebrief, shot_down ? 4 : 5));
    }
    AppendTextReplaced(form.NewsText,
                       form.Messages.Text(MessageSection::kNews, shot_down ? 13 : 14), "<PLANE>",
                       squadron.TypeDescription.str());
    form.NewsText.append(kCrLf);
    if (name == form.PlayerName) AppendPlayerLog(form, event_text);
    if (!keeps_strength) LowerStrength(form, it->squadron);
  }
}

// Here a strength that is no number counts as none, while LowerStrength's StrToInt would throw on
// it.
int PlanesOf(const SquadronEntry& squadron) {
  return StrToIntDef(TrimView(squadron.PlanesFlight), 0);
}

void SetPlanes(SquadronEntry& squadron, int planes) {
  squadron.PlanesFlight = IntToStr(planes);
  squadron.PlanesAvailable = squadron.PlanesFlight;
}

// The victim of a standard line: the slot's pilot of every squadron the id names.
struct StandardVictim {
  std::string_view id;  // within the line
  int slot = -1;
  FoundList<int> squadrons;
};

StandardVictim FindStandardVictim(TMainForm& form, std::string_view line) {
  StandardVictim victim;
  victim.id = ActorView(line);
  victim.slot = AircraftSlot(victim.id);
  victim.squadrons = SquadronsNamed(form, AircraftSquadronIdView(victim.id));
  // If either lookup fails, the line is logged and the squadrons are emptied, so callers charge
  // nothing.
  if (victim.squadrons.empty() || victim.slot < 0) {
    LogEventLineProblem(form, "Event line names no aircraft of the campaign", line);
    victim.squadrons.clear();
  }
  return victim;
}

std::string DogfightPilot(TMainForm& form, std::string_view line) {
  return FixPilotName(form, Trim(TextBefore(line, ":")));
}

}  // namespace

void LowerStrength(TMainForm& form, int squadron) {
  SquadronEntry& unit = form.SquadronTable[squadron];
  // A strength of 0 gives -1. The first other squadron with the same type and home base and a
  // positive strength then drops, say from 4 to 3, and this one is set to 0. With no such sister,
  // only this squadron is set to 0.
  int planes = StrToInt(TrimView(unit.PlanesFlight)) - 1;
  if (planes < 0) {
    // The squadron has none left: a sister squadron of the same aircraft at the same base
    // gives one of its own. Only that sister is reached for a change.
    const SquadronTableType& squadrons = std::as_const(form.SquadronTable);
    for (int k = 0; k <= form.LastSquadron; ++k) {
      const SquadronEntry& sister = squadrons[k];
      if (k == squadron || sister.TypeDescription != unit.TypeDescription ||
          sister.SquadronHomeBase != unit.SquadronHomeBase || PlanesOf(sister) <= 0) {
        continue;
      }
      SetPlanes(form.SquadronTable[k], PlanesOf(sister) - 1);
      break;
    }
    planes = 0;
  }
  SetPlanes(unit, planes);
}

void ShotDown(TMainForm& form, const std::string& pilot_name) {
  RecordLoss(form, pilot_name, LossKind::kShotDown);
}

void Crashed(TMainForm& form, const std::string& pilot_name) {
  RecordLoss(form, pilot_name, LossKind::kCrashed);
}

std::string StandardShotDown(TMainForm& form, std::string_view line) {
  return StandardShotDownVictim(form, line).army;
}

ShotDownVictim StandardShotDownVictim(TMainForm& form, std::string_view line) {
  StandardVictim victim = FindStandardVictim(form, line);
  ShotDownVictim shot_down;
  // The army is taken from each named squadron, the last one kept, even for an aircraft already
  // lost. The pilots are charged only on the first loss.
  const bool first_loss = form.ResultsPass.LostAircraft.insert(victim.id);
  for (const int s : victim.squadrons) {
    shot_down.army = form.SquadronTable[s].SquadronArmy;
    if (!first_loss) continue;
    ShotDown(
        form,
        FixPilotName(
            form, std::as_const(form.PilotRoster)[RosterIndex(s, victim.slot)].RosterName.str()));
  }
  // The victim's squadrons are left empty for an id that names no slot.
  if (!victim.squadrons.empty()) shot_down.squadron = victim.squadrons.back();
  shot_down.id = victim.id;
  return shot_down;
}

void StandardCrash(TMainForm& form, std::string_view line) {
  const StandardVictim victim = FindStandardVictim(form, line);
  if (victim.squadrons.empty()) return;
  // Crashes and losses are tracked apart: an aircraft shot down earlier still runs ReconCheck on
  // its first crash but is not charged again.
  const bool first_crash = form.ResultsPass.CrashedAircraft.insert(victim.id);
  const bool first_loss = form.ResultsPass.LostAircraft.insert(victim.id);
  for (const int s : victim.squadrons) {
    if (first_crash) ReconCheck(form, s);
    if (first_loss) {
      Crashed(
          form,
          FixPilotName(
              form, std::as_const(form.PilotRoster)[RosterIndex(s, victim.slot)].RosterName.str()));
    }
  }
}

std::string DogFightShotDown(TMainForm& form, std::string_view line) {
  const std::string name = DogfightPilot(form, line);
  const FoundList<RosterSlot> slots = RosterSlotsNamed(form, name);
  if (slots.empty()) {
    LogEventLineProblem(form, "Dogfight line names no pilot of the campaign", line);
    return std::string();
  }
  const std::string army = form.SquadronTable[slots.front().squadron].SquadronArmy.str();
  // The key "dogfight:" plus the name is shared with DogFightCrash, so a pilot shot down and then
  // crashed is charged once. The army is that of the first slot found.
  if (form.ResultsPass.LostAircraft.insert("dogfight:" + name)) ShotDown(form, name);
  return army;
}

void DogFightCrash(TMainForm& form, std::string_view line) {
  const std::string name = DogfightPilot(form, line);
  if (RosterSlotsNamed(form, name).empty()) {
    LogEventLineProblem(form, "Dogfight line names no pilot of the campaign", line);
    return;
  }
  if (form.ResultsPass.LostAircraft.insert("dogfight:" + name)) Crashed(form, name);
}

void ReconCheck(TMainForm& form, int squadron) {
  const SquadronEntry& unit = form.SquadronTable[squadron];
  // Lines that are all empty (a campaign that lists no recon) hold no squadron's name.
  const std::vector<std::string>& recon_lines = ReconLines(form);
  if (std::all_of(recon_lines.begin(), recon_lines.end(),
                  [](const std::string& line) { return line.empty(); })) {
    return;
  }
  // A line counts for the squadron when it holds the squadron's name followed by ":".
  const std::string key = unit.SquadronName + ":";
  const std::string& front = form.Messages.Text(MessageSection::kBriefs, 23);
  const std::string& armed = form.Messages.Text(MessageSection::kBriefs, 24);
  const int army = StrToIntDef(TrimView(unit.SquadronArmy), 0);
  bool listed = false;
  for (const std::string& line : recon_lines) {
    if (unit.SquadronName.empty() || !Contains(line, key)) continue;
    if (!listed) ErrorLog(form, "Recon Check Begun.");
    listed = true;
    // Only armies 1 and 2 have a count; a listed line of any other army only starts the log. The
    // first brief text lowers the count by 5 and the second by 1, never below 0: a count of 3 with
    // both texts gives 0.
    if (army != 1 && army != 2) continue;
    int& count = form.ReconCount[static_cast<size_t>(army)];
    if (!front.empty() && Contains(line, front)) count = std::max(count - 5, 0);
    if (!armed.empty() && Contains(line, armed)) count = std::max(count - 1, 0);
  }
  if (listed) ErrorLog(form, "Recon Check Complete.");
}

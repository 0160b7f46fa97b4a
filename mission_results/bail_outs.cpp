/*
 * Handles bail-out, glider-landing and damage lines of the flown mission. Pilots are found from
 * the aircraft id or dogfight name, and debrief, event and player-log text is written for them.
 * Damaged aircraft that came down far from base, or whose base is off the map, are written off,
 * lowering squadron strength through LowerStrength. The pass's LostAircraft set is consulted and
 * filled here, so an aircraft already lost is not written off again.
 */
#include "mission_results/bail_outs.h"

#include <utility>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "campaign_progression/territory_capture.h"
#include "mission_results/air_losses.h"
#include "mission_results/event_log_names.h"
#include "mission_results/event_text.h"
#include "mission_results/player_crew.h"
#include "mission_results/rank_awards.h"
#include "mission_results/roster_lookup.h"
#include "platform/errors.h"
#include "platform/text_file.h"

namespace {

constexpr int kWriteOffDistance = 5000;
// Larger than kWriteOffDistance, so a landing whose distance cannot be measured is always written
// off.
constexpr int kUnmeasuredDistance = 999999;

// A name no roster pilot has: crewmen are not roster pilots.
const char* const kCrewman = "Crewman";

}  // namespace

void BailOut(TMainForm& form, std::string_view line, const std::string& mode) {
  // "(0)" marks the pilot's seat; any other seat is treated as a crewman.
  const bool pilot_seat = Contains(line, "(0)");
  const std::string& text = form.Messages.Text(MessageSection::kDebrief, 12);
  std::string name;
  // Modes other than "AcesDogfight" and "Standard" leave the name empty and write nothing.
  if (mode == "AcesDogfight") {
    if (pilot_seat) name = FixPilotName(form, Trim(TextBefore(line, ":")));
  } else if (mode == "Standard") {
    const std::string_view aircraft_id = AircraftOfSeatView(line);
    const int slot = AircraftSlot(aircraft_id);
    const FoundList<int> squadrons = SquadronsNamed(form, AircraftSquadronIdView(aircraft_id));
    if (squadrons.empty())
      LogEventLineProblem(form, "Bail-out of no aircraft of the campaign", line);
    for (const int s : squadrons) {
      // With several squadrons of one name, the last squadron's pilot name is the one kept.
      if (pilot_seat && slot >= 0) {
        name = FixPilotName(form,
                            std::as_const(form.PilotRoster)[RosterIndex(s, slot)].RosterName.str());
      }
      if (!pilot_seat) {
        for (const int k : PlayerCrewAtSeat(form, std::string(aircraft_id), line)) {
          const CrewPositionTableType& crew = form.CrewPositionTable;
          form.Debrief.Caption += crew.CrewPositionName[static_cast<size_t>(k)] + " " +
                                  crew.CrewMemberName[static_cast<size_t>(k)] + " " + text +
                                  std::string(kCrLf);
        }
        // The crewman marker stops the roster lookup below: crewmen already got their own debrief
        // lines.
        name = kCrewman;
      }
    }
    if (form.Coop.Checked && !pilot_seat) {
      for (const int g : CoopCrewmenAtSeat(form, line)) {
        form.Debrief.Caption += form.GunnerTable[g].GunnerName + " " + text + std::string(kCrLf);
      }
    }
  }
  if (name.empty() || name == kCrewman) return;

  const FoundList<RosterSlot> slots = RosterSlotsNamed(form, name);
  // Debrief and event text go only to posted slots, but the player log gets the event for every
  // slot named as the player.
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    const std::string& event_text = form.Messages.Text(MessageSection::kEvents, 11);
    if (PostInfo(form, it->squadron, it->slot)) {
      AppendDebrief(
          form, it->squadron,
          std::as_const(form.PilotRoster)[RosterIndex(it->squadron, it->slot)].RosterRank.str(),
          name, text);
      AppendEvent(form, name, event_text);
    }
    if (name == form.PlayerName) AppendPlayerLog(form, event_text);
  }
}

void GliderLanding(TMainForm& form, std::string_view line) {
  const std::string_view aircraft_id = AircraftOfSeatView(line);
  for (const int s : SquadronsNamed(form, AircraftSquadronIdView(aircraft_id))) {
    // Each transport squadron (role "3") of the id triggers its own ParatroopCapture call.
    if (form.SquadronTable[s].SquadronRole == "3")
      ParatroopCapture(form, std::string(line), "Glider");
  }
}

void StandardDamaged(TMainForm& form, std::string_view line) {
  const std::string_view aircraft_id = ActorView(line);
  const int slot = AircraftSlot(aircraft_id);
  const FoundList<int> squadrons = SquadronsNamed(form, AircraftSquadronIdView(aircraft_id));
  // Both an unknown squadron and an id without a slot are logged and dropped.
  if (squadrons.empty() || slot < 0) {
    LogEventLineProblem(form, "Damage to no aircraft of the campaign", line);
    return;
  }
  // An aircraft already lost in this mission (shot down, crashed or written off) stays lost once.
  if (form.ResultsPass.LostAircraft.count(aircraft_id) != 0) return;
  const std::string position = Trim(TextAfter(line, " at "));
  ReadWholeMetres(position);  // a damage line without a position cannot be placed: skipped
  bool written_off = false;
  for (const int s : squadrons) {
    const std::string name =
        FixPilotName(form, std::as_const(form.PilotRoster)[RosterIndex(s, slot)].RosterName.str());
    // Every squadron of the name is tried, and a write-off in any of them marks the whole aircraft
    // lost.
    if (RecordDamaged(form, name, position)) written_off = true;
  }
  if (written_off) form.ResultsPass.LostAircraft.insert(aircraft_id);
}

bool RecordDamaged(TMainForm& form, const std::string& pilot_name, const std::string& position) {
  bool written_off = false;
  const FoundList<RosterSlot> slots = RosterSlotsNamed(form, pilot_name);
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    SquadronEntry& squadron = form.SquadronTable[it->squadron];
    int distance = kUnmeasuredDistance;
    const std::string base_position = LocationPositionNamed(form, squadron.SquadronHomeBase.str());
    // A base without a known position keeps the unmeasured distance, which leads to a write-off.
    if (!base_position.empty()) {
      try {
        distance = GetDistance(base_position, position);
      } catch (const ConversionError&) {
        distance = kUnmeasuredDistance;
      }
    }
    // Kept only when the base is on the map and within 5000: a landing 1000 away is kept, one 6000
    // away is written off.
    if (BaseOffMap(form, squadron.SquadronHomeBase.str()) != "Y" && distance <= kWriteOffDistance) {
      continue;
    }
    StrToInt(TrimView(squadron.PlanesFlight));  // read first: a strength that is no number skips
    const ShortText& plane = squadron.TypeDescription;
    AppendEvent(
        form, pilot_name,
        ReplaceTextProcedure(form.Messages.Text(MessageSection::kEvents, 21), "<PLANE>", plane));
    form.NewsText +=
        ReplaceTextProcedure(form.Messages.Text(MessageSection::kNews, 29), "<PLANE>", plane) +
        std::string(kCrLf);
    if (pilot_name == form.PlayerName) {
      AppendPlayerLog(form, ReplaceTextProcedure(form.Messages.Text(MessageSection::kEvents, 5),
                                                 "<PLANE>", plane));
    }
    // Strength is lowered only after all messages are written, once per written-off slot.
    LowerStrength(form, it->squadron);
    written_off = true;
  }
  return written_off;
}

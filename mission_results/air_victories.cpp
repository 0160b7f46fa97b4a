/*
 * Credits air victories read from mission event lines to roster pilots and co-op gunners, and
 * writes the debrief, event, player-log and news text for them. StandardAirKill finds the victim's
 * squadron from its aircraft id and hands over to CreditStandardVictory. That function finds the
 * killer's squadrons and slot, calls TallyAirKill for each killer pilot, announces a fallen ace,
 * and in co-op also credits gunners. Dogfight lines name pilots directly and go straight to
 * TallyAirKill. Both paths share form.ResultsPass: its CreditedVictims set refuses a second credit
 * for one victim, and while the pass is active its description cache spares repeated class scans.
 */
#include "mission_results/air_victories.h"

#include <utility>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "campaign_setup/game_edition.h"
#include "mission_results/event_log_names.h"
#include "mission_results/event_text.h"
#include "mission_results/rank_awards.h"
#include "mission_results/roster_lookup.h"
#include "mission_results/squadron_country.h"
#include "platform/text_file.h"

namespace {

// The description of the aircraft class with this game name (the last one); empty when none.
std::string ScanAircraftDescription(const TMainForm& form, std::string_view wanted) {
  std::string description;
  // The loop runs through LastAircraftClass inclusive and does not stop at a match, so when
  // several classes share a game name the last one's description wins.
  for (int c = 0; c <= form.LastAircraftClass; ++c) {
    const AircraftClassEntry& type = form.AircraftClassTable[c];
    if (TrimView(type.ClassGameName) == wanted) description = type.ClassDescription;
  }
  return description;
}

// Within a results pass each type is looked for once: the classes do not change while it runs.
std::string AircraftDescription(TMainForm& form, const std::string& game_name) {
  const std::string_view wanted = TrimView(game_name);
  // Outside an active results pass nothing is cached, and every call scans the whole class table.
  if (!form.ResultsPass.Active) return ScanAircraftDescription(form, wanted);
  auto& known = form.ResultsPass.AircraftDescriptions;
  const std::string key(wanted);
  if (const auto found = known.find(key); found != known.end()) return found->second;
  // A miss stores even an empty description, so a type with no class is also scanned only once per
  // pass.
  return known[key] = ScanAircraftDescription(form, wanted);
}

std::string Text(const TMainForm& form, MessageSection section, int line) {
  return form.Messages.Text(section, line);
}

// The killer named after " by " in a dogfight or "AcesDogfight" line: "<name>:<aircraft>".
std::string DogfightKiller(TMainForm& form, std::string_view line) {
  const size_t by = line.find(" by");
  if (by == std::string::npos) return std::string();
  // The min keeps substr's start inside the line when " by" ends it, giving empty text instead of
  // an out_of_range throw. For "... by Bob:Spit at 10 20" the text after " at " is cut off, and
  // the part before ":" ("Bob") goes to FixPilotName.
  const std::string after = Trim(line.substr(std::min(line.size(), by + 4)));
  return FixPilotName(form, Trim(TextBefore(Trim(TextBefore(after, " at ")), ":")));
}

void CreditCrewmen(TMainForm& form, std::string_view killer_key, const std::string& victim_aircraft,
                   const std::string& victim_army) {
  for (int g = 1; g <= form.LastGunner; ++g) {
    GunnerEntry& gunner = form.GunnerTable[g];
    // Only named gunners whose squadron text plus seat text equals the killer key are credited.
    if (gunner.GunnerName.empty() || gunner.GunnerSquadron + gunner.GunnerSeat != killer_key) {
      continue;
    }
    const int squadron = LastSquadronNamed(form, gunner.GunnerSquadron);
    // When no squadron carries the gunner's squadron name, the army already stored on the gunner
    // is kept.
    if (squadron >= 0) gunner.GunnerArmy = form.SquadronTable[squadron].SquadronArmy;
    const std::string description = AircraftDescription(form, victim_aircraft);
    if (gunner.GunnerArmy != victim_army) {
      // A blank kill count starts at "001"; otherwise NextCount raises the stored count.
      gunner.GunnerKills = Trim(gunner.GunnerKills).empty() ? "001" : NextCount(gunner.GunnerKills);
      std::string text = ReplaceTextProcedure(Text(form, MessageSection::kDebrief, 2), "<VICTORY>",
                                              CountOrdinal(form, gunner.GunnerKills));
      text = ReplaceTextProcedure(std::move(text), "<PLANE>", description);
      form.Debrief.Caption += gunner.GunnerName + " " + text + std::string(kCrLf);
    } else {
      form.Debrief.Caption +=
          gunner.GunnerName + " " +
          ReplaceTextProcedure(Text(form, MessageSection::kDebrief, 16), "<TYPE>", description) +
          std::string(kCrLf);
    }
  }
}

}  // namespace

void TallyAirKill(TMainForm& form, const std::string& killer, const std::string& victim_aircraft,
                  const std::string& victim_army) {
  // The game id is checked even when the killer turns out to be empty and nothing is credited.
  if (TrimView(form.GameID).empty()) GameIDCheck(form);
  if (killer.empty()) return;
  const std::string description = AircraftDescription(form, victim_aircraft);
  const FoundList<RosterSlot> slots = RosterSlotsNamed(form, killer);
  // Each roster slot carrying the killer's name is credited, walking from the last found slot to
  // the first.
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    // Only a victory that counts reaches for a change of the pilot.
    const int entry = RosterIndex(it->squadron, it->slot);
    const PilotEntry& pilot = std::as_const(form.PilotRoster)[entry];
    const bool posted = PostInfo(form, it->squadron, it->slot);
    // Only an opposing army counts as a victory. An unknown victim army "" differs from every
    // non-empty squadron army, so it also counts.
    if (form.SquadronTable[it->squadron].SquadronArmy != victim_army) {
      RankAwardSetup(form, it->squadron);
      form.PilotRoster[entry].RosterKills = NextCount(pilot.RosterKills.str());
      const bool player = killer == form.PlayerName;
      // The kill count is raised for every matching slot, but text is written only for a posted
      // slot or for the player.
      if (!posted && !player) continue;
      const std::string event_text =
          ReplaceTextProcedure(Text(form, MessageSection::kEvents, 2), "<PLANE>", description);
      if (posted) {
        std::string text =
            ReplaceTextProcedure(Text(form, MessageSection::kDebrief, 2), "<VICTORY>",
                                 CountOrdinal(form, pilot.RosterKills.str()));
        text = ReplaceTextProcedure(std::move(text), "<PLANE>", description);
        AppendDebrief(form, it->squadron, pilot.RosterRank.str(), killer, text);
        AppendEvent(form, killer, event_text);
      }
      if (player) AppendPlayerLog(form, event_text);
    } else if (posted) {
      AppendDebrief(form, it->squadron, pilot.RosterRank.str(), killer,
                    Text(form, MessageSection::kDebrief, 3));
      AppendEvent(form, killer, Text(form, MessageSection::kEvents, 3));
    }
  }
}

namespace {

// StandardAirKill of the victim with this id, of the last squadron of its name (-1 for none, or
// for an id that names no slot).
void CreditStandardVictory(TMainForm& form, std::string_view line, const std::string& victim_army,
                           std::string_view victim_id, int victim_squadron) {
  const std::string_view killer_id = ActorView(TrimView(ViewAfter(line, " by ")));
  // An id holding "(" is used whole as the key; otherwise only its squadron part is used, matching
  // every squadron of that name.
  const std::string_view killer_key =
      Contains(killer_id, "(") ? killer_id : AircraftSquadronIdView(killer_id);

  const int victim_slot = AircraftSlot(victim_id);
  std::string victim_aircraft;
  if (victim_squadron >= 0) victim_aircraft = form.SquadronTable[victim_squadron].TypeGameName;
  // A non-empty victim id is recorded in the pass's credited set. When it is already there, the
  // line is logged and nobody is credited, gunners included. An empty id skips this check.
  if (!victim_id.empty() && !form.ResultsPass.CreditedVictims.insert(victim_id)) {
    LogEventLineProblem(form, "Victory over an aircraft already credited", line);
    return;
  }
  const PilotEntry* victim =
      victim_squadron >= 0
          ? &std::as_const(form.PilotRoster)[RosterIndex(victim_squadron, victim_slot)]
          : nullptr;
  // With no victim pilot the kill count is 0, which never triggers the ace news.
  const int victim_kills = victim ? StrToInt(TrimView(victim->RosterKills)) : 0;

  const int killer_slot = AircraftSlot(killer_id);
  for (const int s : SquadronsNamed(form, killer_key)) {
    // A killer id without a slot credits no roster pilot, but the co-op gunners below are still
    // reached.
    if (killer_slot < 0) break;
    const PilotEntry& killer = std::as_const(form.PilotRoster)[RosterIndex(s, killer_slot)];
    const std::string killer_name = FixPilotName(form, killer.RosterName.str());
    TallyAirKill(form, killer_name, victim_aircraft, victim_army);
    // Ace news needs more than four kills: a victim with 5 kills triggers it, one with 4 does not.
    if (victim == nullptr || victim_kills <= 4) continue;

    // An ace has fallen.
    RankAwardSetup(form, victim_squadron);
    const std::string victim_rank = RankNameOf(form, victim->RosterRank.str());
    RankAwardSetup(form, s);
    const std::string killer_rank = RankNameOf(form, killer.RosterRank.str());
    const std::string country =
        SquadronCountry(form, form.SquadronTable[victim_squadron].SquadronName.str());
    std::string news =
        ReplaceTextProcedure(Text(form, MessageSection::kNews, 26), "<COUNTRY>", country);
    news = ReplaceTextProcedure(std::move(news), "<ACE>", victim_rank + " " + victim->RosterName);
    news = ReplaceTextProcedure(std::move(news), "<PILOT>", killer_rank + " " + killer.RosterName);
    // A posted killer puts the news in the debrief and logs event 13; otherwise it goes to the
    // general news text.
    if (PostInfo(form, s, killer_slot)) {
      form.Debrief.Caption += news + std::string(kCrLf);
      std::string event =
          ReplaceTextProcedure(Text(form, MessageSection::kEvents, 13), "<COUNTRY>", country);
      event = ReplaceTextProcedure(std::move(event), "<ACE>", victim->RosterName);
      AppendEvent(form, killer_name, event);
    } else {
      form.NewsText += news + std::string(kCrLf);
    }
  }
  // Gunners are matched on the same killer key and are credited even when no roster pilot was.
  if (form.Coop.Checked) CreditCrewmen(form, killer_key, victim_aircraft, victim_army);
}

}  // namespace

void StandardAirKill(TMainForm& form, std::string_view line, const std::string& victim_army) {
  const std::string_view victim_id = ActorView(line);
  // Without a slot in the id the victim squadron is -1; otherwise it is the last squadron of that
  // name.
  const int victim_squadron =
      AircraftSlot(victim_id) < 0 ? -1 : LastSquadronNamed(form, AircraftSquadronIdView(victim_id));
  CreditStandardVictory(form, line, victim_army, victim_id, victim_squadron);
}

void StandardAirKill(TMainForm& form, std::string_view line, const ShotDownVictim& victim) {
  // The victim already resolved while the loss was recorded is reused, so no second lookup is
  // made.
  CreditStandardVictory(form, line, victim.army, victim.id, victim.squadron);
}

void DogFightAirKill(TMainForm& form, std::string_view line, const std::string& victim_army) {
  const std::string killer = DogfightKiller(form, line);
  // The victim's aircraft is the text between the first ":" and "shot down".
  const std::string victim_aircraft = Trim(TextBefore(TextAfter(line, ":"), "shot down"));
  // The victim key is the victim's fixed pilot name with a "dogfight:" prefix, checked in the same
  // credited set as standard ids.
  const std::string victim_key = "dogfight:" + FixPilotName(form, Trim(TextBefore(line, ":")));
  if (!form.ResultsPass.CreditedVictims.insert(victim_key)) {
    LogEventLineProblem(form, "Victory over an aircraft already credited", line);
    return;
  }
  TallyAirKill(form, killer, victim_aircraft, victim_army);
}

/*
 * Reads the seat lines of the game's event log and moves pilot records in the roster to match who
 * sat where. StandardSeat handles a pilot seat "(0)": it finds the squadron and slot, swaps the
 * named pilot's record into that slot or starts a new human career there (sending a displaced "^"
 * pilot to the gunner table), counts the sortie and, on-line, posts a debriefing line.
 * CoopCrewSeat moves any roster pilot of the crewman's name to the gunner table and records or
 * updates the crewman's gunner entry. DogFightSeat moves a pilot's record to a squadron that flies
 * his aircraft from a base near his seat. The functions share the form's roster, its gunner table
 * and the ResultsPass sets; PostedDebriefLines keeps a line from being posted twice in one pass.
 */
#include "mission_results/seat_assignment.h"

#include <utility>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_results/event_log_names.h"
#include "mission_results/event_text.h"
#include "mission_results/name_lists.h"
#include "mission_results/new_pilots.h"
#include "mission_results/rank_awards.h"
#include "mission_results/roster_lookup.h"

namespace {

// CoopCrewSeat accepts crew seat numbers from 1 up to this.
constexpr int kLastCrewSeat = 10;
constexpr int kDogfightBaseReach = 10000;  // metres between a seat and the squadron's base

// A fresh human career whose rank is "0" when player ranks are tracked and "9" (untracked, see
// UntrackedRankRule) otherwise.
PilotEntry NewHumanPilot(const TMainForm& form, const std::string& name) {
  PilotEntry pilot;
  StartHumanCareer(pilot, name);
  pilot.RosterRank = form.TrackPlayerRanks.Checked ? "0" : "9";
  return pilot;
}

// The pilot's own record moves; the skin and the seat flag stay with the slot.
void SwapPilotRecords(PilotEntry& a, PilotEntry& b) {
  // A second swap restores both records; StandardSeat makes one swap, putting the named pilot into
  // the seat and the seat's former pilot into the named pilot's old slot.
  std::swap(a.RosterName, b.RosterName);
  std::swap(a.RosterMarker, b.RosterMarker);
  std::swap(a.RosterKills, b.RosterKills);
  std::swap(a.RosterSorties, b.RosterSorties);
  std::swap(a.RosterGroundKills, b.RosterGroundKills);
  std::swap(a.RosterRank, b.RosterRank);
  std::swap(a.RosterMedalCount, b.RosterMedalCount);
  std::swap(a.RosterPhoto, b.RosterPhoto);
  std::swap(a.RosterNoseArt, b.RosterNoseArt);
  std::swap(a.RosterHomeTown, b.RosterHomeTown);
  std::swap(a.RosterBirthDate, b.RosterBirthDate);
}

// Copies the carried fields of a pilot record into the slot (the dogfight seat's sweeps).
void TakeCarriedRecord(PilotEntry& slot, const PilotEntry& carried) {
  // Name and marker are not copied: DogFightSeat sets both itself before calling.
  slot.RosterPhoto = carried.RosterPhoto;
  slot.RosterNoseArt = carried.RosterNoseArt;
  slot.RosterRank = carried.RosterRank;
  slot.RosterMedalCount = carried.RosterMedalCount;
  slot.RosterGroundKills = carried.RosterGroundKills;
  slot.RosterKills = carried.RosterKills;
  slot.RosterSorties = carried.RosterSorties;
  slot.RosterBirthDate = carried.RosterBirthDate;
  slot.RosterHomeTown = carried.RosterHomeTown;
}

// A new crewman record at the end of the gunner table; nullptr when the table is full.
GunnerEntry* AddGunner(TMainForm& form) {
  // LastGunner is the index of the last used entry, so the new one is LastGunner + 1 and must stay
  // below kGunnerCapacity; with a capacity of 100, LastGunner 98 gives entry 99, and at 99 the
  // table is full.
  if (form.LastGunner + 1 >= kGunnerCapacity) {
    ErrorLog(form, "The gunner table is full; a crewman is left out.");
    return nullptr;
  }
  ++form.LastGunner;
  // Cleared, so nothing of an earlier entry at that index stays with the new crewman.
  form.GunnerTable[form.LastGunner] = GunnerEntry{};
  return &form.GunnerTable[form.LastGunner];
}

// A gunner entry carries the career a pilot leaves the roster with; the caller names the seat,
// the squadron and the man.
void TakeCareer(GunnerEntry& gunner, const PilotEntry& pilot) {
  gunner.GunnerKills = pilot.RosterKills;
  gunner.GunnerGroundKills = pilot.RosterGroundKills;
  gunner.GunnerSorties = pilot.RosterSorties;
  gunner.GunnerRank = pilot.RosterRank;
  gunner.GunnerMedalCount = pilot.RosterMedalCount;
  gunner.GunnerBirthDate = pilot.RosterBirthDate;
  gunner.GunnerCity = pilot.RosterHomeTown;
  gunner.GunnerPhoto = pilot.RosterPhoto;
}

void CountSortie(PilotEntry& pilot) {
  // A seat flag of "0" means no sortie counted yet; setting it to "1" makes a pilot named on
  // several seat lines count one sortie until the flag is back at "0".
  if (pilot.RosterSeat != "0") return;
  pilot.RosterSorties = NextCount(pilot.RosterSorties.str());
  pilot.RosterSeat = "1";
}

// Fields of the wrong width get defaults: counts must be three characters, birth year four, rank
// and medal count one, home town at least three; sorties "7", for example, become "000".
void RepairSeatGunner(GunnerEntry& gunner) {
  const auto length = [](const std::string& text) { return Trim(text).size(); };
  if (length(gunner.GunnerSorties) != 3) gunner.GunnerSorties = "000";
  if (length(gunner.GunnerKills) != 3) gunner.GunnerKills = "000";
  if (length(gunner.GunnerGroundKills) != 3) gunner.GunnerGroundKills = "000";
  if (length(gunner.GunnerCity) < 3) gunner.GunnerCity = "Unknown";
  if (length(gunner.GunnerBirthDate) != 4) gunner.GunnerBirthDate = "1920";
  if (length(gunner.GunnerRank) != 1) gunner.GunnerRank = "0";
  if (length(gunner.GunnerMedalCount) != 1) gunner.GunnerMedalCount = "0";
  // Compared in lower case, so any photo path containing "DGen" in any case is kept.
  std::string photo = Trim(gunner.GunnerPhoto);
  for (char& c : photo) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (photo.empty() || !Contains(photo, "dgen")) gunner.GunnerPhoto = "DGen\\Photo";
}

// The name of a seat line: the text after `token` up to " at ", trimmed and made safe.
std::string SeatName(TMainForm& form, std::string_view line, const std::string& token) {
  // For "... seat occupied by Smith at 100 200" with token "seat occupied by" the name is "Smith"
  // before FixPilotName.
  return FixPilotName(form, Trim(TextBefore(TextAfter(line, token), " at ")));
}

void PostPilotSeat(TMainForm& form, int squadron, int slot, const std::string& name) {
  // Posting happens only in coop or dogfight play, and only when PostInfo accepts the slot.
  if (!form.Coop.Checked && !form.Dogfight.Checked) return;
  if (!PostInfo(form, squadron, slot)) return;
  RankAwardSetup(form, squadron);
  const SquadronEntry& unit = form.SquadronTable[squadron];
  const std::string rank = RankNameOf(
      form, std::as_const(form.PilotRoster)[RosterIndex(squadron, slot)].RosterRank.str());
  const std::string line = rank + " " + name + " " +
                           ReplaceTextProcedure(form.Messages.Text(MessageSection::kDebrief, 13),
                                                "<SQUAD>", unit.SquadronFullName);
  // insert answers false for a line already posted this pass; then neither the debriefing line nor
  // the event is repeated.
  if (!form.ResultsPass.PostedDebriefLines.insert(line).second) return;
  form.Debrief.Caption += line + "\r\n";
  AppendEvent(form, name,
              ReplaceTextProcedure(form.Messages.Text(MessageSection::kEvents, 12), "<SQUAD>",
                                   unit.SquadronFullName));
}

bool Within(const std::string& a, const std::string& b, int metres) {
  return GetDistance(a, b) <= metres;
}

// The position of the squadron's base, or `fallback` when no location has its name.
std::string BasePosition(TMainForm& form, int squadron, const std::string& fallback) {
  const std::string position =
      LocationPositionNamed(form, form.SquadronTable[squadron].SquadronHomeBase.str());
  return position.empty() ? fallback : position;
}

void UntrackedRankRule(TMainForm& form, PilotEntry& pilot) {
  // Only a "9" changes: it becomes "0" for a pilot not marked "^", and for a "^" pilot as well
  // when player ranks are tracked.
  if (pilot.RosterRank != "9") return;
  if (pilot.RosterMarker != "^" || form.TrackPlayerRanks.Checked) pilot.RosterRank = "0";
}

}  // namespace

void StandardSeat(TMainForm& form, std::string_view line) {
  const size_t pilot_seat = line.find("(0)");
  const size_t bracket = line.find('(');
  // The two characters before "(0)" belong to the aircraft, so the squadron id is the text before
  // them; both positions must be at least 2 for the substrings below.
  if (pilot_seat == std::string::npos || bracket < 2 || pilot_seat < 2) {
    LogEventLineProblem(form, "Seat line without an aircraft", line);
    return;
  }
  const std::string squadron_id = Trim(line.substr(0, pilot_seat - 2));
  const int slot = AircraftSlot(line.substr(0, bracket));
  if (slot < 0) {
    LogEventLineProblem(form, "Seat line names no roster slot", line);
    return;
  }
  const int squadron = LastSquadronNamed(form, squadron_id);
  if (squadron < 0) {
    LogEventLineProblem(form, "Seat line names no squadron of the campaign", line);
    return;
  }
  std::string name = Trim(TextBefore(TextAfter(line, "(0) seat occupied by"), " at "));
  // "Player" in the log stands for the form's player name.
  if (name == "Player") name = form.PlayerName;
  name = FixPilotName(form, name);

  PilotEntry& seat = form.PilotRoster[RosterIndex(squadron, slot)];
  const FoundList<RosterSlot> present = RosterSlotsNamed(form, name);
  if (!present.empty()) {
    // When several slots carry the name, the last one found is moved.
    const RosterSlot from = present.back();
    // A pilot already in this slot is left where he is.
    if (from.squadron != squadron || from.slot != slot) {
      SwapPilotRecords(seat, form.PilotRoster[RosterIndex(from.squadron, from.slot)]);
      RosterNameChanged(form, from.squadron, from.slot);
      RosterNameChanged(form, squadron, slot);
    }
  } else if (!form.Dogfight.Checked && !name.empty()) {
    // A pilot new to the campaign; whoever sat in the slot leaves with the scratch record.
    PilotEntry scratch = NewHumanPilot(form, name);
    SwapPilotRecords(seat, scratch);
    RosterNameChanged(form, squadron, slot);
    // After the swap scratch holds the seat's former occupant; an empty name means the slot was
    // vacant.
    if (!scratch.RosterName.empty()) {
      ErrorLog(form, name + ", new to the campaign, takes the seat of " + scratch.RosterName +
                         " in " + form.SquadronTable[squadron].SquadronName +
                         ", who leaves the roster" +
                         (scratch.RosterMarker == "^" ? " for the crews." : "."));
    }
    // Only a "^" occupant keeps his career, as a gunner entry without a seat.
    if (scratch.RosterMarker == "^") {
      if (GunnerEntry* gunner = AddGunner(form)) {
        TakeCareer(*gunner, scratch);
        gunner->GunnerName = scratch.RosterName;
        gunner->GunnerSquadron = form.SquadronTable[squadron].SquadronName;
      }
    }
  }
  CountSortie(seat);
  PostPilotSeat(form, squadron, slot, name);
}

void CoopCrewSeat(TMainForm& form, std::string_view line) {
  const size_t bracket = line.find('(');
  // npos is checked on its own because it passes the "< 2" test.
  if (bracket == std::string::npos || bracket < 2) {
    LogEventLineProblem(form, "Crew seat line without an aircraft", line);
    return;
  }
  const int seat_number = SeatNumber(line);
  if (seat_number < 1 || seat_number > kLastCrewSeat) {
    LogEventLineProblem(form, "Crew seat outside the aircraft's seats", line);
    return;
  }
  const std::string squadron_id = Trim(line.substr(0, bracket - 2));
  // With "01" before the bracket and seat 2 the seat text is "01(2)".
  const std::string seat_text =
      std::string(line.substr(bracket - 2, 2)) + "(" + IntToStr(seat_number) + ")";
  const std::string name = SeatName(form, line, "seat occupied by");
  const int squadron = LastSquadronNamed(form, squadron_id);
  if (squadron < 0) {
    LogEventLineProblem(form, "Crew seat line names no squadron of the campaign", line);
    return;
  }

  // A roster pilot flying as a crewman leaves the roster for the gunner table.
  for (const RosterSlot& pilot_slot : RosterSlotsNamed(form, name)) {
    // Each slot of the name is reset to a new pilot (stats, start rank, name check, marker " "),
    // so the man lives on only as a gunner.
    PilotEntry& pilot = form.PilotRoster[RosterIndex(pilot_slot.squadron, pilot_slot.slot)];
    if (GunnerEntry* gunner = AddGunner(form)) {
      gunner->GunnerSeat = seat_text;
      gunner->GunnerName = name;
      gunner->GunnerSquadron = squadron_id;
      TakeCareer(*gunner, pilot);
    }
    NewPilotStats(form, pilot_slot.squadron, pilot_slot.slot);
    pilot.RosterRank = StartRank(form, pilot_slot.squadron, pilot_slot.slot);
    PilotNameCheck(form, pilot_slot.squadron, pilot_slot.slot);
    pilot.RosterMarker = " ";
    RosterNameChanged(form, pilot_slot.squadron, pilot_slot.slot);
  }

  GunnerEntry* gunner = nullptr;
  // The latest entry with the name is reused, so a crewman flying again updates his one record
  // instead of adding another.
  for (int g = form.LastGunner; g >= 1 && gunner == nullptr; --g) {
    if (form.GunnerTable[g].GunnerName == name) gunner = &form.GunnerTable[g];
  }
  if (gunner == nullptr) gunner = AddGunner(form);
  if (gunner == nullptr) return;
  gunner->GunnerSeat = seat_text;
  gunner->GunnerName = name;
  gunner->GunnerSquadron = squadron_id;
  RankAwardSetup(form, squadron);
  RepairSeatGunner(*gunner);

  const SquadronEntry& unit = form.SquadronTable[squadron];
  std::string text = ReplaceTextProcedure(form.Messages.Text(MessageSection::kDebrief, 18),
                                          "<SQUAD>", unit.SquadronFullName);
  text = ReplaceTextProcedure(std::move(text), "<PLANE>", unit.TypeDescription);
  const std::string debrief_line = name + " " + text;
  // A repeated seat line in one pass stops here, so the crewman's sortie below is counted once.
  if (!form.ResultsPass.PostedDebriefLines.insert(debrief_line).second) return;
  form.Debrief.Caption += debrief_line + "\r\n";
  // Sorties that are not a number become "000"; otherwise NextCount advances them.
  gunner->GunnerSorties =
      StrToIntDef(Trim(gunner->GunnerSorties), -1) < 0 ? "000" : NextCount(gunner->GunnerSorties);
}

void DogFightSeat(TMainForm& form, std::string_view line) {
  const std::string name = SeatName(form, line, " by ");
  // The aircraft is the text after the first ":" up to "(0)".
  const std::string aircraft = Trim(TextBefore(TextAfter(line, ":"), "(0)"));
  const std::string position = Trim(TextAfter(line, " at "));
  if (name.empty()) {
    LogEventLineProblem(form, "Dogfight seat line without a pilot", line);
    return;
  }
  ReadWholeMetres(position);  // a seat without a position is no seat: the line is skipped

  // A pilot taking a seat starts a new sortie: his next loss is a loss again.
  form.ResultsPass.LostAircraft.erase("dogfight:" + name);
  form.ResultsPass.CreditedVictims.erase("dogfight:" + name);

  // Starts as a new career; it is replaced by the record of each slot the pilot leaves, so the
  // last one swept is carried.
  PilotEntry carried = NewHumanPilot(form, name);
  bool found = false;
  std::vector<RosterSlot> touched;
  // From the last squadron down, as the pilot's slots are swept.
  const FoundList<RosterSlot> named = RosterSlotsNamed(form, name);
  // A slot stays when its squadron flies the seat's aircraft from a base within reach. found ends
  // as the outcome of the last slot swept, the first in list order: for slots in squadrons 2 and
  // 5, 5 moved and 2 kept leaves found true and nothing placed.
  for (auto it = named.rbegin(); it != named.rend(); ++it) {
    const SquadronEntry& unit = form.SquadronTable[it->squadron];
    PilotEntry& pilot = form.PilotRoster[RosterIndex(it->squadron, it->slot)];
    found = true;
    if (aircraft == unit.TypeGameName &&
        Within(position, BasePosition(form, it->squadron, position), kDogfightBaseReach)) {
      continue;
    }
    // Copied before the slot is reset, marked "^" so the placed record is a human pilot's.
    carried = pilot;
    carried.RosterMarker = "^";
    found = false;
    NewPilotStats(form, it->squadron, it->slot);
    PilotNameCheck(form, it->squadron, it->slot);
    RosterNameChanged(form, it->squadron, it->slot);
    touched.push_back(*it);
    AppendEvent(form, pilot.RosterName.str(), form.Messages.Text(MessageSection::kEvents, 14));
  }

  if (!found) {
    bool placed = false;
    // The first squadron in table order that flies the aircraft from a base within reach gets the
    // pilot in its first slot not marked "^"; that slot's occupant is overwritten, not moved.
    for (int s = 0; s <= form.LastSquadron && !placed; ++s) {
      const SquadronEntry& unit = form.SquadronTable[s];
      if (unit.TypeGameName != aircraft) continue;
      if (!Within(BasePosition(form, s, position), position, kDogfightBaseReach)) continue;
      for (int slot = 0; slot < kPilotSlotsPerSquadron && !placed; ++slot) {
        PilotEntry& pilot = form.PilotRoster[RosterIndex(s, slot)];
        if (pilot.RosterMarker == "^") continue;
        pilot.RosterMarker = "^";
        pilot.RosterName = name;
        TakeCarriedRecord(pilot, carried);
        RosterNameChanged(form, s, slot);
        touched.push_back({s, slot});
        placed = true;
      }
    }
  }

  // Ranks not tracked ("9") become "0" where the rules say so; the rule is applied to the
  // whole roster once per pass and afterwards to the slots this line changed.
  if (!form.ResultsPass.Active || !form.ResultsPass.RankSweepDone) {
    for (int s = 0; s <= form.LastSquadron; ++s) {
      for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
        // Only a rank the rule may change reaches for a change of the pilot.
        if (std::as_const(form.PilotRoster)[RosterIndex(s, slot)].RosterRank != "9") continue;
        UntrackedRankRule(form, form.PilotRoster[RosterIndex(s, slot)]);
      }
    }
    // Set only while a pass is active, so a call outside a pass always sweeps the whole roster.
    form.ResultsPass.RankSweepDone = form.ResultsPass.Active;
  } else {
    for (const RosterSlot& at : touched) {
      UntrackedRankRule(form, form.PilotRoster[RosterIndex(at.squadron, at.slot)]);
    }
  }
  // Every slot now holding the name has its sortie counted, each once by its seat flag.
  for (const RosterSlot& at : RosterSlotsNamed(form, name)) {
    CountSortie(form.PilotRoster[RosterIndex(at.squadron, at.slot)]);
  }
}

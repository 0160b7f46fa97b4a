// The order of the pilots in their squadrons: PilotSort, PilotSortThenSave and PilotSwap of
// pilot_roster.h.

#include <array>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/text.h"
#include "mission_results/exchange_order.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/roster_save.h"

namespace {

PilotEntry& PilotAt(TMainForm& form, int squadron, int slot) {
  return form.PilotRoster[RosterIndex(squadron, slot)];
}

// The same for a look that changes nothing: the pilot is not reached for a change.
const PilotEntry& PilotAsIs(const TMainForm& form, int squadron, int slot) {
  return std::as_const(form.PilotRoster)[RosterIndex(squadron, slot)];
}

// What PilotSwap exchanges: everything of a pilot but the seat of his slot, each field of `a`
// handed to `pair` with the same field of `b`, one statement per field.
template <typename Pair>
void ForEachPilotField(PilotEntry& a, PilotEntry& b, Pair pair) {
  pair(a.RosterName, b.RosterName);
  pair(a.RosterMarker, b.RosterMarker);
  pair(a.RosterKills, b.RosterKills);
  pair(a.RosterSorties, b.RosterSorties);
  pair(a.RosterGroundKills, b.RosterGroundKills);
  pair(a.RosterRank, b.RosterRank);
  pair(a.RosterMedalCount, b.RosterMedalCount);
  pair(a.RosterPhoto, b.RosterPhoto);
  pair(a.RosterNoseArt, b.RosterNoseArt);
  pair(a.RosterBirthDate, b.RosterBirthDate);
  pair(a.RosterHomeTown, b.RosterHomeTown);
  pair(a.RosterSkin, b.RosterSkin);
}

SlotOrder UnchangedOrder() {
  SlotOrder order;
  std::iota(order.begin(), order.end(), 0);
  return order;
}

// Every field PilotSwap exchanges moved from `from` to `to`.
void MovePilot(PilotEntry& to, PilotEntry& from) {
  ForEachPilotField(to, from,
                    [](auto& to_field, auto& from_field) { to_field = std::move(from_field); });
}

// Slot k of the squadron takes the pilot of slot order[k]. Along each cycle of the order the
// first pilot steps out, every slot takes its pilot and the last slot the one who stepped out:
// each field moves once per slot, where exchanges would move it three times.
// What was found of every pilot of the squadron alike (each line reads back, a save leaves each
// as he is) holds of them in any order: it is kept across the moves.
void PutInOrder(TMainForm& form, int squadron, const SlotOrder& order) {
  if (order == UnchangedOrder()) return;
  RosterLoadMarks& marks = form.RosterLoads;
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  const bool lines_read_back = marks.lines_read_back.Holds(roster, squadron);
  const bool save_left = marks.save_left.Holds(roster, squadron);
  const std::span<PilotEntry, kPilotSlotsPerSquadron> pilots =
      SquadronPilots(form.PilotRoster, squadron);
  std::array<bool, kPilotSlotsPerSquadron> placed{};
  PilotEntry stepped_out;  // its seat is never used
  for (int start = 0; start < kPilotSlotsPerSquadron; ++start) {
    if (placed[start] || order[start] == start) continue;
    MovePilot(stepped_out, pilots[start]);
    int slot = start;
    placed[start] = true;
    for (; order[slot] != start; slot = order[slot]) {
      MovePilot(pilots[slot], pilots[order[slot]]);
      placed[order[slot]] = true;
    }
    MovePilot(pilots[slot], stepped_out);
  }
  if (lines_read_back) marks.lines_read_back.Note(roster, squadron);
  if (save_left) marks.save_left.Note(roster, squadron);
}

ExchangeRule RuleOf(const TMainForm& form) {
  if (form.Coop.Checked) return ExchangeRule::kMarker;
  if (form.Dogfight.Checked) return ExchangeRule::kSeniorityThenMarker;
  return ExchangeRule::kSeniority;
}

// The order of the squadron's pilots as they stand, pilots of equal standing by `places`; no
// pilot moves yet.
SlotOrder ExchangeOrder(const TMainForm& form, int squadron, const SlotOrder& places) {
  const auto pilots = form.PilotRoster.ReadRun(RosterIndex(squadron, 0), kPilotSlotsPerSquadron);
  SquadronStandings standings;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    const PilotEntry& pilot = pilots[static_cast<size_t>(slot)];
    standings[slot] = {pilot.RosterRank, pilot.RosterKills, pilot.RosterMarker, places[slot]};
  }
  return ExchangeOrder(standings, RuleOf(form));
}

// Whether the exchanges tell the two pilots apart: by what the rule compares, and only that.
bool SameStanding(const PilotEntry& a, const PilotEntry& b, ExchangeRule rule) {
  const auto seniority = [&] {
    return a.RosterRank == b.RosterRank && a.RosterKills == b.RosterKills;
  };
  const auto marker = [&] { return a.RosterMarker == b.RosterMarker; };
  switch (rule) {
    case ExchangeRule::kSeniority:
      return seniority();
    case ExchangeRule::kMarker:
      return marker();
    case ExchangeRule::kSeniorityThenMarker:
      return seniority() && marker();
  }
  return false;
}

// From the order of seniority to the flights: each flight is led by one of the four most
// senior pilots, with the next ones as their wingmen.
void FormFlights(const TMainForm& form, int squadron, SlotOrder& order) {
  constexpr std::array<std::pair<int, int>, 9> kExchanges{
      {{1, 4}, {2, 8}, {3, 12}, {7, 9}, {6, 5}, {14, 15}, {5, 10}, {9, 14}, {1, 2}}};
  constexpr std::array<std::pair<int, int>, 4> kThreePlaneExchanges{
      {{2, 3}, {6, 7}, {10, 11}, {14, 15}}};
  for (const auto& [a, b] : kExchanges) std::swap(order[a], order[b]);
  if (form.SquadronTable[squadron].PlanesExtra != 3) return;
  for (const auto& [a, b] : kThreePlaneExchanges) std::swap(order[a], order[b]);
}

// The last slot of squadron 0 that holds the player's name; -1 when none does.
int PlayerSlot(const TMainForm& form) {
  int found = -1;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    if (PilotAsIs(form, 0, slot).RosterName == form.PlayerName) found = slot;
  }
  return found;
}

// Where each slot's pilot stands among the pilots of equal standing, the lower place first, so
// that they keep their order. Off-line the flights were formed from the order of seniority: a
// slot's place is the place in that order its pilot was taken from. The player leads his
// equals, so that the slot he flies in follows from the standings alone and a squadron in order
// stays so. On-line the flights are the order itself.
SlotOrder PlacesAmongEquals(TMainForm& form, int squadron, bool online) {
  SlotOrder places = UnchangedOrder();
  if (online) return places;
  FormFlights(form, squadron, places);
  if (squadron == 0) {
    if (const int player_slot = PlayerSlot(form); player_slot >= 0) places[player_slot] = -1;
  }
  return places;
}

bool MessageIs(const TMainForm& form, const std::string& text, int briefs_line) {
  const std::string& brief = form.Messages.Text(MessageSection::kBriefs, briefs_line);
  return !brief.empty() && text == brief;
}

// The last slot of squadron 0 that flies in the coming mission, by its flights and planes.
int LastFlyingSlot(TMainForm& form, int player_slot) {
  const SquadronEntry& unit = form.SquadronTable[0];
  const int extra = unit.PlanesExtra;
  const TinyText& flight = unit.PlanesFlight;
  int last = 4 * form.FlightsPerSquadron - 5 + extra;
  if ((MessageIs(form, unit.SquadronMissionType.str(), 12) ||
       MessageIs(form, unit.SquadronMissionType.str(), 23)) &&
      last > 3) {
    last = 3;
  }
  if (last > StrToIntDef(Trim(flight), 0) - 1) last = extra - 1;
  const int p = player_slot;
  if (extra == 3 && (p == 3 || p == 7 || p > 10)) last = 2;
  if (extra == 2 && p > 1) last = 1;
  if (extra == 1 && p > 1) last = 0;
  if (flight == "3" && p > 1) last = 2;
  if (flight == "2" && p > 1) last = 1;
  if (flight == "1" && p > 0) last = 0;
  if (unit.SquadronTaskCode == "3" && p > 1 && unit.SquadronRole != "1") last = 0;
  if (Contains(unit.SquadronClass, "FW_190A8MSTL")) last = 0;
  return last;
}

// Off-line the player moves up into a slot that flies, in place of the first pilot there who
// does not outrank him.
int PlacePlayer(TMainForm& form, int player_slot) {
  const int last = LastFlyingSlot(form, player_slot);
  // Without a flight size (squadron management) no slot is known to fly: he stays.
  if (last < 0 || last >= player_slot) return player_slot;
  const TinyText& rank = PilotAsIs(form, 0, player_slot).RosterRank;
  int target = last;
  for (int slot = 0; slot <= last; ++slot) {
    if (PilotAsIs(form, 0, slot).RosterRank <= rank) {
      target = slot;
      break;
    }
  }
  PilotSwap(form, 0, 0, target, player_slot);
  return target;
}

// Flights smaller than four planes: the player takes a slot of the first flight that flies.
void FitPlayerToFlightSize(TMainForm& form, int player_slot) {
  const SquadronEntry& unit = form.SquadronTable[0];
  int p = player_slot;
  const auto exchange = [&](int slot) {
    PilotSwap(form, 0, 0, p, slot);
    p = slot;
  };
  if (unit.PlanesExtra == 3 && (p == 3 || p == 7 || p > 10)) exchange(2);
  if (unit.PlanesExtra == 2 && p > 1) exchange(1);
  if (unit.PlanesExtra == 1 && p > 1) exchange(0);
  if (unit.PlanesFlight == "3" && p > 1) exchange(2);
  if (unit.PlanesFlight == "2" && p > 1) exchange(1);
  if (unit.PlanesFlight == "1" && p > 0) exchange(0);
  if (Contains(unit.SquadronClass, "FW_190A8MSTL")) exchange(0);
}

// The player's rank code as a number, while squadron 0 holds him.
std::optional<int> PlayerRank(TMainForm& form) {
  const int player_slot = PlayerSlot(form);
  if (player_slot < 0) return std::nullopt;
  return StrToIntDef(Trim(PilotAsIs(form, 0, player_slot).RosterRank), 0);
}

}  // namespace

void PilotSwap(TMainForm& form, int squadron1, int squadron2, int slot1, int slot2) {
  if (squadron1 == squadron2 && slot1 == slot2) return;
  PilotEntry& a = PilotAt(form, squadron1, slot1);
  PilotEntry& b = PilotAt(form, squadron2, slot2);
  ForEachPilotField(a, b, [](auto& a_field, auto& b_field) { std::swap(a_field, b_field); });
}

namespace {

// Squadron 0 as the sort found it, to be put back when the sort and the player's placement only
// moved pilots among slots of pilots of equal standing and left the player where he was.
class SquadronBeforeSort {
 public:
  explicit SquadronBeforeSort(TMainForm& form) : player_slot_(PlayerSlot(form)) {
    const PilotRosterType& roster = std::as_const(form.PilotRoster);
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      pilots_[slot] = roster[RosterIndex(0, slot)];
    }
  }
  void PutBackIfInOrder(TMainForm& form, ExchangeRule rule) {
    if (PlayerSlot(form) != player_slot_) return;
    const PilotRosterType& roster = std::as_const(form.PilotRoster);
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      if (!SameStanding(roster[RosterIndex(0, slot)], pilots_[slot], rule)) return;
    }
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      MovePilot(PilotAt(form, 0, slot), pilots_[slot]);
    }
  }

 private:
  int player_slot_;
  std::array<PilotEntry, kPilotSlotsPerSquadron> pilots_;
};

// Every squadron put in order and added to `save`, which is left unwritten. A squadron whose
// pilots stand in the order the sort gives them already keeps them where they are: pilots of
// equal standing are not moved among themselves, as the order keeps their places among equals
// (PlacesAmongEquals), and an order that moves only equals is then no move at all.
void SortInto(TMainForm& form, RosterSave& save) {
  // Each squadron is saved right after it is put in order, while its pilots are at hand. The
  // sorting draws nothing at random and reads no other squadron, and the repairs of the save
  // change only their own squadron, so the files and draws are those of a save made after all
  // the sorting. Squadron 0 takes the player into his slot before it is saved; the rank code
  // he had before that is the one the squadrons after it leave as the player's rank.
  const bool online = form.Coop.Checked || form.Dogfight.Checked;
  const int first = form.SquadronManagement.Checked ? 1 : 0;
  const ExchangeRule rule = RuleOf(form);
  std::optional<int> sorted_player_rank;
  // Held for squadron 0 only. Made once out here: a fresh one for each squadron would be cleared
  // whole, sixteen pilots' room, at each.
  std::optional<SquadronBeforeSort> unsorted;
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    if (squadron == 0) unsorted.emplace(form);
    if (squadron >= first) {
      if (form.SquadronTable[squadron].PlanesExtra < 1) FlightSizeCheck(form, squadron);
      SlotOrder order = ExchangeOrder(form, squadron, PlacesAmongEquals(form, squadron, online));
      // The player's slot is read from squadron 0 as the exchanges left it.
      if (squadron == 0) {
        PutInOrder(form, squadron, order);
        order = UnchangedOrder();
      }
      const std::optional<int> player_rank = squadron == 0 ? PlayerRank(form) : sorted_player_rank;
      if (player_rank) form.PlayerRankIndex = *player_rank;
      if (!online) FormFlights(form, squadron, order);
      PutInOrder(form, squadron, order);
    }
    if (squadron == 0) {
      sorted_player_rank = PlayerRank(form);
      if (int player_slot = PlayerSlot(form); player_slot >= 0) {
        if (!online) player_slot = PlacePlayer(form, player_slot);
        FitPlayerToFlightSize(form, player_slot);
      }
      if (unsorted) unsorted->PutBackIfInOrder(form, rule);
      unsorted.reset();
    }
    save.AddSquadron(form, squadron);
  }
}

// A slot of a named squadron that holds no pilot: a repair would draw one for it.
bool AnySlotWithoutName(const TMainForm& form) {
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    if (form.SquadronTable[squadron].SquadronName.empty()) continue;
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      if (form.PilotRoster[RosterIndex(squadron, slot)].RosterName.empty()) return true;
    }
  }
  return false;
}

}  // namespace

void PilotSort(TMainForm& form, RosterFiles files) {
  RosterSave save;
  SortInto(form, save);
  save.Write(form, 0, files);
}

void PilotSortThenSave(TMainForm& form) {
  // The save right after the sort writes the same files over the sort's, and nothing reads them
  // in between. It finds every slot as the sort's repairs left it, so its own repairs change
  // nothing and draw nothing, unless a slot is still without a name: only then is it made.
  RosterSave sorted;
  SortInto(form, sorted);
  // A roster whose files hold it as the save would write them is not saved: the files would be
  // written as they are.
  if (sorted.HoldsPilots() && RosterFilesAsSaved(form, &sorted)) return;
  if (sorted.HoldsPilots() && !AnySlotWithoutName(form)) {
    sorted.Write(form, 0);
    return;
  }
  if (!sorted.HoldsPilots()) sorted.Write(form, 0);  // only tells that nothing was saved
  SavePilot(form, 0);
}

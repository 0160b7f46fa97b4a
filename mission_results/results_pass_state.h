#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "campaign_data/nearest_location.h"
#include "mission_results/bridge_routes.h"
#include "mission_results/name_table.h"
#include "mission_results/pass_name_set.h"
#include "mission_results/rank_awards.h"

class TMainForm;

// Table indexes filed under a name, each list in ascending index order. Most names are filed
// under one index, which is kept in the table itself; a second index gives the name a list.
class PassNameIndex {
 public:
  void Clear();
  void Reserve(size_t names, size_t characters) { entries_.Reserve(names, characters); }
  // The entry the name is filed under, which NameOf answers for until the next Clear.
  uint32_t Add(std::string_view name, int index);
  void Remove(std::string_view name, int index);
  std::string_view NameOf(uint32_t entry) const { return entries_.NameOf(entry); }
  // Valid until the next Add or Clear.
  std::span<const int> Find(std::string_view name) const;

 private:
  // What is filed under a name, in one number: nothing (kNothing), the one index filed (0 and
  // up), or, once it held two, the name's entry e in lists_ (ListMark(e), below kNothing).
  struct Filed {
    static constexpr int kNothing = -1;
    static int ListMark(size_t list) { return kNothing - 1 - static_cast<int>(list); }
    static size_t ListOf(int mark) { return static_cast<size_t>(kNothing - 1 - mark); }
    int filed = kNothing;
  };
  NameTable<Filed> entries_;
  std::vector<std::vector<int>> lists_;
};

// What one results pass keeps while it reads the event log: the look-ups it builds once, the
// aircraft and objects already scored, and the file writes held back until its wrap-up.
struct ResultsPassState {
  // While set, the look-ups below answer for the tables; otherwise the tables are scanned.
  bool Active = false;
  PassNameIndex RosterNames;  // roster entries (squadron * 17 + slot, slots 0..15) by pilot name
  std::vector<uint32_t> RosterNameFiled;  // the RosterNames entry each roster entry is filed under
  bool RosterNamesHeld = false;           // RosterNames kept past the look-ups for the wrap-up
  // The roster's change count when every entry was last filed under the name it held: a squadron
  // not reached for a change since holds the names it is filed under.
  std::uint64_t RosterNamesCheckedAt = 0;
  PassNameIndex SquadronNames;
  PassNameIndex ColumnNames;
  PassNameIndex StationaryNames;               // static objects by object name ("12_Static")
  std::optional<PassNameIndex> LocationNames;  // built when first asked: few lines ask
  std::unordered_map<std::string, std::string> OffMapBases;  // base name -> OffMapCheck answer
  std::unordered_map<std::string, std::string> AircraftDescriptions;  // by aircraft game name
  RankAwardNames RankAwards;  // the career files of each nation, looked at once in the pass
  std::optional<std::vector<std::string>> ReconLines;  // recons.dat, read once
  std::optional<BridgeRoutes> Routes;                  // the map's routes, read once
  std::optional<NearestLocationIndex> NearestPlaces;   // built when first asked
  bool RankSweepDone = false;  // the dogfight seat rule has set every untracked rank once

  // Scored once per mission, whatever the log repeats.
  PassNameSet LostAircraft;            // aircraft whose loss is recorded
  PassNameSet CrashedAircraft;         // aircraft whose crash was checked
  PassNameSet CreditedVictims;         // aircraft whose victory is credited
  PassNameSet DestroyedObjects;        // static objects, vehicles, bridges
  std::unordered_set<int> LostPilots;  // roster entries killed or captured
  // The pilots whose loss the debriefing tells, in the order it tells them, for the window.
  struct ToldLoss {
    std::string name;  // rank and name
    bool killed;       // else taken prisoner
    bool player;       // the player's own pilot
  };
  std::vector<ToldLoss> ToldLosses;
  bool PlayerCaptured = false;  // the line that scrubbed the mission told of his capture
  std::unordered_set<std::string> PostedDebriefLines;  // seat lines already in the debriefing

  // File writes of the handlers, made in order when the pass wraps up.
  std::vector<std::function<void(TMainForm&)>> PendingWrites;
  bool CrewChanged = false;        // crew.tavrek is to be saved at the wrap-up
  bool TerritorySaveHeld = false;  // PendingWrites holds the territory save landings ask for

  int ProblemLines = 0;  // event-log lines reported as not scorable
};

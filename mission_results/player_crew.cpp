/*
 * Finds the crewmen that an event line's crew seat names. For the player's own bomber, the seat
 * number is turned into its label, and every crew position with that name is returned. For co-op,
 * the line's text up to its first ")" is matched against each gunner's squadron and seat joined
 * together.
 */
#include "mission_results/player_crew.h"

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "mission_results/event_text.h"

std::vector<int> PlayerCrewAtSeat(TMainForm& form, const std::string& aircraft_id,
                                  std::string_view line) {
  std::vector<int> crew;
  if (!form.DGENBoot.Checked || !form.AutoGeneration.Checked) return crew;
  if (form.PlayerAircraftId.empty() || aircraft_id != form.PlayerAircraftId) return crew;
  const CrewPositionTableType& table = form.CrewPositionTable;
  const int seat = SeatNumber(line);
  if (seat < 1 || seat >= kCrewPositions ||
      table.CrewSeatLabel[static_cast<size_t>(seat)].empty()) {
    LogEventLineProblem(form, "Crew seat outside the player's aircraft", line);
    return crew;
  }
  const std::string& label = table.CrewSeatLabel[static_cast<size_t>(seat)];
  // Several positions may share one label, so every match is returned, in position order.
  for (int k = 1; k < kCrewPositions; ++k) {
    if (table.CrewPositionName[static_cast<size_t>(k)] == label) crew.push_back(k);
  }
  return crew;
}

std::vector<int> CoopCrewmenAtSeat(const TMainForm& form, std::string_view line) {
  std::vector<int> crewmen;
  const size_t close = line.find(')');
  if (close == std::string::npos) return crewmen;
  // For example, "r01012(2) bailed out" gives the key "r01012(2)".
  const std::string key = Trim(line.substr(0, close + 1));
  // Gunners are numbered from 1, and a gunner without a name never matches.
  for (int g = 1; g <= form.LastGunner; ++g) {
    const GunnerEntry& gunner = form.GunnerTable[g];
    if (!gunner.GunnerName.empty() && gunner.GunnerSquadron + gunner.GunnerSeat == key) {
      crewmen.push_back(g);
    }
  }
  return crewmen;
}

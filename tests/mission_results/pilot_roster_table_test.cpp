/*
 * Checks that PilotRosterType's per-squadron change counts, read with SquadronChanges, move for
 * exactly the squadrons an access could change. Each parameter is an access paired with the
 * squadrons, of four, that should count a change. The roster is filled at slot 0 of each squadron,
 * the counts are noted, the access is run, and every count is compared and required never to fall.
 * Read-only access through a const roster changes nothing. Index, run, clear, whole-roster and
 * assignment access count as changes even where no value differs.
 */
#include "mission_results/pilot_roster_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// An access to a roster of four squadrons and the squadrons it counts as changed.
struct RosterAccess {
  // Label of the access, printed as the parameter's name.
  const char* what;
  std::function<void(PilotRosterType&)> access;
  std::vector<bool> changed;  // of squadrons 0..3
};

// Lets gtest show a failing parameter by its label instead of by its bytes.
void PrintTo(const RosterAccess& access, std::ostream* out) {
  *out << access.what;
}

class SquadronChanges : public ::testing::TestWithParam<RosterAccess> {};

TEST_P(SquadronChanges, MoveForTheSquadronsAnAccessMayChangeAndNoOthers) {
  const RosterAccess& c = GetParam();
  PilotRosterType roster;
  for (int squadron = 0; squadron < 4; ++squadron) {
    // Names give the const read something to compare.
    roster[RosterIndex(squadron, 0)].RosterName = "Pilot " + std::to_string(squadron);
  }
  std::vector<std::uint64_t> before;
  for (int squadron = 0; squadron < 4; ++squadron)
    before.push_back(roster.SquadronChanges(squadron));
  c.access(roster);
  for (int squadron = 0; squadron < 4; ++squadron) {
    const std::uint64_t after = roster.SquadronChanges(squadron);
    // A count that moved must match the expected flag for that squadron.
    EXPECT_EQ(after != before[static_cast<size_t>(squadron)],
              c.changed[static_cast<size_t>(squadron)])
        << "squadron " << squadron;
    // A count never goes back, so that a count noted once is never met again after a change.
    EXPECT_GE(after, before[static_cast<size_t>(squadron)]) << "squadron " << squadron;
  }
}

INSTANTIATE_TEST_SUITE_P(
    PilotRosterType, SquadronChanges,
    ::testing::Values(
        RosterAccess{"a read of a const roster",
                     [](PilotRosterType& roster) {
                       // Reading through a const reference must count no change.
                       const PilotRosterType& read = std::as_const(roster);
                       EXPECT_EQ(read[RosterIndex(1, 0)].RosterName, "Pilot 1");
                     },
                     {false, false, false, false}},
        RosterAccess{"a pilot reached through the index",
                     [](PilotRosterType& roster) { roster[RosterIndex(2, 5)].RosterKills = "001"; },
                     {false, false, true, false}},
        RosterAccess{"the spare slot of a squadron",
                     [](PilotRosterType& roster) { roster[RosterIndex(1, 16)].RosterName = "x"; },
                     {false, true, false, false}},
        RosterAccess{"a squadron's pilots as a run",
                     [](PilotRosterType& roster) { SquadronPilots(roster, 3)[0].RosterRank = "2"; },
                     {false, false, false, true}},
        RosterAccess{"a run over two squadrons",
                     [](PilotRosterType& roster) { roster.Run(RosterIndex(0, 10), 10); },
                     {true, true, false, false}},
        RosterAccess{"a squadron beyond the stored ones",
                     [](PilotRosterType& roster) { roster[RosterIndex(9, 0)].RosterName = "New"; },
                     {false, false, false, false}},
        RosterAccess{"the roster cleared",
                     [](PilotRosterType& roster) { roster.Clear(); },
                     {true, true, true, true}},
        RosterAccess{"every entry changed",
                     [](PilotRosterType& roster) {
                       roster.ForEachEntry([](PilotEntry& pilot) { pilot.RosterSeat = "1"; });
                     },
                     {true, true, true, true}},
        RosterAccess{"the pilots of another roster copied in",
                     [](PilotRosterType& roster) {
                       // Copying the roster onto itself leaves every pilot as he was, yet all four
                       // squadrons count a change.
                       const PilotRosterType other = roster;
                       roster = other;
                     },
                     {true, true, true, true}},
        RosterAccess{"an empty roster moved in",
                     [](PilotRosterType& roster) { roster = PilotRosterType{}; },
                     {true, true, true, true}}));

}  // namespace

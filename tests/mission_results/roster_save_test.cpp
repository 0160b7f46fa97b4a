/*
 * Checks the repair a save makes of each pilot and the save that may leave the files to a later
 * one. RepairPilotField gives one pilot whole fields, spoils a single field, runs RepairPilot, and
 * compares every field with what that field alone should become; a twin world with the same seed
 * shows whether the repair drew. SaveAfterASaveThatLeftTheSquadrons saves one world once more
 * before a change than its twin. Both then make the same change and save again, and must end with
 * the same pilots and the same next draw.
 */
#include "mission_results/roster_save.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "app/main_form.h"
#include "mission_results/pilot_roster.h"
#include "tests/mission_results/roster_world.h"

namespace {

// A named pilot whose every field a save keeps as it is.
PilotEntry WholePilot() {
  // Counters have three digits, rank and medal count one, the birth year four: the shapes the
  // cases below keep as they are.
  PilotEntry pilot;
  pilot.RosterName = "Joe Foss";
  pilot.RosterMarker = " ";
  pilot.RosterKills = "026";
  pilot.RosterGroundKills = "000";
  pilot.RosterSorties = "104";
  pilot.RosterRank = "4";
  pilot.RosterMedalCount = "2";
  pilot.RosterBirthDate = "1915";
  pilot.RosterHomeTown = "Sioux Falls";
  pilot.RosterNoseArt = "None";
  return pilot;
}

// One field of a named pilot as it was held and as the repair leaves it.
struct RepairCase {
  std::string what;
  // A TinyText member only, so the cases vary counters, marker, rank, medal count and birth year,
  // never the ShortText name or home town.
  TinyText PilotEntry::*field;
  std::string held;
  std::string repaired;
};

void PrintTo(const RepairCase& c, std::ostream* out) {
  *out << c.what;
}

class RepairPilotField : public ::testing::TestWithParam<RepairCase> {};

TEST_P(RepairPilotField, MendsOnlyThatFieldAndDrawsNothing) {
  const RepairCase& c = GetParam();
  RosterWorld w;
  RosterWorld untouched;
  // Same squadron and seed in both, so the last draws compared start equal; untouched is never
  // repaired.
  for (RosterWorld* world : {&w, &untouched}) {
    world->AddSquadron({.name = "USMC_VMF_311z0", .nation = "um"});
    world->form.Rand.SetSeed(7);
  }
  PilotEntry& pilot = w.Pilot(0, 3);
  pilot = WholePilot();
  // Overwrites the one field named by the case on the whole pilot in slot 3.
  pilot.*c.field = c.held;
  RepairPilot(w.form, 0, 3);
  PilotEntry expected = WholePilot();
  expected.*c.field = c.repaired;
  // The two ShortText fields take their own loop, since a member pointer cannot hold fields of
  // both types.
  for (ShortText PilotEntry::*field : {&PilotEntry::RosterName, &PilotEntry::RosterHomeTown}) {
    EXPECT_EQ(pilot.*field, expected.*field);
  }
  EXPECT_EQ(pilot.RosterNoseArt, expected.RosterNoseArt);
  for (TinyText PilotEntry::*field :
       {&PilotEntry::RosterMarker, &PilotEntry::RosterKills, &PilotEntry::RosterGroundKills,
        &PilotEntry::RosterSorties, &PilotEntry::RosterRank, &PilotEntry::RosterMedalCount,
        &PilotEntry::RosterBirthDate}) {
    EXPECT_EQ(pilot.*field, expected.*field);
  }
  // Equal draws mean RepairPilot drew nothing for a named pilot, whatever field it mended.
  EXPECT_EQ(w.form.Random(1000000), untouched.form.Random(1000000));
}

INSTANTIATE_TEST_SUITE_P(
    RepairPilot, RepairPilotField,
    ::testing::Values(
        RepairCase{"AWholePilotStaysAsHeIs", &PilotEntry::RosterKills, "026", "026"},
        RepairCase{"AShortCounterIsPadded", &PilotEntry::RosterKills, "7", "007"},
        RepairCase{"ALongCounterStopsAt999", &PilotEntry::RosterGroundKills, "1234", "999"},
        RepairCase{"ABlankAfterACounterGoes", &PilotEntry::RosterSorties, "42 ", "042"},
        RepairCase{"ACounterOfLettersIsNone", &PilotEntry::RosterSorties, "4a2", "000"},
        RepairCase{"NoMarkerIsABlank", &PilotEntry::RosterMarker, "", " "},
        RepairCase{"AControlCharacterMarkerIsABlank", &PilotEntry::RosterMarker, "\t", " "},
        RepairCase{"ALongMarkerKeepsItsFirstCharacter", &PilotEntry::RosterMarker, "^x", "^"},
        RepairCase{"ARankOfTwoDigitsIsNone", &PilotEntry::RosterRank, "12", "0"},
        RepairCase{"ARankOfALetterIsNone", &PilotEntry::RosterRank, "x", "0"},
        RepairCase{"AMedalCountOfTwoDigitsIsNone", &PilotEntry::RosterMedalCount, "10", "0"},
        RepairCase{"ABirthYearOfFiveCharactersIs1920", &PilotEntry::RosterBirthDate, "19150",
                   "1920"},
        RepairCase{"ABirthYearOfThreeIs1920", &PilotEntry::RosterBirthDate, "915", "1920"}),
    [](const ::testing::TestParamInfo<RepairCase>& info) { return info.param.what; });

// A change made to the roster between two saves, and how it reaches the pilots.
struct ChangeBetweenSaves {
  std::string what;
  std::function<void(PilotRosterType&)> change;
};

void PrintTo(const ChangeBetweenSaves& c, std::ostream* out) {
  *out << c.what;
}

class SaveAfterASaveThatLeftTheSquadrons : public ::testing::TestWithParam<ChangeBetweenSaves> {
 protected:
  // Two squadrons of whole pilots, which a save leaves as they are.
  static void SetUp(RosterWorld& w) {
    w.AddSquadron({.name = "USMC_VMF_311z0", .nation = "um"});
    w.AddSquadron({.name = "USN_VF_17z0", .nation = "us"});
    w.form.Rand.SetSeed(11);
    // Every one of the kPilotSlotsPerSquadron slots of both squadrons is whole, so the first save
    // finds nothing to repair.
    for (int squadron = 0; squadron < 2; ++squadron) {
      for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
        w.Pilot(squadron, slot) = WholePilot();
      }
    }
  }
};

// A save that found the squadrons needing nothing looks at them again once they are reached for a
// change: the pilots end as a single save after the change leaves them.
TEST_P(SaveAfterASaveThatLeftTheSquadrons, RepairsWhatTheChangeLeftAsASingleSaveWould) {
  const ChangeBetweenSaves& c = GetParam();
  RosterWorld twice;
  RosterWorld once;
  SetUp(twice);
  SetUp(once);
  // Only twice gets this save, made before the change; the save after the change must still look
  // at what the change reached.
  SavePilot(twice.form, 0, RosterFiles::kLeftToLaterSave);
  for (RosterWorld* w : {&twice, &once}) {
    c.change(w->form.PilotRoster);
    SavePilot(w->form, 0, RosterFiles::kLeftToLaterSave);
  }
  for (int squadron = 0; squadron < 2; ++squadron) {
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      // The whole entry is compared, so a field the repair missed in either world shows.
      EXPECT_TRUE(twice.Pilot(squadron, slot) == once.Pilot(squadron, slot))
          << "squadron " << squadron << ", slot " << slot;
    }
  }
  // A save that drew for a new pilot in one world only would leave the next draws apart.
  EXPECT_EQ(twice.form.Random(1000000), once.form.Random(1000000));
}

INSTANTIATE_TEST_SUITE_P(
    SavePilot, SaveAfterASaveThatLeftTheSquadrons,
    ::testing::Values(ChangeBetweenSaves{"NothingChanged", [](PilotRosterType&) {}},
                      ChangeBetweenSaves{"ACounterCutShortThroughItsPilot",
                                         [](PilotRosterType& roster) {
                                           // Reached by its index: slot 3 of squadron 1, kills cut
                                           // to one digit.
                                           roster[RosterIndex(1, 3)].RosterKills = "7";
                                         }},
                      ChangeBetweenSaves{"AMarkerBlankedThroughTheSquadronsRun",
                                         [](PilotRosterType& roster) {
                                           // Slot 15 of squadron 0, reached through the squadron's
                                           // run rather than RosterIndex.
                                           SquadronPilots(roster, 0)[15].RosterMarker = "";
                                         }},
                      ChangeBetweenSaves{"ANameEmptiedGetsANewPilot",
                                         [](PilotRosterType& roster) {
                                           // An empty name makes the save draw a new pilot, which
                                           // the draw check at the end catches.
                                           roster[RosterIndex(0, 0)].RosterName = "";
                                         }},
                      ChangeBetweenSaves{"EveryPilotChangedAtOnce",
                                         [](PilotRosterType& roster) {
                                           // Every pilot at once, each birth year to one the
                                           // repair sets to 1920.
                                           roster.ForEachEntry([](PilotEntry& pilot) {
                                             pilot.RosterBirthDate = "19150";
                                           });
                                         }},
                      ChangeBetweenSaves{"TheRosterTakenFromACopy",
                                         [](PilotRosterType& roster) {
                                           // The change is made on a copy, and the whole roster is
                                           // then taken from it.
                                           PilotRosterType copy = roster;
                                           copy[RosterIndex(1, 8)].RosterRank = "12";
                                           roster = copy;
                                         }}),
    [](const ::testing::TestParamInfo<ChangeBetweenSaves>& info) { return info.param.what; });

}  // namespace

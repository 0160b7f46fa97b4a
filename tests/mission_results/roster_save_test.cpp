#include "mission_results/roster_save.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/main_form.h"
#include "tests/mission_results/roster_world.h"

namespace {

// A named pilot whose every field a save keeps as it is.
PilotEntry WholePilot() {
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
  for (RosterWorld* world : {&w, &untouched}) {
    world->AddSquadron({.name = "USMC_VMF_311z0", .nation = "um"});
    world->form.Rand.SetSeed(7);
  }
  PilotEntry& pilot = w.Pilot(0, 3);
  pilot = WholePilot();
  pilot.*c.field = c.held;
  RepairPilot(w.form, 0, 3);
  PilotEntry expected = WholePilot();
  expected.*c.field = c.repaired;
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

}  // namespace

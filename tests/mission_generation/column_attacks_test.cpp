// Attacks on enemy columns and ships and the defence of friendly ones: which column a squadron
// takes, where along its route the flight meets it, and the legs it flies.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/position_fields.h"
#include "campaign_data/random_generator.h"
#include "campaign_data/text.h"
#include "mission_generation/anti_shipping_missions.h"
#include "mission_generation/column_targets.h"
#include "mission_generation/defend_column_missions.h"
#include "mission_generation/ground_attack_missions.h"
#include "mission_generation/mission_preference.h"
#include "mission_generation/plan_run.h"
#include "tests/mission_generation/planner_campaign.h"
#include "tests/support/installed_program.h"

namespace {

using C = PlannerCampaign;
using ::testing::HasSubstr;

// Splits a leg into the lines that end in "\r\n"; text after the last "\r\n" is dropped, and an
// empty leg gives no lines. For example, "a\r\nb\r\n" gives {"a", "b"}, while "a\r\nb" gives only
// {"a"}.
std::vector<std::string> Lines(const std::string& leg) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Each turn searches from just past the previous separator: start = end + 2 skips both bytes of
  // "\r\n", so an empty line between two separators comes back as an empty string.
  for (size_t end; (end = leg.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(leg.substr(start, end - start));
  }
  return lines;
}

// ---- The position of a route point ----------------------------------------------------------

struct RoutePointCase {
  const char* name;
  // The route point text exactly as it would stand in a column's route, blanks and tabs included.
  std::string point;
  // The text RoutePointPosition must return for it; an empty string means no position at all.
  std::string position;
};

class RoutePointPositionTest : public ::testing::TestWithParam<RoutePointCase> {};

// Only the text of the two fields matters here; RoutePointPosition is called with nothing but the
// point string.
TEST_P(RoutePointPositionTest, ReadsTheFirstTwoFields) {
  EXPECT_EQ(RoutePointPosition(GetParam().point), GetParam().position);
}

// The cases show the rules the result keeps. Blanks around and between fields go, and a single
// blank joins the first two fields. A tab does not split a field, so "100.00\t200.00" counts as
// one field. With only two fields the second is lost and a trailing blank stays, for example
// "100.00 200.00" gives "100.00 ". One field or none gives "". A 40-character second field is
// kept, while a 60-character one is dropped, leaving "1 ".
INSTANTIATE_TEST_SUITE_P(
    Planner, RoutePointPositionTest,
    ::testing::Values(RoutePointCase{"ThreeFields", "100.00 200.00 120.00", "100.00 200.00"},
                      RoutePointCase{"BlanksAround", "  100.00 200.00 120.00 \t", "100.00 200.00"},
                      RoutePointCase{"BlanksBetween", "100.00   200.00 120.00", "100.00 200.00"},
                      RoutePointCase{"TwoFieldsLoseTheSecond", "100.00 200.00", "100.00 "},
                      RoutePointCase{"OneField", "100.00", ""}, RoutePointCase{"Empty", "", ""},
                      RoutePointCase{"TabInTheFirstField", "100.00\t200.00 5", "100.00\t200.00 "},
                      RoutePointCase{"SecondFieldBeyondFiftyCharacters",
                                     "1 " + std::string(60, 'x') + " 3", "1 "},
                      RoutePointCase{"SecondFieldWithinFiftyCharacters",
                                     "1 " + std::string(40, 'x') + " 3",
                                     "1 " + std::string(40, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The kind of a column by its type --------------------------------------------------------

struct ColumnKindCase {
  // The ColumnType text under test. The five flags after it are the answers expected from
  // IsArmourColumn, IsTrainColumn, IsVehicleColumn, IsShipColumn and IsCarrierColumn, in that
  // order.
  const char* type;
  bool armour;
  bool train;
  bool vehicle;
  bool ship;
  bool carrier;
};

// The cases show what the words must look like. "ARMOR" and "sHiPs" match, so case does not
// matter, and the words may stand anywhere in the text ("the last word is SHIP", "sshipp"). A word
// broken by blanks or cut short ("Vehicl", "shi") matches nothing. Carriers are told by "CV_" in
// that case only: "Ships.cv_Light" is a ship but not a carrier. Every carrier in the table is also
// a ship.
TEST(ColumnKinds, TheWordsOfTheTypeInAnyCaseButTheCarriersMark) {
  const ColumnKindCase cases[] = {
      {"Armor.1-T34", true, false, false, false, false},
      {"ARMOR.PzVIE", true, false, false, false, false},
      {"Trains.USSR_Train_Cargo", false, true, false, false, false},
      {"Vehicles.Opel_Blitz", false, false, true, false, false},
      {"Ships.CV_Shokaku", false, false, false, true, true},
      {"sHiPs.LCVP", false, false, false, true, false},
      {"Ships.cv_Light", false, false, false, true, false},
      {"Arm or Tra in Shi p", false, false, false, false, false},
      {"Vehicl", false, false, false, false, false},
      {"the last word is SHIP", false, false, false, true, false},
      {"a ship after its first letters: sshipp", false, false, false, true, false},
      {"its first letters only at the end: shi", false, false, false, false, false},
      {"", false, false, false, false, false},
  };
  // Each case gets a fresh default ColumnEntry with only ColumnType set, so the answers for one
  // type cannot leak into the next.
  for (const ColumnKindCase& c : cases) {
    ColumnEntry column;
    column.ColumnType = c.type;
    EXPECT_EQ(IsArmourColumn(column), c.armour) << c.type;
    EXPECT_EQ(IsTrainColumn(column), c.train) << c.type;
    EXPECT_EQ(IsVehicleColumn(column), c.vehicle) << c.type;
    EXPECT_EQ(IsShipColumn(column), c.ship) << c.type;
    EXPECT_EQ(IsCarrierColumn(column), c.carrier) << c.type;
  }
}

// ---- Columns taken by another squadron of the group -------------------------------------------

// Squadron 0 asks about the column; squadron 1 differs from it as the case says and carries
// the column's name (" 0_Chief ", trimmed) in its target leg when the case says so.
struct TakenCase {
  // Case name for the test listing. The other_* fields set squadron 1's side, role and base
  // against the asker's side "1", role "4" and allied airfield.
  const char* name;
  const char* other_role;
  int other_base;
  const char* other_side;
  bool other_carries_the_name;
  // Whether squadron 0, the asker itself, carries the leg naming the column.
  bool asker_carries_the_name;
  // The answer expected from both TakenByOther forms.
  bool taken;
};

class ColumnTakenTest : public ::testing::TestWithParam<TakenCase> {};

TEST_P(ColumnTakenTest, OnlyAnotherSquadronOfTheGroupTakesTheColumn) {
  const TakenCase& c = GetParam();
  PlannerCampaign campaign;
  TMainForm& form = campaign.form();
  // The asker: side "1", role "4", at the allied airfield; the other squadron takes on one
  // difference per case.
  const int asker = campaign.AddSquadron("Asker", "1", "4", C::kAlliedAirfield);
  const int other = campaign.AddSquadron("Other", c.other_side, c.other_role, c.other_base);
  // An enemy column (side "2") with a three-point straight route. It is the only column added, so
  // its name is the one the leg below names.
  const int column = campaign.AddColumn("Armor.T34", "2", "Axis_Town", "Front_Town",
                                        campaign.StraightRoute(C::kAxisTown, C::kFrontTown, 3));
  // Pads the name with blanks on both sides, so the column is only found taken if the lookup trims
  // the name before searching the legs.
  form.ColumnTable[column].ColumnName = " " + form.ColumnTable[column].ColumnName + " ";
  const std::string leg = "  GATTACK 1.00 2.00 500.0 300.00 0_Chief 1\r\n";
  if (c.other_carries_the_name) form.SquadronTable[other].SquadronTargetLeg = leg;
  if (c.asker_carries_the_name) form.SquadronTable[asker].SquadronTargetLeg = leg;
  // The lookup is built after the legs are set here. The test after this one shows that later
  // changes to the legs are seen too.
  const ColumnTargetsTaken taken(form);
  EXPECT_EQ(taken.TakenByOther(form, asker, column), c.taken);
  // The same question asked through the per-asker object that For returns must give the same
  // answer as the single call.
  EXPECT_EQ(taken.For(form, asker).TakenByOther(column), c.taken) << "asked for many columns";
}

// Only the first case is taken: a squadron of the same side, role and base carries the name. A
// change of role ("7"), of base (the airstrip) or of side ("2") each breaks the group. The asker's
// own leg never counts.
INSTANTIATE_TEST_SUITE_P(
    Planner, ColumnTakenTest,
    ::testing::Values(
        TakenCase{"ByAnotherOfTheGroup", "4", C::kAlliedAirfield, "1", true, false, true},
        TakenCase{"NotByItself", "4", C::kAlliedAirfield, "1", false, true, false},
        TakenCase{"NotWhenNobodyHasIt", "4", C::kAlliedAirfield, "1", false, false, false},
        TakenCase{"NotByAnotherRole", "7", C::kAlliedAirfield, "1", true, false, false},
        TakenCase{"NotFromAnotherBase", "4", C::kAlliedAirstrip, "1", true, false, false},
        TakenCase{"NotByTheOtherSide", "4", C::kAlliedAirfield, "2", true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// One taken-target lookup kept through a phase whose turns change the group's target legs: each
// answer is the one a look at every other leg of the group gives, a name held inside a longer
// one counts, and a blank name is held by any leg.
TEST(ColumnTaken, AnswersFollowTheLegsTheTurnsChange) {
  PlannerCampaign campaign;
  TMainForm& form = campaign.form();
  const int asker = campaign.AddSquadron("Asker", "1", "4", C::kAlliedAirfield);
  const int second = campaign.AddSquadron("Second", "1", "4", C::kAlliedAirfield);
  const int third = campaign.AddSquadron("Third", "1", "4", C::kAlliedAirfield);
  const int stranger = campaign.AddSquadron("Stranger", "2", "4", C::kAlliedAirfield);
  const std::vector<std::string> route = campaign.StraightRoute(C::kAxisTown, C::kFrontTown, 3);
  std::vector<int> columns;
  // "11_Chief" holds "1_Chief" inside it, and "  " trims to an empty name, which every leg holds,
  // an empty leg included.
  for (const char* name : {"1_Chief", "11_Chief", "  "}) {
    columns.push_back(campaign.AddColumn("Armor.T34", "2", "Axis_Town", "Front_Town", route));
    form.ColumnTable[columns.back()].ColumnName = name;
  }
  // A target leg that names the column and no other number field for a name to hide in.
  const auto leg = [](const std::string& name) { return "  GATTACK 1.00 2.00 " + name + " 1\r\n"; };
  struct Step {
    const char* what;
    int squadron;
    std::string leg;
    std::vector<bool> taken;  // of 1_Chief, 11_Chief and the blank name
  };
  // The steps build on each other, since each changes one squadron's leg. Second's "11_Chief"
  // makes both names taken; changing it to "1_Chief" frees "11_Chief". Stranger (side "2") and the
  // asker's own leg add nothing. Clearing second leaves only the blank name taken. Third's
  // "x11_Chiefy" then holds both names.
  const Step steps[] = {
      {"no legs yet", asker, "", {false, false, true}},
      {"the longer name holds the shorter", second, leg("11_Chief"), {true, true, true}},
      {"a leg changed", second, leg("1_Chief"), {true, false, true}},
      {"the other side's leg", stranger, leg("11_Chief"), {true, false, true}},
      {"the asker's own leg", asker, leg("11_Chief"), {true, false, true}},
      {"a leg cleared", second, "", {false, false, true}},
      {"the name inside other text", third, "x11_Chiefy", {true, true, true}},
  };
  // Built once before any step and kept for all of them, so every answer must come from the legs
  // as they stand when asked, not when the lookup was made.
  const ColumnTargetsTaken taken(form);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    form.SquadronTable[step.squadron].SquadronTargetLeg = step.leg;
    // An asker made after the step's change answers as the single questions do.
    const ColumnTargetsTaken::Asker asking = taken.For(form, asker);
    for (size_t c = 0; c < columns.size(); ++c) {
      EXPECT_EQ(taken.TakenByOther(form, asker, columns[c]), step.taken[c]) << c;
      EXPECT_EQ(asking.TakenByOther(columns[c]), step.taken[c]) << "asked for many, " << c;
    }
  }
  // After the last step, asker's leg "11_Chief" and third's "x11_Chiefy" both hold "1_Chief". For
  // third, the asker is another squadron of its group, so the column is taken.
  EXPECT_TRUE(taken.TakenByOther(form, third, columns[0]));
  // Stranger is alone on side "2", so no other squadron of its group has a leg that could take any
  // column.
  EXPECT_FALSE(taken.TakenByOther(form, stranger, columns[0]));
}

// A group whose legs name no column yet answers "not taken" for every column, and a column
// outside the phase is still no column, until a leg of the group names one.
TEST(ColumnTaken, AGroupNamingNoColumnYetTakesNone) {
  PlannerCampaign campaign;
  TMainForm& form = campaign.form();
  const int asker = campaign.AddSquadron("Asker", "1", "4", C::kAlliedAirfield);
  const int second = campaign.AddSquadron("Second", "1", "4", C::kAlliedAirfield);
  const std::vector<std::string> route = campaign.StraightRoute(C::kAxisTown, C::kFrontTown, 3);
  const int first = campaign.AddColumn("Armor.T34", "2", "Axis_Town", "Front_Town", route);
  const int last = campaign.AddColumn("Armor.T34", "2", "Axis_Town", "Front_Town", route);
  form.ColumnTable[first].ColumnName = "1_Chief";
  form.ColumnTable[last].ColumnName = "2_Chief";
  // A leg with no column name in it. The asker's leg, never set here, names none either, so
  // nothing is taken yet.
  form.SquadronTable[second].SquadronTargetLeg = "  NORMFLY 1.00 2.00 3000.0 300.00 \r\n";
  const ColumnTargetsTaken taken(form);
  for (const int column : {first, last}) {
    EXPECT_FALSE(taken.TakenByOther(form, asker, column)) << column;
    EXPECT_FALSE(taken.For(form, asker).TakenByOther(column)) << column;
  }
  // An index one past the last column is not a column: both forms throw std::out_of_range and do
  // not answer "not taken".
  EXPECT_THROW(taken.For(form, asker).TakenByOther(last + 1), std::out_of_range);
  EXPECT_THROW(taken.TakenByOther(form, asker, last + 1), std::out_of_range);

  // The leg is changed after the lookup was built. The same lookup must now see "2_Chief" and
  // still leave "1_Chief" free.
  form.SquadronTable[second].SquadronTargetLeg = "  GATTACK 1.00 2.00 2_Chief 1\r\n";
  EXPECT_FALSE(taken.TakenByOther(form, asker, first));
  EXPECT_TRUE(taken.TakenByOther(form, asker, last));
  EXPECT_TRUE(taken.For(form, asker).TakenByOther(last));
  // Second's own leg is the one that names "2_Chief", and the asker's leg names nothing, so for
  // second no other leg takes it.
  EXPECT_FALSE(taken.For(form, second).TakenByOther(last)) << "its own leg";
}

// Names of every first character, letters of either case, digits, a blank and a byte above
// ASCII among them, in legs made of names and other text at random: a column is taken exactly
// when another squadron of the group has a leg that holds its trimmed name.
TEST(ColumnTaken, AnyFirstCharacterOfANameIsFound) {
  // Names chosen so that one sits inside another ("9" in "9th_Tanks", "\xC3\xA9t" in
  // "\xC3\xA9toile"), differ only in case ("alp" and "Alpha"), start with a blank that trimming
  // removes (" Zulu"), or start with a byte above ASCII.
  const std::vector<std::string> names = {"Alpha",   "alp",     "ALPHA_2",       "9th_Tanks",
                                          "9",       " Zulu",   "\xC3\xA9toile", "\xC3\xA9t",
                                          "_Convoy", "convoy_B"};
  // Fillers are joined straight onto names with no separator, so matches can run across the joins.
  // "\xC3" is a lone byte above ASCII standing next to names that start with the same byte.
  const std::vector<std::string> fillers = {"", " ", "GATTACK 1.00 2.00 ", "x", "\xC3", "Al"};
  // A fixed seed gives the same 40 rounds of legs on every run, so a failure can be reproduced
  // from the round number in the trace.
  std::mt19937 random(20261215);
  for (int round = 0; round < 40; ++round) {
    PlannerCampaign campaign;
    TMainForm& form = campaign.form();
    std::vector<int> group;
    for (const char* name : {"First", "Second", "Third"}) {
      group.push_back(campaign.AddSquadron(name, "1", "4", C::kAlliedAirfield));
    }
    const std::vector<std::string> route = campaign.StraightRoute(C::kAxisTown, C::kFrontTown, 3);
    std::vector<int> columns;
    for (const std::string& name : names) {
      columns.push_back(campaign.AddColumn("Armor.T34", "2", "Axis_Town", "Front_Town", route));
      form.ColumnTable[columns.back()].ColumnName = name;
    }
    // Each leg has four pieces: a random filler, then on half of the draws a random name.
    for (const int s : group) {
      std::string leg;
      for (int piece = 0; piece < 4; ++piece) {
        leg += fillers[random() % fillers.size()];
        if (random() % 2 == 0) leg += names[random() % names.size()];
      }
      form.SquadronTable[s].SquadronTargetLeg = leg;
    }
    const ColumnTargetsTaken taken(form);
    for (const int asker : group) {
      const ColumnTargetsTaken::Asker asking = taken.For(form, asker);
      for (size_t c = 0; c < columns.size(); ++c) {
        // The expected answer is worked out directly: trim the name, then look for it in the leg
        // of each other squadron. All three squadrons share side, role and base, so only "other !=
        // asker" decides which legs count.
        const std::string trimmed = Trim(names[c]);
        bool expected = false;
        for (const int other : group) {
          expected = expected || (other != asker &&
                                  Contains(form.SquadronTable[other].SquadronTargetLeg, trimmed));
        }
        SCOPED_TRACE("round " + std::to_string(round) + ", asker " + std::to_string(asker) +
                     ", column \"" + names[c] + "\"");
        EXPECT_EQ(taken.TakenByOther(form, asker, columns[c]), expected);
        EXPECT_EQ(asking.TakenByOther(columns[c]), expected);
      }
    }
  }
}

// ---- Where the flight meets the column -------------------------------------------------------

struct WalkCase {
  const char* name;
  // The route lies along y 0 and moves away from the flight as first_x grows.
  int first_x;  // route point k lies at first_x + 1000 k, 0; the flight starts at 0, 0
  // The route point index InterceptionWalk is expected to return.
  int expected;
};

class InterceptionWalkTest : public ::testing::TestWithParam<WalkCase> {};

TEST_P(InterceptionWalkTest, MeetsTheColumnWhereItWillBe) {
  const WalkCase& c = GetParam();
  PlannerCampaign campaign;
  // A ship-based squadron standing at 0, 0, so its distance to point k is simply first_x + 1000 k.
  const int s = campaign.AddShipSquadron("Flight", "1", "4", "Somewhere", "0.00 0.00");
  std::vector<std::string> route;
  // Thirty route points, 1000 m apart along x, each at height 120.
  for (int k = 0; k < 30; ++k) route.push_back(IntToStr(c.first_x + 1000 * k) + ".00 0.00 120.00");
  const int column = campaign.AddColumn("Armor.T34", "2", "Axis_Town", "Front_Town", route);
  TMainForm& form = campaign.form();
  // The first location slot past the last used one. InterceptionWalk writes the meeting point
  // there, as the check below shows.
  const int n = form.LastLocation + 1;
  // The last argument accepts point indices up to 29, which is every point of the thirty-point
  // route.
  const int chosen = InterceptionWalk(form, s, column, n, RoutePointPosition(route[0]), 1, 2, 18,
                                      300, [](int k) { return k <= 29; });
  EXPECT_EQ(chosen, c.expected);
  // The position stored is the chosen point's first two fields. For the first case that is point 7
  // at 100000 + 7000, "107000.00 0.00"; for the second, point 1 at "2000.00 0.00".
  EXPECT_EQ(form.LocationTable[n].LocationPosition,
            IntToStr(c.first_x + 1000 * c.expected) + ".00 0.00");
}

INSTANTIATE_TEST_SUITE_P(
    Planner, InterceptionWalkTest,
    // 100 km out the column covers 1000 m in 55 time units against the flight's 3 per km: it
    // gets to points 2 to 7 first (from point 6 the flight needs 353, the column 333) but not
    // to point 8 (356 against 388). Next to the base the flight is always first.
    ::testing::Values(WalkCase{"ColumnFirstToSixPoints", 100000, 7},
                      WalkCase{"FlightFirstAlready", 1000, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Which kind of column the player's squadron takes ------------------------------------------

struct BustingCase {
  const char* name;
  // One of the kPrefer* values of the player's mission preference.
  int preference;
  bool armour;
  bool train;
  bool vehicles;
  bool default_load;
  // Whether the flying squadron is the ground-attack kind; refused is the answer
  // PlayerRefusesColumn must give.
  bool ground_attacker;
  bool refused;
};

class PlayerColumnChoiceTest : public ::testing::TestWithParam<BustingCase> {};

TEST_P(PlayerColumnChoiceTest, TakesTheKindOfColumnItAsksFor) {
  const BustingCase& c = GetParam();
  EXPECT_EQ(PlayerRefusesColumn(c.preference, c.armour, c.train, c.vehicles, c.default_load,
                                c.ground_attacker),
            c.refused);
}

// A column of a kind the preference does not ask for is refused. Armour is refused when the load
// is the default one, even under kPreferRandom. Sweep/recon and escort preferences refuse even
// armour.
INSTANTIATE_TEST_SUITE_P(
    Planner, PlayerColumnChoiceTest,
    ::testing::Values(
        BustingCase{"RandomTakesTrains", kPreferRandom, false, true, false, false, false, false},
        BustingCase{"GroundAttackTakesTrucks", kPreferGroundAttack, false, false, true, false,
                    false, false},
        BustingCase{"TankBustingTakesArmour", kPreferTankBusting, true, false, false, false, false,
                    false},
        BustingCase{"TankBustingRefusesTrucks", kPreferTankBusting, false, false, true, false,
                    false, true},
        BustingCase{"TrainBustingTakesTrains", kPreferTrainBusting, false, true, false, false,
                    false, false},
        BustingCase{"TrainBustingRefusesTrucks", kPreferTrainBusting, false, false, true, false,
                    false, true},
        BustingCase{"TrainBustingRefusesArmour", kPreferTrainBusting, true, false, false, false,
                    true, true},
        BustingCase{"TruckBustingTakesTrucks", kPreferTruckBusting, false, false, true, false,
                    false, false},
        BustingCase{"TruckBustingRefusesTrains", kPreferTruckBusting, false, true, false, false,
                    false, true},
        BustingCase{"ArmourNeedsARealLoad", kPreferRandom, true, false, false, true, true, true},
        BustingCase{"SweepsAttackNothing", kPreferSweepRecon, true, false, false, false, true,
                    true},
        BustingCase{"EscortsAttackNothing", kPreferEscort, true, false, false, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Ground attacks -----------------------------------------------------------------------------

struct AttackWorld {
  // Squadron 0 is the player. The two ground attackers (role "4") share side "1" and base, so they
  // form one group in which a column taken by one is left alone by the other.
  AttackWorld() {
    campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
    attackers = {campaign.AddSquadron("SG1", "1", "4", C::kAlliedAirfield),
                 campaign.AddSquadron("SG2", "1", "4", C::kAlliedAirfield)};
  }
  TMainForm& form() { return campaign.form(); }
  SquadronEntry& squadron(int s) { return form().SquadronTable[s]; }
  // Columns are enemy (side "2") by default, against the attackers' side "1". Each gets a
  // six-point straight route from Axis_Town to Front_Town.
  int Column(const std::string& kind, const std::string& side = "2") {
    return campaign.AddColumn(kind, side, "Axis_Town", "Front_Town",
                              campaign.StraightRoute(C::kAxisTown, C::kFrontTown, 6));
  }
  // The plan is prepared first and the attackers are set flying on it. The form's generator is
  // then seeded with 17, so the draws PlanGroundAttacks makes repeat from run to run.
  void Attack() {
    PlanRun& run = campaign.Prepare();
    for (int s : attackers) campaign.Fly(s);
    form().Rand.SetSeed(17);
    PlanGroundAttacks(form(), run);
  }
  PlannerCampaign campaign;
  std::vector<int> attackers;
};

TEST(GroundAttacks, AGroundAttackerStrikesEnemyArmourLowWhereItMeetsIt) {
  AttackWorld world;
  world.Column("Armor.T34");
  world.Attack();
  const SquadronEntry& sg1 = world.squadron(world.attackers[0]);
  // Task code "9" marks a squadron given a column. "-1" marks one given none, as the second
  // attacker shows below.
  EXPECT_EQ(sg1.SquadronTaskCode, "9");
  EXPECT_EQ(sg1.SquadronMissionType, "B14");
  EXPECT_EQ(sg1.SquadronBriefing, "S14 Axis_Town");
  EXPECT_EQ(sg1.SquadronWeapons, "rockets");
  // One target-leg line: a ground attack at height 500.0 and speed 300.00 on column 0_Chief, the
  // only column added.
  EXPECT_EQ(Lines(sg1.SquadronTargetLeg.str()),
            std::vector<std::string>{"  GATTACK 66000.00 34000.00 500.0 300.00 0_Chief 1"});
  // A column strike has no join or rendezvous legs but keeps a half-way leg.
  EXPECT_TRUE(sg1.SquadronJoinLeg.empty());
  EXPECT_TRUE(sg1.SquadronRendezvousLeg.empty());
  EXPECT_FALSE(sg1.SquadronHalfWayLeg.empty());
  // The second squadron of the same role, base and side leaves that column alone.
  EXPECT_EQ(world.squadron(world.attackers[1]).SquadronTaskCode, "-1");
}

struct IgnoredColumnCase {
  const char* name;
  const char* kind;
  const char* side;
  // Copied into ColumnMarks; the trucks case differs from TrucksInCombat only by "A" against "C".
  const char* marks;
};

class IgnoredColumnTest : public ::testing::TestWithParam<IgnoredColumnCase> {};

TEST_P(IgnoredColumnTest, ComputerFlownSquadronsTakeEnemyArmourOnly) {
  const IgnoredColumnCase& c = GetParam();
  AttackWorld world;
  const int column = world.Column(c.kind, c.side);
  world.form().ColumnTable[column].ColumnMarks = c.marks;
  world.Attack();
  EXPECT_EQ(world.squadron(world.attackers[0]).SquadronTaskCode, "-1");
}

// Trains, trucks and the barge are ignored even though "Ships.ArmorBarge" holds "Armor"; so is
// armour of the attackers' own side "1".
INSTANTIATE_TEST_SUITE_P(Planner, IgnoredColumnTest,
                         ::testing::Values(IgnoredColumnCase{"Train", "Trains.Cargo", "2", "A"},
                                           IgnoredColumnCase{"Trucks", "Vehicles.Opel", "2", "A"},
                                           IgnoredColumnCase{"Ship", "Ships.ArmorBarge", "2", "A"},
                                           IgnoredColumnCase{"OwnArmour", "Armor.T34", "1", "A"},
                                           IgnoredColumnCase{"TrucksInCombat", "Vehicles.Opel", "2",
                                                             "C"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player is made a role "4" squadron and the only attacker. The train is the second column
// added, so it is 1_Chief.
TEST(GroundAttacks, ThePlayersTrainBustingTakesTheTrainAtItsOwnAltitude) {
  AttackWorld world;
  world.Column("Armor.T34");
  world.Column("Trains.Cargo");
  SquadronEntry& player = world.squadron(0);
  player.SquadronRole = "4";
  world.attackers = {0};
  world.form().MissionRadio.ItemIndex = kPreferTrainBusting;
  // The player's chosen height replaces the 500.0 a computer-flown attacker gets, giving 1000.0 in
  // the leg.
  world.form().TgtAltBox.Text = "1000 Meters";
  world.Attack();
  EXPECT_EQ(player.SquadronMissionType, "B15");
  EXPECT_EQ(player.SquadronTargetObject, "1_Chief");
  EXPECT_EQ(Lines(player.SquadronTargetLeg.str()),
            std::vector<std::string>{"  GATTACK 66000.00 34000.00 1000.0 300.00 1_Chief 1"});
}

// The wish for airfield attacks takes even the computer-flown attacker SG1 off the armour column
// it would otherwise take.
TEST(GroundAttacks, ThePlayersWishForAirfieldAttacksHoldsBackEverySquadron) {
  AttackWorld world;
  world.Column("Armor.T34");
  world.form().MissionRadio.ItemIndex = kPreferAirfieldAttack;
  world.Attack();
  EXPECT_EQ(world.squadron(world.attackers[0]).SquadronTaskCode, "-1");
}

// Columns of a scan in index order: enemy armour the attacker takes; an enemy train it may
// draw but refuses; its own side's armour, never drawn; enemy armour whose route ends at its
// first point, left out of the plan once drawn.
enum class ScanColumn { kArmour, kTrain, kOwnArmour, kStranded };

struct ScanCase {
  // The columns in the order they are added, so the Nth entry becomes column N_Chief.
  const char* name;
  std::vector<ScanColumn> columns;
};

// The attempts of a computer-flown ground attacker, drawn column by column: the first column it
// may draw, then each later one on a draw of 0 in three; a refused or left-out column ends the
// attempt and the next one scans again. The column taken, or -1.
int TakenDrawingEveryColumn(const std::vector<ScanColumn>& columns, std::uint32_t seed,
                            int attempts) {
  // A fresh generator with the same seed the form's generator gets, so the model and the planner
  // draw the same numbers.
  RandomGenerator random;
  random.SetSeed(seed);
  // Left-out marks last through all attempts, so a stranded column drawn once is never a candidate
  // again. A refused train is not marked and may be drawn again.
  std::vector<bool> left_out(columns.size(), false);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    int candidate = -1;
    for (size_t c = 0; c < columns.size(); ++c) {
      // The first eligible column becomes the candidate without a draw. After that, every later
      // column costs a draw, own armour and left-out ones included, and is looked at only on a
      // draw of 0. For example, with two armour columns, column 0 is taken unless the single draw
      // for column 1 gives 0.
      if (candidate >= 0 && random.Random(3) != 0) continue;
      if (columns[c] != ScanColumn::kOwnArmour && !left_out[c]) candidate = static_cast<int>(c);
    }
    // Every column is own armour or left out, so there is nothing left to draw.
    if (candidate < 0) return -1;
    const ScanColumn kind = columns[static_cast<size_t>(candidate)];
    if (kind == ScanColumn::kStranded) left_out[static_cast<size_t>(candidate)] = true;
    if (kind == ScanColumn::kArmour) return candidate;
  }
  return -1;
}

class GroundAttackScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(GroundAttackScanTest, TakesTheColumnThatDrawingEveryColumnTakes) {
  // How many attempts the model grants before giving up; the planner must agree with it for all 60
  // seeds.
  constexpr int kAttemptsOfAGroundAttacker = 9;
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    AttackWorld world;
    // Only SG1 is flown; SG2 stays in the campaign but is never set flying.
    world.attackers = {world.attackers[0]};
    const std::vector<std::string> route =
        world.campaign.StraightRoute(C::kAxisTown, C::kFrontTown, 6);
    for (const ScanColumn kind : GetParam().columns) {
      const bool own = kind == ScanColumn::kOwnArmour;
      const bool stranded = kind == ScanColumn::kStranded;
      // A stranded column's route is just the first point of the shared route.
      world.campaign.AddColumn(kind == ScanColumn::kTrain ? "Trains.Cargo" : "Armor.T34",
                               own ? "1" : "2", "Axis_Town", "Front_Town",
                               stranded ? std::vector<std::string>{route[0]} : route);
    }
    PlanRun& run = world.campaign.Prepare();
    world.campaign.Fly(world.attackers[0]);
    // The same seed the model receives, so both draw the same sequence.
    world.form().Rand.SetSeed(seed);
    PlanGroundAttacks(world.form(), run);

    const int expected =
        TakenDrawingEveryColumn(GetParam().columns, seed, kAttemptsOfAGroundAttacker);
    const SquadronEntry& attacker = world.squadron(world.attackers[0]);
    if (expected < 0) {
      EXPECT_EQ(attacker.SquadronTaskCode, "-1") << "seed " << seed;
    } else {
      EXPECT_EQ(attacker.SquadronTaskCode, "9") << "seed " << seed;
      // The leading blank keeps "7_Chief" from matching inside "17_Chief", so the check names the
      // one index expected.
      EXPECT_THAT(attacker.SquadronTargetLeg, HasSubstr(" " + IntToStr(expected) + "_Chief 1"))
          << "seed " << seed;
    }
  }
}

using K = ScanColumn;
// The cases mix own armour, which is never a candidate but still costs draws, trains that are
// drawn and refused, and stranded columns left out along the way. NothingToTake has no enemy
// armour, so the answer must always be -1.
INSTANTIATE_TEST_SUITE_P(
    Planner, GroundAttackScanTest,
    ::testing::Values(ScanCase{"ArmourOnly", std::vector<K>(12, K::kArmour)},
                      ScanCase{"OwnArmourBetween",
                               {K::kOwnArmour, K::kArmour, K::kOwnArmour, K::kOwnArmour, K::kArmour,
                                K::kOwnArmour, K::kArmour, K::kOwnArmour}},
                      ScanCase{"TrainsDrawnAndRefused",
                               {K::kTrain, K::kArmour, K::kTrain, K::kTrain, K::kArmour, K::kTrain,
                                K::kTrain, K::kTrain}},
                      ScanCase{"StrandedColumnsLeftOutOnTheWay",
                               {K::kStranded, K::kStranded, K::kArmour, K::kStranded, K::kOwnArmour,
                                K::kStranded, K::kArmour, K::kStranded, K::kStranded}},
                      ScanCase{"NothingToTake",
                               {K::kOwnArmour, K::kTrain, K::kOwnArmour, K::kTrain}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Shipping strikes -------------------------------------------------------------------------

struct ShipWorld {
  // The struck-at squadron: side "1", role "2", based at the allied harbour and carrying a torpedo
  // load. Its class decides how many passes it makes, as the Ohka case shows.
  explicit ShipWorld(const std::string& squadron_class = "Class air.Type2") {
    campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
    bomber = campaign.AddSquadron("VT1", "1", "2", C::kAlliedHarbor);
    form().SquadronTable[bomber].TypePayload6 = "torpedo";
    form().SquadronTable[bomber].SquadronClass = squadron_class;
  }
  TMainForm& form() { return campaign.form(); }
  SquadronEntry& flight() { return form().SquadronTable[bomber]; }
  // Seeded with 23 by default, the value the new-campaign case checks is still there afterwards.
  void Strike(std::uint32_t seed = 23) {
    PlanRun& run = campaign.Prepare();
    campaign.Fly(bomber);
    form().Rand.SetSeed(seed);
    PlanAntiShippingStrikes(form(), run);
  }
  PlannerCampaign campaign;
  int bomber;
};

// Four points 2000 m apart along x at y 10000 and height 20.
std::vector<std::string> PatrolRoute() {
  return {"90000.00 10000.00 20.00", "92000.00 10000.00 20.00", "94000.00 10000.00 20.00",
          "96000.00 10000.00 20.00"};
}

TEST(ShippingStrikes, ACarrierFoundByReconnaissanceIsStruckInTwoPasses) {
  ShipWorld world;
  // Ten in the middle entry. The next test shows nine is not enough for the carrier to be found.
  world.form().ReconCount = {0, 10, 0};
  world.campaign.AddColumn("Ships.CV_Shokaku", "2", "Axis_Patrol", "Axis_Patrol", PatrolRoute());
  world.Strike();
  EXPECT_EQ(world.flight().SquadronTaskCode, "9");
  EXPECT_EQ(world.flight().SquadronMissionType, "B24");
  EXPECT_EQ(world.flight().SquadronBriefing, "S25 Axis_Patrol");
  EXPECT_EQ(world.flight().SquadronWeapons, "torpedo");
  const std::vector<std::string> leg = Lines(world.flight().SquadronTargetLeg.str());
  // Three lines: a flight to the target, an attack where the flight meets the ship, then a second
  // pass.
  ASSERT_EQ(leg.size(), 3u);
  EXPECT_THAT(leg[0], HasSubstr("  NORMFLY "));
  EXPECT_THAT(leg[1], HasSubstr(" 0_Chief "));
  EXPECT_EQ(leg[1].substr(0, 10), "  GATTACK ");
  // The last field of the first attack line is the index of the route point where they meet. The
  // second pass attacks the next point, so a meeting at point 1 puts it at "94000.00 10000.00" and
  // ends it with "0_Chief 2".
  const int meeting = StrToInt(leg[1].substr(leg[1].rfind(' ') + 1));
  EXPECT_EQ(leg[2], "  GATTACK " + RoutePointPosition(PatrolRoute()[meeting + 1]) +
                        " <ALTITUDE> 300.00 0_Chief " + IntToStr(meeting + 1));
}

TEST(ShippingStrikes, CarriersStayHiddenUntilTheSideHasSearchedEnough) {
  // Nine and ten searches; only ten gives the strike.
  for (int recon : {9, 10}) {
    ShipWorld world;
    // Writes "data/Testland.prd" into the program folder with the single section line
    // "[Allied_Patrol]", before either count is tried.
    world.campaign.world.program_folder.Write("data/Testland.prd", "[Allied_Patrol]\r\n");
    world.form().ReconCount = {0, recon, 0};
    world.campaign.AddColumn("Ships.CV_Shokaku", "2", "Axis_Patrol", "Axis_Patrol", PatrolRoute());
    world.Strike();
    EXPECT_EQ(world.flight().SquadronTaskCode == "9", recon >= 10) << recon;
  }
}

TEST(ShippingStrikes, TheOhkaCarrierMakesOnePass) {
  ShipWorld world("Class air.G4M2E");
  world.form().ReconCount = {0, 10, 0};
  world.campaign.AddColumn("Ships.CV_Shokaku", "2", "Axis_Patrol", "Axis_Patrol", PatrolRoute());
  world.Strike();
  // Two lines: the flight to the target and a single attack, against three for a torpedo bomber of
  // another class.
  EXPECT_EQ(Lines(world.flight().SquadronTargetLeg.str()).size(), 2u);
}

TEST(ShippingStrikes, NoneInTheFirstMissionOfANewCampaign) {
  ShipWorld world;
  world.form().NewCampaignFlag = "Y";
  // The carrier would be found with ten searches, so only the new-campaign flag holds the strike
  // back.
  world.form().ReconCount = {0, 10, 0};
  world.campaign.AddColumn("Ships.CV_Shokaku", "2", "Axis_Patrol", "Axis_Patrol", PatrolRoute());
  world.Strike();
  EXPECT_EQ(world.flight().SquadronTaskCode, "-1");
  EXPECT_EQ(world.form().Rand.Seed(), 23u);  // not even the chance draw
}

// ---- Column defence -----------------------------------------------------------------------------

std::vector<std::string> DefendedRoute() {
  return {"10000.00 20000.00 120.00", "11000.00 20000.00 120.00", "12000.00 20000.00 120.00",
          "13000.00 20000.00 120.00"};
}

// A fighter of the other side than the player's, flying, and a tank column of its own side on
// the defended route; the plan is prepared.
struct FighterBesideItsColumn {
  // Filled in by the constructor. run points at the plan that campaign.Prepare returns, so it must
  // not outlive campaign.
  PlannerCampaign campaign;
  int fighter = -1;
  int column = -1;
  PlanRun* run = nullptr;

  // Player on side "1"; the fighter (side "2", role "1") and its armour column on side "2". The
  // plan is prepared before the fighter is set flying, the same order every test here keeps.
  FighterBesideItsColumn() {
    campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
    fighter = campaign.AddSquadron("JG1", "2", "1", C::kAxisAirfield);
    column = campaign.AddColumn("Armor.T34", "2", "Axis_Town", "Axis_Town", DefendedRoute());
    run = &campaign.Prepare();
    campaign.Fly(fighter);
  }
};

TEST(ColumnDefence, AFighterOutOfReachOfItsTargetCirclesOverAFriendlyColumn) {
  FighterBesideItsColumn scene;
  PlannerCampaign& campaign = scene.campaign;
  const int column = scene.column;
  SquadronEntry& squadron = campaign.form().SquadronTable[scene.fighter];
  squadron.SquadronTargetLocation = C::kFarAirfield;  // 220 km away: out of reach
  PlanColumnDefence(campaign.form(), *scene.run);

  // Task code "5" marks column defence, and SquadronTargetColumn names the column defended.
  EXPECT_EQ(squadron.SquadronTaskCode, "5");
  EXPECT_EQ(squadron.SquadronTargetColumn, column);
  EXPECT_EQ(squadron.SquadronMissionType, "B10");
  EXPECT_EQ(squadron.SquadronBriefing, "S22 Unit_0 <PLANE>");
  const LocationEntry& target = campaign.form().LocationTable[squadron.SquadronTargetLocation];
  EXPECT_EQ(target.LocationName, "Axis_Town");
  EXPECT_EQ(target.LocationArmy, "2");  // the squadron's own side
  // The target is moved to the column's last route point.
  EXPECT_EQ(target.LocationPosition, "13000.00 20000.00");
  auto at = [](int x, int y) {
    return "  NORMFLY " + IntToStr(x) + ".00 " + IntToStr(y) + ".00 <ALTITUDE> 300.00";
  };
  // The circuit stays over the map, which begins at x 0: the points 12 km west of the column's
  // first point would lie beyond it.
  EXPECT_EQ(
      Lines(squadron.SquadronTargetLeg.str()),
      (std::vector<std::string>{
          at(10000, 20000), at(11000, 32000), at(0, 20000), at(11000, 8000), at(23000, 20000),
          at(11000, 32000), at(0, 20000), at(24000, 20000), at(12000, 32000), at(12000, 32000),
          at(0, 20000), at(12000, 8000), at(24000, 20000), at(12000, 32000), at(13000, 32000),
          at(1000, 20000), at(13000, 8000), at(25000, 20000), at(13000, 32000)}));
}

// A column the fighter may not take is passed over quietly, unless the look at its route gets
// as far as a point that does not read: that ends the fighter's turn with a line in the log,
// whether the column is in the mission or not.
TEST(ColumnDefence, OnlyAColumnWhoseRouteDoesNotReadEndsTheTurn) {
  struct Case {
    const char* name;
    // "Y" or "N" for ColumnInMission.
    const char* in_mission;
    const char* point_1;  // empty: the route's own
    bool defended;
    bool turn_ended;
  };
  const Case cases[] = {
      {"in the mission", "Y", "", true, false},
      {"out of the mission", "N", "", false, false},
      {"out of the mission, point 1 unread", "N", "12x00.00 20000.00 0.00", false, true},
      {"in the mission, point 1 unread", "Y", "12x00.00 20000.00 0.00", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FighterBesideItsColumn scene;
    TMainForm& form = scene.campaign.form();
    const int column = scene.column;
    form.ColumnTable[column].ColumnInMission = c.in_mission;
    // Puts a letter inside the x of route point 1, so that point does not read as a number.
    if (*c.point_1 != '\0') form.ColumnTable[column].ColumnRoute[1] = c.point_1;
    SquadronEntry& squadron = form.SquadronTable[scene.fighter];
    squadron.SquadronTargetLocation = C::kFarAirfield;  // out of reach: any column will do
    // Only messages logged by this planning turn are searched.
    const size_t logged_before = RunLogMessages(form).size();
    PlanColumnDefence(form, *scene.run);

    EXPECT_EQ(squadron.SquadronTargetColumn == column, c.defended);
    const std::vector<std::string> log = RunLogMessages(form);
    bool ended = false;
    for (size_t k = logged_before; k < log.size(); ++k) {
      // rfind with position 0 tests that the message starts with "Column defence for ".
      ended = ended || (log[k].rfind("Column defence for ", 0) == 0 &&
                        log[k].find(" left out: ") != std::string::npos);
    }
    EXPECT_EQ(ended, c.turn_ended);
  }
}

// The briefing names the column by its own name; a column whose only name is the one the loader
// made from its type and number is named by the place it stands at.
struct BriefedColumnCase {
  const char* name;
  // The column's type, which sets the name the loader would make from it.
  const char* kind;
  const char* unit_name;
  const char* briefing;
};

class BriefedColumnTest : public ::testing::TestWithParam<BriefedColumnCase> {};

// The briefing is "S22", the name found and "<PLANE>".
TEST_P(BriefedColumnTest, TheBriefingNamesAColumnAsAPlayerKnowsIt) {
  const BriefedColumnCase& c = GetParam();
  PlannerCampaign campaign;
  campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
  const int fighter = campaign.AddSquadron("JG1", "2", "1", C::kAxisAirfield);
  const int column = campaign.AddColumn(c.kind, "2", "Axis_Town", "Axis_Town", DefendedRoute());
  campaign.form().ColumnTable[column].ColumnUnitName = c.unit_name;
  PlanRun& run = campaign.Prepare();
  campaign.Fly(fighter);
  campaign.form().SquadronTable[fighter].SquadronTargetLocation = C::kFarAirfield;
  PlanColumnDefence(campaign.form(), run);
  EXPECT_EQ(campaign.form().SquadronTable[fighter].SquadronBriefing, c.briefing);
}

// Only the column's own type stripped of its class prefix and count, plus "_0", counts as a made
// name. "3-M4A2_US_0" still does so for type "1-M4A2_US", because the count may differ. A
// different number ("_5") or a different type ("T34_0") is kept as the column's own name.
INSTANTIATE_TEST_SUITE_P(
    Planner, BriefedColumnTest,
    ::testing::Values(BriefedColumnCase{"OwnName", "Armor.3-M4A2_US", "706_Tank_Battalion",
                                        "S22 706_Tank_Battalion <PLANE>"},
                      BriefedColumnCase{"MadeFromTheType", "Armor.3-M4A2_US", "3-M4A2_US_0",
                                        "S22 Axis_Town <PLANE>"},
                      BriefedColumnCase{"MadeFromTheTypeBeforeLosses", "Armor.1-M4A2_US",
                                        "3-M4A2_US_0", "S22 Axis_Town <PLANE>"},
                      BriefedColumnCase{"MadeFromATypeWithoutCount", "Vehicles.USACarsColumnA",
                                        "USACarsColumnA_0", "S22 Axis_Town <PLANE>"},
                      BriefedColumnCase{"AnotherColumnsNumber", "Armor.3-M4A2_US", "3-M4A2_US_5",
                                        "S22 3-M4A2_US_5 <PLANE>"},
                      BriefedColumnCase{"AnotherType", "Armor.3-M4A2_US", "T34_0",
                                        "S22 T34_0 <PLANE>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnDefence, AShipBasedFighterCoversItsOwnShip) {
  PlannerCampaign campaign;
  campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
  // A ship-based fighter of side "1" whose base is "Unit_1".
  const int fighter = campaign.AddShipSquadron("VF1", "1", "1", "Unit_1", "40000.00 5000.00");
  // A friendly tank column added before the ship, so the fighter passes over it for its own ship.
  campaign.AddColumn("Armor.T34", "1", "Allied_Town", "Allied_Town", DefendedRoute());
  const int ship = campaign.AddColumn("Ships.CV_Essex", "1", "East_Sea", "East_Sea", PatrolRoute());
  PlanRun& run = campaign.Prepare();
  campaign.Fly(fighter);
  campaign.form().SquadronTable[fighter].SquadronTargetLocation = C::kFarAirfield;
  PlanColumnDefence(campaign.form(), run);
  EXPECT_EQ(campaign.form().SquadronTable[fighter].SquadronTargetColumn, ship);
}

struct PlayerDefenceCase {
  const char* name;
  int preference;
  // Whether the enemy bomber KG1 aims at Allied_Town, where the friendly column stands.
  bool enemy_attacks_the_place;
  bool defends;
};

class PlayerColumnDefenceTest : public ::testing::TestWithParam<PlayerDefenceCase> {};

TEST_P(PlayerColumnDefenceTest, DefendsWhenAskedOrWhenTheEnemyAttacksThePlace) {
  const PlayerDefenceCase& c = GetParam();
  PlannerCampaign campaign;
  campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
  // KG1: side "2", role "2". It is left flightless; only its target location is set.
  const int enemy = campaign.AddSquadron("KG1", "2", "2", C::kAxisAirfield);
  campaign.AddColumn("Armor.T34", "1", "Allied_Town", "Allied_Town", DefendedRoute());
  campaign.form().MissionRadio.ItemIndex = c.preference;
  PlanRun& run = campaign.Prepare();
  campaign.Fly(0);
  campaign.form().SquadronTable[0].SquadronTargetLocation = C::kFarAirfield;
  if (c.enemy_attacks_the_place)
    campaign.form().SquadronTable[enemy].SquadronTargetLocation = C::kAlliedTown;
  // Squadron 0 is the player. Task code "5" after planning means it was given the column's
  // defence.
  PlanColumnDefence(campaign.form(), run);
  EXPECT_EQ(campaign.form().SquadronTable[0].SquadronTaskCode == "5", c.defends);
}

// Asking for defence is enough on its own. Under random, the player defends only when the enemy
// attacks the column's place. A wish for escort keeps the player off the column even then.
INSTANTIATE_TEST_SUITE_P(
    Planner, PlayerColumnDefenceTest,
    ::testing::Values(PlayerDefenceCase{"DefenceAsked", kPreferDefense, false, true},
                      PlayerDefenceCase{"RandomWithoutAttack", kPreferRandom, false, false},
                      PlayerDefenceCase{"RandomWithAttack", kPreferRandom, true, true},
                      PlayerDefenceCase{"EscortWishedFor", kPreferEscort, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnDefence, NoneWhenColumnsAreSwitchedOff) {
  PlannerCampaign campaign;
  campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
  const int fighter = campaign.AddSquadron("JG1", "2", "1", C::kAxisAirfield);
  campaign.AddColumn("Armor.T34", "2", "Axis_Town", "Axis_Town", DefendedRoute());
  // With column density "None" the fighter gets no defence, though the setup is otherwise the one
  // where it circles over its column.
  campaign.form().ColumnDensity.Text = "None";
  PlanRun& run = campaign.Prepare();
  campaign.Fly(fighter);
  campaign.form().SquadronTable[fighter].SquadronTargetLocation = C::kFarAirfield;
  PlanColumnDefence(campaign.form(), run);
  EXPECT_EQ(campaign.form().SquadronTable[fighter].SquadronTaskCode, "-1");
}

}  // namespace

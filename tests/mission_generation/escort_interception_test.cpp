// Fighters paired with other squadrons: escorts and target cover of friendly attackers,
// interceptions and patrols against enemy attackers, the interceptor of the player's squadron,
// and the links each pairing keeps on both squadrons.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "mission_generation/escort_missions.h"
#include "mission_generation/interception_missions.h"
#include "mission_generation/planned_legs.h"
#include "tests/mission_generation/planner_campaign.h"

using ::testing::EndsWith;
using ::testing::StartsWith;

namespace {

using C = PlannerCampaign;

// Gives a flying squadron an attack on a location, as the earlier phases leave it.
void Attacking(PlannerCampaign& campaign, int s, int target) {
  // Sets only the fields the escort and interception phases read, on a squadron that Prepare has
  // already taken in. Task code "1" and "bombs" make it an attacker that the escort phase can pair
  // with.
  TMainForm& form = campaign.form();
  SquadronEntry& squadron = form.SquadronTable[s];
  const PositionText& position = form.LocationTable[target].LocationPosition;
  squadron.SquadronInMission = "Y";
  squadron.SquadronTaskCode = "1";
  squadron.SquadronTargetLocation = target;
  squadron.SquadronWeapons = "bombs";
  squadron.SquadronTargetLeg = AttackPoint(position, "300.00");
  // This fixed half-way position, 45000.00 40000.00, is where an air-started interceptor meets
  // these bombers. The interception tests expect it back in the fighter's target leg, followed by
  // " Bombers0 2".
  squadron.SquadronHalfWayLeg = "  NORMFLY 45000.00 40000.00 3000.0 300.00\r\n";
}

// The player (0) stays at home; Allied bombers (1) attack Axis_Town; an Allied fighter (2)
// flies from another base.
struct EscortWorld {
  // Squadrons are added first, in the order that gives them indices 0, 1 and 2. Prepare then
  // returns the run, and only after it are the attack and the fighter's flight set, the same order
  // each test here keeps.
  EscortWorld() {
    campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
    bombers = campaign.AddSquadron("Bombers", "1", "2", C::kAlliedAirstrip);
    fighters = campaign.AddSquadron("Fighters", "1", "1", C::kAlliedAirfield);
    run = &campaign.Prepare();
    Attacking(campaign, bombers, C::kAxisTown);
    campaign.Fly(fighters);
  }
  TMainForm& form() { return campaign.form(); }
  SquadronEntry& squadron(int s) { return form().SquadronTable[s]; }
  PlannerCampaign campaign;
  int bombers;
  int fighters;
  PlanRun* run;
};

// Draws of the escort phase here: 0 the bombers' own chance, 1 the fighter's, 2 the partner
// test, 3 escort or cover (0: cover).
TEST(Escorts, AnEscortMeetsItsBombersAndBothKnowIt) {
  EscortWorld world;
  // Draw 3 carries the fourth field set here and gives an escort. CoverFliesToTheTargetAlone drops
  // that field from the same draw and gets cover.
  world.form().Rand.SetSeed(SeedGiving({{1, 6, 0, true}, {2, 6, 0, true}, {3, 6, 0, true}}));
  PlanEscorts(world.form(), *world.run);
  const SquadronEntry& escort = world.squadron(world.fighters);
  const SquadronEntry& bombers = world.squadron(world.bombers);
  EXPECT_EQ(escort.SquadronTaskCode, "4");
  EXPECT_EQ(escort.SquadronMissionType, "B18");
  EXPECT_EQ(escort.SquadronBriefing, "S20 Axis_Town Bombers Squadron Type2");
  // The pairing is written on both squadrons: the escort names its bombers and the bombers name
  // their escort.
  EXPECT_EQ(escort.SquadronEscortOf, world.bombers);
  EXPECT_EQ(bombers.SquadronEscortedBy, world.fighters);
  EXPECT_EQ(escort.SquadronTargetLocation, C::kAxisTown);
  // The escort flies to Axis_Town's position, 70000.00 30000.00. Its leg holds an <ALTITUDE>
  // placeholder where the bombers' half-way leg holds 3000.0.
  EXPECT_EQ(escort.SquadronTargetLeg, "  NORMFLY 70000.00 30000.00 <ALTITUDE> 300.00\r\n");
  // Different bases: both meet at one point, which is also the escort's half-way point.
  EXPECT_THAT(escort.SquadronRendezvousLeg.str(), StartsWith("  NORMFLY "));
  EXPECT_EQ(bombers.SquadronRendezvousLeg, escort.SquadronRendezvousLeg);
  EXPECT_EQ(escort.SquadronHalfWayLeg, escort.SquadronRendezvousLeg);
}

TEST(Escorts, CoverFliesToTheTargetAlone) {
  EscortWorld world;
  world.form().Rand.SetSeed(SeedGiving({{1, 6, 0, true}, {2, 6, 0, true}, {3, 6, 0}}));
  PlanEscorts(world.form(), *world.run);
  const SquadronEntry& cover = world.squadron(world.fighters);
  EXPECT_EQ(cover.SquadronTaskCode, "3");
  EXPECT_EQ(cover.SquadronMissionType, "B11");
  EXPECT_EQ(cover.SquadronBriefing, "S19 Axis_Town Bombers Squadron Type2");
  // Cover is no escort: SquadronEscortOf stays -1, and the link is held in SquadronCoverOf and
  // TargetCoverOf instead.
  EXPECT_EQ(cover.SquadronEscortOf, -1);
  EXPECT_EQ(cover.SquadronCoverOf, world.bombers);
  EXPECT_EQ(world.squadron(world.bombers).TargetCoverOf, world.fighters);
  // Cover has no rendezvous of its own; it takes the bombers' half-way leg as it stands.
  EXPECT_EQ(cover.SquadronHalfWayLeg, world.squadron(world.bombers).SquadronHalfWayLeg);
}

TEST(Escorts, ALaterCoverTakesTheFighterFromTheEarlierSquadron) {
  EscortWorld world;
  // The squadron is added after the world has been prepared, so Prepare runs again and the attack
  // and the flight are set again on top of it.
  const int more_bombers = world.campaign.AddSquadron("Bombers2", "1", "2", C::kAlliedAirstrip);
  PlanRun& run = world.campaign.Prepare();
  Attacking(world.campaign, world.bombers, C::kAxisTown);
  Attacking(world.campaign, more_bombers, C::kAxisFactory);
  world.campaign.Fly(world.fighters);
  // 0 and 1 the squadrons' own chances, then for the fighter: 2 and 3 the first bombers
  // (cover), 4 and 5 the second bombers (cover again).
  world.form().Rand.SetSeed(
      SeedGiving({{1, 6, 0, true}, {2, 6, 0, true}, {3, 6, 0}, {4, 6, 0, true}, {5, 6, 0}}));
  PlanEscorts(world.form(), run);
  // The fighter is paired as cover twice, and the last pairing wins. The first bombers'
  // TargetCoverOf goes back to -1 rather than pointing at a fighter now covering someone else.
  EXPECT_EQ(world.squadron(world.fighters).SquadronCoverOf, more_bombers);
  EXPECT_EQ(world.squadron(more_bombers).TargetCoverOf, world.fighters);
  EXPECT_EQ(world.squadron(world.bombers).TargetCoverOf, -1);
  // The target location follows the latest partner, here Axis_Factory.
  EXPECT_EQ(world.squadron(world.fighters).SquadronTargetLocation, C::kAxisFactory);
}

TEST(Escorts, TheSquadronTheEnemyPlayerSeeksNeverEscorts) {
  EscortWorld world;
  // Naming the fighter in LinkBox keeps it unpaired under the very draws that made it an escort in
  // AnEscortMeetsItsBombersAndBothKnowIt, so its task code stays "-1".
  world.form().LinkBox.Text = "Fighters";
  world.form().Rand.SetSeed(SeedGiving({{1, 6, 0, true}, {2, 6, 0, true}, {3, 6, 0, true}}));
  PlanEscorts(world.form(), *world.run);
  EXPECT_EQ(world.squadron(world.fighters).SquadronTaskCode, "-1");
}

// A squadron that can be no partner, listed between the fighter and the bombers it escorts.
struct NoPartner {
  std::string what;
  // Turns the squadron at the given index into one the fighter cannot take as a partner; it is
  // given the campaign and the run that Prepare returned.
  void (*make)(PlannerCampaign&, PlanRun&, int);
};

class EscortsPassOver : public testing::TestWithParam<NoPartner> {};

// The fighter's partner test draws nothing for a squadron that can be no partner: it escorts
// the bombers after it with the draws it would make were the squadron not there.
TEST_P(EscortsPassOver, ASquadronThatCanBeNoPartner) {
  const NoPartner& no_partner = GetParam();
  PlannerCampaign campaign;
  campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
  const int fighters = campaign.AddSquadron("Fighters", "1", "1", C::kAlliedAirfield);
  const int other = campaign.AddSquadron("Other", "1", "2", C::kAlliedAirstrip);
  const int bombers = campaign.AddSquadron("Bombers", "1", "2", C::kAlliedAirstrip);
  PlanRun& run = campaign.Prepare();
  Attacking(campaign, bombers, C::kAxisTown);
  campaign.Fly(fighters);
  // Runs after Prepare and Fly, so each case works on a run that already holds the fighter's
  // flight.
  no_partner.make(campaign, run, other);
  // The fighter's turn comes first: its own chance, then the partner test and escort or cover
  // for the bombers.
  campaign.form().Rand.SetSeed(SeedGiving({{0, 6, 0, true}, {1, 6, 0, true}, {2, 6, 0, true}}));
  PlanEscorts(campaign.form(), run);
  EXPECT_EQ(campaign.form().SquadronTable[fighters].SquadronEscortOf, bombers);
  EXPECT_EQ(campaign.form().SquadronTable[bombers].SquadronEscortedBy, fighters);
  // The squadron passed over gets no escort link.
  EXPECT_EQ(campaign.form().SquadronTable[other].SquadronEscortedBy, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Squadrons, EscortsPassOver,
    testing::Values(NoPartner{"NotInTheMission", [](PlannerCampaign&, PlanRun&, int) {}},
                    NoPartner{"FlyingItsDefaultLoadout",
                              [](PlannerCampaign& campaign, PlanRun&, int s) {
                                Attacking(campaign, s, C::kAxisFactory);
                                SquadronEntry& squadron = campaign.form().SquadronTable[s];
                                // Attacking, but with its type's default loadout, which keeps it
                                // out of the escort pairing.
                                squadron.SquadronWeapons = squadron.TypeDefaultWeapons;
                              }},
                    NoPartner{"LeftOutOfThePlan",
                              [](PlannerCampaign& campaign, PlanRun& run, int s) {
                                Attacking(campaign, s, C::kAxisFactory);
                                // Attacking, but removed from the run through LeaveOut.
                                run.LeaveOut(s);
                              }}),
    [](const testing::TestParamInfo<NoPartner>& info) { return info.param.what; });

// ---- Interceptions -------------------------------------------------------------------------

// Allied bombers (1) from Allied_Airfield attack Axis_Town; an Axis fighter (2) at
// Axis_Airfield, 22 km from the target against the bombers' 54 km.
struct InterceptionWorld {
  InterceptionWorld() {
    campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
    bombers = campaign.AddSquadron("Bombers", "1", "2", C::kAlliedAirfield);
    fighters = campaign.AddSquadron("JG1", "2", "1", C::kAxisAirfield);
  }
  // Kept apart from the constructor so a test can set AirStarts or the fighter's cruise speed
  // before Prepare. run stays null until this is called.
  void Prepare() {
    run = &campaign.Prepare();
    Attacking(campaign, bombers, C::kAxisTown);
    campaign.Fly(fighters);
  }
  TMainForm& form() { return campaign.form(); }
  SquadronEntry& squadron(int s) { return form().SquadronTable[s]; }
  PlannerCampaign campaign;
  int bombers;
  int fighters;
  PlanRun* run = nullptr;
};

TEST(Interceptions, WithoutAirStartsTheFighterPatrolsOverTheTarget) {
  InterceptionWorld world;
  world.Prepare();
  // One draw, 0 of 3, is the fighter's chance against the bombers. With no air starts there is no
  // second draw, so the result is a patrol.
  world.form().Rand.SetSeed(SeedGiving({{0, 3, 0}}));
  PlanInterceptions(world.form(), *world.run);
  const SquadronEntry& fighter = world.squadron(world.fighters);
  EXPECT_EQ(fighter.SquadronTaskCode, "6");
  EXPECT_EQ(fighter.SquadronMissionType, "B20");
  EXPECT_EQ(fighter.SquadronBriefing, "S22 Axis_Town Type2");
  EXPECT_EQ(fighter.SquadronTargetLeg, "  NORMFLY 70000.00 30000.00 <ALTITUDE> 300.00\r\n");
  // A patrol names no target object and has no rendezvous, yet both squadrons still record the
  // pairing.
  EXPECT_TRUE(fighter.SquadronTargetObject.empty());
  EXPECT_TRUE(fighter.SquadronRendezvousLeg.empty());
  EXPECT_EQ(fighter.SquadronInterceptOf, world.bombers);
  EXPECT_EQ(world.squadron(world.bombers).SquadronInterceptLink, world.fighters);
}

TEST(Interceptions, WithAirStartsTheFighterMeetsTheBombersHalfWay) {
  InterceptionWorld world;
  world.form().AirStarts.Checked = true;
  world.Prepare();
  // Draw 1, of 2 with the fourth field set, is the air-start draw that is not a patrol, so the
  // fighter intercepts.
  world.form().Rand.SetSeed(SeedGiving({{0, 3, 0}, {1, 2, 0, true}}));
  PlanInterceptions(world.form(), *world.run);
  const SquadronEntry& fighter = world.squadron(world.fighters);
  EXPECT_EQ(fighter.SquadronTaskCode, "0");
  EXPECT_EQ(fighter.SquadronMissionType, "B19");
  EXPECT_EQ(fighter.SquadronBriefing, "S21 Axis_Town Type2");
  EXPECT_EQ(fighter.SquadronTargetLeg,
            "  NORMFLY 45000.00 40000.00 <ALTITUDE> 300.00 Bombers0 2\r\n");
  EXPECT_EQ(fighter.SquadronTargetObject, "Bombers");
  EXPECT_EQ(fighter.SquadronWeapons, "guns");
  EXPECT_FALSE(fighter.SquadronRendezvousLeg.empty());
  // Once intercepting, the fighter's half-way leg becomes the target position, and its target leg
  // takes the bombers' half-way position.
  EXPECT_EQ(fighter.SquadronHalfWayLeg, "  NORMFLY 70000.00 30000.00 <ALTITUDE> 300.00\r\n");
}

TEST(Interceptions, AFighterSlowerToTheTargetThanTheAttackersStaysOut) {
  InterceptionWorld world;
  // At 100.00 kph the fighter reaches Axis_Town later than the bombers, so it pairs with nobody
  // and both links stay -1.
  world.squadron(world.fighters).TypeCruiseSpeed = "100.00 kph";
  world.Prepare();
  world.form().Rand.SetSeed(SeedGiving({{0, 3, 0}}));
  PlanInterceptions(world.form(), *world.run);
  EXPECT_EQ(world.squadron(world.fighters).SquadronTaskCode, "-1");
  EXPECT_EQ(world.squadron(world.bombers).SquadronInterceptLink, -1);
}

TEST(Interceptions, OnlyAttackersWithAHalfWayPositionAreMet) {
  const struct {
    const char* half_way_leg;
    bool met;
  } cases[] = {
      {"", false},
      {"  NORMFLY", false},
      {"  NORMFLY \t \r\n", false},
      {"  NORMFLY 45000.00 40000.00 3000.0 300.00\r\n", true},
      {"NORMFLY 45000.00 40000.00", true},
  };
  // A leg is met only if two numbers follow NORMFLY. The keyword alone, or the keyword followed
  // only by blanks and a tab, is not enough; leading blanks and the line end are not required.
  for (const auto& c : cases) {
    InterceptionWorld world;
    world.Prepare();
    world.squadron(world.bombers).SquadronHalfWayLeg = c.half_way_leg;
    world.form().Rand.SetSeed(SeedGiving({{0, 3, 0}}));
    PlanInterceptions(world.form(), *world.run);
    EXPECT_EQ(world.squadron(world.bombers).SquadronInterceptLink, c.met ? world.fighters : -1)
        << c.half_way_leg;
  }
}

TEST(Interceptions, AFighterAtTheMapsFirstLocationIsMeasuredFromItsBase) {
  InterceptionWorld world;
  // Axis_Airfield becomes location 0: measured from 0, 0 the fighter would be the slower.
  world.campaign.KeepLocations({C::kAxisAirfield, C::kAlliedAirfield, C::kFrontTown, C::kAxisTown});
  world.squadron(world.bombers).SquadronHomeBase = "Allied_Airfield";
  world.run = &world.campaign.Prepare();
  // In the kept list {Axis_Airfield, Allied_Airfield, Front_Town, Axis_Town}, Axis_Town is at
  // index 3.
  Attacking(world.campaign, world.bombers, 3);
  world.campaign.Fly(world.fighters);
  world.form().Rand.SetSeed(SeedGiving({{0, 3, 0}}));
  PlanInterceptions(world.form(), *world.run);
  // Measured from its own base, the fighter still reaches the target first and is paired.
  EXPECT_EQ(world.squadron(world.bombers).SquadronInterceptLink, world.fighters);
}

// The interception world with second Allied bombers (3) attacking Axis_Factory. The fighter
// (2) meets the squadrons from the last down: a chance (of 3) against each, and with air starts
// a draw (of 2, 0: a patrol) after each pairing; once paired, its own record takes a chance too,
// which never pairs.
struct TwoAttackersWorld : InterceptionWorld {
  TwoAttackersWorld() {
    second_bombers = campaign.AddSquadron("Raiders", "1", "2", C::kAlliedAirfield);
    Prepare();
    // Raiders gets index 3 and attacks after Prepare, as the bombers do.
    Attacking(campaign, second_bombers, C::kAxisFactory);
  }
  int second_bombers;
};

TEST(Interceptions, AFighterThatPairsAgainAndAgainEndsOnTheLastAttackersItMeets) {
  struct Case {
    const char* name;
    bool air_starts;
    std::vector<Draw> draws;
    bool stays;  // on the bombers (1) at the end, as an interception
  };
  // Without air starts, draw 0 pairs with Raiders (3), draw 1 is the fighter's own record, and
  // draw 2 pairs with the bombers (1). With air starts, each pairing adds a draw after it, so draw
  // 1 follows Raiders, the bombers' chance moves to 3 and their patrol-or-intercept draw to 4.
  const Case cases[] = {
      {"patrols twice", false, {{0, 3, 0}, {2, 3, 0}}, false},
      {"patrols, then intercepts", true, {{0, 3, 0}, {1, 2, 0}, {3, 3, 0}, {4, 2, 0, true}}, true},
      {"patrols twice with air starts", true, {{0, 3, 0}, {1, 2, 0}, {3, 3, 0}, {4, 2, 0}}, false},
  };
  for (const Case& c : cases) {
    TwoAttackersWorld world;
    world.form().AirStarts.Checked = c.air_starts;
    world.form().Rand.SetSeed(SeedGiving(c.draws));
    PlanInterceptions(world.form(), *world.run);
    const SquadronEntry& fighter = world.squadron(world.fighters);
    EXPECT_EQ(fighter.SquadronInterceptOf, world.bombers) << c.name;
    EXPECT_EQ(world.squadron(world.bombers).SquadronInterceptLink, world.fighters) << c.name;
    // Re-pairing takes the fighter off Raiders: their link goes back to -1, and the target, legs
    // and mission are rewritten for the bombers.
    EXPECT_EQ(world.squadron(world.second_bombers).SquadronInterceptLink, -1) << c.name;
    EXPECT_EQ(fighter.SquadronTargetLocation, C::kAxisTown) << c.name;
    EXPECT_EQ(fighter.SquadronHalfWayLeg, "  NORMFLY 70000.00 30000.00 <ALTITUDE> 300.00\r\n")
        << c.name;
    EXPECT_EQ(fighter.SquadronTaskCode, c.stays ? "0" : "6") << c.name;
    EXPECT_EQ(fighter.SquadronMissionType, c.stays ? "B19" : "B20") << c.name;
    EXPECT_EQ(fighter.SquadronBriefing, c.stays ? "S21 Axis_Town Type2" : "S22 Axis_Town Type2")
        << c.name;
    EXPECT_EQ(fighter.SquadronTargetLeg,
              c.stays ? "  NORMFLY 45000.00 40000.00 <ALTITUDE> 300.00 Bombers0 2\r\n"
                      : "  NORMFLY 70000.00 30000.00 <ALTITUDE> 300.00\r\n")
        << c.name;
    EXPECT_EQ(fighter.SquadronTargetObject, c.stays ? "Bombers" : "") << c.name;
    EXPECT_EQ(fighter.SquadronRendezvousLeg.empty(), !c.stays) << c.name;
    // The weapons stay "guns" whether the last pairing ends as a patrol or an interception.
    EXPECT_EQ(fighter.SquadronWeapons, "guns") << c.name;
  }
}

// A take-off leg whose position the reach reads, though without its keyword: each climb-out
// written for a pairing logs that it is left out, the pairings passed over as well.
TEST(Interceptions, EveryPairingLogsTheClimbOutItCannotPlace) {
  TwoAttackersWorld world;
  // A tab stands between the keyword and the position, so the position is read but the keyword is
  // not found.
  world.squadron(world.fighters).SquadronTakeOffLeg = "TAKEOFF\t80000.00 50000.00";
  world.form().Rand.SetSeed(SeedGiving({{0, 3, 0}, {2, 3, 0}}));
  PlanInterceptions(world.form(), *world.run);
  ASSERT_EQ(world.squadron(world.fighters).SquadronInterceptOf, world.bombers);
  const std::string line = "Intercept rendezvous left out: No \"TAKEOFF\" position in ";
  const std::string& log = world.form().ErrorText;
  int lines = 0;
  // Each match moves the search one byte past the last one. Two lines means one per pairing,
  // Raiders' included even though the fighter left them.
  for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++lines;
  EXPECT_EQ(lines, 2) << log;
}

TEST(Interceptions, ACertainChanceSendsTheFirstEnemyFighterAgainstThePlayer) {
  PlannerCampaign campaign;
  campaign.form().InterceptBox.Text = "100%";
  campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
  const int first = campaign.AddSquadron("JG1", "2", "1", C::kAxisAirfield);
  const int second = campaign.AddSquadron("JG2", "2", "1", C::kAxisTown);
  PlanRun& run = campaign.Prepare();
  Attacking(campaign, 0, C::kAxisFactory);
  // The player is an attacker with "default" weapons, the loadout the first fighter is expected to
  // keep.
  campaign.form().SquadronTable[0].SquadronWeapons = "default";
  campaign.Fly(first);
  campaign.Fly(second);
  PlanInterceptions(campaign.form(), run);
  // Called after PlanInterceptions, so it sees the fighters that phase has already set up.
  PlanPlayerInterception(campaign.form(), run);
  const TMainForm& form = campaign.form();
  EXPECT_EQ(form.PlayerInterceptor, first);
  EXPECT_EQ(form.SquadronTable[0].SquadronInterceptLink, first);
  // The first enemy fighter is sent against the player and becomes an interception of "Player",
  // while the second keeps task "-1".
  EXPECT_EQ(form.SquadronTable[first].SquadronTaskCode, "0");
  EXPECT_EQ(form.SquadronTable[first].SquadronTargetObject, "Player");
  EXPECT_EQ(form.SquadronTable[first].SquadronWeapons, "default");  // against fighters
  EXPECT_THAT(form.SquadronTable[first].SquadronTargetLeg.str(), EndsWith(" Player0 2\r\n"));
  EXPECT_EQ(form.SquadronTable[second].SquadronTaskCode, "-1");
}

TEST(Interceptions, ThePlayersInterceptorLeavesTheAttackersItWasSetAgainst) {
  InterceptionWorld world;
  world.form().InterceptBox.Text = "100%";
  world.Prepare();
  Attacking(world.campaign, 0, C::kAxisFactory);
  world.squadron(0).SquadronWeapons = "default";
  world.form().Rand.SetSeed(SeedGiving({{0, 3, 0}}));
  PlanInterceptions(world.form(), *world.run);
  ASSERT_EQ(world.squadron(world.bombers).SquadronInterceptLink, world.fighters);
  PlanPlayerInterception(world.form(), *world.run);
  EXPECT_EQ(world.form().PlayerInterceptor, world.fighters);
  // Index 0 is the player. The fighter's earlier interception of the bombers is dropped, and their
  // link is reset to -1.
  EXPECT_EQ(world.squadron(world.fighters).SquadronInterceptOf, 0);
  EXPECT_EQ(world.squadron(world.bombers).SquadronInterceptLink, -1);
}

TEST(Interceptions, NobodyInterceptsAPlayerWhoStaysAtHome) {
  PlannerCampaign campaign;
  campaign.form().InterceptBox.Text = "100%";
  campaign.AddSquadron("Player", "1", "1", C::kAlliedAirfield);
  const int fighter = campaign.AddSquadron("JG1", "2", "1", C::kAxisAirfield);
  PlanRun& run = campaign.Prepare();
  campaign.Fly(fighter);
  // Squadron 0 is given no attack here, so even at 100% no interceptor is chosen and the fighter
  // stays unassigned.
  PlanPlayerInterception(campaign.form(), run);
  EXPECT_EQ(campaign.form().PlayerInterceptor, -1);
  EXPECT_EQ(campaign.form().SquadronTable[fighter].SquadronTaskCode, "-1");
}

}  // namespace

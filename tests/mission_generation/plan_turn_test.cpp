// A squadron's turn in a phase of the plan: a turn that meets unreadable text leaves the
// squadron's record and the scratch locations as they were before it, whatever turns came
// before it in the same plan.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "mission_generation/plan_run.h"
#include "mission_generation/plan_turn.h"
#include "platform/errors.h"
#include "tests/mission_generation/planner_campaign.h"

namespace {

using C = PlannerCampaign;
using ::testing::HasSubstr;

// What a turn does to its squadron's record before it ends, well or on unreadable text.
struct TurnStep {
  int squadron;
  std::string leg;  // written into the target leg
  bool fails;       // then throws a ConversionError
};

struct TurnCase {
  const char* name;
  std::vector<TurnStep> steps;
};

class PlanTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(PlanTurnTest, AFailedTurnPutsBackItsSquadronAndScratchLocationsAndLogsIt) {
  PlannerCampaign campaign;
  TMainForm& form = campaign.form();
  const std::vector<int> squadrons = {campaign.AddSquadron("First", "1", "4", C::kAlliedAirfield),
                                      campaign.AddSquadron("Second", "2", "2", C::kAxisAirfield)};
  PlanRun& run = campaign.Prepare();
  for (int s : squadrons) form.SquadronTable[s].SquadronTargetLeg = "leg of " + IntToStr(s);

  for (const TurnStep& step : GetParam().steps) {
    const SquadronEntry before = std::as_const(form.SquadronTable)[step.squadron];
    const int last_scratch = form.LastScratchLocation;
    PlanTurn(run, step.squadron, "Test phase", [&] {
      SquadronEntry& entry = form.SquadronTable[step.squadron];
      entry.SquadronTargetLeg = step.leg;
      entry.SquadronTaskCode = "9";
      entry.SquadronTargetLocation = ++form.LastScratchLocation;
      if (step.fails) throw ConversionError("unreadable " + step.leg);
    });
    const SquadronEntry& after = std::as_const(form.SquadronTable)[step.squadron];
    if (step.fails) {
      EXPECT_EQ(after.SquadronTargetLeg, before.SquadronTargetLeg) << step.leg;
      EXPECT_EQ(after.SquadronTaskCode, before.SquadronTaskCode) << step.leg;
      EXPECT_EQ(after.SquadronTargetLocation, before.SquadronTargetLocation) << step.leg;
      EXPECT_EQ(after.SquadronName, before.SquadronName) << step.leg;
      EXPECT_EQ(form.LastScratchLocation, last_scratch) << step.leg;
      EXPECT_THAT(form.ErrorText, HasSubstr("Test phase for " + SquadronLabel(form, step.squadron) +
                                            " left out: unreadable " + step.leg));
    } else {
      EXPECT_EQ(after.SquadronTargetLeg, step.leg);
      EXPECT_EQ(after.SquadronTaskCode, "9");
      EXPECT_EQ(form.LastScratchLocation, last_scratch + 1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Planner, PlanTurnTest,
    ::testing::Values(TurnCase{"AWholeTurnKeepsWhatItWrote", {{0, "new leg", false}}},
                      TurnCase{"AFailedFirstTurn", {{1, "broken leg", true}}},
                      TurnCase{"AFailedTurnAfterAWholeTurnOfAnother",
                               {{0, "a long leg that a short one must not inherit", false},
                                {1, "broken", true}}},
                      TurnCase{"FailedTurnsOfTwoSquadronsInARow",
                               {{0, "first broken leg", true}, {1, "second broken leg", true}}},
                      TurnCase{"AFailedTurnAfterAWholeTurnOfTheSameSquadron",
                               {{1, "kept leg", false}, {1, "broken again", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every field a planning turn writes (its mission, weapons, role, bases, legs and links) is back
// as it was after a turn that changed all of them fails, whether it kept the record at once or
// at its first change.
struct TurnField {
  const char* name;
  std::function<void(SquadronEntry&)> change;
  std::function<bool(const SquadronEntry&, const SquadronEntry&)> same;
};

template <typename T>
TurnField Field(const char* name, T SquadronEntry::*member, std::type_identity_t<T> value) {
  return {
      name, [member, value](SquadronEntry& entry) { entry.*member = value; },
      [member](const SquadronEntry& a, const SquadronEntry& b) { return a.*member == b.*member; }};
}

TEST(PlanTurn, AFailedTurnPutsBackEveryFieldATurnWrites) {
  const TurnField fields[] = {
      Field("PlanesExtra", &SquadronEntry::PlanesExtra, 7),
      Field("SquadronWeapons", &SquadronEntry::SquadronWeapons, "4xSC250"),
      Field("SquadronHomeBase", &SquadronEntry::SquadronHomeBase, "Other_Airfield"),
      Field("SquadronRole", &SquadronEntry::SquadronRole, "7"),
      Field("SquadronInMission", &SquadronEntry::SquadronInMission, "N"),
      Field("SquadronTaskCode", &SquadronEntry::SquadronTaskCode, "33"),
      Field("SquadronMissionType", &SquadronEntry::SquadronMissionType, "Sweep"),
      Field("SquadronBriefing", &SquadronEntry::SquadronBriefing,
            "A briefing long enough to need room of its own."),
      Field("SquadronInfoText", &SquadronEntry::SquadronInfoText, "info"),
      Field("SquadronTargetLocation", &SquadronEntry::SquadronTargetLocation, 12),
      Field("SquadronMoveKind", &SquadronEntry::SquadronMoveKind, 2),
      Field("SquadronNewBase", &SquadronEntry::SquadronNewBase, "New_Airfield"),
      Field("SquadronTakeOffLeg", &SquadronEntry::SquadronTakeOffLeg,
            "  TAKEOFF 100.00 200.00 0 0 \r\n"),
      Field("SquadronJoinLeg", &SquadronEntry::SquadronJoinLeg, "join"),
      Field("SquadronRendezvousLeg", &SquadronEntry::SquadronRendezvousLeg, "rendezvous"),
      Field("SquadronHalfWayLeg", &SquadronEntry::SquadronHalfWayLeg, "half-way"),
      Field("SquadronTargetLeg", &SquadronEntry::SquadronTargetLeg, "target"),
      Field("SquadronReturnLeg", &SquadronEntry::SquadronReturnLeg, "return"),
      Field("SquadronLandingLeg", &SquadronEntry::SquadronLandingLeg, "landing"),
      Field("SquadronEscortOf", &SquadronEntry::SquadronEscortOf, 3),
      Field("SquadronEscortedBy", &SquadronEntry::SquadronEscortedBy, 4),
      Field("SquadronTargetObject", &SquadronEntry::SquadronTargetObject, "Bridge"),
      Field("SquadronTargetColumn", &SquadronEntry::SquadronTargetColumn, 5),
      Field("TargetCoverOf", &SquadronEntry::TargetCoverOf, 6),
      Field("SquadronCoverOf", &SquadronEntry::SquadronCoverOf, 8),
      Field("SquadronInterceptLink", &SquadronEntry::SquadronInterceptLink, 9),
      Field("SquadronInterceptOf", &SquadronEntry::SquadronInterceptOf, 10),
  };
  for (const bool late : {false, true}) {
    PlannerCampaign campaign;
    TMainForm& form = campaign.form();
    const int squadron = campaign.AddSquadron("Every", "1", "4", C::kAlliedAirfield);
    PlanRun& run = campaign.Prepare();
    const SquadronEntry before = std::as_const(form.SquadronTable)[squadron];
    const auto change_all = [&] {
      SquadronEntry& entry = form.SquadronTable[squadron];
      for (const TurnField& field : fields) {
        field.change(entry);
        ASSERT_FALSE(field.same(entry, before)) << field.name << " should change";
      }
    };
    if (late) {
      PlanTurn(run, squadron, "Late phase", [&](RecordBeforeTurn& record) {
        record.Keep();
        change_all();
        throw ConversionError("unreadable");
      });
    } else {
      PlanTurn(run, squadron, "Phase", [&] {
        change_all();
        throw ConversionError("unreadable");
      });
    }
    const SquadronEntry& after = std::as_const(form.SquadronTable)[squadron];
    for (const TurnField& field : fields) {
      EXPECT_TRUE(field.same(after, before)) << field.name << (late ? " (kept late)" : "");
    }
  }
}

// A turn that keeps the record itself, at its first change. It may fail before that change
// (only looking) or after it; either way the squadron ends as it was, and a turn that kept
// nothing puts back nothing, not even the record another squadron's turn left in the plan's copy.
struct LateKeepCase {
  const char* name;
  bool changes;  // keeps the record and writes a new target leg before it ends
  bool fails;
};

class LateKeptTurnTest : public ::testing::TestWithParam<LateKeepCase> {};

TEST_P(LateKeptTurnTest, EndsWithTheRecordAsBeforeOrAsTheTurnLeftIt) {
  const LateKeepCase& c = GetParam();
  PlannerCampaign campaign;
  TMainForm& form = campaign.form();
  const int other = campaign.AddSquadron("Other", "1", "4", C::kAlliedAirfield);
  const int squadron = campaign.AddSquadron("Late", "2", "2", C::kAxisAirfield);
  PlanRun& run = campaign.Prepare();
  form.SquadronTable[squadron].SquadronTargetLeg = "leg before";
  // Another squadron's turn leaves its record in the plan's copy.
  PlanTurn(run, other, "Earlier phase",
           [&] { form.SquadronTable[other].SquadronTargetLeg = "other's leg"; });

  const SquadronEntry before = std::as_const(form.SquadronTable)[squadron];
  PlanTurn(run, squadron, "Late phase", [&](RecordBeforeTurn& record) {
    if (c.changes) {
      record.Keep();
      SquadronEntry& entry = form.SquadronTable[squadron];
      entry.SquadronTargetLeg = "leg of the turn";
      entry.SquadronTaskCode = "9";
      record.Keep();  // a second keep must not take the changed record
      entry.SquadronTaskCode = "8";
    }
    if (c.fails) throw ConversionError("unreadable");
  });

  const SquadronEntry& after = std::as_const(form.SquadronTable)[squadron];
  const bool kept_change = c.changes && !c.fails;
  EXPECT_EQ(after.SquadronName, "Late");
  EXPECT_EQ(after.SquadronTargetLeg, kept_change ? "leg of the turn" : before.SquadronTargetLeg);
  EXPECT_EQ(after.SquadronTaskCode, kept_change ? "8" : before.SquadronTaskCode);
  EXPECT_EQ(std::as_const(form.SquadronTable)[other].SquadronTargetLeg, "other's leg");
  EXPECT_EQ(
      form.ErrorText.find("Late phase for " + SquadronLabel(form, squadron)) != std::string::npos,
      c.fails);
}

INSTANTIATE_TEST_SUITE_P(Planner, LateKeptTurnTest,
                         ::testing::Values(LateKeepCase{"LooksOnly", false, false},
                                           LateKeepCase{"FailsWhileLooking", false, true},
                                           LateKeepCase{"ChangesTheRecord", true, false},
                                           LateKeepCase{"FailsAfterItsChange", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

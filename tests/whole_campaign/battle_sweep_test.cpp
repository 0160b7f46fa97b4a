// The shipped battles run their course: over many seeds, a battle left to itself (no mission
// flown) is not decided within its first ten missions, whether the game's career generator
// starts the program after each mission or the player presses Generate Mission in the window.
// Kyushu45 is reached as players reach it, through the grand campaign's transfer from
// Okinawa45, which here ends on its second day.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/option_defaults.h"
#include "campaign_setup/campaign_creation.h"
#include "mission_generation/pipeline.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "tests/support/campaign_invariants.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"
#include "tests/whole_campaign/career_run.h"

namespace {

using ::testing::IsEmpty;

constexpr int kMissions = 10;
constexpr unsigned kSeeds = 20;
constexpr unsigned kSeedsPerEntry = 5;

// The run-log line of every start that finds its battle decided, won or lost.
constexpr const char* kDecided = "Checking campaign transfer options for ";

// A Marines career on the sample's game, its campaign made on Okinawa45 and its missions
// generated one start after another.
class Career {
 public:
  virtual ~Career() = default;
  // One start of the between-mission run, with this seed; answers the start's run log.
  virtual std::string Start(unsigned seed) = 0;
  virtual std::string CampaignRecord() const = 0;
};

// The game starts the program: to create the career, then after every mission.
class GameStartedCareer : public Career {
 public:
  explicit GameStartedCareer(const std::string& end_rules) {
    if (!end_rules.empty()) run_.world.program_folder.Write("data/endcampaign.tavrek", end_rules);
  }
  std::string Start(unsigned seed) override {
    if (created_) {
      run_.Next(seed);
    } else {
      created_ = true;
      EXPECT_EQ(run_.Create(seed), 0) << run_.RunLog();
    }
    return run_.RunLog();
  }
  std::string CampaignRecord() const override {
    return ReadFileBytes(run_.CampaignFolder() + "campaign.tavrek");
  }

 private:
  CareerRun run_;
  bool created_ = false;
};

// The player makes the campaign on the new-campaign screen and presses Generate Mission; the
// window stays open between missions.
class WindowCareer : public Career {
 public:
  explicit WindowCareer(const std::string& end_rules) : form_(*world_.form) {
    SetOptionDefaults(form_);
    InstallSample(world_);
    if (!end_rules.empty()) world_.program_folder.Write("data/endcampaign.tavrek", end_rules);
    NewCampaignClick(form_);
    EXPECT_TRUE(form_.DefaultNation.UserChoose("US Marines"));
    world_.dialogs->ExpectMessage("Manual Campaign Created", ModalResult::kOk);
    CampStartButtonClick(form_);
  }
  std::string Start(unsigned seed) override {
    form_.Rand.SetSeed(seed);
    try {
      MissionButtonClick(form_);
    } catch (const ProgramError&) {
      // A battle ended with no battle to follow stops the window's run; its log says so.
    }
    return form_.ErrorText;
  }
  std::string CampaignRecord() const override {
    return ReadFileBytes(form_.CampaignFolder + "campaign.tavrek");
  }

 private:
  TestWorld world_;
  TMainForm& form_;
};

// What a sweep entry runs: one shipped battle, one way of starting, a block of seeds.
struct SweepCase {
  const char* battle;
  bool generator_replaced;
  unsigned first_seed;
};

std::string Name(const SweepCase& c) {
  return std::string(c.battle) + (c.generator_replaced ? "ByTheGame" : "FromTheWindow") + "Seeds" +
         std::to_string(c.first_seed) + "To" + std::to_string(c.first_seed + kSeedsPerEntry - 1);
}

void PrintTo(const SweepCase& c, std::ostream* os) {
  *os << Name(c);
}

// The seed's campaign in the case's battle, its starts each drawing from a seed of its own:
// the start after which of the battle's first missions decided it, and how; nothing when it
// went on.
std::optional<std::string> FirstDecision(const SweepCase& c, unsigned seed) {
  const bool kyushu = std::string(c.battle) == "Kyushu45";
  // Okinawa45 ends on its second day, so that the campaign passes on to Kyushu45 at its first
  // or second start.
  const std::string end_rules =
      kyushu ? ShippedEndRulesWithEndDates({{"Okinawa45", "02/04/1945"}}) : std::string();
  std::unique_ptr<Career> career;
  if (c.generator_replaced) {
    career = std::make_unique<GameStartedCareer>(end_rules);
  } else {
    career = std::make_unique<WindowCareer>(end_rules);
  }
  // The battle's first mission: for Kyushu45 the start that passes the campaign on makes it.
  unsigned start = seed * 100;
  career->Start(start++);
  while (kyushu && CampaignValue(career->CampaignRecord(), "Battle") != "Kyushu45" &&
         start < seed * 100 + 3) {
    career->Start(start++);
  }
  EXPECT_EQ(CampaignValue(career->CampaignRecord(), "Battle"), c.battle) << "seed " << seed;
  for (int mission = 1; mission <= kMissions; ++mission) {
    const std::string log = career->Start(start++);
    const size_t at = log.find(kDecided);
    if (at == std::string::npos) continue;
    return "seed " + std::to_string(seed) + ", after mission " + std::to_string(mission) + " (" +
           CampaignValue(career->CampaignRecord(), "Date") +
           "): " + log.substr(at, log.find('\r', at) - at);
  }
  return std::nullopt;
}

class ShippedBattleSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(ShippedBattleSweep, NoBattleIsDecidedInItsFirstTenMissions) {
  std::vector<std::string> decided;
  const unsigned first = GetParam().first_seed;
  for (unsigned seed = first; seed < first + kSeedsPerEntry; ++seed) {
    if (const std::optional<std::string> decision = FirstDecision(GetParam(), seed)) {
      decided.push_back(*decision);
    }
  }
  EXPECT_THAT(decided, IsEmpty());
}

std::vector<SweepCase> SweepCases() {
  std::vector<SweepCase> cases;
  for (const char* battle : {"Okinawa45", "Kyushu45"}) {
    for (const bool replaced : {true, false}) {
      for (unsigned first = 1; first <= kSeeds; first += kSeedsPerEntry) {
        cases.push_back({battle, replaced, first});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Battles, ShippedBattleSweep, ::testing::ValuesIn(SweepCases()),
                         [](const ::testing::TestParamInfo<SweepCase>& info) {
                           return Name(info.param);
                         });

}  // namespace

// Two hundred missions flown by random scripts: every cycle keeps the invariants. The soak's
// battles end by date within a few weeks each (the shipped ones run for months), so the war is
// decided several times over, through the transfer from Okinawa to Kyushu and its final
// mission, and the player starts a new career whenever one has ended, as the game lets him.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/text_file.h"
#include "tests/support/campaign_invariants.h"
#include "tests/support/mission_checker.h"
#include "tests/support/test_world.h"
#include "tests/whole_campaign/career_run.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::string SettingInFile(const std::string& path, const std::string& key) {
  for (const std::string& line : ReadTextLines(path)) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return "";
}

TEST(OfflineCareerSoak, TwoHundredRandomMissionsKeepTheInvariants) {
  constexpr int kCycles = 200;
  CareerRun run;
  run.world.program_folder.Write(
      "data/endcampaign.tavrek",
      ShippedEndRulesWithEndDates({{"Okinawa45", "20/04/1945"}, {"Kyushu45", "20/11/1945"}}));
  ASSERT_EQ(run.Create(7), 0) << run.RunLog();
  CampaignCycleCheck check(run.CampaignFolder(),
                           ReadFileBytes(SourceDataFolder() + "timetable.tavrek"));
  std::mt19937 random(20261211);
  int careers = 1;
  for (int cycle = 1; cycle <= kCycles; ++cycle) {
    SCOPED_TRACE("cycle " + std::to_string(cycle));
    check.Begin();
    const FlightTally tally = run.Fly(RandomHappenings(random));
    const int status = run.Next(static_cast<unsigned>(random()));
    ASSERT_EQ(status, 0) << run.RunLog();
    if (run.RunLog().find("] The campaign has ended: ") != std::string::npos) {
      ASSERT_THAT(run.RunLog(), HasSubstr("] Campaign ended: ")) << run.RunLog();
      ++careers;
      ASSERT_EQ(run.Create(static_cast<unsigned>(random())), 0) << run.RunLog();
      ASSERT_THAT(InstalledMissionProblems(run), IsEmpty());
      continue;
    }

    ASSERT_THAT(InstalledMissionProblems(run), IsEmpty());
    ASSERT_THAT(check.End(tally.victories, tally.ground_kills), IsEmpty());
    ASSERT_EQ(SettingInFile(run.world.program_folder.Path() + "tavrek.ini", "LogFileDate"),
              run.LastFlightStamp());
  }
  EXPECT_GT(careers, 1);
}

}  // namespace

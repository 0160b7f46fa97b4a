// A pass holds each campaign table once: however often its steps load the roster, it reads the
// roster's file once, and each file it changes is written once, at its end.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "mission_generation/pipeline.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/support/event_log_writer.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::StartsWith;

constexpr const char* kSampleMission = "game/Missions/Campaign/UM/Tavrek/tavrekmission.mis";

// The files the last pass saved more than once, each with its count.
std::vector<std::string> SavedMoreThanOnce(const TMainForm& form) {
  std::vector<std::string> files;
  for (const auto& [file, saves] : form.KeptWrites.SavesInUnit()) {
    if (saves > 1) files.push_back(file + ": " + std::to_string(saves) + " saves");
  }
  return files;
}

void ExpectTablesHeldOnce(const TMainForm& form, const char* pass) {
  EXPECT_EQ(form.RosterLoads.held.reads, 1) << pass << ": reads of pilot.tavrek";
  EXPECT_THAT(SavedMoreThanOnce(form), IsEmpty()) << pass;
  EXPECT_THAT(form.KeptWrites.SavesInUnit(), Contains(Pair(::testing::EndsWith("pilot.tavrek"), 1)))
      << pass;
}

TEST(PassTables, APassReadsTheRosterOnceAndSavesEachFileOnce) {
  TestWorld world;
  InstallSample(world);
  TMainForm& form = *world.form;
  form.TimeSettingsBox.Text = "Normal";

  MissionButtonClick(form);
  ASSERT_THAT(form.InfoLabel.Caption, StartsWith("Mission Generated  ["));
  ExpectTablesHeldOnce(form, "a pass without a flight");

  // The mission just generated, flown: the player shoots down the first aircraft of the last
  // flight and lands.
  EventLogWriter log(world.program_folder.Read(kSampleMission),
                     "Campaign/UM/Tavrek/tavrekmission.mis", EventLogWriter::Clock::k24Hour);
  const std::string player = log.Aircraft(log.PlayerFlight(), 0);
  const std::string victim = log.Aircraft(log.Flights().back(), 0);
  log.Seat(player, "Player").ShotDown(victim, player).Crashed(victim).Landed(player);
  WriteTextFile(SampleGameFolder(world) + "eventlog.lst", log.Text());
  MissionButtonClick(form);
  ASSERT_THAT(form.InfoLabel.Caption, ::testing::EndsWith(" - Flight scored"));
  ExpectTablesHeldOnce(form, "a pass after a flown mission");
}

}  // namespace

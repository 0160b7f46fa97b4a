// A pass holds the roster once: however often its steps load and save it, it reads pilot.tavrek
// once and makes the text of each of the roster's files once, at its end. It holds campaign.tavrek
// as lines that each change edits, and makes its text once at its end, and once more where the
// scoring of a flight reads the file back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "mission_generation/pipeline.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

// The files of the roster, which a pass saves from the roster it holds.
constexpr std::array<std::string_view, 3> kRosterFiles{"pilot.tavrek", "paints.tavrek",
                                                       "noseart.tavrek"};

// How many times the last pass saved the campaign's file `name`.
int SavesOf(const TMainForm& form, std::string_view name) {
  for (const auto& [file, saves] : form.KeptWrites.SavesInUnit()) {
    if (file.ends_with("/" + std::string(name))) return saves;
  }
  return 0;
}

void ExpectRosterHeldOnce(const TMainForm& form, const char* pass) {
  EXPECT_EQ(form.RosterLoads.held.reads, 1) << pass << ": reads of pilot.tavrek";
  for (const std::string_view file : kRosterFiles) {
    EXPECT_EQ(SavesOf(form, file), 1) << pass << ": saves of " << file;
  }
}

void ExpectCampaignRecordMade(const TMainForm& form, const char* pass, int times) {
  EXPECT_EQ(SavesOf(form, "campaign.tavrek"), times) << pass << ": saves of campaign.tavrek";
}

TEST(PassTables, APassReadsTheRosterOnceAndSavesEachOfItsFilesOnce) {
  TestWorld world;
  InstallSample(world);
  TMainForm& form = *world.form;
  form.TimeSettingsBox.Text = "Normal";

  // The first pass of a new campaign builds the roster and makes the pilots' skins and nose art,
  // which a save writes at once with pilot.tavrek, so that a look finds them.
  MissionButtonClick(form);
  ASSERT_THAT(form.InfoLabel.Caption, StartsWith("Mission Generated  ["));
  EXPECT_EQ(form.RosterLoads.held.reads, 1) << "the first pass: reads of pilot.tavrek";
  MissionButtonClick(form);
  ASSERT_THAT(form.InfoLabel.Caption, StartsWith("Mission Generated  ["));
  ExpectRosterHeldOnce(form, "a pass without a flight");
  ExpectCampaignRecordMade(form, "a pass without a flight", 1);

  // The mission just generated, flown: the player shoots down the first aircraft of the last
  // flight and lands.
  FlyTheInstalledSampleMission(world);
  MissionButtonClick(form);
  ASSERT_THAT(form.InfoLabel.Caption, EndsWith(" - Flight scored"));
  ExpectRosterHeldOnce(form, "a pass after a flown mission");
  ExpectCampaignRecordMade(form, "a pass after a flown mission", 2);
}

}  // namespace

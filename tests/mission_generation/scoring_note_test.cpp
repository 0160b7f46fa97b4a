// The campaign's note of what scored its last flight and when ("[ScoredBy]" in campaign.tavrek)
// speaks for that flight alone: a later Generate Mission that finds another flight marked read
// never names that scoring, and an import that replaces the campaign's files forgets the note
// with the mark.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/option_defaults.h"
#include "campaign_setup/mission_import.h"
#include "mission_generation/pipeline.h"
#include "mission_results/editor_scoring.h"
#include "mission_results/scored_marks.h"
#include "platform/text_file.h"
#include "tests/support/event_log_writer.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kInstalledMission = "game/Missions/Campaign/UM/Tavrek/tavrekmission.mis";

// The sample campaign whose first mission was generated, flown (the player shoots down the
// first aircraft of the last flight and lands) and scored by the Squadron Editor as it opened.
class EditorScoredSample : public ::testing::Test {
 protected:
  void SetUp() override {
    SetOptionDefaults(form);
    InstallSample(world);
    MissionButtonClick(form);
    Fly("Campaign/UM/Tavrek/tavrekmission.mis", 14 * 3600);
    ScoreFlightForEditor(form, "the Squadron Editor");
    ASSERT_TRUE(form.FlownMissionScoring.scored) << form.ErrorText;
    stamp = form.LogFileDate;
    ASSERT_TRUE(ScoringNoteOf(form, stamp).has_value());
    ASSERT_EQ(ScoringNoteOf(form, stamp)->operation, "the Squadron Editor");
  }

  // The event log of the mission last installed, flown as the game names it at `mission_path`.
  void Fly(const std::string& mission_path, int start_seconds) {
    EventLogWriter log(world.program_folder.Read(kInstalledMission), mission_path,
                       EventLogWriter::Clock::k24Hour, start_seconds);
    const std::string player = log.Aircraft(log.PlayerFlight(), 0);
    const std::string victim = log.Aircraft(log.Flights().back(), 0);
    log.Seat(player, "Player").ShotDown(victim, player).Crashed(victim).Landed(player);
    WriteTextFile(form.GameFolder + "eventlog.lst", log.Text());
  }

  std::string CampaignRecord() const {
    return ReadFileBytes(form.CampaignFolder + "campaign.tavrek");
  }

  TestWorld world;
  TMainForm& form = *world.form;
  std::string stamp;  // of the flight the editor scored
};

// The flight after the editor's is another campaign's: Generate Mission marks it read without
// scoring it. The next one finds it read, and says so without naming the editor's scoring of the
// flight before, nor its date.
TEST_F(EditorScoredSample, TheNoteOfAnotherFlightIsNeverToldAsThatOfTheFlightMarkedRead) {
  Fly("Campaign/RA/Tavrek/tavrekmission.mis", 15 * 3600);
  MissionButtonClick(form);
  ASSERT_THAT(form.DescLabel.Caption, HasSubstr(") is not one of this campaign's."));
  ASSERT_NE(form.LogFileDate, stamp);
  EXPECT_EQ(ScoringNoteOf(form, form.LogFileDate), std::nullopt);

  MissionButtonClick(form);
  EXPECT_THAT(form.DescLabel.Caption,
              HasSubstr(") was scored already, by an earlier Generate Mission or by an editor "
                        "opened since the flight (see its debriefing)."));
  EXPECT_THAT(form.DescLabel.Caption, Not(HasSubstr("the Squadron Editor")));
  // The note stays with the flight it is of.
  EXPECT_EQ(ScoringNoteOf(form, stamp)->operation, "the Squadron Editor");
}

// An import of a master mission replaces the campaign's files: the mark of the flight the editor
// scored goes with them, and so does the note of that scoring. The record the import writes
// carries the program folder's mark, and no note of a scoring that the new campaign never had.
TEST_F(EditorScoredSample, AnImportForgetsTheEditorsScoringWithItsMark) {
  ASSERT_THAT(CampaignRecord(),
              HasSubstr("[ScoredBy]\r\n" + stamp + "\r\nthe Squadron Editor\r\n"));
  const std::string mission = world.program_folder.Write(
      "editor_form.mis", ReadFileBytes(FixturesFolder() + "master_mission/editor_form.mis"));

  ImportData(form, mission);

  const std::string imported = CampaignRecord();
  EXPECT_THAT(imported, HasSubstr("[LogFileDate]\r\n" + stamp + "\r\n\r\n"));
  EXPECT_THAT(imported, Not(HasSubstr("[ScoredBy]")));
  EXPECT_THAT(imported, Not(HasSubstr("the Squadron Editor")));
  EXPECT_EQ(ScoringNoteOf(form, stamp), std::nullopt);
}

}  // namespace

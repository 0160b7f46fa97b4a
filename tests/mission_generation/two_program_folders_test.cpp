// Two program folders set to one campaign and one game: a flight is scored by whichever of them
// generates first after it, and never again by the other, whose own settings do not know it was
// scored; a flight after that is scored again by whichever comes first.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/messages.h"
#include "campaign_setup/backups.h"
#include "mission_generation/pipeline.h"
#include "mission_results/scoring_outcome.h"
#include "platform/text_file.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::HasSubstr;

// A second program folder with the reference data of its own, its window set to the campaign and
// game folder of `first` as the first's is.
void SetToTheSameCampaign(TestWorld& second, const TestWorld& first) {
  second.InstallProgramData();
  TMainForm& form = *second.form;
  const TMainForm& other = *first.form;
  form.CampaignFolder = other.CampaignFolder;
  form.GameFolder = other.GameFolder;
  form.DataFilesFolder = form.ProgramFolder + "Data\\";
  form.GameID = other.GameID;
  form.GameIncludesAEP = other.GameIncludesAEP;
  form.Tracking.Checked = true;
  form.ActionRadius.Text = other.ActionRadius.Text;
  form.ActionRadiusKm = other.ActionRadiusKm;
  GetMessages(form);
}

// What the title line says of the flight after a Generate Mission.
std::string Generate(TMainForm& form) {
  MissionButtonClick(form);
  EXPECT_THAT(form.InfoLabel.Caption, ::testing::StartsWith("Mission Generated  ["));
  return form.InfoLabel.Caption.substr(form.InfoLabel.Caption.find("] ") + 1);
}

TEST(TwoProgramFolders, AFlightIsScoredOnceWhicheverGeneratesFirst) {
  TestWorld first;
  InstallSample(first);
  TestWorld second;
  SetToTheSameCampaign(second, first);
  Generate(*first.form);

  FlyTheInstalledSampleMission(first, 14 * 3600);
  const std::string scored_on = first.form->CampaignDateText;
  EXPECT_EQ(Generate(*first.form), " - Flight scored");
  EXPECT_EQ(PlayersTally(*first.form).victories, 1);
  EXPECT_EQ(Generate(*second.form), " - No flight scored");
  // The campaign's note says what scored it, and on which of its days.
  EXPECT_THAT(second.form->DescLabel.Caption,
              HasSubstr("was scored already, by Generate Mission of a Tavrek of another program "
                        "folder on the campaign's " +
                        scored_on + " (see its debriefing)."));
  EXPECT_EQ(PlayersTally(*second.form).victories, 1);

  // The mission the second generated, flown: scored by the second, and not by the first after.
  FlyTheInstalledSampleMission(first, 15 * 3600);
  EXPECT_EQ(Generate(*second.form), " - Flight scored");
  EXPECT_EQ(PlayersTally(*second.form).victories, 2);
  EXPECT_EQ(Generate(*first.form), " - No flight scored");
  EXPECT_EQ(PlayersTally(*first.form).victories, 2);
}

// A backup brings back the campaign's own mark of the flight it scored last with its files: a
// flight scored after the backup was made is scored again after its restore, by the program
// folder that scored it as by any other, and the restore says so. A restore of the backup
// made after the scoring says the flight was scored.
TEST(TwoProgramFolders, AfterARestoreAFlightIsScoredAsTheRestoredCampaignSaysByEither) {
  for (const bool by_the_other : {false, true}) {
    SCOPED_TRACE(by_the_other ? "scored again by the other" : "scored again by the first");
    TestWorld first;
    InstallSample(first);
    TestWorld second;
    SetToTheSameCampaign(second, first);
    TMainForm& form = *first.form;
    CampaignInfo(form);
    form.BackupFolder = first.program_folder.Path() + "Backup/Okinawa45_UM/";
    UpDateCampaignInfo(form);
    Generate(form);
    BackupCampaignOptionClick(form);

    FlyTheInstalledSampleMission(first, 14 * 3600);
    EXPECT_EQ(Generate(form), " - Flight scored");
    EXPECT_EQ(PlayersTally(form).victories, 1);
    RestoreFromLastMissionClick(form);
    EXPECT_THAT(form.DescLabel.Caption, HasSubstr("\r\nThe event log's last flight ("));
    EXPECT_THAT(form.DescLabel.Caption,
                HasSubstr(") was scored already and will not be scored again."));
    RestoreCampaignClick(form);
    EXPECT_THAT(form.DescLabel.Caption,
                HasSubstr(") will be scored at the next Generate Mission."));

    TMainForm& scoring = by_the_other ? *second.form : form;
    EXPECT_EQ(Generate(scoring), " - Flight scored");
    EXPECT_EQ(PlayersTally(scoring).victories, 1);
    EXPECT_EQ(Generate(by_the_other ? form : *second.form), " - No flight scored");
  }
}

}  // namespace

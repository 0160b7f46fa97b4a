// The shipped Okinawa master mission imported, and the whole Okinawa campaign created with a
// fixed seed, against reviewed campaign files.

#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
#include "campaign_data/aircraft_classes.h"
#include "campaign_data/option_defaults.h"
#include "campaign_setup/campaign_creation.h"
#include "campaign_setup/mission_import.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/golden_file.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

// Every test starts from the option defaults and the installed sample, with the seed fixed so the
// random choices of creation repeat and the files can match the goldens byte for byte.
class OkinawaGoldenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetOptionDefaults(Form());
    InstallSample(world);
    Form().Rand.SetSeed(19450401);
  }
  TMainForm& Form() { return *world.form; }
  TestWorld world;
};

TEST_F(OkinawaGoldenTest, TheMasterMissionImportsIntoEveryCampaignFile) {
  // The import writes into a folder of its own under the program folder, which has to exist before
  // ImportData runs.
  const std::string folder = Form().ProgramFolder + "Import\\";
  ASSERT_TRUE(ForceDirectories(folder));
  Form().CampaignFolder = folder;
  Form().CampaignDataFolder = Form().ProgramFolder + "data\\";
  LoadPlaneInfo(Form());
  Form().DefaultNation.Text = "US Marines";
  Form().MapName = "Okinawa";
  Form().DayBox.Text = "01";
  Form().MonthBox.Text = "04";
  Form().YearBox.Text = "1945";
  ImportData(Form(), Form().ProgramFolder + "data\\Okinawa45.mis");
  for (const char* file :
       {"squadrons.tavrek", "columns.tavrek", "stationary.tavrek", "buildings.tavrek",
        "houses.tavrek", "rockets.tavrek", "cameras.tavrek"}) {
    // Each of the seven files written by the import is compared with the golden of the same name
    // prefixed okinawa_import_.
    EXPECT_TRUE(MatchesGolden(ReadFileBytes(folder + file), std::string("okinawa_import_") + file));
  }
  // The date text is built from the day, month and year boxes, in that order, split by slashes.
  EXPECT_EQ(Form().CampaignDateText, "01/04/1945");
  EXPECT_EQ(Form().NewCampaignFlag, "Y");
}

TEST_F(OkinawaGoldenTest, ASeededCampaignStartsAsReviewed) {
  NewCampaignClick(Form());
  ASSERT_TRUE(Form().DefaultNation.UserChoose("US Marines"));
  // The Campaign Created message is expected before the click that shows it and is answered with
  // OK.
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  const std::string folder = Form().CampaignFolder;
  for (const char* file : {"squadrons.tavrek", "columns.tavrek", "stationary.tavrek",
                           "territory.tavrek", "locations.tavrek"}) {
    EXPECT_TRUE(MatchesGolden(ReadFileBytes(folder + file), std::string("okinawa_new_") + file));
  }
}

}  // namespace

// The set-up wizard: the answers give the squadron density, the flights per squadron, the
// action radius and the balance; Generate Mission is shown again and the density counts at
// once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/settings_file.h"
#include "campaign_setup/setup_wizard.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

// One run of the wizard: the answers scripted for it, and the texts the four option boxes must
// hold after it.
struct WizardCase {
  const char* name;
  std::vector<std::pair<const char*, ModalResult>> answers;  // a part of each question, in order
  // The cases expect Heavy on Yes to "more than 50", Dense on No to it and Yes to "more than 25",
  // and Sparse on No to all three; after a Yes, no later density question is scripted.
  const char* density;
  // Four on Yes to "few large squadrons", One on No; the all-No case does not script that question
  // at all and still expects One.
  const char* flights;
  // 500 Kilometers on Yes to "long distances", with "moderately long" then not scripted; 150
  // Kilometers on No and then Yes; 50 Kilometers on No to both.
  const char* radius;
  // Default on Yes to "historical numbers", with no balance question scripted after it; Balanced
  // on Yes to "balanced"; Axis Advantage on No to all three.
  const char* balance;
};

// Each test gets a fresh TestWorld, with the option defaults set and the sample installed before
// the wizard runs, so no case sees the settings another one left.
class WizardTest : public ::testing::TestWithParam<WizardCase> {
 protected:
  void SetUp() override {
    SetOptionDefaults(Form());
    InstallSample(world);
    // The generator replacements are on, so the wizard offers neither.
    Form().DGENBoot.Checked = true;
    Form().NGenBoot.Checked = true;
  }
  TMainForm& Form() { return *world.form; }
  TestWorld world;
};

// The opening message is answered Ok first, then each scripted question in turn; AllAnswered holds
// only if the wizard asked every one of them.
TEST_P(WizardTest, SetsTheSettingsOfTheAnswers) {
  world.dialogs->ExpectMessage("simple point and click wizard", ModalResult::kOk);
  for (const auto& [question, answer] : GetParam().answers) {
    world.dialogs->ExpectMessage(question, answer);
  }
  // The whole wizard runs in this one call, answered by the scripted dialogs.
  WizardMenuClick(Form());
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_EQ(Form().SquadronDensity.Text, GetParam().density);
  EXPECT_EQ(Form().FlightBox.Text, GetParam().flights);
  EXPECT_EQ(Form().ActionRadius.Text, GetParam().radius);
  EXPECT_EQ(Form().BalanceBox.Text, GetParam().balance);
  // Whatever the answers, Generate Mission ends up visible.
  EXPECT_TRUE(Form().MissionButton.Visible);
}

// Short names keep the case table below readable.
constexpr ModalResult kYes = ModalResult::kYes;
constexpr ModalResult kNo = ModalResult::kNo;

// FiftyPlanesLargeSquadrons traced: Yes to "more than 50" gives Heavy, Yes to "few large
// squadrons" gives Four, Yes to "long distances" gives 500 Kilometers, and Yes to "historical
// numbers" gives Default, so four answers set all four boxes. Each test is named by its case's
// name field.
INSTANTIATE_TEST_SUITE_P(Answers, WizardTest,
                         ::testing::Values(WizardCase{"AllNo",
                                                      {{"more than 50", kNo},
                                                       {"more than 25", kNo},
                                                       {"more than 12", kNo},
                                                       {"long distances", kNo},
                                                       {"moderately long", kNo},
                                                       {"historical numbers", kNo},
                                                       {"balanced", kNo},
                                                       {"numerical advantage", kNo}},
                                                      "Sparse",
                                                      "One",
                                                      "50 Kilometers",
                                                      "Axis Advantage"},
                                           WizardCase{"FiftyPlanesLargeSquadrons",
                                                      {{"more than 50", kYes},
                                                       {"few large squadrons", kYes},
                                                       {"long distances", kYes},
                                                       {"historical numbers", kYes}},
                                                      "Heavy",
                                                      "Four",
                                                      "500 Kilometers",
                                                      "Default"},
                                           WizardCase{"TwentyFivePlanesSmallSquadrons",
                                                      {{"more than 50", kNo},
                                                       {"more than 25", kYes},
                                                       {"few large squadrons", kNo},
                                                       {"long distances", kNo},
                                                       {"moderately long", kYes},
                                                       {"historical numbers", kNo},
                                                       {"balanced", kYes}},
                                                      "Dense",
                                                      "One",
                                                      "150 Kilometers",
                                                      "Balanced"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancel at any question, or the end of the terminal's input, leaves every setting as it was:
// the options, the settings file and the window, which says so.
TEST_F(WizardTest, ACancelledWizardChangesNothingAndSaysSo) {
  // Three cancels: at the opening message, at "long distances" after two Yes answers, and at the
  // last balance question after every earlier one was answered.
  const std::vector<std::vector<std::pair<const char*, ModalResult>>> runs{
      {{"simple point and click wizard", ModalResult::kCancel}},
      {{"simple point and click wizard", ModalResult::kOk},
       {"more than 50", kYes},
       {"few large squadrons", kYes},
       {"long distances", ModalResult::kCancel}},
      {{"simple point and click wizard", ModalResult::kOk},
       {"more than 50", kNo},
       {"more than 25", kNo},
       {"more than 12", kNo},
       {"long distances", kYes},
       {"historical numbers", kNo},
       {"balanced", kNo},
       {"numerical advantage", ModalResult::kCancel}}};
  // The settings file is written before any run, so the bytes compared after each cancel are those
  // of the options as they stood then.
  const std::string settings_file = Form().ProgramFolder + "tavrek.ini";
  WriteIni(Form());
  const std::string settings = ReadFileBytes(settings_file);
  for (size_t run = 0; run < runs.size(); ++run) {
    // These values are taken anew each run; because every run is cancelled, each run is measured
    // against the same values.
    const std::vector<std::string> before{Form().SquadronDensity.Text, Form().FlightBox.Text,
                                          Form().ActionRadius.Text, Form().BalanceBox.Text};
    for (const auto& [question, answer] : runs[run]) world.dialogs->ExpectMessage(question, answer);
    WizardMenuClick(Form());
    // Streaming the run index names which cancel point failed.
    EXPECT_TRUE(world.dialogs->AllAnswered()) << run;
    EXPECT_EQ((std::vector<std::string>{Form().SquadronDensity.Text, Form().FlightBox.Text,
                                        Form().ActionRadius.Text, Form().BalanceBox.Text}),
              before)
        << run;
    // A cancel must not write the settings file, so its bytes stay those written before the first
    // run.
    EXPECT_EQ(ReadFileBytes(settings_file), settings) << run;
    EXPECT_EQ(Form().DescLabel.Caption, "The Set Up Wizard was cancelled: no setting was changed.");
    EXPECT_TRUE(Form().MissionButton.Visible);
  }
}

}  // namespace

// Export and import of an on-line campaign: the export folder carries every campaign file and
// the settings; importing it on another installation brings the same files back, pointed at
// that installation, and the settings it writes are the ones in use.

#include "campaign_setup/campaign_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/settings_file.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

// Every file an export must carry, each compared byte for byte with the home campaign folder;
// locations.tavrek is left out because the export must not carry it.
const std::vector<std::string> kCarried = {
    "squadrons.tavrek", "campaign.tavrek", "columns.tavrek", "stationary.tavrek",
    "pilot.tavrek",     "paints.tavrek",   "noseart.tavrek", "territory.tavrek",
    "buildings.tavrek", "cameras.tavrek",  "rockets.tavrek", "houses.tavrek",
    "events.dat",       "cimage.jpg",      "tavrekfbd.ini"};

// An installation with the sample campaign loaded as the program loads it.
void Install(TestWorld& world) {
  // The option defaults come first, then the sample, then CampaignInfo, as the program loads a
  // campaign; the away installation's RandomNoseArt is asserted off right after this call.
  SetOptionDefaults(*world.form);
  InstallSample(world);
  CampaignInfo(*world.form);
}

std::string Line(const std::vector<std::string>& lines, size_t index) {
  return index < lines.size() ? lines[index] : "(no line " + std::to_string(index) + ")";
}

class CampaignExport : public ::testing::Test {
 protected:
  // Each campaign file gets text naming it, so a copy can be traced to its source;
  // locations.tavrek is written too, so its absence from the export is a real test. Dogfight is
  // ticked because export works only in an on-line mode, and WriteIni saves the ticks to
  // tavrek.ini.
  void SetUp() override {
    Install(home);
    for (const char* file : {"buildings.tavrek", "cameras.tavrek", "rockets.tavrek",
                             "houses.tavrek", "events.dat", "tavrekfbd.ini", "locations.tavrek"}) {
      WriteTextFile(Home().CampaignFolder + file, std::string("our ") + file + "\r\n");
    }
    // A binary picture; the explicit length of 10 keeps every byte of the literal.
    WriteTextFile(Home().CampaignFolder + "cimage.jpg", std::string("\xFF\xD8 picture", 10));
    Home().Dogfight.Checked = true;
    Home().RandomNoseArt.Checked = true;
    WriteIni(Home());
  }
  TMainForm& Home() { return *home.form; }
  TestWorld home;
};

TEST_F(CampaignExport, AnExportedCampaignImportsOnAnotherInstallationWithEveryFile) {
  ExportCampaignClick(Home());
  // The folder name ends with a separator, since file names are appended to it directly.
  const std::string exported = ExportFolderName(Home());
  EXPECT_NE(Home().DescLabel.Caption.find(exported), std::string::npos) << Home().DescLabel.Caption;
  for (const std::string& file : kCarried) {
    ASSERT_TRUE(FileExists(exported + file)) << file;
    EXPECT_EQ(ReadFileBytes(exported + file), ReadFileBytes(Home().CampaignFolder + file)) << file;
  }
  EXPECT_FALSE(FileExists(exported + "locations.tavrek")) << "the locations are made anew";
  // tavrekimport.dat is the settings file as it stood at export, byte for byte.
  EXPECT_EQ(ReadFileBytes(exported + "tavrekimport.dat"),
            ReadFileBytes(Home().ProgramFolder + "tavrek.ini"));

  TestWorld away;
  Install(away);
  TMainForm& form = *away.form;
  // The away installation starts with RandomNoseArt off, so the final check shows that the
  // imported settings were applied.
  ASSERT_FALSE(form.RandomNoseArt.Checked);
  const std::string arrived = away.program_folder.Path() + "Arrived/";
  // The substring drops the trailing separator before the whole folder is copied into the away
  // program folder as Arrived/.
  std::filesystem::copy(std::filesystem::path(exported.substr(0, exported.size() - 1)), arrived,
                        std::filesystem::copy_options::recursive);
  // The open dialog is scripted to answer with the import file in the copied folder; AllAnswered
  // then confirms that the import asked for it.
  away.dialogs->ExpectOpenFile("Select Campaign to Import", arrived + "tavrekimport.dat");
  form.ImportCampaign.OnClick();
  EXPECT_TRUE(away.dialogs->AllAnswered());

  for (const std::string& file : kCarried) {
    // campaign.tavrek is skipped here because the import rewrites some of its lines; it is
    // compared line by line below.
    if (file == "campaign.tavrek") continue;
    EXPECT_EQ(ReadFileBytes(form.CampaignFolder + file), ReadFileBytes(exported + file)) << file;
  }
  // The campaign record and the settings name this installation's folders, and nothing else
  // of them changed.
  const std::vector<std::string> sent = ReadTextLines(exported + "campaign.tavrek");
  const std::vector<std::string> record = ReadTextLines(form.CampaignFolder + "campaign.tavrek");
  ASSERT_EQ(record.size(), sent.size());
  for (size_t i = 0; i < record.size(); ++i) {
    // The line after a "[Data]" header holds the data folder. For sent ["[Data]", X], record[1]
    // must equal this installation's CampaignDataFolder instead of X.
    const bool data_folder_line = i > 0 && sent[i - 1] == "[Data]";
    // The record's own digest speaks for its text as it now stands.
    if (sent[i].starts_with("campaign.tavrek=")) continue;
    EXPECT_EQ(record[i], data_folder_line ? form.CampaignDataFolder : sent[i]) << i;
  }
  // The stored digest must agree with the rewritten record text.
  EXPECT_EQ(CampaignTextState(ReadFileBytes(form.CampaignFolder + "campaign.tavrek")),
            WrittenState::kAsWritten);
  const std::vector<std::string> sent_settings = ReadTextLines(exported + "tavrekimport.dat");
  const std::vector<std::string> settings = ReadTextLines(form.ProgramFolder + "tavrek.ini");
  ASSERT_EQ(settings.size(), sent_settings.size());
  // The first three settings lines are this installation's program, campaign and game folders, not
  // the exporter's.
  EXPECT_EQ(Line(settings, 0), form.ProgramFolder);
  EXPECT_EQ(Line(settings, 1), form.CampaignFolder);
  EXPECT_EQ(Line(settings, 2), form.GameFolder);
  for (size_t i = 3; i < settings.size(); ++i) {
    // Only the DataFiles= line is rewritten; every other line from index 3 on must arrive
    // unchanged.
    const bool data_files = sent_settings[i].find("DataFiles=") != std::string::npos;
    EXPECT_EQ(settings[i], data_files ? "DataFiles=" + form.CampaignDataFolder : sent_settings[i]);
  }
  // The import adopts the copied folder itself as the campaign folder.
  EXPECT_TRUE(SameFolder(form.CampaignFolder, arrived));
  EXPECT_TRUE(form.RandomNoseArt.Checked) << "the imported settings are the ones in use";
  // The import removes its settings copy once it has been applied.
  EXPECT_FALSE(FileExists(arrived + "tavrekimport.dat"));
}

// Dogfight is cleared on each pass; the two cases are no mode at all and Coop ticked together with
// NGenBoot. Both must throw and leave no export folder.
TEST_F(CampaignExport, OutsideTheOnLineModesNothingIsExported) {
  struct Case {
    bool coop;
    bool ngen_boot;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    Home().Dogfight.Checked = false;
    Home().Coop.Checked = c.coop;
    Home().NGenBoot.Checked = c.ngen_boot;
    EXPECT_THROW(ExportCampaignClick(Home()), ProgramError) << c.coop;
    EXPECT_FALSE(DirectoryExists(ExportFolderName(Home()))) << c.coop;
  }
}

// The export never ran, so the campaign folder has no tavrekimport.dat; SetImportCanClose must
// throw and leave both tavrek.ini and CampaignFolder as they were.
TEST_F(CampaignExport, AFolderWithoutTheSettingsCopyIsNotImported) {
  const std::string before = ReadFileBytes(Home().ProgramFolder + "tavrek.ini");
  const std::string campaign = Home().CampaignFolder;
  Home().SetImport.FileName = campaign + "tavrekimport.dat";
  bool can_close = false;
  EXPECT_THROW(SetImportCanClose(Home(), can_close), ProgramError);
  EXPECT_EQ(ReadFileBytes(Home().ProgramFolder + "tavrek.ini"), before);
  EXPECT_EQ(Home().CampaignFolder, campaign);
}

}  // namespace

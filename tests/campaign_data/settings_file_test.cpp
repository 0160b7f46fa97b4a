/*
 * Checks how tavrek.ini is written and read. WriteIni writes the form's settings as 79 lines in a
 * fixed order, and ReadIni reads them back by line position into a form that SetOptionDefaults has
 * prepared, so a line that is missing or refused keeps its earlier value. The expected file is a
 * fixture in which the marker "<PROGRAM>" is replaced by the world's program folder. Further tests
 * cover the program folder line and folders moved with it, the copy written into a game folder,
 * the dialogs shown when the program folder is wrong, failed writes, and the menu items that
 * choose a campaign or a third-party data folder.
 */
#include "campaign_data/settings_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/settings_lines.h"
#include "campaign_data/startup.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/first_run.h"
#include "tests/support/installed_program.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

using ::testing::Contains;

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Replaces every occurrence of from; each search resumes after the inserted text, so a to that
// contains from is not replaced again. Example: Replaced("a<P>b<P>", "<P>", "/x/") gives
// "a/x/b/x/".
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The file WriteIni must write with every default, for the world's program folder.
std::string GoldenDefaults(const TestWorld& world) {
  // The fixture names the program folder by the marker "<PROGRAM>", replaced here so the file
  // matches this world's folder.
  return Replaced(ReadFileBytes(FixturesFolder() + "settings/tavrek_defaults.ini"), "<PROGRAM>",
                  world.program_folder.Path());
}

std::vector<std::string> GoldenLines(const TestWorld& world) {
  return SplitTextLines(GoldenDefaults(world));
}

// A window as its creation leaves it just before the settings are read.
TMainForm& DefaultWindow(TestWorld& world, const std::vector<std::string>& arguments = {}) {
  // Both steps act on the world's one form, so a second call in the same test resets that form to
  // its defaults; the read-back tests rely on this, their reader being the same object as the
  // writer.
  InstallProgram(world, arguments);
  SetOptionDefaults(*world.form);
  return *world.form;
}

TEST(SettingsFile, StartUpWithoutAFileWritesTheDefaultsByteForByte) {
  TestWorld world;
  InstallProgram(world);
  // No game folder is known: the user is asked for the game and cancels, so the edition check
  // settles on the first edition.
  ExpectGameNotChosen(*world.dialogs);
  FormCreate(*world.form);
  // The file is the defaults fixture except for GameID, which the cancelled game choice sets to
  // IL2; start-up also creates the Backup folder.
  EXPECT_EQ(world.program_folder.Read("tavrek.ini"),
            Replaced(GoldenDefaults(world), "\r\nGameID=\r\n", "\r\nGameID=IL2\r\n"));
  EXPECT_TRUE(DirectoryExists(ProgramFile(world, "Backup")));
  EXPECT_TRUE(world.dialogs->AllAnswered());
}

TEST(SettingsFile, EverySettingWrittenIsReadBack) {
  TestWorld world;
  // Settings are changed throughout, so a setting not written or not read back shows as a
  // different line.
  TMainForm& form = DefaultWindow(world);
  form.CampaignFolder = world.program_folder.Path() + "Campaigns/Kuban/";
  form.FlightBox.Text = "Four";
  form.DeSchwarm.Text = "Three";
  form.RuSchwarm.Text = "One";
  form.BASchwarm.Text = "Two";
  form.SquadronDensity.Text = "Sparse";
  form.ColumnDensity.Text = "Heavy";
  form.SObjectD.Text = "None";
  form.GenSkillBox.Text = "Ace";
  form.ActionRadius.Text = "400 Kilometers";
  form.GAltitudeBox.Text = "Random";
  form.RAltitudeBox.Text = "3500 Meters";
  for (TMenuItem* item :
       {&form.MassedBombers, &form.CopyMission, &form.Coop, &form.AutoGeneration, &form.Primary,
        &form.Paras, &form.NoTransfers, &form.NormandyBase, &form.Death, &form.AirStarts,
        &form.SingleMapCampaign, &form.AircraftDowngrades, &form.LinkMax, &form.ShipSunk,
        &form.SquadronManagement, &form.FixedStartDates, &form.RandomNoseArt}) {
    item->Checked = true;
  }
  for (TMenuItem* item :
       {&form.FrontMovement, &form.DSTimes, &form.Briefing, &form.HistDates, &form.Tracking,
        &form.TankDG, &form.PalmTrees, &form.TrackPlayerRanks, &form.ActiveFront}) {
    item->Checked = false;
  }
  form.FBDActiveBox.Text = "Yes";
  form.RoFBox.Text = "20.0";
  form.LogFileDate = "2026/12/08 19:37:05";
  form.TransitAltBox.Text = "Random";
  form.TgtEgressAltBox.Text = "500 Meters";
  form.TgtAltBox.Text = "1000 Meters";
  form.TgtIngressAltBox.Text = "1500 Meters";
  form.IPAltBox.Text = "2000 Meters";
  form.TgtIngressOffsetBox.Text = "5000 Meters";
  form.IPOffsetBox.Text = "3000 Meters";
  form.TakeOffStepAltBox.Text = "150 Meters";
  form.TOCircle.Text = "No Types";
  form.IECoordinates.Text = "All Types Use";
  form.CruiseBox.Text = "450.00 kph";
  form.Language = "Polish";
  form.GameID = "1946";
  form.SupplyRate[1] = "2/Squadron/Day";
  form.SupplyRate[2] = "1/Squadron/Week";
  form.DataFilesFolder = world.program_folder.Path() + "ThirdParty/";
  form.DeShipSkillBox.Text = "Veteran";
  form.RuShipSkillBox.Text = "Ace";
  form.DDRoFBox.Text = "90.0";
  form.BridgeRepairTimeBox.Text = "Random";
  form.BornPlaceTrackBar.SetPosition(4500);
  form.TimeSettingsBox.Text = "Fast";
  form.ServerInfo.Text = "Welcome to the Kuban server";
  form.ServerActive = "True";
  form.BalanceBox.Text = "Axis Advantage";
  form.SCPlaneLimitBox.Text = "Yes";
  form.SCTimeLimitBox.Text = "90 Minutes";
  form.IngressBox.Text = "550.00 kph";
  form.StaticPlaneCountBox.Text = "No";
  form.VoteLevelBox.Text = "50";
  form.RadioBox.Text = "Player Squadron & Escorts";
  WriteIni(form);
  const std::vector<std::string> written = SettingsFileLines(form);

  // The same form, reset to its defaults before the read, so everything that matches came from the
  // file.
  TMainForm& reader = DefaultWindow(world);
  ReadIni(reader);
  EXPECT_EQ(SettingsFileLines(reader), written);
  // Values derived during the read: "400 Kilometers" gives 400, "Four" gives 4, Polish checks its
  // menu item and unchecks English, and a data folder outside the program's data/ checks the
  // third-party item.
  EXPECT_EQ(reader.ActionRadiusKm, 400);
  EXPECT_EQ(reader.FlightsPerSquadron, 4);
  EXPECT_TRUE(reader.PolishSupport.Checked);
  EXPECT_FALSE(reader.EnglishSupport.Checked);
  EXPECT_TRUE(reader.ThirdPartyPathMenu.Checked);
}

TEST(SettingsFile, ItemsWithATrailingBlankKeepItInTheFileOnly) {
  TestWorld world;
  TMainForm& form = DefaultWindow(world);
  form.RoFBox.Text = "1.0 ";
  form.CruiseBox.Text = "400.00 kph ";
  WriteIni(form);
  const std::vector<std::string> saved = ReadTextLines(ProgramFile(world, "tavrek.ini"));
  EXPECT_EQ(saved[25], "ShipRoF=1.0 ");
  EXPECT_EQ(saved[47], "CruiseSpeed=400.00 kph ");
  TMainForm& reader = DefaultWindow(world);
  ReadIni(reader);
  EXPECT_EQ(reader.RoFBox.Text, "1.0");
  EXPECT_EQ(reader.CruiseBox.Text, "400.00 kph");
}

TEST(SettingsFile, AnOlderShorterFileKeepsTheDefaultsOfWhatItLacks) {
  TestWorld world;
  std::vector<std::string> lines = GoldenLines(world);
  lines.resize(14);
  lines[1] = "/campaigns/Kuban/";
  lines[3] = "Three";
  lines[11] = "100 Kilometers";
  WriteSettingsFile(world, lines);
  TMainForm& form = DefaultWindow(world);
  form.ServerInfo.Text = "left from before";
  ReadIni(form);

  EXPECT_EQ(form.CampaignFolder, "/campaigns/Kuban/");
  EXPECT_EQ(form.FlightBox.Text, "Three");
  EXPECT_EQ(form.FlightsPerSquadron, 3);
  EXPECT_EQ(form.ActionRadiusKm, 100);
  // The data folder line is missing too, so the stock data/ folder stands and the third-party item
  // stays off.
  EXPECT_EQ(form.DataFilesFolder, world.program_folder.Path() + "data/");
  EXPECT_FALSE(form.ThirdPartyPathMenu.Checked);
  EXPECT_EQ(form.ServerInfo.Text, "Welcome to our Tavrek server!");
  EXPECT_EQ(form.BornPlaceTrackBar.Position, 3000);
  EXPECT_THAT(
      RunLogMessages(form),
      Contains("tavrek.ini holds 14 of 79 lines; the settings it lacks keep their values."));
  // Everything after line 14 is as the window's creation set it.
  lines = GoldenLines(world);
  lines[1] = "/campaigns/Kuban/";
  lines[3] = "Three";
  lines[11] = "100 Kilometers";
  EXPECT_EQ(SettingsFileLines(form), lines);
}

TEST(SettingsFile, WithoutAFileTheDefaultsStand) {
  TestWorld world;
  TMainForm& form = DefaultWindow(world);
  // Even with no file at all the read replaces this greeting with the default, and
  // FlightsPerSquadron comes out 2.
  form.ServerInfo.Text = "left from before";
  ReadIni(form);
  EXPECT_EQ(SettingsFileLines(form), GoldenLines(world));
  EXPECT_EQ(form.ServerInfo.Text, "Welcome to our Tavrek server!");
  EXPECT_EQ(form.FlightsPerSquadron, 2);
  EXPECT_EQ(form.InfoLabel.Caption, "Read Tavrek.ini");
  EXPECT_TRUE(DirectoryExists(ProgramFile(world, "Backup")));
}

// One line of an otherwise default file, and what the read makes of it.
struct SettingsLineCase {
  const char* name;
  // Line number counted from 1; the test replaces the golden line at line - 1.
  int line;
  // The line's text, in which "<PROGRAM>" is replaced by the program folder.
  std::string text;
  // Runs after the defaults, so it sets the state the read starts from.
  std::function<void(TMainForm&)> before;  // state in place before the read
  // Reads the setting back as text, so each case compares one string.
  std::function<std::string(const TMainForm&)> setting;
  std::string expected;
};

// Names a case by its name alone when gtest prints the parameter.
void PrintTo(const SettingsLineCase& c, std::ostream* os) {
  *os << c.name;
}

std::string OnOff(bool on) {
  return on ? "on" : "off";
}

class SettingsLineTest : public ::testing::TestWithParam<SettingsLineCase> {};

TEST_P(SettingsLineTest, ReadsAsExpected) {
  const SettingsLineCase& c = GetParam();
  TestWorld world;
  std::vector<std::string> lines = GoldenLines(world);
  // One line of the default file changed, so only this line's handling differs from the defaults.
  lines[c.line - 1] = Replaced(c.text, "<PROGRAM>", world.program_folder.Path());
  WriteSettingsFile(world, lines);
  TMainForm& form = DefaultWindow(world);
  if (c.before) c.before(form);
  ReadIni(form);
  EXPECT_EQ(c.setting(form), Replaced(c.expected, "<PROGRAM>", world.program_folder.Path()));
}

// Longer than the 99 characters a value is cut to.
const std::string kLongValue(150, 'x');

INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsLineTest,
    ::testing::Values(
        SettingsLineCase{"WholeTestTakesExactlyKeyTrue", 15, "MassedBombers=True", nullptr,
                         [](const TMainForm& f) { return OnOff(f.MassedBombers.Checked); }, "on"},
        SettingsLineCase{"WholeTestRefusesATrailingBlank", 15, "MassedBombers=True ", nullptr,
                         [](const TMainForm& f) { return OnOff(f.MassedBombers.Checked); }, "off"},
        SettingsLineCase{"ContainsTestAcceptsTextBefore", 62, "xxShipSunk=True", nullptr,
                         [](const TMainForm& f) { return OnOff(f.ShipSunk.Checked); }, "on"},
        SettingsLineCase{"ValueGoesToItsPositionWhateverTheKey", 35, "Other=1000 Meters", nullptr,
                         [](const TMainForm& f) { return f.TransitAltBox.Text; }, "1000 Meters"},
        SettingsLineCase{"ValueIsCutTo99Characters", 35, "TransitAlt=" + kLongValue, nullptr,
                         [](const TMainForm& f) { return f.TransitAltBox.Text; },
                         kLongValue.substr(0, 99)},
        SettingsLineCase{"BareTextIsTrimmed", 8, "  Dense  ", nullptr,
                         [](const TMainForm& f) { return f.SquadronDensity.Text; }, "Dense"},
        SettingsLineCase{"VoteLevel75DoesNotSurvive", 77, "VoteLevel=75", nullptr,
                         [](const TMainForm& f) { return f.VoteLevelBox.Text; }, "100"},
        SettingsLineCase{"UnknownRadioBecomesCampaignDefault", 78, "Radio=Every Squadron", nullptr,
                         [](const TMainForm& f) { return f.RadioBox.Text; }, "Campaign Default"},
        SettingsLineCase{"LowerCaseYesCountsNoStaticPlanes", 76, "CountStaticPlanes=yes", nullptr,
                         [](const TMainForm& f) { return f.StaticPlaneCountBox.Text; }, "No"},
        SettingsLineCase{"FbdActiveTakesThreeCharacters", 20, "FBDActive=Yesss", nullptr,
                         [](const TMainForm& f) { return f.FBDActiveBox.Text; }, "Yes"},
        SettingsLineCase{"ServerToolLine", 28, "IL2SCUse=True", nullptr,
                         [](const TMainForm& f) { return f.SCUseBox.Text; }, "Yes"},
        SettingsLineCase{"SingleMapFalseNeverUnchecks", 52, "SingleMap=False",
                         [](TMainForm& f) { f.SingleMapCampaign.Checked = true; },
                         [](const TMainForm& f) { return OnOff(f.SingleMapCampaign.Checked); },
                         "on"},
        SettingsLineCase{"GeneratorReplacementComesOutUnchecked", 33, "DGEN_Replacement=True",
                         [](TMainForm& f) { f.DGENBoot.Checked = true; },
                         [](const TMainForm& f) { return OnOff(f.DGENBoot.Checked); }, "off"},
        // A box of a fixed list takes only one of its items, whatever the file holds.
        SettingsLineCase{"FlightsOutsideTheListLeaveTheBoxAsItWas", 4, "7",
                         [](TMainForm& f) { f.FlightBox.Text = "Four"; },
                         [](const TMainForm& f) {
                           // "7" is none of the box's items, so the box keeps "Four", and the
                           // count read is 4, derived from the box's text rather than the default
                           // 2.
                           return f.FlightBox.Text + " " + std::to_string(f.FlightsPerSquadron);
                         },
                         "Four 4"},
        SettingsLineCase{"FlightsInAnotherCaseAreTheirItem", 4, "three", nullptr,
                         [](const TMainForm& f) {
                           // "three" matches the item "Three" whatever its case, takes the item's
                           // spelling and gives a count of 3.
                           return f.FlightBox.Text + " " + std::to_string(f.FlightsPerSquadron);
                         },
                         "Three 3"},
        SettingsLineCase{"DensityOutsideTheListLeavesTheBoxAsItWas", 8, "Packed", nullptr,
                         [](const TMainForm& f) { return f.SquadronDensity.Text; }, "Moderate"},
        SettingsLineCase{"ShipSkillWithoutItsKeyIsAverage", 60, "Skill=Ace", nullptr,
                         [](const TMainForm& f) { return f.DeShipSkillBox.Text; }, "Average"},
        SettingsLineCase{"DataFilesWithoutItsKeyIsTheStockFolder", 59, "Data=/elsewhere/", nullptr,
                         [](const TMainForm& f) {
                           return f.DataFilesFolder + " " + OnOff(f.ThirdPartyPathMenu.Checked);
                         },
                         "<PROGRAM>data/ off"},
        SettingsLineCase{"DataFilesElsewhereChecksThirdParty", 59, "DataFiles=/elsewhere/", nullptr,
                         [](const TMainForm& f) {
                           // A folder elsewhere is taken and checks the third-party item.
                           return f.DataFilesFolder + " " + OnOff(f.ThirdPartyPathMenu.Checked);
                         },
                         "/elsewhere/ on"},
        SettingsLineCase{"StockDataFolderInAnyCaseIsStock", 59, "DataFiles=<PROGRAM>data/",
                         [](TMainForm& f) { ForceDirectories(f.ProgramFolder + "data"); },
                         [](const TMainForm& f) { return OnOff(f.ThirdPartyPathMenu.Checked); },
                         "off"},
        SettingsLineCase{"LanguageChecksItsMenuItem", 49, "Language=German", nullptr,
                         [](const TMainForm& f) {
                           // The language line checks its own menu item and unchecks English.
                           return f.Language + " " + OnOff(f.GermanSupport.Checked) + " " +
                                  OnOff(f.EnglishSupport.Checked);
                         },
                         "German on off"},
        SettingsLineCase{
            "BornPlaceRadius", 66, "BornPlaceRadius=4500", nullptr,
            [](const TMainForm& f) { return std::to_string(f.BornPlaceTrackBar.Position); },
            "4500"},
        SettingsLineCase{
            "BornPlaceRadiusThatIsNoNumberIs3000", 66, "BornPlaceRadius=far",
            [](TMainForm& f) { f.BornPlaceTrackBar.SetPosition(700); },
            [](const TMainForm& f) { return std::to_string(f.BornPlaceTrackBar.Position); },
            "3000"},
        // A greeting the user emptied stays empty; the default is only for a line not there.
        SettingsLineCase{"EmptyServerInfoStaysEmpty", 68, "ServerInfo=",
                         [](TMainForm& f) { f.ServerInfo.Text = "left from before"; },
                         [](const TMainForm& f) { return f.ServerInfo.Text; }, ""},
        SettingsLineCase{"ServerActiveOtherThanTrueIsFalse", 69, "ServerActive=yes", nullptr,
                         [](const TMainForm& f) { return f.ServerActive; }, "False"},
        SettingsLineCase{"SupplyRateLineTooShortIsSkipped", 54,
                         "Ru=", [](TMainForm& f) { f.SupplyRate[1] = "3/Squadron/Day"; },
                         [](const TMainForm& f) { return f.SupplyRate[1]; }, "3/Squadron/Day"},
        SettingsLineCase{"EmptyBridgeRepairTimeIsRepaired", 65, "BridgeRepairTime=", nullptr,
                         [](const TMainForm& f) { return f.BridgeRepairTimeBox.Text; },
                         "1 Mission"},
        SettingsLineCase{"EmptyProgramFolderLineKeepsTheFolder", 1, "", nullptr,
                         [](const TMainForm& f) { return f.ProgramFolder; }, "<PROGRAM>"},
        // A relative text would send every file the program writes to the working folder.
        SettingsLineCase{"ProgramFolderLineOfAnOptionKeepsTheFolder", 1, "Default", nullptr,
                         [](const TMainForm& f) { return f.ProgramFolder; }, "<PROGRAM>"},
        SettingsLineCase{"RelativeProgramFolderLineKeepsTheFolder", 1, "data/", nullptr,
                         [](const TMainForm& f) { return f.ProgramFolder; }, "<PROGRAM>"},
        SettingsLineCase{"MissingProgramFolderKeepsTheFolder", 1, "<PROGRAM>gone/", nullptr,
                         [](const TMainForm& f) { return f.ProgramFolder; }, "<PROGRAM>"},
        SettingsLineCase{"ProgramFolderLineThatIsNoFolderKeepsTheFolder", 1, "[]", nullptr,
                         [](const TMainForm& f) { return f.ProgramFolder; }, "<PROGRAM>"},
        // The copy of the program that the game starts in its own folder, in place of its
        // generator, finds the program folder through the game's copy of the settings.
        SettingsLineCase{"ExistingProgramFolderLineIsTakenByTheGamesCopy", 1, "<PROGRAM>data/",
                         [](TMainForm& f) {
                           ForceDirectories(f.ProgramFolder + "data");
                           WriteTextFile(f.ProgramFolder + "il2fb.exe", "");
                         },
                         [](const TMainForm& f) { return f.ProgramFolder; }, "<PROGRAM>data/"},
        SettingsLineCase{"ProgramFolderOfTheGamesCopyWithoutItsLastSeparatorGainsIt", 1,
                         "<PROGRAM>Backup",
                         [](TMainForm& f) {
                           // The line names "Backup" without a final separator; the read adds '/'.
                           ForceDirectories(f.ProgramFolder + "Backup");
                           WriteTextFile(f.ProgramFolder + "il2fb.exe", "");
                         },
                         [](const TMainForm& f) { return f.ProgramFolder; }, "<PROGRAM>Backup/"},
        // Any other program runs from its own folder: one the settings name otherwise is the
        // folder it was copied or moved from.
        SettingsLineCase{
            "AnotherExistingProgramFolderIsTheOneItWasCopiedFrom", 1, "<PROGRAM>Backup/",
            [](TMainForm& f) { ForceDirectories(f.ProgramFolder + "Backup"); },
            [](const TMainForm& f) { return f.ProgramFolder + " " + f.FormerProgramFolder; },
            "<PROGRAM> <PROGRAM>Backup/"},
        SettingsLineCase{
            "AMissingProgramFolderIsTheOneItWasMovedFrom", 1, "<PROGRAM>gone", nullptr,
            [](const TMainForm& f) { return f.ProgramFolder + " " + f.FormerProgramFolder; },
            "<PROGRAM> <PROGRAM>gone/"},
        SettingsLineCase{"GameFolderLineOfAnOptionLeavesItUnknown", 3, "250 Kilometers", nullptr,
                         [](const TMainForm& f) { return f.GameFolder; }, ""},
        SettingsLineCase{"MissingGameFolderLeavesItUnknown", 3, "<PROGRAM>game/", nullptr,
                         [](const TMainForm& f) { return f.GameFolder; }, ""},
        SettingsLineCase{"GameFolderThatExistsIsTaken", 3, "<PROGRAM>Backup/",
                         [](TMainForm& f) { ForceDirectories(f.ProgramFolder + "Backup"); },
                         [](const TMainForm& f) { return f.GameFolder; }, "<PROGRAM>Backup/"}),
    [](const ::testing::TestParamInfo<SettingsLineCase>& info) {
      // Test names come from each case's name field.
      return std::string(info.param.name);
    });

// A program folder copied or moved with its campaign, game folder and data inside it: the
// settings name the folders where they were, and each inside the old program folder is read at
// its place inside this one; a folder outside it (a game folder elsewhere, a third-party data
// folder) stays as it is. The next save names them all where they are now.
TEST(SettingsFile, FoldersInsideTheOldProgramFolderAreReadInsideThisOne) {
  for (const bool old_folder_exists : {true, false}) {
    SCOPED_TRACE(old_folder_exists ? "copied" : "moved");
    TestWorld world;
    const TempFolder elsewhere;
    const std::string old_program = elsewhere.Path() + "Tavrek/";
    // Copied: the old folder still exists, with a game folder inside; moved: the old folder is
    // gone.
    if (old_folder_exists) ForceDirectories(old_program + "game");
    const std::string now = world.program_folder.Path();
    ForceDirectories(now + "game");
    for (const bool game_inside : {true, false}) {
      SCOPED_TRACE(game_inside ? "game inside" : "game elsewhere");
      std::vector<std::string> lines = GoldenLines(world);
      lines[0] = old_program;
      lines[1] = old_program + "Okinawa45_UM\\";
      lines[2] = game_inside ? old_program + "game/" : elsewhere.Path();
      lines[58] = "DataFiles=" + (game_inside ? old_program + "Data\\" : elsewhere.Path());
      WriteSettingsFile(world, lines);
      TMainForm& form = DefaultWindow(world);
      ReadIni(form);
      EXPECT_EQ(form.ProgramFolder, now);
      // The part after the old program folder is kept as written, backslash included.
      EXPECT_EQ(form.CampaignFolder, now + "Okinawa45_UM\\");
      EXPECT_EQ(form.GameFolder, game_inside ? now + "game/" : elsewhere.Path());
      // The program's own data folder, as it is named on the disk.
      EXPECT_EQ(form.DataFilesFolder, game_inside ? now + "data/" : elsewhere.Path());
      WriteIni(form);
      const std::vector<std::string> saved = ReadTextLines(ProgramFile(world, "tavrek.ini"));
      // The save names the folders at their new place.
      EXPECT_EQ(saved[0], now);
      EXPECT_EQ(saved[1], now + "Okinawa45_UM\\");
    }
  }
}

TEST(SettingsFile, ARepairedLineIsSavedDuringTheRead) {
  TestWorld world;
  std::vector<std::string> lines = GoldenLines(world);
  lines[64] = "BridgeRepairTime=Never";
  WriteSettingsFile(world, lines);
  ReadIni(DefaultWindow(world));
  EXPECT_EQ(world.program_folder.Read("tavrek.ini"), GoldenDefaults(world));
}

TEST(SettingsFile, AServerToolForcesTheDogfightModeAndTheMissionCopy) {
  TestWorld world;
  std::vector<std::string> lines = GoldenLines(world);
  lines[27] = "IL2SCUse=True";
  lines[68] = "ServerActive=True";
  WriteSettingsFile(world, lines);
  TMainForm& form = DefaultWindow(world);
  ReadIni(form);
  EXPECT_TRUE(form.Dogfight.Checked);
  EXPECT_TRUE(form.CopyMission.Checked);
  EXPECT_FALSE(form.Dogfight.Enabled);
  EXPECT_FALSE(form.CopyMission.Enabled);
  const std::vector<std::string> saved = ReadTextLines(ProgramFile(world, "tavrek.ini"));
  EXPECT_EQ(saved[16], "CopyMission=True");
  EXPECT_EQ(saved[17], "Dogfight=True");
}

TEST(SettingsFile, ALine12WithoutAnActionRadiusIsLoggedAndTheReadGoesOn) {
  TestWorld world;
  std::vector<std::string> lines = GoldenLines(world);
  lines[11] = "far away";
  lines[12] = "Random";
  lines[78] = "RandomNoseArt=True";
  WriteSettingsFile(world, lines);
  TMainForm& form = DefaultWindow(world);
  form.ActionRadius.Text = "500 Kilometers";
  form.ActionRadiusKm = 500;
  // The read keeps these, as the logged message says.
  ReadIni(form);
  EXPECT_EQ(form.ActionRadius.Text, "500 Kilometers");
  EXPECT_EQ(form.ActionRadiusKm, 500);
  EXPECT_EQ(form.GAltitudeBox.Text, "Random");
  EXPECT_TRUE(form.RandomNoseArt.Checked);
  EXPECT_THAT(RunLogMessages(form),
              Contains("tavrek.ini line 12: \"far away\" is no action radius; it stays 500 "
                       "Kilometers."));
}

TEST(SettingsFile, BinaryGarbageLoadsWithoutHarm) {
  TestWorld world;
  std::string garbage;
  // 4000 bytes cycling through every byte value, so the file is not text.
  for (int i = 0; i < 4000; ++i) garbage += static_cast<char>((i * 7919 + 13) % 256);
  world.program_folder.Write("tavrek.ini", garbage);
  TMainForm& form = DefaultWindow(world);
  ReadIni(form);
  EXPECT_FALSE(form.DataFilesFolder.empty());
  EXPECT_THAT(RunLogMessages(form), Contains(HasSubstr("is not text; it is ignored.")));
  // The program folder line is refused, so the world's folder stands.
  EXPECT_EQ(form.ProgramFolder, world.program_folder.Path());
  // The save shows a message that the file was not read whole, keeps the old file as
  // tavrek.ini.damaged and writes all 79 lines.
  world.dialogs->ExpectMessage("tavrek.ini was not read whole", ModalResult::kOk);
  WriteIni(form);
  EXPECT_EQ(ReadTextLines(ProgramFile(world, "tavrek.ini")).size(), 79u);
  EXPECT_EQ(world.program_folder.Read("tavrek.ini.damaged"), garbage);
}

TEST(SettingsFile, HugeLinesAreTakenAsTheLayoutSays) {
  TestWorld world;
  const std::string huge(2'000'000, 'w');
  std::vector<std::string> lines = GoldenLines(world);
  lines[12] = huge;                  // a bare option text: the whole line
  lines[3] = huge;                   // a bare option text of a box of items only: none of them
  lines[25] = "ShipRoF=" + huge;     // a value: 99 characters
  lines[11] = huge + " Kilometers";  // no whole number
  WriteSettingsFile(world, lines);
  TMainForm& form = DefaultWindow(world);
  ReadIni(form);
  EXPECT_EQ(form.GAltitudeBox.Text.size(), huge.size());
  EXPECT_EQ(form.FlightBox.Text, "Two");
  EXPECT_EQ(form.FlightsPerSquadron, 2);
  EXPECT_EQ(form.RoFBox.Text, huge.substr(0, 99));
  EXPECT_EQ(form.ActionRadiusKm, 250);
  EXPECT_THAT(RunLogMessages(form), Contains(HasSubstr("tavrek.ini line 12: \"wwww")));
}

TEST(SettingsFile, AnEmptyLogFileDateIsSavedAsNone) {
  TestWorld world;
  TMainForm& form = DefaultWindow(world);
  WriteIni(form);
  EXPECT_EQ(form.LogFileDate, "None");
  EXPECT_EQ(ReadTextLines(ProgramFile(world, "tavrek.ini"))[28], "LogFileDate=None");
}

// The copy goes only into a folder known to hold the game: none into a folder chosen by
// mistake, which holds no game program.
TEST(SettingsFile, TheGameFolderGetsACopyOnlyWhenItHoldsTheGame) {
  struct Case {
    std::string game;          // below the program folder when longer than "/"
    const char* game_program;  // written into it, nullptr for none
    bool copied;
  };
  // An empty game folder and "/" are used as they stand; the others lie under the program folder
  // and get a copy only when they hold il2fb.exe or il2server.exe.
  for (const Case& c :
       {Case{"", nullptr, false}, Case{"/", nullptr, false}, Case{"game/", nullptr, false},
        Case{"game/", "il2fb.exe", true}, Case{"server/", "il2server.exe", true}}) {
    TestWorld world;
    TMainForm& form = DefaultWindow(world);
    const std::string game_folder =
        c.game.size() > 1 ? world.program_folder.Path() + c.game : c.game;
    if (c.game.size() > 1) ForceDirectories(game_folder);
    if (c.game_program != nullptr) WriteTextFile(game_folder + c.game_program, "");
    form.GameFolder = game_folder;
    WriteIni(form);
    const std::string master = world.program_folder.Read("tavrek.ini");
    // The master file is written in full in every case.
    EXPECT_EQ(SplitTextLines(master).size(), 79u);
    const std::string label = c.game + (c.game_program ? c.game_program : "");
    EXPECT_EQ(FileExists(game_folder + "tavrek.ini"), c.copied) << label;
    if (c.copied) {
      // The copy is the master file byte for byte.
      EXPECT_EQ(ReadFileBytes(game_folder + "tavrek.ini"), master) << label;
    }
  }
}

TEST(SettingsFile, AnInteractiveSaveAsksThreeTimesForTheProgramFolderThenStops) {
  TestWorld world;
  TMainForm& form = DefaultWindow(world);
  const TempFolder elsewhere;
  // A folder without the program, so an interactive save asks which file is the program.
  form.ProgramFolder = elsewhere.Path();
  // Cancelled, a file that is not the program, cancelled again: after the third answer the save
  // raises ProgramError, disables GMMenu, writes no file and clears the dialog flag.
  world.dialogs->ExpectOpenFile("Select Tavrek Program", std::nullopt);
  world.dialogs->ExpectOpenFile("Select Tavrek Program", elsewhere.Path() + "other.exe");
  world.dialogs->ExpectOpenFile("Select Tavrek Program", std::nullopt);
  EXPECT_THROW(WriteIni(form), ProgramError);
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_FALSE(form.GMMenu.Enabled);
  EXPECT_FALSE(FileExists(elsewhere.Path() + "tavrek.ini"));
  EXPECT_FALSE(form.ProgramFolderDialogOpen);
}

TEST(SettingsFile, TheProgramFolderChosenInTheDialogIsSavedOnce) {
  TestWorld world;
  TMainForm& form = DefaultWindow(world);
  const TempFolder elsewhere;
  form.ProgramFolder = elsewhere.Path();
  world.dialogs->ExpectOpenFile("Select Tavrek Program", ProgramFile(world, "tavrek"));
  WriteIni(form);
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_EQ(form.ProgramFolder, world.program_folder.Path());
  EXPECT_EQ(ReadTextLines(ProgramFile(world, "tavrek.ini"))[0], world.program_folder.Path());
}

TEST(SettingsFile, ACommandLineSaveNeverAsks) {
  TestWorld world;
  // With a command-line argument the save writes into the folder it was given, with no dialog.
  TMainForm& form = DefaultWindow(world, {"netupdate"});
  const TempFolder elsewhere;
  form.ProgramFolder = elsewhere.Path();
  WriteIni(form);
  EXPECT_TRUE(world.dialogs->shown.empty());
  EXPECT_TRUE(FileExists(elsewhere.Path() + "tavrek.ini"));
}

TEST(SettingsFile, AFileThatCannotBeWrittenIsLoggedAndLeftWhole) {
  for (const bool command_line : {false, true}) {
    TestWorld world;
    TMainForm& form = command_line ? DefaultWindow(world, {"xyz"}) : DefaultWindow(world);
    // A folder in the file's place: the file can be neither created nor replaced.
    ForceDirectories(ProgramFile(world, "tavrek.ini"));
    const std::string game_folder = world.program_folder.Path() + "game/";
    ForceDirectories(game_folder);
    WriteTextFile(game_folder + "il2fb.exe", "");  // a game folder, which would get a copy
    form.GameFolder = game_folder;
    // A command-line save ends the run as failed; an interactive one raises FileError with the
    // application still running.
    if (command_line) {
      WriteIni(form);
      EXPECT_TRUE(form.Application.Failed());
      EXPECT_TRUE(form.Application.Terminated());
    } else {
      EXPECT_THROW(WriteIni(form), FileError);
      EXPECT_FALSE(form.Application.Terminated());
    }
    EXPECT_THAT(RunLogMessages(form),
                Contains(HasSubstr("Settings could not be saved: Cannot write file: ")));
    // The failed save neither copies into the game folder nor leaves a file matching *.tmp* in the
    // program folder.
    EXPECT_FALSE(FileExists(game_folder + "tavrek.ini"));
    EXPECT_TRUE(ListDirectory(world.program_folder.Path(), "*.tmp*", EntryKind::kAll).empty());
  }
}

TEST(SettingsFile, ChoosingACampaignStartsTheProgramAgainOnIt) {
  TestWorld world;
  TMainForm& form = DefaultWindow(world);
  WriteIni(form);
  const std::string campaign = world.program_folder.Path() + "Kuban/";
  InstallSampleCampaignAt(world, campaign);
  // State the new start must reset: the game's campaign folder, the disabled GMMenu and a squadron
  // count.
  form.GameCampaignFolder = "old career";
  form.GMMenu.Enabled = false;
  form.LastSquadron = 12;
  // The campaign is chosen by its squadrons.tavrek file; the folder of that file becomes the
  // campaign folder.
  world.dialogs->ExpectOpenFile("Locate Tavrek Campaign Squadron File",
                                campaign + "squadrons.tavrek");
  // The new start still finds no game.
  ExpectGameNotChosen(*world.dialogs);
  form.SelectCampPath.UserClick();
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_EQ(form.SetCampPath.InitialDir, world.program_folder.Path());
  EXPECT_EQ(form.CampaignFolder, campaign);
  EXPECT_TRUE(DirectoryExists(campaign));
  EXPECT_EQ(form.GameCampaignFolder, "");
  EXPECT_TRUE(form.GMMenu.Enabled);
  EXPECT_EQ(ReadTextLines(ProgramFile(world, "tavrek.ini"))[1], campaign);
  // Start-up ran again on the new campaign.
  EXPECT_THAT(RunLogMessages(form), Contains("Tavrek.ini processed."));
  EXPECT_THAT(RunLogMessages(form), Contains("Initialize Campaign."));
  EXPECT_EQ(form.LastSquadron, -1);
}

TEST(SettingsFile, CancellingTheCampaignDialogStillMarksTheTablesNotLoaded) {
  TestWorld world;
  TMainForm& form = DefaultWindow(world);
  form.CampaignFolder = "/campaigns/Kuban/";
  // Counts set before the click; the cancelled choice keeps the campaign folder but still resets
  // each to -1.
  form.LastLocation = form.LastStationary = form.LastColumn = form.LastSquadron = 5;
  world.dialogs->ExpectOpenFile("Locate Tavrek Campaign Squadron File", std::nullopt);
  form.CampButton.UserClick();
  EXPECT_EQ(form.CampaignFolder, "/campaigns/Kuban/");
  EXPECT_EQ(form.InfoLabel.Caption, "Select Tavrek Campaign");
  EXPECT_EQ(form.LastLocation, -1);
  EXPECT_EQ(form.LastStationary, -1);
  EXPECT_EQ(form.LastColumn, -1);
  EXPECT_EQ(form.LastSquadron, -1);
}

TEST(SettingsFile, TheThirdPartyDataFolderIsSwitchedOnAndOff) {
  TestWorld world;
  TMainForm& form = DefaultWindow(world);
  form.DataFilesFolder = world.program_folder.Path() + "Data\\";
  const std::string third_party = world.program_folder.Path() + "Grand/";
  world.dialogs->ExpectOpenFile("Optional Third Party Campaigns Data Folder",
                                third_party + "allcampaigns.tavrek");
  form.ThirdPartyPathMenu.UserClick();
  EXPECT_TRUE(form.ThirdPartyPathMenu.Checked);
  EXPECT_EQ(form.DataFilesFolder, third_party);
  EXPECT_EQ(form.InfoLabel.Caption, "Optional Third Party Grand Campaign Data Folder");
  EXPECT_THAT(form.DescLabel.Caption, HasSubstr("uncheck the Third Party option."));
  EXPECT_EQ(ReadTextLines(ProgramFile(world, "tavrek.ini"))[58], "DataFiles=" + third_party);

  // The second click asks nothing: it unchecks the item, returns to the stock folder and saves
  // again.
  form.ThirdPartyPathMenu.UserClick();
  EXPECT_FALSE(form.ThirdPartyPathMenu.Checked);
  EXPECT_EQ(form.DataFilesFolder, world.program_folder.Path() + "data/");
  EXPECT_EQ(form.InfoLabel.Caption, "Stock Grand Campaign Data Folder");
  EXPECT_EQ(form.DescLabel.Caption, "");
  EXPECT_EQ(ReadTextLines(ProgramFile(world, "tavrek.ini"))[58],
            "DataFiles=" + world.program_folder.Path() + "data/");
  EXPECT_TRUE(world.dialogs->AllAnswered());
}

TEST(SettingsFile, PickingTheStockDataFolderLeavesThirdPartyOff) {
  TestWorld world;
  TMainForm& form = DefaultWindow(world);
  // The stock data folder exists, and a file picked inside it counts as the stock folder, so the
  // item stays unchecked.
  ForceDirectories(world.program_folder.Path() + "data");
  world.dialogs->ExpectOpenFile("Optional Third Party Campaigns Data Folder",
                                world.program_folder.Path() + "data/allcampaigns.tavrek");
  form.ThirdPartyPathMenu.UserClick();
  EXPECT_FALSE(form.ThirdPartyPathMenu.Checked);
  EXPECT_EQ(form.InfoLabel.Caption, "Stock Grand Campaign Data Folder");
}

}  // namespace

/*
 * Tests of the option menus and setup panels: every Options item and the density, supply, time and
 * radius boxes, set through a scripted terminal session, must be saved to tavrek.ini and read back
 * at the next start. Density texts map to levels per kind, and a start writes the settings file
 * once when something changed and not at all otherwise, which FileEvents checks through inotify on
 * the program folder. Full starts follow one order: InstallProgram, ExpectGameNotChosen for the
 * game dialog, then FormCreate. Other tests drive single handlers on a bare TestWorld and check
 * the form, the saved lines, the shell requests and the errors thrown.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/settings_file.h"
#include "campaign_data/settings_lines.h"
#include "campaign_data/startup.h"
#include "campaign_setup/about_items.h"
#include "campaign_setup/densities.h"
#include "campaign_setup/option_toggles.h"
#include "campaign_setup/panels.h"
#include "campaign_setup/time_weather_options.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/mission_generation/terminal_session.h"
#include "tests/support/first_run.h"
#include "tests/support/installed_program.h"
#include "tests/support/test_world.h"

using ::testing::Contains;

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The key equals the name for every item but SingleMapCampaign, whose line is SingleMap.
struct OptionItem {
  const char* name;
  const char* key;  // of its line in tavrek.ini
};

// The Options menu's items and the Mode menu's mission copy, as a user reaches them.
const std::vector<OptionItem> kOptionItems{
    {"ActiveFront", "ActiveFront"},
    {"AircraftDowngrades", "AircraftDowngrades"},
    {"AirStarts", "AirStarts"},
    {"DSTimes", "DSTimes"},
    {"FixedStartDates", "FixedStartDates"},
    {"HistDates", "HistDates"},
    {"PalmTrees", "PalmTrees"},
    {"LinkMax", "LinkMax"},
    {"MassedBombers", "MassedBombers"},
    {"NormandyBase", "NormandyBase"},
    {"NoTransfers", "NoTransfers"},
    {"Briefing", "Briefing"},
    {"Paras", "Paras"},
    {"Primary", "Primary"},
    {"RandomNoseArt", "RandomNoseArt"},
    {"ShipSunk", "ShipSunk"},
    {"SingleMapCampaign", "SingleMap"},
    {"SquadronManagement", "SquadronManagement"},
    {"Death", "Death"},
    {"TankDG", "TankDG"},
    {"Tracking", "Tracking"},
    {"TrackPlayerRanks", "TrackPlayerRanks"},
    {"CopyMission", "CopyMission"},
};

// The name must be that of an existing TMenuItem control, since the result of the cast is
// dereferenced as it comes.
TMenuItem& Item(TMainForm& form, const char* name) {
  return *dynamic_cast<TMenuItem*>(form.Controls.Find(name));
}

// The spelling tavrek.ini uses for a boolean value.
std::string OnOff(bool on) {
  return on ? "True" : "False";
}

std::vector<std::string> SettingsLinesOnDisk(const TestWorld& world) {
  return SplitTextLines(world.program_folder.Read("tavrek.ini"));
}

TEST(OptionPanels, EveryOptionSetOnTheTerminalIsSavedAndReadBackAtTheNextStart) {
  TestWorld world;
  InstallProgram(world);
  ExpectGameNotChosen(*world.dialogs);
  FormCreate(*world.form);
  TMainForm& form = *world.form;
  // Taken after the start, so the comparison below proves the script itself shows no dialog.
  const size_t shown_at_start = world.dialogs->shown.size();
  std::map<std::string, bool> clicked;
  std::string script;
  for (const OptionItem& item : kOptionItems) {
    // A click toggles, so each item must end opposite to how the start left it.
    clicked[item.name] = !Item(form, item.name).Checked;
    script += std::string("click ") + item.name + "\n";
  }
  // After the density panel is opened, choose picks an entry of a box and type enters text; the
  // saved lines and levels checked below follow from these.
  script +=
      "click SetDensity\n"
      "choose RUSupplyComboBox 3/Squadron/Week\n"
      "choose DESupplyComboBox 0/Squadron/Day\n"
      "choose SObjectD None\n"
      "choose ColumnDensity Sparse\n"
      "choose SquadronDensity Dense\n"
      "choose GenSkillBox Ace\n"
      "choose TimeSettingsBox Fast\n"
      "choose BalanceBox Balanced\n"
      "choose RoFBox 50.0\n"
      "choose ActionRadius 400 Kilometers\n"
      "choose StaticPlaneCountBox No\n"
      "type ServerInfo Welcome to the Kerama server\n"
      "type BornPlaceTrackBar 4500\n";
  TerminalSession(world).Run(script);
  EXPECT_EQ(world.dialogs->shown.size(), shown_at_start);
  EXPECT_TRUE(form.DensityPanel.Visible);

  const std::vector<std::string> saved = SettingsLinesOnDisk(world);
  // The file has exactly kSettingsLineCount lines, and some settings sit at fixed positions
  // without a key.
  ASSERT_EQ(saved.size(), static_cast<size_t>(kSettingsLineCount));
  for (const OptionItem& item : kOptionItems) {
    EXPECT_EQ(Item(form, item.name).Checked, clicked[item.name]) << item.name;
    EXPECT_THAT(saved, Contains(std::string(item.key) + "=" + OnOff(clicked[item.name])))
        << item.name;
  }
  // Positional lines: 7 holds the squadron density, 8 the column density, 9 the stationary density
  // from SObjectD, 11 the action radius text.
  EXPECT_EQ(saved[7], "Dense");
  EXPECT_EQ(saved[8], "Sparse");
  EXPECT_EQ(saved[9], "None");
  EXPECT_EQ(saved[11], "400 Kilometers");
  for (const char* line :
       {"RuSupplyRate=3/Squadron/Week", "DeSupplyRate=0/Squadron/Day", "TimePassage=Fast",
        "Balance=Balanced", "ShipRoF=50.0", "CountStaticPlanes=No",
        "ServerInfo=Welcome to the Kerama server", "BornPlaceRadius=4500"}) {
    EXPECT_THAT(saved, Contains(line));
  }
  // The levels follow the density table: None gives stationary 999, Sparse gives column 8, Dense
  // gives squadron 3.
  EXPECT_EQ(form.StationaryDensityLevel, 999);
  EXPECT_EQ(form.ColumnDensityLevel, 8);
  EXPECT_EQ(form.SquadronDensityLevel, 3);
  EXPECT_EQ(form.ActionRadiusKm, 400);

  // The next start reads them all back and turns the densities into their levels again.
  InstallProgram(world);
  TMainForm& reader = *world.form;
  ExpectGameNotChosen(*world.dialogs);
  FormCreate(reader);
  EXPECT_TRUE(world.dialogs->AllAnswered());
  for (const OptionItem& item : kOptionItems) {
    EXPECT_EQ(Item(reader, item.name).Checked, clicked[item.name]) << item.name;
  }
  // The reader rebuilds exactly the lines on disk, so nothing is lost or reordered on the way
  // through the form.
  EXPECT_EQ(SettingsFileLines(reader), saved);
  // Index 1 of SupplyRate holds the rate chosen in RUSupplyComboBox.
  EXPECT_EQ(reader.SupplyRate[1], "3/Squadron/Week");
  EXPECT_EQ(reader.StationaryDensityLevel, 999);
  EXPECT_EQ(reader.ColumnDensityLevel, 8);
  EXPECT_EQ(reader.SquadronDensityLevel, 3);
}

TEST(OptionPanels, TheHiddenItemsAreOutOfTheUsersReachButTheirHandlersStillSave) {
  TestWorld world;
  InstallProgram(world);
  ExpectGameNotChosen(*world.dialogs);
  FormCreate(*world.form);
  TMainForm& form = *world.form;
  const bool front_movement = form.FrontMovement.Checked;
  // The terminal cannot reach FrontMovement or Scoring, so these clicks must leave the box
  // unchanged.
  TerminalSession(world).Run("click FrontMovement\nclick Scoring\n");
  EXPECT_EQ(form.FrontMovement.Checked, front_movement);

  form.FrontMovement.Click();
  EXPECT_THAT(SettingsLinesOnDisk(world), Contains("FrontMovement=" + OnOff(!front_movement)));
  form.AutoGeneration.SetChecked(true);
  // Checking Scoring turns AutoGeneration off and saves that.
  form.Scoring.Click();
  EXPECT_TRUE(form.Scoring.Checked);
  EXPECT_FALSE(form.AutoGeneration.Checked);
  EXPECT_THAT(SettingsLinesOnDisk(world), Contains("AutoGeneration=False"));
  form.Scoring.Click();
  EXPECT_FALSE(form.Scoring.Checked);
}

TEST(Densities, EachChoiceGivesItsLevelAndAnUnknownTextNone) {
  const std::vector<std::string> choices{"Full", "Dense", "Heavy", "Moderate", "Sparse", "None"};
  // Each kind has its own ladder: Full is 0 for all three, while None is 999 for stationary
  // objects and 99 for columns and squadrons.
  const std::map<DensityKind, std::vector<int>> levels{
      {DensityKind::kStationary, {0, 2, 3, 4, 5, 999}},
      {DensityKind::kColumn, {0, 2, 3, 4, 8, 99}},
      {DensityKind::kSquadron, {0, 3, 6, 12, 20, 99}},
  };
  for (const auto& [kind, expected] : levels) {
    for (size_t i = 0; i < choices.size(); ++i) {
      EXPECT_EQ(DensityLevel(kind, choices[i]), expected[i]) << choices[i];
    }
    // Matching is exact, so a change of case or an empty text gives no level.
    EXPECT_EQ(DensityLevel(kind, "sparse"), std::nullopt);
    EXPECT_EQ(DensityLevel(kind, ""), std::nullopt);
  }
}

TEST(Densities, ATextThatIsNoChoiceKeepsTheLevelAndStillSaves) {
  TestWorld world;
  TMainForm& form = *world.form;
  form.ColumnDensityLevel = 4;
  form.ColumnDensity.Text = "Thick";
  ColumnDensityChangeSender(form);
  EXPECT_EQ(form.ColumnDensityLevel, 4);
  EXPECT_EQ(SettingsLinesOnDisk(world).at(8), "Thick");
}

// Taken together at a start, each level comes from its own box, and all three choices are saved.
TEST(Densities, TakingAllGivesEachLevelFromItsOwnBoxAndSavesEveryChoice) {
  TestWorld world;
  TMainForm& form = *world.form;
  // Preset to 6 so the test can tell that the unknown Thick keeps it, while Sparse and None set
  // the column and stationary levels from their own boxes.
  form.SquadronDensityLevel = 6;
  form.SquadronDensity.Text = "Thick";
  form.ColumnDensity.Text = "Sparse";
  form.SObjectD.Text = "None";
  TakeAllDensities(form);
  EXPECT_EQ(form.SquadronDensityLevel, 6);
  EXPECT_EQ(form.ColumnDensityLevel, 8);
  EXPECT_EQ(form.StationaryDensityLevel, 999);
  const std::vector<std::string> saved = SettingsLinesOnDisk(world);
  ASSERT_GT(saved.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(saved.begin() + 7, saved.begin() + 10),
            (std::vector<std::string>{"Thick", "Sparse", "None"}));
}

// What happens to one file of a folder, in order: 'o' each time it is opened, 'm' each time a
// file is moved into its place, as a save that replaces it does. Linux only, as this program.
class FileEvents {
 public:
  // The descriptor is non-blocking, so the read loop of Take ends when the queue is empty instead
  // of waiting; the folder is watched rather than the file, so a replacement moved in under the
  // same name is still seen.
  FileEvents(const std::string& folder, std::string name)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(std::move(name)) {
    // Closes are watched too, though not told: two opens in a row with no other event between
    // would come as one.
    if (fd_ >= 0) ::inotify_add_watch(fd_, folder.c_str(), IN_OPEN | IN_CLOSE | IN_MOVED_TO);
  }
  // Releases the inotify descriptor, which ends the watch.
  ~FileEvents() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Copies are deleted because two owners would close the same descriptor.
  FileEvents(const FileEvents&) = delete;
  FileEvents& operator=(const FileEvents&) = delete;

  // False when inotify_init1 failed; the tests assert it before taking events.
  bool Watching() const { return fd_ >= 0; }
  // The events seen since the last call.
  std::string Take() {
    std::string events;
    // Aligned for inotify_event so the records read into it can be cast in place.
    alignas(inotify_event) char buffer[8192];
    // read returns -1 once a non-blocking queue is drained, which ends the loop.
    for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        // Only events that carry a name are kept, compared with the watched file name; the kernel
        // pads the name with NUL bytes, so the comparison stops at the first one.
        if (event->len > 0 && name_ == event->name) {
          if ((event->mask & IN_MOVED_TO) != 0) events += 'm';
          if ((event->mask & IN_OPEN) != 0) events += 'o';
        }
        // Each record is the fixed header followed by len bytes of name, so this steps to the next
        // record.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return events;
  }

 private:
  int fd_;
  std::string name_;
};

// A start on which the edition changes a choice (no game: the first edition, which has no
// generator replacements) and the densities are taken saves the settings once, carrying both.
TEST(Densities, AStartThatAlsoChangesTheEditionsChoicesSavesBothOnce) {
  TestWorld world;
  InstallProgram(world);
  ExpectGameNotChosen(*world.dialogs);
  FormCreate(*world.form);
  std::vector<std::string> settings = SettingsLinesOnDisk(world);
  ASSERT_EQ(settings.size(), static_cast<size_t>(kSettingsLineCount));
  // Density texts for squadron, column and stationary, which the next start must turn into levels
  // 3, 8 and 999.
  settings[7] = "Dense";
  settings[8] = "Sparse";
  settings[9] = "None";
  // Left by an edition that had the replacement: this start's edition takes it away.
  const auto replacement = std::find(settings.begin(), settings.end(), "DGEN_Replacement=False");
  ASSERT_NE(replacement, settings.end());
  *replacement = "DGEN_Replacement=True";
  WriteSettingsFile(world, settings);

  InstallProgram(world);
  TMainForm& form = *world.form;
  // Levels preset away from what the texts give, so the checks below prove the start recomputed
  // them.
  form.StationaryDensityLevel = 5;
  form.ColumnDensityLevel = 4;
  form.SquadronDensityLevel = 12;
  ExpectGameNotChosen(*world.dialogs);
  // Watching starts after the install and before the start, so only the start's own file events
  // are counted.
  FileEvents settings_file(world.program_folder.Path(), "tavrek.ini");
  ASSERT_TRUE(settings_file.Watching());
  FormCreate(form);
  // Put in place once, by the start's one save, of the edition and its choices and the densities
  // together; nothing opens the file after it.
  const std::string events = settings_file.Take();
  ASSERT_EQ(std::count(events.begin(), events.end(), 'm'), 1) << events;
  // Nothing follows the one move, so no open happens after the save.
  EXPECT_EQ(events.substr(events.find('m')), "m");

  EXPECT_EQ(form.StationaryDensityLevel, 999);
  EXPECT_EQ(form.ColumnDensityLevel, 8);
  EXPECT_EQ(form.SquadronDensityLevel, 3);
  const std::vector<std::string> saved = SettingsLinesOnDisk(world);
  // The file on disk is what the form would write now.
  EXPECT_EQ(saved, SettingsFileLines(form));
  EXPECT_EQ(std::vector<std::string>(saved.begin() + 7, saved.begin() + 10),
            (std::vector<std::string>{"Dense", "Sparse", "None"}));
  // The edition's reset of the replacement to False went into that same save.
  EXPECT_THAT(saved, Contains("DGEN_Replacement=False"));
}

// A start that changes no setting leaves the file as it is and opens it once, to read it: its one
// save finds the bytes that read gave, unchanged on disk, and writes nothing.
TEST(Densities, AStartThatChangesNoSettingOpensTheFileOnceAndWritesNothing) {
  TestWorld world;
  InstallProgram(world);
  ExpectGameNotChosen(*world.dialogs);
  FormCreate(*world.form);
  const std::string saved = world.program_folder.Read("tavrek.ini");

  InstallProgram(world);
  ExpectGameNotChosen(*world.dialogs);
  FileEvents settings_file(world.program_folder.Path(), "tavrek.ini");
  ASSERT_TRUE(settings_file.Watching());
  FormCreate(*world.form);
  // One open with no move means the file was read and no save replaced it.
  EXPECT_EQ(settings_file.Take(), "o");
  EXPECT_EQ(world.program_folder.Read("tavrek.ini"), saved);
}

TEST(ActionRadius, AWholeNumberOfKilometresIsTakenAndAnythingElseRefusedUnsaved) {
  TestWorld world;
  TMainForm& form = *world.form;
  form.ActionRadius.Text = "125 Kilometers";
  ActionRadiusChange(form);
  EXPECT_EQ(form.ActionRadiusKm, 125);
  EXPECT_EQ(SettingsLinesOnDisk(world).at(11), "125 Kilometers");

  // Text without a number, a unit without a number, a negative number and an empty text must all
  // be refused.
  for (const char* bad : {"far away", "Kilometers", "-5 Kilometers", ""}) {
    form.ActionRadius.Text = bad;
    // Told in the word every item of the box uses.
    try {
      ActionRadiusChange(form);
      ADD_FAILURE() << "taken: " << bad;
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.what(), "\"" + std::string(bad) +
                                  "\" is no action radius in Kilometers; it stays 125 Kilometers.");
    }
    EXPECT_EQ(form.ActionRadiusKm, 125) << bad;
    EXPECT_EQ(form.ActionRadius.Text, "125 Kilometers") << bad;
    EXPECT_EQ(SettingsLinesOnDisk(world).at(11), "125 Kilometers") << bad;
  }
}

TEST(NormandyBase, TheOptionCountsOnlyOnTheNormandyMap) {
  struct Case {
    std::string map;
    bool ticked_before;
    bool option_after;
  };
  // The option turns on only when the box is being ticked on Normandy; the box toggles and saves
  // on every map.
  for (const Case& c : {Case{"Okinawa", false, false}, Case{"Normandy", false, true},
                        Case{"Normandy", true, false}}) {
    TestWorld world;
    TMainForm& form = *world.form;
    form.MapName = c.map;
    form.NormandyBase.Checked = c.ticked_before;
    form.NormandyBaseOption = c.ticked_before;
    NormandyBaseClick(form);
    EXPECT_EQ(form.NormandyBase.Checked, !c.ticked_before) << c.map;
    EXPECT_EQ(form.NormandyBaseOption, c.option_after) << c.map;
    EXPECT_THAT(SettingsLinesOnDisk(world), Contains("NormandyBase=" + OnOff(!c.ticked_before)));
  }
}

// Inputs are the pace and the three boxes; the fields ending in _after are the boxes expected
// afterwards, and refused means TimeChange must throw.
struct TimeCase {
  const char* name;
  std::string pace, start, end, day_night;
  std::string start_after, end_after, day_night_after;
  bool refused = false;
};

// Lets gtest print a case by its name rather than its bytes.
void PrintTo(const TimeCase& c, std::ostream* os) {
  *os << c.name;
}

class TimeChangeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeChangeTest, TimesFollowThePaceAndTheDayNightBox) {
  const TimeCase& c = GetParam();
  TestWorld world;
  TMainForm& form = *world.form;
  form.TimeSettingsBox.Text = c.pace;
  form.STimeBox.Text = c.start;
  form.ETimeBox.Text = c.end;
  form.DayNightBox.Text = c.day_night;
  if (c.refused) {
    try {
      TimeChange(form);
      ADD_FAILURE() << "no error";
    } catch (const ProgramError& error) {
      EXPECT_STREQ(error.what(),
                   "Time Settings cannot be used if Time Passage Settings are \"Slow\".");
    }
  } else {
    TimeChange(form);
  }
  EXPECT_EQ(form.STimeBox.Text, c.start_after);
  EXPECT_EQ(form.ETimeBox.Text, c.end_after);
  EXPECT_EQ(form.DayNightBox.Text, c.day_night_after);
}

// Very Slow counts as slow for the refusal and sends the fixed start back to Random; a Real start
// makes the end Real too; a Real or fixed time sets the day/night box to By Start/End Time; and an
// unknown day/night text becomes Day.
INSTANTIATE_TEST_SUITE_P(
    Times, TimeChangeTest,
    ::testing::Values(TimeCase{"FixedTimeAtASlowPace", "Very Slow", "12:00", "Random", "Day",
                               "Random", "Random", "Day", true},
                      TimeCase{"RandomTimesAtASlowPace", "Slow", "Random", "Random", "Night",
                               "Random", "Random", "Night"},
                      TimeCase{"RealTime", "Normal", "Real", "Random", "Day", "Real", "Real",
                               "By Start/End Time"},
                      TimeCase{"AFixedEndTime", "Fast", "Random", "18:00", "Night", "Random",
                               "18:00", "By Start/End Time"},
                      TimeCase{"AnUnknownDayNightText", "Normal", "Random", "Random", "Dusk",
                               "Random", "Random", "Day"}));

TEST(DayNightBox, AnyChoiceButByTimesMakesBothTimesRandom) {
  TestWorld world;
  TMainForm& form = *world.form;
  // All three choices clear both times; the box reads Day after Twilight, the last of them.
  for (const char* choice : {"Day", "Night", "Twilight"}) {
    form.STimeBox.Text = "06:00";
    form.ETimeBox.Text = "09:00";
    form.DayNightBox.Text = choice;
    DayNightBoxChange(form);
    EXPECT_EQ(form.STimeBox.Text, "Random") << choice;
    EXPECT_EQ(form.ETimeBox.Text, "Random") << choice;
  }
  EXPECT_EQ(form.DayNightBox.Text, "Day");
  form.STimeBox.Text = "06:00";
  // By Start/End Time keeps a fixed start.
  form.DayNightBox.Text = "By Start/End Time";
  DayNightBoxChange(form);
  EXPECT_EQ(form.STimeBox.Text, "06:00");
}

TEST(WeatherBoxes, TheWorstWeatherIsNeverBetterThanTheBest) {
  TestWorld world;
  TMainForm& form = *world.form;
  // A worst weather better than the best is pulled to the best; one that is not better is kept.
  form.BWeatherBox.Text = "Poor";
  form.WWeatherBox.Text = "Good";
  WeatherBoxChange(form);
  EXPECT_EQ(form.WWeatherBox.Text, "Poor");
  form.WWeatherBox.Text = "Thunder Showers";
  WeatherBoxChange(form);
  EXPECT_EQ(form.WWeatherBox.Text, "Thunder Showers");
}

TEST(Panels, CleaningUpHidesEveryPanelAndOffersBackupsOnlyForACampaign) {
  TestWorld world;
  TMainForm& form = *world.form;
  TempFolder campaign;
  // Every panel is shown and enabled first, so the check below proves CleanUpPanels hides them.
  for (TControl* panel : std::initializer_list<TControl*>{
           &form.MissionPanel, &form.DensityPanel, &form.QEPanel, &form.GroundPanel,
           &form.ObjectPanel, &form.WayPanel, &form.PilotPanel, &form.AircraftPanel, &form.FBDPanel,
           &form.NewCampBox, &form.DefaultNation, &form.CampStartButton}) {
    panel->Visible = true;
    panel->Enabled = true;
  }
  form.DescLabel.Caption = "old";
  form.CampaignFolder = campaign.Path();
  CleanUpPanels(form);
  std::vector<std::string> showing;
  // Only top-level panels, those with no parent, are counted.
  for (TControl* control : form.Controls.All()) {
    if (dynamic_cast<TPanel*>(control) != nullptr && control->Parent() == nullptr &&
        control->Visible) {
      showing.push_back(control->Name());
    }
  }
  EXPECT_THAT(showing, IsEmpty());
  EXPECT_FALSE(form.NewCampBox.Visible);
  EXPECT_EQ(form.DescLabel.Caption, "");
  // The campaign folder has no squadrons.tavrek yet, so the backup and restore items stay
  // disabled.
  EXPECT_FALSE(form.BackupCampaignOption.Enabled);
  EXPECT_FALSE(form.RestoreFromLastMission.Enabled);

  // An empty squadrons.tavrek is enough for the folder to count as a campaign.
  campaign.Write("squadrons.tavrek", "");
  CleanUpPanels(form);
  EXPECT_TRUE(form.BackupCampaignOption.Enabled);
  EXPECT_TRUE(form.RestoreCampaign.Enabled);
  EXPECT_TRUE(form.RestoreFromLastMission.Enabled);
  EXPECT_NO_THROW(CleanUpCampChk(form));
}

TEST(Panels, WithoutACampaignTheEditorsStopWithNoCampaignActive) {
  TestWorld world;
  TMainForm& form = *world.form;
  // An empty folder name and a folder that does not exist are treated alike.
  for (const std::string& folder : {std::string(), world.program_folder.Path() + "missing/"}) {
    form.CampaignFolder = folder;
    try {
      CleanUpCampChk(form);
      ADD_FAILURE() << "no error for \"" << folder << "\"";
    } catch (const ProgramError& error) {
      EXPECT_STREQ(error.what(), "No campaign active.\r\n");
    }
    // Each refusal also clears the folder and asks for a campaign in the label.
    EXPECT_EQ(form.CampaignFolder, "");
    EXPECT_EQ(form.DescLabel.Caption, "Please create or select a campaign before continuing.");
  }
  // The run log gets the message without its CR LF.
  EXPECT_THAT(RunLogMessages(form), Contains("No campaign active."));
}

TEST(Panels, ClosingTheEditorsHidesThemAndStillChecksTheCampaign) {
  TestWorld world;
  TMainForm& form = *world.form;
  TempFolder campaign;
  campaign.Write("squadrons.tavrek", "");
  form.CampaignFolder = campaign.Path();
  form.PilotPanel.Visible = true;
  EXPECT_NO_THROW(EditCloseClick(form));
  EXPECT_FALSE(form.PilotPanel.Visible);

  form.CampaignFolder = world.program_folder.Path() + "missing/";
  form.WayPanel.Visible = true;
  // The panel is hidden before the campaign check throws, and the missing folder is cleared.
  EXPECT_THROW(EditCloseClick(form), ProgramError);
  EXPECT_FALSE(form.WayPanel.Visible);
  EXPECT_EQ(form.CampaignFolder, "");
}

TEST(AboutItems, TheStatusBarShowsItsFolderOnlyWhenItExists) {
  TestWorld world;
  TMainForm& form = *world.form;
  form.StatusBar.SimpleText = world.program_folder.Path() + "gone/";
  // A folder that does not exist gives no shell request, so only the second click is recorded.
  StatusBarClick(form);
  form.StatusBar.SimpleText = world.program_folder.Path();
  StatusBarClick(form);
  ASSERT_EQ(world.shell->requests.size(), 1u);
  EXPECT_EQ(world.shell->requests[0],
            (RecordingShell::Request{"explore", world.program_folder.Path(), "", ""}));
  // Exit closes the form and ends the application.
  ExitMainClick(form);
  EXPECT_TRUE(form.Closed);
  EXPECT_TRUE(form.Application.Terminated());
}

// On-line Help opens the README beside the program and Visit Website opens it as a web page
// (a file address), each saying where it lies, also when nothing here can open it; a README
// missing from the program folder is told so. The Windows package's README.txt is shown
// before the README.md of a build.
TEST(AboutItems, HelpAndWebsiteShowTheReadmeBesideTheProgram) {
  struct Case {
    const char* name;
    void (*click)(TMainForm&);
    std::vector<std::string> readmes;  // the one shown last
    bool shell_opens;
    const char* told;
  };
  for (const Case& c :
       {Case{
            "help", OnlineDocumentationClick, {"README.md"}, true, "Tavrek's help is its README: "},
        Case{"website", Website1Click, {"README.md"}, false, "Tavrek's web page is the README"},
        Case{"package", OnlineDocumentationClick, {"README.txt"}, true, "Tavrek's help is"},
        Case{"both",
             OnlineDocumentationClick,
             {"README.md", "README.txt"},
             true,
             "Tavrek's help is"},
        Case{
            "missing", OnlineDocumentationClick, {}, true, "is missing from the program folder"}}) {
    TestWorld world;
    TMainForm& form = *world.form;
    form.ProgramFolder = world.program_folder.Path();
    std::string readme;
    // Write returns the path of the file written, so readme holds the last README of the case, the
    // one expected to be shown.
    for (const std::string& name : c.readmes) readme = world.program_folder.Write(name, "Tavrek\n");
    world.shell->result = c.shell_opens;
    c.click(form);
    EXPECT_THAT(form.DescLabel.Caption, HasSubstr(c.told)) << c.name;
    // With no README the label names the folder searched and nothing is opened.
    if (readme.empty()) {
      EXPECT_THAT(form.DescLabel.Caption, HasSubstr(world.program_folder.Path())) << c.name;
      EXPECT_THAT(world.shell->requests, IsEmpty()) << c.name;
      continue;
    }
    const bool web_page = c.click == Website1Click;
    // Website opens a file address of the README, while help opens its path.
    const std::string opened = web_page ? FileUrl(readme) : readme;
    EXPECT_THAT(form.DescLabel.Caption, HasSubstr(opened)) << c.name;
    EXPECT_THAT(world.shell->requests, ElementsAre(RecordingShell::Request{"open", opened, "", ""}))
        << c.name;
    // When the shell cannot open it, the label also gives the README path for the user to read it
    // themselves.
    if (!c.shell_opens) {
      EXPECT_THAT(form.DescLabel.Caption,
                  HasSubstr("(Nothing here can open it; read " + readme + " with any text"))
          << c.name;
    }
  }
}

}  // namespace

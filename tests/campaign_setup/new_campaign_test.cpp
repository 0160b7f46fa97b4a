// New campaigns from the new-campaign screen: the shipped campaign list and Okinawa master
// mission make a playable campaign for the services offered; what can fail is found before
// anything of the active campaign or of the chosen folder is deleted.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/settings_file.h"
#include "campaign_data/startup.h"
#include "campaign_data/text.h"
#include "campaign_setup/backup_files.h"
#include "campaign_setup/backups.h"
#include "campaign_setup/campaign_creation.h"
#include "mission_generation/pipeline.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/file_tree.h"
#include "tests/support/installed_program.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class NewCampaignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetOptionDefaults(Form());
    InstallSample(world);
    Form().Rand.SetSeed(19450401);
    active_folder = Form().CampaignFolder;
  }

  TMainForm& Form() { return *world.form; }

  void Choose(const std::string& battle, const std::string& service) {
    NewCampaignClick(Form());
    ASSERT_TRUE(Form().NewCampBox.UserChoose(battle));
    ASSERT_TRUE(Form().DefaultNation.UserChoose(service));
  }

  std::string NewFolder(const std::string& code, const std::string& battle = "Okinawa45") {
    return Form().ProgramFolder + battle + "_" + code + "/";
  }

  const LocationEntry* Location(const std::string& name) {
    for (int i = 0; i <= Form().LastLocation; ++i) {
      if (Form().LocationTable[i].LocationName == name) return &Form().LocationTable[i];
    }
    return nullptr;
  }

  TestWorld world;
  std::string active_folder;
};

// The boxes of the new-campaign screen as the window is built, before the window's creation
// sets the nation box to its default.
TEST(NewCampaignScreen, TheBoxesStartWithTheirTextsAndHint) {
  TestWorld world;
  TMainForm& form = *world.form;
  EXPECT_EQ(form.NewCampBox.Text, "Select New Campaign");
  EXPECT_EQ(form.DefaultNation.Text, "Nation/Service");
  EXPECT_EQ(form.DefaultNation.Hint,
            "The nation the player squadron when starting a new campaign.");
  SetOptionDefaults(form);
  EXPECT_EQ(form.DefaultNation.Text, "Campaign Default");
}

TEST_F(NewCampaignTest, TheScreenOffersEveryBattleAndServiceWithoutScoringTheEventLog) {
  const std::string log_date = Form().LogFileDate;
  NewCampaignClick(Form());
  // Each shipped battle, Kyushu45 too, which a career also reaches from Okinawa45.
  EXPECT_EQ(Form().NewCampBox.Items, (std::vector<std::string>{"Okinawa45", "Kyushu45"}));
  EXPECT_EQ(Form().NewCampBox.Text, "Okinawa45");
  // The sample game folder has the career folder of every service.
  ASSERT_EQ(Form().DefaultNation.Items.size(), 19u);
  EXPECT_EQ(Form().DefaultNation.Items.front(), "Australian");
  EXPECT_TRUE(Form().CampStartButton.Visible);
  EXPECT_EQ(Form().LogFileDate, log_date);
}

// The service box shows a service that flies in the battle chosen: the first of its list that
// does, until the player chooses one that flies there too. A battle of the Royal Air Force alone,
// added to the list with its master mission, shows that the box follows the battle.
TEST_F(NewCampaignTest, TheServiceBoxShowsAServiceThatFliesInTheBattleChosen) {
  const std::string data = Form().ProgramFolder + "data\\";
  WriteTextFile(data + "allcampaigns.tavrek",
                ReadFileBytes(data + "allcampaigns.tavrek") +
                    "[Malta42]\r\nCampaign=GrandCampaign\r\nMap=Malta\r\nDate=01/06/1942\r\n"
                    "LocaleSide=Red\r\nFrontCenter=Valletta\r\n");
  WriteTextFile(data + "Malta42.mis",
                "[MAIN]\r\n  MAP Malta/load.ini\r\n[WING]\r\n  RAF_126Sqn00\r\n"
                "[RAF_126Sqn00]\r\n  Planes 4\r\n  Class air.SpitfireMkVb\r\n"
                "[RAF_126Sqn00_Way]\r\n  TAKEOFF 1000.00 1000.00 0 0 &0\r\n");
  NewCampaignClick(Form());
  ASSERT_EQ(Form().NewCampBox.Text, "Okinawa45");
  // Okinawa's squadrons are American and Japanese: the first of those in the list.
  EXPECT_EQ(Form().DefaultNation.Text, "Japanese Army");
  struct Step {
    const char* box;  // the box the player chooses in
    const char* item;
    const char* service_shown;
  };
  const Step steps[] = {
      {"DefaultNation", "US Marines", "US Marines"},
      {"NewCampBox", "Kyushu45", "US Marines"},  // the Marines fly there too
      {"NewCampBox", "Malta42", "British RAF"},
      {"DefaultNation", "Australian", "Australian"},  // the player's own choice stands
      {"NewCampBox", "Okinawa45", "Japanese Army"},
  };
  for (const Step& step : steps) {
    auto& box = step.box == std::string("NewCampBox") ? Form().NewCampBox : Form().DefaultNation;
    ASSERT_TRUE(box.UserChoose(step.item)) << step.item;
    EXPECT_EQ(Form().DefaultNation.Text, step.service_shown) << step.box << " " << step.item;
  }
  // A battle whose master mission is missing leaves the box as it is.
  DeleteFile(data + "Malta42.mis");
  ASSERT_TRUE(Form().DefaultNation.UserChoose("Australian"));
  ASSERT_TRUE(Form().NewCampBox.UserChoose("Malta42"));
  EXPECT_EQ(Form().DefaultNation.Text, "Australian");
  // Started as the box shows it, the campaign is made without a question.
  ASSERT_TRUE(Form().NewCampBox.UserChoose("Okinawa45"));
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_EQ(Form().CampaignFolder, NewFolder("JA"));
}

TEST_F(NewCampaignTest, CreatesTheOkinawaCampaignForTheUsMarines) {
  Choose("Okinawa45", "US Marines");
  // The box is titled as every box of the program.
  world.dialogs->ExpectMessage("Tavrek: Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  EXPECT_TRUE(world.dialogs->AllAnswered());

  const std::string folder = NewFolder("UM");
  EXPECT_EQ(Form().CampaignFolder, folder);
  for (const char* file :
       {"squadrons.tavrek", "columns.tavrek", "stationary.tavrek", "buildings.tavrek",
        "houses.tavrek", "rockets.tavrek", "cameras.tavrek", "campaign.tavrek", "pilot.tavrek"}) {
    EXPECT_TRUE(FileExists(folder + file)) << file;
  }
  EXPECT_TRUE(DirectoryExists(Form().ProgramFolder + "Backup\\Okinawa45_UM"));
  EXPECT_EQ(Form().BattleName, "Okinawa45");
  EXPECT_EQ(Form().MapName, "Okinawa");
  EXPECT_EQ(Form().CampaignDateText, "01/04/1945");
  EXPECT_EQ(Form().EndDate, "30/06/1945");
  EXPECT_EQ(Form().SquadronTable[0].SquadronNation, "um");
  EXPECT_EQ(Form().InfoLabel.Caption, "Okinawa45 Campaign");
  // The "Start" button the player clicks next is the game's: this window's is gone.
  EXPECT_FALSE(Form().CampStartButton.Visible);
  EXPECT_THAT(Form().DescLabel.Caption,
              HasSubstr("before clicking the game's \"Start\" button there, return to Tavrek."));
  EXPECT_THAT(Form().DescLabel.Caption, HasSubstr("Click \"Generate Mission\""));
  // The battle's picture comes with it.
  EXPECT_TRUE(FileExists(folder + "cimage.jpg"));
  EXPECT_GT(Form().CImage.PictureWidth(), 0);
  // The campaign is left as it starts, ready for its first mission.
  EXPECT_EQ(Form().NewCampaignFlag, "Y");
  // Every other service's campaign folder stays untouched by this one.
  EXPECT_FALSE(DirectoryExists(NewFolder("DE")));
}

// The first mission of a new campaign flies on its start date, whether the program that made
// the campaign generates it or a later start does (the memory of the run is gone then: only the
// campaign's files tell that it is new). The mission after it moves the date on, in both.
TEST_F(NewCampaignTest, TheFirstMissionFliesOnTheStartDateAfterARestartToo) {
  for (const bool restarted : {false, true}) {
    TestWorld fresh;
    SetOptionDefaults(*fresh.form);
    InstallSample(fresh);
    TMainForm& form = *fresh.form;
    form.Rand.SetSeed(19450401);
    NewCampaignClick(form);
    ASSERT_TRUE(form.NewCampBox.UserChoose("Okinawa45"));
    ASSERT_TRUE(form.DefaultNation.UserChoose("US Marines"));
    fresh.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
    CampStartButtonClick(form);
    ASSERT_EQ(form.CampaignDateText, "01/04/1945");
    if (restarted) {
      // What a new start knows of the campaign is what its files hold.
      form.NewCampaignFlag = "N";
      MarkTablesNotLoaded(form);
      InitializeCampaign(form);
    }
    MissionButtonClick(form);
    EXPECT_EQ(form.CampaignDateText, "01/04/1945") << (restarted ? "restarted" : "same run");
    EXPECT_EQ(form.NewCampaignFlag, "N");
    MarkTablesNotLoaded(form);
    InitializeCampaign(form);
    EXPECT_EQ(form.NewCampaignFlag, "N") << "the first mission took the mark off";
    MissionButtonClick(form);
    EXPECT_EQ(form.CampaignDateText, "02/04/1945") << (restarted ? "restarted" : "same run");
  }
}

// The event log's last flight, flown in the campaign played before, lies in the game folder the
// new campaign's missions go to. It is none of the new campaign's: no Generate Mission scores
// it, neither the first nor one after it while nothing new was flown, in the run that made the
// campaign or in a later start of the program.
TEST_F(NewCampaignTest, AFlightOfTheCampaignPlayedBeforeIsNeverScoredIntoTheNewOne) {
  // 0: no restart; else the mission before which the program starts again.
  for (const int restart_before : {0, 1, 2}) {
    SCOPED_TRACE("restarted before mission " + std::to_string(restart_before));
    TestWorld fresh;
    SetOptionDefaults(*fresh.form);
    InstallSample(fresh);
    fresh.form->Rand.SetSeed(19450401);
    fs::copy_file(std::string(TAVREK_SOURCE_DIR) + "/sample/flown/eventlog.lst",
                  SampleGameFolder(fresh) + "eventlog.lst");
    NewCampaignClick(*fresh.form);
    ASSERT_TRUE(fresh.form->NewCampBox.UserChoose("Okinawa45"));
    ASSERT_TRUE(fresh.form->DefaultNation.UserChoose("US Marines"));
    fresh.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
    CampStartButtonClick(*fresh.form);
    const std::string campaign_folder = fresh.form->ProgramFolder + "Okinawa45_UM/";
    ASSERT_EQ(fresh.form->CampaignFolder, campaign_folder);

    for (int mission = 1; mission <= 2; ++mission) {
      SCOPED_TRACE("mission " + std::to_string(mission));
      if (mission == restart_before) {
        // A new start of the program knows only what the files hold.
        InstallProgram(fresh);
        FormCreate(*fresh.form);
        ASSERT_EQ(fresh.form->CampaignFolder, campaign_folder);
      }
      TMainForm& form = *fresh.form;
      MissionButtonClick(form);
      EXPECT_FALSE(form.FlownMissionScoring.scored);
      EXPECT_THAT(form.InfoLabel.Caption, HasSubstr("- No flight scored"));
    }
  }
}

// The folders a new campaign gets are made by the program, with this system's separator, and
// the window and the run log name them so, that a path can be pasted into its shell: the status
// bar, the backup and restore messages and the lines of the run log that name them.
TEST_F(NewCampaignTest, ItsFoldersAreShownWithTheSystemsSeparators) {
  Choose("Okinawa45", "US Marines");
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  const std::string program = world.program_folder.Path();
  EXPECT_EQ(Form().CampaignFolder, program + "Okinawa45_UM/");
  EXPECT_EQ(Form().BackupFolder, program + "Backup/Okinawa45_UM/");
  EXPECT_EQ(Form().CampaignDataFolder, program + "data/");
  const std::string status = Form().StatusBar.SimpleText;
  BackupCampaignOptionClick(Form());
  const std::string backed_up = Form().DescLabel.Caption;
  RestoreCampaignClick(Form());
  const std::string restored = Form().DescLabel.Caption;
  const std::string backup = Form().BackupFolder;
  EXPECT_EQ(status, Form().CampaignFolder);
  EXPECT_NE(backed_up.find("backed up to " + backup + " ("), std::string::npos) << backed_up;
  EXPECT_NE(restored.find("(the newest backup in " + backup + ")"), std::string::npos) << restored;
  for (const std::string& line : RunLogMessages(Form())) {
    EXPECT_EQ(line.find('\\'), std::string::npos) << line;
  }
  EXPECT_THAT(RunLogMessages(Form()), ::testing::Contains("Campaign Backup Files = " + backup));
  const std::string record = ReadFileBytes(Form().CampaignFolder + "campaign.tavrek");
  EXPECT_NE(record.find("[Data]\r\n" + program + "data/\r\n"), std::string::npos) << record;
  EXPECT_NE(record.find("[BackUp]\r\nBackup/Okinawa45_UM/\r\n"), std::string::npos) << record;
}

TEST_F(NewCampaignTest, TheCampaignListGivesTheStartTerritory) {
  Choose("Okinawa45", "US Army");
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  const std::pair<const char*, const char*> owners[] = {
      {"Futema", "0"},   // the front centre is contested
      {"Chatan", "1"},   // a Locale place of the Allied side
      {"Hagushi", "1"},  // the Allied zone
      {"Kiyan", "2"},    // the Axis zone
      {"Naha", "2"},     // the further Axis place
      {"Motobu", "2"},   // the rest of the map starts with the side line's other side
      {"Yonabaru_Airstrip", "2"}};
  for (const auto& [name, army] : owners) {
    const LocationEntry* location = Location(name);
    ASSERT_NE(location, nullptr) << name;
    EXPECT_EQ(location->LocationArmy, army) << name;
  }
  EXPECT_EQ(Location("Futema")->TerritoryStrength[1], 50);
  EXPECT_EQ(Location("Futema")->TerritoryStrength[2], 50);
  // Okinawa is an island map: Japanese places start with 50 troops, where the timetable does not
  // garrison them otherwise on the first day.
  EXPECT_EQ(Location("Yonabaru_Airstrip")->TerritoryStrength[2], 50);
  EXPECT_EQ(Location("Motobu")->TerritoryStrength[2], 60);
  EXPECT_EQ(Location("Chatan")->TerritoryStrength[1], 20);
}

TEST_F(NewCampaignTest, CreatesTheKyushuCampaignOnItsOwn) {
  Choose("Kyushu45", "US Marines");
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_EQ(Form().CampaignFolder, NewFolder("UM", "Kyushu45"));
  EXPECT_EQ(Form().BattleName, "Kyushu45");
  EXPECT_EQ(Form().MapName, "Japan1");
  EXPECT_EQ(Form().CampaignDateText, "31/10/1945");
  EXPECT_EQ(Form().FrontCenterName, "Kanoya");
  EXPECT_EQ(Form().DeZoneText, "Kokubu_Airfield");
  EXPECT_EQ(Form().RuZoneText, "Shibushi");
  // The squadrons of Kyushu's master mission, the player's among them.
  EXPECT_EQ(Form().SquadronTable[0].SquadronNation, "um");
  EXPECT_EQ(Form().LastSquadron, 6);
  const std::pair<const char*, const char*> owners[] = {
      {"Kanoya", "0"},           {"Shibushi", "1"},          {"Ibusuki", "1"},
      {"Kushira_Airfield", "1"}, {"Ariake_Airstrip", "1"},   {"Kokubu_Airfield", "2"},
      {"Kagoshima", "2"},        {"Miyazaki_Airfield", "2"}, {"Kushikino", "2"}};
  for (const auto& [name, army] : owners) {
    const LocationEntry* location = Location(name);
    ASSERT_NE(location, nullptr) << name;
    EXPECT_EQ(location->LocationArmy, army) << name;
  }
}

// Each section of the battle found in the list is read; a later one overrides the first.
TEST_F(NewCampaignTest, ALaterSectionOfTheBattleOverridesTheFirst) {
  const std::string list = Form().ProgramFolder + "data\\allcampaigns.tavrek";
  WriteTextFile(list, ReadFileBytes(list) +
                          "[Okinawa45]\r\nCampaign=GrandCampaign\r\nMap=Okinawa\r\n"
                          "Date=15/04/1945\r\nLocaleSide=Red\r\nFrontCenter=Chatan\r\n"
                          "AxisZone=Shuri\r\nAlliedZone=Hagushi\r\nAxisPlace=Naha\r\n"
                          "AlliedPlace=Kadena_Airfield\r\nLocale=Motobu\r\n");
  Choose("Okinawa45", "US Army");
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_EQ(Form().CampaignDateText, "15/04/1945");
  EXPECT_EQ(Form().FrontCenterName, "Chatan");
  EXPECT_EQ(Location("Chatan")->LocationArmy, "0");
  // Nago was a Locale place of the first section only.
  EXPECT_EQ(Location("Nago")->LocationArmy, "2");
  EXPECT_EQ(Location("Motobu")->LocationArmy, "1");
}

// A campaign maker's master mission often has several flights of one squadron: the squadron is
// made once, from its first flight, and the run log tells of the other once.
TEST_F(NewCampaignTest, ASecondFlightOfASquadronIsLoggedOnceAndAddsNoSquadron) {
  const std::string path = Form().ProgramFolder + "data\\Okinawa45.mis";
  std::string mission = ReadFileBytes(path);
  const std::string first = "  USMC_VMF_311z00\r\n";
  mission.insert(mission.find(first) + first.size(), "  USMC_VMF_311z01\r\n");
  const size_t second = mission.find("[USN_VF_83A00]");
  mission.insert(second,
                 "[USMC_VMF_311z01]\r\n  Planes 2\r\n  Skill 1\r\n  Class air.F4U1D\r\n"
                 "[USMC_VMF_311z01_WAY]\r\n  TAKEOFF 48200.00 94300.00 0 0 &0\r\n");
  WriteTextFile(path, mission);
  const long long line = std::count(mission.begin(), mission.begin() + second, '\n') + 1;

  Choose("Okinawa45", "US Marines");
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  EXPECT_TRUE(world.dialogs->AllAnswered());

  const std::string logged = "Master mission line " + std::to_string(line) +
                             ": the flight USMC_VMF_311z01 is a further flight of the squadron "
                             "USMC_VMF_311z0, which is taken from the flight USMC_VMF_311z00; "
                             "it is left out.";
  const std::string& run_log = Form().ErrorText;
  const size_t at = run_log.find(logged);
  EXPECT_NE(at, std::string::npos) << run_log;
  EXPECT_EQ(run_log.find(logged, at + 1), std::string::npos) << run_log;
  int named = 0;
  for (int s = 0; s <= Form().LastSquadron; ++s) {
    named += Form().SquadronTable[s].SquadronName == "USMC_VMF_311z0" ? 1 : 0;
  }
  EXPECT_EQ(named, 1);
}

// The files of the old campaign go; whatever else the folder holds (the dogfight-server
// preferences, a player's note) stays byte for byte.
TEST_F(NewCampaignTest, OverAnOldCampaignKeepsTheFolderOtherFilesByteForByte) {
  const std::string folder = NewFolder("UM");
  ASSERT_TRUE(ForceDirectories(folder));
  const std::string preferences = "[FBDaemon]\r\nNumObj=2\r\nHost = 127.0.0.1\r\n";
  const std::string note = std::string("VMF-311 notes\n\tno CR here\r\n\0\xff\x80 end", 34);
  WriteTextFile(folder + "tavrekfbd.ini", preferences);
  WriteTextFile(folder + "my notes.txt", note);
  WriteTextFile(folder + "old.rds", "the old campaign's");

  Choose("Okinawa45", "US Marines");
  world.dialogs->ExpectMessage("Over-write existing campaign?", ModalResult::kOk);
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  EXPECT_TRUE(world.dialogs->AllAnswered());

  EXPECT_EQ(Form().CampaignFolder, folder);
  EXPECT_EQ(ReadFileBytes(folder + "tavrekfbd.ini"), preferences);
  EXPECT_EQ(ReadFileBytes(folder + "my notes.txt"), note);
  EXPECT_FALSE(FileExists(folder + "old.rds"));
}

// The game's folder of the career keeps what the player put there: his own missions, notes and
// folders stay byte for byte, each named in the run log; what an earlier campaign of this program
// wrote there goes, or is written anew.
TEST_F(NewCampaignTest, TheGamesCareerFolderKeepsWhatThePlayerPutThere) {
  const std::string career = "game/Missions/Campaign/UM/Tavrek/";
  const std::vector<std::pair<std::string, std::string>> players{
      {"my.mis", "[MAIN]\r\n  MAP Okinawa/load.ini\r\n"},
      {"my.properties", "Name My own mission\r\n"},
      {"notes.txt", "fly low over Naha\r\n"},
      {"my settings.ini", "[game]\r\n"},
      {"1945.mis", "a year, not a date\r\n"},
      {"tavrekmission.mis.mine", "a copy of my own\r\n"},
      {"old missions/194504061.mis", "kept in a folder of my own\r\n"}};
  const std::vector<std::string> earlier_campaigns{"tavrekmission.mis", "tavrekmission.properties",
                                                   "194504061.mis",     "194504061.properties",
                                                   "campaign.ini",      "info.mis",
                                                   "conf.dat",          "logbook.dat",
                                                   "squadrons.tavrek"};
  const std::string left = "left by an earlier campaign\r\n";
  for (const auto& [name, bytes] : players) world.program_folder.Write(career + name, bytes);
  for (const std::string& name : earlier_campaigns) world.program_folder.Write(career + name, left);

  Choose("Okinawa45", "US Marines");
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  ASSERT_TRUE(world.dialogs->AllAnswered());

  for (const auto& [name, bytes] : players) {
    EXPECT_EQ(world.program_folder.Read(career + name), bytes) << name;
  }
  for (const std::string& name : earlier_campaigns) {
    const std::string path = world.program_folder.Path() + career + name;
    EXPECT_FALSE(FileExists(path) && ReadFileBytes(path) == left) << name;
  }
  EXPECT_THAT(Form().ErrorText, HasSubstr("Kept my.mis in "));
  EXPECT_THAT(Form().ErrorText, HasSubstr("Kept my settings.ini in "));
}

// A new campaign of the battle and service of one backed up already (the sample's Okinawa45
// Marines, backed up in Backup\Okinawa45_UM\) starts a backup history of its own: either restore
// on it brings back its own start. The earlier campaign's backups are kept whole in a folder of
// their own, named in the window and the run log, which that campaign names from then on: its
// own restore still brings back its own files.
struct NewCampaignRestore {
  const char* name;
  void (*click)(TMainForm&);
};

void PrintTo(const NewCampaignRestore& c, std::ostream* os) {
  *os << c.name;
}

class NewCampaignBackups : public ::testing::TestWithParam<NewCampaignRestore> {};

TEST_P(NewCampaignBackups, ARestoreOfANewCampaignBringsBackItsOwnStart) {
  const NewCampaignRestore& restore = GetParam();
  TestWorld world;
  TMainForm& form = *world.form;
  SetOptionDefaults(form);
  InstallSample(world);
  form.Rand.SetSeed(19450401);
  const std::string program = world.program_folder.Path();
  const std::string backups = program + "Backup/Okinawa45_UM/";
  const std::string sample = form.CampaignFolder;
  CampaignInfo(form);
  form.BackupFolder = backups;
  UpDateCampaignInfo(form);
  MissionButtonClick(form);
  BackupCampaignOptionClick(form);
  const std::string sample_date = form.CampaignDateText;
  const FileTree sample_backups = FilesBelow(backups);
  ASSERT_EQ(sample_backups.count("campaign.bkl"), 1u);
  const std::string sample_log_book = ReadFileBytes(form.GameCampaignFolder + "logbook.dat");

  NewCampaignClick(form);
  ASSERT_TRUE(form.NewCampBox.UserChoose("Okinawa45"));
  ASSERT_TRUE(form.DefaultNation.UserChoose("US Marines"));
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(form);
  ASSERT_EQ(form.CampaignFolder, program + WithSystemSeparators("Okinawa45_UM\\"));
  const std::string created = program + "Okinawa45_UM/";
  const FileTree made = FilesBelow(created);
  const std::string kept = program + "Backup/Okinawa45_UM_earlier1/";
  EXPECT_THAT(form.DescLabel.Caption,
              HasSubstr("The backups of an earlier Okinawa45_UM campaign were kept in " +
                        ShownPathText(kept)));

  restore.click(form);
  EXPECT_EQ(form.CampaignDateText, "01/04/1945");
  // Its backup was made before any mission: the restore says so.
  EXPECT_THAT(form.DescLabel.Caption,
              HasSubstr("back as it was on 01/04/1945, before any mission of that date"));
  const FileTree restored = FilesBelow(created);
  for (const char* file :
       {"squadrons.tavrek", "campaign.tavrek", "columns.tavrek", "stationary.tavrek",
        "pilot.tavrek", "paints.tavrek", "noseart.tavrek", "territory.tavrek", "locations.tavrek",
        "buildings.tavrek", "cameras.tavrek", "houses.tavrek", "rockets.tavrek", "events.dat"}) {
    if (made.count(file) == 0) continue;
    ASSERT_EQ(restored.count(file), 1u) << file;
    EXPECT_EQ(restored.at(file), made.at(file)) << file;
  }

  // The earlier campaign's backups are kept whole, and that campaign, chosen again, restores
  // its own.
  EXPECT_THAT(form.ErrorText, HasSubstr("are kept in " + ShownPathText(kept)));
  ASSERT_TRUE(DirectoryExists(kept));
  // With them the sample's log book and installed mission, which the new campaign's start took
  // away from the game's career folder they share.
  FileTree kept_files = FilesBelow(kept);
  EXPECT_EQ(kept_files["logbook.left"], sample_log_book);
  EXPECT_EQ(kept_files.count("tavrekmission_mis.left"), 1u);
  std::erase_if(kept_files, [](const auto& file) { return file.first.ends_with(".left"); });
  EXPECT_EQ(kept_files, sample_backups);
  EXPECT_EQ(SectionValue(ReadFileBytes(sample + "campaign.tavrek"), "[BackUp]"),
            WithSystemSeparators("Backup\\Okinawa45_UM_earlier1\\"));
  form.CampaignFolder = sample;
  MarkTablesNotLoaded(form);
  InitializeCampaign(form);
  EXPECT_EQ(ShownPathText(form.BackupFolder), ShownPathText(kept));
  RestoreCampaignClick(form);
  EXPECT_EQ(form.CampaignDateText, sample_date);
}

INSTANTIATE_TEST_SUITE_P(Restores, NewCampaignBackups,
                         ::testing::Values(NewCampaignRestore{"FromBackup", RestoreCampaignClick},
                                           NewCampaignRestore{"FromLastMission",
                                                              RestoreFromLastMissionClick}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two new campaigns of the battle and service of the active one, one after the other: each moves
// the backups of the campaign before it to a folder of its own, the sample's to "_earlier1" and
// the first new campaign's to "_earlier2". Neither is written over: each folder holds the backups
// it was given, byte for byte, with the log book and installed mission of its campaign.
TEST_F(NewCampaignTest, TwoNewCampaignsInARowKeepEachEarlierCampaignsBackupsApart) {
  TMainForm& form = Form();
  const std::string program = world.program_folder.Path();
  const std::string backups = program + "Backup/Okinawa45_UM/";
  CampaignInfo(form);
  form.BackupFolder = backups;
  UpDateCampaignInfo(form);
  MissionButtonClick(form);
  BackupCampaignOptionClick(form);
  const auto without_left_files = [](FileTree files) {
    std::erase_if(files, [](const auto& file) { return file.first.ends_with(".left"); });
    return files;
  };
  const auto made_anew = [&] {
    Choose("Okinawa45", "US Marines");
    world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
    CampStartButtonClick(form);
    ASSERT_TRUE(world.dialogs->AllAnswered());
  };
  const FileTree sample_backups = FilesBelow(backups);
  ASSERT_EQ(sample_backups.count("pilot.bkl"), 1u);
  const std::string sample_log_book = ReadFileBytes(form.GameCampaignFolder + "logbook.dat");

  made_anew();
  MissionButtonClick(form);
  MissionButtonClick(form);
  const std::string first_kept = program + "Backup/Okinawa45_UM_earlier1/";
  const FileTree earlier1 = FilesBelow(first_kept);
  ASSERT_EQ(without_left_files(earlier1), sample_backups);
  ASSERT_EQ(earlier1.at("logbook.left"), sample_log_book);
  const FileTree first_new_backups = FilesBelow(backups);
  const std::string first_new_log_book = ReadFileBytes(form.GameCampaignFolder + "logbook.dat");
  ASSERT_NE(first_new_backups, sample_backups);

  // The second over the first, in its folder: the player is asked before it is written over.
  world.dialogs->ExpectMessage("Over-write existing campaign?", ModalResult::kOk);
  made_anew();
  const std::string second_kept = program + "Backup/Okinawa45_UM_earlier2/";
  EXPECT_THAT(form.DescLabel.Caption,
              HasSubstr("The backups of an earlier Okinawa45_UM campaign were kept in " +
                        ShownPathText(second_kept)));
  EXPECT_EQ(FilesBelow(first_kept), earlier1);
  const FileTree earlier2 = FilesBelow(second_kept);
  EXPECT_EQ(without_left_files(earlier2), first_new_backups);
  ASSERT_EQ(earlier2.count("logbook.left"), 1u);
  EXPECT_EQ(earlier2.at("logbook.left"), first_new_log_book);
  EXPECT_FALSE(DirectoryExists(program + "Backup/Okinawa45_UM_earlier3/"));
}

// The log book's entries by date ("01/04/1945"), in the order written.
std::vector<std::string> LogBookDates(const TMainForm& form) {
  std::vector<std::string> dates;
  const std::string path = form.GameCampaignFolder + "logbook.dat";
  if (!FileExists(path)) return dates;
  for (const std::string& line : ReadTextLines(path)) {
    if (line.rfind("DATE: ", 0) == 0) dates.push_back(line.substr(6, 5));
  }
  return dates;
}

// A campaign chosen again, as Select Campaign loads it.
void ChooseCampaign(TMainForm& form, const std::string& folder) {
  form.CampaignFolder = folder;
  form.GameCampaignFolder.clear();
  MarkTablesNotLoaded(form);
  InitializeCampaign(form);
}

// The campaign in the window backed up into `backups` from now on, two missions on.
void TwoMissionsWithBackupsIn(TMainForm& form, const std::string& backups) {
  CampaignInfo(form);
  form.BackupFolder = backups;
  UpDateCampaignInfo(form);
  MissionButtonClick(form);
  MissionButtonClick(form);
}

// The earlier campaign (the sample) and a new one of its battle and service share the backup
// folder's name and the game's career folder. Chosen again and restored from the backups the new
// one moved aside, the sample names them as its own, flies on with them, and leaves the new
// campaign's backups alone; the new campaign, chosen and restored then, comes back as itself:
// its date, its events, its log book.
TEST_F(NewCampaignTest, TwoCampaignsRestoredInTurnEachComeBackAsItself) {
  TMainForm& form = Form();
  const std::string program = world.program_folder.Path();
  const std::string sample = form.CampaignFolder;
  TwoMissionsWithBackupsIn(form, program + "Backup/Okinawa45_UM/");
  Choose("Okinawa45", "US Marines");
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(form);
  const std::string created = form.CampaignFolder;
  MissionButtonClick(form);
  MissionButtonClick(form);
  const std::string new_date = form.CampaignDateText;
  const std::string new_backups = program + "Backup/Okinawa45_UM/";
  const std::string kept = program + "Backup/Okinawa45_UM_earlier1/";
  const FileTree new_campaign_backups = FilesBelow(new_backups);

  ChooseCampaign(form, sample);
  ASSERT_EQ(ShownPathText(form.BackupFolder), ShownPathText(kept));
  RestoreFromLastMissionClick(form);
  EXPECT_THAT(form.DescLabel.Caption, HasSubstr("in " + ShownPathText(kept) + ")"));
  EXPECT_EQ(SectionValue(ReadFileBytes(sample + "campaign.tavrek"), "[BackUp]"),
            WithSystemSeparators("Backup\\Okinawa45_UM_earlier1\\"));
  // The restore names its folder as the program writes the record: nothing was changed outside.
  EXPECT_THAT(form.ErrorText, Not(HasSubstr("was changed outside the program")));
  const std::string sample_date = form.CampaignDateText;
  MissionButtonClick(form);
  EXPECT_NE(form.CampaignDateText, sample_date);
  EXPECT_EQ(FilesBelow(new_backups), new_campaign_backups) << "the sample backed up there";
  const std::string sample_events = ReadFileBytes(sample + "events.dat");

  ChooseCampaign(form, created);
  RestoreFromLastMissionClick(form);
  EXPECT_THAT(form.DescLabel.Caption, HasSubstr("in " + ShownPathText(new_backups) + ")"));
  EXPECT_EQ(form.CampaignDateText,
            new_campaign_backups.count("campaign.bkl") != 0
                ? SectionValue(new_campaign_backups.at("campaign.bkl"), "[Date]").value_or("")
                : std::string());
  EXPECT_NE(form.CampaignDateText, new_date);
  EXPECT_EQ(ReadFileBytes(created + "events.dat"), new_campaign_backups.at("events.bkl"));
  EXPECT_EQ(ReadFileBytes(form.GameCampaignFolder + "logbook.dat"),
            new_campaign_backups.at("logbook.bkl"));
  EXPECT_EQ(ReadFileBytes(sample + "events.dat"), sample_events);
}

// The log book and installed mission in the game's career folder, by name.
FileTree CareerFiles(const TMainForm& form) {
  FileTree files;
  for (const char* name : {"logbook.dat", "tavrekmission.mis", "tavrekmission.properties"}) {
    const std::string path = form.GameCampaignFolder + name;
    if (FileExists(path)) files[name] = ReadFileBytes(path);
  }
  return files;
}

// The earlier campaign (the sample) and a new one of its battle and service share the game's
// career folder. Chosen in turn with Select Campaign, each finds its own log book and installed
// mission there, whole, and the one left keeps its own in its backup folder; a mission flown
// after the choice goes on with the log book of the campaign chosen.
TEST(SelectCampaign, PutsBackTheLogBookAndMissionOfTheCampaignChosen) {
  // Select Campaign starts the program anew on the campaign chosen: it runs from its folder.
  TestWorld world;
  InstallProgram(world);
  TMainForm& form = *world.form;
  SetOptionDefaults(form);
  InstallSample(world);
  form.Rand.SetSeed(19450401);
  const std::string program = world.program_folder.Path();
  const std::string sample = form.CampaignFolder;
  TwoMissionsWithBackupsIn(form, program + "Backup/Okinawa45_UM/");
  const FileTree sample_career = CareerFiles(form);
  const std::vector<std::string> sample_dates = LogBookDates(form);
  ASSERT_EQ(sample_career.size(), 3u);
  ASSERT_THAT(sample_dates, ::testing::SizeIs(2));

  NewCampaignClick(form);
  ASSERT_TRUE(form.NewCampBox.UserChoose("Okinawa45"));
  ASSERT_TRUE(form.DefaultNation.UserChoose("US Marines"));
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(form);
  const std::string created = form.CampaignFolder;
  MissionButtonClick(form);
  const FileTree new_career = CareerFiles(form);
  ASSERT_THAT(LogBookDates(form), ::testing::SizeIs(1));
  ASSERT_NE(new_career.at("logbook.dat"), sample_career.at("logbook.dat"));

  const auto select = [&](const std::string& folder) {
    world.dialogs->ExpectOpenFile("Locate Tavrek Campaign Squadron File",
                                  folder + "squadrons.tavrek");
    SelectCampPathClick(form);
    ASSERT_TRUE(world.dialogs->AllAnswered());
    ASSERT_EQ(form.CampaignFolder, folder);
    FindGameCampaignFolder(form);
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    select(sample);
    EXPECT_EQ(CareerFiles(form), sample_career);
    const FileTree kept = FilesBelow(program + "Backup/Okinawa45_UM/");
    EXPECT_EQ(kept.at("logbook.left"), new_career.at("logbook.dat"));
    EXPECT_EQ(kept.at("tavrekmission_mis.left"), new_career.at("tavrekmission.mis"));
    select(created);
    EXPECT_EQ(CareerFiles(form), new_career);
    const FileTree sample_kept = FilesBelow(program + "Backup/Okinawa45_UM_earlier1/");
    EXPECT_EQ(sample_kept.at("logbook.left"), sample_career.at("logbook.dat"));
  }

  select(sample);
  MissionButtonClick(form);
  std::vector<std::string> dates = LogBookDates(form);
  ASSERT_THAT(dates, ::testing::SizeIs(3));
  dates.pop_back();
  EXPECT_EQ(dates, sample_dates);
  select(created);
  EXPECT_EQ(CareerFiles(form), new_career);
}

// A restore brings back the campaign as it was backed up, its log book too: a new campaign's own
// backup holds no log book, so after two missions and Restore From Backup the next mission starts
// the log book again at the campaign's first date.
TEST_F(NewCampaignTest, RestoreFromBackupTakesBackTheLogBookOfTheMissionsItUndoes) {
  TMainForm& form = Form();
  Choose("Okinawa45", "US Marines");
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(form);
  MissionButtonClick(form);
  MissionButtonClick(form);
  ASSERT_THAT(LogBookDates(form), ::testing::SizeIs(2));
  ASSERT_TRUE(FileExists(form.CampaignFolder + "events.dat"));
  RestoreCampaignClick(form);
  EXPECT_THAT(LogBookDates(form), ::testing::IsEmpty());
  EXPECT_FALSE(FileExists(form.CampaignFolder + "events.dat"))
      << "the backup of the campaign's start holds no events";
  MissionButtonClick(form);
  EXPECT_THAT(LogBookDates(form), ::testing::ElementsAre("01/04"));
}

struct ServiceCase {
  const char* service;
  const char* code;
  bool in_battle;  // the battle has squadrons of the service
};

class NewCampaignForService : public NewCampaignTest,
                              public ::testing::WithParamInterface<ServiceCase> {};

// A service that fights in the battle is taken at once; one that does not (Finnish, German or
// British on Okinawa) is taken once the player said yes to its squadron flying there alone.
TEST_P(NewCampaignForService, CreatesACampaignWithThePlayersSquadronInFront) {
  const ServiceCase& c = GetParam();
  Choose("Okinawa45", c.service);
  if (!c.in_battle) {
    world.dialogs->ExpectMessage(
        "No squadron of the " + std::string(c.service) + " service fights in Okinawa45",
        ModalResult::kOk);
  }
  world.dialogs->ExpectMessage("Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_EQ(Form().CampaignFolder, NewFolder(c.code));
  const std::string squadrons = ReadFileBytes(NewFolder(c.code) + "squadrons.tavrek");
  EXPECT_FALSE(Contains(squadrons, "[Player Squadron]"));
  EXPECT_FALSE(Form().SquadronTable[0].SquadronName.empty());
  EXPECT_NE(Form().SquadronTable[0].SquadronHomeBase, "");
}

INSTANTIATE_TEST_SUITE_P(Services, NewCampaignForService,
                         ::testing::Values(ServiceCase{"German", "DE", false},
                                           ServiceCase{"Japanese Navy", "IN", true},
                                           ServiceCase{"British RAF", "GB", false},
                                           ServiceCase{"Finnish", "FI", false},
                                           ServiceCase{"US Army", "US", true}));

// Saying no to a service that does not fight in the battle creates nothing and leaves the
// active campaign.
TEST_F(NewCampaignTest, AServiceRefusedForTheBattleCreatesNothing) {
  Choose("Okinawa45", "Finnish");
  world.dialogs->ExpectMessage("No squadron of the Finnish service fights in Okinawa45",
                               ModalResult::kCancel);
  CampStartButtonClick(Form());
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_FALSE(DirectoryExists(NewFolder("FI")));
  EXPECT_EQ(Form().CampaignFolder, active_folder);
}

TEST_F(NewCampaignTest, CancelAtOverWriteEndsTheOperationAndDeletesNothing) {
  const std::string folder = NewFolder("UM");
  ASSERT_TRUE(ForceDirectories(folder));
  WriteTextFile(folder + "squadrons.tavrek", "kept\r\n");
  Choose("Okinawa45", "US Marines");
  world.dialogs->ExpectMessage("Over-write existing campaign?", ModalResult::kCancel);
  CampStartButtonClick(Form());
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_EQ(ReadFileBytes(folder + "squadrons.tavrek"), "kept\r\n");
  EXPECT_EQ(Form().CampaignFolder, active_folder);
}

// A creation that stops midway, once it has begun to write, leaves nothing of itself: the active
// campaign, its files, the game's folders and the settings stay as they were, on the disk and in
// the window.
TEST_F(NewCampaignTest, StoppedMidwayLeavesEveryFileAndFolderAsItWas) {
  const std::string program = world.program_folder.Path();
  const auto folders = [&program] {
    std::set<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(program)) {
      if (entry.is_directory()) found.insert(fs::relative(entry.path(), program).generic_string());
    }
    return found;
  };
  // The backup folder cannot be made: a file of the player's stands where it would go.
  world.program_folder.Write("Backup", "the player's own");
  const FileTree files = FilesBelow(program, {"tavrekerror.txt"});
  const std::set<std::string> folders_before = folders();

  Choose("Okinawa45", "US Marines");
  EXPECT_THROW(CampStartButtonClick(Form()), ProgramError);

  EXPECT_EQ(FilesBelow(program, {"tavrekerror.txt"}), files);
  EXPECT_EQ(folders(), folders_before);
  EXPECT_EQ(Form().CampaignFolder, active_folder);
  EXPECT_TRUE(Contains(Form().ErrorText, "New Campaign stopped: "));
  EXPECT_TRUE(
      Contains(Form().ErrorText, "The files written by New Campaign are as they were before it."));
}

// Each broken input is refused with its message while the chosen folder and the active
// campaign stay as they were.
struct BrokenInput {
  const char* name;
  std::string (*spoil)(TMainForm& form);  // spoils the install; answers the battle to choose
  const char* message_part;
  const char* logged_part = "";  // a line of the run log that tells why
};

std::string NoCampaignList(TMainForm& form) {
  DeleteFile(form.ProgramFolder + "data\\allcampaigns.tavrek");
  return "Okinawa45";
}
std::string BrokenSection(TMainForm& form) {
  WriteTextFile(form.ProgramFolder + "data\\allcampaigns.tavrek",
                "[Okinawa45]\r\nCampaign=GrandCampaign\r\n");
  return "Okinawa45";
}
std::string GarbageMission(TMainForm& form) {
  WriteTextFile(form.ProgramFolder + "data\\Okinawa45.mis", "\x01\x02 garbage [ Planes \r\n");
  return "Okinawa45";
}
std::string TruncatedMission(TMainForm& form) {
  const std::string path = form.ProgramFolder + "data\\Okinawa45.mis";
  const std::string text = ReadFileBytes(path);
  WriteTextFile(path, text.substr(0, text.find("[Chiefs]") + 10));
  return "Okinawa45";
}
std::string MissionOfAnotherMap(TMainForm& form) {
  const std::string path = form.ProgramFolder + "data\\Okinawa45.mis";
  std::string text = ReadFileBytes(path);
  text.replace(text.find("MAP Okinawa/"), 12, "MAP Iwo/");
  WriteTextFile(path, text);
  return "Okinawa45";
}
// Every flight holds more planes than a flight can: no squadron is left.
std::string OversizedFlights(TMainForm& form) {
  const std::string path = form.ProgramFolder + "data\\Okinawa45.mis";
  std::string text = ReadFileBytes(path);
  for (size_t at = text.find("  Planes "); at != std::string::npos;
       at = text.find("  Planes ", at + 1)) {
    text.insert(at + 9, "9");
  }
  WriteTextFile(path, text);
  return "Okinawa45";
}
std::string NoMasterMission(TMainForm& form) {
  DeleteFile(form.ProgramFolder + "data\\Okinawa45.mis");
  return "Okinawa45";
}

class BrokenNewCampaign : public NewCampaignTest,
                          public ::testing::WithParamInterface<BrokenInput> {};

TEST_P(BrokenNewCampaign, IsRefusedBeforeAnythingIsDeleted) {
  const std::string folder = NewFolder("UM");
  ASSERT_TRUE(ForceDirectories(folder));
  WriteTextFile(folder + "squadrons.tavrek", "kept\r\n");
  const std::string battle = GetParam().spoil(Form());
  Form().NewCampBox.Text = battle;
  Form().DefaultNation.Text = "US Marines";
  try {
    CampStartButtonClick(Form());
    ADD_FAILURE() << "no error";
  } catch (const ProgramError& error) {
    EXPECT_TRUE(Contains(error.what(), GetParam().message_part)) << error.what();
  }
  EXPECT_EQ(ReadFileBytes(folder + "squadrons.tavrek"), "kept\r\n");
  EXPECT_EQ(Form().CampaignFolder, active_folder);
  EXPECT_FALSE(Contains(Form().ErrorText, "Manual Campaign Import Begun"));
  EXPECT_TRUE(Contains(Form().ErrorText, GetParam().logged_part)) << Form().ErrorText;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BrokenNewCampaign,
    ::testing::Values(BrokenInput{"NoCampaignList", NoCampaignList, "No allcampaigns.tavrek"},
                      BrokenInput{"BrokenSection", BrokenSection, "names no map"},
                      BrokenInput{"GarbageMission", GarbageMission, "Import failed."},
                      BrokenInput{"TruncatedMission", TruncatedMission, "Import failed."},
                      BrokenInput{"MissionOfAnotherMap", MissionOfAnotherMap, "map Iwo"},
                      BrokenInput{"OversizedFlights", OversizedFlights, "flyable squadron",
                                  ": the flight USMC_VMF_311z00 holds 94 planes, where a flight "
                                  "has 1 to 4; it is left out."},
                      BrokenInput{"NoMasterMission", NoMasterMission, "master mission"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

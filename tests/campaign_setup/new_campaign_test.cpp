// New campaigns from the new-campaign screen: the shipped campaign list and Okinawa master
// mission make a playable campaign for the services offered; what can fail is found before
// anything of the active campaign or of the chosen folder is deleted.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/text.h"
#include "campaign_setup/campaign_creation.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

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
    return Form().ProgramFolder + battle + "_" + code + "\\";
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

TEST_F(NewCampaignTest, CreatesTheOkinawaCampaignForTheUsMarines) {
  Choose("Okinawa45", "US Marines");
  world.dialogs->ExpectMessage("Manual Campaign Created", ModalResult::kOk);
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
  // The campaign is left as it starts, ready for its first mission.
  EXPECT_EQ(Form().NewCampaignFlag, "Y");
  // Every other service's campaign folder stays untouched by this one.
  EXPECT_FALSE(DirectoryExists(NewFolder("DE")));
}

TEST_F(NewCampaignTest, TheCampaignListGivesTheStartTerritory) {
  Choose("Okinawa45", "US Army");
  world.dialogs->ExpectMessage("Manual Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  const std::pair<const char*, const char*> owners[] = {
      {"Futema", "0"},           // the front centre is contested
      {"Chatan", "1"},           // a Locale place of the Allied side
      {"Hagushi", "1"},          // the Allied zone
      {"Kiyan", "2"},            // the Axis zone
      {"Naha", "2"},             // the further Axis place
      {"Motobu", "2"},           // the rest of the map starts with the side line's other side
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
  world.dialogs->ExpectMessage("Manual Campaign Created", ModalResult::kOk);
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
  world.dialogs->ExpectMessage("Manual Campaign Created", ModalResult::kOk);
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
  world.dialogs->ExpectMessage("Manual Campaign Created", ModalResult::kOk);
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
  world.dialogs->ExpectMessage("Manual Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  EXPECT_TRUE(world.dialogs->AllAnswered());

  EXPECT_EQ(Form().CampaignFolder, folder);
  EXPECT_EQ(ReadFileBytes(folder + "tavrekfbd.ini"), preferences);
  EXPECT_EQ(ReadFileBytes(folder + "my notes.txt"), note);
  EXPECT_FALSE(FileExists(folder + "old.rds"));
}

class NewCampaignForService
    : public NewCampaignTest,
      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(NewCampaignForService, CreatesACampaignWithThePlayersSquadronInFront) {
  const auto [service, code] = GetParam();
  Choose("Okinawa45", service);
  world.dialogs->ExpectMessage("Manual Campaign Created", ModalResult::kOk);
  CampStartButtonClick(Form());
  EXPECT_EQ(Form().CampaignFolder, NewFolder(code));
  const std::string squadrons = ReadFileBytes(NewFolder(code) + "squadrons.tavrek");
  EXPECT_FALSE(Contains(squadrons, "[Player Squadron]"));
  EXPECT_FALSE(Form().SquadronTable[0].SquadronName.empty());
  EXPECT_NE(Form().SquadronTable[0].SquadronHomeBase, "");
}

INSTANTIATE_TEST_SUITE_P(Services, NewCampaignForService,
                         ::testing::Values(std::pair{"German", "DE"},
                                           std::pair{"Japanese Navy", "IN"},
                                           std::pair{"British RAF", "GB"},
                                           std::pair{"Finnish", "FI"}));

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

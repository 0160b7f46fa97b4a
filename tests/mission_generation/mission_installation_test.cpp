/*
 * Checks InstallMission, which places a generated mission in the game folder by mode and pass, and
 * the texts it builds: the career list, the generator's list, the server settings file and its
 * path, and the test of a dogfight name. InstallationTest fills a test world's form and game
 * folder for one InstallCase and runs the install under a committed PassGuard. It then compares
 * every file under the game folder, plus the program folder's missions.txt, with the case's tree
 * byte for byte. ServerSettingsTest fills the aircraft and squadron tables whose planes
 * ServerSettingsText sums per side.
 */
#include "mission_generation/mission_installation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "mission_generation/pass_guard.h"
#include "platform/errors.h"
#include "tests/support/file_tree.h"
#include "tests/support/installed_program.h"
#include "tests/support/test_world.h"

using ::testing::Contains;

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Every installed .mis in every case is expected to equal this text.
const std::string kMission = "[MAIN]\r\n  MAP Okinawa/load.ini\r\n";
// English properties, set as the squadron briefing. Every .properties file except the _ru one is
// expected to equal it.
const std::string kProperties = "[en]\r\nName VMF-311, 7 April\r\n";
// Set as the squadron info text. Only dogfight installs write it, as the _ru properties.
const std::string kRussianProperties = "[ru]\r\nName VMF-311\r\n";

// The campaign.ini of the offline and hook modes: an optional generator line, the campaign and
// awards classes for side Red and nation RU, a blank line, and a [list] naming the program's own
// mission 501 times.
std::string CareerList(const std::string& generator_line) {
  std::string text = "[Main]\r\n" + generator_line +
                     "Class il2.game.campaign.CampaignRed\r\n"
                     "awardsClass il2.game.campaign.AwardsRUfighter\r\n\r\n[list]\r\n";
  for (int i = 0; i < 501; ++i) text += "tavrekmission.mis\r\n";
  return text;
}

// Each mode sets its boxes on the form in Prepare and picks the folder the mission goes to.
enum class Mode { kOffline, kCareerHook, kCareerGenerator, kCoopGenerator, kCoop, kDogfight };

struct InstallCase {
  const char* name;
  Mode mode;
  // Given to InstallMission and to the guard. In the offline and replaced-generator cases, pass 1
  // writes the dated copies and list entries, and pass 2 leaves them out.
  int pass;
  bool copy_mission = false;
  // A value of 0 keeps the date: the replaced generators still get the dated mission, but no list
  // entry for it.
  int day_step = 1;
  // "Y" keeps the dated entry out of the generator's list, as a day step of 0 does.
  std::string campaign_ended = "N";
  // A name from the server tool. A plain file name replaces the mission's own name, even over a
  // dated copy; any other name is ignored.
  std::string dogfight_name;
  FileTree before;    // files of the game folder before the installation
  FileTree expected;  // every file of the game folder and missions.txt afterwards
};

// Lets gtest print a parameter by its name alone instead of its file trees.
void PrintTo(const InstallCase& c, std::ostream* os) {
  *os << c.name;
}

// A game folder with the mission folders of the modes and a player of the Allied side ("ru"),
// on 7 April 1945 after the first mission of the day.
class InstallationTest : public ::testing::TestWithParam<InstallCase> {
 protected:
  // Must come before InstallMission. Makes the folders the modes install into, writes the case's
  // starting files, and fills the form with the campaign, the squadron and the texts. Then it
  // points the campaign folder and both mission paths at the mode's folder.
  void Prepare(const InstallCase& c) {
    game = world.program_folder.Path() + "game/";
    // The net folders are made in lowercase, the case the game uses.
    for (const char* folder :
         {"Missions/Campaign/RU", "Missions/Net/coop", "Missions/Net/dogfight", "Missions/Single",
          "Missions/Net/NGen/Tavrek_Okinawa", "Missions/Campaign/RU/DGen_Ivanov"}) {
      fs::create_directories(game + folder);
    }
    for (const auto& [path, text] : c.before) world.program_folder.Write("game/" + path, text);
    form.GameFolder = game;
    form.MapName = "Okinawa";
    form.CampaignYear = 1945;
    form.CampaignMonth = 4;
    form.CampaignDay = 7;
    form.MissionTime = "0";
    form.DayStep = c.day_step;
    form.CampaignEnded = c.campaign_ended;
    form.CopyMission.Checked = c.copy_mission;
    form.DogfightMissionName = c.dogfight_name;
    form.BattleName = "Okinawa";
    form.SquadronTable[0].SquadronNation = "ru";
    form.SquadronTable[0].SquadronArmy = "1";
    form.SquadronTable[0].SquadronFullName = "VMF-311";
    form.SquadronTable[0].TypeDescription = "F4U-1D Corsair";
    form.PlayerSideWord = "Red";
    form.PlayerNationWord = "RU";
    form.MissionFileText = kMission;
    form.SquadronTable[0].SquadronBriefing = kProperties;
    form.SquadronTable[0].SquadronInfoText = kRussianProperties;
    // The offline and hook modes share this career folder. The form keeps backslashes here, while
    // the coop generator folder uses slashes, so the install is run with both kinds.
    std::string folder = "Missions\\Campaign\\RU\\Tavrek\\";
    switch (c.mode) {
      case Mode::kOffline:
        break;
      case Mode::kCareerHook:
        form.AutoGeneration.Checked = true;
        break;
      case Mode::kCareerGenerator:
        form.AutoGeneration.Checked = form.DGENBoot.Checked = true;
        folder = "Missions\\Campaign\\RU\\DGen_Ivanov\\";
        break;
      case Mode::kCoopGenerator:
        form.Coop.Checked = form.NGenBoot.Checked = true;
        folder = "Missions/Net/NGen/Tavrek_Okinawa/";
        break;
      case Mode::kCoop:
        form.Coop.Checked = true;
        folder = "Missions\\Net\\Coop\\Tavrek\\";
        break;
      case Mode::kDogfight:
        form.Dogfight.Checked = true;
        folder = "Missions\\Net\\Dogfight\\Tavrek\\";
        break;
    }
    form.GameCampaignFolder = game + folder;
    // Only the folder made on disk is resolved; the form keeps the path as written, with its
    // backslashes and capitals.
    fs::create_directories(ResolveForTest(form.GameCampaignFolder));
    form.MissionPath = form.GameCampaignFolder + "tavrekmission.mis";
    // Both paths end in the program's own file name, which is kept when no plain dogfight name
    // replaces it.
    form.MissionPropertiesPath = form.GameCampaignFolder + "tavrekmission.properties";
  }
  // Turns backslashes into slashes, and the first Net/Coop or Net/Dogfight into the lowercase
  // folder made above. For example, "Missions\Net\Coop\X\" becomes "Missions/Net/coop/X/".
  static std::string ResolveForTest(std::string path) {
    for (char& ch : path) {
      if (ch == '\\') ch = '/';
    }
    // The folders of the test tree are made in the case the game uses.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"Net/Coop", "Net/coop"}, {"Net/Dogfight", "Net/dogfight"}}) {
      if (const size_t at = path.find(from); at != std::string::npos)
        path.replace(at, from.size(), to);
    }
    return path;
  }

  // Declared before form, which binds to the world's form and so needs world built first. game is
  // set by Prepare.
  TestWorld world;
  TMainForm& form = *world.form;
  std::string game;
};

TEST_P(InstallationTest, WritesTheFilesOfTheModeByteForByte) {
  const InstallCase& c = GetParam();
  Prepare(c);
  {
    // Commit runs inside the block so that the guard has ended before the folder is read.
    PassGuard guard(form, "Pass " + std::to_string(c.pass));
    InstallMission(form, c.pass, guard);
    guard.Commit();
  }
  // Every file below the game folder, keyed by its path relative to that folder.
  FileTree files = FilesBelow(game);
  // missions.txt lies in the program folder, not the game folder, so it joins the tree under a key
  // of its own. A case that does not expect it fails if the file is written.
  if (fs::exists(world.program_folder.Path() + "missions.txt")) {
    files["<program>/missions.txt"] = world.program_folder.Read("missions.txt");
  }
  FileTree expected;
  for (auto [path, text] : c.expected) {
    // Expected texts may name the program folder as <program>, nine characters, replaced where it
    // first appears. The missions.txt key keeps its marker.
    if (const size_t at = text.find("<program>"); at != std::string::npos) {
      text.replace(at, 9, world.program_folder.Path());
    }
    expected[path] = text;
  }
  EXPECT_EQ(files, expected);
  // Every case, the rejected name included, expects the install to clear the dogfight name.
  EXPECT_EQ(form.DogfightMissionName, "");
}

// The mission and its properties in the offline career folder, under the program's own name.
const FileTree kMainMission{{"Missions/Campaign/RU/Tavrek/tavrekmission.mis", kMission},
                            {"Missions/Campaign/RU/Tavrek/tavrekmission.properties", kProperties}};

// What the game's career list shows of the campaign, written in the career's folder.
FileTree CareerDescription(const std::string& folder, bool with_note) {
  // Line breaks inside Description are the two characters backslash and n, not real ones.
  std::string properties =
      "Name        Tavrek (Okinawa 1945)\r\n"
      "Description \\nTavrek: Okinawa, 1945.\\n\\nVMF-311: F4U-1D Corsair";
  // Only the offline description carries the note that warns off the replaced career generator;
  // the description made for a replaced generator does not.
  if (with_note) {
    properties +=
        "\\n\\nFor Tavrek's Manual and \"Off-Line Career\" modes only. If Tavrek has replaced "
        "the game's career generator (DGen), do not select this campaign.\\n\\nBefore clicking "
        "the campaign \"Start\" button return to Tavrek. At this time, you can choose the Tavrek "
        "\"Off-Line Career\" mode as well as modify any of the campaign settings. \\n\\nClick "
        "\"Generate Mission\" in Tavrek when all changes have been made.";
  }
  // info.mis is a fixed header of map, time, clouds, army and player, not the mission's own text.
  return {{folder + "info.properties", properties},
          {folder + "info.mis",
           "[MAIN]\r\n  MAP Okinawa/load.ini\r\n  TIME 12.0\r\n  CloudType 1\r\n"
           "  CloudHeight 1500.0\r\n  army 1\r\n  playerNum 0\r\n"}};
}
// The offline career's description, with its note.
const FileTree kOfflineDescription = CareerDescription("Missions/Campaign/RU/Tavrek/", true);

// Takes the first tree by value and lays the second over it, so a path in both keeps the second
// tree's text.
FileTree With(FileTree tree, const FileTree& more) {
  for (const auto& [path, text] : more) tree[path] = text;
  return tree;
}

// A generator list as the game's career generator leaves it: dated missions, an intro line,
// end.mis, and the program's own mission last, with no final CR LF.
const std::string kGeneratorList =
    "[Main]\r\nExecGenerator DGen.exe\r\nClass il2.game.campaign.CampaignRed\r\n"
    "awardsClass il2.game.campaign.AwardsRUfighter\r\n\r\n[list]\r\n"
    "194504050.mis\r\n* Intros/Weekend\r\n194504060.mis\r\nend.mis\r\ntavrekmission.mis";
// The same list with end.mis and the program's mission taken out. The cases add what comes after.
const std::string kGeneratorListAfter =
    "[Main]\r\nExecGenerator DGen.exe\r\nClass il2.game.campaign.CampaignRed\r\n"
    "awardsClass il2.game.campaign.AwardsRUfighter\r\n\r\n[list]\r\n"
    "194504050.mis\r\n* Intros/Weekend\r\n194504060.mis\r\n";
const std::string kDGen = "Missions/Campaign/RU/DGen_Ivanov/";
const std::string kNGen = "Missions/Net/NGen/Tavrek_Okinawa/";
// The coop generator's list: a [$select] header and a [$locale] header at line start, and an
// indented "[$locale] ru". The expected text puts the dated name, indented two blanks, after
// "wing1 rnd" and after "en", and none after the indented line.
const std::string kConfDat = "[$select]\r\nwing1 rnd\r\n[$locale]\r\nen\r\n  [$locale] ru\r\n";
// The lowercase dogfight folder the installs land in, though the form names it Dogfight.
const std::string kDogfight = "Missions/Net/dogfight/Tavrek/";

// Fields follow InstallCase order: name, mode, pass, copy, day step, ended, dogfight name, files
// before, files after; each test is named after its case. The hook case writes dated copies and an
// ExecGenerator line with the program path without the copy box. A replaced generator with no list
// gets a new list and a description without the note. Dogfight installs add _ru properties and a
// missions.txt line relative to the Net folder. A name holding "..\" leaves the mission its own
// name.
INSTANTIATE_TEST_SUITE_P(
    Modes, InstallationTest,
    ::testing::Values(
        InstallCase{"OfflineCareer",
                    Mode::kOffline,
                    1,
                    false,
                    1,
                    "N",
                    "",
                    {},
                    With(With(kMainMission, kOfflineDescription),
                         {{"Missions/Campaign/RU/Tavrek/campaign.ini", CareerList("")}})},
        InstallCase{"OfflineCareerWithCopies",
                    Mode::kOffline,
                    1,
                    true,
                    1,
                    "N",
                    "",
                    {},
                    With(With(kMainMission, kOfflineDescription),
                         {{"Missions/Campaign/RU/Tavrek/campaign.ini", CareerList("")},
                          {"Missions/Single/RU/Tavrek/Okinawa194504070.mis", kMission},
                          {"Missions/Single/RU/Tavrek/Okinawa194504070.properties", kProperties},
                          {"Missions/Campaign/RU/Tavrek/194504070.mis", kMission},
                          {"Missions/Campaign/RU/Tavrek/194504070.properties", kProperties}})},
        InstallCase{"OfflineCareerCopiesInTheLastPassOnly",
                    Mode::kOffline,
                    2,
                    true,
                    1,
                    "N",
                    "",
                    {},
                    With(With(kMainMission, kOfflineDescription),
                         {{"Missions/Campaign/RU/Tavrek/campaign.ini", CareerList("")}})},
        InstallCase{"CareerGeneratorHook",
                    Mode::kCareerHook,
                    1,
                    false,
                    1,
                    "N",
                    "",
                    {},
                    With(With(kMainMission, kOfflineDescription),
                         {{"Missions/Campaign/RU/Tavrek/campaign.ini",
                           CareerList("ExecGenerator <program>tavrek.exe\r\n")},
                          {"Missions/Campaign/RU/Tavrek/194504070.mis", kMission},
                          {"Missions/Campaign/RU/Tavrek/194504070.properties", kProperties}})},
        InstallCase{
            "CareerGeneratorReplaced",
            Mode::kCareerGenerator,
            1,
            true,
            1,
            "N",
            "",
            {{kDGen + "campaign.ini", kGeneratorList}},
            {{kDGen + "campaign.ini", kGeneratorListAfter + "194504070.mis\r\ntavrekmission.mis"},
             {kDGen + "194504070.mis", kMission},
             {kDGen + "194504070.properties", kProperties},
             {kDGen + "tavrekmission.mis", kMission},
             {kDGen + "tavrekmission.properties", kProperties}}},
        InstallCase{"CareerGeneratorReplacedWithoutAList",
                    Mode::kCareerGenerator,
                    1,
                    false,
                    1,
                    "N",
                    "",
                    {},
                    With(CareerDescription(kDGen, false),
                         {{kDGen + "campaign.ini",
                           "[Main]\r\nExecGenerator DGen.exe\r\n"
                           "Class il2.game.campaign.CampaignRed\r\n"
                           "awardsClass il2.game.campaign.AwardsRUfighter\r\n\r\n[list]\r\n"
                           "194504070.mis\r\ntavrekmission.mis"},
                          {kDGen + "194504070.mis", kMission},
                          {kDGen + "194504070.properties", kProperties},
                          {kDGen + "tavrekmission.mis", kMission},
                          {kDGen + "tavrekmission.properties", kProperties}})},
        InstallCase{"CareerGeneratorReplacedEarlierPass",
                    Mode::kCareerGenerator,
                    2,
                    false,
                    1,
                    "N",
                    "",
                    {{kDGen + "campaign.ini", kGeneratorList}},
                    {{kDGen + "campaign.ini", kGeneratorList},
                     {kDGen + "tavrekmission.mis", kMission},
                     {kDGen + "tavrekmission.properties", kProperties}}},
        InstallCase{"CareerGeneratorReplacedDateStands",
                    Mode::kCareerGenerator,
                    1,
                    false,
                    0,
                    "N",
                    "",
                    {{kDGen + "campaign.ini", kGeneratorList}},
                    {{kDGen + "campaign.ini", kGeneratorListAfter + "tavrekmission.mis"},
                     {kDGen + "194504070.mis", kMission},
                     {kDGen + "194504070.properties", kProperties},
                     {kDGen + "tavrekmission.mis", kMission},
                     {kDGen + "tavrekmission.properties", kProperties}}},
        InstallCase{"CareerGeneratorReplacedCampaignEnded",
                    Mode::kCareerGenerator,
                    1,
                    false,
                    1,
                    "Y",
                    "",
                    {{kDGen + "campaign.ini", kGeneratorList}},
                    {{kDGen + "campaign.ini", kGeneratorListAfter + "tavrekmission.mis"},
                     {kDGen + "194504070.mis", kMission},
                     {kDGen + "194504070.properties", kProperties},
                     {kDGen + "tavrekmission.mis", kMission},
                     {kDGen + "tavrekmission.properties", kProperties}}},
        InstallCase{"CoopGeneratorReplaced",
                    Mode::kCoopGenerator,
                    1,
                    false,
                    1,
                    "N",
                    "",
                    {{kNGen + "conf.dat", kConfDat}},
                    {{kNGen + "conf.dat",
                      "[$select]\r\nwing1 rnd\r\n  194504070.mis\r\n[$locale]\r\nen\r\n"
                      "  194504070.mis\r\n  [$locale] ru\r\n"},
                     {kNGen + "194504070.mis", kMission},
                     {kNGen + "194504070.properties", kProperties},
                     {kNGen + "tavrekmission.mis", kMission},
                     {kNGen + "tavrekmission.properties", kProperties}}},
        InstallCase{"CoopGeneratorReplacedDateStands",
                    Mode::kCoopGenerator,
                    1,
                    false,
                    0,
                    "N",
                    "",
                    {{kNGen + "conf.dat", "[$locale]\nen"}},
                    {{kNGen + "conf.dat", "[$locale]\r\nen\r\n"},
                     {kNGen + "194504070.mis", kMission},
                     {kNGen + "194504070.properties", kProperties},
                     {kNGen + "tavrekmission.mis", kMission},
                     {kNGen + "tavrekmission.properties", kProperties}}},
        InstallCase{"CoopWithCopies",
                    Mode::kCoop,
                    2,
                    true,
                    1,
                    "N",
                    "",
                    {},
                    {{"Missions/Net/coop/Tavrek/Okinawa194504070.mis", kMission},
                     {"Missions/Net/coop/Tavrek/Okinawa194504070.properties", kProperties}}},
        InstallCase{"Coop",
                    Mode::kCoop,
                    1,
                    false,
                    1,
                    "N",
                    "",
                    {},
                    {{"Missions/Net/coop/Tavrek/tavrekmission.mis", kMission},
                     {"Missions/Net/coop/Tavrek/tavrekmission.properties", kProperties}}},
        InstallCase{"DogfightNamedByTheServerTool",
                    Mode::kDogfight,
                    1,
                    true,
                    1,
                    "N",
                    "okinawa_dusk",
                    {},
                    {{kDogfight + "okinawa_dusk.mis", kMission},
                     {kDogfight + "okinawa_dusk.properties", kProperties},
                     {kDogfight + "okinawa_dusk_ru.properties", kRussianProperties},
                     {"<program>/missions.txt", "dogfight\\Tavrek\\okinawa_dusk.mis"}}},
        InstallCase{"DogfightDatedCopy",
                    Mode::kDogfight,
                    2,
                    true,
                    1,
                    "N",
                    "",
                    {},
                    {{kDogfight + "Okinawa194504070.mis", kMission},
                     {kDogfight + "Okinawa194504070.properties", kProperties},
                     {kDogfight + "Okinawa194504070_ru.properties", kRussianProperties},
                     {"<program>/missions.txt", "dogfight\\Tavrek\\Okinawa194504070.mis"}}},
        InstallCase{"DogfightNameThatLeavesTheFolder",
                    Mode::kDogfight,
                    1,
                    false,
                    1,
                    "N",
                    "..\\..\\Campaign\\RU\\evil",
                    {},
                    {{kDogfight + "tavrekmission.mis", kMission},
                     {kDogfight + "tavrekmission.properties", kProperties},
                     {kDogfight + "tavrekmission_ru.properties", kRussianProperties},
                     {"<program>/missions.txt", "dogfight\\Tavrek\\tavrekmission.mis"}}}),
    [](const ::testing::TestParamInfo<InstallCase>& info) { return std::string(info.param.name); });

// Three aircraft types; squadrons of both sides, one type flown by both.
class ServerSettingsTest : public ::testing::Test {
 protected:
  // LastAircraftClass and LastSquadron are the highest indexes filled, 2 and 5.
  void SetUp() override {
    form.LastAircraftClass = 2;
    Type(0, "F4U1C", "F4U-1C", "");
    Type(1, "A6M5", "A6M5", ", 1x250");
    Type(2, "F6F5", "F6F-5", "");
    form.LastSquadron = 5;
    Squadron(0, "F4U1C", "1", "6", "1");
    Squadron(1, "A6M5", "2", "8", "1");
    Squadron(2, "A6M5", "1", "4", "1");
    Squadron(3, "F6F5", "1", "5", "0");   // not flyable by players
    Squadron(4, "F4U1C", "1", "0", "1");  // no planes
    Squadron(5, "F4U1C", "1", "3", "1");
    form.SCTimeLimitBox.Text = "45 Minutes";
    form.StaticPlaneCountBox.Text = "No";
  }
  // BannedPayload follows the plane count on the type's line, as ", 1x250" does for A6M5.
  void Type(int i, const char* name, const char* game_name, const char* banned) {
    form.AircraftClassTable[i].ClassName = name;
    form.AircraftClassTable[i].ClassGameName = game_name;
    form.AircraftClassTable[i].BannedPayload = banned;
  }
  // PlanesFlight is the number of planes a flyable squadron adds to its side. SquadronClass is
  // written as a flight's class line, and the output names it by the matching type's
  // ClassGameName.
  void Squadron(int i, const char* type, const char* side, const char* planes,
                const char* flyable) {
    SquadronEntry& squadron = form.SquadronTable[i];
    squadron.SquadronName = "S" + std::to_string(i);
    squadron.SquadronClass = std::string("Class air.") + type;
    squadron.SquadronArmy = side;
    squadron.PlanesFlight = planes;
    squadron.SquadronFlyable = flyable;
  }
  TestWorld world;
  TMainForm& form = *world.form;
};

TEST_F(ServerSettingsTest, EachSideListsTheTypesItsPlayersMayFly) {
  // Side 1 counts the flyable F4U1C squadrons S0 and S5, 6 plus 3, as F4U-1C=9, and S2 as A6M5=4.
  // S3 is not flyable, so F6F-5 is absent, and S4 adds 0. Side 2 has S1's 8. Planes and Pilots are
  // each side's total, 13 and 8, and the types follow the type table's order.
  EXPECT_EQ(ServerSettingsText(form),
            "[Common]\r\nTimeLimit=45\r\nCountStaticPlanes=0\r\n\r\n"
            "[PlanesArmy1]\r\nF4U-1C=9\r\nA6M5=4, 1x250\r\n\r\n"
            "[PlanesArmy2]\r\nA6M5=8, 1x250\r\n\r\n"
            "[Army1]\r\nPlanes=13\r\nPilots=13\r\n\r\n"
            "[Army2]\r\nPlanes=8\r\nPilots=8\r\n");
}

TEST_F(ServerSettingsTest, TimeLimitAndStaticPlanes) {
  struct Case {
    const char* limit;
    const char* count_static;
    const char* common;
  };
  // "No Time Limit" drops the TimeLimit line, and any other limit gives its number of minutes. Yes
  // and No give 1 and 0.
  const Case cases[] = {
      {"1 Minute", "Yes", "[Common]\r\nTimeLimit=1\r\nCountStaticPlanes=1\r\n\r\n"},
      {"No Time Limit", "Yes", "[Common]\r\nCountStaticPlanes=1\r\n\r\n"},
      {"240 Minutes", "No", "[Common]\r\nTimeLimit=240\r\nCountStaticPlanes=0\r\n\r\n"},
  };
  for (const Case& c : cases) {
    form.SCTimeLimitBox.Text = c.limit;
    form.StaticPlaneCountBox.Text = c.count_static;
    EXPECT_TRUE(ServerSettingsText(form).starts_with(std::string(c.common) + "[PlanesArmy1]"))
        << c.limit;
  }
}

TEST_F(ServerSettingsTest, TheFileLiesBesideTheMissionWhenTheServerToolIsUsed) {
  // The game folder has a dot in its name, and the settings file still takes the mission's name
  // with .ini.
  const std::string game = world.program_folder.Path() + "game.mission/";
  fs::create_directories(game + "Missions/Net/dogfight");
  form.GameFolder = game;
  form.Dogfight.Checked = true;
  // With the server tool in use and the server active, the settings go to dusk.ini beside
  // dusk.mis.
  form.SCUseBox.Text = "Yes";
  form.ServerActive = "True";
  form.DogfightMissionName = "dusk";
  form.MissionFileText = kMission;
  PassGuard guard(form, "Pass 1");
  InstallMission(form, 1, guard);
  guard.Commit();
  const std::string folder = "game.mission/Missions/Net/dogfight/Tavrek/";
  EXPECT_EQ(world.program_folder.Read(folder + "dusk.ini"), ServerSettingsText(form));
  EXPECT_EQ(world.program_folder.Read(folder + "dusk.mis"), kMission);
}

TEST(ServerSettingsPath, OnlyTheExtensionChanges) {
  // Only the last extension is replaced, whatever its case: a.mis.b.MIS becomes a.mis.b.ini, and
  // dotted folders keep their dots.
  EXPECT_EQ(ServerSettingsPath("C:\\IL2.mission\\Missions\\Net\\dogfight\\Tavrek\\a.mis"),
            "C:\\IL2.mission\\Missions\\Net\\dogfight\\Tavrek\\a.ini");
  EXPECT_EQ(ServerSettingsPath("/games/a.mis.b.MIS"), "/games/a.mis.b.ini");
}

TEST(DogfightMissionName, OnlyAPlainFileNameIsTaken) {
  // Blanks and inner dots are allowed.
  for (const char* good : {"okinawa_dusk", "Kerama 2", "a.b"}) {
    EXPECT_TRUE(IsPlainMissionName(good)) << good;
  }
  // Refused: empty names, "." and "..", anything with a path separator or a drive colon, the
  // wildcard, pipe and quote characters, and line breaks.
  for (const char* bad :
       {"", ".", "..", "..\\x", "a/b", "C:x", "a*", "a?", "a|b", "a\"b", "line\r\n"}) {
    EXPECT_FALSE(IsPlainMissionName(bad)) << bad;
  }
}

TEST(CareerList, ItsFormsAndTheGeneratorListKept) {
  // Side and nation fill the campaign and awards class names. With an empty generator line, the
  // text matches CareerList("").
  EXPECT_EQ(CareerListText("", "Red", "RU"), CareerList(""));
  EXPECT_TRUE(CareerListText("ExecGenerator C:\\Tavrek\\tavrek.exe", "Blue", "DE")
                  .starts_with("[Main]\r\nExecGenerator C:\\Tavrek\\tavrek.exe\r\n"
                               "Class il2.game.campaign.CampaignBlue\r\n"
                               "awardsClass il2.game.campaign.AwardsDEfighter\r\n\r\n[list]\r\n"));
  // Only the end-mission entry and the program's own mission go; the new one comes before it.
  EXPECT_EQ(GeneratorCareerListText(
                {"[list]", "Legend.mis", "  END.MIS", "TavrekMission.mis", "194504060.mis", "end"},
                "194504070.mis"),
            "[list]\r\nLegend.mis\r\n194504060.mis\r\n194504070.mis\r\ntavrekmission.mis");
  // With no lines and no new name, only the program's own mission is written, lowercased and with
  // no CR LF after it. End entries are dropped with or without .mis, in any case and at any
  // indent.
  EXPECT_EQ(GeneratorCareerListText({}, ""), "tavrekmission.mis");
}

}  // namespace

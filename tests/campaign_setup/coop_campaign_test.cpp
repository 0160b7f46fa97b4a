// The co-op campaign run the game starts in place of its co-op generator, and the co-op
// campaign's conf.dat: its choices taken into the squadrons and kept in step with them.

#include "campaign_setup/coop_campaign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/batch_driver.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/text.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/file_tree.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace fs = std::filesystem;

namespace {

// The argument is the path the game passes, in lower case, while kCoopFolder is the folder on disk
// below the program folder in mixed case, which is why the tests compare folders with SameFolder
// and not as text.
constexpr const char* kCoopParameter = "missions/net/ngen/Tavrek_Okinawa/conf.dat";
constexpr const char* kCoopFolder = "game/Missions/Net/NGen/Tavrek_Okinawa/";

// The conf.dat the game writes for a co-op campaign of the Okinawa battle.
std::string CoopConfText(const std::string& data_line = "Okinawa45.mis") {
  // The lines are joined with CR LF. "USMC_VMF_311z00" and "USMC_VMF_311z01" are the squadron
  // USMC_VMF_311z0 with one wing digit and "USN_VF_83A00" is USN_VF_83A0 with one, while
  // "USN_VF_83A000" carries two extra digits. The failure cases pass another data_line to name a
  // battle the campaign list lacks.
  return JoinLinesCrLf({"[$select]",
                        "DiD Immortal",
                        "USMC_VMF_311z00 rnd",
                        "USMC_VMF_311z01 all",
                        "USN_VF_83A00 nvr",
                        "USN_VF_83A000 all",
                        "[$missions]",
                        "[$locale]",
                        "name Tavrek Okinawa45",
                        "note Okinawa: 1945",
                        "[$data]",
                        data_line,
                        "lang=English,USSR",
                        "[DiD]",
                        "  DiDmode     Dead is Dead",
                        "  Immortal    Immortal Warriors",
                        "[USN_VF_83A00]",
                        "  rnd Spawn: Random",
                        "  all Spawn: Yes",
                        "  nvr Spawn: No"});
}

// The lines of the squadron's block in a squadrons.tavrek text.
std::vector<std::string> Block(const std::string& file_text, const std::string& squadron) {
  // The block is the header line and at most seven lines after it; std::min keeps the end inside
  // the text when the header is near its end.
  const std::vector<std::string> lines = SplitTextLines(file_text);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Only a whole line "[name]" counts as the header, so a longer name that starts with the same
    // text is not taken.
    if (lines[i] == "[" + squadron + "]") {
      return {lines.begin() + static_cast<long>(i),
              lines.begin() + static_cast<long>(std::min(i + 8, lines.size()))};
    }
  }
  // An absent squadron yields no lines, so BlockHolds returns false for it.
  return {};
}

// True when any line of the squadron's block holds part anywhere in it, as a substring.
bool BlockHolds(const std::string& file_text, const std::string& squadron,
                const std::string& part) {
  for (const std::string& line : Block(file_text, squadron)) {
    if (Contains(line, part)) return true;
  }
  return false;
}

class CoopRunTest : public ::testing::Test {
 protected:
  // The parameter is the second command-line argument, so derived fixtures can start the program
  // with another path.
  explicit CoopRunTest(std::string parameter = kCoopParameter)
      : world({"tavrek", std::move(parameter)}) {
    SetOptionDefaults(Form());
    InstallSample(world);
    // A fixed seed makes the random steps of generation repeat from run to run.
    Form().Rand.SetSeed(19450401);
    Form().NGenBoot.Checked = true;
    // Death starts ticked so that the first test can see the conf.dat's "DiD Immortal" untick it.
    Form().Death.Checked = true;
  }
  TMainForm& Form() { return *world.form; }
  // With no name this is the co-op folder itself, ending in a slash.
  std::string CoopPath(const std::string& name = "") const {
    return world.program_folder.Path() + kCoopFolder + name;
  }

  TestWorld world;
};

TEST_F(CoopRunTest, TheGamesStartCreatesTheCampaignFromConfDatAndGeneratesItsMission) {
  world.program_folder.Write(std::string(kCoopFolder) + "conf.dat", CoopConfText());
  // Files of the campaign active before that no co-op campaign may take over.
  const std::string active = SampleCampaignFolder(world);
  // These two files are written into the campaign that was active before the run; the checks below
  // expect neither of them to show up in the co-op folder.
  world.program_folder.Write("campaign/Okinawa45/keepsquadrons.tavrek", "[Other0]\r\n");
  world.program_folder.Write("campaign/Okinawa45/notes.txt", "not the co-op campaign's");

  // ChkParams reads the command-line parameter and runs the whole co-op start: it creates the
  // campaign, generates a mission and ends the application.
  ChkParams(Form());

  EXPECT_FALSE(Form().Application.Failed()) << Form().ErrorText;
  // The run must end the application after writing the mission and must not fail.
  EXPECT_TRUE(Form().Application.Terminated());
  EXPECT_TRUE(world.dialogs->shown.empty());
  EXPECT_TRUE(SameFolder(Form().GameCampaignFolder, CoopPath()));
  EXPECT_TRUE(SameFolder(Form().CampaignFolder, CoopPath()));
  EXPECT_TRUE(Form().Coop.Checked);
  EXPECT_FALSE(Form().Death.Checked);  // "DiD Immortal"
  for (const char* file : {"squadrons.tavrek", "columns.tavrek", "stationary.tavrek",
                           "campaign.tavrek", "pilot.tavrek", "tavrekmission.mis"}) {
    EXPECT_TRUE(FileExists(CoopPath(file))) << file;
  }
  EXPECT_FALSE(FileExists(CoopPath("keepsquadrons.tavrek")));
  EXPECT_FALSE(FileExists(CoopPath("notes.txt")));

  // The spawn choices: a later "all" beats "rnd"; "USN_VF_83A000" is no wing of USN_VF_83A0.
  const std::string squadrons =
      world.program_folder.Read(std::string(kCoopFolder) + "squadrons.tavrek");
  // Each spawn state is twelve characters wide, so "Active True " ends in a space to match "Active
  // False" and "Active Never".
  EXPECT_TRUE(BlockHolds(squadrons, "USMC_VMF_311z0", "Active True ")) << squadrons;
  // The "nvr" line sets the state; the "all" on USN_VF_83A000 must not reach this squadron.
  EXPECT_TRUE(BlockHolds(squadrons, "USN_VF_83A0", "Active Never")) << squadrons;

  // The new mission is listed in the campaign's conf.dat before its [$locale] line.
  const std::vector<std::string> conf = ReadTextLines(CoopPath("conf.dat"));
  const auto locale = std::find(conf.begin(), conf.end(), "[$locale]");
  // This guards the step back to the line before: if "[$locale]" were the first line, locale - 1
  // would fall before the vector.
  ASSERT_NE(locale, conf.begin());
  EXPECT_TRUE(StartsWith(*(locale - 1), "  194504")) << *(locale - 1);
  EXPECT_TRUE(EndsWith(*(locale - 1), ".mis"));
}

// A squadrons.tavrek in the co-op folder marks the campaign as running, so NGenCampaign only
// selects it: no file below the folder changes and DayStep is 1.
TEST_F(CoopRunTest, ARunningCampaignIsOnlySelected) {
  world.program_folder.Write(std::string(kCoopFolder) + "conf.dat", CoopConfText());
  world.program_folder.Write(std::string(kCoopFolder) + "squadrons.tavrek", "running");
  const FileTree before = FilesBelow(CoopPath());
  NGenCampaign(Form());
  EXPECT_TRUE(ChangedPaths(before, FilesBelow(CoopPath())).empty());
  EXPECT_TRUE(SameFolder(Form().GameCampaignFolder, CoopPath()));
  EXPECT_TRUE(Form().Coop.Checked);
  EXPECT_EQ(Form().DayStep, 1);
}

// The block the game writes to its event log for a co-op mission flown on a day of January.
std::string FlownBlock(int day) {
  // The day goes into both the stamp and the mission name: day 1 gives the mission 194504010.mis,
  // so each day's block names a different mission.
  const std::string stamp = "[Jan " + std::to_string(day) + ", 2027 08:00:00]";
  return JoinLinesCrLf({stamp + " Mission: Net/NGen/Tavrek_Okinawa/1945040" + std::to_string(day) +
                            "0.mis is Playing",
                        "[08:00:00] Mission BEGIN", "[08:30:00] Mission END"});
}

// Each start of a running campaign comes after a mission flown: the mark of the missions
// scored stays on the one before, so the pipeline scores the new one.
TEST_F(CoopRunTest, ARunningCampaignLeavesTheMissionJustFlownToBeScored) {
  world.program_folder.Write(std::string(kCoopFolder) + "conf.dat", CoopConfText());
  world.program_folder.Write(std::string(kCoopFolder) + "squadrons.tavrek", "running");
  world.program_folder.Write(std::string(kCoopFolder) + "log.tavrek", FlownBlock(1));
  // log.tavrek holds only the first block, but the game's event log holds two; with LogFileDate on
  // the first block's stamp, the mark must stay there so that the second mission is still scored.
  world.program_folder.Write("game/eventlog.lst", FlownBlock(1) + FlownBlock(2));
  Form().CampaignFolder = CoopPath();
  Form().LogFileName = "eventlog.lst";
  Form().LogFileDate = "[Jan 1, 2027 08:00:00]";
  NGenCampaign(Form());
  EXPECT_EQ(Form().LogFileDate, "[Jan 1, 2027 08:00:00]");
}

// One failure case: the test name, the conf.dat text (or none), and a part of the ErrorText the
// run must set.
struct CoopFailure {
  const char* name;
  const char* conf;  // nullptr: no conf.dat
  const char* error_part;
};

class CoopRunFailure : public CoopRunTest, public ::testing::WithParamInterface<CoopFailure> {};

TEST_P(CoopRunFailure, StopsTheRunWithItsMessageAndCreatesNothing) {
  const bool has_conf = GetParam().conf != nullptr;
  if (has_conf) world.program_folder.Write(std::string(kCoopFolder) + "conf.dat", GetParam().conf);
  const FileTree before = FilesBelow(world.program_folder.Path() + "game", {"tavrek.ini"});
  // ADD_FAILURE is reached only when NGenCampaign returns without throwing.
  try {
    NGenCampaign(Form());
    ADD_FAILURE() << "no error";
  } catch (const ProgramError& error) {
    // The check is on the form's ErrorText; the exception's own text is printed only when the
    // check fails.
    EXPECT_TRUE(Contains(Form().ErrorText, GetParam().error_part)) << error.what();
  }
  // After any failure the co-op folder has no squadrons file, the conf.dat is unchanged byte for
  // byte, and no dialog was shown.
  EXPECT_FALSE(FileExists(CoopPath("squadrons.tavrek")));
  if (has_conf) {
    EXPECT_EQ(world.program_folder.Read(std::string(kCoopFolder) + "conf.dat"), GetParam().conf);
  }
  EXPECT_TRUE(world.dialogs->shown.empty());
}

// Every line is as in a good conf.dat except the data line, which names a battle the campaign list
// lacks.
const std::string kUnknownBattle = CoopConfText("Midway42.mis");
// The select part is there but there is no "[$data]" line at all.
const std::string kNoData = "[$select]\r\nDiD DiDmode\r\n[$missions]\r\n[$locale]\r\n";
// The text breaks off in the middle of the "[$data]" marker.
const std::string kTruncated = "[$select]\r\nUSN_VF_83A00 rnd\r\n[$da";
// The explicit length keeps the embedded NUL bytes, where the C-string constructor would stop; 15
// bytes end right after "[$data]".
const std::string kGarbage = std::string("\x7f\x45LF\x01\x00\x00\x1a[$data]\r\nx", 15);

INSTANTIATE_TEST_SUITE_P(
    Cases, CoopRunFailure,
    ::testing::Values(CoopFailure{"NoConfDat", nullptr, "No CONF.DAT File."},
                      CoopFailure{"NoDataPart", kNoData.c_str(),
                                  "No Tavrek Campaign of that type."},
                      CoopFailure{"Truncated", kTruncated.c_str(), "names no battle"},
                      CoopFailure{"Garbage", kGarbage.c_str(), "No Tavrek Campaign of that type."},
                      CoopFailure{"UnknownBattle", kUnknownBattle.c_str(),
                                  "The campaign list has no battle Midway42."}),
    [](const auto& info) { return std::string(info.param.name); });

class CoopRunOutsideTheGame : public CoopRunTest {
 protected:
  CoopRunOutsideTheGame()
      : CoopRunTest("missions/net/ngen/tavrek/../../../../../escape/conf.dat") {}
};

TEST_F(CoopRunOutsideTheGame, APathLeavingTheGameFolderIsRefused) {
  EXPECT_THROW(NGenCampaign(Form()), ProgramError);
  EXPECT_FALSE(fs::exists(world.program_folder.Path() + "escape"));
  EXPECT_TRUE(Contains(Form().ErrorText, "names no folder below the game folder"));
}

// A co-op campaign in the game's co-op folder, loaded as the pipeline has it.
class CoopConfTest : public CoopRunTest {
 protected:
  // The sample campaign is copied into the co-op folder so that its squadrons exist there, and
  // Death starts unticked so that a "DiD DiDmode" line can be seen to tick it.
  void SetUp() override {
    fs::create_directories(CoopPath());
    fs::copy(SampleCampaignFolder(world), CoopPath(), fs::copy_options::recursive);
    Form().CampaignFolder = Form().GameCampaignFolder = CoopPath();
    Form().Coop.Checked = true;
    Form().Death.Checked = false;
  }
  void WriteConf(const std::string& text) {
    world.program_folder.Write(std::string(kCoopFolder) + "conf.dat", text);
  }
  std::string Conf() { return world.program_folder.Read(std::string(kCoopFolder) + "conf.dat"); }
  // Searches indexes 0 to LastSquadron inclusive and returns -1 when the name is absent, so the
  // tests check the index with ASSERT_GE before they use it.
  int IndexOf(const std::string& name) {
    for (int s = 0; s <= Form().LastSquadron; ++s) {
      if (Form().SquadronTable[s].SquadronName == name) return s;
    }
    return -1;
  }
};

TEST_F(CoopConfTest, TheChoicesBecomeTheSquadronsStateAndAreSaved) {
  // "USN_VT_83A000" is USN_VT_83A0 with two extra digits, so its "rnd" must not reach that
  // squadron; that is why its state must not become "Active False".
  WriteConf(JoinLinesCrLf({"[$select]", "DiD DiDmode", "USMC_VMF_311z00 rnd", "USMC_VMF_311z01 all",
                           "USN_VF_83A00 nvr", "USN_VT_83A000 rnd", "[$data]", "Okinawa45"}));
  NGenConfLoad(Form());  // loads the squadrons itself when none are loaded
  EXPECT_TRUE(Form().Death.Checked);
  ASSERT_GE(IndexOf("USN_VT_83A0"), 0);
  // The squadron's two wings give "rnd" and then "all", and the later "all" sets the state.
  EXPECT_EQ(Form().SquadronTable[IndexOf("USMC_VMF_311z0")].SquadronActive, "Active True ");
  EXPECT_EQ(Form().SquadronTable[IndexOf("USN_VF_83A0")].SquadronActive, "Active Never");
  EXPECT_NE(Form().SquadronTable[IndexOf("USN_VT_83A0")].SquadronActive, "Active False");
  const std::string saved =
      world.program_folder.Read(std::string(kCoopFolder) + "squadrons.tavrek");
  EXPECT_TRUE(BlockHolds(saved, "USN_VF_83A0", "Active Never"));
}

TEST_F(CoopConfTest, AConfDatWithoutItsSelectPartIsRefusedAndKept) {
  const std::string garbage = "\x01\x02 no sections here\r\n[$data";
  WriteConf(garbage);
  // The squadrons are loaded first, so squadrons.tavrek exists and can be compared after the
  // refused load.
  SquadronList(Form(), "OFF");
  const std::string squadrons_before =
      world.program_folder.Read(std::string(kCoopFolder) + "squadrons.tavrek");
  EXPECT_THROW(NGenConfLoad(Form()), ProgramError);
  EXPECT_EQ(Conf(), garbage);
  EXPECT_EQ(world.program_folder.Read(std::string(kCoopFolder) + "squadrons.tavrek"),
            squadrons_before);
}

TEST_F(CoopConfTest, SquadronChangesKeepTheConfDatInStep) {
  WriteConf(CoopConfText());
  SquadronList(Form(), "OFF");
  const int s = IndexOf("USN_VF_83A0");
  ASSERT_GE(s, 0);
  const std::string old_name = Form().SquadronTable[s].SquadronFullName.str();
  // The table already holds the new name when UpdateNGenConf runs; the old short name and the old
  // full name are passed to it.
  Form().SquadronTable[s].SquadronName = "USN_VF_83A2";
  UpdateNGenConf(Form(), s, "USN_VF_83A0", old_name, "Rename");
  std::string conf = Conf();
  // The wing digit is kept: "USN_VF_83A00 nvr" becomes "USN_VF_83A20 nvr", and the option block
  // header is renamed the same way.
  EXPECT_TRUE(Contains(conf, "\r\nUSN_VF_83A20 nvr\r\n")) << conf;
  EXPECT_TRUE(Contains(conf, "\r\nUSN_VF_83A000 all\r\n")) << conf;  // another squadron's
  EXPECT_TRUE(Contains(conf, "\r\n[USN_VF_83A20]\r\n")) << conf;

  UpdateNGenConf(Form(), s, "USN_VF_83A2", "", "Add");
  conf = Conf();
  // Add puts the select entry right before "[$missions]" and the locale entry right before
  // "[$data]"; its "(3)" is one more than the last digit of USN_VF_83A2.
  EXPECT_TRUE(Contains(conf, "\r\n  USN_VF_83A2\r\n[$missions]\r\n")) << conf;
  EXPECT_TRUE(Contains(conf, " (3)\r\n[$data]\r\n")) << conf;

  UpdateNGenConf(Form(), s, "USN_VF_83A2", "", "Remove");
  conf = Conf();
  // Remove takes out every line naming the squadron, but the other squadron's line and the [DiD]
  // option block stay.
  EXPECT_FALSE(Contains(conf, "USN_VF_83A2")) << conf;
  EXPECT_TRUE(Contains(conf, "\r\nUSN_VF_83A000 all\r\n")) << conf;
  EXPECT_TRUE(Contains(conf, "\r\n[DiD]\r\n")) << conf;
}

TEST_F(CoopConfTest, OutsideACoopFolderOrOnABrokenFileNothingIsWritten) {
  const std::string broken = "[$select]\r\nUSN_VF_83A00 nvr\r\n";
  WriteConf(broken);
  SquadronList(Form(), "OFF");
  // The broken file has no "[$missions]", "[$locale]" or "[$data]" markers, so Add throws and
  // leaves the file as it was.
  EXPECT_THROW(UpdateNGenConf(Form(), 1, "USN_VF_83A0", "", "Add"), ProgramError);
  EXPECT_EQ(Conf(), broken);

  // With the campaign folder outside the co-op folder, Remove neither throws nor writes the
  // conf.dat found there.
  Form().CampaignFolder = SampleCampaignFolder(world);
  world.program_folder.Write("campaign/Okinawa45/conf.dat", broken);
  UpdateNGenConf(Form(), 1, "USN_VF_83A0", "", "Remove");
  EXPECT_EQ(world.program_folder.Read("campaign/Okinawa45/conf.dat"), broken);
}

}  // namespace

// Master missions as the game's mission editor writes them: flight sections read by their keys,
// whatever order the per-plane lines stand in and whatever keys follow the loadout.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/aircraft_classes.h"
#include "campaign_data/option_defaults.h"
#include "campaign_setup/master_mission_reader.h"
#include "campaign_setup/mission_import.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::HasSubstr;

std::string EditorFormMission() {
  return ReadFileBytes(FixturesFolder() + "master_mission/editor_form.mis");
}

// Every LF made CR LF.
std::string WithCrLf(const std::string& text) {
  std::string result;
  for (const char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(MasterMissionImport, TheEditorsFormImportsWithSquadronsSkinsRadioAndGroups) {
  TestWorld world;
  SetOptionDefaults(*world.form);
  InstallSample(world);
  TMainForm& form = *world.form;
  const std::string folder = form.ProgramFolder + "Import\\";
  ASSERT_TRUE(ForceDirectories(folder));
  form.CampaignFolder = folder;
  form.CampaignDataFolder = form.ProgramFolder + "data\\";
  LoadPlaneInfo(form);
  form.DefaultNation.Text = "US Marines";
  const std::string mission = world.program_folder.Write("editor_form.mis", EditorFormMission());

  ImportData(form, mission);

  const std::string squadrons = JoinLinesCrLf(
      {// Flyable fighters, after the player's squadron.
       "[Player Squadron]", "  Planes 16/16-0+4", "  Skill 1", "  Class air.F4F4",
       "  Active True  AI False", "  1default.bmp", "  Unknown", "  Radio", "[USMC_VMF_311z0]",
       "  Planes 16/16-0+0", "  Skill 2", "  Class air.F4U1C", "  Active False AI False",
       "  0VMF-311.bmp", "  Unknown", "  Radio", "[IJA_F_S_19z0]", "  Planes 8/8-0+0", "  Skill 3",
       "  Class air.KI_84_IA", "  Active False AI True", "  1default.bmp", "  Unknown", "  Radio",
       // The other flyable types.
       "[USN_VT_83A0]", "  Planes 12/12-0+0", "  Skill 1", "  Class air.TBF1C",
       "  Active False AI True", "  1VT-83.bmp", "  Unknown", "  NoRadio",
       // Types nobody flies and types the class table does not know.
       "[IJN_AG_721z0]", "  Planes 4/4-0+0", "  Skill 1", "  Class air.G4M2E",
       "  Active False AI True", "  1default.bmp", "  Unknown", "  Radio", "[USA_RS_082z0]",
       "  Planes 4/4-0+0", "  Skill 2", "  Class air.P_51D20NA_RECON", "  Active False AI False",
       "  1F-6D.bmp", "  Unknown", "  NoRadio"});
  EXPECT_EQ(ReadFileBytes(folder + "squadrons.tavrek"), squadrons);
  EXPECT_THAT(form.ErrorText, HasSubstr("Master mission line 91: the flight USN_VF_83A00 has no "
                                        "Class line; it is left out."));
  EXPECT_THAT(form.ErrorText, HasSubstr("Master mission line 110: the flight IJA_F_C_18z00 has "
                                        "no Planes line; it is left out."));
  EXPECT_THAT(ReadFileBytes(folder + "columns.tavrek"), HasSubstr("1_Chief"));
  EXPECT_EQ(ReadFileBytes(folder + "cameras.tavrek"),
            "[StaticCamera]\r\n  52200 96300 100 1\r\n\r\n");
}

TEST(MasterMissionImport, TheFlightListsHeaderAndTheLineEndsChangeNothing) {
  const MasterMissionTypes types;
  const std::string text = EditorFormMission();
  const MasterMission as_written = ReadMasterMission(TextLines(text), types);
  ASSERT_EQ(as_written.squadron_count, 5);
  for (const std::string& variant : {Replaced(text, "[Wing]", "[WING]"), WithCrLf(text),
                                     WithCrLf(Replaced(text, "[Wing]", "[wing]"))}) {
    const MasterMission read = ReadMasterMission(TextLines(variant), types);
    EXPECT_EQ(read.squadron_groups, as_written.squadron_groups);
    EXPECT_EQ(read.skipped_blocks, as_written.skipped_blocks);
  }
}

// One flight section, its waypoint section's first line, and the block it gives (or the reason
// it is left out).
struct FlightCase {
  const char* name;
  std::vector<std::string> flight_lines;
  std::string first_waypoint;
  std::vector<std::string> block;  // the block's lines 2, 3, 5, 6 and 8
  std::string left_out;
};

void PrintTo(const FlightCase& c, std::ostream* os) {
  *os << c.name;
}

class FlightSectionTest : public ::testing::TestWithParam<FlightCase> {};

TEST_P(FlightSectionTest, GivesItsSquadronBlock) {
  const FlightCase& c = GetParam();
  MasterMissionTypes types;
  types.aircraft["F6F5"].push_back({"1", "1"});
  std::vector<std::string> lines{"[Wing]", "  VF_20"};
  lines.push_back("[VF_20]");
  lines.insert(lines.end(), c.flight_lines.begin(), c.flight_lines.end());
  lines.insert(lines.end(), {"[VF_20_Way]", c.first_waypoint, "  LANDING 1.00 2.00 0 0 &0"});
  const MasterMission mission = ReadMasterMission(TextLines(JoinLinesCrLf(lines)), types);
  if (!c.left_out.empty()) {
    EXPECT_EQ(mission.squadron_count, 0);
    EXPECT_EQ(mission.skipped_blocks,
              std::vector<std::string>{"Master mission line 3: the flight VF_20 " + c.left_out +
                                       "; it is left out."});
    return;
  }
  ASSERT_EQ(mission.squadron_count, 1) << mission.skipped_blocks.front();
  const std::vector<std::string>& b = c.block;
  EXPECT_EQ(mission.squadron_groups[0], JoinLinesCrLf({"[VF_2]", b[0], b[1], "  Class air.F6F5",
                                                       b[2], b[3], "  Unknown", b[4]}));
}

const char* const kTakeOff = "  TAKEOFF 1.00 2.00 0 0 &0";
const char* const kClass = "  Class air.F6F5";
const char* const kFuel = "  Fuel 100";
const char* const kWeapons = "  weapons default";

INSTANTIATE_TEST_SUITE_P(
    MasterMission, FlightSectionTest,
    ::testing::Values(
        FlightCase{"PerPlaneSkills",
                   {"  Planes 4", "  Skill0 2", "  Skill1 1", "  Skill2 1", "  Skill3 0", kClass,
                    kFuel, kWeapons},
                   kTakeOff,
                   {"  Planes 16/16-0+0", "  Skill 2", "  Active False AI False", "  1default.bmp",
                    "  Radio"},
                   ""},
        FlightCase{
            "SkinWithMarkingsOff",
            {"  Planes 2", "  Skill 1", "  skin0 camo.bmp", "  numberOn0 0", kClass, kFuel,
             kWeapons},
            kTakeOff,
            {"  Planes 8/8-0+0", "  Skill 1", "  Active False AI False", "  0camo.bmp", "  Radio"},
            ""},
        FlightCase{
            "SkinWithoutMarkingsLine",
            {"  Planes 1", "  Skill 3", "  skin0 camo.bmp", kClass, kFuel, kWeapons},
            kTakeOff,
            {"  Planes 4/4-0+0", "  Skill 3", "  Active False AI False", "  1camo.bmp", "  Radio"},
            ""},
        FlightCase{
            "KeysAfterTheLoadout",
            {"  Planes 4", "  Skill 2", kClass, kFuel, kWeapons, "  StartTime 10", "  OnlyAI 1"},
            "  TAKEOFF 1.00 2.00 0 0 &1",
            {"  Planes 16/16-0+0", "  Skill 2", "  Active False AI True", "  1default.bmp",
             "  NoRadio"},
            ""},
        FlightCase{"NoSkillLine",
                   {"Planes 3", "  pilot0 x.bmp", "\tClass air.F6F5", kFuel, kWeapons},
                   kTakeOff,
                   {"  Planes 12/12-0+0", "  Skill 1", "  Active False AI False", "  1default.bmp",
                    "  Radio"},
                   ""},
        FlightCase{"NoPlanes", {"  Skill 2", kClass}, kTakeOff, {}, "has no Planes line"},
        FlightCase{"NoClass", {"  Planes 4", "  Skill 2"}, kTakeOff, {}, "has no Class line"},
        FlightCase{"PlanesWithoutANumber",
                   {"  Planes four", kClass},
                   kTakeOff,
                   {},
                   "holds no number of planes"}),
    [](const ::testing::TestParamInfo<FlightCase>& info) { return std::string(info.param.name); });

}  // namespace

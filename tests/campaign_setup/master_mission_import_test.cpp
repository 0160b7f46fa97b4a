// Master missions as the game's mission editor writes them: flight sections read by their keys,
// whatever order the per-plane lines stand in and whatever keys follow the loadout.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/aircraft_classes.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/option_defaults.h"
#include "campaign_setup/master_mission_reader.h"
#include "campaign_setup/mission_import.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The fixture is read as raw bytes, so its line ends reach the reader unchanged.
std::string EditorFormMission() {
  return ReadFileBytes(FixturesFolder() + "master_mission/editor_form.mis");
}

// Every LF made CR LF.
std::string WithCrLf(const std::string& text) {
  // A "\n" already preceded by '\r' would become "\r\r\n", so the input must use bare LF. For
  // example, "a\nb" becomes "a\r\nb".
  std::string result;
  for (const char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

// Only the first occurrence is replaced, and text without `from` comes back unchanged. For
// example, Replaced("[Wing]x[Wing]", "[Wing]", "[WING]") gives "[WING]x[Wing]".
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The import writes squadrons.tavrek, columns.tavrek and cameras.tavrek into the campaign folder.
// Each flight it leaves out is logged to ErrorText with its 1-based line in the mission file.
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

  // The expected squadron file is joined with CR LF. The Planes field shows four times the
  // flight's plane count, the scale the reader tests below bear out: a flight of 2 becomes 8/8.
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

// An import replaces the campaign's files whole: the mark of the flight the campaign it replaces
// scored last goes with them, and the record it writes carries the program folder's mark, which
// the making of a campaign sets to the event log's last flight.
TEST(MasterMissionImport, TheReplacedCampaignsScoredMarkGoesWithIt) {
  // An older LogFileDate section is put into the sample record and loaded by CampaignInfo, then a
  // newer date is set on the form. After the import, only the newer date may remain in the record.
  TestWorld world;
  SetOptionDefaults(*world.form);
  InstallSample(world);
  TMainForm& form = *world.form;
  const std::string folder = SampleCampaignFolder(world);
  std::string record = ReadFileBytes(folder + "campaign.tavrek");
  // The record must contain "[Mission]", because the older date is inserted right before it.
  record.insert(record.find("[Mission]"), "[LogFileDate]\r\n[Dec 7, 2026 10:00:00]\r\n\r\n");
  WriteTextFile(folder + "campaign.tavrek", record);
  form.CampaignFolder = folder;
  CampaignInfo(form);
  form.LogFileDate = "[Dec 8, 2026 14:00:00]";
  const std::string mission = world.program_folder.Write("editor_form.mis", EditorFormMission());

  ImportData(form, mission);

  const std::string imported = ReadFileBytes(folder + "campaign.tavrek");
  EXPECT_THAT(imported, HasSubstr("[LogFileDate]\r\n[Dec 8, 2026 14:00:00]\r\n\r\n"));
  EXPECT_THAT(imported, Not(HasSubstr("[Dec 7, 2026 10:00:00]")));
}

// The baseline read must give five squadrons. An upper-case list header, CR LF line ends, and a
// lower-case header with CR LF must each give the same blocks and the same log.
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

// Flights of one squadron, flights without waypoints and flight list entries without a section:
// each squadron is written once, from its first flight that gives a block, and every flight
// left out is logged in line order.
TEST(MasterMissionImport, ASquadronIsTakenFromItsFirstFlightAndEveryFlightLeftOutIsLogged) {
  MasterMissionTypes types;
  // Only F6F5 is entered in the type table here.
  types.aircraft["F6F5"].push_back({"1", "1"});
  // r0102 has no section, r0200 no waypoints; r0101 and a second section of r0100 are further
  // flights of r010; r0300 and r0401 spell their waypoints' name otherwise; r0400 is refused,
  // so r0401 gives the squadron r040.
  const std::string mission = R"([Wing]
  r0100
  r0101
  r0102
  r0200
  r0300
  r0400
  r0401
[r0100]
  Planes 2
  Class air.F6F5
[r0100_Way]
  TAKEOFF 1.00 2.00 0 0 &0
[r0101]
  Planes 4
  Class air.A6M5
[r0101_Way]
  TAKEOFF 1.00 2.00 0 0 &0
[r0200]
  Planes 2
  Class air.F6F5
[r0300]
  Planes 1
  Class air.F6F5
[r0300_WAY]
  TAKEOFF 1.00 2.00 0 0 &1
[r0400]
  Planes 9
  Class air.F6F5
[r0400_Way]
  TAKEOFF 1.00 2.00 0 0 &0
[r0401]
  Planes 3
  Class air.F6F5
[r0401_way]
  TAKEOFF 1.00 2.00 0 0 &0
[r0100]
  Planes 1
  Class air.F6F5
)";
  // The squadron name is the flight name without its last character, so r0100 gives r010 and r0401
  // gives r040.
  const MasterMission read = ReadMasterMission(TextLines(mission), types);

  EXPECT_EQ(read.squadron_count, 3);
  // This builds the eight-line block the reader writes for an F6F5 flight: four planes per plane
  // in the flight, Skill 1, the default skin, and Radio or NoRadio. r0300, whose takeoff ends in
  // &1, gets NoRadio, while the others end in &0 and get Radio.
  const auto block = [](const std::string& squadron, const std::string& planes,
                        const std::string& radio) {
    return JoinLinesCrLf({"[" + squadron + "]", "  Planes " + planes + "-0+0", "  Skill 1",
                          "  Class air.F6F5", "  Active False AI False", "  1default.bmp",
                          "  Unknown", "  " + radio});
  };
  // All three written squadrons land in group 0, in the order of the flight list.
  EXPECT_EQ(read.squadron_groups[0], block("r010", "8/8", "Radio") +
                                         block("r030", "4/4", "NoRadio") +
                                         block("r040", "12/12", "Radio"));
  EXPECT_EQ(read.squadron_groups[2], "");  // the A6M5 of r0101 is not written
  const std::string further =
      " is a further flight of the squadron r010, which is taken from "
      "the flight r0100; it is left out.";
  EXPECT_EQ(read.skipped_blocks,
            (std::vector<std::string>{
                "Master mission line 4: the flight r0102 has no section; it is left out.",
                "Master mission line 14: the flight r0101" + further,
                "Master mission line 19: the flight r0200 has no waypoint section; it is left "
                "out.",
                "Master mission line 27: the flight r0400 holds 9 planes, where a flight has 1 "
                "to 4; it is left out.",
                "Master mission line 37: the flight r0100" + further}));
}

// One flight section, its waypoint section's first line, and the block it gives (or the reason
// it is left out).
struct FlightCase {
  // A flight case: the lines of the VF_20 section, the first waypoint line, and the five expected
  // block lines that vary. A non-empty left_out is instead the reason the flight must be refused.
  const char* name;
  std::vector<std::string> flight_lines;
  std::string first_waypoint;
  std::vector<std::string> block;  // the block's lines 2, 3, 5, 6 and 8
  std::string left_out;
};

// With this overload, gtest prints the case name instead of the struct's bytes.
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
  // The fixed lines are the squadron header, the F6F5 class line and "Unknown" at position seven.
  // The case supplies the rest.
  EXPECT_EQ(mission.squadron_groups[0], JoinLinesCrLf({"[VF_2]", b[0], b[1], "  Class air.F6F5",
                                                       b[2], b[3], "  Unknown", b[4]}));
}

const char* const kTakeOff = "  TAKEOFF 1.00 2.00 0 0 &0";
const char* const kClass = "  Class air.F6F5";
const char* const kFuel = "  Fuel 100";
const char* const kWeapons = "  weapons default";

// A count that parses as a number but is outside 1 to 4 gets this message.
std::string PlanesOutOfRange(long long planes) {
  return "holds " + std::to_string(planes) + " planes, where a flight has 1 to 4";
}

// A numberOn0 of 0 turns the skin prefix to 0, and a missing one leaves it at 1. A missing Skill
// line gives Skill 1. Planes and Class are still found without indentation or with a tab. For a
// repeated key, its first value stays. 2147483647 is read as a count and refused as out of range,
// while 2147483648 is not read as a number at all.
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
        FlightCase{
            "RepeatedKeysKeepTheirFirstValue",
            {"  Planes 2", "  Skill 3", "  skin0 camo.bmp", "  numberOn0 0", kClass, "  Planes 4",
             "  Skill 0", "  skin0 plain.bmp", "  numberOn0 1", "  Class air.A6M5", kFuel,
             kWeapons},
            kTakeOff,
            {"  Planes 8/8-0+0", "  Skill 3", "  Active False AI False", "  0camo.bmp", "  Radio"},
            ""},
        FlightCase{"RepeatedPerPlaneSkillKeepsItsFirstValue",
                   {"  Planes 1", "  Skill0 3", "  Skill0 0", kClass, kFuel, kWeapons},
                   kTakeOff,
                   {"  Planes 4/4-0+0", "  Skill 3", "  Active False AI False", "  1default.bmp",
                    "  Radio"},
                   ""},
        FlightCase{"PlanesWithoutANumber",
                   {"  Planes four", kClass},
                   kTakeOff,
                   {},
                   "holds no number of planes"},
        // A flight of the game has one to four aircraft.
        FlightCase{"ZeroPlanes", {"  Planes 0", kClass}, kTakeOff, {}, PlanesOutOfRange(0)},
        FlightCase{"FivePlanes", {"  Planes 5", kClass}, kTakeOff, {}, PlanesOutOfRange(5)},
        FlightCase{"NegativePlanes", {"  Planes -1", kClass}, kTakeOff, {}, PlanesOutOfRange(-1)},
        FlightCase{"PlanesOfTheLargestWholeNumber",
                   {"  Planes 2147483647", kClass},
                   kTakeOff,
                   {},
                   PlanesOutOfRange(2147483647)},
        FlightCase{"PlanesPastAnyNumber",
                   {"  Planes 2147483648", kClass},
                   kTakeOff,
                   {},
                   "holds no number of planes"}),
    [](const ::testing::TestParamInfo<FlightCase>& info) { return std::string(info.param.name); });

}  // namespace

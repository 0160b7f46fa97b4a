/*
 * Tests how data files become section texts: BuildingList fills the form's building, house, rocket
 * and camera texts from the campaign's files, and LoadTakeoff replaces a squadron's take-off leg
 * with the body of the airfield section its home base names. AirfieldLines gives the lines of the
 * airfield file and AirfieldSections splits them once, so that a build can hand the same sections
 * to LoadTakeoff for many squadrons; one test checks that this shared path gives the same leg as
 * LoadTakeoff reading the file itself. Every case builds its own world from CampaignWorld or
 * AirfieldWorld, so no form or folder state carries from one case to the next.
 */
#include "mission_generation/mission_sections.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/text_file.h"
#include "tests/support/campaign_world.h"
#include "tests/support/installed_program.h"
#include "tests/support/test_world.h"

namespace {

// The expected texts show the rules BuildingList keeps: empty and blank-only lines are dropped,
// trailing blanks are trimmed, each kept line is given two leading blanks, and a file that is not
// written still yields its header.
TEST(BuildingList, SectionTextsFromTheCampaignsFiles) {
  CampaignWorld c;
  // Two blanks, 23 characters of "0_Static vehicles.Tank " and 300 letters make a 325-character
  // line, long enough to be cut.
  const std::string long_line = "  0_Static vehicles.Tank " + std::string(300, 'x');
  c.campaign.Write("buildings.tavrek",
                   "[Buildings]\r\n"
                   "  0_bld buildings.House$Barn 1 1200.00 3400.00 90.00\r\n"
                   "\r\n"
                   "   \r\n"
                   "  1_bld buildings.House$Church 1 1250.00 3450.00 0.00   \r\n" +
                       long_line + "\r\n");
  c.campaign.Write("houses.tavrek", "[House]\r\nHouse1 houses.Hut 1 300.00 400.00 0.00\r\n");
  c.campaign.Write("rockets.tavrek", "[Rocket]\r\nRocket1 V1 1 300.00 400.00 0.00\r\n");

  BuildingList(c.form);

  // The long line loses its first two characters and keeps the next 256, then gets two blanks
  // back: 325 characters in, 258 out.
  EXPECT_EQ(c.form.BuildingsText,
            "[Buildings]\r\n"
            "  0_bld buildings.House$Barn 1 1200.00 3400.00 90.00\r\n"
            "  1_bld buildings.House$Church 1 1250.00 3450.00 0.00\r\n"
            "  " +
                long_line.substr(2, 256) + "\r\n");
  // House lines are taken whole, the lines of the other files from their third character.
  EXPECT_EQ(c.form.HousesText, "[House]\r\n  House1 houses.Hut 1 300.00 400.00 0.00\r\n");
  EXPECT_EQ(c.form.RocketsText, "[Rocket]\r\n  cket1 V1 1 300.00 400.00 0.00\r\n");
  // No cameras file was written, so the camera text is the bare header.
  EXPECT_EQ(c.form.CamerasText, "[StaticCamera]\r\n");
  // The log holds exactly these two messages, in this order, with their wording as it stands.
  EXPECT_EQ(RunLogMessages(c.form),
            (std::vector<std::string>{"Extra Buildings and Cameras Compilation Begun.",
                                      "Extra Buildings and Cameras Complilation Completed."}));
}

// Text left from an earlier mission is replaced rather than appended to, and a header written
// without a line ending still comes out with CRLF.
TEST(BuildingList, AFileOfItsHeaderAloneOrNoFileGivesTheBareHeader) {
  CampaignWorld c;
  c.form.BuildingsText = "left from the last mission";
  c.campaign.Write("buildings.tavrek", "[Buildings]\r\n");
  c.campaign.Write("cameras.tavrek", "[StaticCamera]");
  BuildingList(c.form);
  EXPECT_EQ(c.form.BuildingsText, "[Buildings]\r\n");
  EXPECT_EQ(c.form.HousesText, "[House]\r\n");
  EXPECT_EQ(c.form.RocketsText, "[Rocket]\r\n");
  EXPECT_EQ(c.form.CamerasText, "[StaticCamera]\r\n");
}

// Three sections: the Kadena body has an indented line with trailing blanks, the Naha body a blank
// line, and the last header also holds the text "Naha_Airfield", which the last-match cases rely
// on.
const char kAirfields[] =
    "[Kadena_Airfield]\r\n"
    "TAKEOFF 43900.00 101800.00 0 0\r\n"
    "  NORMFLY 46400.00 100300.00 500.00 300.00  \r\n"
    "NORMFLY 49400.00 98800.00 1000.00 300.00\r\n"
    "[Naha_Airfield]\r\n"
    "TAKEOFF 33850.00 86400.00 0 0\r\n"
    "\r\n"
    "NORMFLY 28350.00 90400.00 1000.00 300.00\r\n"
    "[Naha_Airfield_East]\r\n"
    "TAKEOFF 34850.00 86400.00 0 0\r\n"
    "NORMFLY 36350.00 88400.00 500.00 300.00\r\n"
    "NORMFLY 38350.00 90400.00 1000.00 300.00\r\n"
    "NORMFLY 40350.00 92400.00 1500.00 300.00\r\n";

// Writes the airfield file into the program's data folder, gives squadron 1 a known leg that each
// case either keeps or sees replaced, and names squadron 2 as the squadron an escort follows.
struct AirfieldWorld : CampaignWorld {
  AirfieldWorld() {
    world.program_folder.Write("data/airfields.tavrek", kAirfields);
    SquadronEntry& squadron = form.SquadronTable[1];
    squadron.SquadronName = "VMF_3110";
    squadron.SquadronTakeOffLeg = "TAKEOFF 1000.00 2000.00";
    form.SquadronTable[2].SquadronName = "VMB_6120";
  }
  SquadronEntry& Squadron() { return form.SquadronTable[1]; }
};

TEST(LoadTakeoff, TheBaseSectionReplacesTheTakeOffLeg) {
  struct Case {
    const char* name;
    std::string base;
    int escorts;
    std::string leg;
  };
  // Each expected body line is trimmed and indented by two blanks; an escort's third line gains
  // the escorted squadron's name with 0 appended, then a blank and its index, for example
  // "VMB_6120" and 2 give " VMB_61200 2". Matching is by substring within the header, with letter
  // case counting, so "[Naha_Airfield]" finds its own header brackets and all, while a base no
  // header holds leaves the fixture's leg.
  const Case cases[] = {
      {"section of the base", "Kadena_Airfield", -1,
       "  TAKEOFF 43900.00 101800.00 0 0\r\n"
       "  NORMFLY 46400.00 100300.00 500.00 300.00\r\n"
       "  NORMFLY 49400.00 98800.00 1000.00 300.00\r\n"},
      {"an escort follows the escorted squadron's first flight from its third line",
       "Kadena_Airfield", 2,
       "  TAKEOFF 43900.00 101800.00 0 0\r\n"
       "  NORMFLY 46400.00 100300.00 500.00 300.00\r\n"
       "  NORMFLY 49400.00 98800.00 1000.00 300.00 VMB_61200 2\r\n"},
      {"the last of the sections whose name holds the base", "Naha_Airfield", -1,
       "  TAKEOFF 34850.00 86400.00 0 0\r\n"
       "  NORMFLY 36350.00 88400.00 500.00 300.00\r\n"
       "  NORMFLY 38350.00 90400.00 1000.00 300.00\r\n"
       "  NORMFLY 40350.00 92400.00 1500.00 300.00\r\n"},
      {"a blank line of the section is a line of two blanks", "[Naha_Airfield]", 2,
       "  TAKEOFF 33850.00 86400.00 0 0\r\n"
       "  \r\n"
       "  NORMFLY 28350.00 90400.00 1000.00 300.00 VMB_61200 2\r\n"},
      {"a base that no section names", "Yomitan_Airfield", -1, "TAKEOFF 1000.00 2000.00"},
      {"letter case counts", "kadena_airfield", -1, "TAKEOFF 1000.00 2000.00"},
      // Every header holds the empty text; a squadron without a base keeps its leg rather
      // than taking off from the last airfield of the file.
      {"no base", "", -1, "TAKEOFF 1000.00 2000.00"},
      {"a base of blanks", "  ", -1, "TAKEOFF 1000.00 2000.00"},
  };
  // A fresh world per case, so a leg replaced in one case can never become the input of the next.
  for (const Case& c : cases) {
    AirfieldWorld world;
    world.Squadron().SquadronHomeBase = c.base;
    world.Squadron().SquadronEscortOf = c.escorts;
    LoadTakeoff(world.form, 1);
    EXPECT_EQ(world.Squadron().SquadronTakeOffLeg, c.leg) << c.name;
  }
}

// One split of the file serves every squadron of a build: each base, asked first, again, or
// after another base, takes what a fresh read of the file gives it.
TEST(LoadTakeoff, SectionsSplitOnceGiveEveryBaseWhatAFreshReadGives) {
  // Bases are repeated, interleaved with a miss, and include "East", "" and "[", which match only
  // the last header, no base at all, and every header.
  const std::vector<std::string> bases = {"Naha_Airfield",
                                          "Kadena_Airfield",
                                          "Yomitan_Airfield",
                                          "Naha_Airfield",
                                          "East",
                                          "",
                                          "Kadena_Airfield",
                                          "[",
                                          "Naha_Airfield_East"};
  // shared keeps one set of sections for the whole loop; fresh is rebuilt for each base and reads
  // the file anew.
  AirfieldWorld shared;
  AirfieldSections sections(AirfieldLines(shared.form));
  for (const std::string& base : bases) {
    SCOPED_TRACE(base);
    AirfieldWorld fresh;
    // Both worlds get the same base, starting leg and escort setting, so any difference in the
    // result comes from the sections alone.
    for (AirfieldWorld* world : {&shared, &fresh}) {
      world->Squadron().SquadronHomeBase = base;
      world->Squadron().SquadronTakeOffLeg = "TAKEOFF 1000.00 2000.00";
      world->Squadron().SquadronEscortOf = base == "East" ? 2 : -1;
    }
    // The three-argument call uses the prepared sections; the two-argument call below gets its own
    // lines from the file.
    LoadTakeoff(shared.form, 1, sections);
    LoadTakeoff(fresh.form, 1);
    EXPECT_EQ(shared.Squadron().SquadronTakeOffLeg, fresh.Squadron().SquadronTakeOffLeg);
  }
  // The bracket is in every header: the last airfield's section, as a full scan finds it.
  shared.Squadron().SquadronHomeBase = "[";
  LoadTakeoff(shared.form, 1, sections);
  // rfind with position 0 matches only at the start, so this checks that the leg begins with the
  // Naha_Airfield_East take-off line.
  EXPECT_EQ(shared.Squadron().SquadronTakeOffLeg.rfind("  TAKEOFF 34850.00 86400.00 0 0\r\n", 0),
            0u);
}

// The body lines of the sections: nothing before the first header belongs to any, and a header
// with no lines after it gives an empty body.
TEST(AirfieldSections, BodiesRunFromEachHeaderToTheNext) {
  // A stray line before any header, a header followed directly by another, and a last section that
  // runs to the end of the text.
  const auto lines = std::make_shared<const TextLines>(
      std::string("stray line\r\n[First]\r\nA\r\nB\r\n[Empty]\r\n[Last]\r\nC\r\n"));
  // The sections are built from a shared pointer to the lines, and the bodies are compared below
  // as views of those lines.
  AirfieldSections sections(lines);
  struct Case {
    std::string base;
    std::optional<std::vector<std::string_view>> body;
  };
  // "stray" occurs only outside any header and gives no body at all, while "Empty" names a header
  // and gives an empty body; the optional keeps these two results apart.
  const Case cases[] = {
      {"First", std::vector<std::string_view>{"A", "B"}},
      {"Empty", std::vector<std::string_view>{}},
      {"Last", std::vector<std::string_view>{"C"}},
      {"stray", std::nullopt},
      {"st", std::vector<std::string_view>{"C"}},  // in "[First]" and "[Last]": the last wins
  };
  for (const Case& c : cases) {
    const auto body = sections.Body(c.base);
    // ASSERT ends the case on a mismatch, so the body is never dereferenced when it is absent.
    ASSERT_EQ(body.has_value(), c.body.has_value()) << c.base;
    if (body) {
      EXPECT_EQ(std::vector<std::string_view>(body->begin(), body->end()), *c.body) << c.base;
    }
  }
}

// A data file in the campaign's data folder is used instead of the program's own, and with no
// airfield file anywhere LoadTakeoff throws FileError and leaves the leg untouched.
TEST(LoadTakeoff, TheCampaignDataFolderComesFirstAndAMissingFileStopsTheBuild) {
  AirfieldWorld world;
  world.Squadron().SquadronHomeBase = "Kadena_Airfield";
  TempFolder campaign_data;
  campaign_data.Write("airfields.tavrek", "[Kadena_Airfield]\r\nTAKEOFF 1.00 2.00 0 0\r\n");
  world.form.CampaignDataFolder = campaign_data.Path();
  LoadTakeoff(world.form, 1);
  EXPECT_EQ(world.Squadron().SquadronTakeOffLeg, "  TAKEOFF 1.00 2.00 0 0\r\n");

  // A plain CampaignWorld writes no airfield file, unlike AirfieldWorld.
  CampaignWorld without_file;
  SquadronEntry& squadron = without_file.form.SquadronTable[1];
  squadron.SquadronHomeBase = "Kadena_Airfield";
  squadron.SquadronTakeOffLeg = "TAKEOFF 1000.00 2000.00";
  EXPECT_THROW(LoadTakeoff(without_file.form, 1), FileError);
  EXPECT_EQ(squadron.SquadronTakeOffLeg, "TAKEOFF 1000.00 2000.00");
}

// The program's own airfields: a take-off line and at least two climb points each, so an escort
// always finds a third line to follow from.
TEST(LoadTakeoff, EveryShippedAirfieldHasATakeOffAndTwoClimbPoints) {
  // Reads the airfield file from the installed program data rather than the fixture text.
  TestWorld world;
  world.InstallProgramData();
  TMainForm& form = *world.form;
  const std::vector<std::string> lines = ReadTextLines(SourceDataFolder() + "airfields.tavrek");
  int sections = 0;
  for (const std::string& line : lines) {
    // Any line with a bracket counts as a header.
    if (line.find('[') == std::string::npos) continue;
    ++sections;
    // The base is the text between the first character and the first ']': "[Kadena_Airfield]" has
    // ']' at 16, so substr(1, 15) gives "Kadena_Airfield".
    const std::string base = line.substr(1, line.find(']') - 1);
    EXPECT_TRUE(base.find("Airfield") != std::string::npos ||
                base.find("Airstrip") != std::string::npos)
        << base;
    form.SquadronTable[0].SquadronHomeBase = base;
    // With the leg cleared, a base that finds no section leaves an empty leg and fails the size
    // check below.
    form.SquadronTable[0].SquadronTakeOffLeg.clear();
    LoadTakeoff(form, 0);
    const std::vector<std::string> leg = SplitTextLines(form.SquadronTable[0].SquadronTakeOffLeg);
    ASSERT_GE(leg.size(), 3u) << base;
    EXPECT_EQ(leg[0].rfind("  TAKEOFF ", 0), 0u) << base;
    for (size_t i = 1; i < leg.size(); ++i) EXPECT_EQ(leg[i].rfind("  NORMFLY ", 0), 0u) << base;
  }
  // At least two sections, so the loop cannot pass by finding no headers at all.
  EXPECT_GE(sections, 2);
}

}  // namespace

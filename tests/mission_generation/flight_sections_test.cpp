// Flight sections: flights and planes per squadron, skills, sorties, paint and portraits, and
// the companion aircraft of Mistels and glider tows.

#include "mission_generation/flight_sections.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "campaign_data/text.h"
#include "mission_generation/mission_build.h"
#include "mission_generation/mission_builder.h"
#include "tests/mission_generation/builder_campaign.h"
#include "tests/support/mission_checker.h"

using ::testing::EndsWith;

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// A squadron of transports towing gliders, TG_1: each glider flies as its tug's companion.
void AddGliderTowSquadron(BuilderCampaign& campaign) {
  const int tow = campaign.AddFlyingSquadron("TG_1", "3", "1", 0, 1);
  campaign.form().SquadronTable[tow].SquadronWeapons = "glider CG4A";
  campaign.form().SquadronTable[tow].TypeDefaultWeapons = "glider CG4A";
}

// A squadron of Mistels, KG_200: each lower component flies as its upper one's companion.
void AddMistelSquadron(BuilderCampaign& campaign) {
  const int mistel = campaign.AddFlyingSquadron("KG_200", "2", "2", 4, 0);
  campaign.form().SquadronTable[mistel].SquadronClass = "Class air.FW_190A8MSTL";
  campaign.form().SquadronTable[mistel].SquadronBaseClass = "Class air.FW_190A8MSTL";
}

TEST(NextSortieCount, CountsOnInThreeDigitsAndStaysAtTheTop) {
  EXPECT_EQ(NextSortieCount("041"), "042");
  EXPECT_EQ(NextSortieCount("000"), "001");
  EXPECT_EQ(NextSortieCount("998"), "999");
  EXPECT_EQ(NextSortieCount("999"), "999");
}

TEST(PilotSkill, KillsAndSortiesMoveTheSquadronSkillWithinZeroToThree) {
  struct Case {
    int squadron_skill;
    bool defaults;
    double kills;
    double ground_kills;
    int sorties;
    int skill;
  };
  const Case cases[] = {
      {2, true, 0, 0, 1, 0},    {2, true, 0, 0, 4, 1},  {2, true, 0, 0, 5, 2},
      {1, true, 0, 0, 10, 2},   {1, true, 0, 0, 20, 3}, {0, true, 0, 0, 40, 3},
      {1, true, 1, 49, 6, 2},   {1, true, 1, 50, 6, 3}, {3, true, 5, 0, 50, 3},
      {2, false, 9, 900, 1, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PilotSkill(c.squadron_skill, c.defaults, c.kills, c.ground_kills, c.sorties), c.skill)
        << c.squadron_skill << " " << c.kills << " " << c.ground_kills << " " << c.sorties;
  }
}

TEST(PortraitFile, LowerCaseWithoutTheGeneratorFolder) {
  EXPECT_EQ(PortraitFile(" DGen\\US\\Hale "), "us_hale");
  EXPECT_EQ(PortraitFile("Faces\\Ace"), "faces_ace");
  EXPECT_EQ(PortraitFile(""), "");
}

class FlightSectionsTest : public ::testing::Test {
 protected:
  TMainForm& Form() { return campaign.form(); }
  ParsedMission Generate() {
    GenerateMission(Form());
    ExpectLoadableMission(Form());
    return ParseMission(Form().MissionFileText);
  }
  std::vector<std::string> Wing() {
    std::vector<std::string> flights;
    for (const auto& row : ParseMission(Form().MissionFileText).Rows("Wing"))
      flights.push_back(row[0]);
    return flights;
  }
  BuilderCampaign campaign;
};

TEST_F(FlightSectionsTest, FlightsAndPlanesFollowThePlanesAvailable) {
  struct Case {
    int planes;
    int per_flight;
    std::vector<std::string> planes_lines;  // per flight
  };
  const Case cases[] = {
      {5, 4, {"4"}}, {3, 4, {"3"}}, {9, 2, {"2", "2"}}, {7, 2, {"2"}}, {16, 4, {"4", "4"}},
  };
  for (const Case& c : cases) {
    BuilderCampaign fresh;
    fresh.AddFlyingSquadron("VMF_1", "1", "1", 0, 1, c.planes, c.per_flight);
    GenerateMission(fresh.form());
    ExpectLoadableMission(fresh.form());
    const ParsedMission mission = ParseMission(fresh.form().MissionFileText);
    std::vector<std::string> planes;
    for (size_t f = 0; f < 4; ++f) {
      for (const auto& row : mission.Rows("VMF_1" + std::to_string(f))) {
        if (row[0] == "Planes") planes.push_back(row[1]);
      }
    }
    EXPECT_EQ(planes, c.planes_lines) << c.planes << " planes, " << c.per_flight << " per flight";
  }
}

TEST_F(FlightSectionsTest, SortiesCountForEveryComputerPilotWhoFliesOnly) {
  const int s = campaign.AddFlyingSquadron("VMF_1", "1", "1", 0, 1, 9, 2);
  Form().PilotRoster[RosterIndex(s, 1)].RosterMarker = "^";
  Form().PilotRoster[RosterIndex(s, 4)].RosterSorties = "999";
  const std::string human = Form().PilotRoster[RosterIndex(s, 1)].RosterName.str();
  const std::string veteran = Form().PilotRoster[RosterIndex(s, 4)].RosterName.str();
  Generate();
  // The roster is put in order before the flights are written, so the pilots are told apart by
  // name, and the seats that fly are read from the mission: flight f seats slots 4f on.
  const ParsedMission mission = ParseMission(Form().MissionFileText);
  std::vector<bool> flies(16, false);
  for (int f = 0; f < 4; ++f) {
    for (const auto& row : mission.Rows("VMF_1" + std::to_string(f))) {
      if (row[0] != "Planes") continue;
      for (int p = 0; p < StrToInt(row[1]); ++p) flies[4 * f + p] = true;
    }
  }
  int flying = 0;
  for (int slot = 0; slot < 16; ++slot) {
    const PilotEntry& pilot = Form().PilotRoster[RosterIndex(s, slot)];
    const std::string expected = pilot.RosterName == veteran ? "999"
                                 : pilot.RosterName == human ? "005"
                                 : flies[slot]               ? "006"
                                                             : "005";
    EXPECT_EQ(pilot.RosterSorties, expected) << pilot.RosterName << " in slot " << slot;
    flying += flies[slot] ? 1 : 0;
  }
  EXPECT_EQ(flying, 4);
}

// A line is joined from its pieces in a room of its own only while it is short: a longer one
// is written whole all the same.
TEST_F(FlightSectionsTest, APaintNameLongerThanAnyUsualLineIsWrittenWhole) {
  const int s = campaign.AddFlyingSquadron("VMF_1", "4", "1", 0, 1, 4, 2);
  const std::string paint = std::string(256, 'p') + ".bmp";
  Form().PilotRoster[RosterIndex(s, 0)].RosterSkin = "3" + paint;
  Generate();
  EXPECT_THAT(Form().MissionFileText, HasSubstr("\r\n  skin0 " + paint + "\r\n  numberOn0 3\r\n"));
}

TEST_F(FlightSectionsTest, PilotsPaintNoseArtAndPortraitsOrTheDowngradePaintForEveryPlane) {
  // An American ground-attack squadron: its pilots may carry nose art.
  const int s = campaign.AddFlyingSquadron("VMF_1", "4", "1", 0, 1, 4, 2);
  PilotEntry& first = Form().PilotRoster[RosterIndex(s, 0)];
  first.RosterSkin = "3Hellcat.bmp";
  first.RosterNoseArt = "Lady.bmp";
  first.RosterPhoto = "DGen\\US\\Ace";
  Generate();
  EXPECT_THAT(Form().MissionFileText,
              HasSubstr("  Skill1 1\r\n  skin0 Hellcat.bmp\r\n  NoseArt0 Lady.bmp\r\n"
                        "  numberOn0 3\r\n  pilot0 us_ace.bmp\r\n  Class air.Test4\r\n"));

  BuilderCampaign downgraded;
  const int d = downgraded.AddFlyingSquadron("VMF_1", "1", "1", 0, 1, 4, 2);
  SquadronEntry& squadron = downgraded.form().SquadronTable[d];
  squadron.SquadronBaseClass = "Class air.Newer";
  squadron.DowngradePaint = "5Old.bmp";
  downgraded.form().PilotRoster[RosterIndex(d, 0)].RosterNoseArt = "Lady.bmp";
  GenerateMission(downgraded.form());
  EXPECT_THAT(downgraded.form().MissionFileText,
              HasSubstr("  skin0 Old.bmp\r\n  skin1 Old.bmp\r\n  numberOn0 5\r\n  numberOn1 5\r\n"
                        "  Class air.Test1\r\n"));
}

// How the roster's paint texts are read: blanks around them, a paint number with nothing after
// it, the default skin, no nose art; and a downgrade paint, whose number "1" is not shown.
TEST(FlightSections, PaintTextsGiveTheLinesOfTheFirstPlane) {
  struct Case {
    const char* name;
    const char* skin;
    const char* nose_art;
    const char* downgrade_paint;  // empty: the squadron flies its own type
    const char* lines;            // between the last skill line and the class line
  };
  const Case cases[] = {
      {"Blanks", " 3Hellcat.bmp ", "  Lady.bmp ", "",
       "  skin0 Hellcat.bmp\r\n  NoseArt0 Lady.bmp\r\n  numberOn0 3\r\n"},
      {"BlankAfterNumber", "3 Hellcat.bmp", "None", "", "  skin0 Hellcat.bmp\r\n  numberOn0 3\r\n"},
      {"NumberOnly", "3", "", "", ""},
      {"DefaultSkin", "1default.bmp", "Lady.bmp", "", "  NoseArt0 Lady.bmp\r\n"},
      {"DowngradeNumberOne", "3Hellcat.bmp", "Lady.bmp", "1New.bmp",
       "  skin0 New.bmp\r\n  skin1 New.bmp\r\n"},
      {"DowngradeWithBlanks", "3Hellcat.bmp", "", " 7 Old.bmp ",
       "  skin0 Old.bmp\r\n  skin1 Old.bmp\r\n  numberOn0 7\r\n  numberOn1 7\r\n"},
      {"DowngradeDefault", "3Hellcat.bmp", "", "1default.bmp", ""},
  };
  for (const Case& c : cases) {
    BuilderCampaign campaign;
    // An American ground-attack squadron: its pilots may carry nose art.
    const int s = campaign.AddFlyingSquadron("VMF_1", "4", "1", 0, 1, 4, 2);
    PilotEntry& first = campaign.form().PilotRoster[RosterIndex(s, 0)];
    first.RosterSkin = c.skin;
    first.RosterNoseArt = c.nose_art;
    first.RosterPhoto.clear();
    if (*c.downgrade_paint != '\0') {
      SquadronEntry& squadron = campaign.form().SquadronTable[s];
      squadron.SquadronBaseClass = "Class air.Newer";
      squadron.DowngradePaint = c.downgrade_paint;
    }
    GenerateMission(campaign.form());
    EXPECT_THAT(campaign.form().MissionFileText,
                HasSubstr(std::string("  Skill1 1\r\n") + c.lines + "  Class air.Test4\r\n"))
        << c.name;
  }
}

TEST_F(FlightSectionsTest, ASquadronShortOfOilLosesAFlightWhenOutOfAction) {
  const int s = campaign.AddFlyingSquadron("VMF_1", "1", "1", 0, 1);
  Form().OilSupply = {-1, -1};
  Form().SquadronTable[s].SquadronActive = "Active False";
  Generate();
  EXPECT_THAT(Wing(), ElementsAre("VMF_10"));
}

TEST_F(FlightSectionsTest, MistelAndGliderTowFlyOneFlightWithTheirCompanion) {
  campaign.AddFlyingSquadron("VMF_1", "1", "1", 0, 1, 4, 4);
  AddMistelSquadron(campaign);
  AddGliderTowSquadron(campaign);
  const ParsedMission mission = Generate();
  EXPECT_THAT(Wing(), ElementsAre("VMF_10", "KG_2000", "KG_2001", "TG_10", "TG_11"));
  EXPECT_THAT(mission.Rows("KG_2001"),
              ElementsAre(ElementsAre("Planes", "1"), mission.Rows("KG_2000")[1],
                          ElementsAre("OnlyAI", "1"), ElementsAre("Class", "air.JU_88MSTL"),
                          ElementsAre("Fuel", "50"), ElementsAre("weapons", "default")));
  EXPECT_THAT(mission.Rows("TG_11")[3], ElementsAre("Class", "air.CG4A"));
  EXPECT_THAT(mission.Find("TG_11_Way")->lines.front(), HasSubstr("TG_10 0"));
}

// The skill lines of a flight section, in their order.
std::vector<std::vector<std::string>> SkillRows(const ParsedMission& mission,
                                                const std::string& flight) {
  std::vector<std::vector<std::string>> skills;
  for (const auto& row : mission.Rows(flight)) {
    if (!row.empty() && row[0].rfind("Skill", 0) == 0) skills.push_back(row);
  }
  return skills;
}

// Every companion flies with the skill of the flight it belongs to, plane by plane, in each
// edition's form: the Mistel's lower component, the Ohka of each G4M2E and the glider.
TEST(CompanionFlights, FlyWithTheirMotherFlightsSkill) {
  struct Case {
    const char* game;
    std::vector<std::vector<std::string>> mother_skills;  // the Ohka carriers' flight
  };
  const Case cases[] = {
      // The pilot with a victory leads the flight.
      {"1946", {{"Skill0", "2"}, {"Skill1", "1"}}},
      {"IL2", {{"Skill", "1"}}},
  };
  for (const Case& c : cases) {
    BuilderCampaign campaign;
    TMainForm& form = campaign.form();
    form.GameID = c.game;
    campaign.AddFlyingSquadron("VMF_1", "1", "1", 0, 1, 4, 4);
    const int ohka = campaign.AddFlyingSquadron("AG_721", "2", "2", 4, 0, 8, 2);
    form.SquadronTable[ohka].SquadronClass = "Class air.G4M2E";
    form.SquadronTable[ohka].SquadronBaseClass = "Class air.G4M2E";
    form.PilotRoster[RosterIndex(ohka, 1)].RosterKills = "1";
    AddMistelSquadron(campaign);
    AddGliderTowSquadron(campaign);
    GenerateMission(form);
    ExpectLoadableMission(form);
    const ParsedMission mission = ParseMission(form.MissionFileText);
    EXPECT_EQ(SkillRows(mission, "AG_7210"), c.mother_skills) << c.game;
    EXPECT_EQ(SkillRows(mission, "AG_7211"), c.mother_skills) << c.game;
    for (const char* pair : {"KG_200", "TG_1"}) {
      const std::string mother = std::string(pair) + "0";
      ASSERT_EQ(SkillRows(mission, mother).size(), 1u) << pair << " " << c.game;
      EXPECT_EQ(SkillRows(mission, std::string(pair) + "1"), SkillRows(mission, mother))
          << pair << " " << c.game;
    }
  }
}

// The flight writers walk a squadron's flights with one run, as the builder does: a companion of
// each flight flies with the skills of that flight's own planes, never with those of a flight
// written before it. Two flights of Ohka carriers, the first flown by aces, the second by
// novices.
TEST(CompanionFlights, OfEachFlightFlyWithTheirOwnFlightsSkills) {
  BuilderCampaign campaign;
  TMainForm& form = campaign.form();
  form.GameID = "1946";
  const int ohka = campaign.AddFlyingSquadron("AG_721", "2", "2", 4, 0, 8, 2);
  SquadronEntry& squadron = form.SquadronTable[ohka];
  squadron.SquadronClass = "Class air.G4M2E";
  squadron.SquadronBaseClass = "Class air.G4M2E";
  squadron.SquadronTakeOffLeg = "  TAKEOFF 1000.00 1000.00 0 0 &0\r\n";
  for (const int slot : {0, 1}) form.PilotRoster[RosterIndex(ohka, slot)].RosterKills = "050";
  MissionBuild build;
  SquadronRun run;
  run.squadron = ohka;
  run.last_flight = 1;
  run.extra_planes = 1;
  run.saved_takeoff = squadron.SquadronTakeOffLeg;
  for (run.flight = 0; run.flight <= run.last_flight; ++run.flight) {
    WriteFlightSection(form, build, run);
    WriteCompanionFlights(form, build, run);
    squadron.SquadronTakeOffLeg = run.saved_takeoff;
  }
  // The sections in the order written: each flight, then its companion.
  std::vector<std::vector<std::string>> skills;
  for (const std::string& line : SplitTextLines(build.flights_text)) {
    if (line.starts_with("[")) {
      if (!line.ends_with("_Way]")) skills.emplace_back();
    } else if (!skills.empty() && line.starts_with("  Skill")) {
      skills.back().push_back(line);
    }
  }
  ASSERT_EQ(skills.size(), 4u) << build.flights_text;
  EXPECT_THAT(skills[0], ElementsAre("  Skill0 3", "  Skill1 3"));
  EXPECT_THAT(skills[2], ElementsAre("  Skill0 1", "  Skill1 1"));
  EXPECT_EQ(skills[1], skills[0]);
  EXPECT_EQ(skills[3], skills[2]);
}

// A companion's waypoints end in the radio mark of the squadron it flies with, as its mother
// flight's do: the Ohka of a G4M2E, the Mistel's lower component, the Zveno's fighters and the
// glider.
TEST(CompanionFlights, CarryTheRadioMarkOfTheirSquadron) {
  for (const char* radio : {"All Squadrons", "No Squadrons"}) {
    SCOPED_TRACE(radio);
    BuilderCampaign campaign;
    TMainForm& form = campaign.form();
    form.RadioBox.Text = radio;
    campaign.AddFlyingSquadron("VMF_1", "1", "1", 0, 1, 4, 4);
    const auto add = [&](const char* name, const char* role, const char* army, const char* type) {
      const int s = campaign.AddFlyingSquadron(name, role, army, 4, 0, 8, 2);
      form.SquadronTable[s].SquadronClass = std::string("Class air.") + type;
      form.SquadronTable[s].SquadronBaseClass = form.SquadronTable[s].SquadronClass;
      return s;
    };
    add("AG_721", "2", "2", "G4M2E");
    add("KG_200", "2", "2", "FW_190A8MSTL");
    add("SPB_1", "2", "1", "TB_3_4M_34R_SPB");
    AddGliderTowSquadron(campaign);
    GenerateMission(form);
    ExpectLoadableMission(form);
    const ParsedMission mission = ParseMission(form.MissionFileText);
    const std::string mark = std::string(radio) == "All Squadrons" ? " &0" : " &1";
    for (const char* companion : {"AG_7211", "KG_2001", "SPB_11", "TG_11"}) {
      const MissionSection* way = mission.Find(std::string(companion) + "_Way");
      ASSERT_NE(way, nullptr) << companion;
      ASSERT_FALSE(way->lines.empty()) << companion;
      for (const std::string& line : way->lines) EXPECT_THAT(line, EndsWith(mark)) << companion;
    }
  }
}

}  // namespace

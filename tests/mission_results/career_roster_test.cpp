/*
 * Tests writing the game's career roster, squadron.dat, from the pilot roster and the events log.
 * They also test how event lines are matched to a pilot by the trimmed text before the first dash,
 * which fields make up one career record, and the line counts recorded for paints.tavrek and
 * noseart.tavrek. CareerWorld loads one 16-pilot squadron from pilot.tavrek and makes slot 2 the
 * player. SavePilot writes squadron.dat only when its second argument is 1, and in co-op it writes
 * human pilots alone.
 */
#include "mission_results/career_roster.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "campaign_data/record_counts.h"
#include "campaign_data/text.h"
#include "mission_results/pilot_roster.h"
#include "platform/file_system.h"
#include "tests/mission_results/roster_world.h"

namespace {

// Each search restarts one character past the last hit, so overlapping occurrences are counted
// too.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Every pilot block ends with this line, so counting it gives the number of pilots written.
const std::string kSeparator = "----------------------------------\r\n";

struct CareerWorld : RosterWorld {
  CareerWorld() {
    AddSquadron({.name = "USMC_VMF_311z0", .nation = "um", .planes_max = "12"});
    WriteCampaignFile("pilot.tavrek", "[USMC_VMF_311z0]\r\n" + PilotLines("Pilot"));
    LoadPilots(form);
    // Slot 2 takes the player's name and record, so the first block of the roster can be checked
    // against these values.
    PilotEntry& player = Pilot(0, 2);
    player.RosterName = "Joe Smith";
    player.RosterRank = "3";
    player.RosterSorties = "045";
    player.RosterKills = "007";
    player.RosterMedalCount = "3";
    form.PlayerName = "Joe Smith";
    form.PreviousDateText = "05/04/1945";
    // MissionTime "0" makes the save the day's first briefing. The joining news test sets "1" to
    // show that a later save adds no news.
    form.MissionTime = "0";
    form.NewCampaignFlag = "N";
  }
};

TEST(WriteCareerRoster, OffLineThePlayersSquadronToItsStrengthWithThePlayerFirst) {
  CareerWorld w;
  w.WriteCampaignFile("events.dat",
                      "Joe Smith - EVENT: 05/04/1945: Shot down a Zero.\r\n"
                      "Pilot 9 - EVENT: 04/04/1945: Killed in action.\r\n"
                      "Joe Smith - EVENT: 06/04/1945: Awarded the Air Medal.\r\n");
  // The player comes first. His name is split into first and last names, sorties "045" are written
  // as 45, a medal count of 3 gives the list "0 1 2", and only his own events follow. With
  // planes_max at 12, the player and eleven others are written, so "Pilot 11" appears and "Pilot
  // 12" does not.
  SavePilot(w.form, 1);
  const std::string roster = w.CampaignFile("squadron.dat");
  EXPECT_EQ(roster.substr(0, roster.find(kSeparator) + kSeparator.size()),
            "FIRST NAME: Joe\r\n"
            "LAST NAME: Smith\r\n"
            "DATE OF BIRTH: 1920\r\n"
            "PLACE OF BIRTH: Town\r\n"
            "PHOTO: DGen\\Photo\r\n"
            "RANK: 3\r\n"
            "SORTIES: 45\r\n"
            "KILLS: 007\r\n"
            "GROUND: 000\r\n"
            "NMEDALS: 3\r\n"
            "MEDALS: 0 1 2\r\n"
            "EVENT: 05/04/1945: Shot down a Zero.\r\n"
            "EVENT: 06/04/1945: Awarded the Air Medal.\r\n" +
                kSeparator);
  EXPECT_EQ(Count(roster, kSeparator), 12);
  EXPECT_EQ(Count(roster, "FIRST NAME: Pilot\r\nLAST NAME: 11\r\n"), 1);
  EXPECT_EQ(Count(roster, "LAST NAME: 12\r\n"), 0);
  EXPECT_EQ(Count(roster, "Killed in action."), 0);
}

TEST(WriteCareerRoster, ASuccessorOfYesterdayIsNewsOfTheFirstBriefingOfTheDay) {
  CareerWorld w;
  w.WriteCampaignFile("events.dat",
                      "Pilot 4 - EVENT: 05/04/1945: Reported for duty with the squadron.\r\n"
                      "Pilot 5 - EVENT: 01/04/1945: Reported for duty with the squadron.\r\n");
  // Only a pilot who joined on PreviousDateText, 05/04/1945, makes briefing news. The one who
  // joined on 01/04 does not.
  SavePilot(w.form, 1);
  EXPECT_EQ(w.form.BriefingNewsText, " Sergeant Pilot 4 has joined USMC_VMF_311z0 Squadron. ");
  w.form.MissionTime = "1";
  SavePilot(w.form, 1);
  EXPECT_EQ(Count(w.form.BriefingNewsText, "has joined"), 1);
}

// An events.dat line of any length (a megabyte of it, say) gives the game's career roster an
// event line of 128 characters at most, as the pilot archive takes it.
TEST(WriteCareerRoster, AVeryLongEventLineIsCutToTheLengthOfARecordLine) {
  CareerWorld w;
  // The event text is 1 << 20 characters of 'x'. Only its first 127 characters are kept, followed
  // directly by the next event, and the whole roster stays under 4000 bytes.
  const std::string text = "EVENT: 05/04/1945: " + std::string(1 << 20, 'x');
  w.WriteCampaignFile("events.dat", "Joe Smith - " + text + "\r\nJoe Smith - EVENT: short\r\n");
  SavePilot(w.form, 1);
  const std::string roster = w.CampaignFile("squadron.dat");
  EXPECT_LT(roster.size(), 4000u);
  EXPECT_NE(roster.find("\r\n" + text.substr(0, 127) + "\r\nEVENT: short\r\n"), std::string::npos);
}

TEST(WriteCareerRoster, ANameWithAHyphenNeverMatchesItsEvents) {
  CareerWorld w;
  // IsEventOfPilot compares only the text before the first dash, "Jean", so the full hyphenated
  // name never matches its own lines.
  w.Pilot(0, 5).RosterName = "Jean-Paul Roux";
  w.WriteCampaignFile("events.dat", "Jean-Paul Roux - EVENT: 05/04/1945: Bailed out.\r\n");
  SavePilot(w.form, 1);
  EXPECT_EQ(Count(w.CampaignFile("squadron.dat"), "Bailed out."), 0);
}

TEST(WriteCareerRoster, OnLineOnlyHumanPilotsTheLastFoundFirst) {
  // Six squadrons are loaded in co-op mode, and two pilots are marked human. Only those two are
  // written, and squadron 5's slot 1, found last, comes first. After the save, squadron 3's empty
  // PlanesMax reads "16".
  RosterWorld w;
  std::string roster;
  for (int squadron = 0; squadron < 6; ++squadron) {
    const std::string name = "Unit" + std::to_string(squadron) + "0";
    w.AddSquadron({.name = name, .nation = "us", .planes_max = ""});
    roster += "[" + name + "]\r\n" + PilotLines("Pilot" + std::to_string(squadron));
  }
  w.WriteCampaignFile("pilot.tavrek", roster);
  w.form.Coop.Checked = true;
  LoadPilots(w.form);
  w.Pilot(2, 14).RosterMarker = "^";
  w.Pilot(5, 1).RosterMarker = "^";
  SavePilot(w.form, 1);
  const std::string file = w.CampaignFile("squadron.dat");
  EXPECT_EQ(Count(file, kSeparator), 2);
  const std::string first_block = "FIRST NAME: Pilot5\r\nLAST NAME: 1\r\n";
  EXPECT_EQ(file.substr(0, first_block.size()), first_block);
  EXPECT_EQ(Count(file, "FIRST NAME: Pilot2\r\nLAST NAME: 14\r\n"), 1);
  EXPECT_EQ(w.form.SquadronTable[3].PlanesMax, "16");
}

TEST(SavePilot, TheCareerRosterIsWrittenOnlyForAMissionAndWithAFirstPilot) {
  CareerWorld w;
  // With 0, no roster is written. With PlanesMax at 40, the roster still stops at 16 blocks.
  SavePilot(w.form, 0);
  EXPECT_FALSE(FileExists(w.campaign.Path() + "squadron.dat"));
  w.form.SquadronTable[0].PlanesMax = "40";
  SavePilot(w.form, 1);
  EXPECT_EQ(Count(w.CampaignFile("squadron.dat"), kSeparator), 16) << "never beyond 16 slots";
}

TEST(IsEventOfPilot, ThePartBeforeTheFirstDashTrimmedIsTheTrimmedName) {
  struct Case {
    const char* line;
    const char* name;
    bool of_pilot;
  };
  // Spaces and tabs are trimmed on both sides. A line without a dash is compared whole, "- EVENT"
  // gives an empty name that matches "", and an empty line matches only an empty name.
  const Case cases[] = {
      {"Roy Russell - EVENT: Shot down a Zero.", "Roy Russell", true},
      {"  Roy Russell\t-EVENT", " Roy Russell ", true},
      {"Roy Russell", "Roy Russell", true},
      {"Roy Russell - EVENT", "Roy Russel", false},
      {"Jean-Paul Roux - EVENT", "Jean-Paul Roux", false},
      {"Jean-Paul Roux - EVENT", "Jean", true},
      {"- EVENT", "", true},
      {"", "", true},
      {"", "Roy Russell", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsEventOfPilot(c.line, c.name), c.of_pilot)
        << '"' << c.line << "\" for \"" << c.name << '"';
  }
}

TEST(CareerRecordFields, SortiesWithoutZerosAndTheMedalList) {
  // A one-word name becomes the last name with an empty first name. Sorties that are not numeric
  // are written as 0, and a medal count of 0 gives an empty medal list.
  PilotEntry pilot;
  pilot.RosterName = "Kozhedub";
  pilot.RosterSorties = "abc";
  pilot.RosterMedalCount = "0";
  const std::string fields = CareerRecordFields(pilot);
  EXPECT_NE(fields.find("FIRST NAME: \r\nLAST NAME: Kozhedub\r\n"), std::string::npos);
  EXPECT_NE(fields.find("SORTIES: 0\r\n"), std::string::npos);
  EXPECT_NE(fields.find("MEDALS: \r\n"), std::string::npos);
}

// A squadron's name or one skin that makes the lines of paints.tavrek and noseart.tavrek other
// than one header and sixteen pilots a section, and the lines their loaders then count.
struct SectionLinesCase {
  // what names the instantiation. paints and nose_art are the pilot-line counts that each file's
  // loader should find.
  std::string what;
  std::string second_squadron;
  std::string skin;  // of the second squadron's slot 5
  int paints;
  int nose_art;
};

// Lets gtest print a failing case by its label alone.
void PrintTo(const SectionLinesCase& c, std::ostream* out) {
  *out << c.what;
}

class SkinAndNoseArtCount : public ::testing::TestWithParam<SectionLinesCase> {};

TEST_P(SkinAndNoseArtCount, IsTheCountTheirLoadersFindInTheFilesWritten) {
  const SectionLinesCase& c = GetParam();
  RosterWorld w;
  w.AddSquadron({.name = "USMC_VMF_311z0", .nation = "um"});
  w.AddSquadron({.name = c.second_squadron, .nation = "um"});
  // Thirty-two pilots fill two squadrons of 16, split by n / 16 and n % 16, so the slot-5 skin
  // changed below belongs to pilot 21.
  for (int n = 0; n < 32; ++n) {
    PilotEntry& pilot = w.Pilot(n / 16, n % 16);
    pilot.RosterName = "Pilot " + IntToStr(n);
    pilot.RosterMarker = " ";
    pilot.RosterKills = pilot.RosterGroundKills = pilot.RosterSorties = "000";
    pilot.RosterRank = pilot.RosterMedalCount = "0";
    pilot.RosterBirthDate = "1921";
    pilot.RosterHomeTown = "Town";
    pilot.RosterSkin = "1default.bmp";
    pilot.RosterNoseArt = "None";
  }
  w.Pilot(1, 5).RosterSkin = c.skin;
  // A campaign file made by hand, where the save records its counts.
  w.WriteCampaignFile("campaign.tavrek", "[Map]\r\nOkinawa\r\n");
  SavePilot(w.form, 0);
  const std::string paints = w.CampaignFile("paints.tavrek");
  const std::string nose_art = w.CampaignFile("noseart.tavrek");
  EXPECT_EQ(PilotLinesIn(paints), c.paints);
  EXPECT_EQ(PilotLinesIn(nose_art), c.nose_art);
  EXPECT_EQ(RecordedCount(w.form, RecordFile::kPaints), c.paints);
  EXPECT_EQ(RecordedCount(w.form, RecordFile::kNoseArt), c.nose_art);
}

// With plain names, 32 lines are found in each file. A bracket in the skin makes that paint line
// read as a header (31), and a CRLF or a lone CR splits it into two lines (33). The Ctrl-Z leaves
// 22 lines: the first squadron's 16 and the second's six up to slot 5. The split squadron name
// adds a line to both files (33). The lambda names each instantiation by its label.
INSTANTIATE_TEST_SUITE_P(
    SavePilot, SkinAndNoseArtCount,
    ::testing::Values(
        SectionLinesCase{"Plain", "USN_VF_83A0", "1VF-83.bmp", 32, 32},
        SectionLinesCase{"ABracketReadsAsAHeader", "USN_VF_83A0", "1VF[83].bmp", 31, 32},
        SectionLinesCase{"ALineBreakMakesTwoLines", "USN_VF_83A0", "1VF\r\n83.bmp", 33, 32},
        SectionLinesCase{"ALoneCarriageReturnToo", "USN_VF_83A0", "1VF\r83.bmp", 33, 32},
        // Both texts end at a Ctrl-Z: the skins within slot 5 of the second squadron.
        SectionLinesCase{"AnEndOfTextMarkEndsTheFile", "USN_VF_83A0",
                         "1VF\x1a"
                         "83.bmp",
                         22, 32},
        // The header "[USN_VF" and a pilot line "83A0]" in both files.
        SectionLinesCase{"ASquadronNameSplitInTwoLines", "USN_VF\r\n83A0", "1VF-83.bmp", 33, 33}),
    [](const ::testing::TestParamInfo<SectionLinesCase>& info) { return info.param.what; });

}  // namespace

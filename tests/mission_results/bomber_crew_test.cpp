/*
 * Tests how the seat labels of the player's aircraft are loaded from a crewseats.tavrek section
 * named after its class, how the career generator draws a new crew, and how the campaign's
 * crew.tavrek pool is read back. CrewWorld sets up one squadron whose class line picks the seat
 * section, and it names the player, who always holds position 0. Creating or saving a crew needs
 * both AutoGeneration and DGENBoot set, and reading the pool needs the "[Crew Pool]" header with
 * its lines in position order.
 */
#include "mission_results/bomber_crew.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/mission_results/roster_world.h"

namespace {

// The class line defaults to a B-25J1, so the default seats include a Co-Pilot. The player's name
// is set so that position 0 can be checked after LoadCrew.
struct CrewWorld : RosterWorld {
  explicit CrewWorld(const std::string& aircraft = "Class air.B_25J1") {
    AddSquadron(
        {.name = "USA_BG_345_BS_498z0", .nation = "us", .role = "2", .class_line = aircraft});
    form.PlayerName = "Jack Ransom";
  }
  // Both switches are needed: with either one off, CreateCrew draws nothing and SaveCrew writes no
  // file.
  void CareerGenerator() {
    form.AutoGeneration.Checked = true;
    form.DGENBoot.Checked = true;
  }
  const CrewPositionTableType& Crew() const { return form.CrewPositionTable; }
};

TEST(LoadCrewSeats, TheSeatsOfThePlayersAircraftInTheirOrder) {
  CrewWorld w;
  // A campaign copy of the seats file with the text "ignored" is made reachable through
  // CampaignDataFolder. The labels checked afterwards still come from the program's file.
  w.WriteCampaignFile("data/crewseats.tavrek", "ignored");
  w.form.CampaignDataFolder = w.campaign.Path() + "data/";  // never replaces the program's file
  LoadCrewSeats(w.form);
  EXPECT_EQ(w.Crew().CrewSeatLabel[0], "Pilot");
  EXPECT_EQ(w.Crew().CrewSeatLabel[1], "Co-Pilot");
  EXPECT_EQ(w.Crew().CrewSeatLabel[5], "Gunner#1");

  w.form.SquadronTable[0].SquadronClass = "Class air.SBD5";
  // After a reload for an aircraft with fewer seats, slot 2 reads empty, so the reload clears
  // every seat of the previous aircraft.
  LoadCrewSeats(w.form);
  EXPECT_EQ(w.Crew().CrewSeatLabel[1], "Gunner#1");
  EXPECT_EQ(w.Crew().CrewSeatLabel[2], "") << "no seat of the last aircraft stays behind";

  w.form.SquadronTable[0].SquadronClass = "Class air.NoSuchType";
  LoadCrewSeats(w.form);
  // A class with no section leaves all the labels empty, including seat 0.
  EXPECT_EQ(w.Crew().CrewSeatLabel[0], "");
}

TEST(LoadCrewSeats, ASectionLongerThanTheCrewIsCut) {
  CrewWorld w("Class air.Huge");
  std::string file = "[Huge]\r\n";
  // Fourteen labels, Gunner#0 to Gunner#13, are written. Only the first 11 are kept, so index 10
  // holds "Gunner#10", and the cut is logged.
  for (int seat = 0; seat < 14; ++seat) file += "Gunner#" + std::to_string(seat) + "\r\n";
  w.world.program_folder.Write("data/crewseats.tavrek", file);
  LoadCrewSeats(w.form);
  EXPECT_EQ(w.Crew().CrewSeatLabel[10], "Gunner#10");
  EXPECT_TRUE(w.Logged("lists more than 11 seats"));
}

TEST(CreateCrew, TheCareerGeneratorDrawsANewCrewOfTheNation) {
  CrewWorld w;
  w.CareerGenerator();
  CreateCrew(w.form);
  // Position 0 is the player's, so only positions 1 to kCrewPositions-1 are expected to get a
  // drawn name and the mission count "000".
  for (int position = 1; position < kCrewPositions; ++position) {
    EXPECT_FALSE(w.Crew().CrewMemberName[position].empty());
    EXPECT_EQ(w.Crew().CrewMemberMissions[position], "000");
  }
  EXPECT_EQ(w.Crew().CrewPositionName[2], "Bombadier");
  const std::string file = w.CampaignFile("crew.tavrek");
  // The pool file starts with its 13-character header. Each crew line ends with the crewman's
  // position name in parentheses.
  EXPECT_EQ(file.substr(0, 13), "[Crew Pool]\r\n");
  EXPECT_NE(file.find(" (Gunner#6)\r\n"), std::string::npos);
}

TEST(CreateCrew, OutsideTheCareerGeneratorNoCrewIsMade) {
  CrewWorld w;
  CreateCrew(w.form);
  EXPECT_EQ(w.Crew().CrewMemberName[1], "");
  // Position names are still set without the career generator, but no crew is drawn and SaveCrew
  // leaves crew.tavrek empty.
  EXPECT_EQ(w.Crew().CrewPositionName[10], "Gunner#6");
  SaveCrew(w.form);
  EXPECT_EQ(w.CampaignFile("crew.tavrek"), "");
}

TEST(LoadCrew, OnlyLinesInPositionOrderAreRead) {
  CrewWorld w;
  // Each line is a mission count, a name and a position in parentheses. Reading expects positions
  // in order: the Co-Pilot fills position 1 and the Bombadier fills position 2, while Gunner#1,
  // which comes while position 2 is still due, is skipped.
  w.WriteCampaignFile("crew.tavrek",
                      "[Crew Pool]\r\n"
                      "  004 Walter Briggs (Co-Pilot)\r\n"
                      "  002 Leo Franz (Gunner#1)\r\n"
                      "  007 Henry Polk (Bombadier)\r\n");
  LoadCrew(w.form);
  EXPECT_EQ(w.Crew().CrewMemberName[0], "Jack Ransom");
  EXPECT_EQ(w.Crew().CrewMemberMissions[0], "000");
  EXPECT_EQ(w.Crew().CrewMemberName[1], "Walter Briggs");
  EXPECT_EQ(w.Crew().CrewMemberName[2], "Henry Polk");
  EXPECT_EQ(w.Crew().CrewMemberMissions[2], "007");
  EXPECT_EQ(w.Crew().CrewMemberName[5], "") << "Gunner#1 came while the Bombadier was due";
}

TEST(LoadCrew, WithoutItsHeaderNothingIsRead) {
  CrewWorld w;
  // Without the "[Crew Pool]" header, not even position 0 gets the player's name.
  w.WriteCampaignFile("crew.tavrek", "  004 Walter Briggs (Co-Pilot)\r\n");
  LoadCrew(w.form);
  EXPECT_EQ(w.Crew().CrewMemberName[0], "");
  EXPECT_EQ(w.Crew().CrewMemberName[1], "");
}

}  // namespace

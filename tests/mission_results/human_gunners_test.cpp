/*
 * Checks that LoadGunner reads each crewman line of gunner.tavrek into GunnerTable, counting from
 * slot 1 up to LastGunner and taking the army of his squadron. It also checks that SaveGunner
 * repairs each field and writes the table back. A crewman whose name matches a roster pilot of his
 * squadron is merged into that pilot's record rather than written out, so the merge tests call
 * LoadPilots first. GunnerWorld supplies two squadrons of different armies and a pilot file
 * holding both.
 */
#include "mission_results/human_gunners.h"

#include <gtest/gtest.h>

#include <string>

#include "mission_results/pilot_roster.h"
#include "tests/mission_results/roster_world.h"

namespace {

// The two squadrons sit in armies 1 and 2, so a crewman's GunnerArmy shows which squadron he was
// matched to.
struct GunnerWorld : RosterWorld {
  GunnerWorld() {
    AddSquadron({.name = "USN_VF_83A0", .nation = "un", .army = "1"});
    AddSquadron({.name = "IJN_KOKU_3430", .nation = "in", .army = "2"});
    WriteCampaignFile("pilot.tavrek", "[USN_VF_83A0]\r\n" + PilotLines("Navy") +
                                          "[IJN_KOKU_3430]\r\n" + PilotLines("Kaigun"));
  }
};

// A crewman line holds kills, ground kills, sorties, name, @squadron, #photo, then rank and medal
// count as the two digits after *, then &birth year and city; Jim's "*10" gives rank "1" and medal
// count "0".
TEST(LoadGunner, ReadsEachCrewmanAndTheArmyOfHisSquadron) {
  GunnerWorld w;
  w.WriteCampaignFile("gunner.tavrek",
                      "[Human Gunners]\r\n"
                      "  002 000 014 Jim Brown @USN_VF_83A0 #DGen\\Photo *10 &1921Norfolk\r\n"
                      "  001 003 020 Ken Sato @IJN_KOKU_3430 #DGen\\JA\\02 *21 &1920Kure\r\n"
                      "  000 000 001 Lone Wolf @NoSuchUnit #DGen\\Photo *00 &1922Nowhere\r\n");
  LoadGunner(w.form);
  ASSERT_EQ(w.form.LastGunner, 3);
  const GunnerEntry& jim = w.form.GunnerTable[1];
  EXPECT_EQ(jim.GunnerName, "Jim Brown");
  EXPECT_EQ(jim.GunnerSquadron, "USN_VF_83A0");
  EXPECT_EQ(jim.GunnerKills, "002");
  EXPECT_EQ(jim.GunnerSorties, "014");
  EXPECT_EQ(jim.GunnerRank, "1");
  EXPECT_EQ(jim.GunnerMedalCount, "0");
  EXPECT_EQ(jim.GunnerBirthDate, "1921");
  EXPECT_EQ(jim.GunnerCity, "Norfolk");
  EXPECT_EQ(jim.GunnerArmy, "1");
  EXPECT_EQ(w.form.GunnerTable[2].GunnerPhoto, "DGen\\JA\\02");
  EXPECT_EQ(w.form.GunnerTable[2].GunnerArmy, "2");
  // A squadron that is not in the table leaves the army at "0".
  EXPECT_EQ(w.form.GunnerTable[3].GunnerArmy, "0");
}

TEST(LoadGunner, AHeaderAloneOrNoFileMeansNoCrewmen) {
  GunnerWorld w;
  // A stale count shows that LoadGunner resets LastGunner to 0 when gunner.tavrek is absent.
  w.form.LastGunner = 5;
  LoadGunner(w.form);
  EXPECT_EQ(w.form.LastGunner, 0);
  w.WriteCampaignFile("gunner.tavrek", "[Human Gunners]\r\n");
  LoadGunner(w.form);
  EXPECT_EQ(w.form.LastGunner, 0);
  // An empty table still writes the header line.
  SaveGunner(w.form);
  EXPECT_EQ(w.CampaignFile("gunner.tavrek"), "[Human Gunners]\r\n");
}

TEST(SaveGunner, ACrewmanWhoIsARosterPilotJoinsHisRecord) {
  GunnerWorld w;
  LoadPilots(w.form);
  w.WriteCampaignFile("gunner.tavrek",
                      "[Human Gunners]\r\n"
                      "  009 004 900 Navy 3 @USN_VF_83A0 #DGen\\UN\\02 *31 &1917Akron\r\n"
                      "  001 000 002 Jim Brown @USN_VF_83A0 #DGen\\Photo *00 &1921Norfolk\r\n");
  LoadGunner(w.form);
  // "Navy 3" matches roster pilot 3 of squadron 0, so his figures are added to that pilot's: kills
  // 2+9 gives 011, sorties 200+900 gives 1100, which is capped at 999. His rank, medals, town,
  // birth year and photo replace the pilot's, and only Jim stays in gunner.tavrek.
  w.Pilot(0, 3).RosterKills = "002";
  w.Pilot(0, 3).RosterSorties = "200";
  SaveGunner(w.form);
  const PilotEntry& pilot = w.Pilot(0, 3);
  EXPECT_EQ(pilot.RosterKills, "011");
  EXPECT_EQ(pilot.RosterGroundKills, "004");
  EXPECT_EQ(pilot.RosterSorties, "999") << "a sum above the field's width stays at its largest";
  EXPECT_EQ(pilot.RosterRank, "3");
  EXPECT_EQ(pilot.RosterMedalCount, "1");
  EXPECT_EQ(pilot.RosterHomeTown, "Akron");
  EXPECT_EQ(pilot.RosterBirthDate, "1917");
  EXPECT_EQ(pilot.RosterPhoto, "DGen\\UN\\02");
  EXPECT_EQ(w.CampaignFile("gunner.tavrek"),
            "[Human Gunners]\r\n"
            "  001 000 002 Jim Brown @USN_VF_83A0 #DGen\\Photo *00 &1921Norfolk\r\n");
  EXPECT_NE(
      w.CampaignFile("pilot.tavrek").find("  011 004 999 Navy 3 @DGen\\UN\\02 *31 &1917Akron"),
      std::string::npos);
}

// Traced repairs: "7" is padded to 007; "bad" becomes 000; "1234" is capped at 999; an empty rank
// and a two-digit medal count both write as *00. A photo path outside DGen becomes DGen\Photo,
// while "dgen\US\03" is kept. Birth year "19" becomes 1920. City "Ox" becomes Unknown, while "Ely"
// is kept.
TEST(SaveGunner, RecordsAreRepairedBeforeTheyAreWritten) {
  GunnerWorld w;
  LoadPilots(w.form);
  w.form.LastGunner = 2;
  GunnerEntry& gunner = w.form.GunnerTable[1];
  gunner.GunnerName = "Ted Ross";
  gunner.GunnerSquadron = "USN_VF_83A0";
  gunner.GunnerKills = "7";
  gunner.GunnerGroundKills = "bad";
  gunner.GunnerSorties = "1234";
  gunner.GunnerRank = "";
  gunner.GunnerMedalCount = "12";
  gunner.GunnerPhoto = "C:\\pictures\\me";
  gunner.GunnerBirthDate = "19";
  gunner.GunnerCity = "Ox";
  GunnerEntry& second = w.form.GunnerTable[2];
  second = gunner;
  second.GunnerName = "Al Hunt";
  second.GunnerPhoto = "dgen\\US\\03";
  second.GunnerCity = "Ely";
  SaveGunner(w.form);
  EXPECT_EQ(w.CampaignFile("gunner.tavrek"),
            "[Human Gunners]\r\n"
            "  007 000 999 Ted Ross @USN_VF_83A0 #DGen\\Photo *00 &1920Unknown\r\n"
            "  007 000 999 Al Hunt @USN_VF_83A0 #dgen\\US\\03 *00 &1920Ely\r\n");
}

// A gunner with an empty name must not merge into pilot (1,4), whose name was cleared, and is left
// out of the saved file.
TEST(SaveGunner, AnEmptyNameNeverMatchesAnEmptyRosterSlot) {
  GunnerWorld w;
  LoadPilots(w.form);
  w.Pilot(1, 4).RosterName.clear();
  w.form.LastGunner = 1;
  w.form.GunnerTable[1] = GunnerEntry{};
  w.form.GunnerTable[1].GunnerRank = "5";
  SaveGunner(w.form);
  EXPECT_NE(w.Pilot(1, 4).RosterRank, "5");
  EXPECT_EQ(w.CampaignFile("gunner.tavrek"), "[Human Gunners]\r\n");
}

}  // namespace

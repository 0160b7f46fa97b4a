/*
 * Tests for TimeTable, which runs timetable.tavrek against a CourseCampaign sample and applies the
 * lines that fit the current battle, date and run. Each test writes timetable lines into the
 * sample's data and calls TimeTable. It then checks the form's fields, the campaign files saved
 * afterwards (squadrons, columns, territory, payloads, campaign.ini) and the log.
 * TimetableCampaign sets the date with SetDate, which calls CampaignDate after the day, month and
 * year fields are filled. Table-driven tests build a fresh TimetableCampaign for each case, so one
 * case's changes never reach the next. The territory tests open a WriteBehindUnit so that saves
 * are held in KeptWrites until Complete writes them to disk.
 */
#include "campaign_progression/timetable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "campaign_data/campaign_file.h"
#include "campaign_data/column_file.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/text.h"
#include "campaign_progression/campaign_date.h"
#include "campaign_progression/territory.h"
#include "campaign_progression/timetable_command_set.h"
#include "campaign_progression/timetable_commands.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/campaign_progression/course_campaign.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The sample on 10 April 1945, on the first mission of a day that advances the date.
struct TimetableCampaign {
  // With DayStep 1 and MissionTime "0", the run counts as moving and as the day's first mission,
  // so lines dated on the day pass every gate the gate test checks.
  TimetableCampaign() {
    SetDate(10, 4, 1945);
    Form().DayStep = 1;
    Form().MissionTime = "0";
  }
  TMainForm& Form() { return campaign.Form(); }
  // CampaignDate must come after the three fields, since it derives the rest of the date from
  // them, such as CampaignDateText "10/04/1945".
  void SetDate(int day, int month, int year) {
    Form().CampaignDay = day;
    Form().CampaignMonth = month;
    Form().CampaignYear = year;
    CampaignDate(Form());
  }
  // Runs a timetable of these lines under the battle's header.
  void RunLines(const std::vector<std::string>& lines) {
    std::vector<std::string> file{"[Okinawa45]"};
    file.insert(file.end(), lines.begin(), lines.end());
    RunFile(file);
  }
  // The lines are joined with CRLF and written over timetable.tavrek, which TimeTable then reads.
  void RunFile(const std::vector<std::string>& file) {
    campaign.WriteData("timetable.tavrek", JoinLinesCrLf(file));
    TimeTable(Form());
  }
  SquadronEntry& Squadron(const std::string& name) {
    return Form().SquadronTable[campaign.Squadron(name)];
  }
  std::string SquadronBlock(const std::string& name) {
    const std::vector<std::string> lines = campaign.CampaignLines("squadrons.tavrek");
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] != "[" + name + "]") continue;
      return JoinLinesCrLf({lines.begin() + static_cast<long>(i),
                            lines.begin() + static_cast<long>(std::min(i + 8, lines.size()))});
    }
    return std::string();
  }

  // Each fixture has its own campaign, so a fresh TimetableCampaign starts from the unchanged
  // sample.
  CourseCampaign campaign;
};

// Inheriting the fixture as protected lets the tests call Form, RunLines and campaign directly.
class TimetableTest : public ::testing::Test, protected TimetableCampaign {};

// Which gates a line passes: a Today command (SetSupply), a Since command that needs a moving
// run (SetTaskForceSpeed) and an On command of the first mission (SetTimePassage).
TEST_F(TimetableTest, GatesFollowTheLineDateTheMissionOfTheDayAndTheRun) {
  struct Case {
    const char* name;
    const char* date;  // the line's first word
    const char* mission_time;
    int day_step;
    bool today;
    bool since;
    bool on;
  };
  // Trace of "a day before": 19450409 with day step 1 passes only the Since gate, so the speed
  // becomes 20 while supply stays "Default" and the time passage stays "Normal". Under day step 0,
  // the same date passes none of the gates.
  const Case cases[] = {
      {"the day itself", "19450410", "0", 1, true, true, true},
      {"a day before", "19450409", "0", 1, false, true, false},
      {"a day later", "19450411", "0", 1, false, false, false},
      {"a comment naming today", "//19450410", "0", 1, true, false, false},
      {"a second mission of the day", "19450410", "1", 1, true, true, false},
      {"an editor run", "19450409", "0", 0, false, false, false},
      {"no date at all", "Tomorrow", "0", 1, false, false, false},
  };
  for (const Case& c : cases) {
    // The campaign is rebuilt for each case, because an applied line would otherwise carry into
    // the next case's expectations.
    TimetableCampaign fresh;
    TMainForm& form = fresh.Form();
    form.MissionTime = c.mission_time;
    form.DayStep = c.day_step;
    // These starting texts are what a closed gate leaves behind, so each expectation can tell an
    // applied line from a skipped one.
    form.TimeSettingsBox.Text = "Normal";
    form.RuSupplyBox.Text = "Default";
    const std::string date = c.date;
    fresh.RunLines({date + " SetSupply Allied 30", date + " SetTaskForceSpeed Allied =20",
                    date + " SetTimePassage Fast"});
    // The Allied supply is shown in RuSupplyBox, and Allied troop speed sits at index 1. A speed
    // of 16 means the Since line did not apply.
    EXPECT_EQ(form.RuSupplyBox.Text, c.today ? "+30%" : "Default") << c.name;
    EXPECT_EQ(form.TaskForceSpeed[1], c.since ? 20 : 16) << c.name;
    EXPECT_EQ(form.TimeSettingsBox.Text, c.on ? "Fast" : "Normal") << c.name;
  }
}

TEST_F(TimetableTest, OnlyTheCurrentBattlesBlocksApply) {
  // The first line comes before any header and is ignored. The [Iwo45] block is skipped. A second
  // [Okinawa45] block applies again, so a battle's lines may be split over several blocks.
  RunFile({"19450410 SetTaskForceSpeed Axis =30", "[Okinawa45]",
           "19450410 SetTaskForceSpeed Allied =21", "[Iwo45]",
           "19450410 DeployDistance Allied =900", "[Okinawa45]",
           "19450410 DeployDistance Axis =800"});
  EXPECT_EQ(Form().TaskForceSpeed[2], 16) << "before the first header";
  EXPECT_EQ(Form().TaskForceSpeed[1], 21);
  EXPECT_EQ(Form().DeployDistance[0], 1750) << "another battle's block";
  EXPECT_EQ(Form().DeployDistance[1], 800) << "the battle's second block";
}

TEST_F(TimetableTest, AFileWithoutTheBattlesHeaderAppliesNothing) {
  // Only another battle's block is present, so the Allied speed keeps its starting 16.
  RunFile({"[Iwo45]", "19450410 SetTaskForceSpeed Allied =21"});
  EXPECT_EQ(Form().TaskForceSpeed[1], 16);
}

TEST_F(TimetableTest, ADateSetByTheTimetableGovernsTheLinesAfterIt) {
  Form().TimeSettingsBox.Text = "Normal";
  // Lines are tested in file order. The first line, dated the 12th, is checked while the date is
  // still the 10th and is skipped. SetDate, dated the 10th, then moves the date, so the third
  // line, dated the 12th, now counts as today and applies.
  RunLines({"19450412 SetTaskForceSpeed Allied =22", "19450410 SetDate =12/04/1945",
            "19450412 SetTimePassage Moderate"});
  EXPECT_EQ(Form().CampaignDateText, "12/04/1945");
  EXPECT_EQ(Form().DayBox.Text, "12");
  EXPECT_EQ(Form().TaskForceSpeed[1], 16) << "tested before the new date";
  EXPECT_EQ(Form().TimeSettingsBox.Text, "Moderate");
}

TEST_F(TimetableTest, RunValuesStartEmptyAtEveryRun) {
  // Stale values are planted before the run. Even a run with no commands clears them, resets
  // AttackRendezvous to "Off" with an empty position, and leaves TimeTableCapture at "N".
  Form().MissionTimeOverride = "6";
  Form().TimeTableNews[1] = "old news";
  Form().AttackRendezvous = {"On", "1.00 2.00", ""};
  Form().AircraftClassTable[0].BannedPayload = ", old";
  RunLines({});
  EXPECT_EQ(Form().MissionTimeOverride, "");
  EXPECT_EQ(Form().TimeTableNews[1], "");
  EXPECT_EQ(Form().AttackRendezvous[0], "Off");
  EXPECT_EQ(Form().AttackRendezvous[1], "");
  EXPECT_EQ(Form().AircraftClassTable[0].BannedPayload, "");
  EXPECT_EQ(Form().TimeTableCapture, "N");
}

TEST_F(TimetableTest, WithoutAFileNothingAppliesAndTheRunIsLogged) {
  // Without the timetable file, the run still writes its begin and end lines to the log and turns
  // the timeout timer back on.
  DeleteFile(campaign.world.program_folder.Path() + "data/timetable.tavrek");
  TimeTable(Form());
  EXPECT_TRUE(campaign.LogHolds("Begin Time Table Check."));
  EXPECT_TRUE(campaign.LogHolds("End Time Table Check."));
  EXPECT_TRUE(Form().TimeOutTimer.IsEnabled());
}

TEST_F(TimetableTest, CapturesGiveTheCapturingSideTheTroopsAndTheNews) {
  const int shuri = campaign.Location("Shuri");
  const int naha = campaign.Location("Naha");
  // Each place name here is followed by a space. An Allied capture writes owner "0", gives 100000
  // Allied troops and no Axis troops, and adds news naming the place in both news texts.
  // "Contested" gives both sides 100000.
  RunLines({"19450410 TCapture Allied Shuri ", "19450410 TCapture Contested Naha "});
  EXPECT_EQ(Form().TimeTableCapture, "Y");
  EXPECT_EQ(Form().LocationTable[shuri].LocationArmy, "0");
  EXPECT_EQ(Form().LocationTable[shuri].TerritoryStrength[1], 100000);
  EXPECT_EQ(Form().LocationTable[shuri].TerritoryStrength[2], 0);
  EXPECT_EQ(Form().LocationTable[naha].TerritoryStrength[1], 100000);
  EXPECT_EQ(Form().LocationTable[naha].TerritoryStrength[2], 100000);
  EXPECT_THAT(Form().CampaignNews, HasSubstr("Strong American forces are concentrated at Shuri"));
  EXPECT_THAT(Form().CampaignNewsRu, HasSubstr("Shuri"));
}

TEST_F(TimetableTest, ACaptureWithTheSideAsLastWordTakesNothingButStillCounts) {
  const int shuri = campaign.Location("Shuri");
  // With the side after the place, the owner stays "2" and no news is written, yet
  // TimeTableCapture still becomes "Y".
  RunLines({"19450410 TCapture Shuri Allied"});
  EXPECT_EQ(Form().TimeTableCapture, "Y");
  EXPECT_EQ(Form().LocationTable[shuri].LocationArmy, "2");
  EXPECT_EQ(Form().CampaignNews, "");
}

TEST_F(TimetableTest, TimetableOffStopsTheCapturesAfterIt) {
  const int shuri = campaign.Location("Shuri");
  const int naha = campaign.Location("Naha");
  // "TimeTable Off", dated earlier than the day, still applies and stops the later capture of
  // Naha. After it, TimeTableCapture reads "N" even though Shuri was taken before it.
  RunLines({"19450410 TCapture Allied Shuri ", "19450401 TimeTable Off",
            "19450410 TCapture Allied Naha "});
  EXPECT_EQ(Form().LocationTable[shuri].TerritoryStrength[1], 100000);
  EXPECT_EQ(Form().LocationTable[naha].TerritoryStrength[1], 0);
  EXPECT_EQ(Form().TimeTableCapture, "N");
}

TEST_F(TimetableTest, SquadronCommandsChangeTheNamedSquadronsAndSaveThem) {
  struct Case {
    const char* line;
    const char* squadron;
    const char* saved;  // a line of the squadron's block after the run
  };
  // The saved Planes line reads active/max-min+flight size. Starting from 12/12-4+4, MaxPlanes =10
  // gives 12/10-4+4, and FlightSize =2 gives 12/12-4+2. SetSkill =7 is saved as "Skill 0". The
  // lines dated the 1st still apply on the 10th.
  const Case cases[] = {
      {"19450410 SetSkill USN_VF_83A0 =3", "USN_VF_83A0", "  Skill 3"},
      {"19450410 SetSkill USN_VF_83A0 =7", "USN_VF_83A0", "  Skill 0"},
      {"19450410 MaxPlanes USA_BG_345_BS_498z0 =10", "USA_BG_345_BS_498z0", "  Planes 12/10-4+4"},
      {"19450410 MinPlanes USA_BG_345_BS_498z0 =2", "USA_BG_345_BS_498z0", "  Planes 12/12-2+4"},
      {"19450410 ActivePlanes USA_BG_345_BS_498z0 =9", "USA_BG_345_BS_498z0", "  Planes 9/12-4+4"},
      {"19450410 FlightSize USA_BG_345_BS_498z0 =2", "USA_BG_345_BS_498z0", "  Planes 12/12-4+2"},
      {"19450401 AlwaysActive IJN_AG_721z0 False", "IJN_AG_721z0", "  Active False AI True"},
      {"19450410 MoveSquad USN_VF_83A0 Kadena_Airfield", "USN_VF_83A0", "  Kadena_Airfield"},
      {"19450401 Radio USN_VF_83A0 Off", "USN_VF_83A0", "  NoRadio"},
  };
  for (const Case& c : cases) {
    TimetableCampaign fresh_test;
    fresh_test.RunLines({c.line});
    EXPECT_THAT(fresh_test.SquadronBlock(c.squadron), HasSubstr(c.saved)) << c.line;
  }
}

TEST_F(TimetableTest, ACommandNamingNoSquadronAsAWordChangesNothing) {
  const std::string before = campaign.CampaignFile("squadrons.tavrek");
  // The first name is a prefix of a squadron's name and the second contains one. Neither matches a
  // whole name, so squadrons.tavrek stays byte for byte the same.
  RunLines({"19450410 SetSkill USN_VF_83A =3", "19450410 SetSkill XUSN_VF_83A0 =3"});
  EXPECT_EQ(campaign.CampaignFile("squadrons.tavrek"), before);
}

TEST_F(TimetableTest, RenamingThePlayersSquadronPutsItIntoTheBriefingNews) {
  // SquadronTable[0] is the player's squadron. Renaming it changes the table, writes the new name
  // in its short form into the briefing news, and changes the saved file's first header.
  RunLines({"19450410 NameSquad USMC_VMF_311z0 USMC_VMF_323z0"});
  EXPECT_EQ(Form().SquadronTable[0].SquadronName, "USMC_VMF_323z0");
  EXPECT_THAT(Form().BriefingNewsText, HasSubstr("Your squadron has been redesignated VMF-323"));
  EXPECT_EQ(campaign.CampaignLines("squadrons.tavrek")[0], "[USMC_VMF_323z0]");
}

TEST_F(TimetableTest, NewPlaneReEquipsTheSquadronWithItsStandardPaint) {
  // The squadron takes the class, game name and "default.bmp" skin of the new type. Its roster
  // entry gets the same skin with a leading "1", and the new class is saved in the squadron's
  // block.
  RunLines({"19450410 NewPlane USN_VF_83A0 F4U1D"});
  const SquadronEntry& squadron = Squadron("USN_VF_83A0");
  EXPECT_EQ(squadron.SquadronClass, "Class air.F4U1D");
  EXPECT_EQ(squadron.TypeGameName, "F4U-1D");
  EXPECT_EQ(squadron.SquadronSkin, "default.bmp");
  EXPECT_EQ(Form().PilotRoster[RosterIndex(campaign.Squadron("USN_VF_83A0"), 15)].RosterSkin,
            "1default.bmp");
  EXPECT_THAT(SquadronBlock("USN_VF_83A0"), HasSubstr("Class air.F4U1D"));
}

TEST_F(TimetableTest, NewPlaneOfATypeNotInTheClassTableIsBadDataAndSkipped) {
  // An unknown type is logged and leaves the old class, and the next line still sets the speed to
  // 18.
  RunLines({"19450410 NewPlane USN_VF_83A0 F99X", "19450410 SetTaskForceSpeed Allied =18"});
  EXPECT_EQ(Squadron("USN_VF_83A0").SquadronClass, "Class air.F6F5");
  EXPECT_TRUE(campaign.LogHolds("Bad data in NewPlane command"));
  EXPECT_EQ(Form().TaskForceSpeed[1], 18);
}

TEST_F(TimetableTest, AddSquadOfAnExistingSquadronUsesTheLineUp) {
  Form().RuSupplyBox.Text = "Default";
  // For a squadron that already exists, the command that follows in the line is not applied, so
  // the supply stays "Default".
  RunLines({"19450410 AddSquad USN_VF_83A0 SetSupply Allied 30"});
  EXPECT_EQ(Form().RuSupplyBox.Text, "Default");
}

TEST_F(TimetableTest, SetPaintNeedsTheExactIdentifierAndAnInstalledSkin) {
  struct Case {
    const char* line;
    const char* skin;
  };
  // Only the exact identifier with "=1" and a skin file that exists sets the skin, and the stored
  // name drops the leading "1". A lowercase or different identifier, a missing file, or "=2" keeps
  // "old.bmp".
  const Case cases[] = {
      {"19450410 SetPaint USN_VF_83A0=1VF-83.bmp", "VF-83.bmp"},
      {"19450410 SetPaint usn_vf_830=1VF-83.bmp", "old.bmp"},
      {"19450410 SetPaint USN_VF_83A0=1Missing.bmp", "old.bmp"},
      {"19450410 SetPaint USN_VF_83A0=2VF-83.bmp", "old.bmp"},
  };
  for (const Case& c : cases) {
    TimetableCampaign fresh_test;
    fresh_test.Squadron("USN_VF_83A0").SquadronSkin = "old.bmp";
    fresh_test.RunLines({c.line});
    EXPECT_EQ(fresh_test.Squadron("USN_VF_83A0").SquadronSkin, c.skin) << c.line;
  }
}

TEST_F(TimetableTest, ColumnCommandsRenameRemoveAndAddColumns) {
  // The file goes from 21 to 22 lines. RemoveColumn keeps column 16's line but marks it "$Sunk
  // ~X". NewColumn appends its line with "~L". The rename of column 6 also reaches the squadron
  // based on it.
  RunLines({"19450401 NameColumn 6_Chief USS_Enterprise", "19450401 RemoveColumn 16_Chief",
            "19450410 NewColumn 21_Chief Armor.3-M4A2_US 1 @Hagushi $711_Tank_Battalion"});
  const std::vector<std::string> lines = campaign.CampaignLines("columns.tavrek");
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[6], "6_Chief Ships.USSEssexCV9 1 @Kerama_Retto_Patrol $USS_Enterprise ~A");
  EXPECT_THAT(lines[16], HasSubstr("$Sunk ~X"));
  EXPECT_EQ(lines[21], "21_Chief Armor.3-M4A2_US 1 @Hagushi $711_Tank_Battalion ~L");
  // Squadrons based on the carrier follow its new name.
  EXPECT_EQ(Squadron("USN_VF_83A0").SquadronHomeBase, "USS_Enterprise");
  EXPECT_THAT(SquadronBlock("USN_VF_83A0"), HasSubstr("  USS_Enterprise"));
}

TEST_F(TimetableTest, NewColumnOfAKnownNameOrBeyondTheTableChangesNothing) {
  // A NewColumn whose name is already in the table adds nothing, and LastColumn stays at 20.
  RunLines({"19450410 NewColumn 5_Chief Armor.3-M4A2_US 1 @Hagushi $Copy"});
  EXPECT_EQ(Form().LastColumn, 20);
  // Filling the table to capacity with names other than "2000_Chief" leaves capacity as the only
  // reason to refuse the next NewColumn.
  Form().LastColumn = kColumnCapacity - 1;
  for (int c = 21; c < kColumnCapacity; ++c) {
    Form().ColumnTable[c].ColumnName = IntToStr(c) + "_Chief";
  }
  RunLines({"19450410 NewColumn 2000_Chief Armor.3-M4A2_US 1 @Hagushi $Extra"});
  EXPECT_EQ(Form().LastColumn, kColumnCapacity - 1);
  EXPECT_TRUE(campaign.LogHolds("] Bad data in NewColumn command. The column table is full"));
}

TEST_F(TimetableTest, SupplyLinesSetEachSideTheyName) {
  struct Case {
    const char* line;
    const char* allied;
    const char* axis;
  };
  // Each case starts from Allied "+90%" and Axis "Default". A side the line does not name keeps
  // its value, and the sides may come in either order. Allied 150 becomes "+100%", "Default" sets
  // "Default", and "lots" leaves "+90%".
  const Case cases[] = {
      {"19450410 SetSupply Allied 30", "+30%", "Default"},
      {"19450410 SetSupply Allied 30 Axis 20", "+30%", "+20%"},
      {"19450410 SetSupply Axis 20 Allied 40", "+40%", "+20%"},
      {"19450410 SetSupply Allied 150", "+100%", "Default"},
      {"19450410 SetSupply Allied Default Axis 10", "Default", "+10%"},
      {"19450410 SetSupply Allied lots", "+90%", "Default"},
  };
  for (const Case& c : cases) {
    TimetableCampaign fresh_test;
    TMainForm& form = fresh_test.Form();
    form.RuSupplyBox.Text = "+90%";
    form.DeSupplyBox.Text = "Default";
    fresh_test.RunLines({c.line});
    EXPECT_EQ(form.RuSupplyBox.Text, c.allied) << c.line;
    EXPECT_EQ(form.DeSupplyBox.Text, c.axis) << c.line;
  }
  // Oil supply follows the same pattern in RuOilBox for Allied and DeOilBox for Axis.
  RunLines({"19450410 SetOilSupply Allied 20 Axis 30"});
  EXPECT_EQ(Form().RuOilBox.Text, "+20%");
  EXPECT_EQ(Form().DeOilBox.Text, "+30%");
}

TEST_F(TimetableTest, RunWideValuesComeFromTheirCommands) {
  // After the run, TimeSettingsBox reads "Normal" although no line names a time passage.
  // BanPayload appends its list after ", ". News lines end with a space. A brief with no side goes
  // to index 0 and the Allied one to index 1. The German Axis brief leaves index 2 empty under
  // English. The Axis rendezvous lands in index 2. RoadBlockOff clears Naha after RoadBlockOn set
  // it.
  Form().TimeSettingsBox.Text = "Very Slow";
  Form().Language = "English";
  RunLines({"19450401 SetMissionTime =6", "19450401 BanPayload F4U1C =R_CM, 2x1000",
            "19450410 NewsBrief Allied English =Ie Shima is taken.",
            "19450410 NewsBrief Axis German =Nicht fuer uns.",
            "19450410 NewsBrief English =All quiet.",
            "19450410 AttackRendezvous Axis =120000.00 60000.00",
            "19450401 RoadBlockOn Asa_River_Bridge Naha", "19450401 RoadBlockOff Naha"});
  EXPECT_EQ(Form().MissionTimeOverride, "6");
  EXPECT_EQ(Form().TimeSettingsBox.Text, "Normal");
  int f4u1c = -1;
  for (int i = 0; i <= Form().LastAircraftClass; ++i) {
    if (Form().AircraftClassTable[i].ClassName == "F4U1C") f4u1c = i;
  }
  ASSERT_GE(f4u1c, 0);
  EXPECT_EQ(Form().AircraftClassTable[f4u1c].BannedPayload, ", R_CM, 2x1000");
  EXPECT_EQ(Form().TimeTableNews[0], "All quiet. ");
  EXPECT_EQ(Form().TimeTableNews[1], "Ie Shima is taken. ");
  EXPECT_EQ(Form().TimeTableNews[2], "");
  EXPECT_EQ(Form().AttackRendezvous[0], "On");
  EXPECT_EQ(Form().AttackRendezvous[2], "120000.00 60000.00");
  EXPECT_EQ(Form().LocationTable[campaign.Location("Asa_River_Bridge")].LocationBridgeState, 1);
  EXPECT_EQ(Form().LocationTable[campaign.Location("Naha")].LocationBridgeState, 0);
}

TEST_F(TimetableTest, NewLoadoutsAreWrittenToTheCampaignsOwnDataFolder) {
  // NewPayload leaves the shared payloads file alone. It writes the campaign's own copy and
  // records "Okinawa45/data" in campaign.tavrek.
  const std::string shared = campaign.world.program_folder.Path() + "data/payloads.tavrek";
  const std::string before = ReadFileBytes(shared);
  RunLines({"19450401 NewPayload F4U1C GAWeapon =6xHVAR"});
  EXPECT_EQ(ReadFileBytes(shared), before);
  const std::string own = campaign.CampaignFolder() + "data/payloads.tavrek";
  ASSERT_TRUE(FileExists(own));
  EXPECT_THAT(ReadFileBytes(own), HasSubstr("6xHVAR"));
  EXPECT_THAT(campaign.CampaignFile("campaign.tavrek"), HasSubstr("Okinawa45/data"));
  // Read again, the campaign finds its own loadouts.
  Form().CampaignDataFolder.clear();
  CampaignInfo(Form());
  bool found = false;
  for (int i = 0; i <= Form().LastAircraftClass; ++i) {
    if (Form().AircraftClassTable[i].ClassName == "F4U1C") {
      found = Form().AircraftClassTable[i].Payload2 == "6xHVAR";
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(TimetableTest, SetTroopsWithABadValueIsLoggedAndTheRestGoesOn) {
  const int shuri = campaign.Location("Shuri");
  const int axis_troops = Form().LocationTable[shuri].TerritoryStrength[2];
  // The "many" line is logged and changes nothing, while the Allied line after it sets 250.
  RunLines({"19450410 SetTroops Axis Shuri =many", "19450410 SetTroops Allied Shuri =250"});
  // The logged line begins with the message itself; the reason and the line follow it.
  EXPECT_TRUE(campaign.LogHolds(
      "] Bad data in SetTroops command. \"many\" is no number: 19450410 SetTroops Axis Shuri "
      "=many\r\n"))
      << Form().ErrorText;
  EXPECT_EQ(Form().LocationTable[shuri].TerritoryStrength[1], 250);
  EXPECT_EQ(Form().LocationTable[shuri].TerritoryStrength[2], axis_troops);
}

// Within a pass the territory is saved as each side's troops are set: the save of the second side
// finds the table changed since the first and holds back both.
TEST_F(TimetableTest, SetTroopsForBothSidesSavesBothWithinAPass) {
  // The first DefineTerritory writes the file to disk. Inside the pass, the second is held in
  // KeptWrites, which the assertion checks. SetTroopsCommand, called directly with both sides
  // named, sets 250 for each. The held line must then reach the file on Complete.
  const std::string path = Form().CampaignFolder + "territory.tavrek";
  DefineTerritory(Form());
  WriteBehindUnit pass(Form().KeptWrites);
  DefineTerritory(Form());
  ASSERT_TRUE(Form().KeptWrites.Kept(path));
  TimetableLine line{"19450410 SetTroops Allied Axis Shuri =250"};
  SetTroopsCommand(Form(), line);
  std::string saved_line;
  for (const std::string& saved : SplitTextLines(Form().KeptWrites.Bytes(path))) {
    if (saved.starts_with("Shuri ")) saved_line = saved;
  }
  EXPECT_THAT(saved_line, HasSubstr(" allied=250 axis=250"));
  pass.Complete();
  EXPECT_THAT(ReadFileBytes(path), HasSubstr(saved_line + "\r\n"));
}

// A change written through a place, or a run of places, taken before a save of the territory
// within the same pass reaches the file with the next save.
TEST_F(TimetableTest, AChangeThroughAPlaceTakenBeforeASaveIsSavedWithTheNext) {
  // The reference and the one-place span are taken before a held save. Writes through them after
  // that save must still show in the next save, as the line "Shuri <owner> allied=4321 axis=8765".
  const std::string path = Form().CampaignFolder + "territory.tavrek";
  const int shuri = campaign.Location("Shuri");
  DefineTerritory(Form());
  WriteBehindUnit pass(Form().KeptWrites);
  LocationEntry& place = Form().LocationTable[shuri];
  const std::span<LocationEntry> run = Form().LocationTable.Run(shuri, 1);
  DefineTerritory(Form());
  place.TerritoryStrength[1] = 4321;
  run[0].TerritoryStrength[2] = 8765;
  DefineTerritory(Form());
  pass.Complete();
  EXPECT_THAT(ReadFileBytes(path),
              HasSubstr("\nShuri " + place.LocationArmy + " allied=4321 axis=8765\r\n"));
}

TEST_F(TimetableTest, BadInputIsLoggedSkippedAndTheRestApplies) {
  // Every bad line is logged and skipped. The date stays 10/04/1945, the mission time override
  // stays empty and the rendezvous stays "Off". The plane counts are unchanged. The header without
  // "]" is logged, and the last line, under a proper header, sets 19.
  RunLines({"garbage without a date", "19451399 SetTaskForceSpeed Allied =30",
            "19450410 LaunchRockets Allied", "19450410 FlightSize USA_BG_345_BS_498z0 =four",
            "19450410 SetDate =31/02/1945", "19450410 SetMissionTime =25",
            "19450410 AttackRendezvous Allied =here", "19450401 SetFuel USN_VF_83A0 =lots",
            "[Okinawa45", "[Okinawa45]", "19450410 SetTaskForceSpeed Allied =19"});
  for (const char* logged :
       {"Timetable line without a date: garbage", "date out of range skipped: 19451399",
        "Unknown timetable command skipped: 19450410 LaunchRockets",
        "Bad data in FlightSize command", "Bad data in SetDate command",
        "Bad data in SetMissionTime command", "Bad data in AttackRendezvous command",
        "Bad data in SetFuel command", "Timetable header without \"]\": [Okinawa45"}) {
    EXPECT_TRUE(campaign.LogHolds(logged)) << logged;
  }
  EXPECT_EQ(Form().CampaignDateText, "10/04/1945");
  EXPECT_EQ(Form().MissionTimeOverride, "");
  EXPECT_EQ(Form().AttackRendezvous[0], "Off");
  EXPECT_THAT(SquadronBlock("USA_BG_345_BS_498z0"), HasSubstr("Planes 12/12-4+4"));
  EXPECT_EQ(Form().TaskForceSpeed[1], 19);
  EXPECT_TRUE(Form().TimeOutTimer.IsEnabled());
}

TEST_F(TimetableTest, TheTimerIsOnAgainWhenACommandFails) {
  // With columns.tavrek deleted, RemoveColumn makes TimeTable throw ProgramError, yet the timer is
  // on again afterwards.
  DeleteFile(campaign.CampaignFolder() + "columns.tavrek");
  EXPECT_THROW(RunLines({"19450401 RemoveColumn 16_Chief"}), ProgramError);
  EXPECT_TRUE(Form().TimeOutTimer.IsEnabled());
}

TEST_F(TimetableTest, ShowMovieAddsAnIntroToTheCareerList) {
  // With both boxes checked, each ShowMovie inserts "* Intros/<path>" in file order at the top of
  // the [list] section, before the mission already listed there.
  Form().AutoGeneration.Checked = true;
  Form().DGENBoot.Checked = true;
  Form().GameCampaignFolder = campaign.world.program_folder.Path() + "career/";
  ForceDirectories(Form().GameCampaignFolder);
  WriteTextFile(Form().GameCampaignFolder + "campaign.ini",
                "[Main]\r\n  19450409.mis\r\n[list]\r\ntavrekmission.mis");
  RunLines({"19450410 ShowMovie Okinawa/landing.trk", "19450410 ShowMovie Okinawa/shuri.trk"});
  EXPECT_EQ(ReadFileBytes(Form().GameCampaignFolder + "campaign.ini"),
            "[Main]\r\n  19450409.mis\r\n[list]\r\n* Intros/Okinawa/landing.trk\r\n"
            "* Intros/Okinawa/shuri.trk\r\ntavrekmission.mis");
}

// A timetable over five days of one campaign, one run per day as the pipeline makes them:
// each command fires on its own date, the Since commands from theirs on.
TEST_F(TimetableTest, CommandsFireOnTheirDatesAcrossSeveralPasses) {
  // Each day resets the speed to 16, so 24 on the 13th and 14th shows the Since line applying
  // again on later runs. The news appears only on the 11th. The column file grows once, on the
  // 13th. The skill and the capture apply only on the 14th.
  campaign.WriteData(
      "timetable.tavrek",
      JoinLinesCrLf({"[Okinawa45]", "19450411 NewsBrief Allied English =Day two.",
                     "19450412 SetSupply Allied 20", "19450412 SetTaskForceSpeed Allied =24",
                     "19450413 NewColumn 21_Chief Armor.3-M4A2_US 1 @Hagushi $711_Tank_Battalion",
                     "19450414 SetSkill USN_VF_83A0 =3", "19450414 TCapture Allied Shuri "}));
  struct Day {
    int day;
    const char* news;
    const char* supply;
    int speed;
    int columns;
    const char* skill;
    int shuri_allied_troops;
  };
  const Day days[] = {
      {10, "", "Default", 16, 21, "Skill 2", 0},
      {11, "Day two. ", "Default", 16, 21, "Skill 2", 0},
      {12, "", "+20%", 24, 21, "Skill 2", 0},
      {13, "", "+20%", 24, 22, "Skill 2", 0},
      {14, "", "+20%", 24, 22, "Skill 3", 100000},
  };
  Form().RuSupplyBox.Text = "Default";
  for (const Day& d : days) {
    SetDate(d.day, 4, 1945);
    Form().TaskForceSpeed = {16, 16, 16};
    TimeTable(Form());
    const std::string when = "on " + Form().CampaignDateText;
    EXPECT_EQ(Form().TimeTableNews[1], d.news) << when;
    EXPECT_EQ(Form().RuSupplyBox.Text, d.supply) << when;
    EXPECT_EQ(Form().TaskForceSpeed[1], d.speed) << when;
    EXPECT_EQ(campaign.CampaignLines("columns.tavrek").size(), static_cast<size_t>(d.columns))
        << when;
    EXPECT_EQ(Squadron("USN_VF_83A0").SquadronSkill, d.skill) << when;
    EXPECT_EQ(Form().LocationTable[campaign.Location("Shuri")].TerritoryStrength[1],
              d.shuri_allied_troops)
        << when;
  }
}

TEST(ShippedTimetable, HoldsOnlyCommandsTheTimetableKnowsWithValidDates) {
  CourseCampaign campaign;
  TMainForm& form = campaign.Form();
  // Each battle is run at 31 December 1946, and ErrorText is cleared first, so a failure prints
  // only that battle's messages. The log must then hold no "skipped" or "Bad data" entry.
  for (const char* battle : {"Okinawa45", "Kyushu45"}) {
    form.BattleName = battle;
    form.CampaignYear = 1946;
    form.CampaignMonth = 12;
    form.CampaignDay = 31;
    form.ErrorText.clear();
    TimeTable(form);
    EXPECT_FALSE(campaign.LogHolds("skipped")) << battle << "\n" << form.ErrorText;
    EXPECT_FALSE(campaign.LogHolds("Bad data")) << battle << "\n" << form.ErrorText;
  }
}

}  // namespace

// Each campaign file the program writes, changed outside the program between two flights: by a
// byte of a field changed for another of its kind, by a letter in a number, by a line taken out.
// Generate Mission finds the change by what the program recorded of the file when it wrote it:
// it names the file in the run log and takes it only when it reads as the program writes it, and
// refuses it otherwise (it stays as it is, a copy kept beside it). Either way neither backup
// generation of the last-mission backup turns: both still hold the campaign as the program wrote
// it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/main_form.h"
#include "campaign_data/settings_lines.h"
#include "campaign_data/startup.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/file_tree.h"
#include "tests/support/installed_program.h"
#include "tests/support/scored_sample.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

enum class Outcome {
  kRefused,  // Generate Mission stops, names the file and the fault, and keeps a copy
  kNamed,    // it reads whole: the run log names it, and the mission is generated
};

struct Change {
  const char* name;
  const char* file;
  bool career = false;  // in the game's career folder, else the campaign folder
  std::function<std::string(const std::string&)> change;
  Outcome outcome = Outcome::kRefused;
  // What the refusal says after "<file> in <folder>" (kRefused).
  std::string fault;
};

void PrintTo(const Change& c, std::ostream* os) {
  *os << c.name;
}

class ChangedCampaignFile : public ScoredSample, public ::testing::WithParamInterface<Change> {
 protected:
  std::string PathOf(const Change& c) const { return c.career ? Career(c.file) : Campaign(c.file); }
  std::string FolderOf(const Change& c) const { return c.career ? Career("") : Campaign(""); }
};

TEST_P(ChangedCampaignFile, IsNamedOrRefusedAndTurnsNoBackup) {
  const Change& c = GetParam();
  const std::string path = PathOf(c);
  const std::string changed = c.change(ReadFileBytes(path));
  ASSERT_NE(changed, ReadFileBytes(path));
  WriteTextFile(path, changed);
  const FileTree backups = Backups();
  const std::string named = std::string(c.file) + " in " + FolderOf(c);
  // In the window a territory file that does not read is offered to be built anew: the player
  // says no.
  if (std::string(c.file) == "territory.tavrek" && c.outcome == Outcome::kRefused) {
    world.dialogs->ExpectMessage("Build it anew from the front?", ModalResult::kNo);
  }

  const std::string shown = GenerateMission();

  EXPECT_THAT(ChangedPaths(backups, Backups()), IsEmpty());
  EXPECT_TRUE(world.dialogs->AllAnswered());
  if (c.outcome == Outcome::kNamed) {
    EXPECT_EQ(shown, "");
    EXPECT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated")) << form.ErrorText;
    EXPECT_THAT(form.ErrorText, HasSubstr(named + " was changed outside the program since it "
                                                  "last saved it"));
    EXPECT_THAT(form.ErrorText, HasSubstr("Last Mission Backup not made: " + std::string(c.file) +
                                          " (changed since the program wrote it)"));
    EXPECT_FALSE(FileExists(path + ".damaged"));
    return;
  }
  EXPECT_THAT(shown, HasSubstr(named + c.fault));
  EXPECT_THAT(form.ErrorText, HasSubstr(named + c.fault));
  EXPECT_EQ(form.InfoLabel.Caption, "Mission Not Generated");
  EXPECT_EQ(ReadFileBytes(path), changed);
  ASSERT_TRUE(FileExists(path + ".damaged"));
  EXPECT_EQ(ReadFileBytes(path + ".damaged"), changed);
}

// The line of the text that holds `part`, from 1.
int LineHolding(const std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  int line = 1;
  for (size_t k = 0; k < at && k < text.size(); ++k) line += text[k] == '\n' ? 1 : 0;
  return line;
}

std::function<std::string(const std::string&)> Replacing(std::string line_part, std::string from,
                                                         std::string to) {
  return [=](const std::string& text) { return ReplacedInLine(text, line_part, from, to); };
}

std::function<std::string(const std::string&)> LeavingOut(std::string line_part) {
  return [=](const std::string& text) { return WithoutLine(text, LineHolding(text, line_part)); };
}

const char* const kChangedOutside =
    " was changed outside the program since it last saved it, and does not read as the program "
    "writes it: ";

INSTANTIATE_TEST_SUITE_P(
    Files, ChangedCampaignFile,
    ::testing::Values(
        // The campaign record.
        Change{"CampaignAFieldChanged", "campaign.tavrek", false,
               Replacing("BugOutRadius=", "=10", "=20"), Outcome::kNamed, ""},
        Change{"CampaignALetterInANumber", "campaign.tavrek", false,
               Replacing("BugOutRadius=", "=10", "=1O"), Outcome::kRefused,
               std::string(kChangedOutside) +
                   "[Mission] holds \"BugOutRadius=1O\", not a number after \"BugOutRadius=\""},
        Change{"CampaignALineLeftOut", "campaign.tavrek", false, LeavingOut("AlliedRecon="),
               Outcome::kRefused, " is damaged: it ends at line"},
        // The squadrons.
        Change{"SquadronsAFieldChanged", "squadrons.tavrek", false,
               Replacing("[USN_VF_83A0]", "Skill 2", "Skill 3"), Outcome::kNamed, ""},
        Change{"SquadronsALetterInANumber", "squadrons.tavrek", false,
               Replacing("[USN_VF_83A0]", "16/16-4+4", "16/16-4+A"), Outcome::kRefused,
               std::string(kChangedOutside) +
                   "line 10 (\"Planes 16/16-4+A\"): 'A' is not a valid integer value"},
        Change{"SquadronsALineLeftOut", "squadrons.tavrek", false, LeavingOut("USS_Essex"),
               Outcome::kRefused,
               " is damaged: line 9 starts the squadron USN_VF_83A0 of 6 lines, not the 7 a save "
               "writes"},
        // The columns.
        Change{"ColumnsAFieldChanged", "columns.tavrek", false,
               Replacing("0_Chief", "$713_Tank", "$714_Tank"), Outcome::kNamed, ""},
        Change{"ColumnsALetterInANumber", "columns.tavrek", false,
               Replacing("0_Chief", "US 1 @", "US l @"), Outcome::kRefused,
               " is damaged: line 1 holds \"l\" for its army, not a number"},
        Change{"ColumnsALineLeftOut", "columns.tavrek", false, LeavingOut("1_Chief"),
               Outcome::kRefused,
               " is damaged: it holds 20 columns, but campaign.tavrek records 21"},
        // The static objects.
        Change{"StaticObjectsAFieldChanged", "stationary.tavrek", false,
               Replacing("  0_Static", " 360.00 ", " 180.00 "), Outcome::kNamed, ""},
        Change{"StaticObjectsALetterInANumber", "stationary.tavrek", false,
               Replacing("  0_Static", "48350.00", "483S0.00"), Outcome::kRefused,
               " is damaged: line 2 holds \"483S0.00\" for its x position, not a number"},
        Change{"StaticObjectsALineLeftOut", "stationary.tavrek", false, LeavingOut("  1_Static"),
               Outcome::kRefused, " is damaged: it holds 40 static objects"},
        // The pilots.
        Change{"PilotsAFieldChanged", "pilot.tavrek", false, Replacing("^ 001 ", "^ 001", "^ 002"),
               Outcome::kNamed, ""},
        Change{"PilotsALetterInANumber", "pilot.tavrek", false,
               Replacing("^ 001 ", "^ 001", "^ 00l"), Outcome::kRefused,
               " is damaged: line 5 holds \" 00l\" for a blank and its victories"},
        Change{"PilotsALineLeftOut", "pilot.tavrek", false, LeavingOut("^ 001 "), Outcome::kRefused,
               " is damaged: it holds 351 pilots, but campaign.tavrek records 352"},
        // The pilots' skins.
        Change{"PaintsAFieldChanged", "paints.tavrek", false,
               Replacing("VMF-311.bmp", "1VMF-311", "2VMF-311"), Outcome::kNamed, ""},
        Change{"PaintsALetterInANumber", "paints.tavrek", false,
               Replacing("VMF-311.bmp", "1VMF-311", "lVMF-311"), Outcome::kRefused,
               " is damaged: line 3 holds the skin \"lVMF-311.bmp\", which lacks its markings "
               "digit"},
        Change{"PaintsALineLeftOut", "paints.tavrek", false, LeavingOut("VMF-311.bmp"),
               Outcome::kRefused, " is damaged: it holds 351 pilots' skins"},
        // The pilots' nose art.
        Change{"NoseArtAFieldChanged", "noseart.tavrek", false, Replacing("  None", "None", "Nome"),
               Outcome::kRefused, " is damaged: line 2 holds \"Nome\" for nose art"},
        Change{"NoseArtALetterInANumber", "noseart.tavrek", false,
               Replacing("[USMC_VMF_311z0]", "z0]", "zO]"), Outcome::kRefused,
               " is damaged: line 1 holds \"[USMC_VMF_311zO]\" where the section of USMC_VMF_311z0 "
               "stands"},
        Change{"NoseArtALineLeftOut", "noseart.tavrek", false, LeavingOut("  None"),
               Outcome::kRefused, " is damaged: it holds 351 pilots' nose art entries"},
        // The territory.
        Change{"TerritoryAFieldChanged", "territory.tavrek", false,
               Replacing("Motobu 1", "allied=20", "allied=30"), Outcome::kNamed, ""},
        Change{"TerritoryALetterInANumber", "territory.tavrek", false,
               Replacing("Motobu 1", "allied=20", "allied=2O"), Outcome::kRefused,
               " is damaged: line 1 cannot be read"},
        Change{"TerritoryALineLeftOut", "territory.tavrek", false, LeavingOut("Motobu_Ferry"),
               Outcome::kRefused, " is damaged: it holds"},
        // The pilots' events.
        Change{"EventsAFieldChanged", "events.dat", false,
               Replacing("Reported for duty", "duty", "dutz"), Outcome::kNamed, ""},
        Change{"EventsALetterInANumber", "events.dat", false,
               Replacing(" - EVENT: ", "/1945:", "/194S:"), Outcome::kRefused,
               " is damaged: line 1 holds \"06/04/194S:\" for the date of its event"},
        Change{"EventsALineLeftOut", "events.dat", false, LeavingOut(" - EVENT: "),
               Outcome::kRefused, " is damaged: it holds "},
        // The player's log book.
        Change{"LogBookAFieldChanged", "logbook.dat", true, Replacing("DATE: ", "/04/", "/05/"),
               Outcome::kNamed, ""},
        Change{"LogBookALetterInANumber", "logbook.dat", true,
               Replacing("DATE: ", "/1945", "/194S"), Outcome::kNamed, ""},
        Change{"LogBookALineLeftOut", "logbook.dat", true, LeavingOut("PLANE: "), Outcome::kNamed,
               ""}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// A territory file lost between two flights is never built anew without the player's word: a run
// without a window refuses to go on, says what to do and writes nothing.
TEST_F(ScoredSample, ALostTerritoryFileStopsARunWithoutAWindow) {
  ASSERT_TRUE(DeleteFile(Campaign("territory.tavrek")));
  WriteSettingsFile(world, SettingsFileLines(form));
  const FileTree before = ProgramFiles();
  world.form = std::make_unique<TMainForm>(
      *world.platform, std::vector<std::string>{ProgramFile(world, "tavrek"), "generate"});

  CreateWindowAsTheProgramDoes(*world.form);

  EXPECT_TRUE(world.form->Application.Failed());
  EXPECT_THAT(world.form->ErrorText,
              HasSubstr("territory.tavrek in " + Campaign("") +
                        " is missing, but campaign.tavrek records it as written"));
  EXPECT_THAT(world.form->ErrorText, HasSubstr("Restore it from a backup"));
  EXPECT_THAT(world.dialogs->shown, IsEmpty());
  EXPECT_FALSE(FileExists(Campaign("territory.tavrek")));
  EXPECT_THAT(ChangedPaths(before, ProgramFiles()), IsEmpty());
}

// A log book lost between two flights is told, never begun anew at one entry.
TEST_F(ScoredSample, ALostLogBookIsToldAndNotBegunAnew) {
  ASSERT_TRUE(DeleteFile(Career("logbook.dat")));
  const FileTree backups = Backups();

  const std::string shown = GenerateMission();

  EXPECT_THAT(shown, HasSubstr("The player's log book logbook.dat in " + Career("") +
                               " is missing, but campaign.tavrek records it as written"));
  EXPECT_EQ(form.InfoLabel.Caption, "Mission Not Generated");
  EXPECT_FALSE(FileExists(Career("logbook.dat")));
  EXPECT_THAT(ChangedPaths(backups, Backups()), IsEmpty());
}

}  // namespace

// A squadron file changed outside the program and saved again by the window's start, before any
// Generate Mission: the start's save does not make it the program's own, and the Generate Mission
// of the same run still names it and turns no backup.
TEST_F(ScoredSample, AFileTheStartSavesAgainIsStillKnownAsChanged) {
  const std::string path = Campaign("squadrons.tavrek");
  WriteTextFile(path, ReplacedInLine(ReadFileBytes(path), "[USN_VF_83A0]", "Skill 2", "Skill 3"));
  const FileTree backups = Backups();
  MarkTablesNotLoaded(form);
  InitializeCampaign(form);

  EXPECT_EQ(GenerateMission(), "");
  EXPECT_THAT(form.ErrorText, HasSubstr("Last Mission Backup not made: squadrons.tavrek"));
  EXPECT_THAT(ChangedPaths(backups, Backups()), IsEmpty());
}

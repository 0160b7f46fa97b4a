// A counted campaign file (the pilot roster, the pilots' skins and nose art, the pilots' events)
// lost or damaged inside between two flights: Generate Mission refuses the campaign, names the
// file and the line, keeps the damaged file beside itself and as it is, and turns no backup, so
// that both backups of each set still hold the file as it was read whole.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/settings_lines.h"
#include "campaign_setup/backup_generations.h"
#include "campaign_setup/backups.h"
#include "mission_generation/pipeline.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/campaign_record_text.h"
#include "tests/support/event_log_writer.h"
#include "tests/support/file_tree.h"
#include "tests/support/installed_program.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/scored_sample.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Loss {
  const char* name;
  const char* file;
  // The file's damaged text; none: the file is gone.
  std::function<std::optional<std::string>(const std::string&)> spoil;
  // The message shown and logged, from the folder below the program folder that it names on.
  std::string error;
};

void PrintTo(const Loss& c, std::ostream* os) {
  *os << c.name;
}

const auto kDeleted = [](const std::string&) { return std::optional<std::string>(); };

class DamagedCountedFile : public ScoredSample, public ::testing::WithParamInterface<Loss> {};

TEST_P(DamagedCountedFile, GenerateMissionRefusesItKeepsItAndTurnsNoBackup) {
  const Loss& c = GetParam();
  const std::string path = Campaign(c.file);
  const std::optional<std::string> spoiled = c.spoil(ReadFileBytes(path));
  if (spoiled) {
    ASSERT_NE(*spoiled, ReadFileBytes(path));
    WriteTextFile(path, *spoiled);
  } else {
    ASSERT_TRUE(DeleteFile(path));
  }
  const FileTree before = ProgramFiles();
  const FileTree backups = Backups();

  // Twice: a second try finds the campaign as the first left it.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE("attempt " + std::to_string(attempt));
    const std::string shown = GenerateMission();
    const std::string named = std::string(c.file) + " in " + world.program_folder.Path();
    EXPECT_THAT(shown, HasSubstr(named + c.error));
    EXPECT_THAT(form.ErrorText, HasSubstr(named + c.error));
    EXPECT_EQ(form.InfoLabel.Caption, "Mission Not Generated");
    EXPECT_THAT(ChangedPaths(backups, Backups()), IsEmpty());

    const FileTree after = ProgramFiles();
    if (!spoiled) {
      EXPECT_THAT(ChangedPaths(before, after), IsEmpty());
      EXPECT_FALSE(FileExists(path));
      continue;
    }
    const std::string kept = "campaign/Okinawa45/" + std::string(c.file) + ".damaged";
    EXPECT_THAT(ChangedPaths(before, after), ::testing::ElementsAre(kept));
    EXPECT_EQ(ReadFileBytes(path), *spoiled);
    ASSERT_EQ(after.count(kept), 1u);
    EXPECT_EQ(after.at(kept), *spoiled);
  }
}

// The window opened on a campaign whose roster is lost builds no new one over it: it tells what
// is lost and writes nothing.
TEST_F(ScoredSample, OpeningTheWindowWritesNoRosterOverALostOne) {
  const std::string path = Campaign("pilot.tavrek");
  ASSERT_TRUE(DeleteFile(path));
  WriteSettingsFile(world, SettingsFileLines(form));
  const FileTree before = ProgramFiles();
  world.form = std::make_unique<TMainForm>(*world.platform,
                                           std::vector<std::string>{ProgramFile(world, "tavrek")});
  world.dialogs->ExpectMessage("pilot.tavrek in " + SampleCampaignFolder(world) +
                                   " is missing, but campaign.tavrek records 352 pilots",
                               ModalResult::kOk);
  CreateWindowAsTheProgramDoes(*world.form);
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_FALSE(FileExists(Campaign("pilot.tavrek")));
  EXPECT_THAT(world.form->ErrorText, HasSubstr("pilot.tavrek in "));
  EXPECT_THAT(world.form->ErrorText, HasSubstr(" is missing, but campaign.tavrek records 352"));
  EXPECT_THAT(ChangedPaths(before, ProgramFiles()), IsEmpty());
}

// A campaign record of an older program counts no events and records no digests: its events.dat
// is taken as it is, as before, and the next Generate Mission counts the lines it writes and
// records what it wrote.
TEST_F(ScoredSample, AnOlderCampaignsEventsAreTakenAsTheyAreAndCountedFromTheNextSave) {
  const std::string record_path = Campaign("campaign.tavrek");
  std::string record = ReadFileBytes(record_path);
  const size_t count = record.find("Events=");
  ASSERT_NE(count, std::string::npos);
  record.erase(count, record.find("\r\n", count) + 2 - count);
  ASSERT_NE(record.find("[Digests]\r\n"), std::string::npos);
  WriteTextFile(record_path, WithoutDigests(record));
  const std::string events = ReadFileBytes(Campaign("events.dat"));
  WriteTextFile(Campaign("events.dat"), "A line of an older program\r\n" + events);

  EXPECT_EQ(GenerateMission(), "");
  EXPECT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated")) << form.ErrorText;
  const std::vector<std::string> lines = SplitTextLines(ReadFileBytes(Campaign("events.dat")));
  EXPECT_THAT(ReadFileBytes(record_path),
              HasSubstr("\r\nEvents=" + std::to_string(lines.size()) + "\r\n"));
  EXPECT_THAT(ReadFileBytes(record_path), HasSubstr("\r\nevents.dat="));
}

INSTANTIATE_TEST_SUITE_P(
    Losses, DamagedCountedFile,
    ::testing::Values(
        // The roster: gone, the player's victories "00d", a control byte in a pilot's ground
        // kills, a NUL in another pilot's birth year.
        Loss{"RosterDeleted", "pilot.tavrek", kDeleted,
             "campaign/Okinawa45/ is missing, but campaign.tavrek records 352 "
             "pilots in it"},
        Loss{"RosterVictoriesWithALetter", "pilot.tavrek",
             [](const std::string& text) {
               return std::optional(ReplacedInLine(text, "^ 001 ", "^ 001 ", "^ 00d "));
             },
             "campaign/Okinawa45/ is damaged: line 5 holds \" 00d\" for a blank "
             "and its victories, not a blank and three digits. It is kept as "
             "pilot.tavrek.damaged"},
        Loss{"RosterControlByteInGroundKills", "pilot.tavrek",
             [](const std::string& text) { return std::optional(ByteInLine(text, 3, 7, '\x02')); },
             "campaign/Okinawa45/ is damaged: line 3 holds a control character"},
        // A letter or a blank in the player's birth year, a tab in his name or his portrait's
        // path: fields no save writes so.
        Loss{"RosterBirthYearWithALetter", "pilot.tavrek",
             [](const std::string& text) {
               return std::optional(ReplacedInLine(text, "^ 001 ", " &19", " &1l"));
             },
             "campaign/Okinawa45/ is damaged: line 5 holds \"1l"},
        Loss{"RosterBirthYearWithABlank", "pilot.tavrek",
             [](const std::string& text) {
               return std::optional(ReplacedInLine(text, "^ 001 ", " &19", " &1 "));
             },
             "campaign/Okinawa45/ is damaged: line 5 holds \"1 "},
        Loss{"RosterTabInAName", "pilot.tavrek",
             [](const std::string& text) {
               // The blank between the player's first and last names.
               const size_t name = text.find("^ 001 ") + 14;
               std::string spoiled = text;
               spoiled[text.find(' ', name)] = '\t';
               return std::optional(spoiled);
             },
             "campaign/Okinawa45/ is damaged: line 5 holds a tab, which no name, portrait or town "
             "holds"},
        Loss{"RosterTabInAPortrait", "pilot.tavrek",
             [](const std::string& text) {
               return std::optional(ReplacedInLine(text, "^ 001 ", "DGen\\Photo", "DGen\tPhoto"));
             },
             "campaign/Okinawa45/ is damaged: line 5 holds a tab"},
        Loss{"RosterNulInABirthYear", "pilot.tavrek",
             [](const std::string& text) {
               return std::optional(ReplacedInLine(text, "\n  ", " &19", std::string(" &1\0", 4)));
             },
             "campaign/Okinawa45/ is damaged: line 2 holds a control character"},
        // A control byte in a static object's position, a high byte in a squadron's skill: the
        // file, the line and the fault are named.
        Loss{"StaticObjectsControlByteInAPosition", "stationary.tavrek",
             [](const std::string& text) {
               return std::optional(ReplacedInLine(text, "  0_Static", " 48350.00",
                                                   " 4\x01"
                                                   "350.00"));
             },
             "campaign/Okinawa45/ is damaged: line 2 holds a control character"},
        Loss{"SquadronsHighByteInASkill", "squadrons.tavrek",
             [](const std::string& text) {
               return std::optional(ReplacedInLine(text, "[USN_VF_83A0]", "Skill 2", "Skill \xe9"));
             },
             "campaign/Okinawa45/ is damaged: line 11 holds \"Skill \xe9\" for the skill of "
             "USN_VF_83A0, not \"Skill\" and a digit"},
        // The pilots' skins: gone, a letter for a markings digit, a control byte, a NUL.
        Loss{"PaintsDeleted", "paints.tavrek", kDeleted,
             "campaign/Okinawa45/ is missing, but campaign.tavrek records 352 "
             "pilots' skins in it"},
        Loss{"PaintsMarkingsDigitALetter", "paints.tavrek",
             [](const std::string& text) {
               return std::optional(ReplacedInLine(text, "\n  ", "  1", "  l"));
             },
             "campaign/Okinawa45/ is damaged: line 2 holds the skin "
             "\"lVMF-311.bmp\", which lacks its markings digit"},
        Loss{"PaintsControlByte", "paints.tavrek",
             [](const std::string& text) { return std::optional(ByteInLine(text, 4, 5, '\x1b')); },
             "campaign/Okinawa45/ is damaged: line 4 holds a control character"},
        Loss{"PaintsNul", "paints.tavrek",
             [](const std::string& text) { return std::optional(ByteInLine(text, 2, 2, '\0')); },
             "campaign/Okinawa45/ is damaged: line 2 holds a control character"},
        // The pilots' nose art: gone, a letter changed in its "None", a control byte, a NUL.
        Loss{"NoseArtDeleted", "noseart.tavrek", kDeleted,
             "campaign/Okinawa45/ is missing, but campaign.tavrek records 352 "
             "pilots' nose art entries in it"},
        Loss{"NoseArtWordWithALetterChanged", "noseart.tavrek",
             [](const std::string& text) {
               return std::optional(ReplacedInLine(text, "\n  ", "None", "Nome"));
             },
             "campaign/Okinawa45/ is damaged: line 2 holds \"Nome\" for nose "
             "art, neither \"None\" nor a bitmap"},
        Loss{"NoseArtControlByte", "noseart.tavrek",
             [](const std::string& text) { return std::optional(ByteInLine(text, 3, 3, '\x7f')); },
             "campaign/Okinawa45/ is damaged: line 3 holds a DEL character"},
        Loss{"NoseArtNul", "noseart.tavrek",
             [](const std::string& text) { return std::optional(ByteInLine(text, 2, 4, '\0')); },
             "campaign/Okinawa45/ is damaged: line 2 holds a control character"},
        // The pilots' events: gone, a letter in a date, a control byte, a NUL.
        Loss{"EventsDeleted", "events.dat", kDeleted,
             "campaign/Okinawa45/ is missing, but campaign.tavrek records "},
        Loss{"EventsDateWithALetter", "events.dat",
             [](const std::string& text) {
               return std::optional(ReplacedInLine(text, " - EVENT: ", "/1945:", "/194S:"));
             },
             "campaign/Okinawa45/ is damaged: line 1 holds \"06/04/194S:\" for the "
             "date of its event, not a date dd/mm/yyyy and a \":\""},
        // A line doubled: a victory counted twice.
        Loss{"EventsLineDoubled", "events.dat",
             [](const std::string& text) {
               const size_t second = text.find('\n') + 1;
               return std::optional(text.substr(0, second) + text.substr(0, second) +
                                    text.substr(second));
             },
             "campaign/Okinawa45/ was changed outside the program since it last saved it, and "
             "does not read as the program writes it: it holds "},
        Loss{"EventsControlByte", "events.dat",
             [](const std::string& text) { return std::optional(ByteInLine(text, 2, 3, '\x01')); },
             "campaign/Okinawa45/ is damaged: line 2 holds a control character"},
        Loss{"EventsNul", "events.dat",
             [](const std::string& text) { return std::optional(ByteInLine(text, 3, 0, '\0')); },
             "campaign/Okinawa45/ is damaged: line 3 holds a control character"}),
    [](const ::testing::TestParamInfo<Loss>& info) { return std::string(info.param.name); });

}  // namespace

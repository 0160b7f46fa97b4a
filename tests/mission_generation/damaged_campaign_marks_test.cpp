// What decides whether a flight is scored and how much of a file is taken, damaged between two
// flights: the mark of the flight scored last ([LogFileDate] of campaign.tavrek), the player's
// mark in the roster ("^") and the counts of the counted files ([Records]). None of them may be
// taken for "nothing": Generate Mission never scores the flight a second time, never passes the
// career to another pilot, never takes a cut file whole, and turns no backup.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/main_form.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/file_tree.h"
#include "tests/support/scored_sample.h"

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Damage {
  const char* name;
  const char* file;
  std::function<std::string(const std::string&)> spoil;
  // What the refusal says of the file, after "<file> in <folder>"; empty: it is taken, named as
  // changed outside the program.
  std::string refusal;
};

void PrintTo(const Damage& c, std::ostream* os) {
  *os << c.name;
}

class DamagedMark : public ScoredSample, public ::testing::WithParamInterface<Damage> {};

// The player's line, shot down one aircraft in the flight scored.
constexpr const char* kPlayerLine = "^ 001 ";

TEST_P(DamagedMark, NeverScoresTwiceNorPassesTheCareerOnAndTurnsNoBackup) {
  const Damage& c = GetParam();
  const std::string path = Campaign(c.file);
  const std::string spoiled = c.spoil(ReadFileBytes(path));
  ASSERT_NE(spoiled, ReadFileBytes(path));
  WriteTextFile(path, spoiled);
  const FileTree backups = Backups();

  const std::string shown = GenerateMission();

  EXPECT_THAT(ChangedPaths(backups, Backups()), IsEmpty());
  const std::string named = std::string(c.file) + " in " + Campaign("");
  if (c.refusal.empty()) {
    EXPECT_EQ(shown, "");
    EXPECT_THAT(form.ErrorText, HasSubstr(named + " was changed outside the program"));
    EXPECT_THAT(form.InfoLabel.Caption, HasSubstr("No flight scored")) << form.ErrorText;
    EXPECT_THAT(form.ErrorText, HasSubstr("The last mission of the event log is scored already"));
    EXPECT_THAT(ReadFileBytes(Campaign("pilot.tavrek")), HasSubstr(kPlayerLine));
    return;
  }
  EXPECT_THAT(shown, HasSubstr(named + c.refusal));
  EXPECT_EQ(form.InfoLabel.Caption, "Mission Not Generated");
  EXPECT_EQ(ReadFileBytes(path), spoiled);
  EXPECT_EQ(ReadFileBytes(path + ".damaged"), spoiled);
}

std::function<std::string(const std::string&)> LineReplacing(std::string line_part,
                                                             std::string from, std::string to) {
  return [=](const std::string& text) { return ReplacedInLine(text, line_part, from, to); };
}

// The roster cut after its first half of pilot lines.
std::string HalfTheRoster(const std::string& text) {
  size_t at = 0;
  for (int line = 0; line < 176; ++line) at = text.find('\n', at) + 1;
  return text.substr(0, at);
}

const std::string kRecordsDamage = " is damaged: [Records] ";

INSTANTIATE_TEST_SUITE_P(
    Marks, DamagedMark,
    ::testing::Values(
        // The mark of the flight scored last: a letter for a digit, a control byte, "None". The
        // note of what scored that flight ([ScoredBy]) names it too.
        Damage{"ScoredMarkWithALetter", "campaign.tavrek",
               LineReplacing("[LogFileDate]", "2026 14", "2O26 14"), ""},
        Damage{"ScoredMarkWithAControlByte", "campaign.tavrek",
               LineReplacing("[LogFileDate]", "2026 14",
                             std::string("20\x01"
                                         "6 14")),
               " is damaged: [LogFileDate] holds "},
        Damage{"ScoredMarkNone", "campaign.tavrek",
               LineReplacing("[LogFileDate]", "[Dec 8, 2026 14:00:00]", "None"),
               " is damaged: [LogFileDate] holds \"None\", not the stamp of a mission of the "
               "event log"},
        // The player's mark: an "x", a blank.
        Damage{"PlayerMarkAnX", "pilot.tavrek", LineReplacing(kPlayerLine, "^ 001", "x 001"),
               " is damaged: line 5 holds \"x\" for its mark, neither a blank, \"^\" (the player) "
               "nor \"d\" (lost)"},
        Damage{"PlayerMarkABlank", "pilot.tavrek", LineReplacing(kPlayerLine, "^ 001", "  001"),
               " was changed outside the program since it last saved it, and does not read as "
               "the program writes it: the player's squadron holds no pilot marked \"^\" as the "
               "player"}));

// A count of [Records] that does not read, then the roster cut in half: the count is damage,
// never "no count", and the cut roster is never taken for a smaller campaign.
class DamagedCount : public ScoredSample,
                     public ::testing::WithParamInterface<std::pair<const char*, std::string>> {};

TEST_P(DamagedCount, RefusesTheCampaignAndTurnsNoBackup) {
  const auto& [to, fault] = GetParam();
  const std::string record = Campaign("campaign.tavrek");
  std::string text = ReadFileBytes(record);
  const size_t count = text.find("Pilots=352\r\n");
  ASSERT_NE(count, std::string::npos);
  text.replace(count, std::string("Pilots=352\r\n").size(), to);
  WriteTextFile(record, text);
  WriteTextFile(Campaign("pilot.tavrek"), HalfTheRoster(ReadFileBytes(Campaign("pilot.tavrek"))));
  const FileTree backups = Backups();
  const std::string squadrons = ReadFileBytes(Campaign("squadrons.tavrek"));

  const std::string shown = GenerateMission();

  EXPECT_THAT(shown, HasSubstr("campaign.tavrek in " + Campaign("") + kRecordsDamage + fault));
  EXPECT_EQ(form.InfoLabel.Caption, "Mission Not Generated");
  EXPECT_THAT(ChangedPaths(backups, Backups()), IsEmpty());
  EXPECT_EQ(ReadFileBytes(Campaign("squadrons.tavrek")), squadrons);
  EXPECT_EQ(ReadFileBytes(record + ".damaged"), text);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, DamagedCount,
    ::testing::Values(
        std::pair<const char*, std::string>{"Pilots=35x\r\n",
                                            "holds \"Pilots=35x\", not a count of pilot.tavrek"},
        std::pair<const char*, std::string>{"Pilots=-1\r\n",
                                            "holds \"Pilots=-1\", not a count of pilot.tavrek"},
        std::pair<const char*, std::string>{
            "Pilots=352000000000\r\n",
            "holds \"Pilots=352000000000\", not a count of pilot.tavrek"},
        std::pair<const char*, std::string>{"",
                                            "holds \"Paints=352\" where its line \"Pilots=\" "
                                            "stands"}));

}  // namespace

/*
 * Checks the run log: ErrorLog stamps each message with the time from the world's clock, appends
 * it to the form's ErrorText and keeps tavrekerror.txt in the current program folder equal to that
 * text plus one empty line. The file is extended line by line while it still matches; after it was
 * deleted, changed, moved or replaced, after ErrorText was cleared or after the program folder
 * changed, it is written whole. RunLogRepeats sorts messages into kinds: a kind is written ten
 * times, then only at each tenfold count, and LogRepeatCounts tells the final counts once.
 * ErrorTrap logs a fatal message and either raises it or ends a command-line run.
 */
#include "campaign_data/run_log.h"
#include "campaign_data/run_log_repeats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/test_world.h"

namespace {

// The world's clock starts at 2026/12/08 19:37:05.042; only the milliseconds change, each case in
// a fresh world so ErrorText holds one line.
TEST(RunLog, StampsEachLineWithMillisecondsInThreeDigits) {
  struct Case {
    int millisecond;
    const char* line;
  };
  const Case cases[] = {
      {5, "[2026/12/08 19:37:05.005] Form Create Complete\r\n"},
      {42, "[2026/12/08 19:37:05.042] Form Create Complete\r\n"},
      {120, "[2026/12/08 19:37:05.120] Form Create Complete\r\n"},
      {0, "[2026/12/08 19:37:05.000] Form Create Complete\r\n"},
      {9, "[2026/12/08 19:37:05.009] Form Create Complete\r\n"},
      {10, "[2026/12/08 19:37:05.010] Form Create Complete\r\n"},
      {99, "[2026/12/08 19:37:05.099] Form Create Complete\r\n"},
      {100, "[2026/12/08 19:37:05.100] Form Create Complete\r\n"},
  };
  for (const Case& c : cases) {
    TestWorld world;
    world.clock->now.millisecond = c.millisecond;
    ErrorLog(*world.form, "Form Create Complete");
    EXPECT_EQ(world.form->ErrorText, c.line) << c.millisecond << " ms";
  }
}

TEST(RunLog, PadsDateAndTimeFieldsToTwoDigits) {
  TestWorld world;
  world.clock->now = LocalDateTime{2027, 1, 2, 3, 4, 6, 999};
  ErrorLog(*world.form, "x");
  EXPECT_EQ(world.form->ErrorText, "[2027/01/02 03:04:06.999] x\r\n");
}

// The milliseconds have three digits, so that 64 ms stands before 123 ms as the lines do.
TEST(RunLog, PadsMillisecondsToThreeDigits) {
  TestWorld world;
  for (const int millisecond : {64, 123, 7, 0}) {
    world.clock->now = LocalDateTime{2026, 12, 16, 14, 28, 6, millisecond};
    ErrorLog(*world.form, "x");
  }
  EXPECT_EQ(world.form->ErrorText,
            "[2026/12/16 14:28:06.064] x\r\n[2026/12/16 14:28:06.123] x\r\n"
            "[2026/12/16 14:28:06.007] x\r\n[2026/12/16 14:28:06.000] x\r\n");
}

// Fields wider than their padding keep every digit; a clock that gives a field below zero (none
// should) still gets a stamp, its sign before the padded digits.
TEST(RunLog, AStampKeepsEveryDigitOfEachField) {
  const struct {
    LocalDateTime time;
    const char* stamp;
  } cases[] = {
      {{999, 1, 2, 3, 4, 5, 7}, "[0999/01/02 03:04:05.007] "},
      {{12345, 12, 31, 23, 59, 59, 999}, "[12345/12/31 23:59:59.999] "},
      {{0, 0, 0, 0, 0, 0, 0}, "[0000/00/00 00:00:00.000] "},
      {{9999, 99, 99, 99, 99, 99, 999}, "[9999/99/99 99:99:99.999] "},
      {{10000, 9, 10, 11, 12, 13, 1000}, "[10000/09/10 11:12:13.1000] "},
      {{2026, 1, 100, 1, 1, 1, 10}, "[2026/01/100 01:01:01.010] "},
      {{2026, 1, 1, 1, 1, 100, 1}, "[2026/01/01 01:01:100.001] "},
      {{2026, 100, 7, 8, 9, 10, 2147483647}, "[2026/100/07 08:09:10.2147483647] "},
      {{-5, 1, 2, 3, 4, 5, -6}, "[-0005/01/02 03:04:05.-006] "},
  };
  // Traced: year 999 pads to "0999" and 12345 keeps five digits; year -5 gives "-0005" and
  // millisecond -6 gives "-006", the padding counting digits only.
  for (const auto& c : cases) EXPECT_EQ(RunLogStamp(c.time), c.stamp) << c.stamp;
}

TEST(RunLog, FileHoldsEveryLineAndEndsWithAnEmptyLine) {
  TestWorld world;
  ErrorLog(*world.form, "First");
  world.clock->now.millisecond = 7;
  ErrorLog(*world.form, "Second");
  EXPECT_EQ(world.program_folder.Read("tavrekerror.txt"),
            "[2026/12/08 19:37:05.042] First\r\n"
            "[2026/12/08 19:37:05.007] Second\r\n"
            "\r\n");
  // The file ends with one more CR LF than ErrorText holds.
  EXPECT_EQ(world.form->ErrorText + "\r\n", world.program_folder.Read("tavrekerror.txt"));
}

TEST(RunLog, FileIsExtendedLineByLineAndWrittenWholeWhenItNoLongerMatches) {
  TestWorld world;
  TMainForm& form = *world.form;
  std::string expected;
  // After each line the file already holds everything logged plus the empty line, so each append
  // takes the place of the old trailing empty line.
  for (int i = 0; i < 300; ++i) {
    ErrorLog(form, "Line " + std::to_string(i));
    expected += "[2026/12/08 19:37:05.042] Line " + std::to_string(i) + "\r\n";
    ASSERT_EQ(world.program_folder.Read("tavrekerror.txt"), expected + "\r\n") << i;
  }
  // Deleted by someone else, changed by someone else, or a log started anew.
  DeleteFile(form.ProgramFolder + "tavrekerror.txt");
  ErrorLog(form, "After deletion");
  EXPECT_EQ(world.program_folder.Read("tavrekerror.txt"), form.ErrorText + "\r\n");
  world.program_folder.Write("tavrekerror.txt", "foreign text of another length");
  ErrorLog(form, "After a change");
  EXPECT_EQ(world.program_folder.Read("tavrekerror.txt"), form.ErrorText + "\r\n");
  // Clearing ErrorText starts a new log: the file is rewritten with the new line only.
  form.ErrorText.clear();
  ErrorLog(form, "New run");
  EXPECT_EQ(world.program_folder.Read("tavrekerror.txt"),
            "[2026/12/08 19:37:05.042] New run\r\n\r\n");
}

// The log is extended through the file kept open only while the path still names that file.
TEST(RunLog, AFileMovedOrReplacedBySomeoneElseIsWrittenWholeAtItsPath) {
  TestWorld world;
  TMainForm& form = *world.form;
  const std::string log = world.program_folder.Path() + "tavrekerror.txt";
  ErrorLog(form, "First");
  // The next line writes the whole text anew at the path, while the moved file keeps only what it
  // held.
  std::filesystem::rename(log, world.program_folder.Path() + "kept.txt");
  ErrorLog(form, "Second");
  EXPECT_EQ(world.program_folder.Read("tavrekerror.txt"), form.ErrorText + "\r\n");
  EXPECT_EQ(world.program_folder.Read("kept.txt"), "[2026/12/08 19:37:05.042] First\r\n\r\n");

  // Another file of the very same size put in its place.
  const std::string same_size(form.ErrorText.size() + 2, 'x');
  world.program_folder.Write("other.txt", same_size);
  std::filesystem::rename(world.program_folder.Path() + "other.txt", log);
  // A file of the same size is still not taken as the log: this line rewrites it whole, and the
  // next one extends the new file.
  ErrorLog(form, "Third");
  EXPECT_EQ(world.program_folder.Read("tavrekerror.txt"), form.ErrorText + "\r\n");
  ErrorLog(form, "Fourth");
  EXPECT_EQ(world.program_folder.Read("tavrekerror.txt"), form.ErrorText + "\r\n");
}

// The log goes where the program folder names at each line: to a folder of the same length as
// the one before, to a longer one, and back.
TEST(RunLog, EachLineGoesToTheLogOfTheProgramFolderItIsLoggedIn) {
  TestWorld world;
  TMainForm& form = *world.form;
  const std::string root = world.program_folder.Path();
  // aa and bb have paths of the same length, so length alone cannot tell the two logs apart.
  for (const char* folder : {"aa/", "bb/", "longer/"}) {
    std::filesystem::create_directory(root + folder);
  }
  const struct {
    const char* folder;
    const char* message;
  } steps[] = {{"aa/", "One"}, {"bb/", "Two"}, {"longer/", "Three"}, {"aa/", "Four"}};
  // Each change of folder writes the whole ErrorText into that folder's log, so aa's file at
  // "Four" holds all four lines.
  for (const auto& step : steps) {
    form.ProgramFolder = root + step.folder;
    ErrorLog(form, step.message);
    EXPECT_EQ(world.program_folder.Read(std::string(step.folder) + "tavrekerror.txt"),
              form.ErrorText + "\r\n")
        << step.message;
  }
  EXPECT_EQ(world.program_folder.Read("bb/tavrekerror.txt"),
            "[2026/12/08 19:37:05.042] One\r\n[2026/12/08 19:37:05.042] Two\r\n\r\n");
}

TEST(RunLog, UnwritableLogFileKeepsTheLinesAndReportsOnce) {
  TestWorld world;
  world.form->ProgramFolder = world.program_folder.Path() + "no such folder/";
  testing::internal::CaptureStderr();
  // The folder does not exist; ErrorLog must not throw, keeps the lines in ErrorText and marks the
  // failure on the form.
  EXPECT_NO_THROW(ErrorLog(*world.form, "First"));
  EXPECT_NO_THROW(ErrorLog(*world.form, "Second"));
  const std::string reported = testing::internal::GetCapturedStderr();

  EXPECT_EQ(world.form->ErrorText,
            "[2026/12/08 19:37:05.042] First\r\n[2026/12/08 19:37:05.042] Second\r\n");
  EXPECT_TRUE(world.form->RunLogWriteFailed);
  const size_t first_report = reported.find("run log cannot be written");
  ASSERT_NE(first_report, std::string::npos) << reported;
  // The second search starts after the first find, so the report must appear exactly once.
  EXPECT_EQ(reported.find("run log cannot be written", first_report + 1), std::string::npos)
      << reported;
}

// The lines of the run log in memory, without their time stamps.
std::vector<std::string> Messages(const TMainForm& form) {
  std::vector<std::string> messages;
  for (const std::string& line : SplitTextLines(form.ErrorText)) {
    // The first "] " ends the stamp, so a "] " inside the message does not cut it.
    messages.push_back(line.substr(line.find("] ") + 2));
  }
  return messages;
}

// A file or the link that holds one bad line 150,000 times: the first ten of its message are
// written, then a line at each tenfold count, and the end of the run tells the rest.
TEST(RunLog, RepeatsOfAMessageAboutTheInputAreCountedAfterTheFirstTen) {
  TestWorld world;
  TMainForm& form = *world.form;
  // Only the line number and the quoted letter change, and both are taken out of the kind, so all
  // 150000 messages are one kind.
  for (int line = 1; line <= 150000; ++line) {
    ErrorLog(form, "pilot.tavrek: line " + std::to_string(line) + " is no complete pilot line: \"" +
                       std::string(1, static_cast<char>('a' + line % 26)) + "\".");
  }
  LogRepeatCounts(form);

  const std::vector<std::string> messages = Messages(form);
  // Ten written, counts at 1, 10, 100, 1000, 10000 and 100000 repeats, and the final count: 17
  // lines.
  ASSERT_EQ(messages.size(), 10u + 6u + 1u);
  EXPECT_EQ(messages[0], "pilot.tavrek: line 1 is no complete pilot line: \"b\".");
  EXPECT_EQ(messages[9], "pilot.tavrek: line 10 is no complete pilot line: \"k\".");
  EXPECT_EQ(messages[10],
            "Further messages like the following are counted, not written (1 so far): "
            "pilot.tavrek: line 11 is no complete pilot line: \"l\".");
  EXPECT_EQ(messages[15],
            "Further messages like the following are counted, not written (100000 so far): "
            "pilot.tavrek: line 100010 is no complete pilot line: \"o\".");
  EXPECT_EQ(messages[16],
            "Further messages like the following are counted, not written (149990 so far): "
            "pilot.tavrek: line 150000 is no complete pilot line: \"g\".");
  EXPECT_LT(world.program_folder.Read("tavrekerror.txt").size(), 4000u);
  EXPECT_EQ(world.program_folder.Read("tavrekerror.txt"), form.ErrorText + "\r\n");
  // Told once: a second end of the run adds nothing.
  LogRepeatCounts(form);
  EXPECT_EQ(Messages(form).size(), messages.size());
}

TEST(RunLog, KindsAreCountedApartAndTheStepsOfARunAreAlwaysWritten) {
  TestWorld world;
  TMainForm& form = *world.form;
  // Run steps without quotes or numbered lines have no kind, so each of their 50 lines is written.
  for (int i = 0; i < 50; ++i) {
    ErrorLog(form, "Campaign Preferences Saved.");
    ErrorLog(form, "Determine Pilot Skills for IJN_AG_" + std::to_string(i) + ".");
    ErrorLog(form, "The dogfight-server tool sent \"x" + std::to_string(i) +
                       "\", which is no mission name; it is ignored.");
    ErrorLog(form, "tavrek.ini line " + std::to_string(i) + " is not text; it is ignored.");
  }
  const std::vector<std::string> messages = Messages(form);
  const auto count = [&messages](const std::string& part) {
    return std::count_if(messages.begin(), messages.end(), [&part](const std::string& message) {
      return message.find(part) != std::string::npos;
    });
  };
  EXPECT_EQ(count("Campaign Preferences Saved."), 50);
  EXPECT_EQ(count("Determine Pilot Skills for IJN_AG_"), 50);
  // Ten written, and the counts at 1 and 10.
  EXPECT_EQ(count("which is no mission name"), 12);
  EXPECT_EQ(count("is not text; it is ignored."), 12);
}

TEST(RunLog, AClearedLogCountsAfreshAndALongMessageIsCut) {
  TestWorld world;
  TMainForm& form = *world.form;
  for (int i = 0; i < 30; ++i) ErrorLog(form, "Bad \"line\".");
  // Clearing ErrorText also resets the counts, so the three lines after it are written, not
  // counted.
  form.ErrorText.clear();
  for (int i = 0; i < 3; ++i) ErrorLog(form, "Bad \"line\".");
  EXPECT_EQ(Messages(form), std::vector<std::string>(3, "Bad \"line\"."));

  // The message is 1000015 characters: 14 before the x's, a million x's and the closing quote; cut
  // to 2000, 998015 are told as left out.
  ErrorLog(form, "Events line: \"" + std::string(1000000, 'x') + "\"");
  const std::string last = Messages(form).back();
  EXPECT_EQ(last.size(), 2000u + std::string(" [... 998015 more characters]").size());
  EXPECT_EQ(last.substr(2000), " [... 998015 more characters]");
  // The bound itself: a message of its length is written whole, one character more is cut.
  ErrorLog(form, std::string(2000, 'y'));
  EXPECT_EQ(Messages(form).back(), std::string(2000, 'y'));
  ErrorLog(form, std::string(2001, 'z'));
  EXPECT_EQ(Messages(form).back(), std::string(2000, 'z') + " [... 1 more characters]");
  EXPECT_EQ(world.program_folder.Read("tavrekerror.txt"), form.ErrorText + "\r\n");
}

// The kind of a message: quotes and numbered lines or bytes taken out; a message with neither
// (a step of the run) has none, and so is never counted.
struct KindCase {
  std::string message;
  std::string kind;
};

class RunLogKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(RunLogKind, TakesOutQuotesAndNumbersOfLinesAndBytes) {
  EXPECT_EQ(RunLogRepeats::KindOf(GetParam().message), GetParam().kind);
}

// Traced: digits directly after "line " or "byte " become '#', also inside a longer word as in
// "online 45x"; two blanks, or no digit after the word, leave no number, and a message with no
// number and no quote has the empty kind. Quoted text is emptied with its quotes kept, and an
// unclosed quote runs to the end.
INSTANTIATE_TEST_SUITE_P(
    Messages, RunLogKind,
    ::testing::Values(KindCase{"Determine Pilot Skills for IJN_AG_12.", ""},
                      KindCase{"Kokutai 2nd (B6N2 Jill) at Loc12_Airfield: line up 3 planes.", ""},
                      KindCase{"line  3 has two blanks before its number", ""},
                      KindCase{"line 7 is short", "line # is short"},
                      KindCase{"tavrek.ini line 12 and line 13", "tavrek.ini line # and line #"},
                      KindCase{"online 45x", "online #x"},
                      KindCase{"cut at byte 0", "cut at byte #"}, KindCase{"byte 9", "byte #"},
                      KindCase{"ends at line ", ""}, KindCase{"ends at line", ""},
                      KindCase{"lines 4 and byte x", ""}, KindCase{"l", ""},
                      KindCase{"bbyte 12", "bbyte #"},
                      KindCase{"name \"Loc 12\" unknown", "name \"\" unknown"},
                      KindCase{"open \"quote 3", "open \"\""}, KindCase{"", ""}));

TEST(ErrorTrap, InteractiveRunLogsDisablesGenerateMissionAndRaisesTheMessage) {
  // Only the program name as argument: this run is interactive, while the next one's second
  // argument makes a command-line run.
  TestWorld world({"tavrek"});
  try {
    ErrorTrap(*world.form, "No campaign.tavrek file found.");
    FAIL() << "ErrorTrap returned in an interactive run";
  } catch (const ProgramError& error) {
    EXPECT_STREQ(error.what(), "No campaign.tavrek file found.");
  }
  EXPECT_FALSE(world.form->GMMenu.Enabled);
  EXPECT_EQ(world.form->ErrorText, "[2026/12/08 19:37:05.042] No campaign.tavrek file found.\r\n");
  EXPECT_FALSE(world.form->Closed);
  EXPECT_FALSE(world.form->Application.Terminated());
  EXPECT_FALSE(world.form->Application.Failed());
}

TEST(ErrorTrap, CommandLineRunLogsClosesTheWindowAndReturnsWithTheRunFailed) {
  TestWorld world({"tavrek", "x"});
  // A command-line run returns instead of raising, after closing the window and ending the
  // application as failed with exit code 1; GMMenu stays enabled.
  EXPECT_NO_THROW(ErrorTrap(*world.form, "No campaign.tavrek file found."));
  EXPECT_EQ(world.form->ErrorText, "[2026/12/08 19:37:05.042] No campaign.tavrek file found.\r\n");
  EXPECT_TRUE(world.form->Closed);
  EXPECT_TRUE(world.form->Application.Terminated());
  EXPECT_TRUE(world.form->Application.Failed());
  EXPECT_EQ(world.form->Application.ExitCode(), 1);
  EXPECT_TRUE(world.form->GMMenu.Enabled);
}

}  // namespace

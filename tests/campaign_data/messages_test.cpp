/*
 * Tests GetMessages, which fills the form's Messages table (Text for the chosen language, TextRu
 * for Russian) from message files in the program's data folder or a campaign's data folder. It
 * also tests LanguageClick, which takes the checked language menu item and reloads the texts. Most
 * tests start from a MessagesWorld that holds full English and Russian files, write a partial
 * language file over it, call GetMessages and compare single cells with strings built by Text. A
 * cell still reading "English …" shows a line the language file did not reach. Failure tests check
 * the thrown ProgramError, the DescLabel caption and the ErrorText log.
 */
#include "campaign_data/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/file_system.h"
#include "tests/support/test_world.h"

namespace {

// Every section with `lines` texts "<prefix> <section> <line>", CR LF line ends.
std::string FullMessageFile(const std::string& prefix, int lines) {
  // The headers must stand in MessageSection's order, since each generated text carries the loop's
  // section index and Text later rebuilds it from the enum's integer value; the array needs
  // kMessageSectionCount entries or the loop reads past its end.
  static const char* const kHeaders[] = {
      "[Briefs]",  "[Summaries]", "[News]",  "[Debrief]", "[Events]",     "[Errors]",   "[Army]",
      "[Weather]", "[Counts]",    "[Types]", "[Titles]",  "[Objectives]", "[Locations]"};
  std::string text;
  for (int section = 0; section < kMessageSectionCount; ++section) {
    text += std::string(kHeaders[section]) + "\r\n";
    for (int line = 0; line < lines; ++line) {
      // FullMessageFile("English", 2) starts "[Briefs]\r\nEnglish 0 0\r\nEnglish 0
      // 1\r\n[Summaries]\r\nEnglish 1 0\r\n…", so every cell's text names its own section and
      // line.
      text += prefix + " " + std::to_string(section) + " " + std::to_string(line) + "\r\n";
    }
  }
  return text;
}

// Gives the exact string FullMessageFile wrote at that section and line, so a test can tell which
// file a stored cell came from.
std::string Text(const std::string& prefix, MessageSection section, int line) {
  return prefix + " " + std::to_string(static_cast<int>(section)) + " " + std::to_string(line);
}

// A program folder with full English and Russian files.
struct MessagesWorld {
  MessagesWorld() {
    world.program_folder.Write("data/messages.tavrek", FullMessageFile("English", 10));
    world.program_folder.Write("data/messages_ru.tavrek", FullMessageFile("Russian", 10));
  }
  TMainForm& form() { return *world.form; }
  void WriteProgramData(const std::string& file, const std::string& content) {
    world.program_folder.Write("data/" + file, content);
  }
  TestWorld world;
};

TEST(GetMessages, LanguageFileOverwritesOnlyTheLinesItHas) {
  MessagesWorld messages;
  messages.WriteProgramData("messages_fr.tavrek",
                            "[Errors]\r\nErreur zero\r\nErreur un\r\nErreur deux\r\n");
  messages.form().Language = "French";

  GetMessages(messages.form());

  const MessageTable& table = messages.form().Messages;
  EXPECT_EQ(table.Text(MessageSection::kErrors, 0), "Erreur zero");
  EXPECT_EQ(table.Text(MessageSection::kErrors, 2), "Erreur deux");
  EXPECT_EQ(table.Text(MessageSection::kErrors, 3), Text("English", MessageSection::kErrors, 3));
  EXPECT_EQ(table.Text(MessageSection::kBriefs, 0), Text("English", MessageSection::kBriefs, 0));
  EXPECT_EQ(table.Text(MessageSection::kLocations, 9),
            Text("English", MessageSection::kLocations, 9));
  EXPECT_EQ(table.Text(MessageSection::kBriefs, 10), "");
  EXPECT_EQ(table.TextRu(MessageSection::kErrors, 0), Text("Russian", MessageSection::kErrors, 0));
  EXPECT_EQ(table.TextRu(MessageSection::kNews, 4), Text("Russian", MessageSection::kNews, 4));
}

TEST(GetMessages, RussianFileFillsTheRussianTableWhereItReaches) {
  MessagesWorld messages;
  messages.WriteProgramData("messages_ru.tavrek", "[News]\r\nNovosti\r\n");
  messages.WriteProgramData("messages_fr.tavrek", "[Errors]\r\nErreur zero\r\n");
  messages.form().Language = "French";

  GetMessages(messages.form());

  const MessageTable& table = messages.form().Messages;
  EXPECT_EQ(table.TextRu(MessageSection::kNews, 0), "Novosti");
  EXPECT_EQ(table.Text(MessageSection::kNews, 0), Text("English", MessageSection::kNews, 0));
  // Lines the Russian file does not reach keep the chosen language's texts.
  EXPECT_EQ(table.TextRu(MessageSection::kErrors, 0), "Erreur zero");
  EXPECT_EQ(table.TextRu(MessageSection::kNews, 1), Text("English", MessageSection::kNews, 1));
}

// With Russian chosen, the Russian file is also the language file, so the same cell is Russian in
// both tables.
TEST(GetMessages, RussianLanguageFillsBothTablesWithRussian) {
  MessagesWorld messages;
  messages.form().Language = "Russian";
  GetMessages(messages.form());
  const MessageTable& table = messages.form().Messages;
  EXPECT_EQ(table.Text(MessageSection::kTitles, 5), Text("Russian", MessageSection::kTitles, 5));
  EXPECT_EQ(table.TextRu(MessageSection::kTitles, 5), Text("Russian", MessageSection::kTitles, 5));
}

// While CampaignDataFolder is set, its language file wins over the program's. Clearing it and
// reading again brings back the program file, so the override lasts only for that campaign.
TEST(GetMessages, CampaignDataFolderOverridesTheProgramFileForThatCampaignOnly) {
  MessagesWorld messages;
  messages.WriteProgramData("messages_de.tavrek", "[Army]\r\nProgramm\r\n");
  TempFolder campaign_data;
  campaign_data.Write("messages_de.tavrek", "[Army]\r\nKampagne\r\n");
  messages.form().Language = "German";

  messages.form().CampaignDataFolder = campaign_data.Path();
  GetMessages(messages.form());
  EXPECT_EQ(messages.form().Messages.Text(MessageSection::kArmy, 0), "Kampagne");

  messages.form().CampaignDataFolder = "";
  GetMessages(messages.form());
  EXPECT_EQ(messages.form().Messages.Text(MessageSection::kArmy, 0), "Programm");
}

TEST(GetMessages, StoresTrimmedTextsAndCountsEmptyLines) {
  MessagesWorld messages;
  messages.WriteProgramData("messages_it.tavrek",
                            "  [News]  \r\n  first  \r\n\r\nthird\nfourth\r\n");
  messages.form().Language = "Italian";
  GetMessages(messages.form());
  const MessageTable& table = messages.form().Messages;
  EXPECT_EQ(table.Text(MessageSection::kNews, 0), "first");
  // The blank line is stored as an empty text at index 1 rather than skipped, so "third" lands on
  // index 2.
  EXPECT_EQ(table.Text(MessageSection::kNews, 1), "");
  EXPECT_EQ(table.Text(MessageSection::kNews, 2), "third");
  EXPECT_EQ(table.Text(MessageSection::kNews, 3), "fourth");
  EXPECT_EQ(table.Text(MessageSection::kNews, 4), Text("English", MessageSection::kNews, 4));
}

TEST(GetMessages, HeaderRightAfterALaterHeaderIsText) {
  MessagesWorld messages;
  messages.WriteProgramData("messages_sp.tavrek",
                            "[Errors]\r\n[Briefs]\r\nerror one\r\n"
                            "[Briefs]\r\n[Types]\r\ntype zero\r\n"
                            "[Counts]\r\n[Counts]\r\n");
  messages.form().Language = "Spanish";
  GetMessages(messages.form());
  const MessageTable& table = messages.form().Messages;
  EXPECT_EQ(table.Text(MessageSection::kErrors, 0), "[Briefs]");
  EXPECT_EQ(table.Text(MessageSection::kErrors, 1), "error one");
  EXPECT_EQ(table.Text(MessageSection::kBriefs, 0), Text("English", MessageSection::kBriefs, 0));
  EXPECT_EQ(table.Text(MessageSection::kTypes, 0), "type zero");
  EXPECT_EQ(table.Text(MessageSection::kCounts, 0), "[Counts]");
}

// The file ends on "[Titles]" with no line after it, so nothing is stored under Titles and it
// keeps the English text.
TEST(GetMessages, HeaderOnTheLastLineStoresNothing) {
  MessagesWorld messages;
  messages.WriteProgramData("messages_cz.tavrek", "[Army]\r\nArmada\r\n[Titles]");
  messages.form().Language = "Czech";
  GetMessages(messages.form());
  EXPECT_EQ(messages.form().Messages.Text(MessageSection::kArmy, 0), "Armada");
  EXPECT_EQ(messages.form().Messages.Text(MessageSection::kTitles, 0),
            Text("English", MessageSection::kTitles, 0));
}

// The Polish file opens with a stray line and a blank line before any header, then 67 weather
// lines. The check expects the kept weather texts, a log entry naming the file with three ignored
// text lines, and exactly one "were ignored" report.
TEST(GetMessages, IgnoresAndLogsLinesOutsideTheSections) {
  MessagesWorld messages;
  std::string polish = "stray text\r\n\r\n[Weather]\r\n";
  for (int line = 0; line < 67; ++line) polish += "pogoda " + std::to_string(line) + "\r\n";
  messages.WriteProgramData("messages_pl.tavrek", polish);
  messages.form().Language = "Polish";

  GetMessages(messages.form());

  const MessageTable& table = messages.form().Messages;
  EXPECT_EQ(table.Text(MessageSection::kWeather, 0), "pogoda 0");
  EXPECT_EQ(table.Text(MessageSection::kWeather, 64), "pogoda 64");
  EXPECT_EQ(table.Text(MessageSection::kTypes, 0), Text("English", MessageSection::kTypes, 0));
  const std::string& log = messages.form().ErrorText;
  EXPECT_NE(log.find("messages_pl.tavrek: 3 text lines"), std::string::npos) << log;
  // Counts occurrences by restarting find one past each hit, so a single report for the whole file
  // gives 1.
  int reports = 0;
  for (size_t at = log.find("were ignored"); at != std::string::npos;
       at = log.find("were ignored", at + 1)) {
    ++reports;
  }
  EXPECT_EQ(reports, 1) << log;
}

// With English chosen the English file is the language file too: both tables hold its texts
// where the Russian file does not reach, and what was ignored in it is logged for each round.
TEST(GetMessages, EnglishChosenServesBothRoundsAndLogsEachRound) {
  MessagesWorld messages;
  messages.WriteProgramData("messages.tavrek", "stray\r\n" + FullMessageFile("English", 12));
  messages.WriteProgramData("messages_ru.tavrek", FullMessageFile("Russian", 10));
  messages.form().Language = "English";

  GetMessages(messages.form());

  const MessageTable& table = messages.form().Messages;
  for (const MessageSection section : {MessageSection::kBriefs, MessageSection::kLocations}) {
    EXPECT_EQ(table.Text(section, 11), Text("English", section, 11));
    EXPECT_EQ(table.Text(section, 12), "");
    EXPECT_EQ(table.TextRu(section, 9), Text("Russian", section, 9));
    EXPECT_EQ(table.TextRu(section, 11), Text("English", section, 11));
  }
  const std::string& log = messages.form().ErrorText;
  int reports = 0;
  // Two reports are expected because the English file is read once as the English base and once
  // more as the chosen language, and each reading logs its one stray line.
  for (size_t at = log.find("messages.tavrek: 1 text lines"); at != std::string::npos;
       at = log.find("messages.tavrek: 1 text lines", at + 1)) {
    ++reports;
  }
  EXPECT_EQ(reports, 2) << log;
}

// An English file without texts (empty, or headers only) is logged, and the errors are told in
// the program's own English rather than as empty boxes.
TEST(GetMessages, AnEnglishFileWithoutTextsGivesTheBuiltInErrorTexts) {
  // Runs once with an empty English file and once with headers and a blank line but no texts; both
  // must be treated as holding no texts.
  for (const std::string& english : {std::string(), std::string("[Briefs]\r\n\r\n[Errors]\r\n")}) {
    MessagesWorld messages;
    messages.WriteProgramData("messages.tavrek", english);
    messages.WriteProgramData("messages_ru.tavrek", "[Errors]\r\nRussian error\r\n");
    GetMessages(messages.form());
    const MessageTable& table = messages.form().Messages;
    EXPECT_EQ(table.Text(MessageSection::kErrors, 10),
              "Your squadron has no home base. Please choose a base for it in the squadron "
              "editor.");
    EXPECT_EQ(table.TextRu(MessageSection::kErrors, 0), "Russian error");
    EXPECT_EQ(table.TextRu(MessageSection::kErrors, 5), table.Text(MessageSection::kErrors, 5));
    EXPECT_NE(messages.form().ErrorText.find(
                  "messages.tavrek holds no texts; the errors are told in the program's own "
                  "English."),
              std::string::npos);
    // Only these error lines are checked for a built-in text; the others in the range are not
    // asserted either way.
    for (int line : {0, 1, 3, 4, 5, 7, 8, 10}) {
      EXPECT_FALSE(table.Text(MessageSection::kErrors, line).empty()) << line;
    }
  }
}

// A missing French file throws a ProgramError with a general message, while the caption and the
// log name the language. Both tables keep the English texts that were read before the failure.
TEST(GetMessages, MissingLanguageFileReportsAndKeepsTheEnglishTexts) {
  MessagesWorld messages;
  messages.form().Language = "French";
  try {
    GetMessages(messages.form());
    FAIL() << "no exception";
  } catch (const ProgramError& error) {
    EXPECT_STREQ(error.what(), "No Message File Found.");
  }
  EXPECT_EQ(messages.form().DescLabel.Caption,
            "No Messages file found for French. Select another language.");
  // The search starts at the "] " that ends a log entry's bracketed prefix and ends at CR LF, so
  // it matches a whole entry without depending on what the bracket holds.
  EXPECT_NE(messages.form().ErrorText.find("] No Message File Found for French.\r\n"),
            std::string::npos);
  EXPECT_EQ(messages.form().Messages.Text(MessageSection::kEvents, 1),
            Text("English", MessageSection::kEvents, 1));
  EXPECT_EQ(messages.form().Messages.TextRu(MessageSection::kEvents, 1),
            Text("English", MessageSection::kEvents, 1));
}

TEST(GetMessages, MissingEnglishFileReportsTheChosenLanguage) {
  TestWorld world;
  // The data folder exists but holds no files, so this reaches the missing-file error rather than
  // the missing-folder one tested next. The caption still names German even though the English
  // file is what is missing.
  ASSERT_TRUE(ForceDirectories(world.program_folder.Path() + "data"));
  world.form->Language = "German";
  EXPECT_THROW(GetMessages(*world.form), ProgramError);
  EXPECT_EQ(world.form->DescLabel.Caption,
            "No Messages file found for German. Select another language.");
  EXPECT_NE(world.form->ErrorText.find("] No Message File Found for German.\r\n"),
            std::string::npos);
}

// Without the data folder beside the program no language has texts: the player is told the
// folder is missing, not to choose another language, in the window and in the message.
TEST(GetMessages, AMissingDataFolderIsNamed) {
  // Both languages give the same folder message, since no language can be read without the folder.
  for (const char* language : {"English", "German"}) {
    SCOPED_TRACE(language);
    TestWorld world;
    world.form->Language = language;
    // Path() must end in a separator for "data/" to be appended directly.
    const std::string told = "The data folder " + world.program_folder.Path() +
                             "data/ is missing: Tavrek keeps its texts, maps and aircraft there. "
                             "Put the data folder that came with Tavrek beside the program.";
    try {
      GetMessages(*world.form);
      ADD_FAILURE() << "no exception";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.what(), told);
    }
    EXPECT_EQ(world.form->DescLabel.Caption, told);
    EXPECT_NE(world.form->ErrorText.find("] " + told + "\r\n"), std::string::npos)
        << world.form->ErrorText;
  }
}

TEST(GetMessages, MissingRussianFileReportsItsOwnText) {
  TestWorld world;
  // Only a two-line English file is written, with no Russian file and no language set. The Russian
  // failure has its own caption and log text, and both tables keep the English texts read before
  // it.
  world.program_folder.Write("data/messages.tavrek", FullMessageFile("English", 2));
  try {
    GetMessages(*world.form);
    FAIL() << "no exception";
  } catch (const ProgramError& error) {
    EXPECT_STREQ(error.what(), "No Message File Found.");
  }
  EXPECT_EQ(world.form->DescLabel.Caption, "No Russian Messages file found.");
  EXPECT_NE(world.form->ErrorText.find("] No Russian message_ru.tavrek file found.\r\n"),
            std::string::npos);
  EXPECT_EQ(world.form->Messages.Text(MessageSection::kBriefs, 1),
            Text("English", MessageSection::kBriefs, 1));
  EXPECT_EQ(world.form->Messages.TextRu(MessageSection::kBriefs, 1),
            Text("English", MessageSection::kBriefs, 1));
}

// The Russian table ends as if the English, the chosen language's and the Russian file had each
// been stored into it in turn: the Russian file's lines (an empty one too) over the others, and
// the chosen language's wherever a later reading's Russian file no longer reaches.
TEST(GetMessages, TheRussianTableHoldsWhatTheFilesStoredInTurn) {
  MessagesWorld messages;
  messages.WriteProgramData("messages_fr.tavrek", "[Errors]\r\nErreur zero\r\nErreur un\r\n");
  messages.WriteProgramData("messages_ru.tavrek",
                            "[Errors]\r\n\r\nOshibka\r\n[News]\r\nNovosti\r\n");
  messages.form().Language = "French";
  const MessageTable& table = messages.form().Messages;
  const struct {
    MessageSection section;
    int line;
    std::string first;  // after the first reading
    std::string again;  // after one with a Russian file of the news only
  } cases[] = {
      {MessageSection::kErrors, 0, "", "Erreur zero"},
      {MessageSection::kErrors, 1, "Oshibka", "Erreur un"},
      {MessageSection::kErrors, 2, Text("English", MessageSection::kErrors, 2),
       Text("English", MessageSection::kErrors, 2)},
      {MessageSection::kNews, 0, "Novosti", "Novosti"},
      {MessageSection::kNews, 1, Text("English", MessageSection::kNews, 1),
       Text("English", MessageSection::kNews, 1)},
      {MessageSection::kBriefs, 10, "", ""},
  };
  // After the first reading the Russian file's empty line overwrites "Erreur zero" in the Russian
  // table, while the chosen language's table keeps the French text.
  GetMessages(messages.form());
  for (const auto& c : cases) EXPECT_EQ(table.TextRu(c.section, c.line), c.first) << c.line;
  EXPECT_EQ(table.Text(MessageSection::kErrors, 1), "Erreur un");
  messages.WriteProgramData("messages_ru.tavrek", "[News]\r\nNovosti\r\n");
  // Reading again with the shorter Russian file brings the French texts back into the Russian
  // table for the errors, so nothing left by the first Russian file survives.
  GetMessages(messages.form());
  for (const auto& c : cases) EXPECT_EQ(table.TextRu(c.section, c.line), c.again) << c.line;
}

// An unknown language is not an error: the English texts are read and the language is named in the
// log.
TEST(GetMessages, UnknownLanguageReadsEnglishAndLogsIt) {
  MessagesWorld messages;
  messages.form().Language = "Klingon";
  GetMessages(messages.form());
  EXPECT_EQ(messages.form().Messages.Text(MessageSection::kBriefs, 3),
            Text("English", MessageSection::kBriefs, 3));
  EXPECT_NE(messages.form().ErrorText.find("Unknown language Klingon"), std::string::npos);
}

// Each case lists the menu items checked before the click, the language LanguageClick must choose
// and the first brief it must then hold. Items are reached through member pointers so one loop can
// set any of them.
TEST(LanguageClick, TakesTheCheckedLanguageAndReloadsItsTexts) {
  struct Case {
    std::vector<TMenuItem TMainForm::*> checked;
    std::string language;
    std::string first_brief;
  };
  // With nothing checked, English is chosen. German beats Polish because it is tested later, and
  // the German file's brief "Einsatz" shows that its file was read.
  const Case cases[] = {
      {{}, "English", Text("English", MessageSection::kBriefs, 0)},
      {{&TMainForm::EnglishSupport}, "English", Text("English", MessageSection::kBriefs, 0)},
      {{&TMainForm::FrenchSupport}, "French", "Briefing"},
      {{&TMainForm::RussianSupport}, "Russian", Text("Russian", MessageSection::kBriefs, 0)},
      // Items are tested Polish, Czech, Italian, Spanish, French, German, Russian: the last
      // checked one decides.
      {{&TMainForm::GermanSupport, &TMainForm::PolishSupport}, "German", "Einsatz"},
  };
  for (const Case& c : cases) {
    MessagesWorld messages;
    // The settings writer looks for the program beside its settings.
    messages.world.program_folder.Write("tavrek.exe", "");
    messages.WriteProgramData("messages_fr.tavrek", "[Briefs]\r\nBriefing\r\n");
    messages.WriteProgramData("messages_de.tavrek", "[Briefs]\r\nEinsatz\r\n");
    messages.WriteProgramData("messages_pl.tavrek", "[Briefs]\r\nOdprawa\r\n");
    // Italian is set before the click and no Italian file exists, so each expected language shows
    // the click replaced it.
    messages.form().Language = "Italian";
    for (TMenuItem TMainForm::*item : c.checked) (messages.form().*item).Checked = true;

    LanguageClick(messages.form());

    EXPECT_EQ(messages.form().Language, c.language);
    EXPECT_EQ(messages.form().Messages.Text(MessageSection::kBriefs, 0), c.first_brief)
        << c.language;
    // The title tells the choice, not the settings file read on the way.
    EXPECT_EQ(messages.form().InfoLabel.Caption, "Language: " + c.language);
    // The description must name the chosen language, as the title does.
    EXPECT_NE(messages.form().DescLabel.Caption.find("written in " + c.language + " from"),
              std::string::npos)
        << messages.form().DescLabel.Caption;
  }
}

}  // namespace

#include "campaign_data/damaged_files.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/file_read_report.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/campaign_world.h"

namespace {

using namespace std::string_literals;

TEST(InspectFileText, FindsTextBeyondACtrlZACutLastLineAndControlCharacters) {
  const struct {
    const char* name;
    std::string bytes;
    std::string faults;  // empty: whole and clean
  } cases[] = {
      {"empty", "", ""},
      {"lines", "one\r\ntwo\r\n", ""},
      {"LF and CR ends", "one\ntwo\r", ""},
      {"end mark at the end", "one\r\n\x1a", ""},
      {"blanks after the mark", "one\r\n\x1a\r\n \x1a", ""},
      {"byte-order mark", "\xEF\xBB\xBFone\r\n", ""},
      {"text after the mark", "one\r\n\x1atwo\r\n",
       "it stops at a Ctrl-Z in line 2 (byte 6) with more text after it"},
      {"last line cut", "one\r\ntw", "its last line, line 2, is cut short (no line end)"},
      {"mark inside a line", "one\r\ntw\x1ao\r\n",
       "it stops at a Ctrl-Z in line 2 (byte 8) with more text after it; its last line, line 2, "
       "is cut short (no line end)"},
      {"tab in a field", "one\ttwo\r\n", ""},
      {"control characters in fields", "one\r\nt\x01wo\r\nthree\r\n\x00\r\n\x1a\x02"s,
       "it stops at a Ctrl-Z in line 5 (byte 22) with more text after it; line 2 holds a control "
       "character; line 4 holds a control character"},
  };
  for (const auto& c : cases) {
    const FileReadReport report = InspectFileText(c.bytes);
    EXPECT_EQ(report.WholeAndClean(), c.faults.empty()) << c.name;
    EXPECT_EQ(report.Faults(), c.faults) << c.name;
    EXPECT_EQ(InspectFileText(TextLines(c.bytes)).Faults(), c.faults) << c.name << ", split";
  }
}

// Every byte below 32 but a tab and the line ends is found wherever it stands in a long line,
// at each place of the eight-byte groups the text is looked through in; bytes of the upper half
// (Windows-1252 letters and signs) are no control characters.
TEST(InspectFileText, FindsAControlCharacterAtEveryPlaceOfALongLine) {
  std::string upper_half;
  for (int byte = 0x80; byte <= 0xFF; ++byte) upper_half += static_cast<char>(byte);
  const std::string clean = "Ju-87\t" + upper_half + " \x7f\r\n";
  EXPECT_TRUE(InspectFileText("first\r\n" + clean).WholeAndClean());
  for (const char control : {'\x00', '\x01', '\x08', '\x0b', '\x0c', '\x0e', '\x1b', '\x1f'}) {
    for (size_t at = 0; at < 19; ++at) {
      std::string line = clean;
      line[at] = control;
      const FileReadReport report = InspectFileText("first\r\n" + line);
      EXPECT_EQ(report.FirstLineWithControlCharacter(), 2)
          << "byte " << static_cast<int>(control) << " at " << at;
      EXPECT_EQ(InspectFileText(TextLines("first\r\n" + line)).FirstLineWithControlCharacter(), 2)
          << "byte " << static_cast<int>(control) << " at " << at << ", split";
    }
  }
}

// A CR that ends no line, in a file whose lines end in LF, is damage where the reader asks for
// it so (record files): it is a blank, its line stays whole, and the report names the line.
// Elsewhere, and in a file of an old Mac editor whose lines all end in a lone CR, it ends a line.
TEST(InspectText, ALoneCarriageReturnInsideALineIsDamageWhereAskedFor) {
  const auto damage = LoneCarriageReturns::kDamage;
  const struct {
    const char* name;
    std::string bytes;
    LoneCarriageReturns lone;
    std::vector<std::string> lines;
    std::string faults;
  } cases[] = {
      {"inside a line",
       "one\r\ntw\ro\r\nthree\r\n",
       damage,
       {"one", "tw o", "three"},
       "line 2 holds a carriage return (CR) where no line ends"},
      {"inside a line, read as a line end",
       "one\r\ntw\ro\r\n",
       LoneCarriageReturns::kLineEnds,
       {"one", "tw", "o"},
       ""},
      {"in a file of LF ends",
       "one\ntw\ro\n",
       damage,
       {"one", "tw o"},
       "line 2 holds a carriage return (CR) where no line ends"},
      {"two in one line",
       "o\rn\re\r\ntwo\r\n",
       damage,
       {"o n e", "two"},
       "line 1 holds a carriage return (CR) where no line ends"},
      {"before a CR LF",
       "one\r\r\ntwo\r\n",
       damage,
       {"one ", "two"},
       "line 1 holds a carriage return (CR) where no line ends"},
      {"an old Mac file", "one\rtwo\rthree\r", damage, {"one", "two", "three"}, ""},
      {"the last byte", "one\r\ntwo\r", damage, {"one", "two"}, ""},
      {"one byte before the end of a text cut inside its last line",
       "one\r\ntw\ro",
       damage,
       {"one", "tw o"},
       "its last line, line 2, is cut short (no line end); line 2 holds a carriage return (CR) "
       "where no line ends"},
      {"with a NUL",
       "one\r\nt\x00w\ro\r\n"s,
       damage,
       {"one", "t w o"},
       "line 2 holds a control character; line 2 holds a carriage return (CR) where no line ends"},
  };
  for (const auto& c : cases) {
    const InspectedTextFile file = InspectText(c.bytes, c.lone);
    std::vector<std::string> lines;
    for (const std::string_view line : file.lines()) lines.emplace_back(line);
    EXPECT_EQ(lines, c.lines) << c.name;
    EXPECT_EQ(file.report.Faults(), c.faults) << c.name;
  }
}

TEST(FileReadReport, NamesTheFirstRefusedLinesAndCountsTheRest) {
  FileReadReport report;
  for (int line = 1; line <= 5; ++line) report.Refused(line * 10, "is not text");
  EXPECT_FALSE(report.WholeAndClean());
  EXPECT_EQ(report.Faults(),
            "line 10 is not text; line 20 is not text; line 30 is not text; 2 more lines were "
            "refused");
}

struct KeepWorld : CampaignWorld {
  explicit KeepWorld(std::vector<std::string> command_line = {"tavrek"})
      : CampaignWorld(std::move(command_line)) {
    path = campaign.Write("columns.tavrek", "original\r\ncut");
    loaded = LoadedFile{path, InspectFileText("original\r\ncut")};
  }
  std::string path;
  LoadedFile loaded;
};

TEST(KeepDamagedOriginal, KeepsTheFileOnceBesideTheOnesKeptBefore) {
  KeepWorld w;
  w.campaign.Write("columns.tavrek.damaged", "an earlier one");
  w.world.dialogs->ExpectMessage(
      "columns.tavrek was not read whole (its last line, line 2, is cut short (no line end)). The "
      "file "
      "as it was is kept as columns.tavrek.damaged2 beside it",
      ModalResult::kOk);

  KeepDamagedOriginal(w.form, w.loaded, w.path);
  w.campaign.Write("columns.tavrek", "saved");
  KeepDamagedOriginal(w.form, w.loaded, w.path);

  EXPECT_TRUE(w.world.dialogs->AllAnswered());
  EXPECT_EQ(w.campaign.Read("columns.tavrek.damaged"), "an earlier one");
  EXPECT_EQ(w.campaign.Read("columns.tavrek.damaged2"), "original\r\ncut");
  EXPECT_FALSE(FileExists(w.path + ".damaged3"));
  EXPECT_TRUE(w.Logged("kept as columns.tavrek.damaged2"));
}

TEST(KeepDamagedOriginal, AHiddenRunLogsWithoutAsking) {
  KeepWorld w({"tavrek", "fbd"});
  KeepDamagedOriginal(w.form, w.loaded, w.path);
  EXPECT_TRUE(w.world.dialogs->shown.empty());
  EXPECT_TRUE(w.Logged("columns.tavrek was not read whole"));
  EXPECT_EQ(w.campaign.Read("columns.tavrek.damaged"), "original\r\ncut");
}

TEST(KeepDamagedOriginal, ACleanReadOrAnotherFileKeepsNothing) {
  KeepWorld w;
  LoadedFile clean{w.path, InspectFileText("original\r\n")};
  KeepDamagedOriginal(w.form, clean, w.path);
  KeepDamagedOriginal(w.form, w.loaded, w.campaign.Path() + "other.tavrek");
  EXPECT_FALSE(FileExists(w.path + ".damaged"));
  EXPECT_EQ(w.form.ErrorText, "");
}

// A file refused whole is kept beside it once for the bytes it holds: refused again as it is,
// no second copy; refused once more after it changed, a copy of its new bytes beside the first.
TEST(KeepRefusedFile, KeepsEachStateOfTheFileOnce) {
  KeepWorld w;
  w.campaign.Write("columns.tavrek.damaged", "an earlier one");
  EXPECT_EQ(KeepRefusedFile(w.form, w.loaded), "columns.tavrek.damaged2");
  LoadedFile again{w.path, InspectFileText("original\r\ncut")};
  EXPECT_EQ(KeepRefusedFile(w.form, again), "columns.tavrek.damaged2");
  EXPECT_TRUE(again.original_kept);
  EXPECT_FALSE(FileExists(w.path + ".damaged3"));
  w.campaign.Write("columns.tavrek", "other\r\ncut");
  LoadedFile changed{w.path, InspectFileText("other\r\ncut")};
  EXPECT_EQ(KeepRefusedFile(w.form, changed), "columns.tavrek.damaged3");
  EXPECT_EQ(w.campaign.Read("columns.tavrek.damaged"), "an earlier one");
  EXPECT_EQ(w.campaign.Read("columns.tavrek.damaged2"), "original\r\ncut");
  EXPECT_EQ(w.campaign.Read("columns.tavrek.damaged3"), "other\r\ncut");
  EXPECT_EQ(w.campaign.Read("columns.tavrek"), "other\r\ncut");
  // A save from a table read from it keeps no further copy.
  KeepDamagedOriginal(w.form, changed, w.path);
  EXPECT_FALSE(FileExists(w.path + ".damaged4"));
}

TEST(KeepDamagedOriginal, ACopyThatCannotBeMadeStopsTheSave) {
  KeepWorld w;
  // A folder in the copy's place makes the copy fail.
  ForceDirectories(w.path + ".damaged");
  EXPECT_THROW(KeepDamagedOriginal(w.form, w.loaded, w.path), FileError);
  EXPECT_FALSE(w.loaded.original_kept);
  EXPECT_TRUE(w.Logged("it is not saved, so that nothing of it is lost."));
}

}  // namespace

/*
 * Checks that ParseSquadronFileAgain, when handed an earlier parse of squadrons.tavrek, returns
 * the same blocks, block header lines and report as a fresh parse of the new text and as
 * ParseSquadronFile. Each case parses a "before" text, wraps the result in an EarlierSquadronParse
 * and parses an "after" text three ways. The results are then compared through one text per
 * result. The test also counts how many blocks the second parse took from the earlier one, and
 * requires the earlier parse to be left without blocks.
 */
#include "campaign_data/squadron_reparse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign_data/file_read_report.h"
#include "campaign_data/squadron_block.h"
#include "platform/text_file.h"

namespace {

// A block of squadrons.tavrek with the given lines after its header, CR LF after each.
std::string ReparseBlock(const std::string& name, const std::string& planes = "Planes 8/16-4+2",
                         const std::string& active = "Active True  AI True",
                         const std::string& radio = "Radio") {
  // Builds eight lines in order: header, planes, skill, class, active/AI, bitmap, base and radio.
  // Each line after the header is indented by two spaces. For example, ReparseBlock("I_JG52")
  // gives "[I_JG52]\r\n  Planes 8/16-4+2\r\n  Skill 2\r\n..." and ends with "  Radio\r\n".
  return "[" + name + "]\r\n  " + planes + "\r\n  Skill 2\r\n  Class air.BF_109G6\r\n  " + active +
         "\r\n  1JG52.bmp\r\n  Kerch_Airfield\r\n  " + radio + "\r\n";
}

// Every field of every block, and what the parse reported, in one text.
std::string Described(const std::vector<SquadronBlock>& blocks, const FileReadReport& report) {
  // Puts one '|'-separated line per block, then the report's faults. A single EXPECT_EQ on two
  // such texts then compares every field and the report together, and it prints the differing
  // field on failure.
  std::string out;
  for (const SquadronBlock& b : blocks) {
    out += b.name + "|" + b.planes.available + "/" + b.planes.maximum + "-" + b.planes.minimum +
           "+" + std::to_string(b.planes.per_flight) + "|" + b.skill + "|" + b.aircraft + "|" +
           b.active + "|" + b.ai + "|" + b.markings + "|" + b.skin + "|" +
           (b.names_skin ? "skin" : "weapons") + "|" + b.base + "|" + b.radio + "\n";
  }
  return out + "report: " + report.Faults();
}

// One reparse case: the text and co-op choice of the first parse, the same for the second, and how
// many blocks the second should take.
struct Reparse {
  const char* what;
  std::string before;
  bool coop_before;
  std::string after;
  bool coop_after;
  int blocks_taken;  // from the parse before
};

// A parse after another takes the unchanged blocks from it and gives what a parse of its text
// alone gives: the same blocks, the same line each starts on, the same report.
TEST(ParseSquadronFileAgain, GivesWhatAParseOfTheTextAloneGives) {
  const std::string a = ReparseBlock("I_JG52");
  const std::string b = ReparseBlock("II_JG52", "Planes 6/12-2+4", "Active False AI False");
  const std::string c = ReparseBlock("III_JG52", "Planes 10/16", "Active Never AI True");
  const std::string b_changed = ReparseBlock("II_JG52", "Planes 5/12-2+4", "Active False AI False");
  // Its radio line holds "]", so the parse starts the next block on it.
  const std::string a_ending_in_header =
      "[I_JG52]\r\n  Planes 8/16-4+2\r\n  Skill 2\r\n"
      "  Class air.BF_109G6\r\n  Active True  AI True\r\n"
      "  1JG52.bmp\r\n  Kerch_Airfield\r\n"
      "[II_JG52]\r\n  Planes 6/12\r\n  Skill 1\r\n"
      "  Class air.BF_109G6\r\n  Active True  AI False\r\n"
      "  1JG52.bmp\r\n  Anapa\r\n  Radio\r\n";
  const std::string cut_short = "[IV_JG52]\r\n  Planes 8/16\r\n  Skill 2\r\n";
  // Line 6 names no bitmap: the block gets the default markings and skin.
  const std::string a_without_skin =
      "[I_JG52]\r\n  Planes 9/16\r\n  Skill 1\r\n  Class air.BF_109G2\r\n"
      "  Active Never AI False\r\n  default\r\n  Anapa\r\n  NoRadio\r\n";
  // The expected counts show the rule under test. A changed co-op choice, a block inserted in
  // front, an emptied text or a text after an empty one takes 0 blocks. Identical text in the same
  // mode takes all 3.
  const Reparse cases[] = {
      {"the same text", a + b + c, false, a + b + c, false, 3},
      {"one block changed", a + b + c, false, a + b_changed + c, false, 2},
      {"a block grown, moving those after it", a + b + c, false,
       a + ReparseBlock("II_JG52", "Planes 6/12-2+14", "Active False AI False") + c, false, 2},
      {"the player's block changed", a + b + c, false,
       ReparseBlock("I_JG52", "Planes 7/16-4+2") + b + c, false, 2},
      {"a block put in front", a + b, false, c + a + b, false, 0},
      {"the last block taken out", a + b + c, false, a + b, false, 2},
      {"a block added at the end", a + b, false, a + b + c, false, 2},
      {"another co-op choice", a + b + c, false, a + b + c, true, 0},
      {"both in co-op", a + b + c, true, a + b + c, true, 3},
      {"a header on a radio line", a_ending_in_header + c, false, a_ending_in_header + c, false, 3},
      {"a radio line that becomes a header", a + b, false, a_ending_in_header, false, 0},
      {"a block cut short by the end", a + b + cut_short, false, a + b + cut_short, false, 2},
      {"line feeds alone", a + b, false, a + b + c, false, 2},
      {"a block read over one that had other values", a + b + c, false, a_without_skin + b + c,
       false, 2},
      {"the text emptied", a + b + c, false, "", false, 0},
      {"a text after an empty one", "", false, a + b, false, 0},
      {"the last letter of a block changed", a + b + c, false,
       a + ReparseBlock("II_JG52", "Planes 6/12-2+4", "Active False AI False", "Radia") + c, false,
       2},
  };
  for (const Reparse& r : cases) {
    std::string after = r.after;
    // This case strips every CR, so the second parse reads LF-only text against an earlier parse
    // of CR LF text and is still expected to take 2 blocks.
    if (std::string(r.what) == "line feeds alone") {
      std::string lf;
      for (const char ch : after) {
        if (ch != '\r') lf += ch;
      }
      after = lf;
    }
    // The earlier parse holds its text through this shared pointer, so the lines it refers to stay
    // alive while the second parse compares against them.
    const auto before_lines = std::make_shared<const TextLines>(r.before);
    FileReadReport before_report;
    SquadronParse before =
        ParseSquadronFileAgain(*before_lines, r.coop_before, 10, before_report, nullptr);
    EarlierSquadronParse earlier{before_lines, r.coop_before, before.blocks, before.header_lines};

    const TextLines after_lines(after);
    FileReadReport report;
    const SquadronParse again =
        ParseSquadronFileAgain(after_lines, r.coop_after, 10, report, &earlier);
    FileReadReport alone_report;
    const SquadronParse alone =
        ParseSquadronFileAgain(after_lines, r.coop_after, 10, alone_report, nullptr);
    FileReadReport plain_report;
    const std::vector<SquadronBlock> plain =
        ParseSquadronFile(after_lines, r.coop_after, 10, plain_report);

    EXPECT_EQ(Described(again.blocks, report), Described(plain, plain_report)) << r.what;
    EXPECT_EQ(Described(alone.blocks, alone_report), Described(plain, plain_report)) << r.what;
    EXPECT_EQ(again.header_lines, alone.header_lines) << r.what;
    // Every block needs its own header line; this assertion guards the indexing in the loop below.
    ASSERT_EQ(again.header_lines.size(), again.blocks.size()) << r.what;
    for (size_t i = 0; i < again.blocks.size(); ++i) {
      // The header line must start with '[' and the block name. For "I_JG52" the first 7
      // characters of "[I_JG52]" are compared with "[I_JG52".
      EXPECT_EQ(after_lines[again.header_lines[i]].substr(0, again.blocks[i].name.size() + 1),
                "[" + again.blocks[i].name)
          << r.what << ": block " << i;
    }
    // The blocks taken from the earlier parse, which no longer holds them.
    EXPECT_EQ(again.blocks_taken, static_cast<size_t>(r.blocks_taken)) << r.what;
    EXPECT_EQ(alone.blocks_taken, 0u) << r.what;
    // This holds in every case, including those that take 0 blocks: the second parse always
    // empties the earlier parse's block list.
    EXPECT_TRUE(earlier.blocks.empty()) << r.what;
  }
}

}  // namespace

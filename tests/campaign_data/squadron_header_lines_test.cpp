#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/file_read_report.h"
#include "campaign_data/squadron_block.h"
#include "platform/text_file.h"

namespace {

// A block of squadrons.tavrek with the given lines after its header, CR LF after each.
std::string ReparseBlock(const std::string& name, const std::string& planes = "Planes 8/16-4+2",
                         const std::string& active = "Active True  AI True",
                         const std::string& radio = "Radio") {
  return "[" + name + "]\r\n  " + planes + "\r\n  Skill 2\r\n  Class air.BF_109G6\r\n  " + active +
         "\r\n  1JG52.bmp\r\n  Kerch_Airfield\r\n  " + radio + "\r\n";
}

// Every field of every block, and what the parse reported, in one text.
std::string Described(const std::vector<SquadronBlock>& blocks, const FileReadReport& report) {
  std::string out;
  for (const SquadronBlock& b : blocks) {
    for (const std::string_view field :
         {b.name, b.planes.available, b.planes.maximum, b.planes.minimum}) {
      out.append(field).append("|");
    }
    out += std::to_string(b.planes.per_flight) + "|";
    for (const std::string_view field : {b.skill, b.aircraft, b.active, b.ai, b.markings, b.skin}) {
      out.append(field).append("|");
    }
    out.append(b.names_skin ? "skin" : "weapons").append("|").append(b.base).append("|");
    out.append(b.radio).append("\n");
  }
  return out + "report: " + report.Faults();
}

// Whether `field` is a view into `text`, or else one of the texts the rules put in place of
// what a line holds: a field that is neither would be a view into a text made while parsing,
// gone once the parse is over.
bool LastsAsTheText(std::string_view field, std::string_view text) {
  const std::less_equal<const char*> at_most;
  if (at_most(text.data(), field.data()) &&
      at_most(field.data() + field.size(), text.data() + text.size())) {
    return true;
  }
  for (const std::string_view own : {"", "0", "1", "default.bmp", "Radio", "AI True", "AI False",
                                     "Active True ", "Active False", "Active Never"}) {
    if (field == own) return true;
  }
  return false;
}

struct Parse {
  const char* what;
  std::string text;
  bool coop;
};

// The blocks, the report and the line each block starts on; every text a block holds lasts as
// long as the text parsed, which a load keeps for them.
TEST(ParseSquadronBlocks, GivesTheBlocksOfAParseAndTheLineEachStartsOn) {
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
  const Parse cases[] = {
      {"three blocks", a + b + c, false},
      {"blocks changed", a + b_changed + c, false},
      {"in co-op", c + a + b, true},
      {"a header on a radio line", a_ending_in_header + c, false},
      {"a block cut short by the end", a + b + cut_short, false},
      {"line feeds alone", a + b + c, false},
      {"no bitmap and no radio", a_without_skin + b + c, false},
      {"no text", "", false},
      {"a radio line that does not say radio",
       a + ReparseBlock("II_JG52", "Planes 6/12-2+4", "Active False AI False", "Radia"), false},
  };
  for (const Parse& r : cases) {
    std::string text = r.text;
    if (std::string(r.what) == "line feeds alone") {
      std::string lf;
      for (const char ch : text) {
        if (ch != '\r') lf += ch;
      }
      text = lf;
    }
    const TextLines lines(text);
    FileReadReport report;
    const SquadronParse parse = ParseSquadronBlocks(lines, r.coop, 10, report);
    FileReadReport plain_report;
    const std::vector<SquadronBlock> plain = ParseSquadronFile(lines, r.coop, 10, plain_report);

    EXPECT_EQ(Described(parse.blocks, report), Described(plain, plain_report)) << r.what;
    ASSERT_EQ(parse.header_lines.size(), parse.blocks.size()) << r.what;
    for (size_t i = 0; i < parse.blocks.size(); ++i) {
      const SquadronBlock& block = parse.blocks[i];
      EXPECT_EQ(lines[parse.header_lines[i]].substr(0, block.name.size() + 2),
                "[" + std::string(block.name) + "]")
          << r.what << ": block " << i;
      for (const std::string_view field :
           {block.name, block.planes.available, block.planes.maximum, block.planes.minimum,
            block.skill, block.aircraft, block.active, block.ai, block.markings, block.skin,
            block.base, block.radio}) {
        EXPECT_TRUE(LastsAsTheText(field, lines.Bytes()))
            << r.what << ": block " << i << " holds \"" << field << "\" of its own";
      }
    }
  }
}

}  // namespace

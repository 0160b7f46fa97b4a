/*
 * Tests reading, writing and completing the squadron file. ParsePlanesLine splits a Planes line
 * into counts, ParseSquadronFile turns eight-line blocks into SquadronBlock records with
 * normalised flags, skin and radio, SquadronList loads the file into the form's SquadronTable, and
 * SaveSquadrons writes the table back. Three tests check a fast path against a plain one on random
 * input with fixed seeds, so every run sees the same cases: ParsePlanesLine against
 * PlainPlanesLine, TextLines views against line copies, and LoadSquadrons against a scan of the
 * class table. Tests build their own world, so loads do not share a table between tests. Later
 * tests cover flight sizes, linked maxima, fuel and reports of types the game lacks.
 */
#include "campaign_data/squadron_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/random_generator.h"
#include "campaign_data/squadron_block.h"
#include "campaign_data/squadron_completion.h"
#include "campaign_data/text.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/campaign_data/campaign_tables_fixture.h"
#include "tests/support/campaign_world.h"
#include "tests/support/test_world.h"
#include "tests/support/text_replaced.h"

namespace {

using campaign_tables::AddAircraftType;
using campaign_tables::AircraftType;

// The report is thrown away, so callers see only the blocks or the thrown error. capacity is the
// most squadrons the parse accepts: 1029 matches the limit named in the message checked near the
// end of the file, and 2 is used to reach the capacity error with only three blocks.
std::vector<SquadronBlock> ParseBlocks(const std::vector<std::string>& lines, bool coop,
                                       int capacity) {
  FileReadReport report;
  return ParseSquadronFile(lines, coop, capacity, report);
}

// Reads the fixture's raw bytes with their CR-LF line ends, so round-trip tests compare what a
// save writes byte for byte with the file that was read.
std::string TablesFixture(const std::string& name) {
  return ReadFileBytes(FixturesFolder() + "tables1/" + name);
}

// A campaign folder beside a program folder whose reference data match the class table.
struct SquadronWorld : CampaignWorld {
  // The squadids line gives II_JG52 a full name. The completion test expects that name for the
  // group squadron, and a later test rewrites this file to show that the next load takes the new
  // name.
  SquadronWorld() {
    campaign_tables::SetUpSquadronLoads(form, world);
    world.program_folder.Write("data/squadids.tavrek", "II_JG52 Second Group of JG 52\r\n");
  }
  // Writes under the name SquadronList reads, in the campaign folder. SquadronFile reads the same
  // file back, so a test can check that a refused load or save left it as written.
  void WriteSquadrons(const std::string& content) const {
    campaign.Write("squadrons.tavrek", content);
  }
  std::string SquadronFile() const { return campaign.Read("squadrons.tavrek"); }
};

// Each count is read from at most two characters after its mark and cut at the next mark. For
// "Planes 123/456-789+12", characters 8 and 9 (counting from 1) give "12", the window after '/'
// gives "45", the one after '-' gives "78", and the one after '+' gives 12. For "Planes 8/-3+1"
// the window after '/' is "-3", which is cut at '-' to nothing, so the maximum falls back to the 8
// planes on hand.
TEST(PlanesLine, CountsComeFromTwoCharacterWindows) {
  struct Case {
    const char* line;
    const char* available;
    const char* maximum;
    const char* minimum;
    int per_flight;
  };
  const Case cases[] = {
      {"Planes 8/16-4+0", "8", "16", "4", 0},
      {"Planes 12/16-10+4", "12", "16", "10", 4},
      {"Planes 8/16", "8", "16", "0", 0},               // no "-", no "+"
      {"Planes 8/4-2", "8", "4", "2", 0},               // no "+"
      {"Planes 123/456-789+12", "12", "45", "78", 12},  // three digits keep two
      {"Planes 8/4+2", "8", "4", "0", 2},               // "+" right after the maximum
      {"Planes 8/-3+1", "8", "8", "3", 1},              // an empty maximum takes the planes on hand
      {"Planes 8/16-+1", "8", "16", "0", 1},
      {"Planes 8", "8", "8", "0", 0},
      {"Planes ", "", "", "0", 0},
  };
  for (const Case& c : cases) {
    const PlanesCounts counts = ParsePlanesLine(c.line);
    EXPECT_EQ(counts.available, c.available) << c.line;
    EXPECT_EQ(counts.maximum, c.maximum) << c.line;
    EXPECT_EQ(counts.minimum, c.minimum) << c.line;
    EXPECT_EQ(counts.per_flight, c.per_flight) << c.line;
  }
  // The per-flight count must be a whole number. A letter or an empty window after '+' makes the
  // parse throw rather than give zero.
  EXPECT_THROW(ParsePlanesLine("Planes 8/16-4+x"), ConversionError);
  EXPECT_THROW(ParsePlanesLine("Planes 8/16-4+"), ConversionError);
}

// The Planes line as first read: every window copied out as a text of its own.
struct PlainPlanesCounts {
  std::string available;
  std::string maximum;
  std::string minimum;
  int per_flight = 0;
};
// Pos gives the place of the first match counting from 1, or 0 when there is none, and Copy takes
// characters from such a place. count_after takes the two characters after the first occurrence of
// mark, trims them, and cuts at the first stop character. So "+ 4" trims to "4", and "16-" cut at
// "-+" gives "16".
PlainPlanesCounts PlainPlanesLine(const std::string& line) {
  const auto count_after = [&line](char mark, std::string_view stops) {
    const int at = Pos(std::string(1, mark), line);
    const std::string count = Trim(Copy(line, at + 1, 2));
    return count.substr(0, count.find_first_of(stops));
  };
  PlainPlanesCounts counts;
  // The available count is one character when character 9 is '/', as in "Planes 8/16", and
  // otherwise characters 8 and 9, as in "Planes 12/16". For "Planes " both copies are empty, so
  // the available count is "".
  counts.available = Copy(line, 9, 1) == "/" ? Copy(line, 8, 1) : Copy(line, 8, 2);
  counts.maximum = Pos("/", line) > 0 ? count_after('/', "-+") : std::string();
  // An empty maximum takes the available count. This gives "8" for both "Planes 8" and "Planes
  // 8/-3+1".
  if (counts.maximum.empty()) counts.maximum = counts.available;
  counts.minimum = Pos("-", line) > 0 ? count_after('-', "+") : std::string();
  // Without a '-', or with nothing usable after it, the minimum is "0", never empty.
  if (counts.minimum.empty()) counts.minimum = "0";
  // The per-flight count is read only when a '+' appears anywhere in the line, even before '/'.
  // StrToInt throws ConversionError on a window that is not a number, and the random test then
  // requires ParsePlanesLine to throw the same type.
  if (Pos("+", line) > 0) counts.per_flight = StrToInt(count_after('+', ""));
  return counts;
}

// 50,000 lines with the seed fixed. One line in eight starts with "Plane", so the count windows
// fall on random characters or past the end. Each line then takes up to 13 characters drawn from
// digits, marks, blanks, a tab and 'x'.
TEST(PlanesLine, AgreesWithTheCopyingReadingOnRandomLines) {
  const std::string characters = "0123456789/-+ \tx";
  std::mt19937 random(20261212);
  auto pick = [&random](size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
  };
  int refused = 0;
  for (int n = 0; n < 50000; ++n) {
    std::string line = pick(8) == 0 ? "Plane" : "Planes ";
    for (size_t count = pick(14); count > 0; --count) line += characters[pick(characters.size())];
    std::optional<PlainPlanesCounts> expected;
    try {
      expected = PlainPlanesLine(line);
    } catch (const ConversionError&) {
      ++refused;
      // When the reference refuses a line, the parser must refuse it too, and nothing else is
      // compared for that line.
      ASSERT_THROW(ParsePlanesLine(line), ConversionError) << '"' << line << '"';
      continue;
    }
    const PlanesCounts counts = ParsePlanesLine(line);
    ASSERT_EQ(counts.available, expected->available) << '"' << line << '"';
    ASSERT_EQ(counts.maximum, expected->maximum) << '"' << line << '"';
    ASSERT_EQ(counts.minimum, expected->minimum) << '"' << line << '"';
    ASSERT_EQ(counts.per_flight, expected->per_flight) << '"' << line << '"';
  }
  // The bounds on refused lines check that the generator reaches both the throwing and the parsing
  // path in real numbers, and not only one of them.
  EXPECT_GT(refused, 1000);
  EXPECT_LT(refused, 40000);
}

// Lines in the order the file keeps them: header, Planes, Skill, Class, active and AI flags,
// markings with skin, base, and radio. Only the flags, skin and radio lines vary between calls.
std::vector<std::string> Block(const std::string& name, const std::string& active_line,
                               const std::string& skin_line, const std::string& radio_line) {
  return {"[" + name + "]", "  Planes 8/16-4+2", "  Skill 2",        "  Class air.LA_5FN",
          active_line,      skin_line,           "  Kursk_Airfield", radio_line};
}

// The first block, Player0, is the player's squadron, which is treated apart, so each case checks
// the second block. The AI word is read from character 16: "  Active True  AI True" has "AI"
// there, while with a single blank character 16 is 'I', which reads as "AI False". A skin line
// keeps its text when it holds ".bmp" in any case, even mid-text as in "x.bM.Bmp_old". Otherwise
// the block gets markings "1" and "default.bmp". A radio word other than NoRadio becomes "Radio".
TEST(SquadronBlocks, FlagsSkinAndRadioAreNormalised) {
  struct Case {
    const char* name;
    bool coop;
    const char* active_line;
    const char* skin_line;
    const char* radio_line;
    const char* active;
    const char* ai;
    const char* markings;
    const char* skin;
    const char* radio;
  };
  const Case cases[] = {
      {"flags kept", false, "  Active True  AI True", "  0camo.bmp", "  NoRadio", "Active True ",
       "AI True", "0", "camo.bmp", "NoRadio"},
      {"never outside co-op", false, "  Active Never AI True", "  1a.bmp", "  Radio",
       "Active False", "AI True", "1", "a.bmp", "Radio"},
      {"never in co-op", true, "  Active Never AI True", "  1a.bmp", "  Radio", "Active Never",
       "AI True", "1", "a.bmp", "Radio"},
      {"unknown words", false, "  Active Maybe AI Perhaps", "  1a.bmp", "  Radio", "Active False",
       "AI False", "1", "a.bmp", "Radio"},
      {"upper-case bitmap", false, "  Active False AI False", "  0MY_SKIN.BMP", "  Radio",
       "Active False", "AI False", "0", "MY_SKIN.BMP", "Radio"},
      {"no bitmap", false, "  Active False AI False", "  default", "  Silent", "Active False",
       "AI False", "1", "default.bmp", "Radio"},
      {"bitmap mark after another dot", false, "  Active False AI False", "  2x.bM.Bmp_old",
       "  Radio", "Active False", "AI False", "2", "x.bM.Bmp_old", "Radio"},
      {"bitmap mark cut short", false, "  Active False AI False", "  2skin.bm", "  Radio",
       "Active False", "AI False", "1", "default.bmp", "Radio"},
      {"AI word at character 16", false, "  Active True AI True", "  1a.bmp", "  Radio",
       "Active True ", "AI False", "1", "a.bmp", "Radio"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines =
        Block("Player0", "  Active True  AI False", "  1a.bmp", "  Radio");
    const std::vector<std::string> second =
        Block("Other0", c.active_line, c.skin_line, c.radio_line);
    lines.insert(lines.end(), second.begin(), second.end());
    // 1029 is the table's capacity, the same figure named in the too-many-squadrons error near the
    // end of the file.
    const std::vector<SquadronBlock> blocks = ParseBlocks(lines, c.coop, 1029);
    ASSERT_EQ(blocks.size(), 2u) << c.name;
    EXPECT_EQ(blocks[1].active, c.active) << c.name;
    EXPECT_EQ(blocks[1].ai, c.ai) << c.name;
    EXPECT_EQ(blocks[1].markings, c.markings) << c.name;
    EXPECT_EQ(blocks[1].skin, c.skin) << c.name;
    EXPECT_EQ(blocks[1].radio, c.radio) << c.name;
  }
}

// Outside co-op the player's squadron is written as flying and not AI whatever the line says, with
// the active word padded to "Active True ". In co-op the flags are kept as written.
TEST(SquadronBlocks, PlayersSquadronFliesUnlessInCoop) {
  const std::vector<std::string> lines =
      Block("Player0", "  Active False AI True", "  1a.bmp", "  Radio");
  EXPECT_EQ(ParseBlocks(lines, false, 1029)[0].active, "Active True ");
  EXPECT_EQ(ParseBlocks(lines, false, 1029)[0].ai, "AI False");
  EXPECT_EQ(ParseBlocks(lines, true, 1029)[0].active, "Active False");
  EXPECT_EQ(ParseBlocks(lines, true, 1029)[0].ai, "AI True");
}

TEST(SquadronBlocks, BrokenHeadersAndTooManyBlocksAreErrorsNamingTheLine) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* message;
  };
  const std::vector<std::string> good =
      Block("Player0", "  Active True  AI False", "  1a.bmp", "  Radio");
  // Appends more lines after a copy of the player's block, so each case starts from a valid first
  // squadron.
  auto with = [&good](std::vector<std::string> more) {
    std::vector<std::string> lines = good;
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
  };
  const Case cases[] = {
      {"empty brackets", with({"[]", "  Planes 8/16-4+2"}),
       "Squadron file is corrupt: line 9 (\"[]\") names no squadron."},
      {"bracket alone", with({"", "]"}),
       "Squadron file is corrupt: line 10 (\"]\") names no squadron."},
      {"no closing bracket", with({"[II_JG520", "  Planes 8/16-4+2"}),
       "Squadron file is corrupt: line 9 (\"[II_JG520\") names no squadron."},
      {"stray text", with({"Some remark"}),
       "Squadron file is corrupt: line 9 (\"Some remark\") names no squadron."},
  };
  for (const Case& c : cases) {
    try {
      ParseBlocks(c.lines, false, 1029);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ProgramError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.name;
    }
  }

  std::vector<std::string> three = with(good);
  three = with(three);
  try {
    ParseBlocks(three, false, 2);
    ADD_FAILURE() << "no capacity error";
  } catch (const ProgramError& error) {
    EXPECT_STREQ(error.what(),
                 "Squadron file is corrupt: it holds more than 2 squadrons "
                 "(line 17).");
  }
}

// Everything a parse gives: the blocks field by field, the faults reported, or the error.
std::string ParseOutcome(const std::vector<std::string>& lines, const TextLines* views) {
  // Every outcome ends with the report's faults, so the two overloads must also agree on what they
  // report, even when the parse throws.
  FileReadReport report;
  std::string outcome;
  try {
    // The TextLines overload reads the lines in place, and the vector overload reads copies. The
    // capacity of 6 makes random files of seven or more blocks throw, and that error is part of
    // the outcome compared.
    const std::vector<SquadronBlock> blocks = views != nullptr
                                                  ? ParseSquadronFile(*views, false, 6, report)
                                                  : ParseSquadronFile(lines, false, 6, report);
    for (const SquadronBlock& b : blocks) {
      for (const std::string_view field :
           {b.name, b.planes.available, b.planes.maximum, b.planes.minimum}) {
        outcome.append(field).append("|");
      }
      outcome += std::to_string(b.planes.per_flight) + "|";
      for (const std::string_view field :
           {b.skill, b.aircraft, b.active, b.ai, b.markings, b.skin}) {
        outcome.append(field).append("|");
      }
      // names_skin prints as "bmp" or "-", so a difference in that flag shows in the compared
      // text.
      outcome.append(b.names_skin ? "bmp" : "-").append("|").append(b.base).append("|");
      outcome.append(b.radio).append("\n");
    }
  } catch (const std::exception& error) {
    outcome += std::string("error: ") + error.what();
  }
  return outcome + "faults: " + report.Faults();
}

// 3000 random files with a fixed seed. Each of up to nine items is a stray line of a known kind
// one time in three, and otherwise a whole block named after its place in the file.
TEST(SquadronBlocks, LineViewsOfAFileParseAsItsLineCopiesOnRandomFiles) {
  const std::vector<std::string> kinds{"[II_JG520]",
                                       "[]",
                                       "[I",
                                       "  Planes 8/16-4+2",
                                       "  Planes 8/16-4+x",
                                       "  Skill 2",
                                       "  Class air.LA_5FN",
                                       "  Active True  AI True",
                                       "  Active Never AI False",
                                       "  1Skin.bmp",
                                       "  4xSC250",
                                       "  Kursk_Airfield",
                                       "  Radio",
                                       "  NoRadio",
                                       "",
                                       " ]",
                                       "x"};
  std::mt19937 random(20261211);
  auto pick = [&random](size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
  };
  int parsed = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> lines;
    for (size_t n = pick(10); n > 0; --n) {
      // Mostly whole blocks, so that files of several squadrons are common.
      if (pick(3) == 0) {
        lines.push_back(kinds[pick(kinds.size())]);
      } else {
        for (const std::string& line : Block("Unit" + std::to_string(n) + "0",
                                             "  Active True  AI True", "  1Skin.bmp", "  Radio")) {
          lines.push_back(line);
        }
      }
    }
    std::string text;
    // Every line ends in CR-LF, and the assertion after the split checks that the last line end
    // adds no empty line, so both overloads get the same count.
    for (const std::string& line : lines) text += line + "\r\n";
    const TextLines views(text);
    ASSERT_EQ(views.size(), lines.size());
    const std::string expected = ParseOutcome(lines, nullptr);
    ASSERT_EQ(ParseOutcome(lines, &views), expected) << text;
    parsed += expected.find("error: ") == std::string::npos ? 1 : 0;
  }
  // The bounds check that both parsing and refused files occur, so each branch is compared often.
  EXPECT_GT(parsed, 300);
  EXPECT_LT(parsed, 2700);
}

TEST(SquadronList, LoadAndSaveLeaveTheFileAsItWas) {
  SquadronWorld squadrons;
  const std::string original = TablesFixture("squadrons_round_trip.tavrek");
  squadrons.WriteSquadrons(original);

  // LastSquadron is the index of the last squadron, so 3 means the fixture's four blocks were all
  // loaded.
  SquadronList(squadrons.form, "OFF");
  ASSERT_EQ(squadrons.form.LastSquadron, 3);
  SaveSquadrons(squadrons.form, 0);

  EXPECT_EQ(squadrons.SquadronFile(), original);
}

// The round-trip fixture's blocks, each with its eight lines.
std::vector<std::string> RoundTripBlocks() {
  const std::string text = TablesFixture("squadrons_round_trip.tavrek");
  std::vector<std::string> blocks;
  for (size_t at = 0; at < text.size();) {
    const size_t next = std::min(text.find("\r\n[", at), text.size() - 2) + 2;
    blocks.push_back(text.substr(at, next - at));
    at = next;
  }
  return blocks;
}

// Within a pass a save that writes what the file holds holds back no text; any other is saved
// whole, whether the first, the last or a middle squadron changed or was deleted.
TEST(SaveSquadrons, WithinAPassOnlyASaveThatChangesTheFileHoldsBackAText) {
  const std::vector<std::string> blocks = RoundTripBlocks();
  ASSERT_EQ(blocks.size(), 4U);
  struct Case {
    const char* what;
    int squadron;
    std::function<void(SquadronEntry&)> change;
    std::function<void(std::string&)> expected_block;  // the block as saved
  };
  const auto move_to_sumy = [](SquadronEntry& squadron) {
    squadron.SquadronHomeBase = "Sumy_Airfield";
  };
  // Finds the indent before "_Airfield" and replaces the base's name between them, so "
  // Kursk_Airfield" becomes "  Sumy_Airfield" and the rest of the block keeps its bytes.
  const auto moved_to_sumy = [](std::string& block) {
    const size_t base = block.find("_Airfield");
    const size_t start = block.rfind("  ", base) + 2;
    block.replace(start, base - start, "Sumy");
  };
  const auto remove = [](SquadronEntry& squadron) { squadron.SquadronName.clear(); };
  // A squadron whose name is cleared is left out of the save, so its whole block, line ends
  // included, drops from the expected text.
  const auto removed = [](std::string& block) { block.clear(); };
  const Case cases[] = {
      {"nothing changed", 0, [](SquadronEntry&) {}, nullptr},
      {"the first squadron moved", 0, move_to_sumy, moved_to_sumy},
      {"the last squadron moved", 3, move_to_sumy, moved_to_sumy},
      {"a middle squadron deleted", 1, remove, removed},
      {"the last squadron deleted", 3, remove, removed},
  };
  for (const Case& c : cases) {
    SquadronWorld squadrons;
    const std::string original = TablesFixture("squadrons_round_trip.tavrek");
    squadrons.WriteSquadrons(original);
    TMainForm& form = squadrons.form;
    SquadronList(form, "OFF");
    const std::string path = form.CampaignFolder + "squadrons.tavrek";
    std::string expected = original;
    // The expected text is rebuilt from the fixture's own blocks with only the changed one edited,
    // so every unchanged block must be written back byte for byte.
    if (c.expected_block) {
      std::vector<std::string> saved = blocks;
      c.expected_block(saved[static_cast<size_t>(c.squadron)]);
      expected.clear();
      for (const std::string& block : saved) expected += block;
    }

    WriteBehindUnit pass(form.KeptWrites);
    c.change(form.SquadronTable[c.squadron]);
    SaveSquadrons(form, 0);
    const std::shared_ptr<const std::string> held = form.KeptWrites.Kept(path);
    if (c.expected_block) {
      ASSERT_TRUE(held) << c.what;
      EXPECT_EQ(*held, expected) << c.what;
    } else {
      EXPECT_FALSE(held) << c.what;
    }
    pass.Complete();
    EXPECT_EQ(squadrons.SquadronFile(), expected) << c.what;
  }
}

// The file's last block is cut short by its end: that squadron is left out, and the file as it
// was is kept beside the one saved.
TEST(SquadronList, ReadingNormalisesHandEditedBlocks) {
  SquadronWorld squadrons;
  const std::string original = TablesFixture("squadrons_normalised.tavrek");
  squadrons.WriteSquadrons(original);

  SquadronList(squadrons.form, "ON");
  squadrons.world.dialogs->ExpectMessage("squadrons.tavrek was not read whole", ModalResult::kOk);
  SaveSquadrons(squadrons.form, 0);

  EXPECT_EQ(squadrons.SquadronFile(), TablesFixture("squadrons_normalised.expected"));
  EXPECT_EQ(squadrons.campaign.Read("squadrons.tavrek.damaged"), original);
}

// A load over the table of an earlier one: a squadron whose type the class table lacks keeps none
// of the type data its earlier type gave it.
TEST(SquadronList, AReloadedSquadronOfAnUnknownTypeKeepsNoTypeData) {
  SquadronWorld squadrons;
  const std::string original = TablesFixture("squadrons_round_trip.tavrek");
  squadrons.WriteSquadrons(original);
  TMainForm& form = squadrons.form;
  SquadronList(form, "OFF");
  ASSERT_FALSE(form.SquadronTable[1].TypeDescription.empty());
  ASSERT_EQ(form.SquadronTable[1].SquadronRole, "1");
  const std::string bomber_description = form.SquadronTable[2].TypeDescription.str();

  squadrons.WriteSquadrons(Replaced(original, "air.BF_109G6", "air.BF_109Z"));
  SquadronList(form, "OFF");
  const SquadronEntry& squadron = form.SquadronTable[1];
  EXPECT_EQ(squadron.SquadronClass, "Class air.BF_109Z");
  EXPECT_EQ(squadron.TypeDescription, "");
  EXPECT_EQ(squadron.TypeDescriptionAtLoad, "");
  EXPECT_EQ(squadron.SquadronPlaneText, "");
  EXPECT_EQ(squadron.SquadronRole, "");
  EXPECT_EQ(squadron.SquadronFlyable, "");
  EXPECT_EQ(squadron.TypeUpgrade, "");
  EXPECT_EQ(squadron.TypeServiceStart, 0);
  EXPECT_EQ(squadron.TypeServiceEnd, 0);
  EXPECT_EQ(squadron.TypeUpgradeDate, 999999);
  // The squadrons whose type is known keep theirs.
  EXPECT_EQ(form.SquadronTable[2].TypeDescription, bomber_description);
  EXPECT_EQ(form.SquadronTable[2].SquadronRole, "2");
}

// Beside the fields copied from the file, each squadron gets its army, role, nation and full name,
// plus its type's game name, description and service start. The player's flight count is also
// filled, to "12".
TEST(SquadronList, CompletesEachSquadronFromItsTypeCountryAndName) {
  SquadronWorld squadrons;
  squadrons.WriteSquadrons(TablesFixture("squadrons_round_trip.tavrek"));
  SquadronList(squadrons.form, "OFF");

  const SquadronEntry& player = squadrons.form.SquadronTable[0];
  EXPECT_EQ(player.SquadronClass, "Class air.LA_5FN");
  EXPECT_EQ(player.SquadronBaseClass, "Class air.LA_5FN");
  EXPECT_EQ(player.SquadronArmy, "1");
  EXPECT_EQ(player.SquadronRole, "1");
  EXPECT_EQ(player.SquadronNation, "ru");
  EXPECT_EQ(player.SquadronFullName, "4th Guards IAP");
  EXPECT_EQ(player.TypeGameName, "La-5FN");
  EXPECT_EQ(player.TypeDescriptionAtLoad, "LA_5FN");
  EXPECT_EQ(player.TypeServiceStart, 194101);
  EXPECT_EQ(player.PlanesFlight, "12");
  const SquadronEntry& group = squadrons.form.SquadronTable[1];
  EXPECT_EQ(group.SquadronNation, "de");
  EXPECT_EQ(group.SquadronFullName, "Second Group of JG 52");
  EXPECT_EQ(group.SquadronTakeOffLeg, "");
}

// A later load in the same run names the squadrons by the overrides and endings in force then.
TEST(SquadronList, ALaterLoadNamesSquadronsByTheOverridesAndEndingsOfThatLoad) {
  SquadronWorld squadrons;
  TMainForm& form = squadrons.form;
  squadrons.WriteSquadrons(TablesFixture("squadrons_round_trip.tavrek") +
                           "[USA_FS_3551]\r\n  Planes 12/12-0+4\r\n  Skill 1\r\n"
                           "  Class air.LA_5FN\r\n  Active True  AI True\r\n  1default.bmp\r\n"
                           "  Kursk_Airfield\r\n  Radio\r\n");
  SquadronList(form, "OFF");
  ASSERT_EQ(form.LastSquadron, 4);
  ASSERT_EQ(form.SquadronTable[1].SquadronFullName, "Second Group of JG 52");
  ASSERT_EQ(form.SquadronTable[4].SquadronFullName, "355th Fighter Squadron");

  squadrons.world.program_folder.Write("data/squadids.tavrek", "II_JG52 JG 52, Gruppe II\r\n");
  SquadronList(form, "OFF");
  EXPECT_EQ(form.SquadronTable[1].SquadronFullName, "JG 52, Gruppe II");
  EXPECT_EQ(form.SquadronTable[4].SquadronFullName, "355th Fighter Squadron");

  form.Messages.Message[static_cast<int>(MessageSection::kCounts)][3] = ".";
  SquadronList(form, "OFF");
  EXPECT_EQ(form.SquadronTable[4].SquadronFullName, "355. Fighter Squadron");
  EXPECT_EQ(form.SquadronTable[1].SquadronFullName, "JG 52, Gruppe II");
}

// With loss tracking off, the available, flight and maximum counts are all 12 whatever the Planes
// line holds, and the lost count is "2".
TEST(SquadronList, WithoutLossTrackingEverySquadronStartsAtFullStrength) {
  SquadronWorld squadrons;
  squadrons.form.Tracking.Checked = false;
  squadrons.WriteSquadrons(TablesFixture("squadrons_round_trip.tavrek"));
  SquadronList(squadrons.form, "OFF");
  const SquadronEntry& group = squadrons.form.SquadronTable[1];
  EXPECT_EQ(group.PlanesAvailable, "12");
  EXPECT_EQ(group.PlanesFlight, "12");
  EXPECT_EQ(group.PlanesMax, "12");
  EXPECT_EQ(group.PlanesLost, "2");
}

// The fuel follows the role the table held before this load. A bomber ("2") at 150 km gets 75 and
// at 40 km gets 50, a fighter at 40 km gets 100, a base marked off the map gives 75 even at 250
// km, and a fuel already set is kept. The player's squadron gets 75 in every case, the value in
// FuelBox.
TEST(SquadronList, FuelByRadiusRoleAndBaseUnlessSetEarlierInTheRun) {
  struct Case {
    const char* name;
    int radius_km;
    const char* role_from_earlier_load;
    const char* fuel_before;
    bool base_off_map;
    const char* fuel;
  };
  const Case cases[] = {
      {"full", 250, "2", "", false, "Fuel 100"},
      {"bomber, small radius", 150, "2", "", false, "Fuel 75"},
      {"bomber, tiny radius", 40, "2", "", false, "Fuel 50"},
      {"fighter, tiny radius", 40, "1", "", false, "Fuel 100"},
      {"off the map", 250, "1", "", true, "Fuel 75"},
      {"set by the timetable", 40, "2", "Fuel 30", false, "Fuel 30"},
  };
  for (const Case& c : cases) {
    SquadronWorld squadrons;
    TMainForm& form = squadrons.form;
    form.ActionRadiusKm = c.radius_km;
    form.FuelBox.Text = "75%";
    form.SquadronTable[1].SquadronRole = c.role_from_earlier_load;
    form.SquadronTable[1].SquadronFuel = c.fuel_before;
    campaign_tables::AddLocation(form, "Orel_Airfield", "2", "1000.00 1000.00");
    form.LocationTable[0].LocationOffMap = c.base_off_map ? "Y" : "N";
    squadrons.WriteSquadrons(TablesFixture("squadrons_round_trip.tavrek"));
    SquadronList(form, "OFF");
    EXPECT_EQ(form.SquadronTable[1].SquadronFuel, c.fuel) << c.name;
    EXPECT_EQ(form.SquadronTable[0].SquadronFuel, "Fuel 75") << c.name;
  }
}

// A missing file is not an error: LastSquadron stays −1 and the table keeps what it held.
TEST(SquadronList, MissingFileLoadsNothing) {
  SquadronWorld squadrons;
  squadrons.form.SquadronTable[0].SquadronName = "Kept0";
  SquadronList(squadrons.form, "OFF");
  EXPECT_EQ(squadrons.form.LastSquadron, -1);
  EXPECT_EQ(squadrons.form.SquadronTable[0].SquadronName, "Kept0");
}

// Each refused file leaves the table of the earlier load, with LastSquadron 3 and its first
// squadron, and leaves the file as written. The logged line text has its leading blanks trimmed,
// as the second message shows.
TEST(SquadronList, CorruptFileIsReportedAndChangesNeitherTableNorFile) {
  SquadronWorld squadrons;
  squadrons.WriteSquadrons(TablesFixture("squadrons_round_trip.tavrek"));
  SquadronList(squadrons.form, "OFF");
  ASSERT_EQ(squadrons.form.LastSquadron, 3);

  const std::string corrupt[] = {
      "[]\r\n  Planes 8/16-4+2\r\n",
      "[A0]\r\n  Planes 8/16-4+two\r\n",
  };
  for (const std::string& content : corrupt) {
    squadrons.WriteSquadrons(content);
    EXPECT_THROW(SquadronList(squadrons.form, "OFF"), ProgramError);
    EXPECT_EQ(squadrons.form.LastSquadron, 3);
    EXPECT_EQ(squadrons.form.SquadronTable[0].SquadronName, "4GvIAP1");
    EXPECT_EQ(squadrons.SquadronFile(), content);
  }
  EXPECT_TRUE(squadrons.Logged("Squadron file is corrupt: line 1 (\"[]\") names no squadron."));
  EXPECT_TRUE(squadrons.Logged("Squadron file is corrupt: line 2 (\"Planes 8/16-4+two\")"));
}

// A control character in a field is damage, wherever in the block it stands: the file is
// refused whole with its name and line (a NUL in "Planes 1\0 6/16" used to read as 4/16), left
// as it is, and kept before a save of the table loaded before.
TEST(SquadronList, AControlCharacterInAFieldRefusesTheFileNamingItsLine) {
  const std::string whole = TablesFixture("squadrons_round_trip.tavrek");
  struct Case {
    const char* name;
    std::string from;
    std::string to;
    int line;
  };
  const Case cases[] = {
      {"NUL in the planes count", "Planes 12/16", std::string("Planes 1\0 6/16", 14), 2},
      {"tab-like byte in a base", "Kursk_Airfield", "Kursk\x0b_Airfield", 7},
      {"escape in a header", "[4GvIAP1]", "[4Gv\x1bIAP1]", 1},
  };
  for (const Case& c : cases) {
    SquadronWorld squadrons;
    squadrons.WriteSquadrons(whole);
    SquadronList(squadrons.form, "OFF");
    ASSERT_EQ(squadrons.form.LastSquadron, 3) << c.name;
    std::string damaged = whole;
    ASSERT_NE(damaged.find(c.from), std::string::npos) << c.name;
    damaged.replace(damaged.find(c.from), c.from.size(), c.to);
    squadrons.WriteSquadrons(damaged);

    const std::string error = "Error in squadrons.tavrek: Squadron file is corrupt: line " +
                              std::to_string(c.line) + " holds a control character.";
    try {
      SquadronList(squadrons.form, "OFF");
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ProgramError& raised) {
      EXPECT_EQ(raised.what(), error) << c.name;
    }
    EXPECT_TRUE(squadrons.Logged(error)) << c.name;
    EXPECT_EQ(squadrons.form.SquadronTable[0].PlanesAvailable, "12") << c.name;
    EXPECT_EQ(squadrons.SquadronFile(), damaged) << c.name;
    squadrons.world.dialogs->ExpectMessage(
        "squadrons.tavrek was not read whole (it was refused whole: Squadron file is corrupt: "
        "line " +
            std::to_string(c.line) + " holds a control character.",
        ModalResult::kOk);
    SaveSquadrons(squadrons.form, 0);
    EXPECT_EQ(squadrons.campaign.Read("squadrons.tavrek.damaged"), damaged) << c.name;
  }
}

// A file without a single squadron has lost them all: the load stops naming the file, rather
// than go on to a campaign without a player's squadron (which told of a nation "not active in
// game").
TEST(SquadronList, AFileWithoutASquadronIsAnErrorNamingTheFile) {
  for (const std::string content : {"", "\r\n\r\n", " \r\n"}) {
    SquadronWorld squadrons;
    squadrons.WriteSquadrons(content);
    try {
      SquadronList(squadrons.form, "OFF");
      ADD_FAILURE() << "no error";
    } catch (const ProgramError& error) {
      EXPECT_STREQ(error.what(),
                   "Error in squadrons.tavrek line 1: the file holds no squadron, not even the "
                   "player's; it is left as it is.");
    }
    EXPECT_EQ(squadrons.form.LastSquadron, -1);
    EXPECT_EQ(squadrons.SquadronFile(), content);
  }
}

TEST(SquadronList, FileBeyondTheTableIsRejectedWhole) {
  SquadronWorld squadrons;
  std::string content;
  for (int i = 0; i <= kSquadronCapacity; ++i) {
    content += "[S" + std::to_string(i) +
               "0]\r\n  Planes 8/16-4+2\r\n  Skill 1\r\n"
               "  Class air.LA_5FN\r\n  Active True  AI True\r\n  1default.bmp\r\n"
               "  Kursk_Airfield\r\n  Radio\r\n";
  }
  squadrons.WriteSquadrons(content);
  EXPECT_THROW(SquadronList(squadrons.form, "OFF"), ProgramError);
  EXPECT_EQ(squadrons.form.LastSquadron, -1);
  EXPECT_TRUE(squadrons.Logged("it holds more than 1029 squadrons (line 8233)."));

  SaveSquadrons(squadrons.form, 0);
  EXPECT_EQ(squadrons.SquadronFile(), content);
}

// A save with LastSquadron at −1 writes nothing. With LastSquadron at 1 but no squadron loaded,
// the names are empty, so every squadron counts as deleted, and the save is refused and logged
// rather than writing an empty file.
TEST(SaveSquadrons, NeverWipesTheFileWhenNoSquadronIsLoaded) {
  SquadronWorld squadrons;
  const std::string original = TablesFixture("squadrons_round_trip.tavrek");
  squadrons.WriteSquadrons(original);

  SaveSquadrons(squadrons.form, 0);  // nothing loaded
  EXPECT_EQ(squadrons.SquadronFile(), original);

  squadrons.form.LastSquadron = 1;  // every loaded squadron deleted
  SaveSquadrons(squadrons.form, 0);
  EXPECT_EQ(squadrons.SquadronFile(), original);
  EXPECT_TRUE(squadrons.Logged("Squadrons not saved: no squadron is loaded."));
}

TEST(SaveSquadrons, DropsDeletedSquadronsAndWritesWeaponsInTheOldestEdition) {
  SquadronWorld squadrons;
  squadrons.WriteSquadrons(TablesFixture("squadrons_round_trip.tavrek"));
  SquadronList(squadrons.form, "OFF");
  squadrons.form.SquadronTable[1].SquadronName.clear();
  squadrons.form.SquadronTable[2].SquadronWeapons = "4xSC250";
  squadrons.form.SquadronTable[3].SquadronActive = "Active True";  // short of its blank
  squadrons.form.GameID = "IL2";

  SaveSquadrons(squadrons.form, 0);

  const std::vector<std::string> lines = SplitTextLines(squadrons.SquadronFile());
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[0], "[4GvIAP1]");
  EXPECT_EQ(lines[8], "[III_KG511]");
  EXPECT_EQ(lines[13], "  4xSC250");
  EXPECT_EQ(lines[20], "  Active True  AI True");

  SquadronList(squadrons.form, "OFF");
  EXPECT_EQ(squadrons.form.SquadronTable[1].SquadronMarkings, "1");
  EXPECT_EQ(squadrons.form.SquadronTable[1].SquadronSkin, "default.bmp");
  EXPECT_EQ(squadrons.form.SquadronTable[2].SquadronAI, "AI True");
}

// One squadron's block as a save writes it, byte for byte, at the edges of its fields.
struct BlockCase {
  const char* label;
  const char* active;
  int per_flight;
  bool skin_line;
  const char* expected;
};

class SquadronBlockText : public ::testing::TestWithParam<BlockCase> {};

// The active word is padded or cut to 13 characters after the two-blank indent, so the AI word
// starts at character 16. "Active Never ever" becomes "Active Never ", and an empty word becomes
// 13 blanks, 15 blanks in all. A negative per-flight count is written as it is, giving "+-3".
TEST_P(SquadronBlockText, WritesEightLinesWithTheAiWordAtCharacterSixteen) {
  const BlockCase& c = GetParam();
  SquadronEntry squadron;
  squadron.SquadronName = "II_JG52";
  squadron.PlanesAvailable = "8";
  squadron.PlanesMax = "16";
  squadron.PlanesLost = "4";
  squadron.PlanesExtra = c.per_flight;
  squadron.SquadronSkill = "Skill 2";
  squadron.SquadronBaseClass = "Class air.BF_109G6";
  squadron.SquadronActive = c.active;
  squadron.SquadronAI = "AI True";
  squadron.SquadronMarkings = "1";
  squadron.SquadronSkin = "jg52.bmp";
  squadron.SquadronWeapons = "4xSC50";
  squadron.SquadronHomeBase = "Anapa_Airfield";
  squadron.SquadronRadio = "Radio";
  // The text starts with "kept\r\n" to check that the block is added after what the string holds,
  // without overwriting it.
  std::string text = "kept\r\n";
  AppendSquadronBlock(text, squadron, c.skin_line);
  EXPECT_EQ(text, std::string("kept\r\n") + c.expected) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SquadronBlockText,
    ::testing::Values(
        BlockCase{"short active word padded", "Active True", 4, true,
                  "[II_JG52]\r\n  Planes 8/16-4+4\r\n  Skill 2\r\n  Class air.BF_109G6\r\n"
                  "  Active True  AI True\r\n  1jg52.bmp\r\n  Anapa_Airfield\r\n  Radio\r\n"},
        BlockCase{"long active word cut", "Active Never ever", 12, true,
                  "[II_JG52]\r\n  Planes 8/16-4+12\r\n  Skill 2\r\n  Class air.BF_109G6\r\n"
                  "  Active Never AI True\r\n  1jg52.bmp\r\n  Anapa_Airfield\r\n  Radio\r\n"},
        BlockCase{"empty active word and a negative size, weapons line", "", -3, false,
                  "[II_JG52]\r\n  Planes 8/16-4+-3\r\n  Skill 2\r\n  Class air.BF_109G6\r\n"
                  "               AI True\r\n  4xSC50\r\n  Anapa_Airfield\r\n  Radio\r\n"}));

// Every text of the block at the lengths where the way its bytes are copied changes, and held
// in a string that was longer before: the block is the texts joined, whatever their lengths.
TEST(SquadronBlockText, JoinsTextsOfEveryLengthAroundTheCopyWidths) {
  // Lengths on each side of 16 and 32 reach every way of copying bytes. When shrunk, assign
  // shortens a string that held 100 characters, so bytes left past the new end would show if the
  // copy read the old length. Each character is first + i % 7, so a byte put in the wrong place
  // changes the text.
  for (const size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 70u}) {
    for (const bool shrunk : {false, true}) {
      const auto text = [&](char first) {
        std::string made(shrunk ? 100 : 0, '#');
        made.assign(length, first);
        for (size_t i = 0; i < made.size(); ++i) made[i] = static_cast<char>(first + i % 7);
        return made;
      };
      SquadronEntry squadron;
      squadron.SquadronName = text('A');
      squadron.PlanesAvailable = text('a');
      squadron.PlanesMax = text('h');
      squadron.PlanesLost = text('o');
      squadron.PlanesExtra = 2;
      squadron.SquadronSkill = text('H');
      squadron.SquadronBaseClass = text('O');
      // An active word of 12 characters is padded with one blank to 13, which is why the expected
      // text has two blanks before the AI word.
      squadron.SquadronActive = "Active True ";
      squadron.SquadronAI = text('0');
      squadron.SquadronMarkings = text('V');
      squadron.SquadronSkin = text('p');
      squadron.SquadronHomeBase = text('v');
      squadron.SquadronRadio = text('!');
      const std::string expected =
          "kept\r\n[" + squadron.SquadronName + "]\r\n  Planes " + squadron.PlanesAvailable + "/" +
          squadron.PlanesMax + "-" + squadron.PlanesLost + "+2\r\n  " + squadron.SquadronSkill +
          "\r\n  " + squadron.SquadronBaseClass + "\r\n  Active True  " + squadron.SquadronAI +
          "\r\n  " + squadron.SquadronMarkings + squadron.SquadronSkin + "\r\n  " +
          squadron.SquadronHomeBase + "\r\n  " + squadron.SquadronRadio + "\r\n";
      std::string block = "kept\r\n";
      AppendSquadronBlock(block, squadron, true);
      EXPECT_EQ(block, expected) << "texts of " << length << (shrunk ? ", shrunk" : "");
    }
  }
}

// Each squadron of BF_109F4, whose class upgrades to BF_109G6, makes one Random(3) draw from
// form.Rand. A draw of 0 swaps its upgrade to FW_190A4 with that class's date 194210; otherwise it
// keeps BF_109G6 with 194101. The LA_5FN squadron at index 3 makes no draw, which the equal seeds
// at the end prove, since the expected generator skips it.
TEST(LoadSquadrons, UpgradeSwapDrawsOncePerBf109G6Upgrade) {
  SquadronWorld squadrons;
  TMainForm& form = squadrons.form;
  AircraftClassEntry older = AircraftType("BF_109F4", "2", "1", "Bf-109F-4");
  older.ClassUpgrade = "BF_109G6";
  AddAircraftType(form, older);
  AircraftClassEntry focke = AircraftType("FW_190A4", "2", "1", "FW-190A-4");
  focke.ClassServiceStart = "194210";
  AddAircraftType(form, focke);
  campaign_tables::InstallAllTypes(form);
  campaign_tables::WriteProgramData(squadrons.world);
  const int kSquadrons = 8;
  for (int i = 0; i < kSquadrons; ++i) {
    form.SquadronTable[i].SquadronName = "Group" + std::to_string(i) + "0";
    form.SquadronTable[i].SquadronClass = i == 3 ? "Class air.LA_5FN" : "Class air.BF_109F4";
  }
  form.LastSquadron = kSquadrons - 1;
  form.Rand.SetSeed(20261210);
  RandomGenerator expected;
  expected.SetSeed(20261210);

  LoadSquadrons(form);

  for (int i = 0; i < kSquadrons; ++i) {
    if (i == 3) {
      EXPECT_EQ(form.SquadronTable[i].TypeUpgrade, "none");
      EXPECT_EQ(form.SquadronTable[i].TypeUpgradeDate, 999999);
      continue;
    }
    const bool swapped = expected.Random(3) == 0;
    EXPECT_EQ(form.SquadronTable[i].TypeUpgrade, swapped ? "FW_190A4" : "BF_109G6") << i;
    EXPECT_EQ(form.SquadronTable[i].TypeUpgradeDate, swapped ? 194210 : 194101) << i;
  }
  EXPECT_EQ(form.Rand.Seed(), expected.Seed());
}

// Two classes named BF_109G6 are in the table, and the later one's description "Jabo Gustav" wins.
// The AufklGr10a squadron flying it gets role "5" though the class gives "4". The AR_196A3
// squadron keeps its class role "6".
TEST(GetSquadronInfo, LastMatchingClassWinsAndAufklGr10aFliesReconnaissance) {
  SquadronWorld squadrons;
  TMainForm& form = squadrons.form;
  AircraftClassEntry later = AircraftType("BF_109G6", "2", "4", "Bf-109G-6");
  later.ClassDescription = "Jabo Gustav";
  AddAircraftType(form, later);
  AddAircraftType(form, AircraftType("AR_196A3", "2", "6", "Ar-196A-3"));
  form.SquadronTable[0] = {};
  form.SquadronTable[0].SquadronName = "AufklGr10a1";
  form.SquadronTable[0].SquadronClass = "Class air.BF_109G6";
  form.SquadronTable[1].SquadronName = "AufklGr10a2";
  form.SquadronTable[1].SquadronClass = "Class air.AR_196A3";

  GetSquadronInfo(form, 0);
  GetSquadronInfo(form, 1);

  EXPECT_EQ(form.SquadronTable[0].TypeDescription, "Jabo Gustav");
  EXPECT_EQ(form.SquadronTable[0].SquadronRole, "5");
  EXPECT_EQ(form.SquadronTable[1].SquadronRole, "6");
}

// Only "la-5fn" is installed, so the Bf-109G-6 squadron is logged as missing and keeps its class,
// while the La-5FN squadron is not logged. The caption shows the last such message of the load,
// about the Pe-2 squadron.
TEST(LoadSquadrons, TypeMissingFromTheGameIsReported) {
  SquadronWorld squadrons;
  TMainForm& form = squadrons.form;
  form.LastActivePlane = 0;
  form.ActivePlaneList[0] = "la-5fn";
  squadrons.WriteSquadrons(TablesFixture("squadrons_round_trip.tavrek"));

  SquadronList(form, "OFF");

  const std::string message = "II_JG520 flies a Bf-109G-6 that the game lacks.";
  EXPECT_TRUE(squadrons.Logged(message));
  // Until another type is found for it, the log says the squadron keeps its own.
  EXPECT_TRUE(
      squadrons.Logged("II_JG520 keeps Class air.BF_109G6: no other aircraft type was given."));
  EXPECT_FALSE(squadrons.Logged("4GvIAP1 flies"));
  EXPECT_EQ(form.DescLabel.Caption, "35BAP1 flies a Pe-2series110 that the game lacks.");
}

// The answer for a type is found once per load: every squadron of a missing type is told, in
// file order, and a later load asks again under the installed list it finds.
TEST(LoadSquadrons, EverySquadronOfAMissingTypeIsReportedAtEachLoad) {
  SquadronWorld squadrons;
  TMainForm& form = squadrons.form;
  form.LastActivePlane = 0;
  form.ActivePlaneList[0] = "la-5fn";
  std::string file;
  const char* const types[] = {"LA_5FN", "BF_109G6", "LA_5FN", "BF_109G6", "BF_109G6"};
  for (int i = 0; i < 5; ++i) {
    file += "[Unit" + std::to_string(i) + "0]\r\n  Planes 8/12-2+4\r\n  Skill 3\r\n  Class air." +
            types[i] +
            "\r\n  Active True  AI True\r\n  1default.bmp\r\n  Orel_Airfield\r\n  Radio\r\n";
  }
  squadrons.WriteSquadrons(file);

  SquadronList(form, "OFF");

  for (int i = 0; i < 5; ++i) {
    const std::string message = "Unit" + std::to_string(i) + "0 flies a";
    EXPECT_EQ(squadrons.Logged(message), i == 1 || i == 3 || i == 4) << i;
  }
  EXPECT_EQ(form.DescLabel.Caption, "Unit40 flies a Bf-109G-6 that the game lacks.");

  form.LastActivePlane = 1;
  form.ActivePlaneList[1] = "bf-109g-6";
  form.ActivePlaneList[0] = "bf-109g-6";
  form.DescLabel.Caption.clear();
  SquadronList(form, "OFF");
  EXPECT_EQ(form.DescLabel.Caption, "Unit20 flies a La-5FN that the game lacks.");
}

// With LastActivePlane at −1 there is no installed list, and no type is reported even though a
// skins folder exists under the game folder.
TEST(LoadSquadrons, NoInstalledTypeListMeansNoTypeIsRejected) {
  SquadronWorld squadrons;
  TMainForm& form = squadrons.form;
  form.LastActivePlane = -1;
  form.ActivePlaneList[0].clear();
  form.GameFolder = squadrons.world.program_folder.Path() + "game/";
  squadrons.world.program_folder.Write("game/PaintSchemes/Skins/readme.txt", "");
  squadrons.WriteSquadrons(TablesFixture("squadrons_round_trip.tavrek"));

  SquadronList(form, "OFF");

  EXPECT_FALSE(squadrons.Logged("that the game lacks"));
  EXPECT_EQ(form.DescLabel.Caption, "");
}

// With ServerActive "True", even a type missing from the one-entry installed list is not reported.
TEST(LoadSquadrons, ServerRunAcceptsEveryType) {
  SquadronWorld squadrons;
  TMainForm& form = squadrons.form;
  form.LastActivePlane = 0;
  form.ActivePlaneList[0] = "la-5fn";
  form.ServerActive = "True";
  squadrons.WriteSquadrons(TablesFixture("squadrons_round_trip.tavrek"));
  SquadronList(form, "OFF");
  EXPECT_FALSE(squadrons.Logged("that the game lacks"));
}

// A stored size other than zero is kept, negative ones included. Zero is filled by role first:
// transport and seaplane 2, reconnaissance 1. The TB_3 carrier comes out as 1 when 1 is stored and
// 2 otherwise, even when 4 is stored. Next comes the nation: gb, us and fr take BAFlightSize 2, ru
// RuFlightSize 3 and de DeFlightSize 4. ja gives 3 in 1942 and 4 in 1943, or 4 when DeSchwarm is
// "Four". A squadron with no side stays at 0.
TEST(FlightSizeCheck, RulesInOrderFillOnlyAnEmptySize) {
  struct Case {
    const char* name;
    const char* role;
    const char* aircraft;
    const char* nation;
    const char* army;
    int stored;
    const char* de_schwarm;
    int year;
    int expected;
  };
  const Case cases[] = {
      {"transport", "3", "Class air.LI_2", "ru", "1", 0, "Default", 1943, 2},
      {"seaplane", "6", "Class air.AR_196A3", "de", "2", 0, "Default", 1943, 2},
      {"reconnaissance", "5", "Class air.BF_110C4", "de", "2", 0, "Default", 1943, 1},
      {"reconnaissance stored", "5", "Class air.BF_110C4", "de", "2", 3, "Default", 1943, 3},
      {"float fighter", "1", "Class air.A6M2N", "ja", "2", 0, "Default", 1942, 1},
      {"zveno carrier of four", "2", "Class air.TB_3_4M_34R_SPB", "ru", "1", 4, "Default", 1941, 2},
      {"zveno carrier unset", "2", "Class air.TB_3_4M_34R_SPB", "ru", "1", 0, "Default", 1941, 2},
      {"zveno carrier of one", "2", "Class air.TB_3_4M_34R_SPB", "ru", "1", 1, "Default", 1941, 1},
      {"zveno carrier of two", "2", "Class air.TB_3_4M_34R_SPB", "ru", "1", 2, "Default", 1941, 2},
      {"negative stored size", "1", "Class air.LA_5FN", "ru", "1", -1, "Default", 1943, -1},
      {"stored size, no side", "1", "Class air.X", "xx", "", 4, "Default", 1943, 4},
      {"stored size", "1", "Class air.LA_5FN", "ru", "1", 3, "Default", 1943, 3},
      {"British", "1", "Class air.SPITFIRE", "gb", "1", 0, "Default", 1943, 2},
      {"American", "1", "Class air.P_40E", "us", "1", 0, "Default", 1943, 2},
      {"French", "1", "Class air.D520", "fr", "1", 0, "Default", 1940, 2},
      {"Soviet", "1", "Class air.LA_5FN", "ru", "1", 0, "Default", 1943, 3},
      {"German", "1", "Class air.BF_109G6", "de", "2", 0, "Default", 1943, 4},
      {"Japanese early", "1", "Class air.A6M2", "ja", "2", 0, "Default", 1942, 3},
      {"Japanese later", "1", "Class air.A6M5", "ja", "2", 0, "Default", 1943, 4},
      {"Japanese, size chosen", "1", "Class air.A6M2", "ja", "2", 0, "Four", 1942, 4},
      {"Italian early", "1", "Class air.MC_200", "it", "2", 0, "Default", 1941, 3},
      {"no side", "1", "Class air.X", "xx", "", 0, "Default", 1943, 0},
  };
  for (const Case& c : cases) {
    TestWorld world;
    TMainForm& form = *world.form;
    form.DeFlightSize = 4;
    form.RuFlightSize = 3;
    form.BAFlightSize = 2;
    form.DeSchwarm.Text = c.de_schwarm;
    form.CampaignYear = c.year;
    SquadronEntry& squadron = form.SquadronTable[5];
    squadron.SquadronRole = c.role;
    squadron.SquadronClass = c.aircraft;
    squadron.SquadronNation = c.nation;
    squadron.SquadronArmy = c.army;
    squadron.PlanesExtra = c.stored;
    FlightSizeCheck(form, 5);
    EXPECT_EQ(squadron.PlanesExtra, c.expected) << c.name;
  }
}

// With LinkMax on, the fighter maximum is 4 per flight: 3 flights give 12, 1 gives 4 and 4 give
// 16. The flight count is cut to the maximum (8 to 4 for one flight), and the available count is
// set to the flight count. A transport gets 4 whatever the number of flights. Two bomber flights
// give 16 when massed and 8 otherwise. Unlinked cases set only the maximum and leave the flight
// and available counts as they were.
TEST(CalculateLinkedMax, MaximumFollowsFlightsPerSquadronOrTheRole) {
  struct Case {
    const char* name;
    bool link_max;
    bool massed_bombers;
    int flights;
    const char* role;
    const char* aircraft;
    const char* planes_flight;
    const char* maximum;
    const char* flight_after;
    const char* available_after;
  };
  const Case cases[] = {
      {"three flights", true, false, 3, "1", "Class air.LA_5FN", "8", "12", "8", "8"},
      {"one flight", true, false, 1, "1", "Class air.LA_5FN", "8", "4", "4", "4"},
      {"four flights", true, false, 4, "1", "Class air.LA_5FN", "14", "16", "14", "14"},
      {"transport", true, false, 3, "3", "Class air.LI_2", "6", "4", "4", "4"},
      {"massed bombers", true, true, 2, "2", "Class air.HE_111H6", "12", "16", "12", "12"},
      {"bombers not massed", true, false, 2, "2", "Class air.HE_111H6", "12", "8", "8", "8"},
      {"unlinked fighter", false, false, 2, "1", "Class air.LA_5FN", "12", "16", "12", "9"},
      {"unlinked reconnaissance", false, false, 2, "5", "Class air.BF_110C4", "12", "4", "12", "9"},
      {"unlinked G4M2E", false, false, 2, "2", "Class air.G4M2E", "12", "4", "12", "9"},
  };
  for (const Case& c : cases) {
    SquadronWorld squadrons;
    TMainForm& form = squadrons.form;
    form.LinkMax.Checked = c.link_max;
    form.MassedBombers.Checked = c.massed_bombers;
    form.FlightsPerSquadron = c.flights;
    SquadronEntry& squadron = form.SquadronTable[0];
    squadron.SquadronName = "Unit0";
    squadron.SquadronRole = c.role;
    squadron.SquadronClass = c.aircraft;
    squadron.SquadronBaseClass = c.aircraft;
    squadron.PlanesFlight = c.planes_flight;
    squadron.PlanesAvailable = "9";
    form.LastSquadron = 0;

    CalculateLinkedMax(form);

    EXPECT_EQ(squadron.PlanesMax, c.maximum) << c.name;
    EXPECT_EQ(squadron.PlanesFlight, c.flight_after) << c.name;
    EXPECT_EQ(squadron.PlanesAvailable, c.available_after) << c.name;
    // The maximum found in the squadron file shows that CalculateLinkedMax also saves the new
    // Planes line.
    EXPECT_NE(squadrons.SquadronFile().find("/" + std::string(c.maximum) + "-"), std::string::npos)
        << c.name;
  }
}

// What a scan of the whole class table gives a squadron: GetSquadronInfo on a copy that has
// only the squadron's name and class, and the service start of the last class named as its
// upgrade.
SquadronEntry ScannedSquadron(TMainForm& form, const SquadronEntry& loaded, int at) {
  // The entry is reset to only its name and class before GetSquadronInfo, so nothing from
  // LoadSquadrons can leak into the reference, and the table entry is put back afterwards. The
  // upgrade date is 999999 unless some class bears the upgrade's name, such as "none". With
  // several matches, the last one in the table wins.
  const SquadronEntry kept = form.SquadronTable[at];
  form.SquadronTable[at] = {};
  form.SquadronTable[at].SquadronName = loaded.SquadronName;
  form.SquadronTable[at].SquadronClass = loaded.SquadronClass;
  GetSquadronInfo(form, at);
  SquadronEntry scanned = form.SquadronTable[at];
  form.SquadronTable[at] = kept;
  scanned.TypeUpgradeDate = 999999;
  for (int c = 0; c <= form.LastAircraftClass; ++c) {
    const AircraftClassEntry& type = form.AircraftClassTable[c];
    if (type.ClassName == loaded.TypeUpgrade) {
      scanned.TypeUpgradeDate = std::stoi(type.ClassServiceStart);
    }
  }
  return scanned;
}

// 30 classes are drawn from eight names, so names repeat and the table order decides which one
// counts. One squadron in four gets a class that should match nothing: an "X" suffix, no "air."
// prefix, or UNKNOWN. Upgrade dates are compared too, so the fast load must also pick the last
// class of the upgrade's name.
TEST(LoadSquadrons, EverySquadronGetsWhatAScanOfTheClassTableGivesOnRandomTables) {
  const std::vector<std::string> names{"LA_5FN", "BF_109G6", "HE_111H6", "PE_2",
                                       "YAK_9",  "JU_87D",   "IL_2",     "FW_190A4"};
  std::mt19937 random(20261211);
  auto pick = [&random](size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
  };
  for (int round = 0; round < 20; ++round) {
    SquadronWorld squadrons;
    TMainForm& form = squadrons.form;
    // Names come back several times: the last class of a name is the one that counts.
    form.LastAircraftClass = -1;
    for (int c = 0; c < 30; ++c) {
      const std::string& name = names[pick(names.size())];
      AircraftClassEntry type =
          AircraftType(name, pick(2) == 0 ? "1" : "2", std::to_string(1 + pick(6)),
                       name + "-" + std::to_string(c));
      type.ClassDescription = name + " variant " + std::to_string(c);
      type.ClassServiceStart = std::to_string(194001 + static_cast<int>(pick(500)));
      type.ClassUpgrade = pick(3) == 0 ? "none" : names[pick(names.size())];
      AddAircraftType(form, type);
    }
    campaign_tables::InstallAllTypes(form);
    campaign_tables::WriteProgramData(squadrons.world);
    const int kSquadrons = 40;
    for (int i = 0; i < kSquadrons; ++i) {
      const std::string& name = names[pick(names.size())];
      const std::string classes[] = {"Class air." + name, "Class air." + name + "X",
                                     "Class " + name, "Class air.UNKNOWN"};
      form.SquadronTable[i].SquadronName = "Unit" + std::to_string(i) + "0";
      // pick(4) is 0 one time in four, and 1 + pick(3) then picks one of the three unmatched
      // forms. Otherwise the squadron gets the plain "Class air." form.
      form.SquadronTable[i].SquadronClass = classes[pick(4) == 0 ? 1 + pick(3) : 0];
    }
    form.LastSquadron = kSquadrons - 1;

    LoadSquadrons(form);

    for (int i = 0; i < kSquadrons; ++i) {
      const SquadronEntry loaded = form.SquadronTable[i];
      const SquadronEntry scanned = ScannedSquadron(form, loaded, i);
      const std::string where = "round " + std::to_string(round) + " squadron " + std::to_string(i);
      EXPECT_EQ(loaded.TypeDescription, scanned.TypeDescription) << where;
      EXPECT_EQ(loaded.SquadronRole, scanned.SquadronRole) << where;
      EXPECT_EQ(loaded.TypeGameName, scanned.TypeGameName) << where;
      EXPECT_EQ(loaded.TypeServiceStart, scanned.TypeServiceStart) << where;
      EXPECT_EQ(loaded.TypeUpgradeDate, scanned.TypeUpgradeDate) << where;
    }
  }
}

TEST(LoadSquadrons, ABadServiceDateOfAnyClassOfTheTypeStopsTheLoad) {
  SquadronWorld squadrons;
  TMainForm& form = squadrons.form;
  // An earlier class of the same name with a bad date, a later one with a good date.
  AircraftClassEntry broken = AircraftType("BF_109G6", "2", "1", "Bf-109G-6");
  // "soon" is not a whole number, so reading this class's service date throws ConversionError. The
  // load must let it through and log the class, rather than skip the class.
  broken.ClassServiceStart = "soon";
  form.AircraftClassTable[0] = broken;
  campaign_tables::WriteProgramData(squadrons.world);
  form.SquadronTable[0].SquadronName = "II_JG520";
  form.SquadronTable[0].SquadronClass = "Class air.BF_109G6";
  form.LastSquadron = 0;
  EXPECT_THROW(LoadSquadrons(form), ConversionError);
  EXPECT_TRUE(squadrons.Logged("Aircraft class BF_109G6: the service date is not a whole number"));
}

}  // namespace

#include "campaign_data/text_helpers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "campaign_data/text.h"
#include "tests/support/test_world.h"

namespace {

struct ReplaceCase {
  const char* name;
  std::string text;
  std::string old_text;
  std::string new_text;
  std::string expected;
};

TEST(ReplaceTextProcedure, ReplacesTheFirstOccurrenceAndNormalisesLineBreaks) {
  const ReplaceCase cases[] = {
      {"first occurrence only", "a/b/c", "/", "\\", "a\\b/c"},
      {"template", "<PILOT> met <PILOT>", "<PILOT>", "Ivan", "Ivan met <PILOT>"},
      {"case-sensitive", "Bridge", "bridge", "x", "Bridge"},
      {"new text holding the old", "aa", "a", "aa", "aaa"},
      {"lone LF when not found", "one\ntwo", "x", "y", "one\r\ntwo"},
      {"lone CR", "one\rtwo", "x", "y", "one\r\ntwo"},
      {"CR LF stays", "one\r\ntwo", "x", "y", "one\r\ntwo"},
      {"LF CR is two breaks", "one\n\rtwo", "x", "y", "one\r\n\r\ntwo"},
      {"CR CR LF", "one\r\r\ntwo", "x", "y", "one\r\n\r\ntwo"},
      {"empty old text", "one\ntwo", "", "y", "one\r\ntwo"},
      {"replacement across a normalised break", "a\nb", "a\r\nb", "c", "c"},
      {"empty text", "", "a", "b", ""},
      {"old text at the end", "ab", "b", "cd", "acd"},
      {"old text longer than the text", "a", "abc", "x", "a"},
      {"empty old text, no break", "one", "", "y", "one"},
  };
  for (const ReplaceCase& c : cases) {
    EXPECT_EQ(ReplaceTextProcedure(c.text, c.old_text, c.new_text), c.expected) << c.name;
    EXPECT_EQ(ReplaceTextProcedure(std::string(c.text), c.old_text, c.new_text), c.expected)
        << c.name << ", a text given up";
  }
}

// A filled template handed on to the next fill keeps its room when its breaks are CR LF
// already and the fill makes it no longer.
TEST(ReplaceTextProcedure, ATextGivenUpIsFilledInItsOwnRoom) {
  std::string text = "<PILOT> shot down <PLANE> over the bridge at Kerch.\r\nHe was seen.";
  const char* const room = text.data();
  const std::string filled = ReplaceTextProcedure(std::move(text), "<PILOT>", "Ivan");
  EXPECT_EQ(filled, "Ivan shot down <PLANE> over the bridge at Kerch.\r\nHe was seen.");
  EXPECT_EQ(filled.data(), room);
}

// Line breaks made CR LF one byte at a time: what the texts must come to.
std::string LineBreaksOneByOne(const std::string& text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      result += text[i];
      continue;
    }
    result += "\r\n";
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return result;
}

// Random texts of line ends, tabs and letters, long enough to hold breaks at every place of
// the eight-byte groups they are looked through in and at their ends.
TEST(ReplaceTextProcedure, MakesEveryLineBreakCrLfOnRandomTexts) {
  std::mt19937 random(23);
  const std::string letters = "\r\n\r\n\tab \x0e\x8d\x8a";
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 40, ' ');
    for (char& c : text) c = letters[random() % letters.size()];
    EXPECT_EQ(ReplaceTextProcedure(text, "", ""), LineBreaksOneByOne(text)) << text;
    std::string replaced = LineBreaksOneByOne(text);
    if (const size_t at = replaced.find("a "); at != std::string::npos) {
      replaced.replace(at, 2, "<A>");
    }
    EXPECT_EQ(ReplaceTextProcedure(text, "a ", "<A>"), replaced) << text;
    EXPECT_EQ(ReplaceTextProcedure(std::string(text), "b", "bb"),
              ReplaceTextProcedure(LineBreaksOneByOne(text), "b", "bb"))
        << text;
  }
}

// What Trim takes off, byte by byte: every byte up to a blank (0x20) at either end.
std::string_view TrimmedOneByOne(std::string_view text, bool left, bool right) {
  auto trimmed = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (left && !text.empty() && trimmed(text.front())) text.remove_prefix(1);
  while (right && !text.empty() && trimmed(text.back())) text.remove_suffix(1);
  return text;
}

void ExpectTrimsAsOneByOne(const std::string& text) {
  EXPECT_EQ(Trim(text), TrimmedOneByOne(text, true, true));
  EXPECT_EQ(TrimView(text), TrimmedOneByOne(text, true, true));
  EXPECT_EQ(TrimRight(text), TrimmedOneByOne(text, false, true));
  EXPECT_EQ(TrimLeft(text), TrimmedOneByOne(text, true, false));
}

TEST(Trim, TakesOffBlanksAndControlCharactersAroundRunsOfPadding) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"blanks only, two runs of eight and one", std::string(17, ' ')},
      {"a word padded to a field", "none" + std::string(21, ' ')},
      {"a tab just before a run of eight", "x\t" + std::string(8, ' ')},
      {"a tab inside a run", "x" + std::string(5, ' ') + "\t" + std::string(9, ' ')},
      {"control characters after a run", "x" + std::string(8, ' ') + "\r\n\x1a"},
      {"a byte over 0x7f among blanks", "x  \xa0" + std::string(15, ' ')},
      {"a ! (0x21) among blanks", "   !" + std::string(16, ' ')},
      {"blanks on both sides", std::string(9, ' ') + "a b" + std::string(24, ' ')},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    ExpectTrimsAsOneByOne(text);
  }
}

TEST(Trim, AgreesWithTrimmingOneByteAtATimeOnRandomPaddedTexts) {
  std::mt19937 random(57);
  const std::string bytes = "      \t\x1f!a\xa0\x80";
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 40, ' ');
    // Mostly blanks, so that runs of eight and more are common.
    for (char& c : text) c = random() % 4 == 0 ? bytes[random() % bytes.size()] : ' ';
    SCOPED_TRACE(::testing::PrintToString(text));
    ExpectTrimsAsOneByOne(text);
  }
}

TEST(RemoveBridgeNo, RemovesUpToThreeDigitsAfterTheFirstBridge) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"Bridge12 at Kerch", "Bridge at Kerch"},
      {"Bridge1234", "Bridge4"},
      {"Bridge7", "Bridge"},
      {"Bridge", "Bridge"},
      {"Kerch Bridge", "Kerch Bridge"},
      {"Bridge_1 and Bridge2", "Bridge_1 and Bridge2"},
      {"bridge12", "bridge12"},
      {"Bridge1\nKerch", "Bridge\r\nKerch"},
      {"no bridge\n", "no bridge\r\n"},
  };
  TestWorld world;
  for (const Case& c : cases) {
    EXPECT_EQ(RemoveBridgeNo(*world.form, c.text), c.expected) << c.text;
  }
  EXPECT_TRUE(world.form->ErrorText.empty());
}

TEST(ArticleFix, MendsIndefiniteArticlesBeforeVowels) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"A Axis unit met a Italian column", "An Axis unit met an Italian column"},
      {"A Engineer, A Infantry, A Officer", "An Engineer, An Infantry, An Officer"},
      {"A army, A escort, A infantry, A officer", "An army, An escort, An infantry, An officer"},
      {"met a Army, a Escort, a Infantry, a Officer",
       "met an Army, an Escort, an Infantry, an Officer"},
      {"met a army, a escort, a infantry, a officer",
       "met an army, an escort, an infantry, an officer"},
      {"met a Italian and a Italian", "met an Italian and a Italian"},
      {"A Unit and a unit", "A Unit and a unit"},
      {"A Bomber", "A Bomber"},
      {"Dived.A Axis bomber", "Dived.An Axis bomber"},
      {"(A Italian) column", "(An Italian) column"},
      {"met a Axis\nunit", "met an Axis\r\nunit"},
  };
  for (const Case& c : cases) EXPECT_EQ(ArticleFix(c.text), c.expected) << c.text;
}

TEST(ArticleFix, LeavesCapitalAInsideAWordAlone) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"USA Army", "USA Army"},
      {"IJA aircraft", "IJA aircraft"},
      {"2A Army", "2A Army"},
      {"\xC9"
       "A Army",
       "\xC9"
       "A Army"},
      {"The USA Army met A Army", "The USA Army met An Army"},
      {"USA Infantry and A Engineer", "USA Infantry and An Engineer"},
  };
  for (const Case& c : cases) EXPECT_EQ(ArticleFix(c.text), c.expected) << c.text;
}

// A letter read by its name, as in an aircraft's type designation, takes "an" when its name
// begins with a vowel sound; the same letter beginning a word does not.
TEST(ArticleFix, MendsArticlesBeforeLettersReadByTheirNames) {
  struct Case {
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"Shot down a N1K2-J Shiden-Kai.", "Shot down an N1K2-J Shiden-Kai."},
      {"A F4U-1C was shot down.", "An F4U-1C was shot down."},
      {"Shot down while flying a F4U-1C.", "Shot down while flying an F4U-1C."},
      {"met a SBD-5, a H8K2, a M6A1, a L-4, a R-5, a X-1 and a TBM-3",
       "met an SBD-5, an H8K2, an M6A1, an L-4, an R-5, an X-1 and a TBM-3"},
      {"a Frank, a Nakajima, A Spitfire, a Helldiver",
       "a Frank, a Nakajima, A Spitfire, a Helldiver"},
      {"a N", "a N"},
      {"USA F4U", "USA F4U"},
  };
  for (const Case& c : cases) EXPECT_EQ(ArticleFix(c.text), c.expected) << c.text;
}

// ArticleFix applied `times` times, one call on the result of the other: what the one walk of
// ArticleFixes must give.
std::string ArticleFixCalls(std::string text, int times) {
  for (int time = 0; time < times; ++time) text = ArticleFix(text);
  return text;
}

// Many articles of one pattern, overlapping ones ("A A A"), line breaks of every kind and counts
// below and above the number of articles.
TEST(ArticleFixes, MendsAsManyTimesAsArticleFixCalledAgainAndAgain) {
  const std::string texts[] = {
      "",
      "no article",
      "A A A A a a a e e",
      " a a a a a a A a Army",
      "A Axis unit met a Italian and a Italian and a Italian column",
      "USA Army,\rA Engineer\nA Engineer\r\nA Engineer",
      "xA A A o A o",
  };
  for (const std::string& text : texts) {
    for (const int times : {0, 1, 2, 3, 21}) {
      EXPECT_EQ(ArticleFixes(text, times), ArticleFixCalls(text, times))
          << "\"" << text << "\" " << times << " times";
    }
  }
  EXPECT_EQ(ArticleFixes("a A a A a A a", 2), "a An an An an A a");
}

// Random texts of the patterns' own letters, so that near misses and overlaps are common.
TEST(ArticleFixes, AgreesWithArticleFixCalledAgainAndAgainOnRandomTexts) {
  std::mt19937 random(11);
  const std::string letters = "AaEeIiOo   nU\xC9\r\nFN1-";
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 24, ' ');
    for (char& c : text) c = letters[random() % letters.size()];
    const int times = static_cast<int>(random() % 5);
    EXPECT_EQ(ArticleFixes(text, times), ArticleFixCalls(text, times)) << text << " " << times;
  }
}

// Once every pattern is mended as often as asked, the articles after it stay as they are: texts
// holding each pattern more often than the count, in turns and in runs of one pattern.
TEST(ArticleFixes, LeavesEveryArticleAfterTheLastFixOfEachPattern) {
  const std::string vowels = "AEIOaeio";
  std::string in_turns;
  std::string in_runs;
  for (int round = 0; round < 4; ++round) {
    for (const char vowel : vowels) {
      in_turns += std::string("A ") + vowel + "x, then a " + vowel + "y. ";
    }
  }
  for (const char vowel : vowels) {
    for (int round = 0; round < 4; ++round) {
      in_runs += std::string("A ") + vowel + "x a " + vowel + "y\r\n";
    }
  }
  for (const std::string& text : {in_turns, in_runs, in_turns + "\n" + in_runs}) {
    for (const int times : {1, 2, 3, 4, 5}) {
      EXPECT_EQ(ArticleFixes(text, times), ArticleFixCalls(text, times))
          << "\"" << text << "\" " << times << " times";
    }
  }
}

// Texts long enough that articles stand in every place of the blocks the search looks through
// at once, and across their edges.
TEST(ArticleFixes, AgreesWithArticleFixCalledAgainAndAgainOnLongTexts) {
  std::mt19937 random(23);
  const std::string letters = "AaEeIiOo     nxU\xC9\r\n";
  for (int round = 0; round < 1500; ++round) {
    std::string text(random() % 120, ' ');
    for (char& c : text) c = letters[random() % letters.size()];
    const int times = static_cast<int>(random() % 4) + 1;
    EXPECT_EQ(ArticleFixes(text, times), ArticleFixCalls(text, times)) << text << " " << times;
  }
}

// Once every pattern has had all its fixes, the rest of the text is kept as it is, to its last
// byte.
TEST(ArticleFixes, KeepsTheTextAfterTheLastFixWhole) {
  std::string every_pattern;
  for (const char* vowel : {"A", "E", "I", "O", "a", "e", "i", "o"}) {
    every_pattern += std::string("A ") + vowel + "x; x a " + vowel + "x; ";
  }
  const std::string text = every_pattern + every_pattern + "A Army and a axe, A";
  for (const int times : {1, 2, 3}) {
    EXPECT_EQ(ArticleFixes(text, times), ArticleFixCalls(text, times)) << times << " times";
  }
  const std::string once = ArticleFixes(text, 1);
  EXPECT_TRUE(once.ends_with(every_pattern + "A Army and a axe, A")) << once;
  EXPECT_EQ(once.size(), text.size() + 16);
}

// A part is found wherever it stands whole: at the start, in the middle, at the end; an empty
// part stands in every text, and a part cut short or with a byte changed is not found.
TEST(Contains, FindsAPartOnlyWhereItStandsWhole) {
  struct Case {
    std::string_view text;
    std::string_view part;
    bool found;
  };
  const Case cases[] = {
      {"", "", true},
      {"abc", "", true},
      {"", "a", false},
      {"Harbor_Naha", "Harbor", true},
      {"Naha_Harbor_East", "Harbor", true},
      {"Naha_Harbor", "Harbor", true},
      {"Harbo", "Harbor", false},
      {"Naha_Harb0r", "Harbor", false},
      {"Naha_harbor", "Harbor", false},
      {"\xff\x80\xff", "\x80\xff", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Contains(c.text, c.part), c.found) << "'" << c.text << "' for '" << c.part << "'";
  }
}

// The one-pass search answers as searching for each part in turn, on random texts made of the
// parts' own letters so that near misses and overlaps are common.
TEST(ContainsAny, AnswersAsSearchingForEachPartInTurn) {
  std::mt19937 random(5);
  const std::string letters = "_AHPSaioprt";
  for (int round = 0; round < 5000; ++round) {
    std::string text(random() % 14, ' ');
    for (char& c : text) c = letters[random() % letters.size()];
    bool expected = false;
    for (const std::string_view part : {"Airstrip", "_Port", "Harbor", "ta", "a"}) {
      expected = expected || text.find(part) != std::string::npos;
    }
    EXPECT_EQ(ContainsAny(text, {"Airstrip", "_Port", "Harbor", "ta", "a"}), expected) << text;
    const bool without_a = Contains(text, "_Port") || Contains(text, "ta");
    EXPECT_EQ(ContainsAny(text, {"_Port", "ta"}), without_a) << text;
  }
  EXPECT_TRUE(ContainsAny("", {"x", ""}));
  EXPECT_FALSE(ContainsAny("", {"x"}));
  EXPECT_FALSE(ContainsAny("Harbo", {"Harbor"}));
  EXPECT_TRUE(ContainsAny("Naha_Harbor", {"Airfield", "Harbor"}));
}

constexpr PartSearch<4> kParts({"Sea", "Seaplane", "_Bay", "a"});

// The one-pass search answers as a search for each part in turn.
TEST(PartSearch, AnswersAsASearchForEachPartInTurn) {
  const std::string_view texts[] = {
      "",        "S",           "Se",          "Sea", "xSeaplane_Base", "Okinawa_Bay",
      "_Ba",     "Bay",         "SSSea",       "SEA", "no match here",  "Nothing_Here_B",
      "End_Bay", "\xff\x80Sea", "Naha Harbor", "A",   "_B_Ba_Bay",      "Ocean"};
  for (const std::string_view text : texts) {
    EXPECT_EQ(kParts.In(text), ContainsAny(text, {"Sea", "Seaplane", "_Bay", "a"})) << text;
  }
}

}  // namespace

// A word stands in a text only where all of it lies within the text.
TEST(StandsAt, LooksOnlyWithinTheText) {
  const std::string_view line = "shot down by Pilot0";
  EXPECT_TRUE(StandsAt(line, 0, "shot"));
  EXPECT_TRUE(StandsAt(line, 5, "down by"));
  EXPECT_TRUE(StandsAt(line, 13, "Pilot0"));
  EXPECT_FALSE(StandsAt(line, 13, "Pilot0 "));
  EXPECT_FALSE(StandsAt(line, 14, "Pilot0"));
  EXPECT_FALSE(StandsAt(line, line.size() + 1, ""));
  EXPECT_TRUE(StandsAt(line, line.size(), ""));
  EXPECT_FALSE(StandsAt(line.substr(0, 3), 0, "shot"));
}

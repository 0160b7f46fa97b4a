#include "mission_results/roster_text.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "campaign_data/file_read_report.h"
#include "campaign_data/text.h"
#include "mission_results/event_log_names.h"
#include "tests/support/test_world.h"

namespace {

// A pilot with every field of his line filled, marked with `marker`.
PilotEntry FilledPilot(const char* marker) {
  PilotEntry pilot;
  pilot.RosterMarker = marker;
  pilot.RosterKills = "012";
  pilot.RosterGroundKills = "003";
  pilot.RosterSorties = "140";
  pilot.RosterName = "Jan van der Berg";
  pilot.RosterPhoto = "DGen\\DU\\07";
  pilot.RosterRank = "4";
  pilot.RosterMedalCount = "2";
  pilot.RosterBirthDate = "1917";
  pilot.RosterHomeTown = "Den Haag";
  return pilot;
}

TEST(RepairedCounter, PadsNumbersHoldsLargeOnesAndStartsOthersAgain) {
  struct Case {
    std::string stored;
    std::string written;
  };
  const Case cases[] = {
      {"000", "000"},  {"7", "007"},    {"42", "042"},     {"999", "999"}, {" 12 ", "012"},
      {"0007", "007"}, {"1000", "999"}, {"123456", "999"}, {"", "000"},    {"abc", "000"},
      {"-3", "000"},   {"1 2", "000"},  {"+5", "000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RepairedCounter(c.stored), c.written) << c.stored;
    // A counter taken as whole is one the repair leaves as it is.
    EXPECT_EQ(IsThreeDigitCount(c.stored), c.stored == c.written) << c.stored;
  }
}

// The quick reading of the forms a save writes gives what the general reading gives, and
// leaves every other form to it.
TEST(CounterValue, TheStoredFormsAndHandEditedOnesReadAlike) {
  struct Case {
    std::string counter;
    int stored;  // StoredCountValue
    int value;   // CounterValue
  };
  const Case cases[] = {
      {"000", 0, 0},    {"007", 7, 7},   {"999", 999, 999},
      {"0", 0, 0},      {"9", 9, 9},     {"42", -1, 42},
      {" 12 ", -1, 12}, {"0007", -1, 7}, {"1000", -1, 1000},
      {"", -1, 0},      {"abc", -1, 0},  {"-3", -1, -3},
      {"+5", -1, 5},    {"1 2", -1, 0},  {"1a2", -1, 0},
      {"/00", -1, 0},   {"00:", -1, 0},  {"\t07", -1, 7},
      {" ", -1, 0},     {":", -1, 0},    {"99999999999", -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoredCountValue(c.counter), c.stored) << c.counter;
    EXPECT_EQ(CounterValue(c.counter), c.value) << c.counter;
  }
}

// A field of the roster is looked at through its word; the answers are those of its text.
TEST(StoredForms, AFieldAnswersAsItsText) {
  struct Case {
    std::string text;
    bool three_digits;
    bool single_digit;
    bool birth_year;
  };
  const Case cases[] = {
      {"000", true, false, false},
      {"999", true, false, false},
      {"7", false, true, false},
      {"1920", false, false, true},
      {"-22", false, false, false},
      {"-22L", false, false, true},
      {"-2x", false, false, false},
      {"19 0", false, false, false},
      {"", false, false, false},
      {"00", false, false, false},
      {"0000", false, false, true},
      {"/00", false, false, false},
      {"00:", false, false, false},
      {":", false, false, false},
      {"1920 and more", false, false, false},
      {" 12", false, false, false},
      {"\xb9", false, false, false},
  };
  for (const Case& c : cases) {
    const TinyText field(c.text);
    EXPECT_EQ(IsThreeDigitCount(field), c.three_digits) << c.text;
    EXPECT_EQ(IsThreeDigitCount(std::string_view(c.text)), c.three_digits) << c.text;
    EXPECT_EQ(IsSingleDigit(field), c.single_digit) << c.text;
    EXPECT_EQ(IsSingleDigit(std::string_view(c.text)), c.single_digit) << c.text;
    EXPECT_EQ(IsStoredBirthYear(field), c.birth_year) << c.text;
    EXPECT_EQ(IsStoredBirthYear(std::string_view(c.text)), c.birth_year) << c.text;
  }
}

TEST(ThreeDigitCount, HeldWithinTheField) {
  EXPECT_EQ(ThreeDigitCount(0), "000");
  EXPECT_EQ(ThreeDigitCount(11), "011");
  EXPECT_EQ(ThreeDigitCount(1000), "999");
  EXPECT_EQ(ThreeDigitCount(-4), "000");
}

TEST(RosterSafeText, MarkersAndBracketsBecomeUnderscores) {
  EXPECT_EQ(RosterSafeText("J@ck *Ace* & [Co] #1 ^ \\"), "J_ck _Ace_ _ _Co_ _1 _ _");
  EXPECT_EQ(RosterSafeText("O'Brien-Smith"), "O'Brien-Smith");
  EXPECT_EQ(RosterMarkersIn("[Ivan] @Petrov*"), "[]@*");
  EXPECT_EQ(RosterMarkersIn("O'Brien-Smith"), "");
}

TEST(RosterSafeText, EveryByteButTheEightMarkersIsKept) {
  const std::string_view markers = "@*&#^\\[]";
  for (int code = 0; code < 256; ++code) {
    const std::string one(1, static_cast<char>(code));
    const bool marker = markers.find(one[0]) != std::string_view::npos;
    EXPECT_EQ(RosterSafeText(one), marker ? "_" : one) << code;
    EXPECT_EQ(RosterMarkersIn("a" + one + "b" + one), marker ? one : "") << code;
  }
}

TEST(IsSectionHeader, OnlyALineThatStartsWithABracket) {
  EXPECT_TRUE(IsSectionHeader("[VMF_3110]"));
  EXPECT_TRUE(IsSectionHeader("  [VMF_3110]"));
  EXPECT_FALSE(IsSectionHeader("  000 000 000 Ivan [Ace] Petrov @DGen\\Photo *00 &1920Tula"));
  EXPECT_FALSE(IsSectionHeader(""));
}

TEST(IsSectionHeader, ControlCharactersBeforeTheBracketAreSkippedOtherBytesAreNot) {
  EXPECT_TRUE(IsSectionHeader("\t\x01\r [VMF_3110]"));
  EXPECT_FALSE(IsSectionHeader("\x7F[VMF_3110]"));
  EXPECT_FALSE(IsSectionHeader("\xA0[VMF_3110]"));
  EXPECT_FALSE(IsSectionHeader(" \t "));
}

TEST(CareerNames, FirstNameBeforeTheFirstBlankLastNameAfter) {
  struct Case {
    std::string name;
    std::string first;
    std::string last;
  };
  const Case cases[] = {
      {"Ivan Petrov", "Ivan", "Petrov"},
      {"Jan van der Berg", "Jan", "van der Berg"},
      {"Kozhedub", "", "Kozhedub"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FirstNameOf(c.name), c.first) << c.name;
    EXPECT_EQ(LastNameOf(c.name), c.last) << c.name;
  }
}

TEST(MedalList, TheAwardNumbersOfTheMedalsHeld) {
  EXPECT_EQ(MedalList("0"), "");
  EXPECT_EQ(MedalList("1"), "0");
  EXPECT_EQ(MedalList("3"), "0 1 2");
  EXPECT_EQ(MedalList("8"), "0 1 2 3 4 5 6 7");
  EXPECT_EQ(MedalList("9"), "");
  EXPECT_EQ(MedalList(""), "");
}

TEST(PilotLine, ReadsBackWhatItWrites) {
  const PilotEntry pilot = FilledPilot("^");
  const std::string line = PilotLine(pilot);
  EXPECT_EQ(line, "^ 012 003 140 Jan van der Berg @DGen\\DU\\07 *42 &1917Den Haag");
  EXPECT_EQ(PilotLineLength(pilot), line.size());
  EXPECT_EQ(PilotLineLength(PilotEntry{}), PilotLine(PilotEntry{}).size());
  EXPECT_TRUE(IsCompletePilotLine(line));
  PilotEntry read;
  ReadPilotLine(line, read);
  EXPECT_EQ(PilotLine(read), line);
}

// The pilot's line and its line end are taken off the text only when the text starts with them
// whole: a byte changed anywhere in them, or the text cut anywhere before their end, leaves the
// text as it was.
TEST(TakePilotLine, TakesTheWholeLineAndItsEndOrNothing) {
  const PilotEntry pilot = FilledPilot("d");
  const std::string line = PilotLine(pilot) + "\r\n";
  const std::string after = "[JG_52]\r\n";
  const std::string text = line + after;
  std::string_view whole = text;
  ASSERT_TRUE(TakePilotLine(whole, pilot));
  EXPECT_EQ(whole, after);
  for (size_t at = 0; at < line.size(); ++at) {
    std::string changed = text;
    changed[at] = changed[at] == 'x' ? 'y' : 'x';
    std::string_view rest = changed;
    EXPECT_FALSE(TakePilotLine(rest, pilot)) << "byte " << at << " changed";
    EXPECT_EQ(rest, changed);
    rest = std::string_view(text).substr(0, at);
    EXPECT_FALSE(TakePilotLine(rest, pilot)) << "cut at " << at;
    EXPECT_EQ(rest.size(), at);
  }
}

// A section is the header and the pilot lines one by one, each with its line end, added to
// what the text held; pilots with empty fields and long names included.
TEST(AppendRosterSection, TheHeaderThenEveryPilotLine) {
  std::array<PilotEntry, kPilotSlotsPerSquadron> pilots;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    PilotEntry& pilot = pilots[slot];
    if (slot % 5 == 4) continue;  // a blank slot
    pilot.RosterMarker = slot % 3 == 0 ? "^" : " ";
    pilot.RosterKills = ZeroPad(slot * 7, 3);
    pilot.RosterGroundKills = "000";
    pilot.RosterSorties = ZeroPad(slot * 11, 3);
    pilot.RosterName = std::string(static_cast<size_t>(slot * 3), 'a' + slot) + " Smith";
    pilot.RosterPhoto = "DGen\\Photo" + IntToStr(slot);
    pilot.RosterRank = IntToStr(slot % 7);
    pilot.RosterMedalCount = "1";
    pilot.RosterBirthDate = "1921";
    pilot.RosterHomeTown = slot % 2 == 0 ? "Tulsa" : "";
  }
  std::string expected = "earlier text\r\n[Unit_7]\r\n";
  for (const PilotEntry& pilot : pilots) expected += PilotLine(pilot) + "\r\n";
  std::string text = "earlier text\r\n";
  AppendRosterSection(text, "Unit_7", pilots);
  EXPECT_EQ(text, expected);
}

// Each field of every length up to well past what a field holds in place is put whole, in its
// place, with the fields around it as they were: its characters all differ, so a character put
// twice or left out shows.
TEST(PilotLine, EachFieldOfEveryLengthStandsWhole) {
  struct Place {
    const char* what;
    void (*set)(PilotEntry&, const std::string&);
  };
  const Place places[] = {
      {"marker", [](PilotEntry& p, const std::string& t) { p.RosterMarker = t; }},
      {"kills", [](PilotEntry& p, const std::string& t) { p.RosterKills = t; }},
      {"ground kills", [](PilotEntry& p, const std::string& t) { p.RosterGroundKills = t; }},
      {"sorties", [](PilotEntry& p, const std::string& t) { p.RosterSorties = t; }},
      {"name", [](PilotEntry& p, const std::string& t) { p.RosterName = t; }},
      {"portrait", [](PilotEntry& p, const std::string& t) { p.RosterPhoto = t; }},
      {"rank", [](PilotEntry& p, const std::string& t) { p.RosterRank = t; }},
      {"medals", [](PilotEntry& p, const std::string& t) { p.RosterMedalCount = t; }},
      {"birth year", [](PilotEntry& p, const std::string& t) { p.RosterBirthDate = t; }},
      {"home town", [](PilotEntry& p, const std::string& t) { p.RosterHomeTown = t; }},
  };
  for (size_t place = 0; place < std::size(places); ++place) {
    for (size_t length = 0; length <= 40; ++length) {
      std::string text;
      for (size_t at = 0; at < length; ++at)
        text += static_cast<char>('A' + at % 26 + (at / 26) * 6);
      std::array<std::string, std::size(places)> fields = {
          "^", "012", "003",  "140",     "Jan van der Berg", "DGen\\DU\\07",
          "4", "2",   "1917", "Den Haag"};
      fields[place] = text;
      PilotEntry pilot;
      for (size_t each = 0; each < std::size(places); ++each) places[each].set(pilot, fields[each]);
      const std::string expected = fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[3] +
                                   " " + fields[4] + " @" + fields[5] + " *" + fields[6] +
                                   fields[7] + " &" + fields[8] + fields[9];
      ASSERT_EQ(PilotLine(pilot), expected) << places[place].what << " of " << length;
      std::string section;
      AppendPilotLine(section, pilot);
      ASSERT_EQ(section, expected) << places[place].what << " of " << length;
    }
  }
}

// A pilot's fields as a slot may hold them, and the line of pilot.tavrek they give, spelled out.
struct LineCase {
  std::string what;
  PilotEntry pilot;
  std::string line;
};

void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.what;
}

PilotEntry PilotOf(std::string marker, std::string kills, std::string ground_kills,
                   std::string sorties, std::string name, std::string photo, std::string rank,
                   std::string medals, std::string birth, std::string town) {
  PilotEntry pilot;
  pilot.RosterMarker = std::move(marker);
  pilot.RosterKills = std::move(kills);
  pilot.RosterGroundKills = std::move(ground_kills);
  pilot.RosterSorties = std::move(sorties);
  pilot.RosterName = std::move(name);
  pilot.RosterPhoto = std::move(photo);
  pilot.RosterRank = std::move(rank);
  pilot.RosterMedalCount = std::move(medals);
  pilot.RosterBirthDate = std::move(birth);
  pilot.RosterHomeTown = std::move(town);
  return pilot;
}

// The lines a save writes for pilots of every width: nearly all slots have one-character markers,
// ranks and medal counts, three-character counters and four-character birth years, which the
// save lays out at fixed places; any other width is put as it stands.
class PilotLineOfAwkwardValues : public ::testing::TestWithParam<LineCase> {};

TEST_P(PilotLineOfAwkwardValues, IsTheLineSpelledOut) {
  const LineCase& c = GetParam();
  EXPECT_EQ(PilotLine(c.pilot), c.line);
  EXPECT_EQ(PilotLineLength(c.pilot), c.line.size());
}

// A section of sixteen such pilots, and one where the pilot stands among plain ones, holds the
// same lines; each line is taken back off the text by the check of a kept roster.
TEST_P(PilotLineOfAwkwardValues, IsTheLineOfEverySectionItStandsIn) {
  const LineCase& c = GetParam();
  const PilotEntry plain = FilledPilot(" ");
  const std::string plain_line = "  012 003 140 Jan van der Berg @DGen\\DU\\07 *42 &1917Den Haag";
  for (const int alone_at : {-1, 0, 9, 15}) {
    std::array<PilotEntry, kPilotSlotsPerSquadron> pilots;
    std::string expected = "before\r\n[JG_52]\r\n";
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      const bool awkward = alone_at < 0 || slot == alone_at;
      pilots[slot] = awkward ? c.pilot : plain;
      expected += (awkward ? c.line : plain_line) + "\r\n";
    }
    std::string text = "before\r\n";
    AppendRosterSection(text, "JG_52", pilots);
    ASSERT_EQ(text, expected) << "the pilot alone at slot " << alone_at;
    std::string_view rest = std::string_view(text).substr(8);
    ASSERT_TRUE(TakeSectionHeader(rest, "JG_52"));
    for (const PilotEntry& pilot : pilots) ASSERT_TRUE(TakePilotLine(rest, pilot));
    EXPECT_TRUE(rest.empty());
  }
}

const std::string kLongName = "Heinrich Wilhelm Friedrich von Oberstaufen-Lichtenberg zu Ahlen";

INSTANTIATE_TEST_SUITE_P(
    AppendRosterSection, PilotLineOfAwkwardValues,
    ::testing::Values(
        LineCase{
            "APlainPilot",
            PilotOf("^", "001", "002", "003", "Hans Berg", "DGen\\DE\\01", "3", "1", "1915", "Ulm"),
            "^ 001 002 003 Hans Berg @DGen\\DE\\01 *31 &1915Ulm"},
        LineCase{"MaximumCounts",
                 PilotOf("d", "999", "999", "999", "Max", "P", "9", "9", "9999", "Z"),
                 "d 999 999 999 Max @P *99 &9999Z"},
        LineCase{"NegativeCountsOfThreeCharacters",
                 PilotOf(" ", "-12", "-1 ", "-99", "Neg", "", "0", "0", "1920", "Hof"),
                 "  -12 -1  -99 Neg @ *00 &1920Hof"},
        LineCase{"EmptyNamePortraitAndTown",
                 PilotOf(" ", "000", "000", "000", "", "", "0", "0", "1920", ""),
                 "  000 000 000  @ *00 &1920"},
        LineCase{"FieldsWithBlanksInsideAndAtTheEnds",
                 PilotOf(" ", "000", "000", "000", " Jan  de Wit ", " DGen\\Photo ", " ", " ",
                         "19 0", " Den Haag "),
                 "  000 000 000  Jan  de Wit  @ DGen\\Photo  *   &19 0 Den Haag "},
        LineCase{"VeryLongFields",
                 PilotOf(" ", "007", "000", "120", kLongName, std::string(70, 'p'), "6", "4",
                         "1911", std::string(40, 't')),
                 "  007 000 120 " + kLongName + " @" + std::string(70, 'p') + " *64 &1911" +
                     std::string(40, 't')},
        LineCase{"MarkersInsideTheFields",
                 PilotOf("@", "000", "000", "000", "A*B&C", "D@E", "*", "&", "1@*&", "[x]"),
                 "@ 000 000 000 A*B&C @D@E **& &1@*&[x]"},
        LineCase{"NegativeAndOverlongCounts",
                 PilotOf(" ", "-5", "1234", "", "Ole", "P", "1", "0", "1920", "Oslo"),
                 "  -5 1234  Ole @P *10 &1920Oslo"},
        LineCase{"NoMarkerAndWideRankMedalsAndBirth",
                 PilotOf("", "010", "020", "030", "Ed", "P", "12", "", "19201", "Ely"),
                 " 010 020 030 Ed @P *12 &19201Ely"},
        LineCase{"AnEmptySlot", PilotEntry{}, "     @ * &"}));

TEST(ReadPilotLine, FieldsWithoutTheirMarkerKeepWhatTheSlotHeld) {
  PilotEntry pilot;
  pilot.RosterRank = "5";
  pilot.RosterMedalCount = "3";
  pilot.RosterBirthDate = "1911";
  pilot.RosterHomeTown = "Kazan";
  ReadPilotLine("  001 002 003 Oleg Orlov @DGen\\RU1\\04", pilot);
  EXPECT_EQ(pilot.RosterName, "Oleg Orlov");
  EXPECT_EQ(pilot.RosterKills, "001");
  EXPECT_EQ(pilot.RosterSorties, "003");
  EXPECT_EQ(pilot.RosterRank, "5");
  EXPECT_EQ(pilot.RosterMedalCount, "3");
  EXPECT_EQ(pilot.RosterBirthDate, "1911");
  EXPECT_EQ(pilot.RosterHomeTown, "Kazan");
  // No "*" after the portrait within its field: the portrait reads empty.
  EXPECT_EQ(pilot.RosterPhoto, "");
}

TEST(ReadPilotLine, AnEmptyLineEmptiesTheSlotButItsRankBirthAndTown) {
  PilotEntry pilot;
  pilot.RosterName = "Old Name";
  pilot.RosterRank = "2";
  pilot.RosterMedalCount = "";
  pilot.RosterBirthDate = "1915";
  pilot.RosterHomeTown = "";
  ReadPilotLine("", pilot);
  EXPECT_EQ(pilot.RosterName, "");
  EXPECT_EQ(pilot.RosterMarker, "");
  EXPECT_EQ(pilot.RosterKills, "");
  EXPECT_EQ(pilot.RosterRank, "2");
  EXPECT_EQ(pilot.RosterMedalCount, "0");
  EXPECT_EQ(pilot.RosterBirthDate, "1915");
  EXPECT_EQ(pilot.RosterHomeTown, "Unknown");
  EXPECT_FALSE(IsCompletePilotLine(""));
}

TEST(IsCompletePilotLine, EveryFieldInItsPlace) {
  EXPECT_TRUE(IsCompletePilotLine("d 000 000 001 A B @DGen\\Photo *00 &1920X"));
  EXPECT_FALSE(IsCompletePilotLine("  7 000 001 A B @DGen\\Photo *00 &1920X"));
  EXPECT_FALSE(IsCompletePilotLine("  000 000 001 A B @DGen\\Photo &1920X"));
  EXPECT_FALSE(IsCompletePilotLine("  000 000 001 A B &1920X *00 @DGen\\Photo"));
  EXPECT_FALSE(IsCompletePilotLine("garbage"));
}

// ReadPilotLine as first written, from the text helpers' Copy, Trim and Pos.
void ReadPilotLineByCopies(std::string_view line, PilotEntry& pilot) {
  pilot.RosterMarker = Copy(line, 1, 1);
  pilot.RosterKills = Trim(Copy(line, 3, 3));
  pilot.RosterGroundKills = Trim(Copy(line, 7, 3));
  pilot.RosterSorties = Trim(Copy(line, 11, 3));
  std::string name = Trim(Copy(line, 15, 99));
  const int star = Pos("*", line);
  if (star > 0) {
    pilot.RosterRank = Trim(Copy(line, star + 1, 1));
    pilot.RosterMedalCount = Trim(Copy(line, star + 2, 1));
  }
  const int at = Pos("@", line);
  if (at > 0) name = Trim(Copy(line, 15, Pos("@", name) - 1));
  if (Trim(pilot.RosterMedalCount).empty()) pilot.RosterMedalCount = "0";
  const int ampersand = Pos("&", line);
  if (ampersand > 0) {
    pilot.RosterBirthDate = Trim(Copy(line, ampersand + 1, 4));
    pilot.RosterHomeTown = Trim(Copy(line, ampersand + 5, 99));
  }
  if (Trim(pilot.RosterHomeTown).empty()) pilot.RosterHomeTown = "Unknown";
  if (at > 0) {
    const std::string after_at = Trim(Copy(line, at + 1, 99));
    pilot.RosterPhoto = Trim(Copy(after_at, 1, Pos("*", after_at) - 1));
  } else {
    pilot.RosterPhoto.clear();
  }
  pilot.RosterName = name;
}

TEST(ReadPilotLine, AgreesWithTheTextHelpersOnLinesDrawnAtRandom) {
  const char* const pieces[] = {" ",  "  ",   "\t",  "\x01",        "0",           "12",   "999",
                                "a",  "\xE9", "@",   " @",          "*",           " *",   "&",
                                " &", "@*&",  " * ", "Ivan Petrov", "DGen\\Photo", "1920", "Tula"};
  std::mt19937 random(1931);
  for (int n = 0; n < 20000; ++n) {
    std::string line = n % 3 == 0 ? "^ 001 012 345 " : "";
    const int count = static_cast<int>(random() % 14);
    for (int k = 0; k < count; ++k) line += pieces[random() % std::size(pieces)];
    // Long names and towns reach past the fields' widths.
    if (n % 7 == 0) line.insert(line.size() / 2, std::string(random() % 120, 'x'));
    PilotEntry read;
    PilotEntry expected;
    // Fields the line does not reach keep what the slot held.
    for (PilotEntry* pilot : {&read, &expected}) {
      pilot->RosterRank = "3";
      pilot->RosterMedalCount = n % 2 == 0 ? "1" : " ";
      pilot->RosterBirthDate = "1911";
      pilot->RosterHomeTown = n % 5 == 0 ? "" : "Kazan";
    }
    ReadPilotLine(line, read);
    ReadPilotLineByCopies(line, expected);
    ASSERT_EQ(PilotLine(read), PilotLine(expected)) << "\"" << line << "\"";
  }
}

// The name's scan goes several bytes a step: a mark at any place of a step, in names of every
// length, ends the name where it stands, as the text helpers find; a name without marks reads
// back whole.
TEST(ReadPilotLineKind, AMarkAtAnyPlaceOfTheNameIsFoundWhereItStands) {
  for (size_t length = 1; length <= 12; ++length) {
    const std::string plain(length, 'n');
    PilotEntry clean;
    EXPECT_EQ(ReadPilotLineKind("  001 002 003 " + plain + " @DGen\\Photo *21 &1920Tula", clean),
              PilotLineKind::kReadsBack);
    EXPECT_EQ(clean.RosterName, plain);
    EXPECT_EQ(clean.RosterPhoto, "DGen\\Photo");
    for (size_t at = 0; at < length; ++at) {
      for (const char mark : {'@', '*', '&', '#'}) {
        std::string name = plain;
        name[at] = mark;
        const std::string line = "  001 002 003 " + name + " @DGen\\Photo *21 &1920Tula";
        PilotEntry read;
        PilotEntry expected;
        const PilotLineKind kind = ReadPilotLineKind(line, read);
        ReadPilotLineByCopies(line, expected);
        EXPECT_EQ(PilotLine(read), PilotLine(expected)) << line;
        EXPECT_NE(kind, PilotLineKind::kReadsBack) << line;
      }
    }
  }
}

// The check as first written, with a search for each two-character field mark.
bool IsCompletePilotLineBySearch(std::string_view line) {
  if (line.size() < 15) return false;
  for (const int blank : {2, 6, 10, 14}) {
    if (line[blank - 1] != ' ') return false;
  }
  for (const int column : {3, 7, 11}) {
    for (const char c : line.substr(column - 1, 3)) {
      if (c < '0' || c > '9') return false;
    }
  }
  const size_t at = line.find(" @", 14);
  const size_t star = at == std::string_view::npos ? at : line.find(" *", at + 2);
  const size_t ampersand = star == std::string_view::npos ? star : line.find(" &", star + 2);
  return ampersand != std::string_view::npos;
}

TEST(IsCompletePilotLine, AgreesWithASearchForEachMarkOnLinesDrawnAtRandom) {
  // Lines built of pieces that put the marks, blanks and digits anywhere, in any order.
  const char* const pieces[] = {" ",   "  ",     "0",           "12",          "999", "a",
                                "@",   " @",     "*",           " *",          "&",   " &",
                                "@*&", " @ * &", "Ivan Petrov", "DGen\\Photo", "1920"};
  std::mt19937 random(2024);
  int complete = 0;
  for (int n = 0; n < 20000; ++n) {
    std::string line = n % 2 == 0 ? "  000 012 345 " : "";
    const int count = static_cast<int>(random() % 12);
    for (int k = 0; k < count; ++k) line += pieces[random() % std::size(pieces)];
    const bool expected = IsCompletePilotLineBySearch(line);
    complete += expected ? 1 : 0;
    ASSERT_EQ(IsCompletePilotLine(line), expected) << "\"" << line << "\"";
    PilotEntry pilot;
    ASSERT_EQ(ReadPilotLine(line, pilot), expected) << "\"" << line << "\"";
  }
  // Both answers are common among the lines drawn.
  EXPECT_GT(complete, 1000);
  EXPECT_LT(complete, 19000);
}

TEST(ReadPilotLine, AgreesWithTheTextHelpersOnAwkwardLines) {
  const std::string long_name(120, 'n');
  const std::string awkward[] = {
      "^",
      "^ 00",
      "  001 002 003",
      "  001 002 003 ",
      "  001 002 003 A",
      // Each mark missing in turn, and marks out of order.
      "  001 002 003 Ivan Petrov DGen\\Photo *31 &1920Tula",
      "  001 002 003 Ivan Petrov @DGen\\Photo 31 &1920Tula",
      "  001 002 003 Ivan Petrov @DGen\\Photo *31 1920Tula",
      "  001 002 003 Ivan Petrov &1920Tula *31 @DGen\\Photo",
      // Marks in the counters and in the name.
      "@ 001 002 003 Ivan Petrov @DGen\\Photo *31 &1920Tula",
      "* 0*1 0&2 0@3 Ivan Petrov @DGen\\Photo *31 &1920Tula",
      "  001 002 003 Ivan *Petrov @DGen\\Photo *31 &1920Tula",
      "  001 002 003 Ivan & Petrov @DGen\\Photo *31 &1920Tula",
      "  0@1 002 003 Ivan Petrov DGen\\Photo *31 &1920Tula",
      "  001 002 003 Ivan *Petrov @DGen\\Photo 31 &1920Tula",
      "  001 002 003 @DGen\\Photo *31 &1920Tula",
      "  001 002 003 Ivan@Petrov@DGen\\Photo*31&1920Tula",
      // Blanks and control characters where the fixed columns expect a field.
      "  001 002 003    Ivan Petrov   @  DGen\\Photo   *31 &1920Tula",
      "\t 0\t1 002 003\tIvan\tPetrov\t@DGen\\Photo\t*\t1 &\t920 Tula\t",
      "  001 002 003 Ivan Petrov @DGen\\Photo *31 &1920Tula   \x01",
      "  001 002 003 Ivan Petrov @DGen\\Photo *  &    ",
      "  001 002 003 Ivan Petrov @DGen\\Photo *",
      "  001 002 003 Ivan Petrov @DGen\\Photo *3",
      "  001 002 003 Ivan Petrov @ *31 &",
      "  001 002 003 Ivan Petrov @",
      // A name, a portrait and a town longer than their fields.
      "  001 002 003 " + long_name + " @DGen\\Photo *31 &1920Tula",
      "  001 002 003 Ivan Petrov @" + long_name + " *31 &1920Tula",
      "  001 002 003 Ivan Petrov @DGen\\Photo *31 &1920" + long_name + "Tula",
  };
  for (const std::string& line : awkward) {
    PilotEntry read;
    PilotEntry expected;
    for (PilotEntry* pilot : {&read, &expected}) {
      pilot->RosterRank = "3";
      pilot->RosterMedalCount = " ";
      pilot->RosterBirthDate = "1911";
      pilot->RosterHomeTown = "\t";
    }
    EXPECT_EQ(ReadPilotLine(line, read), IsCompletePilotLineBySearch(line)) << "\"" << line << "\"";
    ReadPilotLineByCopies(line, expected);
    EXPECT_EQ(PilotLine(read), PilotLine(expected)) << "\"" << line << "\"";
  }
}

// What one field of a pilot drawn at random is drawn from: one time in eight the awkward values,
// else the usual ones.
struct FieldDraw {
  std::vector<std::string> usual;
  std::vector<std::string> awkward;
};

// A field that is mostly the first of `values`, and one time in eight any of them.
FieldDraw MostlyFirst(std::vector<std::string> values) {
  return {{values.front()}, std::move(values)};
}

// How the fields of pilots are drawn. A name or home town is one to `most_more_words` + 1 words
// with blanks between them, one time in nine followed by one of `long_tails`, and one time in
// `empty_text_one_in` (never when it is 0) empty.
struct PilotDraws {
  FieldDraw markers;
  FieldDraw counters;
  FieldDraw words;
  FieldDraw photos;
  FieldDraw singles;  // rank and medal count
  FieldDraw births;
  std::vector<std::string> long_tails;
  unsigned most_more_words = 0;
  unsigned empty_text_one_in = 0;
};

// Pilots drawn one after another as `draws` says, from a generator seeded with `seed`.
class RandomPilots {
 public:
  RandomPilots(PilotDraws draws, unsigned seed) : draws_(std::move(draws)), random_(seed) {}

  PilotEntry Next() {
    PilotEntry pilot;
    pilot.RosterMarker = Pick(draws_.markers);
    pilot.RosterKills = Pick(draws_.counters);
    pilot.RosterGroundKills = Pick(draws_.counters);
    pilot.RosterSorties = Pick(draws_.counters);
    pilot.RosterName = Text();
    pilot.RosterPhoto = Pick(draws_.photos);
    pilot.RosterRank = Pick(draws_.singles);
    pilot.RosterMedalCount = Pick(draws_.singles);
    pilot.RosterBirthDate = Pick(draws_.births);
    pilot.RosterHomeTown = Text();
    return pilot;
  }

 private:
  // A list of one value takes no draw.
  const std::string& OneOf(const std::vector<std::string>& values) {
    return values.size() == 1 ? values.front() : values[random_() % values.size()];
  }

  const std::string& Pick(const FieldDraw& field) {
    return OneOf(random_() % 8 == 0 ? field.awkward : field.usual);
  }

  std::string Text() {
    if (draws_.empty_text_one_in > 0 && random_() % draws_.empty_text_one_in == 0) return {};
    std::string text = Pick(draws_.words);
    for (auto more = random_() % (draws_.most_more_words + 1); more > 0; --more) {
      text += " " + Pick(draws_.words);
    }
    if (random_() % 9 == 0) text += OneOf(draws_.long_tails);
    return text;
  }

  PilotDraws draws_;
  std::mt19937 random_;
};

// The pilot with his name and home town mended as the roster's load mends those it reads.
PilotEntry MendedAsTheLoadMends(TMainForm& form, PilotEntry pilot) {
  FixPilotNameInPlace(form, pilot.RosterName);
  MakeRosterSafe(pilot.RosterHomeTown);
  return pilot;
}

// Runs of `c` of each length from `shortest` to `longest`.
std::vector<std::string> RunsOf(char c, size_t shortest, size_t longest) {
  std::vector<std::string> runs;
  for (size_t length = shortest; length <= longest; ++length) runs.emplace_back(length, c);
  return runs;
}

// A pilot whose line the check accepts is read back by the roster's load (the line read, the
// name and town mended) field for field, from a clean, complete line that opens no section;
// pilots drawn from awkward pieces land on both sides of the check.
TEST(PilotLineReadsBack, ALineItAcceptsIsReadBackFieldForFieldFromACleanLine) {
  TestWorld world;
  const std::string long_text(95, 'x');
  // Each field is mostly one a roster holds, else one of the awkward ones; a name or town now and
  // then empty or far too long.
  RandomPilots pilots(
      {.markers = {{" ", "^", "d"}, {"[", "@", "*", "&", "\t", "", "ab", "\x7f"}},
       .counters = {{"000", "012", "999"}, {"12", "1 2", " 00", "0a0", "1000"}},
       .words = {{"Ivan", "Petrov", "O'Brien", "\xE9mile", "van der"},
                 {" ", "@", "*", "&", "#", "^", "\\", "[", "]", "\x01", "\x7f", "\t", "\r\n"}},
       .photos = {{"DGen\\Photo", "", "DGen\\US\\07"},
                  {"a*b", " x", "x ", "a&b", "a@b", "\x02", long_text}},
       .singles = {{"0", "5", "9"}, {" ", "", "12", "&", "*", "\x03"}},
       .births = {{"1920", "1899"}, {" 192", "192 ", "19 0", "192", "19200", "19\r0"}},
       .long_tails = {long_text},
       .most_more_words = 3,
       .empty_text_one_in = 20},
      1945);
  int accepted = 0;
  for (int n = 0; n < 20000; ++n) {
    const PilotEntry pilot = pilots.Next();
    if (!PilotLineReadsBack(pilot)) continue;
    ++accepted;
    const std::string line = PilotLine(pilot);
    ASSERT_TRUE(IsCompletePilotLine(line)) << "\"" << line << "\"";
    ASSERT_FALSE(IsSectionHeader(line)) << "\"" << line << "\"";
    ASSERT_TRUE(InspectFileText(line + "\r\n").WholeAndClean()) << "\"" << line << "\"";
    PilotEntry read;
    ReadPilotLine(line, read);
    ASSERT_EQ(MendedAsTheLoadMends(*world.form, read), pilot) << "\"" << line << "\"";
  }
  EXPECT_GT(accepted, 1000);
  EXPECT_LT(accepted, 19000);
}

TEST(PilotLineReadsBack, EachFieldTheLoadWouldCutOrMendIsRefused) {
  const PilotEntry plain = FilledPilot(" ");
  EXPECT_TRUE(PilotLineReadsBack(plain));
  const struct {
    const char* what;
    void (*change)(PilotEntry&);
  } refused[] = {
      {"a marker opening a section", [](PilotEntry& p) { p.RosterMarker = "["; }},
      {"two markers", [](PilotEntry& p) { p.RosterMarker = "^d"; }},
      {"a counter of two digits", [](PilotEntry& p) { p.RosterKills = "12"; }},
      {"a name ending in a blank", [](PilotEntry& p) { p.RosterName += " "; }},
      {"a name holding a field mark", [](PilotEntry& p) { p.RosterName = "Jan @ Berg"; }},
      {"a name holding a roster marker", [](PilotEntry& p) { p.RosterName = "Jan #1"; }},
      {"a name longer than its field", [](PilotEntry& p) { p.RosterName.assign(120, 'n'); }},
      {"a portrait holding a star", [](PilotEntry& p) { p.RosterPhoto = "DGen\\*"; }},
      {"a blank rank", [](PilotEntry& p) { p.RosterRank = " "; }},
      {"no medal count", [](PilotEntry& p) { p.RosterMedalCount.clear(); }},
      {"a birth year of three digits", [](PilotEntry& p) { p.RosterBirthDate = "917"; }},
      {"a birth year led by a blank", [](PilotEntry& p) { p.RosterBirthDate = " 917"; }},
      {"no home town", [](PilotEntry& p) { p.RosterHomeTown.clear(); }},
      {"a home town holding a marker", [](PilotEntry& p) { p.RosterHomeTown = "Den^Haag"; }},
      {"a control character", [](PilotEntry& p) { p.RosterHomeTown = "Den\x01Haag"; }},
  };
  for (const auto& c : refused) {
    PilotEntry pilot = plain;
    c.change(pilot);
    EXPECT_FALSE(PilotLineReadsBack(pilot)) << c.what;
  }
}

// A line answered as reading back is the line of the pilot read from it, who reads back and
// whom the load's mending leaves as he is; lines of pilots drawn from usual and awkward fields
// land on both sides, and the completeness answer is ReadPilotLine's.
TEST(ReadPilotLineKind, ALineAnsweredAsReadingBackIsThatOfTheCleanPilotReadFromIt) {
  TestWorld world;
  RandomPilots pilots({.markers = MostlyFirst({" ", "^", "d", "[", "@", "*", "&", "\t", "\x7f"}),
                       .counters = MostlyFirst({"000", "012", "999", "12", " 00", "0a0"}),
                       .words = MostlyFirst({"Ivan", "Petrov", "O'Brien", "van der", " ", "@", "*",
                                             "&", "#", "\\", "]", "\x01", "\t"}),
                       .photos = MostlyFirst({"DGen\\Photo", "", "a*b", " x", "x ", "a@b", "a&b",
                                              std::string(92, 'p')}),
                       .singles = MostlyFirst({"0", "5", " ", "", "12", "&"}),
                       .births = MostlyFirst({"1920", "1899", " 192", "192 ", "192", "19200",
                                              "\x01"
                                              "920"}),
                       .long_tails = RunsOf('t', 80, 99),
                       .most_more_words = 2},
                      1944);
  int reads_back = 0;
  for (int n = 0; n < 20000; ++n) {
    const PilotEntry pilot = pilots.Next();
    const std::string line = PilotLine(pilot);
    PilotEntry read;
    const PilotLineKind kind = ReadPilotLineKind(line, read);
    ASSERT_EQ(kind != PilotLineKind::kIncomplete, IsCompletePilotLine(line))
        << "\"" << line << "\"";
    if (kind != PilotLineKind::kReadsBack) continue;
    ++reads_back;
    ASSERT_EQ(PilotLine(read), line);
    ASSERT_TRUE(PilotLineReadsBack(read)) << "\"" << line << "\"";
    ASSERT_EQ(MendedAsTheLoadMends(*world.form, read), read) << "\"" << line << "\"";
  }
  EXPECT_GT(reads_back, 1000);
  EXPECT_LT(reads_back, 19000);
}

// Whether `line` is the line a save writes of the pilot read from it: a named pilot who reads
// back, with a digit for his rank and for his medal count and no roster marker in his birth year.
// Every such line, and no other, is found to read back.
bool IsSavedLineOfACleanPilot(std::string_view line, const PilotEntry& read) {
  return PilotLine(read) == line && PilotLineReadsBack(read) && !read.RosterName.empty() &&
         IsSingleDigit(read.RosterRank) && IsSingleDigit(read.RosterMedalCount) &&
         RosterMarkersIn(read.RosterBirthDate).empty();
}

// The load looks at a line's bytes many at a time: a byte of any kind put at any place of a saved
// line, in lines of every length from a few dozen bytes to past a hundred, is found where it
// stands, by the fields read, the completeness and the answer whether the line reads back.
TEST(ReadPilotLineKind, AByteOfAnyKindAtAnyPlaceOfLinesOfEveryLengthIsFound) {
  const char bytes[] = {'@', '*', '&',    '#',    '[',    '\\',   ']',    '^',
                        ' ', 'Z', '\x01', '\x1F', '\x7F', '\x80', '\xE9', '_'};
  const struct {
    std::string photo;
    std::string town;
  } rests[] = {{"", "T"}, {"P\\x", "Den Haag"}, {"DGen\\Photo", std::string(40, 't')}};
  int reads_back = 0;
  for (const auto& rest : rests) {
    for (size_t name_length = 1; name_length <= 70; ++name_length) {
      PilotEntry pilot = FilledPilot(" ");
      pilot.RosterName = std::string(name_length, 'n');
      pilot.RosterPhoto = rest.photo;
      pilot.RosterHomeTown = rest.town;
      const std::string saved = PilotLine(pilot);
      for (size_t at = 0; at < saved.size(); ++at) {
        for (const char byte : bytes) {
          std::string line = saved;
          line[at] = byte;
          PilotEntry read;
          PilotEntry expected;
          const PilotLineKind kind = ReadPilotLineKind(line, read);
          ReadPilotLineByCopies(line, expected);
          ASSERT_EQ(PilotLine(read), PilotLine(expected)) << "\"" << line << "\"";
          ASSERT_EQ(kind != PilotLineKind::kIncomplete, IsCompletePilotLine(line))
              << "\"" << line << "\"";
          ASSERT_EQ(kind == PilotLineKind::kReadsBack, IsSavedLineOfACleanPilot(line, read))
              << "\"" << line << "\"";
          reads_back += kind == PilotLineKind::kReadsBack ? 1 : 0;
        }
      }
    }
  }
  EXPECT_GT(reads_back, 10000);
}

TEST(ReadPilotLineKind, TheLinesASaveWritesReadBackTheirNearMissesDoNot) {
  const std::string name90 = "Jan " + std::string(86, 'b');
  const struct {
    std::string line;
    PilotLineKind kind;
  } cases[] = {
      {"  012 003 140 Jan van der Berg @DGen\\DU\\07 *42 &1917Den Haag", PilotLineKind::kReadsBack},
      {"^ 000 000 000 Ann Lee @ *00 &1924Reno", PilotLineKind::kReadsBack},
      {"d 999 999 999 " + name90 + " @DGen\\Photo *91 &1910Gary", PilotLineKind::kReadsBack},
      {"  012 003 140 " + name90 + "b @DGen\\Photo *42 &1917Den Haag", PilotLineKind::kComplete},
      {"  012 003 140 Jan #Berg @DGen\\DU\\07 *42 &1917Den Haag", PilotLineKind::kComplete},
      {"  012 003 140 Jan Berg  @DGen\\DU\\07 *42 &1917Den Haag", PilotLineKind::kComplete},
      {"  012 003 140 Jan Berg @DGen\\D@07 *42 &1917Den Haag", PilotLineKind::kComplete},
      {"  012 003 140 Jan Berg @DGen\\DU\\07 * 2 &1917Den Haag", PilotLineKind::kComplete},
      {"  012 003 140 Jan Berg @DGen\\DU\\07 *42 &1917", PilotLineKind::kComplete},
      {"  012 003 140 Jan Berg @DGen\\DU\\07 *42 &1917Den^Haag", PilotLineKind::kComplete},
      {"  012 003 140 Jan Berg @DGen\\DU\\07 *42 &917 Den Haag", PilotLineKind::kComplete},
      {"\t 012 003 140 Jan Berg @DGen\\DU\\07 *42 &1917Den Haag", PilotLineKind::kComplete},
      {"  012 003 140 Jan Berg @DGen\\DU\\07 *42 &1917Den Haag ", PilotLineKind::kComplete},
      {"  12 003 140 Jan Berg @DGen\\DU\\07 *42 &1917Den Haag", PilotLineKind::kIncomplete},
      {"  012 003 140 Jan Berg @DGen\\DU\\07 42 &1917Den Haag", PilotLineKind::kIncomplete},
  };
  for (const auto& c : cases) {
    PilotEntry read;
    EXPECT_EQ(ReadPilotLineKind(c.line, read), c.kind) << "\"" << c.line << "\"";
  }
}

}  // namespace

/*
 * Tests how squadron identifiers become countries, ordinal endings and display names, both through
 * the pure functions and through the form-level calls that write into the squadron table. Each
 * rule set has fixed cases plus a randomized check against a plain reference version in this file
 * (PlainOverrideName, PlainCountryOfSquadron, PlainFullSquadronName) that searches naively for
 * every part on every call. The random tests use fixed seeds, so any failing input reproduces, and
 * they count outcomes so that inputs which never reach the rules fail the test. The TestWorld
 * tests check reading the override file, its folder order and the error raised when it is absent.
 */
#include "campaign_data/squadron_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "campaign_data/text.h"
#include "platform/errors.h"
#include "tests/campaign_data/campaign_tables_fixture.h"
#include "tests/support/test_world.h"

namespace {

// Cases below expect 1 to give "st", 2 "nd", 3 "rd" and everything else "th" from these four
// endings.
const OrdinalEndings kEndings{"st", "nd", "rd", "th"};

TEST(SquadCountry, IdentifierRulesSetArmyAndNationLaterRulesWinning) {
  struct Case {
    const char* name;
    const char* army_before;
    const char* nation_before;
    const char* army;
    const char* nation;
  };
  // An army of "1" or "2" first resets the nation to "ru" or "de"; any matching rule then replaces
  // both. "H011" lower-cases to "h011", which holds "h01", so the Hungarian rule sets army "2"
  // even though army "1" came in.
  const Case cases[] = {
      {"I_JG521", "2", "", "2", "de"},
      {"5_1_Fighter0", "2", "", "2", "hu"},
      {"H011", "1", "", "2", "hu"},  // "h01" in lower case
      {"Xh01", "1", "", "2", "hu"},
      {"H0H1", "1", "", "1", "ru"},
      {"ja011", "2", "", "2", "ja"},
      {"IJN_AG_z0121", "1", "", "2", "in"},
      {"LeLv240", "2", "", "2", "fi"},
      {"ro011", "2", "", "2", "ro"},
      {"sk011", "2", "", "2", "sk"},
      {"fr011", "1", "", "1", "fr"},  // "r01" does not make it Soviet
      {"GCNN1", "1", "", "1", "fr"},
      {"GC_NN1", "1", "", "1", "ru"},  // "_NN" is no French "NN"
      {"303RF0", "1", "", "1", "pl"},
      {"r011", "2", "", "1", "ru"},
      {"12IAP1", "1", "", "1", "ru"},
      {"usa011", "1", "", "1", "us"},
      {"USN_VF20", "1", "", "1", "un"},
      {"USMC_VMF2140", "1", "", "1", "um"},
      {"RAF_19Sqn0", "1", "", "1", "gb"},
      {"RN_NN1", "1", "", "1", "rn"},
      {"1FSquadron0", "1", "", "1", "rz"},  // "Squadron" then "FSquadron"
      {"NEI_20", "1", "", "1", "du"},
      {"RAAF_75Sqn0", "1", "", "1", "ra"},
      {"356squadriglia0", "2", "", "2", "it"},  // "sq" then "356squadriglia"
      {"Nothing0", "1", "xx", "1", "ru"},
      {"Nothing0", "2", "xx", "2", "de"},
      {"Nothing0", "", "xx", "", "xx"},  // no army: the nation stays
  };
  for (const Case& c : cases) {
    // The identifier keeps its trailing digit here; rules search the whole text, so "r011" still
    // matches "r01".
    const ArmyAndNation country = CountryOfSquadron(c.name, c.army_before, c.nation_before);
    EXPECT_EQ(country.army, c.army) << c.name;
    EXPECT_EQ(country.nation, c.nation) << c.name;
  }
}

// SquadCountry works on the table entry at the given index and writes both fields back: the RAAF
// rule turns army "2" into "1".
TEST(SquadCountry, SetsTheSquadronFields) {
  TestWorld world;
  SquadronEntry& squadron = world.form->SquadronTable[3];
  squadron.SquadronName = "RAAF_75Sqn0";
  squadron.SquadronArmy = "2";
  SquadCountry(*world.form, 3);
  EXPECT_EQ(squadron.SquadronArmy, "1");
  EXPECT_EQ(squadron.SquadronNation, "ra");
}

TEST(GetNumEnd, EnglishOrdinalEndings) {
  // 11, 12 and 13 take "th" in any hundred (111, 112, 213); an empty number also falls to "th".
  const std::pair<const char*, const char*> cases[] = {
      {"1", "st"},   {"2", "nd"},   {"3", "rd"},   {"21", "st"}, {"22", "nd"}, {"23", "rd"},
      {"11", "th"},  {"12", "th"},  {"13", "th"},  {"4", "th"},  {"0", "th"},  {"101", "st"},
      {"111", "th"}, {"112", "th"}, {"213", "th"}, {"", "th"},
  };
  for (const auto& [number, ending] : cases) {
    EXPECT_EQ(OrdinalEnding(number, kEndings), ending) << number;
  }
  // GetNumEnd takes its endings from the form's messages, so the fixture must fill them first.
  TestWorld world;
  campaign_tables::FillMessages(*world.form);
  EXPECT_EQ(GetNumEnd(*world.form, "52"), "nd");
}

// With no overrides the last character is dropped before the unit words apply: "USA_8FG_FS_z0311"
// becomes "USA_8FG_FS_z031", the text after "FS_" loses its "z" to give "031", and 31 plus "st"
// gives "31st Fighter Squadron". A one-character identifier leaves an empty name.
TEST(GetFullName, BuiltInDisplayNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"II_JG520", "II/Jagdgeschwader 52"},
      {"I_ZG10", "I/Zerst\xF6rergeschwader 1"},
      {"II_KGrzbV10", "II/KGrzb V 1"},
      {"III_KG511", "III/Kampfgeschwader 51"},
      {"Stab_StG20", "Stab./Sturzkampfgeschwader 2"},
      {"II_NJG10", "II/Nachtjagdgeschwader 1"},
      {"4GvIAP1", "4th Guards IAP"},
      {"4GvShAP0", "4th Guards ShAP"},
      {"12IAP1", "12th IAP"},
      {"7ShAP0", "7th ShAP"},
      {"35BAP1", "35th BAP"},
      {"USA_8FG_FS_z0311", "31st Fighter Squadron"},
      {"USA_BS_z0022", "2nd Bomber Squadron"},
      {"USA_FS_xyz1", "USA_FS_xyz"},  // no squadron number: the identifier stays
      {"IJN_C_Akagi_A1", "Kokutai Akagi A"},
      {"IJN_AG_z0121", "Kokutai 12th"},
      {"IJN_AG_Tainan1", "Kokutai Tainan"},
      {"IJA_F_S_z0641", "64th Hiko Sentai"},
      {"IJA_F_C_z0031", "3rd Dokuritsu Chutai"},
      {"IJA_F_K_z0111", "11th Hyo-iku Hikotai"},
      {"X", ""},
      {"", ""},
  };
  for (const auto& [identifier, full_name] : cases) {
    EXPECT_EQ(FullSquadronName(identifier, {}, kEndings), full_name) << identifier;
  }
}

// A line matches only where the unit is a whole word, so "XII_JG52" never serves "II_JG52". Lines
// whose name repeats the unit, or that have no name at all, are skipped, so "Second Group" is the
// last match that counts.
TEST(GetFullName, OverrideLinesNameTheUnitAsAWholeWordAndTheLastOneWins) {
  const std::vector<std::string> overrides{
      "II_JG52 Gruppe Zwei",
      "XII_JG52 Not this one",
      "  II_JG52   Second Group  ",
      "II_JG52 II_JG52 names itself",
      "II_JG52",
      "Unrelated line",
  };
  EXPECT_EQ(FullSquadronName("II_JG520", overrides, kEndings), "Second Group");
  EXPECT_EQ(FullSquadronName("XII_JG520", overrides, kEndings), "Not this one");
  EXPECT_EQ(FullSquadronName("III_JG520", overrides, kEndings), "III/Jagdgeschwader 52");
}

// Once DataFilesFolder is set, its squadids.tavrek decides the name over the program folder's data
// copy.
TEST(GetFullName, ReadsTheOverridesOfTheDataFilesFolderFirst) {
  TestWorld world;
  TempFolder data_files;
  campaign_tables::FillMessages(*world.form);
  world.program_folder.Write("data/squadids.tavrek", "12IAP Program Regiment\r\n");
  SquadronEntry& squadron = world.form->SquadronTable[0];
  squadron.SquadronName = "12IAP1";

  GetFullName(*world.form, 0);
  EXPECT_EQ(squadron.SquadronFullName, "Program Regiment");

  world.form->DataFilesFolder = data_files.Path();
  data_files.Write("squadids.tavrek", "12IAP Third Party Regiment\r\n");
  GetFullName(*world.form, 0);
  EXPECT_EQ(squadron.SquadronFullName, "Third Party Regiment");
}

// With no override file in either folder the call both throws FileError and appends the same text
// to the form's ErrorText.
TEST(GetFullName, MissingOverrideFileIsLoggedAndRaised) {
  TestWorld world;
  world.form->SquadronTable[0].SquadronName = "12IAP1";
  try {
    GetFullName(*world.form, 0);
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_STREQ(error.what(), "No squadids.tavrek file found.");
  }
  EXPECT_NE(world.form->ErrorText.find("No squadids.tavrek file found."), std::string::npos);
}

// The override rule as first written: every line trimmed and padded again for every squadron.
std::optional<std::string> PlainOverrideName(const std::string& key,
                                             const std::vector<std::string>& overrides) {
  const std::string unit = Trim(key);
  std::optional<std::string> name;
  for (const std::string& raw : overrides) {
    const std::string line = Trim(raw);
    // Padding the trimmed line with one space each side lets a space-padded key match a word at
    // the start or end of the line, but never inside a longer word.
    if (!Contains(" " + line + " ", key)) continue;
    const std::string candidate = Trim(Copy(line, Pos(" ", line), static_cast<int>(line.size())));
    // Later matches overwrite `name`, so the last line wins; a line holding only the key gives an
    // empty candidate and leaves any earlier name in place.
    if (!candidate.empty() && !Contains(candidate, unit)) name = candidate;
  }
  return name;
}

// 3000 rounds of 10 keys make 30000 lookups; the bounds at the end require both named and unnamed
// results to be common.
TEST(SquadronNameOverrides, AgreeWithTheLineByLineRuleOnRandomLines) {
  // Few words, so that keys often match, names often repeat the unit and lines have no name.
  const std::vector<std::string> words{"II_JG52", "JG52", "II", "Group", "", "  ", "\t", "VF-83"};
  std::mt19937 random(20261211);
  // Uniform over 0 to count - 1, so count must be at least 1.
  auto pick = [&random](size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
  };
  // Up to `most` words; one join in three has no space, so words fuse ("IIGroup") and blanks or
  // tabs pile up, testing the whole-word rule and trimming.
  auto text = [&](size_t most) {
    std::string joined;
    for (size_t n = pick(most + 1); n > 0; --n)
      joined += words[pick(words.size())] + (pick(3) == 0 ? "" : " ");
    return joined;
  };
  int named = 0;
  for (int round = 0; round < 3000; ++round) {
    std::vector<std::string> lines;
    for (size_t n = pick(8); n > 0; --n) lines.push_back(text(4));
    // Built once per set of lines and then queried many times; each answer must equal the
    // line-by-line scan.
    const SquadronNameOverrides overrides(lines);
    for (int k = 0; k < 10; ++k) {
      // Half of the keys are one of the unit words alone, as squadron names give them.
      const std::string key = " " + (pick(2) == 0 ? words[pick(4)] : text(2)) + " ";
      const std::optional<std::string> expected = PlainOverrideName(key, lines);
      ASSERT_EQ(overrides.NameFor(key), expected) << '"' << key << '"';
      named += expected ? 1 : 0;
    }
  }
  EXPECT_GT(named, 1000);
  EXPECT_LT(named, 29000);
}

// The identifier rules as first written: every part of every rule searched in the name.
ArmyAndNation PlainCountryOfSquadron(const std::string& name, const std::string& army,
                                     const std::string& nation) {
  struct Rule {
    std::vector<std::string> parts;
    const char* army;
    const char* nation;
  };
  // Order matters: a later rule that matches overrides an earlier one, so "1FSquadron0" goes gb
  // then rz.
  const std::vector<Rule> rules{
      {{"5_1_Fighter", "hu"}, "2", "hu"},
      {{"ja01", "IJA_"}, "2", "ja"},
      {{"IN_NN", "IJN_"}, "2", "in"},
      {{"LeLv", "fi", "f01"}, "2", "fi"},
      {{"Eskadrila", "ro01"}, "2", "ro"},
      {{"g01", "JG", "KG", "ZG", "F_22", "Aufkl", "_LG", "_SG", "H_31", "StG", "Jabo"}, "2", "de"},
      {{"Slovakian", "sk01"}, "2", "sk"},
      {{"fr01"}, "1", "fr"},
      {{"PL", "PZL", "ZF", "302WX", "303RF", "306UZ", "308ZF", "309WC", "315PK", "316SZ", "317JH",
        "318LW"},
       "1",
       "pl"},
      {{"r01", "BAP", "IAP", "ShAP", "AIK"}, "1", "ru"},
      {{"usa0", "USA_", "FG_", "AVG_FS_", "BG_"}, "1", "us"},
      {{"UN_NN", "USN_"}, "1", "un"},
      {{"UM_NN", "USMC_"}, "1", "um"},
      {{"gb", "RAF", "Squadron", "Sqn"}, "1", "gb"},
      {{"RN_NN", "sq"}, "1", "rn"},
      {{"RZ_NN", "FSquadron", "OTUSquadron", "TSquadron", "DBSquadron", "488Squadronfe"},
       "1",
       "rz"},
      {{"DU_NN", "NEI"}, "1", "du"},
      {{"RAAF"}, "1", "ra"},
      {{"356squadriglia", "i01"}, "2", "it"},
  };
  std::string lower = name;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  ArmyAndNation country{army, nation};
  // Any other army, such as "0" or "", keeps the nation it came in with.
  if (army == "1") country.nation = "ru";
  if (army == "2") country.nation = "de";
  for (size_t r = 0; r < rules.size(); ++r) {
    bool listed = false;
    for (const std::string& part : rules[r].parts) listed = listed || Contains(name, part);
    // Only the Hungarian rule looks at the lower-cased name; every other part is matched
    // case-sensitively.
    if (r == 0) listed = listed || Contains(lower, "h01");
    // The French rule also takes "NN" unless the name has "_NN" anywhere, which keeps "GC_NN1"
    // Soviet.
    if (r == 7) listed = listed || (Contains(name, "NN") && !Contains(name, "_NN"));
    // "fr01" also holds "r01"; this keeps the Soviet rule from undoing the French one.
    if (r == 9) listed = listed && !Contains(name, "fr01");
    if (listed) country = {rules[r].army, rules[r].nation};
  }
  return country;
}

TEST(SquadCountry, AgreesWithASearchForEveryPartOnRandomIdentifiers) {
  // Parts of the rules, whole and cut, and characters that join them into new pairs.
  const std::vector<std::string> pieces{
      "JG",   "KG", "_",     "NN",   "01",       "0",   "1",    "r",  "f",    "g",
      "h",    "H",  "i",     "sq",   "Squadron", "USA", "USN_", "UM", "IJ",   "A_",
      "N_",   "PL", "ZF",    "Sqn",  "RAAF",     "BAP", "IAP",  "Sh", "fr01", "ja",
      "LeLv", "sk", "Aufkl", "Stab", "z",        "FS_", "BG_",  "DU", "RZ",   "RN"};
  std::mt19937 random(20261211);
  auto pick = [&random](size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
  };
  const char* armies[] = {"1", "2", "0", ""};
  for (int n = 0; n < 100000; ++n) {
    std::string name;
    // Joining one to five pieces builds rule parts across piece boundaries, such as "f" + "01".
    for (size_t count = 1 + pick(5); count > 0; --count) name += pieces[pick(pieces.size())];
    const std::string army = armies[pick(4)];
    const ArmyAndNation expected = PlainCountryOfSquadron(name, army, "xx");
    const ArmyAndNation country = CountryOfSquadron(name, army, "xx");
    ASSERT_EQ(country.army, expected.army) << name;
    ASSERT_EQ(country.nation, expected.nation) << name;
  }
}

// The display name as first written: every unit word searched for in the whole name.
std::string PlainFullSquadronName(const std::string& name, const OrdinalEndings& endings) {
  const auto replace_first = [](std::string& text, std::string_view old_text,
                                std::string_view new_text) {
    const size_t at = text.find(old_text);
    if (at != std::string::npos) text.replace(at, old_text.size(), new_text);
  };
  // Round-tripping through StrToInt drops leading zeros ("031" gives "31"); text that is no number
  // gives nullopt and leaves the name unchanged.
  const auto number_of = [](const std::string& text) -> std::optional<std::string> {
    try {
      return IntToStr(StrToInt(text));
    } catch (const ConversionError&) {
      return std::nullopt;
    }
  };
  // Removes the first "z" and first prefix from `rest`; only when a number remains is the whole
  // text replaced. "USA_FS_xyz" leaves "xy", so it stays as it is.
  const auto numbered = [&](std::string& text, std::string rest, std::string_view prefix,
                            std::string_view unit_word) {
    replace_first(rest, "z", "");
    replace_first(rest, prefix, "");
    if (const std::optional<std::string> number = number_of(rest)) {
      text = *number + OrdinalEnding(*number, endings) + std::string(unit_word);
    }
  };
  const auto kokutai = [&](std::string text) {
    text = "Kokutai " + text;
    replace_first(text, "_", " ");
    replace_first(text, "_", " ");
    return text;
  };
  const auto strip = [&](std::string text) {
    replace_first(text, "z", "");
    replace_first(text, "IJN_AG_", "");
    replace_first(text, "IJN_C_", "");
    return text;
  };
  const std::string trimmed = Trim(name);
  // Identifiers end in one extra character, which is never part of the display name; an empty name
  // stays empty.
  std::string full = trimmed.empty() ? trimmed : trimmed.substr(0, trimmed.size() - 1);
  const std::pair<const char*, const char*> words[] = {
      {"_JG", "/Jagdgeschwader "},
      {"_EJG", "/EJG "},
      {"_SG", "/Schlachtgeschwader "},
      {"_NJG", "/Nachtjagdgeschwader "},
      {"_ZG", "/Zerst\xF6rergeschwader "},
      {"_KG", "/Kampfgeschwader "},
      {"_KGrzbV", "/KGrzb V "},
      {"_LG", "/Lehrgeschwader "},
      {"_StG", "/Sturzkampfgeschwader "},
      {"Stab", "Stab."},
      {"GvIAP", "th Guards IAP"},
      {"GvShAP", "th Guards ShAP"},
      {"BAP", "th BAP"},
  };
  for (const auto& [word, display] : words) {
    // "_KG" comes earlier in the list and would otherwise turn "II_KGrzbV1" into
    // "II/Kampfgeschwader rzbV 1" before "_KGrzbV" could match.
    if (std::string_view(word) == "_KG" && Contains(full, "KGrzbV")) continue;
    replace_first(full, word, display);
  }
  for (const auto& [marker, prefix, unit_word] :
       {std::tuple<const char*, const char*, const char*>{"_FS_", "FS_", " Fighter Squadron"},
        {"_BS_", "BS_", " Bomber Squadron"}}) {
    if (Contains(full, "USA") && Contains(full, marker)) {
      const int after = Pos(prefix, full) + static_cast<int>(std::string_view(prefix).size());
      // Up to 99 characters following the prefix are taken as the squadron number text.
      numbered(full, Copy(full, after, 99), prefix, unit_word);
    }
  }
  // Carrier names get no number: "IJN_C_Akagi_A" loses "IJN_C_", then gains "Kokutai " and has its
  // first two underscores turned into spaces, giving "Kokutai Akagi A".
  if (ContainsAny(full, {"Kaga", "Soryu", "Hiryu", "Akagi", "Ryuho"})) full = kokutai(strip(full));
  // "IJN_AG_z012" loses its "z" and then "IJN_AG_", leaving "012"; that becomes "12th", so the
  // name is "Kokutai 12th" with no unit word.
  if (ContainsAny(full, {"IJN_AG_", "IJN_C_"})) {
    std::string rest = strip(full);
    if (const std::optional<std::string> number = number_of(rest)) {
      rest = *number + OrdinalEnding(*number, endings);
    }
    full = kokutai(rest);
  }
  for (const auto& [prefix, unit_word] :
       std::vector<std::pair<const char*, const char*>>{{"IJA_F_C_", " Dokuritsu Chutai"},
                                                        {"IJA_F_D_", " Hiko Daitai"},
                                                        {"IJA_F_H_", " Dokuritsu Hikotai"},
                                                        {"IJA_F_K_", " Hyo-iku Hikotai"},
                                                        {"IJA_F_L_", " Lensei Hikotai"},
                                                        {"IJA_F_S_", " Hiko Sentai"}}) {
    // The whole name is the number text: "IJA_F_S_z064" loses "z" and prefix, leaving 64, so "64th
    // Hiko Sentai".
    if (Contains(full, prefix)) numbered(full, full, prefix, unit_word);
  }
  // A "Guards" name already carries its ending from the GvIAP or GvShAP entry; only plain
  // regiments get "th" here.
  if (!Contains(full, "Guards")) {
    replace_first(full, "IAP", "th IAP");
    replace_first(full, "ShAP", "th ShAP");
  }
  return full;
}

TEST(GetFullName, AgreesWithASearchForEveryUnitWordOnRandomIdentifiers) {
  // Unit words whole and cut, numbers, and characters that join them into new pairs.
  const std::vector<std::string> pieces{
      "_JG",   "_EJG",  "_SG",    "_NJG", "_ZG", "_KG", "KGrzbV",  "_LG",    "_StG",
      "Stab",  "Gv",    "IAP",    "ShAP", "BAP", "USA", "_FS_",    "_BS_",   "FS_",
      "BS_",   "z",     "0",      "12",   "3",   "_",   "IJN_AG_", "IJN_C_", "Kaga",
      "Akagi", "Ryuho", "IJA_F_", "C_",   "S_",  "K_",  "Guards",  "G",      "J",
      "A",     "P",     " ",      "St",   "Sh",  "X"};
  std::mt19937 random(20261212);
  auto pick = [&random](size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(random);
  };
  int changed = 0;
  for (int n = 0; n < 100000; ++n) {
    std::string name;
    for (size_t count = 1 + pick(6); count > 0; --count) name += pieces[pick(pieces.size())];
    // The trailing "1" is the character dropped before the rules apply, so every piece reaches
    // them.
    name += "1";
    const std::string expected = PlainFullSquadronName(name, kEndings);
    ASSERT_EQ(FullSquadronName(name, {}, kEndings), expected) << '"' << name << '"';
    changed += expected != name.substr(0, name.size() - 1) ? 1 : 0;
  }
  // The pieces must reach the rules: many names are changed, many are not.
  EXPECT_GT(changed, 20000);
  // Both bounds guard the piece list: too few changes means the pieces miss the rules, too many
  // means nothing passes through unchanged.
  EXPECT_LT(changed, 90000);
}

}  // namespace

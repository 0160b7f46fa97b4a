#include "campaign_data/squadron_country_memo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "campaign_data/short_text.h"
#include "campaign_data/squadron_names.h"

namespace {

// Asks in a row, as loads of one table make them: each answer is the rules' own, whether the
// memo gives back the last answer for the squadron or finds that one of the three texts changed.
TEST(SquadronCountryMemo, AnswersAsTheIdentifierRulesDo) {
  struct Ask {
    std::size_t squadron;
    const char* name;
    const char* army;
    const char* nation;
  };
  const Ask asks[] = {
      {0, "I_JG521", "2", ""},
      {1, "Nothing0", "", "xx"},
      {0, "I_JG521", "2", ""},
      {0, "RAAF_75Sqn0", "2", ""},  // another identifier in the same place
      {1, "Nothing0", "1", "xx"},   // another army
      {1, "Nothing0", "", "xx"},
      {1, "Nothing0", "", "yy"},   // another nation
      {4, "Nothing0", "2", "xx"},  // a place past those asked before
      {3, "", "", ""},
      {4, "Nothing0", "2", "xx"},
  };
  SquadronCountryMemo memo;
  for (const Ask& ask : asks) {
    const ArmyAndNation expected = CountryOfSquadron(ask.name, ask.army, ask.nation);
    TinyText army = ask.army;
    ShortText nation = ask.nation;
    memo.Apply(ask.squadron, ask.name, army, nation);
    EXPECT_EQ(army, expected.army) << ask.squadron << " " << ask.name;
    EXPECT_EQ(nation, expected.nation) << ask.squadron << " " << ask.name;
  }
}

// Loads of a pass one after another: each copies the army from the squadron's aircraft type
// (the same or, once re-equipped, another side's) and starts from the nation the load before
// gave. Every answer is the rules' own for what that load asks.
TEST(SquadronCountryMemo, ALoadFromTheNationTheLastLoadGaveAnswersAsTheRulesDo) {
  const char* const names[] = {"I_JG521", "H011", "RAAF_75Sqn0", "Nothing0", ""};
  const std::vector<std::vector<std::string>> armies_by_load{
      {"2", "2", "2"}, {"1", "1", "2"}, {"", "", "1"}, {"3", "", "3"}, {"2", "1", ""}};
  for (const std::vector<std::string>& armies : armies_by_load) {
    SquadronCountryMemo memo;
    std::vector<ShortText> nations(std::size(names), "xx");
    for (size_t load = 0; load < armies.size(); ++load) {
      for (std::size_t squadron = 0; squadron < std::size(names); ++squadron) {
        const std::string name = names[squadron];
        const ArmyAndNation expected =
            CountryOfSquadron(name, armies[load], nations[squadron].str());
        TinyText army = armies[load];
        memo.Apply(squadron, name, army, nations[squadron]);
        EXPECT_EQ(army, expected.army) << "load " << load << " of " << name;
        EXPECT_EQ(nations[squadron], expected.nation) << "load " << load << " of " << name;
      }
    }
  }
}

}  // namespace

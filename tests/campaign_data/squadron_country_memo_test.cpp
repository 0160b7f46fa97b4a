#include "campaign_data/squadron_country_memo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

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
    const SquadronCountry expected = CountryOfSquadron(ask.name, ask.army, ask.nation);
    std::string army = ask.army;
    std::string nation = ask.nation;
    memo.Apply(ask.squadron, ask.name, army, nation);
    EXPECT_EQ(army, expected.army) << ask.squadron << " " << ask.name;
    EXPECT_EQ(nation, expected.nation) << ask.squadron << " " << ask.name;
  }
}

}  // namespace

// The battle's section of the campaign list allcampaigns.tavrek, as the creation roads find it.

#include "campaign_setup/campaign_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds one section: the header as given, fixed keys with Map and Front varied, then one Locale
// line per place. Because headers are passed verbatim, cases can add spaces or change letter case.
std::vector<std::string> Section(const std::string& header, const std::string& map,
                                 const std::string& front, std::vector<std::string> locales) {
  std::vector<std::string> lines{
      header,           "Campaign=GrandCampaign", "Map=" + map,     "Date=01/04/1945",
      "Side=Red",       "Front=" + front,         "AxisZone=Shuri", "AlliedZone=Hagushi",
      "AxisPlace=Naha", "AlliedPlace=Nago"};
  for (const std::string& place : locales) lines.push_back("Locale=" + place);
  return lines;
}

// Concatenates sections in order, as they would appear one after another in the list file.
std::vector<std::string> Joined(std::vector<std::vector<std::string>> sections) {
  std::vector<std::string> lines;
  for (const auto& section : sections) lines.insert(lines.end(), section.begin(), section.end());
  return lines;
}

struct ListCase {
  const char* name;
  std::vector<std::string> lines;
  BattleHeaderMatch match;
  const char* front;  // of the section found; nullptr: none found
  std::vector<std::string> locales;
};

// Later matching sections override earlier ones. " [Okinawa45] " with spaces still matches and
// wins with Naha. The all-capitals header wins only under kIgnoreCase; read exactly, Futema stays.
TEST(CampaignList, EachSectionOfTheBattleIsReadAndALaterOneOverrides) {
  const ListCase cases[] = {
      {"one section",
       Joined({Section("[Okinawa45]", "Okinawa", "Futema", {"Motobu"})}),
       BattleHeaderMatch::kCaseSensitive,
       "Futema",
       {"Motobu"}},
      {"a later section right after the last Locale line",
       Joined({Section("[Okinawa45]", "Okinawa", "Futema", {"Motobu"}),
               Section("[Okinawa45]", "Okinawa", "Chatan", {"Nago", "Chatan"})}),
       BattleHeaderMatch::kCaseSensitive,
       "Chatan",
       {"Nago", "Chatan"}},
      {"another battle between them",
       Joined({Section("[Okinawa45]", "Okinawa", "Futema", {}),
               Section("[Iwo45]", "Iwo", "Motoyama", {"Airfield_1"}),
               Section(" [Okinawa45] ", "Okinawa", "Naha", {})}),
       BattleHeaderMatch::kCaseSensitive,
       "Naha",
       {}},
      {"another battle after them",
       Joined({Section("[Okinawa45]", "Okinawa", "Futema", {}),
               Section("[Okinawa45]", "Okinawa", "Naha", {}),
               Section("[Iwo45]", "Iwo", "Motoyama", {})}),
       BattleHeaderMatch::kCaseSensitive,
       "Naha",
       {}},
      {"a later header in other letters, read without regard to case",
       Joined({Section("[Okinawa45]", "Okinawa", "Futema", {}),
               Section("[OKINAWA45]", "Okinawa", "Naha", {})}),
       BattleHeaderMatch::kIgnoreCase,
       "Naha",
       {}},
      {"a later header in other letters, read exactly",
       Joined({Section("[Okinawa45]", "Okinawa", "Futema", {}),
               Section("[OKINAWA45]", "Okinawa", "Naha", {})}),
       BattleHeaderMatch::kCaseSensitive,
       "Futema",
       {}},
      {"only another battle",
       Joined({Section("[Iwo45]", "Iwo", "Motoyama", {})}),
       BattleHeaderMatch::kIgnoreCase,
       nullptr,
       {}},
  };
  // The battle is looked up by name without brackets; a null front means no section may be found
  // at all.
  for (const ListCase& c : cases) {
    const auto found = FindBattleSection(c.lines, "Okinawa45", c.match);
    if (c.front == nullptr) {
      EXPECT_FALSE(found.has_value()) << c.name;
      continue;
    }
    ASSERT_TRUE(found.has_value()) << c.name;
    EXPECT_EQ(found->front_center, c.front) << c.name;
    // Locales are replaced, not merged: {"Motobu"} followed by {"Nago", "Chatan"} gives only the
    // latter, and a later section with no Locale lines leaves the list empty.
    EXPECT_EQ(found->locales, c.locales) << c.name;
  }
}

}  // namespace

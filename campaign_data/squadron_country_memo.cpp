/*
 * Sets a squadron's army and nation from the identifier rules. It remembers, per squadron index,
 * what the rules gave for its last identifier, so repeated loads skip the rule search.
 */
#include "campaign_data/squadron_country_memo.h"

#include <algorithm>
#include <optional>
#include <string>

#include "campaign_data/squadron_names.h"
#include "campaign_data/squadron_table.h"
#include "campaign_data/text.h"

void SquadronCountryMemo::Apply(std::size_t squadron, std::string_view name, TinyText& army,
                                ShortText& nation) {
  if (squadron >= asked_.size()) {
    // Room for a whole table at the first squadron, not a copy of the memo at every doubling.
    if (asked_.empty()) asked_.reserve(std::max<std::size_t>(squadron + 1, kSquadronCapacity));
    asked_.resize(squadron + 1);
  }
  Asked& asked = asked_[squadron];
  // A slot new from the resize, or one whose identifier changed, asks the rules again.
  if (!asked.known || asked.name != name) {
    const std::optional<ArmyAndNation> ruled = RuledCountryOfSquadron(std::string(name));
    asked.known = true;
    asked.name = name;
    asked.ruled = ruled.has_value();
    asked.army = ruled ? std::string_view(ruled->army) : std::string_view();
    asked.nation = ruled ? std::string_view(ruled->nation) : std::string_view();
  }
  if (asked.ruled) {
    AssignIfOther(army, asked.army);
    AssignIfOther(nation, asked.nation);
    return;
  }
  // When no rule knows the identifier, army "1" gives nation "ru" and army "2" gives "de"; any
  // other army leaves the nation unchanged.
  if (const std::optional<std::string_view> side_nation = UnruledNationOf(army)) {
    AssignIfOther(nation, *side_nation);
  }
}

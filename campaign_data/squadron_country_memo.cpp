#include "campaign_data/squadron_country_memo.h"

#include <optional>
#include <utility>

#include "campaign_data/squadron_names.h"

void SquadronCountryMemo::Apply(std::size_t squadron, const std::string& name, std::string& army,
                                std::string& nation) {
  if (squadron >= asked_.size()) asked_.resize(squadron + 1);
  Asked& asked = asked_[squadron];
  if (!asked.known || asked.name != name) {
    std::optional<ArmyAndNation> ruled = RuledCountryOfSquadron(name);
    asked.known = true;
    asked.name = name;
    asked.ruled = ruled.has_value();
    asked.army = ruled ? std::move(ruled->army) : std::string();
    asked.nation = ruled ? std::move(ruled->nation) : std::string();
  }
  if (asked.ruled) {
    army = asked.army;
    nation = asked.nation;
    return;
  }
  ArmyAndNation country = UnruledCountryOfSquadron(army, nation);
  army = std::move(country.army);
  nation = std::move(country.nation);
}

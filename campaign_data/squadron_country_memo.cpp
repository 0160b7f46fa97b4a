#include "campaign_data/squadron_country_memo.h"

#include <utility>

#include "campaign_data/squadron_names.h"

void SquadronCountryMemo::Apply(std::size_t squadron, const std::string& name, std::string& army,
                                std::string& nation) {
  if (squadron >= asked_.size()) asked_.resize(squadron + 1);
  Asked& asked = asked_[squadron];
  const bool same =
      asked.known && asked.name == name && asked.army == army && asked.nation == nation;
  if (!same) {
    SquadronCountry country = CountryOfSquadron(name, army, nation);
    asked.known = true;
    asked.name = name;
    asked.army = army;
    asked.nation = nation;
    asked.army_given = std::move(country.army);
    asked.nation_given = std::move(country.nation);
  }
  army = asked.army_given;
  nation = asked.nation_given;
}

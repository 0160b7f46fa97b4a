#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "campaign_data/short_text.h"

// The identifier rules (CountryOfSquadron, squadron_names.h) for the squadrons of a table that is
// loaded again and again. Whether a rule knows the identifier, and what it gives, follows from the
// identifier alone; the army and nation the squadron had count only when no rule knows it. So
// what the rules found for a squadron's identifier serves every later load that finds the
// squadron under the same identifier, whatever army and nation the load before left it.
class SquadronCountryMemo {
 public:
  // Sets `army` and `nation`, those the squadron has now, to what the rules give for them and
  // the identifier `name`. A field that already holds its answer is left as it is.
  void Apply(std::size_t squadron, std::string_view name, TinyText& army, ShortText& nation);

 private:
  struct Asked {
    bool known = false;
    bool ruled = false;  // a rule knows `name`, and gives the two below
    ShortText name;
    ShortText army;
    ShortText nation;
  };
  std::vector<Asked> asked_;  // by squadron
};

#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The identifier rules (CountryOfSquadron, squadron_names.h) for the squadrons of a table that is
// loaded again and again: a squadron asked about with the same identifier, army and nation as the
// last time gets that answer again. A load mostly finds every squadron as the load before it left
// it, so the rules are rarely gone through again.
class SquadronCountryMemo {
 public:
  // Sets `army` and `nation`, those the squadron has now, to what the rules give for them and
  // the identifier `name`.
  void Apply(std::size_t squadron, const std::string& name, std::string& army, std::string& nation);

 private:
  struct Asked {
    bool known = false;
    std::string name;
    std::string army;
    std::string nation;
    std::string army_given;
    std::string nation_given;
  };
  std::vector<Asked> asked_;  // by squadron
};

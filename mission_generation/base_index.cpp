/*
 * Sorts the locations once per plan. Each usable location gets its traits by index. Those near the
 * front, or whose names offer a base kind, also join their side's lists in index order, split by
 * base group. KindsOf reads the name and Suits matches kinds to a role. An unknown side gets empty
 * lists.
 */
#include "mission_generation/base_index.h"

#include <algorithm>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "mission_generation/plan_run.h"
#include "platform/ascii.h"

using namespace std::string_view_literals;

namespace {

// One role per group, by group index, standing for the whole group when Suits is asked; "1" stands
// for every other role.
const std::array<std::string, 3> kGroupRoles{"6", "2", "1"};

// Whether `word` stands in `name` from `at` on, whatever the name's case.
bool WordAt(std::string_view name, size_t at, std::string_view word) {
  return EqualsIgnoreCase(SubView(name, at, word.size()), word);
}

}  // namespace

BaseGroup GroupOf(const std::string& role) {
  if (role == "6") return kSeaplanes;
  if (role == "2") return kBombers;
  return kOthers;
}

// One pass over the name: each kind's words are looked for only where their first letter stands.
BaseKinds KindsOf(std::string_view location_name) {
  BaseKinds kinds;
  for (size_t at = 0; at < location_name.size(); ++at) {
    switch (AsciiLower(location_name[at])) {
      case 'a':
        kinds.airstrip = kinds.airstrip || WordAt(location_name, at, "airstrip");
        kinds.airfield = kinds.airfield || WordAt(location_name, at, "airfield");
        break;
      case 's':
        kinds.sea_base = kinds.sea_base || WordAt(location_name, at, "seaplane_base");
        break;
      // The "_port" word begins with the underscore, so it is looked for there; case folding lets
      // "Harbor" match at its "H".
      case '_':
        kinds.sea_base = kinds.sea_base || WordAt(location_name, at, "_port");
        break;
      case 'h':
        kinds.sea_base = kinds.sea_base || WordAt(location_name, at, "harbor");
        break;
      default:
        break;
    }
  }
  return kinds;
}

bool Suits(const BaseKinds& kinds, const std::string& role, bool relaxed) {
  // An airstrip takes bombers only when relaxed: "X_Airstrip" with role "2" joins the relaxed list
  // only.
  if (kinds.airstrip && role != "6" && (relaxed || role != "2")) return true;
  if (kinds.airfield && role != "6") return true;
  return kinds.sea_base && role == "6";
}

BaseIndex::BaseIndex(const TMainForm& form, const PlanRun& run)
    : traits_(static_cast<size_t>(std::max(form.LastLocation + 1, 0))) {
  for (int j = 0; j <= form.LastLocation; ++j) {
    if (!run.Usable(j)) continue;
    const LocationEntry& location = std::as_const(form.LocationTable)[j];
    Traits& traits = traits_[static_cast<size_t>(j)];
    traits.clear_of_enemy = location.LocationNearEnemy == "N"sv;
    traits.off_map = location.LocationOffMap == "Y"sv;
    traits.lunga_airstrip = location.LocationName == "Lunga_Airstrip"sv;
    // safe is looser than clear_of_enemy: a value other than "Y" and "N" counts as safe but not
    // clear.
    const bool safe = location.LocationNearEnemy != "Y"sv;
    const bool near_front = safe && run.FrontReaches(run.Point(j));
    const BaseKinds kinds = KindsOf(location.LocationName);
    const bool any_kind = kinds.airstrip || kinds.airfield || kinds.sea_base;
    // Skipped locations keep the traits already set but join no list.
    if (!near_front && !any_kind) continue;
    SideLists& lists = sides_[location.LocationArmy.str()];
    if (near_front) lists.safe_near_front.push_back(j);
    for (int group = kSeaplanes; group <= kOthers; ++group) {
      const std::string& role = kGroupRoles[static_cast<size_t>(group)];
      const size_t g = static_cast<size_t>(group);
      if (Suits(kinds, role, false)) {
        traits.suits |= GroupBit(group);
        lists.suitable[g].push_back(j);
        if (safe) lists.safe_suitable[g].push_back(j);
      }
      if (Suits(kinds, role, true)) lists.relaxed[g].push_back(j);
    }
  }
}

const BaseIndex::SideLists& BaseIndex::Find(std::string_view side) const {
  // A side with no lists gets this shared empty set rather than a new map entry.
  static const SideLists kNone;
  const auto found = sides_.find(side);
  return found == sides_.end() ? kNone : found->second;
}

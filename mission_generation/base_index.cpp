#include "mission_generation/base_index.h"

#include <algorithm>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "mission_generation/plan_run.h"
#include "platform/ascii.h"

namespace {

const std::array<std::string, 3> kGroupRoles{"6", "2", "1"};

// The name in lower case, written over `lower` so that a scan of many names reuses one buffer.
void LowerCaseInto(std::string_view name, std::string& lower) {
  lower.assign(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
}

BaseKinds KindsOfLowerCase(std::string_view name) {
  BaseKinds kinds;
  kinds.airstrip = Contains(name, "airstrip");
  kinds.airfield = Contains(name, "airfield");
  kinds.sea_base = ContainsAny(name, {"seaplane_base", "_port", "harbor"});
  return kinds;
}

}  // namespace

BaseGroup GroupOf(const std::string& role) {
  if (role == "6") return kSeaplanes;
  if (role == "2") return kBombers;
  return kOthers;
}

BaseKinds KindsOf(std::string_view location_name) {
  std::string lower;
  LowerCaseInto(location_name, lower);
  return KindsOfLowerCase(lower);
}

bool Suits(const BaseKinds& kinds, const std::string& role, bool relaxed) {
  if (kinds.airstrip && role != "6" && (relaxed || role != "2")) return true;
  if (kinds.airfield && role != "6") return true;
  return kinds.sea_base && role == "6";
}

BaseIndex::BaseIndex(const TMainForm& form, const PlanRun& run)
    : traits_(static_cast<size_t>(std::max(form.LastLocation + 1, 0))) {
  std::string lower_name;
  for (int j = 0; j <= form.LastLocation; ++j) {
    if (!run.Usable(j)) continue;
    const LocationEntry& location = std::as_const(form.LocationTable)[j];
    Traits& traits = traits_[static_cast<size_t>(j)];
    traits.clear_of_enemy = location.LocationNearEnemy == "N";
    traits.off_map = location.LocationOffMap == "Y";
    traits.lunga_airstrip = location.LocationName == "Lunga_Airstrip";
    const bool safe = location.LocationNearEnemy != "Y";
    const bool near_front = safe && run.FrontReaches(run.Point(j));
    LowerCaseInto(location.LocationName, lower_name);
    const BaseKinds kinds = KindsOfLowerCase(lower_name);
    const bool any_kind = kinds.airstrip || kinds.airfield || kinds.sea_base;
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
  static const SideLists kNone;
  const auto found = sides_.find(side);
  return found == sides_.end() ? kNone : found->second;
}

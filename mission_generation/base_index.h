#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class TMainForm;
class PlanRun;

// Squadrons fall into three groups by the bases that suit them.
enum BaseGroup { kSeaplanes = 0, kBombers = 1, kOthers = 2 };

BaseGroup GroupOf(const std::string& role);

// The kinds of base a location's name offers, whatever its case.
struct BaseKinds {
  bool airstrip = false;
  bool airfield = false;
  bool sea_base = false;  // seaplane base, port or harbour
};

BaseKinds KindsOf(std::string_view location_name);

// Whether a base of these kinds suits a squadron of the role (see SuitableBase).
bool Suits(const BaseKinds& kinds, const std::string& role, bool relaxed);

// The map's locations sorted out once per plan for the bug-out and transfer scans, each list in
// index order. Built after the plan's prologue, which is the last to move, rename, hand over or
// mark a location near the enemy.
class BaseIndex {
 public:
  // What the scans ask of a location besides its position, read once.
  struct Traits {
    std::uint8_t suits = 0;       // a bit per group it suits
    bool clear_of_enemy = false;  // LocationNearEnemy is "N"
    bool off_map = false;
    bool lunga_airstrip = false;  // never an Axis base
  };

  BaseIndex(const TMainForm& form, const PlanRun& run);

  // SuitableBase(name of location, a role of the group, false).
  bool SuitsGroup(int location, BaseGroup group) const {
    return (Of(location).suits & GroupBit(group)) != 0;
  }
  const Traits& Of(int location) const { return traits_[static_cast<size_t>(location)]; }

  // Locations of a side within the front radius and not near the enemy.
  const std::vector<int>& SafeNearFront(std::string_view side) const {
    return Find(side).safe_near_front;
  }
  const std::vector<int>& Suitable(std::string_view side, BaseGroup group) const {
    return Find(side).suitable[static_cast<size_t>(group)];
  }
  const std::vector<int>& SafeSuitable(std::string_view side, BaseGroup group) const {
    return Find(side).safe_suitable[static_cast<size_t>(group)];
  }
  const std::vector<int>& Relaxed(std::string_view side, BaseGroup group) const {
    return Find(side).relaxed[static_cast<size_t>(group)];
  }

 private:
  // The lists of one side.
  struct SideLists {
    std::vector<int> safe_near_front;
    std::array<std::vector<int>, 3> suitable;
    std::array<std::vector<int>, 3> safe_suitable;
    std::array<std::vector<int>, 3> relaxed;
  };

  static std::uint8_t GroupBit(int group) { return static_cast<std::uint8_t>(1U << group); }
  const SideLists& Find(std::string_view side) const;

  std::vector<Traits> traits_;  // by location
  std::map<std::string, SideLists, std::less<>> sides_;
};

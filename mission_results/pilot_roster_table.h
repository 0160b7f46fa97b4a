#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "campaign_data/fixed_table.h"

// A squadron pilot, stored at entry squadron * 17 + slot. Slots 0..15 are the sixteen pilots;
// slot 16 is a spare that is never saved to a file.
struct PilotEntry {
  std::string RosterName;
  std::string RosterRank;
  std::string RosterMedalCount;
  std::string RosterKills;
  std::string RosterGroundKills;
  std::string RosterSorties;
  std::string RosterMarker;
  std::string RosterPhoto;
  std::string RosterBirthDate;
  std::string RosterHomeTown;
  std::string RosterSkin;
  std::string RosterNoseArt;
  std::string RosterSeat;

  bool operator==(const PilotEntry&) const = default;
};

// The sixteen pilots of a squadron, slots 0..15.
inline constexpr int kPilotSlotsPerSquadron = 16;
inline constexpr int kRosterSlotsPerSquadron = 17;
inline constexpr int kPilotRosterCapacity = 1029 * kRosterSlotsPerSquadron;
inline constexpr int kRosterSquadronCapacity = kPilotRosterCapacity / kRosterSlotsPerSquadron;

inline int RosterIndex(int squadron, int slot) {
  return squadron * kRosterSlotsPerSquadron + slot;
}

// The roster's table, which also notes, squadron by squadron, the table's change count
// (Changes) at the last access that may have changed one of the squadron's pilots. A save goes by
// these counts to take the text it made of a squadron before, rather than make it again, when
// nothing of the squadron was reached for a change since. As with the table's own count, a write
// through a reference or span taken before is not counted again.
class PilotRosterType : public FixedTable<PilotEntry, kPilotRosterCapacity> {
  using Table = FixedTable<PilotEntry, kPilotRosterCapacity>;

 public:
  PilotRosterType() = default;
  PilotRosterType(const PilotRosterType&) = default;
  PilotRosterType(PilotRosterType&&) noexcept = default;
  // A table that takes the entries of another has every squadron changed.
  PilotRosterType& operator=(const PilotRosterType& other) {
    Table::operator=(other);
    ChangeEverySquadron();
    return *this;
  }
  PilotRosterType& operator=(PilotRosterType&& other) noexcept {
    Table::operator=(std::move(other));
    ChangeEverySquadron();
    return *this;
  }

  PilotEntry& operator[](int index) {
    PilotEntry& pilot = Table::operator[](index);
    squadron_changes_[static_cast<size_t>(index / kRosterSlotsPerSquadron)] = Changes();
    return pilot;
  }
  const PilotEntry& operator[](int index) const { return Table::operator[](index); }
  std::span<PilotEntry> Run(int first, int count) {
    const std::span<PilotEntry> run = Table::Run(first, count);
    const int last_squadron = (first + count - 1) / kRosterSlotsPerSquadron;
    for (int squadron = first / kRosterSlotsPerSquadron; squadron <= last_squadron; ++squadron) {
      squadron_changes_[static_cast<size_t>(squadron)] = Changes();
    }
    return run;
  }
  void Clear() {
    Table::Clear();
    ChangeEverySquadron();
  }
  template <typename Change>
  void ForEachEntry(Change change) {
    Table::ForEachEntry(change);
    ChangeEverySquadron();
  }

  // The table's change count at the last access that may have changed a pilot of the squadron:
  // the same count later means that none of its pilots was reached for a change in between.
  std::uint64_t SquadronChanges(int squadron) const {
    return std::max(squadron_changes_[static_cast<size_t>(squadron)], every_squadron_changed_);
  }

 private:
  void ChangeEverySquadron() { every_squadron_changed_ = Changes(); }

  std::array<std::uint64_t, kRosterSquadronCapacity> squadron_changes_{};
  std::uint64_t every_squadron_changed_ = 0;
};

// The sixteen pilots of a squadron, as the roster stores them side by side.
inline std::span<PilotEntry, kPilotSlotsPerSquadron> SquadronPilots(PilotRosterType& roster,
                                                                    int squadron) {
  return roster.Run(RosterIndex(squadron, 0), kPilotSlotsPerSquadron)
      .first<kPilotSlotsPerSquadron>();
}

#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "campaign_data/fixed_table.h"
#include "campaign_data/short_text.h"

// A squadron pilot, stored at entry squadron * 17 + slot. Slots 0..15 are the sixteen pilots;
// slot 16 is a spare that is never saved to a file.
// Its codes, counts and birth year are a few characters each, kept within a word of the record;
// the name and home town within sixteen bytes. Portrait, skin and nose art are file names that
// most pilots hold alike: a pilot holds a word of each, and pilots given the same file name from
// one another share its characters.
struct PilotEntry {
  ShortText RosterName;
  TinyText RosterRank;
  TinyText RosterMedalCount;
  TinyText RosterKills;
  TinyText RosterGroundKills;
  TinyText RosterSorties;
  TinyText RosterMarker;
  SharedText RosterPhoto;
  TinyText RosterBirthDate;
  ShortText RosterHomeTown;
  SharedText RosterSkin;
  SharedText RosterNoseArt;
  TinyText RosterSeat;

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
// (Changes) at the last access that may have changed one of the squadron's pilots: the same count
// later means that nothing of the squadron was reached for a change since. As with the table's
// own count, a write through a reference or span taken before is not counted again.
// A squadron's slots lie in one chunk of the table, so that they are read and changed side by
// side.
//
// A save that is made later of the roster as it stood when it was asked for keeps the squadrons
// reached for a change since (KeepSquadronsFromNow): each such squadron's sixteen pilots are
// copied once, before the first access that may change one of them.
using PilotTableBase = FixedTable<PilotEntry, kPilotRosterCapacity, kRosterSlotsPerSquadron * 64>;
class PilotRosterType : public PilotTableBase {
  using Table = PilotTableBase;

 public:
  using SquadronSlots = std::array<PilotEntry, kPilotSlotsPerSquadron>;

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
    const int squadron = Table::Contains(index) ? index / kRosterSlotsPerSquadron : 0;
    if (kept_.keeping) KeepBeforeChange(squadron, squadron);
    PilotEntry& pilot = Table::operator[](index);
    squadron_changes_[static_cast<size_t>(squadron)] = Changes();
    return pilot;
  }
  const PilotEntry& operator[](int index) const { return Table::operator[](index); }
  std::span<PilotEntry> Run(int first, int count) {
    const int first_squadron = Table::Contains(first) ? first / kRosterSlotsPerSquadron : 0;
    const int last_squadron =
        Table::Contains(first + count - 1) ? (first + count - 1) / kRosterSlotsPerSquadron : 0;
    if (kept_.keeping) KeepBeforeChange(first_squadron, last_squadron);
    const std::span<PilotEntry> run = Table::Run(first, count);
    for (int squadron = first_squadron; squadron <= last_squadron; ++squadron) {
      squadron_changes_[static_cast<size_t>(squadron)] = Changes();
    }
    return run;
  }
  void Clear() {
    if (kept_.keeping) KeepBeforeChange(0, LastStoredSquadron());
    Table::Clear();
    ChangeEverySquadron();
  }
  template <typename Change>
  void ForEachEntry(Change change) {
    if (kept_.keeping) KeepBeforeChange(0, LastStoredSquadron());
    Table::ForEachEntry(change);
    ChangeEverySquadron();
  }

  // From now on each squadron is kept as it stands before the first access that may change one of
  // its pilots; what was kept before is forgotten.
  void KeepSquadronsFromNow() {
    kept_.squadrons.clear();
    kept_.keeping = true;
  }
  void StopKeeping() {
    kept_.squadrons.clear();
    kept_.keeping = false;
  }
  // The squadron's pilots as they stood at KeepSquadronsFromNow; null while they have not been
  // reached for a change since.
  const SquadronSlots* KeptSquadron(int squadron) const {
    const auto at = static_cast<size_t>(squadron);
    return at < kept_.squadrons.size() ? kept_.squadrons[at].get() : nullptr;
  }

  // The table's change count at the last access that may have changed a pilot of the squadron:
  // the same count later means that none of its pilots was reached for a change in between.
  std::uint64_t SquadronChanges(int squadron) const {
    return std::max(squadron_changes_[static_cast<size_t>(squadron)], every_squadron_changed_);
  }

 private:
  // What KeepSquadronsFromNow keeps. A copy of the table keeps nothing: what is kept serves a
  // save of this table.
  struct KeptSquadrons {
    KeptSquadrons() = default;
    KeptSquadrons(const KeptSquadrons&) {}
    KeptSquadrons& operator=(const KeptSquadrons&) {
      keeping = false;
      squadrons.clear();
      return *this;
    }
    KeptSquadrons(KeptSquadrons&&) noexcept = default;
    KeptSquadrons& operator=(KeptSquadrons&&) noexcept = default;

    bool keeping = false;
    std::vector<std::unique_ptr<SquadronSlots>> squadrons;  // by squadron; null: not reached
  };

  void ChangeEverySquadron() { every_squadron_changed_ = Changes(); }
  int LastStoredSquadron() const { return (Table::StoredCount() - 1) / kRosterSlotsPerSquadron; }
  void KeepBeforeChange(int first_squadron, int last_squadron) {
    if (last_squadron >= static_cast<int>(kept_.squadrons.size())) {
      kept_.squadrons.resize(static_cast<size_t>(last_squadron) + 1);
    }
    for (int squadron = first_squadron; squadron <= last_squadron; ++squadron) {
      std::unique_ptr<SquadronSlots>& kept = kept_.squadrons[static_cast<size_t>(squadron)];
      if (kept) continue;
      kept = std::make_unique<SquadronSlots>();
      const auto pilots =
          std::as_const(*this).ReadRun(RosterIndex(squadron, 0), kPilotSlotsPerSquadron);
      for (size_t slot = 0; slot < kPilotSlotsPerSquadron; ++slot) (*kept)[slot] = pilots[slot];
    }
  }

  std::array<std::uint64_t, kRosterSquadronCapacity> squadron_changes_{};
  std::uint64_t every_squadron_changed_ = 0;
  KeptSquadrons kept_;
};

// The sixteen pilots of a squadron, as the roster stores them side by side.
inline std::span<PilotEntry, kPilotSlotsPerSquadron> SquadronPilots(PilotRosterType& roster,
                                                                    int squadron) {
  return roster.Run(RosterIndex(squadron, 0), kPilotSlotsPerSquadron)
      .first<kPilotSlotsPerSquadron>();
}

/*
 * Keeps, for locations 0..last, a kind per place told from parts of its name, a whole-metre point
 * read from its position, the lists of unreadable and ruled indexes, and a search tree over the
 * readable judging places. Refresh compares the names with those kept: when they match, Move reads
 * again only the positions whose text differs; otherwise Build works out everything afresh. Both
 * paths end with KeepPositions, whose saved texts the next Move compares against. The tree is
 * built again by BuildJudges whenever the judging places or their points may have changed.
 */
#include "campaign_progression/territory_places.h"

#include <string_view>
#include <utility>
#include <vector>

#include "campaign_data/text.h"
#include "campaign_progression/location_kinds.h"
#include "platform/errors.h"

namespace {

// Every place's name is searched for these, each time the names change.
constexpr PartSearch<6> kTakesOwnerParts({"Station", "_Rail", "Harbor", "Seaplane_Base", "_Port",
                                          "Beachhead"});
// Every part of kTakesOwnerParts is also here, so a place that takes its surroundings' owner never
// judges them; "Tokyo_Bay" matches "_Bay" and gets no kJudges bit.
constexpr PartSearch<9> kNoJudgeParts({"Station", "_Rail", "Ocean", "Sea", "_Port", "Seaplane_Base",
                                       "Harbor", "_Bay", "Beachhead"});
constexpr PartSearch<2> kFixedOwnerParts({"English_", "Rabaul"});

// Places that take the owner of the land around them.
bool TakesOwnerOfSurroundings(std::string_view name) {
  return kTakesOwnerParts.In(name);
}

// Places whose owner the surroundings are judged by (when they have one).
bool JudgesSurroundings(std::string_view name) {
  return !kNoJudgeParts.In(name);
}

// Every name one of the fixed owners of ApplyFixedOwner (territory_owners.cpp) may apply to.
bool MayHaveFixedOwner(std::string_view name) {
  // The two parts match anywhere in a name; the listed places match only the whole name, so
  // "Wake_Island" is not taken for "Wake" here.
  if (kFixedOwnerParts.In(name)) return true;
  for (const std::string_view place :
       {"Wake", "Midway", "Battleship_Row", "Saipan", "Okinawa", "Kyushu", "Iwo_Jima_Beach", "Guam",
        "Palau", "Tarawa_Atoll"}) {
    if (name == place) return true;
  }
  return false;
}

}  // namespace

void TerritoryPlaces::Refresh(const LocationTableType& table, int last) {
  if (SameNames(table, last)) {
    Move(table, last);
  } else {
    Build(table, last);
  }
}

bool TerritoryPlaces::SameNames(const LocationTableType& table, int last) const {
  // Checking the count first keeps the loop inside names_; last = -1 matches an empty names_.
  if (static_cast<size_t>(last + 1) != names_.size()) return false;
  for (int i = 0; i <= last; ++i) {
    // Names are compared index by index, so two places that swap indexes count as changed names
    // and take the Build path.
    if (table[i].LocationName != names_[static_cast<size_t>(i)]) return false;
  }
  return true;
}

void TerritoryPlaces::Move(const LocationTableType& table, int last) {
  // The planner puts a few targets onto their objects between two calls: only the positions
  // that differ are read again, and the search tree is built again only when a place that
  // judges its surroundings moved, came or went.
  std::vector<int> moved;
  for (int i = 0; i <= last; ++i) {
    if (table[i].LocationPosition != positions_[static_cast<size_t>(i)]) moved.push_back(i);
  }
  if (moved.empty()) return;
  bool judges_moved = false;
  for (const int i : moved) {
    const size_t at = static_cast<size_t>(i);
    const bool judged = IsJudge(i);
    // The unreadable bit is cleared and the point zeroed before the read, so a position that
    // became readable loses the mark and a failed read leaves no stale point.
    kinds_[at] = static_cast<unsigned char>(kinds_[at] & ~kUnreadable);
    points_[at] = WholeMetrePoint{};
    try {
      points_[at] = ReadWholeMetres(table[i].LocationPosition);
    } catch (const ConversionError&) {
      kinds_[at] = static_cast<unsigned char>(kinds_[at] | kUnreadable);
    }
    // IsJudge is asked before and after the read: a judge that became unreadable leaves the tree,
    // one that became readable joins it, and a judge that only moved changes its point.
    judges_moved = judges_moved || judged || IsJudge(i);
  }
  KeepPositions(table, last);
  unreadable_.clear();
  // A full scan rather than an edit keeps unreadable_ lowest first.
  for (int i = 0; i <= last; ++i) {
    if (Has(i, kUnreadable)) unreadable_.push_back(i);
  }
  if (judges_moved) BuildJudges();
}

void TerritoryPlaces::KeepPositions(const LocationTableType& table, int last) {
  size_t bytes = 0;
  for (int i = 0; i <= last; ++i) bytes += table[i].LocationPosition.size();
  positions_.clear();
  positions_.reserve(static_cast<size_t>(last + 1), bytes);
  for (int i = 0; i <= last; ++i) positions_.push_back(table[i].LocationPosition);
}

void TerritoryPlaces::BuildJudges() {
  judges_.Clear();
  judges_.Reserve(static_cast<int>(kinds_.size()));
  for (size_t at = 0; at < kinds_.size(); ++at) {
    const int i = static_cast<int>(at);
    if (IsJudge(i)) judges_.Add(points_[at].x, points_[at].y, i, false);
  }
  judges_.Build();
}

void TerritoryPlaces::Build(const LocationTableType& table, int last) {
  const auto name_kinds = [](std::string_view name) {
    unsigned char kind = 0;
    if (TakesOwnerOfSurroundings(name)) kind |= kTakesOwner;
    if (JudgesSurroundings(name)) kind |= kJudges;
    if (IsSeaNode(name)) kind |= kSea;
    if (MayHaveFixedOwner(name)) kind |= kFixedOwner;
    return kind;
  };
  // last = -1 gives a count of 0, so every table is emptied.
  const size_t count = static_cast<size_t>(last + 1);
  size_t bytes = 0;
  for (int i = 0; i <= last; ++i) bytes += table[i].LocationName.size();
  names_.clear();
  names_.reserve(count, bytes);
  kinds_.assign(count, 0);
  ruled_.clear();
  any_takes_owner_ = false;
  points_.assign(count, WholeMetrePoint{});
  unreadable_.clear();
  for (int i = 0; i <= last; ++i) {
    const size_t at = static_cast<size_t>(i);
    const LocationEntry& location = table[i];
    unsigned char kind = name_kinds(location.LocationName);
    try {
      points_[at] = ReadWholeMetres(location.LocationPosition);
    } catch (const ConversionError&) {
      kind |= kUnreadable;
      unreadable_.push_back(i);
    }
    kinds_[at] = kind;
    names_.push_back(location.LocationName);
    any_takes_owner_ = any_takes_owner_ || (kind & kTakesOwner) != 0;
    // Indexes are pushed in loop order, so ruled_ stays lowest first.
    if ((kind & (kTakesOwner | kSea | kFixedOwner)) != 0) ruled_.push_back(i);
  }
  // The positions are saved after the points, ready for the next Move to compare against.
  KeepPositions(table, last);
  BuildJudges();
}

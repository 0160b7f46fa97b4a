/*
 * Places columns and squadrons at map locations from the points a master mission file gives them.
 * ReadRoadStarts and ReadFlightStarts take the first point of each road or waypoint section,
 * collecting problem texts for unreadable ones. LocationPoints reads every location's position
 * once, and a LocationGrid over them limits nearest searches to close candidates.
 * GetColumnStartLocation moves each column to the nearest own or neutral location within 3000
 * metres. GetAirfield marks locations near the enemy, lets FrontPass draw a base by the front,
 * then overrides it by take-off point, carrier and fixed battle cases. AlternateSquadron merges
 * the player's squadron with its best match and deletes the match.
 */
#include "campaign_setup/start_placement.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/column_file.h"
#include "campaign_data/run_log.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/text.h"
#include "campaign_setup/location_grid.h"
#include "campaign_setup/squadron_list_changes.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_system.h"

namespace {

constexpr long long kNoDistance = 999999999;
constexpr long long kColumnReach = 3000;   // metres from a road's start to its column's place
constexpr long long kTakeOffReach = 7000;  // metres from a take-off point to its airfield

// The whole-metre point of the first two blank-separated numbers of the text.
std::optional<WholeMetrePoint> PointOfWords(const std::string& text) {
  // Example: "  1200.5  3400 0 " hands "1200.5 3400" to ReadWholeMetres, as repeated blanks are
  // trimmed away. A text of one word, or numbers ReadWholeMetres cannot read, gives no point.
  const std::string trimmed = Trim(text);
  const size_t blank = trimmed.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  const std::string rest = TrimLeft(trimmed.substr(blank + 1));
  const std::string y = rest.substr(0, rest.find(' '));
  try {
    return ReadWholeMetres(trimmed.substr(0, blank) + " " + y);
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

// The sixth word of the trimmed line: the ship a flight takes off from.
std::string SixthWord(const std::string& line) {
  // Each pass drops one word and the blanks after it, so "a b c d e Ship1 x" leaves "Ship1 x" and
  // then "Ship1"; a line of five words or fewer gives an empty text.
  std::string rest = Trim(line);
  for (int word = 0; word < 5; ++word) {
    const size_t blank = rest.find(' ');
    rest = blank == std::string::npos ? std::string() : TrimLeft(rest.substr(blank + 1));
  }
  return rest.substr(0, rest.find(' '));
}

std::string LineAfter(const TextLines& lines, size_t index) {
  return std::string(lines.LineOrEmpty(index + 1));
}

std::string Problem(size_t index, const std::string& what) {
  return "Master mission line " + IntToStr(static_cast<long long>(index) + 1) + ": " + what +
         "; it is not placed.";
}

bool IsAirbase(std::string_view name) {
  return Contains(name, "Airstrip") || Contains(name, "Airfield");
}

// The nearest location within `reach` of the point that `usable` lets through; on equal
// distances the lower index. -1 when there is none.
template <typename Usable>
int NearestUsable(const LocationGrid& grid,
                  const std::vector<std::optional<WholeMetrePoint>>& points,
                  const WholeMetrePoint& point, long long reach, Usable usable) {
  // ForEachNear may hand over locations at or beyond the reach, so each is measured and dropped
  // unless it is strictly closer than the reach and usable. The index tie-break makes the result
  // independent of the order the grid visits them: two usable places at 2500 m, indices 7 and 3,
  // give 3.
  int best = -1;
  long long best_distance = kNoDistance;
  grid.ForEachNear(point, reach, [&](int index) {
    const long long distance = StraightDistance(*points[static_cast<size_t>(index)], point);
    if (distance >= reach || !usable(index)) return;
    if (distance < best_distance || (distance == best_distance && index < best)) {
      best = index;
      best_distance = distance;
    }
  });
  return best;
}

const ShortText& LocationName(const TMainForm& form, int index) {
  return std::as_const(form.LocationTable)[index].LocationName;
}

const ShortText& LocationArmy(const TMainForm& form, int index) {
  return std::as_const(form.LocationTable)[index].LocationArmy;
}

// The number before the first blank of the action radius choice ("250 Kilometers").
void TakeActionRadius(TMainForm& form) {
  // The part before the first blank, or the whole text when it has none, is read; "250 Kilometers"
  // gives 250, while a negative or unreadable number falls back to 250 and is logged.
  const std::string& text = form.ActionRadius.Text;
  const int kilometres = StrToIntDef(Trim(text.substr(0, text.find(' '))), -1);
  if (kilometres >= 0) {
    form.ActionRadiusKm = kilometres;
    return;
  }
  constexpr int kDefaultKilometres = 250;
  ErrorLog(form, "The action radius \"" + text + "\" is no number of kilometres; " +
                     IntToStr(kDefaultKilometres) + " Kilometers are used.");
  form.ActionRadiusKm = kDefaultKilometres;
}

// Places a squadron's base by the front, drawing in the fixed order of its rules.
class FrontPass {
 public:
  // has_front_text_ records whether any front centre text exists and front_read_ whether
  // ReadWholeMetres could read it; an empty text leaves both false.
  FrontPass(TMainForm& form, const std::vector<std::optional<WholeMetrePoint>>& points)
      : form_(form), points_(points), has_front_text_(!form.FrontCenterPosition.empty()) {
    try {
      if (has_front_text_) front_ = ReadWholeMetres(form.FrontCenterPosition);
      front_read_ = has_front_text_;
    } catch (const ConversionError&) {
      front_read_ = false;
    }
  }

  // Locations are walked in index order against one best distance; eligible reads best at each
  // call, so a choice made by one rule raises the bar for every later rule and location. A choice
  // at distance 0, made by the radius rules or whenever there is no front text, leaves best at 0,
  // which only a negative distance could beat. Without any choice the home base keeps its earlier
  // value.
  void Place(int squadron) {
    SquadronEntry& entry = form_.SquadronTable[squadron];
    const bool player = squadron == 0;
    long long best = kNoDistance;
    for (int i = 0; i <= form_.LastLocation; ++i) {
      const ShortText& name = LocationName(form_, i);
      // LocationNearEnemy comes from MarkLocationsNearFront, which GetAirfield runs before any
      // Place call.
      const bool near_front = std::as_const(form_.LocationTable)[i].LocationNearEnemy == "Y";
      const bool own = LocationArmy(form_, i).view() == entry.SquadronArmy;
      const long long distance = FrontDistance(i);
      const bool within_radius = WithinActionRadius(i);
      auto eligible = [&] { return !near_front && distance < best && own; };
      // A player's squadron of role "2" is based by the fighter rules; role "6" passes neither
      // rule, and the bomber rules accept only names with "Airfield".
      const bool fighter_base =
          IsAirbase(name) && entry.SquadronRole != "6" && (entry.SquadronRole != "2" || player);
      const bool bomber_base = Contains(name, "Airfield") && entry.SquadronRole == "2" && !player;
      // Random is drawn first in this rule and the third, so each location costs two draws, plus
      // one for each radius rule whose earlier conditions hold; reordering the conditions changes
      // which numbers later rules and squadrons receive.
      if (form_.Random(3) == 0 && eligible() && fighter_base) Choose(entry, name, best, distance);
      if (within_radius && form_.Random(3) == 0 && eligible() && fighter_base) {
        Choose(entry, name, best, 0);
      }
      if (form_.Random(3) == 0 && eligible() && bomber_base) Choose(entry, name, best, distance);
      if (within_radius && !near_front && form_.Random(3) == 0 && eligible() && bomber_base) {
        Choose(entry, name, best, 0);
      }
    }
  }

 private:
  static void Choose(SquadronEntry& entry, std::string_view name, long long& best,
                     long long distance) {
    entry.SquadronHomeBase = name;
    best = distance;
  }
  // GetDistance from the front centre: 0 without a front centre, at least 1 otherwise.
  long long FrontDistance(int location) const {
    const auto& point = points_[static_cast<size_t>(location)];
    if (!has_front_text_) return 0;
    // kNoDistance is never below best, which starts at the same value, so such a location is never
    // chosen by distance.
    if (!front_read_ || !point) return kNoDistance;
    return WholeMetreDistance(front_.x - point->x, front_.y - point->y);
  }
  // TDistance of the front centre and the location, by ActionRadiusKm.
  bool WithinActionRadius(int location) const {
    const auto& point = points_[static_cast<size_t>(location)];
    if (!front_read_ || !point) return false;
    // Example: an action radius of 250 km allows up to 275000 m.
    const long long distance = WholeMetreDistance(front_.x + 1 - point->x, front_.y + 1 - point->y);
    return distance <= form_.ActionRadiusKm * 1100LL;
  }

  TMainForm& form_;
  const std::vector<std::optional<WholeMetrePoint>>& points_;
  const bool has_front_text_;
  bool front_read_ = false;
  WholeMetrePoint front_;
};

// Every column named like the carrier sets the base, so the last one in the table wins; a
// stationary object whose line starts with the carrier's name and has a nearest location then
// overrides any column.
void BaseOnCarrier(TMainForm& form, SquadronEntry& squadron, const std::string& carrier) {
  for (int c = 0; c <= form.LastColumn; ++c) {
    const ColumnEntry& column = std::as_const(form.ColumnTable)[c];
    if (column.ColumnName == carrier) squadron.SquadronHomeBase = column.ColumnUnitName;
  }
  for (int s = 0; s <= form.LastStationary; ++s) {
    const StationaryEntry& object = std::as_const(form.StationaryObjectTable)[s];
    const std::string line = Trim(object.StationaryLine);
    if (line.substr(0, line.find(' ')) != carrier) continue;
    if (object.StationaryNearestLocation >= 0) {
      squadron.SquadronHomeBase = LocationName(form, object.StationaryNearestLocation);
    }
  }
}

// A fighter pilot of a navy flies from his side's carrier when the battle has one.
void MovePlayerToCarrier(TMainForm& form) {
  SquadronEntry& player = form.SquadronTable[0];
  const ShortText& nation = player.SquadronNation;
  const ShortText& role = player.SquadronRole;
  if (!IsAirbase(player.SquadronHomeBase.str())) return;
  if (nation != "um" && nation != "un" && nation != "in" && nation != "rn" && nation != "gb")
    return;
  if (role != "1" && role != "4" && role != "7") return;
  for (int c = 0; c <= form.LastColumn; ++c) {
    const ColumnEntry& column = std::as_const(form.ColumnTable)[c];
    if (column.ColumnArmy != player.SquadronArmy) continue;
    const TinyText& type = column.ColumnType;
    const bool usn = Contains(type, "USS");
    const bool rn = Contains(type, "HMS");
    // The codes "um" and "un" need a "USS" type, "rn" an "HMS" one, "in" an "IJN" one, and "gb"
    // fits only on the Murmansk map, with either.
    const bool fits = (nation == "um" || nation == "un") ? usn
                      : nation == "rn"                   ? rn
                      : nation == "in"                   ? Contains(type, "IJN")
                                       : form.MapName == "Murmansk" && (usn || rn);
    if (Contains(type, "CV") && !Contains(type, "LCVP") && fits) {
      player.SquadronHomeBase = column.ColumnUnitName;
    }
    // Checked inside the loop after the carrier, so for "um" at Midway any column of the player's
    // army leaves the base at Midway_Airfield; without such a column the base stays as it is.
    if (nation == "um" && form.BattleName == "Midway") player.SquadronHomeBase = "Midway_Airfield";
  }
}

}  // namespace

// A header is any line holding "_Chief_Road]"; the column name is built from its text before
// "Chief", with "Chief" added back, and the next line must hold the road's first point. A road
// without a readable point adds a problem and is skipped.
std::vector<RoadStart> ReadRoadStarts(const TextLines& lines, std::vector<std::string>& problems) {
  std::vector<RoadStart> starts;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string header(lines[i]);
    if (!Contains(header, "_Chief_Road]")) continue;
    const int chief_at = Pos("Chief", header);
    const std::string name = Copy(header, 2, chief_at - 2) + "Chief";
    const auto point = PointOfWords(LineAfter(lines, i));
    if (!point) {
      problems.push_back(Problem(i, "the road of " + name + " has no first point"));
      continue;
    }
    starts.push_back({name, *point});
  }
  return starts;
}

std::vector<FlightStart> ReadFlightStarts(const TextLines& lines,
                                          std::vector<std::string>& problems) {
  std::vector<FlightStart> starts;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The waypoints' section name is read in any letter case, as the import reads it.
    const std::string header(lines[i]);
    const std::string lower_header = AsciiLowerCase(header);
    if (!Contains(lower_header, "_way]")) continue;
    // The squadron name keeps the header's own letter case even though the section is found in
    // lower case.
    const std::string squadron = Copy(header, 2, Pos("_way", lower_header) - 3);
    const std::string take_off = LineAfter(lines, i);
    const auto point = PointOfWords(Copy(take_off, 11, static_cast<int>(take_off.size())));
    if (squadron.empty() || !point) {
      problems.push_back(Problem(i, "the flight " + squadron + " has no take-off point"));
      continue;
    }
    // Only a take-off line mentioning "Chief" names a ship, taken as its sixth word; otherwise the
    // carrier stays empty.
    starts.push_back({squadron, *point, Contains(take_off, "Chief") ? SixthWord(take_off) : ""});
  }
  return starts;
}

std::vector<std::optional<WholeMetrePoint>> LocationPoints(const TMainForm& form) {
  // std::max gives an empty vector when LastLocation + 1 is negative, and each slot without a
  // readable position stays empty.
  std::vector<std::optional<WholeMetrePoint>> points(
      static_cast<size_t>(std::max(form.LastLocation + 1, 0)));
  for (int i = 0; i <= form.LastLocation; ++i) {
    try {
      points[static_cast<size_t>(i)] =
          ReadWholeMetres(std::as_const(form.LocationTable)[i].LocationPosition);
    } catch (const ConversionError&) {
      // A location without a readable position is near nothing.
    }
  }
  return points;
}

void MarkLocationsNearFront(TMainForm& form,
                            const std::vector<std::optional<WholeMetrePoint>>& points) {
  const long long radius = form.BugOutRadius * 1000LL;
  const LocationGrid grid(points, radius);
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = std::as_const(form.LocationTable)[i];
    bool near = false;
    // Locations without a point, and all locations when BugOutRadius is 0 or less, are marked "N".
    if (points[static_cast<size_t>(i)] && radius > 1) {
      const WholeMetrePoint& point = *points[static_cast<size_t>(i)];
      grid.ForEachNear(point, radius, [&](int other) {
        if (near) return;
        const LocationEntry& neighbour = std::as_const(form.LocationTable)[other];
        // Any other army counts as enemy, the neutral "0" included, so places near a contested
        // front centre are marked too; a location of the same name is never its own neighbour.
        if (neighbour.LocationArmy == location.LocationArmy ||
            neighbour.LocationName == location.LocationName) {
          return;
        }
        const WholeMetrePoint& at = *points[static_cast<size_t>(other)];
        near = WholeMetreDistance(point.x - at.x, point.y - at.y) < radius;
      });
    }
    form.LocationTable[i].LocationNearEnemy = near ? "Y" : "N";
  }
}

void GetColumnStartLocation(TMainForm& form, const std::string& mission_path) {
  ErrorLog(form, "Determine the starting location of a column.");
  // Without the mission file nothing changes and the column list is not rewritten.
  if (!FileExists(mission_path)) return;
  std::vector<std::string> problems;
  const std::vector<RoadStart> starts =
      ReadRoadStarts(*form.FileReads.Lines(mission_path), problems);
  for (const std::string& problem : problems) ErrorLog(form, problem);
  const std::vector<std::optional<WholeMetrePoint>> points = LocationPoints(form);
  const LocationGrid grid(points, kColumnReach);
  for (const RoadStart& start : starts) {
    for (int c = 0; c <= form.LastColumn; ++c) {
      ColumnEntry& column = form.ColumnTable[c];
      if (column.ColumnName != start.column_name) continue;
      // Each column with the road's name, and there may be several, takes the nearest location
      // within 3000 m held by its army or by nobody ("0"); with none it keeps its place,
      // destination and mark.
      const int place = NearestUsable(grid, points, start.point, kColumnReach, [&](int i) {
        const ShortText& owner = LocationArmy(form, i);
        return owner.view() == column.ColumnArmy || owner == "0";
      });
      if (place < 0) continue;
      column.ColumnPlace = LocationName(form, place);
      column.ColumnDestination = column.ColumnPlace;
      // The column now stands free on the map: the mark the file gave it while it waited off
      // the map ("X") or aboard a transport ("T") no longer holds.
      column.ColumnMarks = "A";
    }
  }
  WriteColumnList(form);
}

void GetAirfield(TMainForm& form, const std::string& mission_path) {
  ErrorLog(form, "Determine the airfield of a squadron.");
  const std::vector<std::optional<WholeMetrePoint>> points = LocationPoints(form);
  // Marking and the action radius come before the file check, so they happen even without a
  // mission file; FrontPass reads both.
  MarkLocationsNearFront(form, points);
  TakeActionRadius(form);
  if (!FileExists(mission_path)) return;
  std::vector<std::string> problems;
  const std::vector<FlightStart> starts =
      ReadFlightStarts(*form.FileReads.Lines(mission_path), problems);
  for (const std::string& problem : problems) ErrorLog(form, problem);

  const LocationGrid grid(points, kTakeOffReach);
  FrontPass front_pass(form, points);
  // For each flight start, FrontPass first draws a base for every squadron of that name. The
  // nearest airbase of its army within 7000 m of the take-off point then replaces that draw when
  // there is one, a named carrier can replace both, and the WestGermany45 case for "us" replaces
  // all of them. A squadron with several waypoint sections is placed once per section.
  for (const FlightStart& start : starts) {
    for (int s = 0; s <= form.LastSquadron; ++s) {
      if (form.SquadronTable[s].SquadronName == start.squadron) front_pass.Place(s);
    }
    for (int s = 0; s <= form.LastSquadron; ++s) {
      SquadronEntry& squadron = form.SquadronTable[s];
      if (squadron.SquadronName != start.squadron) continue;
      // For role "6" nothing is usable, so such a squadron keeps its earlier base unless a carrier
      // is named.
      const int base = NearestUsable(grid, points, start.point, kTakeOffReach, [&](int i) {
        return squadron.SquadronRole != "6" && IsAirbase(LocationName(form, i)) &&
               LocationArmy(form, i).view() == squadron.SquadronArmy;
      });
      if (base >= 0) squadron.SquadronHomeBase = LocationName(form, base);
      if (!start.carrier.empty()) BaseOnCarrier(form, squadron, start.carrier);
      if (squadron.SquadronNation == "us" && form.BattleName == "WestGermany45") {
        squadron.SquadronHomeBase = "English_Airfield";
      }
    }
  }
  MovePlayerToCarrier(form);
  SaveSquadrons(form, 0);
}

void AlternateSquadron(TMainForm& form) {
  ErrorLog(form, "Removing matching player squadron.");
  const bool career_generator = form.DGENBoot.Checked && form.AutoGeneration.Checked;
  const SquadronEntry player = std::as_const(form.SquadronTable)[0];
  int match = -1;
  int best_score = -1;
  // Scores start at -1 and add 128 for the same name, 64 for the same name but its last character
  // and 16 for the same type description (career mode only), 32 for the same nation, 8 for the
  // same first four type characters and 4 for the same home base. Another army, or outside the
  // player's regiment another role or a squadron flagged "0" as flyable, resets the score to -1.
  // Example: outside career mode, same nation and type prefix give 39. A score of -1 is never
  // matched, and on equal scores the lower index wins.
  for (int k = 1; k <= form.LastSquadron; ++k) {
    const SquadronEntry& other = std::as_const(form.SquadronTable)[k];
    int score = -1;
    // The game names the regiment the player chose on its career screen; the player may fly it
    // in a type of another role than the one the master mission gives it.
    bool players_regiment = false;
    if (career_generator) {
      if (other.SquadronName == player.SquadronName) score += 128;
      // Empty names are excluded, as two of them would match here; an identical name also passes,
      // adding 64 to its 128.
      if (!other.SquadronName.empty() && !player.SquadronName.empty() &&
          other.SquadronName.substr(0, other.SquadronName.size() - 1) ==
              player.SquadronName.substr(0, player.SquadronName.size() - 1)) {
        score += 64;
        players_regiment = true;
      }
      if (other.TypeDescription == player.TypeDescription) score += 16;
    }
    if (other.SquadronNation == player.SquadronNation) score += 32;
    if (other.TypeDescription.substr(0, 4) == player.TypeDescription.substr(0, 4)) score += 8;
    if (other.SquadronHomeBase == player.SquadronHomeBase) score += 4;
    if (other.SquadronArmy != player.SquadronArmy ||
        (!players_regiment &&
         (other.SquadronRole != player.SquadronRole || other.SquadronFlyable == "0"))) {
      score = -1;
    }
    if (score > best_score) {
      best_score = score;
      match = k;
    }
  }
  if (match < 0) return;

  const SquadronEntry matched = std::as_const(form.SquadronTable)[match];
  SquadronEntry& squadron = form.SquadronTable[0];
  // The name is taken only outside career mode and within the same nation; home base and skill are
  // always taken.
  if (!career_generator && matched.SquadronNation == player.SquadronNation) {
    squadron.SquadronName = matched.SquadronName;
  }
  squadron.SquadronHomeBase = matched.SquadronHomeBase;
  squadron.SquadronSkill = matched.SquadronSkill;
  // With a different aircraft class, and outside career mode, the player takes over the matched
  // squadron's aircraft, planes, radio, skin, markings and each roster slot's pilot details.
  if (matched.SquadronClass != player.SquadronClass && !career_generator) {
    ErrorLog(form, "Replacing squadron " + matched.SquadronName + " flying " +
                       matched.TypeDescription + " at " + matched.SquadronHomeBase +
                       " with player's squadron.");
    squadron.SquadronClass = matched.SquadronClass;
    squadron.SquadronBaseClass = matched.SquadronBaseClass;
    squadron.TypeDescription = matched.TypeDescription;
    squadron.PlanesMax = matched.PlanesMax;
    squadron.PlanesFlight = matched.PlanesFlight;
    squadron.PlanesLost = matched.PlanesLost;
    squadron.SquadronRadio = matched.SquadronRadio;
    squadron.SquadronSkin = matched.SquadronSkin;
    squadron.SquadronMarkings = matched.SquadronMarkings;
    for (int slot = 0; slot < kRosterSlotsPerSquadron; ++slot) {
      const PilotEntry from = std::as_const(form.PilotRoster)[RosterIndex(match, slot)];
      PilotEntry& to = form.PilotRoster[RosterIndex(0, slot)];
      to.RosterName = from.RosterName;
      to.RosterMarker = from.RosterMarker;
      to.RosterKills = from.RosterKills;
      to.RosterSorties = from.RosterSorties;
      to.RosterGroundKills = from.RosterGroundKills;
      to.RosterRank = from.RosterRank;
      to.RosterMedalCount = from.RosterMedalCount;
      to.RosterPhoto = from.RosterPhoto;
      to.RosterNoseArt = from.RosterNoseArt;
      to.RosterBirthDate = from.RosterBirthDate;
      to.RosterHomeTown = from.RosterHomeTown;
      to.RosterSkin = from.RosterSkin;
    }
  }
  SquadDelete(form, match);
  SquadCleanUp(form);
}

// What may move, which enemies are engaged, and the route points of every move.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/position_fields.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_progression/column_routing.h"
#include "campaign_progression/front_objects.h"
#include "campaign_progression/location_kinds.h"
#include "platform/ascii.h"

using namespace std::string_view_literals;

namespace {

constexpr int kWorkPoints = 1025;  // route points one move can carry
constexpr int kShortRoute = 121;   // metres below which a two-point route is stretched

struct Offset {
  int x;
  int y;
};

// Ships at one place sail in formation: the m-th one (counting from 1) is moved in one of eight
// directions, further out from the 10th and the 18th.
Offset FormationDirection(int m) {
  static constexpr Offset kDirections[8] = {{0, -1}, {0, 1},   {-1, 0}, {1, 0},
                                            {1, 1},  {-1, -1}, {1, -1}, {-1, 1}};
  if (m < 2 || m > 25) return {0, 0};
  return kDirections[(m - 2) % 8];
}

int FormationSpacing(int m) {
  if (m > 17) return 3;
  if (m > 9) return 2;
  return 1;
}

bool BothFerries(const ColumnEntry& column) {
  return Contains(column.ColumnPlace, "_Ferry") && Contains(column.ColumnDestination, "_Ferry");
}

// Where "120." first stands in a height (npos for nowhere): a few characters, looked at one by
// one.
size_t HighMarkAt(std::string_view z) {
  for (size_t at = 0; at + 4 <= z.size(); ++at) {
    if (z[at] == '1' && z.substr(at, 4) == "120.") return at;
  }
  return std::string_view::npos;
}

// A point's height as the route is written: "120." reads "20.", and a height without ".00" gets
// a "0" and a trailing blank. A height that the file's text holds as written is answered as a
// view of it; the others are made in `made`.
std::string_view WrittenHeight(std::string_view z, std::string& made) {
  const size_t high = HighMarkAt(z);
  // "120." reads "20.": the "1" goes.
  if (high == 0) {
    z.remove_prefix(1);
  } else if (high != std::string_view::npos) {
    made.assign(z);
    made.erase(high, 1);
    z = made;
  }
  if (z.ends_with(".00") || Contains(z, ".00")) return z;
  made = Trim(std::string(z) + "0") + " ";
  return made;
}

char* Put(char* at, std::string_view part) {
  if (!part.empty()) std::memcpy(at, part.data(), part.size());
  return at + part.size();
}

// "x y z" into `text`, in place of what it held, with its room used again.
void AssignPoint(std::string& text, std::string_view x, std::string_view y, std::string_view z) {
  text.resize(x.size() + y.size() + z.size() + 2);
  char* at = Put(text.data(), x);
  *at++ = ' ';
  at = Put(at, y);
  *at++ = ' ';
  Put(at, z);
}

}  // namespace

void ColumnRouting::LimitMove(int c, bool& ferry_taken) {
  ColumnEntry& column = form_.ColumnTable[c];
  const bool moving = column.ColumnDestination != column.ColumnPlace;
  if (moving && BothFerries(column) &&
      (column.ColumnStatus != "Y"sv || column.ColumnHeading == column.ColumnArmy)) {
    if (!ferry_taken && Trim(column.ColumnStatus).empty()) {
      column.ColumnStatus = "F";
      ErrorLog(form_, column.ColumnType + " is on a ferry.");
      ferry_taken = true;
    } else {
      column.ColumnStatus = "L";
      ErrorLog(form_, column.ColumnType + " is waiting for a ferry.");
    }
  }
  const int from = places_.Find(column.ColumnPlace);
  const int to = places_.Find(column.ColumnDestination);
  if (from >= 0 && to >= 0 && moving && column.ColumnStatus != "Y"sv &&
      std::as_const(form_.LocationTable)[from].LocationBridgeState > 0 &&
      std::as_const(form_.LocationTable)[to].LocationBridgeState > 0) {
    column.ColumnStatus = "L";
    ErrorLog(form_,
             column.ColumnType + " does not advance due to damaged bridge or blocked route.");
  }
  if (from >= 0 && to >= 0 && form_.TimeTableCapture == "Y"sv && column.ColumnStatus.empty() &&
      moving && std::as_const(form_.LocationTable)[to].LocationArmy.view() != column.ColumnArmy) {
    column.ColumnStatus = "L";
  }
}

// The points of the sections the move runs along, in file order, into the work list; answers
// the index of the last one (-1 for none). `columns_at` holds the columns by place as the phase
// began: no column changes its place in it.
int ColumnRouting::ReadRoutePoints(int c, const ColumnPlaces& columns_at) {
  ColumnEntry& column = form_.ColumnTable[c];
  // Only the points an earlier move of this routing wrote need clearing (all at the first).
  route_points_.resize(kWorkPoints);
  const int filled = work_points_written_ < 0 ? kWorkPoints : work_points_written_;
  for (int w = 0; w < filled; ++w) {
    form_.RoutePointMark[w].clear();
    route_points_[static_cast<size_t>(w)].clear();
  }
  work_points_written_ = 0;
  int n = -1;
  const RouteNetwork network = RouteFiles::NetworkOf(column.ColumnType);
  const RouteSections* routes = RoutesOf(network);
  if (routes == nullptr) return n;
  // A type naming both a train and a ship runs on the rails, yet forms up as a ship.
  const bool ship = network == RouteNetwork::kSeaRoutes ||
                    (network == RouteNetwork::kRails && Contains(column.ColumnType, "Ship"));
  // A ship's place in the formation: how many columns up to it, of any kind, stand where it
  // stands (the index lists them in index order).
  int ships_here = 0;
  if (ship) {
    const std::span<const int> here = columns_at.At(column.ColumnPlace);
    ships_here = static_cast<int>(std::upper_bound(here.begin(), here.end(), c) - here.begin());
  }
  const bool heading_two = column.ColumnHeading == "2"sv;
  const bool heading_one = column.ColumnHeading == "1"sv;
  const std::span<const int> sections =
      SectionsAt(*routes, network, heading_two, column.ColumnPlace);
  std::string made_height;  // a height changed for writing, whose room serves from point to point
  for (const int s : sections) {
    const RouteSection& section = routes->Sections()[static_cast<size_t>(s)];
    const bool matches = (heading_two && section.to == column.ColumnDestination) ||
                         (heading_one && section.from == column.ColumnDestination);
    if (!matches) continue;
    for (const RoutePoint& point : section.points) {
      if (n + 1 >= kWorkPoints) {
        ErrorLog(form_, column.ColumnType + ": the route from " + column.ColumnPlace + " to " +
                            column.ColumnDestination + " has more than " + IntToStr(kWorkPoints) +
                            " points; the rest are left out.");
        return n;
      }
      ++n;
      work_points_written_ = n + 1;
      const RoutePoint::Values values = point.Read();
      const std::string_view z = WrittenHeight(values.z, made_height);
      // Written into the point's own text, whose room serves from column to column.
      std::string& written = route_points_[static_cast<size_t>(n)];
      if (ship) {
        const Offset direction = FormationDirection(ships_here);
        const long long f = FormationSpacing(ships_here);
        const long long px = ReadWholeMetreNumber(values.x);
        const long long py = ReadWholeMetreNumber(values.y);
        written.assign(IntToStr(px + 100 * f * direction.y + 1000 * f * direction.x));
        written += ".00 ";
        written += IntToStr(py + 100 * f * direction.x + 1000 * f * direction.y);
        written += ".00 ";
        written += z;
      } else {
        AssignPoint(written, values.x, values.y, z);
      }
      column.ColumnLastRoutePoint = n;
      if (z.find('-') != std::string::npos) form_.RoutePointMark[n] = "Y";
    }
  }
  return n;
}

void ColumnRouting::LimitMovesAndReadRoutes() {
  bool ferry_taken = false;
  const ColumnPlaces& columns_at = ColumnsAtPlaces();
  for (int c = 0; c <= form_.LastColumn; ++c) {
    ColumnEntry& column = form_.ColumnTable[c];
    LimitMove(c, ferry_taken);
    bool skip = false;
    if (TrimView(column.ColumnDestinationOwner).empty() && column.ColumnPlace != "Blank"sv) {
      skip = true;
      ErrorLog(form_, column.ColumnType + " does not spawn due to possible collision.");
    }
    // No rule here changes the column's type: it is read once for the kinds it names.
    const bool train = Contains(column.ColumnType, "Train");
    // Only a train away from "Blank" can collide with an earlier column.
    const bool may_collide = train && column.ColumnPlace != "Blank"sv;
    for (int k = 0; k < c && !skip && may_collide; ++k) {
      const ColumnEntry& earlier = form_.ColumnTable[k];
      const bool swapping = column.ColumnDestination == earlier.ColumnPlace &&
                            earlier.ColumnDestination == column.ColumnPlace;
      const bool same_way = column.ColumnDestination == earlier.ColumnDestination &&
                            column.ColumnPlace == earlier.ColumnPlace;
      if (swapping || same_way) {
        skip = true;
        ErrorLog(form_, column.ColumnType + " does not spawn due to possible collision.");
        column.ColumnDestination = column.ColumnPlace;
      }
    }
    if (skip) continue;

    const int last_point = ReadRoutePoints(c, columns_at);
    const bool armour = Contains(column.ColumnType, "Armor");
    if (armour) {
      for (int side = 0; side < 2; ++side) {
        const bool short_of_fuel = form_.Random(100) > form_.OilSupply[side];
        if (short_of_fuel && column.ColumnArmy == (side == 0 ? "1" : "2") &&
            column.ColumnStatus.empty()) {
          column.ColumnStatus = "X";
          column.ColumnMobile = "N";
          ErrorLog(form_, column.ColumnName + " is short on fuel.");
        }
      }
    }
    if (column.ColumnMobile == "N"sv) column.ColumnDestination = column.ColumnPlace;
    if (train && column.ColumnStatus != "L"sv) column.ColumnStatus.clear();
    if (armour && column.ColumnStatus == "A"sv) column.ColumnStatus.clear();
    if (TrimView(column.ColumnStatus).empty()) {
      for (const int k : columns_at.At(column.ColumnDestination)) {
        ColumnEntry& other = form_.ColumnTable[k];
        if (other.ColumnStatus != "F"sv && other.ColumnStatus != "L"sv &&
            other.ColumnPlace != form_.PatrolText[0] && other.ColumnArmy != column.ColumnArmy) {
          other.ColumnStatus = "Y";
          other.ColumnHeading = column.ColumnArmy;
        }
      }
    }
    if (column.ColumnDestination == column.ColumnPlace && Contains(column.ColumnPlace, "_Ferry")) {
      column.ColumnStatus = "L";
    }
    column.ColumnMarks = Trim(column.ColumnStatus);
    if (column.ColumnMarks == "Y"sv) column.ColumnMarks = "C";
    if (column.ColumnMarks.empty()) column.ColumnMarks = "A";
    if (column.ColumnStatus == "Y"sv || column.ColumnStatus == "X"sv) {
      CopyEngagedStretch(c, last_point);
    } else {
      CopyRouteWindow(c, last_point);
    }
  }
}

namespace {

// A position of the work list; outside it, empty.
const std::string& WorkPoint(const std::vector<std::string>& points, int w) {
  static const std::string kNone;
  return w < 0 || w >= static_cast<int>(points.size()) ? kNone : points[static_cast<size_t>(w)];
}

bool Marked(const TMainForm& form, int w) {
  return w >= 0 && w < kWorkPoints && form.RoutePointMark[w] == "Y"sv;
}

// Positions of the work list in copy order, from `from` to `to` either way.
struct WorkRange {
  int from;
  int to;
};

// The route's next point: the work point and a blank, written into the point's own text, whose
// room serves from pass to pass.
void SetRoutePoint(ColumnEntry& column, int j, const std::string& point) {
  std::string& route_point = column.ColumnRoute[j];
  route_point.assign(point);
  route_point += ' ';
}

}  // namespace

// A free column runs the whole move (or, retreating or on a ferry, part of it) in its direction
// of travel; it does not start on a marked point.
void ColumnRouting::CopyRouteWindow(int c, int n) {
  ColumnEntry& column = form_.ColumnTable[c];
  const TinyText& status = column.ColumnStatus;
  std::optional<WorkRange> window;
  if (column.ColumnArmy == "1"sv) {
    if (status == "R"sv) {
      const int last = n < 0 ? 4 : n;
      if (last >= 3) window = WorkRange{3, last};
    } else if (status == "F"sv) {
      window = WorkRange{std::max(n - 3, 6), 3};
    } else {
      window = WorkRange{std::max(n, 1), 0};
    }
  } else if (column.ColumnArmy == "2"sv) {
    if (status == "R"sv) {
      window = WorkRange{std::max(n - 3, 1), 0};
    } else if (status == "F"sv) {
      const int last = std::max(n, 6) - 3;
      window = WorkRange{3, last};
    } else {
      window = WorkRange{0, n < 0 ? 1 : n};
    }
  }
  if (!window) return;
  const int step = window->from <= window->to ? 1 : -1;
  int j = -1;
  for (int w = window->from; w != window->to + step; w += step) {
    const std::string& point = WorkPoint(route_points_, w);
    if (point.empty() || (j < 0 && Marked(form_, w))) continue;
    SetRoutePoint(column, ++j, point);
    column.ColumnLastRoutePoint = j;
  }
}

// An engaged or stopped column shows a short stretch next to its place.
void ColumnRouting::CopyEngagedStretch(int c, int n) {
  ColumnEntry& column = form_.ColumnTable[c];
  const TinyText& type = column.ColumnType;
  const bool bridge = Contains(AsciiLowerCase(column.ColumnPlace), "bridge");
  const bool armour = Contains(type, "Armor");
  int j = -1;
  if (column.ColumnArmy == "1"sv) {
    int k0 = 7;
    if (armour) k0 = 3;
    if (Contains(type, "Ship")) k0 = 2;
    if (ContainsAny(type, {"RussiaCarsColumnC", "RussiaCarsColumnD", "RussiaCarsColumnE",
                           "USACarsColumnC"})) {
      k0 = 6;
    }
    if (BothFerries(column)) k0 = 1;
    for (int step = 0; step < 4; ++step) {
      if (Marked(form_, k0)) k0 += 2;
    }
    if (Marked(form_, k0)) k0 = column.ColumnLastRoutePoint;
    for (int w = k0; w >= 0; --w) {
      const std::string& point = WorkPoint(route_points_, w);
      if (point.empty()) continue;
      SetRoutePoint(column, ++j, point);
      column.ColumnLastRoutePoint = j;
      if (Contains(type, "CarsColumn")) column.ColumnLastRoutePoint = 1;
      if (bridge) column.ColumnLastRoutePoint = 1;
      if (bridge && armour &&
          (form_.CampaignYear > 1942 || form_.CampaignMonth > 11 || form_.CampaignMonth < 3)) {
        column.ColumnLastRoutePoint = k0;
      }
      if (bridge && form_.MapName == "Ardennes"sv && form_.CampaignYear == 1944) {
        column.ColumnLastRoutePoint = 1;
      }
    }
  } else if (column.ColumnArmy == "2"sv) {
    int k0 = n - 7;
    if (armour) k0 = n - 3;
    if (Contains(type, "Ship")) k0 = n - 2;
    if (ContainsAny(type, {"GermanyCarsColumnC", "JapanCarsColumnA"})) k0 = n - 6;
    if (BothFerries(column)) k0 = n - 1;
    for (int step = 0; step < 4; ++step) {
      if (Marked(form_, k0)) k0 -= 2;
    }
    if (Marked(form_, k0)) k0 = 0;
    const int last = std::max(n, 1);
    for (int w = k0; w <= last; ++w) {
      const std::string& point = WorkPoint(route_points_, w);
      if (point.empty()) continue;
      SetRoutePoint(column, ++j, point);
      column.ColumnLastRoutePoint = j;
      if (Contains(type, "CarsColumn")) column.ColumnLastRoutePoint = 1;
      if (bridge) column.ColumnLastRoutePoint = 1;
      if (bridge && form_.MapName == "Ardennes"sv && form_.CampaignYear == 1944) {
        column.ColumnLastRoutePoint = last - k0;
      }
      if (bridge && armour && form_.CampaignYear < 1943) column.ColumnLastRoutePoint = last - k0;
    }
  }
}

void ColumnRouting::SpreadArmour() {
  if (form_.Dogfight.Checked) return;
  // Armour columns met so far at each place; no column changes its place here.
  std::unordered_map<std::string, int> armour_at;
  for (int c = 0; c <= form_.LastColumn; ++c) {
    ColumnEntry& column = form_.ColumnTable[c];
    if (!Contains(column.ColumnType, "Armor")) continue;
    const int others_here = armour_at[column.ColumnPlace.str()]++;
    const std::string_view first = TrimView(column.ColumnRoute[0]);
    if (first.empty()) continue;
    // A route of one point has no direction to spread along.
    const bool directed = !TrimView(column.ColumnRoute[1]).empty();
    std::string spread;
    if (directed) {
      spread = FrontDirection(column.ColumnRoute[0], column.ColumnRoute[1], "Y",
                              static_cast<int>(2.0 * others_here), 1);
    }
    std::string start = FirstTwoFields(directed ? std::string_view(spread) : first);
    start += " 20.00";
    column.ColumnRoute[0] = std::move(start);
  }
}

void ColumnRouting::StretchShortRoutes() {
  for (int c = 0; c <= form_.LastColumn; ++c) {
    ColumnEntry& column = form_.ColumnTable[c];
    if (column.ColumnStatus == "L"sv && column.ColumnLastRoutePoint > -1) {
      column.ColumnLastRoutePoint = 1;
      column.ColumnDestination = column.ColumnPlace;
    }
    if (column.ColumnLastRoutePoint != 1 || form_.Dogfight.Checked) continue;
    // A held column may keep a single point: there is nothing to stretch.
    const ColumnRoutePoints& route = std::as_const(column).ColumnRoute;
    const std::string_view first = TrimView(route[0]);
    const std::string_view second = TrimView(route[1]);
    if (first.empty() || second.empty()) continue;
    const WholeMetrePoint a = ReadWholeMetres(first);
    const WholeMetrePoint b = ReadWholeMetres(second);
    long long d2 = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    if (d2 == 0) d2 = 1;
    const long long d = static_cast<long long>(std::sqrt(static_cast<double>(d2)));
    if (d >= kShortRoute) continue;
    const double f = static_cast<double>(kShortRoute - d) / 10.0 + 1.0;
    const long long x = static_cast<long long>(static_cast<double>(b.x) + (b.x - a.x) * f);
    const long long y = static_cast<long long>(static_cast<double>(b.y) + (b.y - a.y) * f);
    column.ColumnRoute[1] = IntToStr(x) + ".00 " + IntToStr(y) + ".00 20.00 ";
  }
}

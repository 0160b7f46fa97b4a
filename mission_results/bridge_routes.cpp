#include "mission_results/bridge_routes.h"

#include <cstdlib>
#include <string_view>

#include "app/main_form.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_results/event_text.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/text_file.h"

namespace {

constexpr long long kBridgeReach = 666;

// Up to the first `mark`; all of it when there is none.
std::string_view ViewBefore(std::string_view text, std::string_view mark) {
  return text.substr(0, text.find(mark));
}

long long WholeNumber(std::string_view text) {
  return StrToInt(TrimView(text));
}

// "x y field ...": the point, marked when its third field holds a "-". Throws ConversionError
// when x or y is no number, whether or not the point is marked.
BridgeRoutePoint ReadRoutePoint(std::string_view line, bool& marked) {
  const std::string_view text = TrimView(line);
  const std::string_view rest = TrimView(ViewAfter(text, " "));
  BridgeRoutePoint point;
  point.x = WholeNumber(ViewBefore(text, "."));
  point.y = WholeNumber(ViewBefore(rest, "."));
  const std::string_view third = ViewBefore(TrimView(ViewAfter(rest, " ")), " ");
  marked = third.find('-') != std::string_view::npos;
  return point;
}

// "[A to B]": the route's start and end as the bridge rules cut them from the header line.
BridgeRoute RouteOfHeader(std::string_view header, bool rail) {
  BridgeRoute route;
  route.start_name = Trim(Copy(TextBefore(header, " to "), 2, static_cast<int>(header.size())));
  const std::string end = Trim(TextAfter(header, " to "));
  route.end_name = end.empty() ? std::string() : end.substr(0, end.size() - 1);
  route.rail = rail;
  return route;
}

// Only routes with a marked point are kept, and of those only the marked points: no other
// point is ever matched against a bridge. Every point line is read all the same, so that one
// without numbers is reported wherever it stands.
void ReadRouteFile(TMainForm& form, const std::string& path, bool rail, BridgeRoutes& routes) {
  const std::shared_ptr<const TextLines> lines = form.FileReads.Lines(path);
  std::string_view header;
  bool in_route = false;
  bool kept = false;  // the current route is the last one of `routes`
  int point_lines = 0;
  for (const std::string_view line : *lines) {
    if (line.find('[') != std::string_view::npos) {
      header = line;
      in_route = true;
      kept = false;
      point_lines = 0;
      continue;
    }
    if (TrimView(line).empty() || !in_route) continue;
    const int number = ++point_lines;
    bool marked = false;
    BridgeRoutePoint point;
    try {
      point = ReadRoutePoint(line, marked);
    } catch (const ConversionError&) {
      ErrorLog(form, "Route point without coordinates left out of the bridge check: " +
                         std::string(line));
      continue;
    }
    if (!marked) continue;
    if (!kept) {
      routes.push_back(RouteOfHeader(header, rail));
      kept = true;
    }
    point.number = number;
    routes.back().points.push_back(point);
  }
}

}  // namespace

BridgeRoutes ReadBridgeRoutes(TMainForm& form) {
  BridgeRoutes routes;
  const std::string roads = ExistingReferenceFile(form, form.MapName + ".rds");
  const std::string rails = ExistingReferenceFile(form, form.MapName + ".rls");
  if (!roads.empty()) ReadRouteFile(form, roads, false, routes);
  if (!rails.empty()) ReadRouteFile(form, rails, true, routes);
  return routes;
}

const BridgeRoutes& ResultsPassBridgeRoutes(TMainForm& form) {
  auto& cached = form.ResultsPass.Routes;
  if (!form.ResultsPass.Active || !cached) cached = ReadBridgeRoutes(form);
  return *cached;
}

WholePosition ReadBridgePosition(const std::string& position) {
  WholePosition read;
  read.x = WholeNumber(ViewBefore(position, "."));
  read.y = WholeNumber(ViewBefore(ViewAfter(position, " "), "."));
  return read;
}

bool NearBridge(const BridgeRoutePoint& point, const WholePosition& position) {
  return std::llabs(point.x - position.x) < kBridgeReach &&
         std::llabs(point.y - position.y) < kBridgeReach;
}

/*
 * Turns a bridge's destroyed event into pilot, news and event-log lines, and later marks the
 * locations whose routes cross a bridge the events log keeps down. BridgeDestroyed checks the
 * line, names the bridge through BridgeName from the results pass's routes, and lets only the
 * first line per object past form.ResultsPass.DestroyedObjects. It then credits each roster slot
 * of the destroying pilot and appends to form.NewsText and form.Events.Caption. BridgeList reads
 * the positions back from the bracketed part of those event lines. It reads the routes afresh and
 * sets LocationBridgeState to 1 on every location whose name contains a near route's start or end.
 */
#include "mission_results/bridges.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_results/bridge_routes.h"
#include "mission_results/event_log_names.h"
#include "mission_results/event_text.h"
#include "mission_results/events_file.h"
#include "mission_results/rank_awards.h"
#include "mission_results/roster_lookup.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// A route point among the route's first four names only the route's start.
constexpr int kFirstPointsOfRoute = 4;

// Only the first occurrence is removed, so "A_Bridge_Bridge" keeps one "_Bridge".
void RemoveFirst(std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  if (at != std::string::npos) text.erase(at, part.size());
}

std::string CleanLocationName(TMainForm& form, const std::string& name) {
  std::string clean = RemoveBridgeNo(form, name);
  for (const char* suffix : {"_Bridge", "_Rail", "_Factory_District", "_Airfield", "_Airstrip"}) {
    RemoveFirst(clean, suffix);
  }
  return clean;
}

// "Bridge" followed by decimal digits only.
bool IsBridgeObject(const std::string& name) {
  // A bare "Bridge" has no number and fails; "Bridge12" passes, while "Bridge1a" fails at the 'a'.
  if (!StartsWith(name, "Bridge") || name.size() == 6) return false;
  for (size_t i = 6; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
  }
  return true;
}

// Two numbers, as the event log gives a position: digits, signs, points and one blank.
bool IsPlainPosition(const std::string& position) {
  // "1200.5 3400.25" passes; "1200 3400 5" fails on its second blank, and an empty text fails
  // before the loop.
  if (position.empty() || std::count(position.begin(), position.end(), ' ') != 1) return false;
  for (const char c : position) {
    if ((c < '0' || c > '9') && c != '.' && c != '-' && c != ' ') return false;
  }
  return true;
}

std::string RepairCount(TMainForm& form) {
  const std::string& setting = form.BridgeRepairTimeBox.Text;
  // A setting starting with a digit keeps that digit only, so "12" gives "1"; any other setting
  // gives "1".
  if (setting == "Random") return IntToStr(form.Random(9) + 1);
  if (!setting.empty() && setting[0] >= '0' && setting[0] <= '9') return setting.substr(0, 1);
  return "1";
}

// The pilot credited with the line's destruction, as the ground-kill rules find him.
std::string DestroyingPilot(TMainForm& form, std::string_view line, const std::string& mode) {
  // In this mode the name sits after " by " and is cut at " at " and then at ":"; a line without "
  // by" credits nobody.
  if (mode == "AcesDogfight") {
    const size_t by = line.find(" by");
    if (by == std::string::npos) return std::string();
    const std::string after = Trim(line.substr(std::min(line.size(), by + 4)));
    return FixPilotName(form, Trim(TextBefore(Trim(TextBefore(after, " at ")), ":")));
  }
  // In other modes the actor after " by " must map to an aircraft slot and a squadron; otherwise
  // the result is empty and nobody is credited.
  const std::string actor = ActorOf(Trim(TextAfter(line, " by ")));
  const int slot = AircraftSlot(actor);
  const int squadron = slot < 0 ? -1 : LastSquadronNamed(form, AircraftSquadronIdView(actor));
  if (squadron < 0) return std::string();
  return FixPilotName(
      form, std::as_const(form.PilotRoster)[RosterIndex(squadron, slot)].RosterName.str());
}

}  // namespace

std::string BridgeName(TMainForm& form, const std::string& position) {
  const WholePosition at = ReadBridgePosition(position);
  std::string start;
  std::string end;
  std::string suffix;
  // Every near point overwrites start and end, so the last near point over all routes names the
  // bridge. Once any near route is rail, "_Rail" stays.
  for (const BridgeRoute& route : ResultsPassBridgeRoutes(form)) {
    for (const BridgeRoutePoint& point : route.points) {
      if (!NearBridge(point, at)) continue;
      if (route.rail) suffix = "_Rail";
      start = route.start_name;
      end = point.number <= kFirstPointsOfRoute ? std::string() : route.end_name;
    }
  }
  start = CleanLocationName(form, start);
  end = CleanLocationName(form, end);
  // The start's name is cut out of the end, so a route from "Naha" to "Naha_Shuri" does not repeat
  // "Naha". Start "Naha", end "Shuri" on rail gives "Naha-Shuri_Rail_Bridge".
  RemoveFirst(end, start);
  if (!end.empty()) end = "-" + end;
  return Trim(start + end + suffix + "_Bridge");
}

void BridgeDestroyed(TMainForm& form, std::string_view line, const std::string& mode) {
  const std::string text = Trim(line);
  const std::string object = ActorOf(text);
  const std::string position = Trim(Copy(TextAfter(text, " at "), 1, 99));
  if (!IsBridgeObject(object) || !IsPlainPosition(position)) {
    LogEventLineProblem(form, "Bridge line without a bridge number or position", line);
    return;
  }
  std::string bridge;
  try {
    // When the position holds no numbers, the bridge keeps its object name.
    bridge = BridgeName(form, position);
  } catch (const ConversionError&) {
    bridge = object;
  }
  const std::string repair = RepairCount(form);
  // A repeated line for the same object stops here, so the lines below are written once per
  // object.
  if (!form.ResultsPass.DestroyedObjects.insert(object)) return;

  const std::string name = DestroyingPilot(form, text, mode);
  const FoundList<RosterSlot> slots = RosterSlotsNamed(form, name);
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    // Slots for which PostInfo returns false get no debrief or event line.
    if (!PostInfo(form, it->squadron, it->slot)) continue;
    RankAwardSetup(form, it->squadron);
    AppendDebrief(
        form, it->squadron,
        std::as_const(form.PilotRoster)[RosterIndex(it->squadron, it->slot)].RosterRank.str(), name,
        ReplaceTextProcedure(form.Messages.Text(MessageSection::kDebrief, 15), "<BRIDGE>", bridge));
    AppendEvent(
        form, name,
        ReplaceTextProcedure(form.Messages.Text(MessageSection::kEvents, 17), "<BRIDGE>", bridge));
  }
  const std::string& down = form.Messages.Text(MessageSection::kNews, 20);
  form.NewsText += RemoveBridgeNo(form, bridge) + " " + down + std::string(kCrLf);
  // The position goes inside "[...]", where BridgeList reads it back.
  form.Events.Caption += object + " - EVENT: " + form.CampaignDateText + ": " + down + " [" +
                         position + "] <~" + repair + "~>" + std::string(kCrLf);
}

void BridgeList(TMainForm& form) {
  ErrorLog(form, "Checking Bridge Status.");
  // States are cleared before the folder check, so they stay 0 when there is no campaign folder.
  for (int l = 0; l <= form.LastLocation; ++l) form.LocationTable[l].LocationBridgeState = 0;
  if (form.CampaignFolder.empty()) return;
  LoadedFile events;
  const std::shared_ptr<const TextLines> lines = ReadEventsFile(form, events);
  // The routes are looked at only for a bridge that the events log keeps down.
  std::vector<WholePosition> down;
  // The lines are looked at where they lie in the text: only a bridge line is copied out.
  for (const std::string_view line : *lines) {
    // Only lines whose actor contains "Bridge" count. A bad position is logged and skipped, not
    // fatal.
    if (!Contains(ActorView(TrimView(line)), "Bridge")) continue;
    try {
      down.push_back(ReadBridgePosition(TextAfter(line, "[")));
    } catch (const ConversionError&) {
      ErrorLog(form,
               "Bridge line without a position left out of the bridge check: " + std::string(line));
    }
  }
  if (down.empty()) return;
  const auto mark = [&](const std::string& route_end) {
    // Empty start or end names are skipped before matching.
    if (route_end.empty()) return;
    for (int l = 0; l <= form.LastLocation; ++l) {
      LocationEntry& location = form.LocationTable[l];
      // The match is by substring, so every location whose name contains the route end is marked.
      if (Contains(location.LocationName, route_end)) location.LocationBridgeState = 1;
    }
  };
  const BridgeRoutes routes = ReadBridgeRoutes(form);
  for (const WholePosition& at : down) {
    for (const BridgeRoute& route : routes) {
      for (const BridgeRoutePoint& point : route.points) {
        if (!NearBridge(point, at)) continue;
        mark(route.start_name);
        mark(route.end_name);
      }
    }
  }
}

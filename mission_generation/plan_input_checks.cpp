/*
 * Decides which squadrons and columns the plan can use, marks the others left out on the PlanRun
 * and logs one reason for each. Squadrons 0 to LastSquadron are walked in order. One with a blank
 * name is left out without a log line; any other goes through a fixed series of checks, and its
 * first failure becomes the reason. Columns are checked for their side and for each written route
 * point, using the first two route positions the PlanRun read when it was built, so the run must
 * exist before these calls.
 */
#include "mission_generation/plan_input_checks.h"

#include <optional>
#include <string>
#include <string_view>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_generation/column_targets.h"
#include "mission_generation/flight_performance.h"
#include "mission_generation/plan_run.h"
#include "mission_generation/waypoint_text.h"
#include "platform/errors.h"

namespace {

// Only whether StrToInt accepts the text counts; the number itself is dropped.
bool IsWholeNumber(const std::string& text) {
  try {
    StrToInt(text);
    return true;
  } catch (const ConversionError&) {
    return false;
  }
}

bool IsSide(std::string_view side) {
  // No trimming is done: " 1" or "01" is no side.
  return side == "1" || side == "2";
}

bool IsRole(const std::string& role) {
  // The role must be exactly one character from 1 to 7: "3" passes, while "03" or "8" fails.
  return role.size() == 1 && role[0] >= '1' && role[0] <= '7';
}

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Why the squadron cannot be planned; nothing when it can.
std::optional<std::string> SquadronProblem(const TMainForm& form, int s) {
  // The checks run in a fixed order, and the first one that fails is the only reason returned,
  // even when later fields are wrong too.
  const SquadronEntry& squadron = form.SquadronTable[s];
  if (!IsRole(squadron.SquadronRole.str())) {
    return "its aircraft type " + Quoted(squadron.SquadronClass.str()) + " has the role " +
           Quoted(squadron.SquadronRole.str()) + ", none of 1 to 7";
  }
  if (!IsSide(squadron.SquadronArmy)) {
    return "its side " + Quoted(squadron.SquadronArmy.str()) + " is neither 1 nor 2";
  }
  if (!IsWholeNumber(squadron.PlanesFlight.str())) {
    return "its planes available " + Quoted(squadron.PlanesFlight.str()) + " are no number";
  }
  if (!IsWholeNumber(squadron.PlanesMax.str())) {
    return "its full strength " + Quoted(squadron.PlanesMax.str()) + " is no number";
  }
  if (squadron.PlanesExtra < 1) return "it has no flight size";
  if (!HasCruiseSpeed(form, s)) {
    // For squadron 0 the reason quotes the cruise box when it holds anything but "Default";
    // otherwise it quotes the type's cruise speed.
    const bool own_box = s == 0 && form.CruiseBox.Text != "Default";
    return "its cruise speed " +
           Quoted(own_box ? form.CruiseBox.Text : squadron.TypeCruiseSpeed.str()) +
           " is no positive number of km/h";
  }
  const TinyText& take_off = squadron.SquadronTakeOffLeg;
  // A blank take-off leg passes. A written one must yield a position, and only whether reading it
  // throws matters.
  if (!take_off.empty()) {
    try {
      ReadWholeMetres(TakeOffPositionText(take_off));
    } catch (const ConversionError&) {
      return "its take-off position " + Quoted(take_off.str()) + " cannot be read";
    }
  }
  return std::nullopt;
}

std::string ColumnLabel(const TMainForm& form, int column) {
  return "Column " + form.ColumnTable[column].ColumnName + " [" + IntToStr(column) + "]";
}

// The first two points of the route were read when the plan started; only one that could not be
// read then is read again, for the reason.
std::optional<std::string> ColumnProblem(const TMainForm& form, const PlanRun& run, int c) {
  const ColumnEntry& column = form.ColumnTable[c];
  if (!IsSide(column.ColumnArmy)) {
    return "its side " + Quoted(column.ColumnArmy) + " is neither 1 nor 2";
  }
  for (int k = 0; k < column.ColumnRoute.WrittenEnd(); ++k) {
    const std::string& point = column.ColumnRoute[k];
    // Blank points within the written part of the route are skipped.
    if (point.empty()) continue;
    try {
      if (k < 2) {
        const RoutePosition& start = run.RouteStart(c, k);
        if (!start.point) ReadWholeMetres(start.text);
      } else {
        ReadWholeMetres(RoutePointPosition(point));
      }
    } catch (const ConversionError&) {
      // The reason quotes the whole route point as written, not the position taken from it.
      return "its route point " + IntToStr(k) + " " + Quoted(point) + " is no map position";
    }
  }
  return std::nullopt;
}

}  // namespace

void LeaveOutUnplannableSquadrons(TMainForm& form, PlanRun& run) {
  for (int s = 0; s <= form.LastSquadron; ++s) {
    if (form.SquadronTable[s].SquadronName.empty()) {
      run.LeaveOut(s);
      continue;
    }
    const std::optional<std::string> problem = SquadronProblem(form, s);
    if (!problem) continue;
    run.LeaveOut(s);
    ErrorLog(form,
             "Squadron " + SquadronLabel(form, s) + " left out of the plan: " + *problem + ".");
  }
}

void LeaveOutUnplannableColumns(TMainForm& form, PlanRun& run) {
  for (int c = 0; c <= form.LastColumn; ++c) {
    const std::optional<std::string> problem = ColumnProblem(form, run, c);
    if (!problem) continue;
    run.LeaveOutColumn(c);
    ErrorLog(form, ColumnLabel(form, c) + " left out of the plan: " + *problem + ".");
  }
}

/*
 * Renders a planned form as plain text for tests. DescribePlan writes the player interceptor line,
 * then one block per squadron from 0 to LastSquadron through DescribeSquadronPlan. Each block
 * lists the squadron's fields, names linked squadrons through SquadronRef and the target through
 * LocationRef, and prints every non-empty leg line by line through Leg. Any negative squadron or
 * location index prints as "-" and is never used to read a table.
 */
#include "tests/mission_generation/plan_description.h"

#include <sstream>
#include <string_view>

#include "app/main_form.h"
#include "campaign_data/text.h"

namespace {

// A negative index means no link and is never used to read the table; squadron 3 named "KG1"
// prints as "3 KG1".
std::string SquadronRef(const TMainForm& form, int squadron) {
  if (squadron < 0) return "-";
  return IntToStr(squadron) + " " + form.SquadronTable[squadron].SquadronName;
}

std::string LocationRef(const TMainForm& form, int location) {
  if (location < 0) return "-";
  const LocationEntry& entry = form.LocationTable[location];
  // Indexes above LastLocation belong to scratch locations the plan adds after the map's own, so
  // they are tagged "scratch ".
  const std::string kind = location > form.LastLocation ? "scratch " : "";
  // The position is trimmed and quoted, so its value shows without the blanks the table may carry.
  return kind + IntToStr(location) + " " + entry.LocationName + " army " + entry.LocationArmy +
         " at \"" + Trim(entry.LocationPosition) + "\"";
}

// Prints each line of a leg between bars so that leading and trailing blanks stay visible; an
// empty leg prints nothing, not even its label.
void Leg(std::ostringstream& out, std::string_view label, const std::string& leg) {
  if (leg.empty()) return;
  out << "  " << label << ":\n";
  size_t start = 0;
  while (start < leg.size()) {
    size_t end = leg.find("\r\n", start);
    const bool ended = end != std::string::npos;
    if (!ended) end = leg.size();
    out << "    |" << leg.substr(start, end - start) << (ended ? "|" : "| (no line end)") << "\n";
    // Steps past the two-byte CRLF. "A\r\nB" prints "|A|" then "|B| (no line end)"; "A\r\n" prints
    // only "|A|", since start then equals the size.
    start = ended ? end + 2 : end;
  }
}

}  // namespace

std::string DescribeSquadronPlan(const TMainForm& form, int s) {
  const SquadronEntry& q = form.SquadronTable[s];
  std::ostringstream out;
  out << "#" << s << " " << q.SquadronName << " side " << q.SquadronArmy << " role "
      << q.SquadronRole << " base " << q.SquadronHomeBase << "\n";
  out << "  flies: " << (q.SquadronInMission.empty() ? "-" : q.SquadronInMission)
      << "  task: " << q.SquadronTaskCode
      << "  type: " << (q.SquadronMissionType.empty() ? "-" : q.SquadronMissionType) << "\n";
  out << "  target: " << LocationRef(form, q.SquadronTargetLocation) << "\n";
  out << "  object: " << (q.SquadronTargetObject.empty() ? "-" : q.SquadronTargetObject)
      << "  column: " << q.SquadronTargetColumn << "  move: " << q.SquadronMoveKind
      << (q.SquadronMoveKind > 0 ? " to " + q.SquadronNewBase : "") << "\n";
  out << "  escorts: " << SquadronRef(form, q.SquadronEscortOf)
      << "  escorted by: " << SquadronRef(form, q.SquadronEscortedBy)
      << "  covers: " << SquadronRef(form, q.SquadronCoverOf)
      << "  covered by: " << SquadronRef(form, q.TargetCoverOf)
      << "  intercepts: " << SquadronRef(form, q.SquadronInterceptOf)
      << "  intercepted by: " << SquadronRef(form, q.SquadronInterceptLink) << "\n";
  out << "  weapons: " << q.SquadronWeapons << "  planes: " << q.PlanesFlight << " by "
      << q.PlanesExtra << "\n";
  if (!q.SquadronBriefing.empty()) out << "  briefing: " << q.SquadronBriefing << "\n";
  Leg(out, "take-off", q.SquadronTakeOffLeg.str());
  Leg(out, "join", q.SquadronJoinLeg.str());
  Leg(out, "rendezvous", q.SquadronRendezvousLeg.str());
  Leg(out, "half-way", q.SquadronHalfWayLeg.str());
  Leg(out, "target", q.SquadronTargetLeg.str());
  Leg(out, "return", q.SquadronReturnLeg.str());
  return out.str();
}

std::string DescribePlan(const TMainForm& form) {
  std::string text = "player interceptor: " + SquadronRef(form, form.PlayerInterceptor) + "\n";
  for (int s = 0; s <= form.LastSquadron; ++s) text += DescribeSquadronPlan(form, s);
  return text;
}

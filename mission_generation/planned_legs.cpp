/*
 * Builds the waypoint lines the planner writes itself. Every helper ends in PlannedLineAt, and
 * each of them except direct PlannedLineAt calls uses the altitude place-holder.
 */
#include "mission_generation/planned_legs.h"

#include "campaign_data/text.h"
#include "mission_generation/waypoint_text.h"

std::string PlannedLine(std::string_view keyword, std::string_view position,
                        const std::string& speed, const std::string& tail) {
  return PlannedLineAt(keyword, position, kAltitudePlaceholder, speed, tail);
}

std::string PlannedLineAt(std::string_view keyword, std::string_view position,
                          std::string_view altitude, const std::string& speed,
                          const std::string& tail) {
  std::string line = "  ";
  line.append(keyword).append(" ").append(position).append(" ").append(altitude).append(" ");
  // The tail follows the speed with no blank, so each tail brings its own leading one: speed "300"
  // with tail " Some_Target" gives "... 300 Some_Target" and then CR LF.
  return line.append(speed).append(tail).append(kCrLf);
}

std::string PlainPoint(std::string_view position, const std::string& speed) {
  return PlannedLine(kNormFly, position, speed, " ");
}

std::string AttackPoint(std::string_view position, const std::string& speed) {
  return PlannedLine(kGroundAttack, position, speed, " ");
}

std::string BridgeAttackPoint(std::string_view position, const std::string& speed,
                              std::string_view location_name) {
  // A name that holds "bridge" only in lower case is taken whole.
  const size_t bridge = location_name.find("Bridge");
  // At most 99 characters from the first "Bridge" on are kept, then trimmed: "Old Bridge 2" gives
  // the tail " Bridge 2 0".
  const std::string name =
      Trim(location_name.substr(bridge == std::string_view::npos ? 0 : bridge, 99));
  return PlannedLine(kGroundAttack, position, speed, " " + name + " 0");
}

std::string CompositeCarrierPoint(std::string_view position, const std::string& speed) {
  return PlannedLine(kGroundAttack, position, speed, " Some_Target");
}

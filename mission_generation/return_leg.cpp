/*
 * Builds a squadron's two-point return leg from its target toward its base. ReturnCourse offsets
 * each point from the previous one and then halves its distance to home. Bombers use larger
 * offsets than other roles. When the base and target positions cannot be read, the return leg is
 * cleared.
 */
#include "mission_generation/return_leg.h"

#include <cstdlib>
#include <string>

#include "app/main_form.h"
#include "mission_generation/flight_performance.h"
#include "mission_generation/waypoint_text.h"

namespace {

// Along is applied on the axis with the larger gap to home, and across on the other.
struct ReturnOffsets {
  long long along;
  long long across;
};

// Builds the return points toward home. The direction signs start toward smaller x and y and
// turn for good once a point lies beyond home on that axis.
class ReturnCourse {
 public:
  explicit ReturnCourse(const MapMetres& home) : home_(home) {}

  MapMetres NextPoint(const MapMetres& from, const ReturnOffsets& offsets) {
    // While a sign is -1 the offset is added; once the point lies beyond home on that axis it
    // becomes 1 and stays so for later calls.
    if (from.x > home_.x) sx_ = 1;
    if (from.y > home_.y) sy_ = 1;
    MapMetres q;
    if (std::llabs(home_.x - from.x) < std::llabs(home_.y - from.y)) {
      q = {from.x - offsets.across * sx_, from.y - offsets.along * sy_};
    } else {
      q = {from.x - offsets.along * sx_, from.y - offsets.across * sy_};
    }
    // The point is moved halfway to home, with integer division. For a non-bomber from (10000,
    // 50000) to home (0, 0), q is (4000, 46500) and the point is (2000, 23250).
    return {q.x + (home_.x - q.x) / 2, q.y + (home_.y - q.y) / 2};
  }

 private:
  MapMetres home_;
  int sx_ = -1;
  int sy_ = -1;
};

std::string ReturnLine(const MapMetres& point, int altitude, const std::string& speed) {
  return NormFlyLine(point.x, point.y, AltitudeField(altitude), speed, kBlankLineEnd);
}

}  // namespace

void CreateRTBWay(TMainForm& form, int squadron) {
  SquadronEntry& entry = form.SquadronTable[squadron];
  const std::string speed = SetSpeed(form, squadron);
  const std::optional<BaseAndTarget> positions =
      ReadBaseAndTargetOrLog(form, squadron, "Return leg");
  if (!positions) {
    entry.SquadronReturnLeg.clear();
    return;
  }

  const bool bomber = entry.SquadronRole == "2";
  const ReturnOffsets first = bomber ? ReturnOffsets{6000, 10000} : ReturnOffsets{3500, 6000};
  const ReturnOffsets second = bomber ? ReturnOffsets{3000, 5000} : ReturnOffsets{2000, 3000};
  const int altitude = AltitudeSet(form, squadron);

  ReturnCourse course(positions->base);
  const MapMetres first_point = course.NextPoint(positions->target, first);
  const MapMetres second_point = course.NextPoint(first_point, second);
  entry.SquadronReturnLeg =
      ReturnLine(first_point, altitude, speed) + ReturnLine(second_point, altitude, speed);
}

// The ground columns of the coming mission: its "[Chiefs]" section and the columns' roads.

#include <string>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/position_fields.h"
#include "campaign_data/text.h"
#include "campaign_progression/column_routing.h"
#include "platform/text_file.h"

using namespace std::string_view_literals;

namespace {

// MissionRadio indices of the busting missions: in each, enemy columns of the matching kind always
// enter the mission.
constexpr int kTankBusting = 8;
constexpr int kTrainBusting = 9;
constexpr int kTruckBusting = 10;
// At a density level of 10 or more, no column enters by the random draw.
constexpr int kDensityDrawLimit = 10;
// Later tests override earlier ones: side "2" with AxisID 11 before 1943 ends on
// Ships.IJNFishJunkA; any other side keeps Ships.Tramp.
std::string FerryBoat(const TMainForm& form, std::string_view side) {
  std::string boat = "Ships.Tramp";
  if (side == "1"sv) boat = "Ships.LCVP";
  if (side == "2"sv) boat = "Ships.MFP";
  if (side == "1"sv && form.AlliedID == 14) boat = "Ships.Tral";
  if (side == "2"sv && form.AxisID == 11) boat = "Ships.DaihatsuLC";
  if (side == "2"sv && form.AxisID == 11 && form.CampaignYear < 1943) boat = "Ships.IJNFishJunkA";
  return boat;
}

// An empty patrol text matches nothing, so an empty place never counts as a patrol area.
bool AtPatrolArea(const TMainForm& form, std::string_view place) {
  const std::string& allied = form.PatrolText[0];
  const std::string& axis = form.PatrolText[kPatrolEntries];
  return (!allied.empty() && place == allied) || (!axis.empty() && place == axis);
}

// The result starts with a blank so it can be appended straight after the point count. A ship on a
// ferry (status "F") gets the ground speed 2.50.
std::string Speed(const TMainForm& form, const ColumnEntry& column) {
  const bool ship = Contains(column.ColumnType, "Ship") && column.ColumnStatus != "F"sv;
  if (ship && AtPatrolArea(form, column.ColumnPlace)) {
    if (column.ColumnArmy == "1"sv) return " " + IntToStr(form.TaskForceSpeed[1]) + ".00";
    if (column.ColumnArmy == "2"sv) return " " + IntToStr(form.TaskForceSpeed[2]) + ".00";
    return " 16.00";
  }
  if (ship) return " 8.00";
  return " 2.50";
}

// Whether the text holds `word`, lower-case ASCII letters, in any letter case: setting the case
// bit lower-cases exactly the upper-case letter of each.
bool HoldsInAnyCase(std::string_view text, std::string_view word) {
  // An empty word matches at the first start and answers true.
  for (size_t start = 0; start + word.size() <= text.size(); ++start) {
    size_t k = 0;
    while (k < word.size() && (static_cast<unsigned char>(text[start + k]) | 0x20) ==
                                  static_cast<unsigned char>(word[k])) {
      ++k;
    }
    if (k == word.size()) return true;
  }
  return false;
}

// The last point of the unbroken run of points from the first; -1 when there is none.
int LastUnbrokenPoint(const ColumnEntry& column) {
  // The run ends at the first empty point, so points after a gap are never written.
  int last = -1;
  while (last + 1 < kColumnRouteCapacity && !column.ColumnRoute[last + 1].empty()) ++last;
  return last;
}

}  // namespace

void ColumnRouting::BuildMissionSections() {
  // Both texts are rebuilt from nothing on each call.
  form_.ColumnChiefsText = "[Chiefs]" + std::string(kCrLf);
  form_.ColumnRoadText.clear();
  const TinyText& player_side = form_.SquadronTable[0].SquadronArmy;
  const int busting = form_.MissionRadio.ItemIndex;
  const bool dogfight = form_.Dogfight.Checked;
  for (int c = 0; c <= form_.LastColumn; ++c) {
    ColumnEntry& column = form_.ColumnTable[c];
    if (column.ColumnDestinationOwner.empty()) column.ColumnDestination = "Blank";
    const TinyText& type = column.ColumnType;
    const bool enemy = column.ColumnArmy != player_side;
    // Columns marked here enter the mission whatever the density draw gives.
    bool always = HoldsInAnyCase(type, "ship") ||
                  (busting == kTankBusting && HoldsInAnyCase(type, "armor") && enemy) ||
                  (busting == kTrainBusting && HoldsInAnyCase(type, "train") && enemy) ||
                  (busting == kTruckBusting && HoldsInAnyCase(type, "vehicle") && enemy);
    // A column at or bound for a place held by another army also always enters; a name that is not
    // a known place is skipped.
    for (const TinyText* name : {&column.ColumnPlace, &column.ColumnDestination}) {
      const int l = places_.Find(*name);
      if (l >= 0 && std::as_const(form_.LocationTable)[l].LocationArmy.view() != column.ColumnArmy)
        always = true;
    }
    const int last = LastUnbrokenPoint(column);
    // Clamping keeps the write loop below within the unbroken run.
    if (column.ColumnLastRoutePoint > last) column.ColumnLastRoutePoint = last;

    const int level = form_.ColumnDensityLevel;
    const bool drawn = form_.Random(level) == 0 && level < kDensityDrawLimit;
    if (!drawn && !always) continue;
    // A road needs at least points 0 and 1.
    if (column.ColumnLastRoutePoint <= 0) continue;
    const std::string p1 = FirstTwoFields(column.ColumnRoute[1]);
    if (p1.empty()) continue;
    // A column that is only drawn must also lie near the front centre, as TDistance judges it.
    if (!always && TDistance(form_, p1, form_.FrontCenterPosition, "N") != "Y"sv) continue;

    const bool ferry = column.ColumnStatus == "F"sv;
    // In a dogfight, or for a column that is not mobile, no chiefs line or road header is written.
    const bool written = !dogfight && column.ColumnMobile == "Y"sv;
    if (written) {
      form_.ColumnChiefsText += "  ";
      if (ferry) {
        form_.ColumnChiefsText += column.ColumnName + "_Ferry " +
                                  FerryBoat(form_, column.ColumnArmy) + " " + column.ColumnArmy +
                                  " 0 0 1.0";
      } else {
        form_.ColumnChiefsText += column.ColumnType;
      }
      form_.ColumnChiefsText += kCrLf;
      if (ferry) {
        std::string header = column.ColumnHeader.str();
        const size_t road = header.find("_Road]");
        // "[X_Road]" becomes "[X_Ferry_Road]", and a header without "_Road]" just gains the
        // suffix.
        if (road != std::string::npos) header.erase(road, 6);
        header += "_Ferry_Road]";
        form_.ColumnRoadText += header;
      } else {
        form_.ColumnRoadText += column.ColumnHeader;
      }
      form_.ColumnRoadText += kCrLf;
      // Only a column whose lines go into the mission is there for the planner to find.
      column.ColumnInMission = "Y";
    }
    for (int j = 0; j <= column.ColumnLastRoutePoint; ++j) {
      if (j == 0) {
        // Point 0 gains a 0, the point count and the speed: a last point of 3 for a ground column
        // appends " 0 4 2.50".
        column.ColumnRoute[0] = Trim(column.ColumnRoute[0]) + " 0 " +
                                IntToStr(column.ColumnLastRoutePoint + 1) + Speed(form_, column);
      }
      if (!column.ColumnRoute[j].empty() && column.ColumnMobile != "N"sv) {
        // A route point keeps a blank after each of its values; the line ends at the last.
        form_.ColumnRoadText += "  ";
        form_.ColumnRoadText += TrimView(column.ColumnRoute[j]);
        form_.ColumnRoadText += kCrLf;
      }
    }
  }
  // The road text is discarded in a dogfight, so the chiefs text keeps only its "[Chiefs]" header.
  if (dogfight) form_.ColumnRoadText.clear();
}

/*
 * Builds the text of a minimal final mission: the map, noon, the current cloud type and a drawn
 * cloud height, a single player flight of one plane with two fixed waypoints carrying its radio
 * mark, and empty object sections. FinalMissionProperties gives the matching properties text with
 * the message as its description.
 */
#include "campaign_progression/final_mission.h"

#include <vector>

#include "app/main_form.h"
#include "campaign_data/text.h"
#include "mission_generation/mission_header.h"
#include "mission_generation/radio_marks.h"
#include "platform/text_file.h"

namespace {

constexpr int kLowestCloudHeight = 1000;
// The cloud height is kLowestCloudHeight plus form.Random(kCloudHeightRange).
constexpr int kCloudHeightRange = 500;

}  // namespace

std::string FinalMissionMapPath(const TMainForm& form) {
  // A dogfight server always flies Normandy on its base-option map.
  return MissionMapLoadPath({form.MapName, form.MapLoadPath, form.CampaignMonth,
                             form.PalmTrees.Checked,
                             form.Dogfight.Checked || form.NormandyBaseOption});
}

std::string FinalMissionText(TMainForm& form) {
  const SquadronEntry& player = form.SquadronTable[0];
  // The squadron name with "0" appended names the player, the wing, the flight section and its
  // "_Way" section.
  const std::string flight = player.SquadronName + "0";
  const std::vector<std::string> lines{
      "[MAIN]",
      "  MAP " + FinalMissionMapPath(form),
      "  TIME 12.0",
      "  CloudType " + IntToStr(form.CurrentConditions),
      "  CloudHeight " + IntToStr(kLowestCloudHeight + form.Random(kCloudHeightRange)),
      "  player " + flight,
      "  army " + player.SquadronArmy,
      "  playerNum 0",
      "[Wing]",
      "  " + flight,
      "[" + flight + "]",
      "  Planes 1",
      "  " + player.SquadronSkill,
      "  " + player.SquadronClass,
      "  " + player.SquadronFuel,
      "  weapons default",
      "[" + flight + "_Way]",
  };
  // The two waypoints carry the radio mark of the player's squadron, as every flight's do.
  const std::string waypoints = SetRadio(
      form, 0,
      "  NORMFLY 5000.00 5000.00 1000.0 300.0\r\n  NORMFLY 10000.00 10000.00 1000.0 300.0\r\n");
  const std::vector<std::string> empty_sections{"[Chiefs]", "[Stationary]",   "[NStationary]",
                                                "[Target]", "[StaticCamera]", "[Bridge]",
                                                "[House]"};
  return JoinLinesCrLf(lines) + waypoints + JoinLinesCrLf(empty_sections);
}

std::string FinalMissionProperties(const std::string& message) {
  // The "\\n" pairs stay as backslash-n characters in the text rather than becoming line breaks.
  return "Name Dynamic Mission\r\nShort Tavrek.\r\nDescription \\n\\n" + message;
}

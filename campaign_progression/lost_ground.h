#pragma once

#include <optional>
#include <string>

class TMainForm;

// Whether a side ("1" Allied, "2" Axis) has lost its battle on the ground: the enemy holds the
// side's zone and every key place the battle's end rules name for it. A zone fought over, or
// in nobody's hands, is not lost yet; a side without a zone on the map loses none. Answers the
// places the enemy holds, in words ("Kiyan, Shuri"); none while the side has not lost.
std::optional<std::string> GroundLost(TMainForm& form, const std::string& side);

// Whether a side left without airfields has lost its battle: only once the enemy holds every
// key place the battle's end rules name for it as well. Answers those places, in words (empty
// when the rules name none); none while the side has not lost.
std::optional<std::string> AirfieldsLost(TMainForm& form, const std::string& side);

// A key place that is no place of the map can never be taken: the side it is named for loses
// neither on the ground nor by its airfields, and every look says so in the run log, until the
// end rules name a place of the map.

// The run log's line of the loss that decides the battle: "Side 2 has lost its ground: side 1
// holds Kiyan, Shuri." (`what` is "ground" or "airfields", `held` what the look answered).
std::string BattleLostText(const std::string& side, const std::string& what,
                           const std::string& held);
// Logs that line.
void LogBattleLost(TMainForm& form, const std::string& side, const std::string& what,
                   const std::string& held);

#pragma once

#include <string>

class TMainForm;

// Whether a side ("1" Allied, "2" Axis) has lost its battle on the ground: the enemy holds the
// side's zone and every key place the battle's end rules name for it. A zone fought over, or
// in nobody's hands, is not lost yet; a side without a zone on the map loses none.
bool GroundLost(TMainForm& form, const std::string& side);

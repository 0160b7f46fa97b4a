#pragma once

#include <string>
#include <string_view>

class TMainForm;

// Dogfight ground objects and ship skill.

// Turns routed columns into static objects of the coming mission: every column in the dogfight
// mode, otherwise engaged artillery columns (which then stop moving) and armour out of fuel.
void DogfightColumns(TMainForm& form);
// Writes the chosen ship skill and rate of fire into ship columns and objects and saves both
// files.
void SetRoF(TMainForm& form);

// The ship skill chosen for side "1" or "2": "0" Rookie, "1" Average, "2" Veteran, "3" Ace.
std::string ShipSkill(const TMainForm& form, std::string_view side);
// The rate of fire chosen for a capital ship or for the other ships: the box's number, or its
// default when the box is empty.
inline constexpr std::string_view kDefaultRateOfFire = "10.0";
std::string RateOfFire(TMainForm& form, std::string_view ship_type);

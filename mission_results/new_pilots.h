#pragma once

#include <string>

class TMainForm;
struct PilotEntry;

// New pilots.

// Turns the roster slot into a newly posted pilot.
void NewPilotStats(TMainForm& form, int squadron, int slot);
// Rank code a new pilot in this slot starts with.
std::string StartRank(TMainForm& form, int squadron, int slot);
// Birth year of a new pilot of the slot's rank.
std::string GetBirthDate(TMainForm& form, int squadron, int slot);
// The record of a human pilot new to the campaign, of that name: marked "^", no victories,
// ground kills, sorties or medals, the default portrait, no nose art, born 1920 in a town not
// known. Rank, skin and seat are left as they are.
void StartHumanCareer(PilotEntry& pilot, const std::string& name);

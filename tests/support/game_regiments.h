#pragma once

#include <string>
#include <vector>

// The game knows a flight by a regiment code of its own list followed by the squadron digit and
// the flight digit ("USMC_VMF_311z" + "0" + "0"). These are the codes of that list which the
// shipped battles fly.

// The flights of a mission's "[Wing]" list whose name is no shipped regiment code followed by
// two digits.
std::vector<std::string> FlightsOfNoGameRegiment(const std::string& mission_text);

/*
 * Lists a mission's [Wing] flights whose names do not match the game's flight form: a shipped
 * regiment code followed by two digits.
 */
#include "tests/support/game_regiments.h"

#include <set>

#include "campaign_data/text.h"
#include "tests/support/mission_checker.h"

namespace {

const std::set<std::string>& ShippedRegimentCodes() {
  // Built once on first use and shared by every later call.
  static const std::set<std::string> kCodes{
      "USMC_VMF_311z", "USMC_VMF_323z", "USMC_VMSB_331z",     "USN_VR_2A",          "USN_VF_83A",
      "USN_VT_83A",    "USN_VPB_27A",   "USA_FG_318_FS_019z", "USA_BG_345_BS_498z", "USA_RS_082z",
      "IJA_F_C_18z",   "IJA_F_H_16z",   "IJA_F_S_101z",       "IJA_F_S_19z",        "IJA_F_S_20z",
      "IJA_F_S_60z",   "IJN_AG_201z",   "IJN_AG_252z",        "IJN_AG_343z",        "IJN_AG_701z",
      "IJN_AG_721z",   "IJN_AG_951z"};
  return kCodes;
}

}  // namespace

std::vector<std::string> FlightsOfNoGameRegiment(const std::string& mission_text) {
  std::vector<std::string> flights;
  for (const auto& row : ParseMission(mission_text).Rows("Wing")) {
    // Rows without fields name no flight.
    if (row.empty()) continue;
    const std::string& flight = row[0];
    const size_t size = flight.size();
    // "USMC_VMF_311z01" is known, since its last two characters are digits and "USMC_VMF_311z" is
    // listed. "USMC_VMF_311z1" is not, since "z" is no digit. A name of two characters or fewer
    // leaves no code and is never known.
    const bool known = size > 2 && IsDigit(flight[size - 1]) && IsDigit(flight[size - 2]) &&
                       ShippedRegimentCodes().count(flight.substr(0, size - 2)) > 0;
    if (!known) flights.push_back(flight);
  }
  return flights;
}

#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

// The owner ("1" Allied, "2" Japanese, "0" contested) of a location of the shipped sample's
// Okinawa map as the campaign starts: the Allied side west of the front centre Futema, the front
// centre and the open sea contested, everything else Japanese.
inline std::string SampleTerritoryOwner(std::string_view location) {
  static constexpr std::array<std::string_view, 16> kAllied = {"Motobu",
                                                               "Motobu_Ferry",
                                                               "Ie_Shima_Ferry",
                                                               "Ie_Shima_Airstrip",
                                                               "Nago",
                                                               "Yontan_Airfield",
                                                               "Hagushi_Beachhead",
                                                               "Hagushi",
                                                               "Bishi_River_Bridge",
                                                               "Kadena_Airfield",
                                                               "Kadena_Depot",
                                                               "Chatan",
                                                               "Kadena_Rail_Station",
                                                               "Hagushi_Harbor",
                                                               "Kerama_Seaplane_Base",
                                                               "East_China_Sea"};
  static constexpr std::array<std::string_view, 4> kContested = {"Futema", "Pacific_Ocean",
                                                                 "Nakagusuku_Bay", "Kiyan_Sea"};
  const auto among = [location](const auto& names) {
    return std::find(names.begin(), names.end(), location) != names.end();
  };
  if (among(kAllied)) return "1";
  if (among(kContested)) return "0";
  return "2";
}

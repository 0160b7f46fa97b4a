#pragma once

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/event_log_writer.h"
#include "tests/support/mission_checker.h"

namespace bench {

// A random flight of `lines` event lines over the mission's own aircraft, objects and columns;
// the player flies through it and lands. Only the Axis side's objects are hit, and never its fuel
// trucks or transport columns: the loss of those ends the sample's battle, and the campaign is to
// go on.
inline std::string FlownLog(const std::string& mission, const std::string& mission_path,
                            int lines) {
  EventLogWriter log(mission, mission_path, EventLogWriter::Clock::k24Hour, 8 * 3600);
  log.step = 1;
  std::mt19937 random(static_cast<unsigned>(lines));
  const auto pick = [&](size_t count) { return static_cast<size_t>(random() % count); };
  const std::string player = log.Aircraft(log.PlayerFlight(), 0);
  std::vector<std::string> aircraft;
  for (const std::string& flight : log.Flights()) {
    for (int n = 0;; ++n) {
      try {
        const std::string name = log.Aircraft(flight, n);
        if (name != player) aircraft.push_back(name);
      } catch (const std::invalid_argument&) {
        break;
      }
    }
  }
  std::vector<int> statics;
  for (const std::vector<std::string>& row : ParseMission(mission).Rows("NStationary")) {
    if (row.size() > 2 && row[2] == "2" && row[1].find("fuel") == std::string::npos) {
      statics.push_back(std::stoi(row[0]));
    }
  }
  std::vector<int> columns;
  for (const std::vector<std::string>& row : ParseMission(mission).Rows("Chiefs")) {
    if (row.size() > 2 && row[2] == "2" && row[1].find("Armor") != std::string::npos) {
      columns.push_back(std::stoi(row[0]));
    }
  }
  if (aircraft.empty()) throw std::runtime_error("the mission has no aircraft but the player's");
  const auto any = [&] { return aircraft[pick(aircraft.size())]; };
  const auto killer = [&] { return pick(10) == 0 ? player : any(); };
  log.Seat(player, "Player");
  for (int line = 2; line < lines; ++line) {
    switch (pick(8)) {
      case 0:
        log.ShotDown(any(), killer());
        break;
      case 1:
        log.Crashed(any());
        break;
      case 2:
        log.Damaged(any(), killer());
        break;
      case 3:
        log.Captured(any(), static_cast<int>(pick(2)));
        break;
      case 4:
        if (!statics.empty()) {
          log.StaticDestroyed(statics[pick(statics.size())], killer());
          break;
        }
        [[fallthrough]];
      case 5:
        if (!columns.empty()) {
          log.VehicleDestroyed(columns[pick(columns.size())], static_cast<int>(pick(4)), killer());
          break;
        }
        [[fallthrough]];
      default:
        log.Line(any() + " in flight at 1000.00 2000.00");
        break;
    }
  }
  log.Landed(player);
  return log.Text();
}

}  // namespace bench

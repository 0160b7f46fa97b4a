#pragma once

#include <string>
#include <string_view>

#include "campaign_data/short_text.h"
#include "mission_results/pilot_roster_table.h"
#include "platform/text_file.h"

// The pilot lines of the roster's files of squadron blocks (paints.tavrek, noseart.tavrek): each
// pilot's value after two blanks, ended by CR LF. Most pilots of a squadron hold the same skin and
// the same nose art, so a save and a check of these files mostly meet sixteen lines alike.

// The sixteen pilot lines of a block whose pilots all hold one value, put together once for each
// such value in turn.
class AlikeBlockLines {
 public:
  std::string_view Of(std::string_view value) {
    if (made_ && SameCharacters(value, value_)) return lines_;
    made_ = true;
    value_.assign(value);
    lines_.clear();
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      lines_.append("  ").append(value).append(kCrLf);
    }
    return lines_;
  }

 private:
  bool made_ = false;
  std::string value_;
  std::string lines_;
};

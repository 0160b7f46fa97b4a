#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "mission_results/name_tables.h"

class TMainForm;

// Rank and award names of a squadron's nation, promotions and medals, and which pilots' career
// events are posted.

// Fills RankAwardTable for the nation of the squadron (0: the player's squadron): the built-in
// names, replaced by the rank and award files of the nation's career folder in the game.
void RankAwardSetup(TMainForm& form, int squadron);
// RankAwardSetup for the squadrons of one walk over them, in which nothing changes the game's
// career files: the names a nation met before was given are taken as they were found, unless
// finding them logged something that a second look would log again. A look at the files leaves
// some names as they were (ranks 7 and 8 without a rank file that gives them, award 9): those
// stay as a look would leave them.
class RankAwardNames {
 public:
  RankAwardNames() = default;
  // The names held back are those of a nation kept here.
  RankAwardNames(const RankAwardNames&) = delete;
  RankAwardNames& operator=(const RankAwardNames&) = delete;
  RankAwardNames(RankAwardNames&&) = default;
  RankAwardNames& operator=(RankAwardNames&&) = default;

  void SetUp(TMainForm& form, int squadron);
  // SetUp for a walk that reads the names for few of its squadrons. Of a nation met before, the
  // names every look gives are held back until TakeHeldBack, which the walk calls before it
  // reads the names and at its end; the others, which a look leaves as it finds them, are taken
  // at once.
  void SetUpHoldingBack(TMainForm& form, int squadron);
  void TakeHeldBack(TMainForm& form);

 private:
  struct Found {
    RankAwardTableType names;
    std::array<bool, 10> ranks_given;  // the awards given are always 0 to 8
  };
  // Looks at the files of a nation not met before, and keeps what the look gave.
  void LookAtNation(TMainForm& form, std::string nation);

  std::map<std::string, Found, std::less<>> names_;  // by nation, upper case
  const Found* held_back_ = nullptr;                 // names not yet taken whole
};
// True when the career events of the pilot in the slot get posted: in an off-line career, all
// pilots of the player's squadron; on-line, human pilots while their ranks are being tracked.
bool PostInfo(TMainForm& form, int squadron, int slot);
// Promotes pilots by their sorties and decorates them by their victories and ground kills, and
// writes the lines of those posted into PromotionText and the Events label.
void AwardAwards(TMainForm& form);

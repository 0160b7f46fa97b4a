#pragma once

#include <optional>
#include <string>

class TMainForm;

// Seats the player in squadron 0 of the roster just read (off-line only), so that the squadron
// holds exactly one pilot marked "^" and he bears the player's name:
// - the name is the game's current pilot (`game_user`, from Users\all.ini), else the pilot the
//   roster marks as the player, else, in a roster made just now, the name PlayerName held
//   before, else the pilot of slot 15;
// - a pilot marked as the player is the player: the one bearing that name, else the last marked,
//   who takes the name, his career kept, while any other pilot bearing it (of his squadron too)
//   is given a new one; another marked as the player before flies on as a squadron pilot;
// - without a pilot so marked, a pilot of squadron 0 bearing that name is the player;
// - otherwise the player takes slot 15 with a career of his own, in place of its pilot.
// Every pilot that loses his place or his mark is named in the run log and, in a run with a
// window on a roster that was not made just now, in a message box.
void SeatPlayer(TMainForm& form, const std::optional<std::string>& game_user, bool roster_built);

// While it lives, a roster loaded seats the player the roster marks, by the name it gives him,
// whatever the game's current pilot: opening a campaign shows it as it stands, and the change of
// seat or name the game's pilot brings is made, and told in the run log, by the next operation
// that works on the campaign (Generate Mission, an editor). A roster made new takes the game's
// pilot all the same.
class HeldSeatChanges {
 public:
  explicit HeldSeatChanges(TMainForm& form);
  ~HeldSeatChanges();
  HeldSeatChanges(const HeldSeatChanges&) = delete;
  HeldSeatChanges& operator=(const HeldSeatChanges&) = delete;

 private:
  TMainForm& form_;
  bool held_before_;
};

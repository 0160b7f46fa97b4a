#pragma once

class TMainForm;

// The player's log book and career documents.

// Off-line only: the crew list and the log book in the game-side career folder, and the
// document index, aces, squadron, victory-condition and home-base sheets in the campaign folder.
// Throws when the game-side career folder cannot be found.
void LogBook(TMainForm& form);

// Off-line, after a flight was scored in a run that is not the game's debriefing run: the
// player's lines of the flight (PlayerLogText) close the log book's last entry, the one of
// the mission he flew, as the debriefing run closes it. Nothing is written without lines, or
// when the last entry holds its results already.
void AddFlightToLogBook(TMainForm& form);

// A career begun anew: the log book, when there is one, keeps only the date, plane and mission
// lines of its entries. Refuses, as every read of the log book does, one the campaign records
// as written that is gone, or one changed outside the program that does not read whole.
void KeepOnlyMissionHeadersInLogBook(TMainForm& form);

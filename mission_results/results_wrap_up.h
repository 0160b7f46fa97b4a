#pragma once

#include <optional>
#include <string>

class TMainForm;

// The end of a results pass that scored a block (or found no event log at all): the player's log
// book, replacements for the pilots lost from the player's squadron, promotions and medals, the
// debriefing, the events log, the campaign files, and the mark that the block is scored.

struct ScoredBlock {
  std::string stamp;                 // empty when there was no event log to read: nothing is marked
  std::optional<int> begin_seconds;  // the stamps of "Mission BEGIN" and "Mission END"
  std::optional<int> end_seconds;
};

void ResultsWrapUp(TMainForm& form, const ScoredBlock& block);

// The text of debriefing.txt for a debriefing body.
std::string DebriefingFileText(const TMainForm& form, const std::string& body);
// Writes debriefing.txt of the campaign folder, and the game's copy in its DGEN folder when the
// game has one.
void WriteDebriefingFile(const TMainForm& form, const std::string& text);

#pragma once

#include <optional>
#include <string>

class TMainForm;

// A mission block of the game's event log is scored once. The campaign keeps the stamp of the
// block it scored last in the section "[LogFileDate]" of its campaign.tavrek
// (campaign_kept_sections.h), which every program folder set to the campaign and game reads
// alike: that mark decides. The program folder's own mark, LogFileDate in its settings file
// (tavrek.ini), decides only for a campaign file without the section (one an older program
// wrote); the next rewrite of the record gives the file that mark (campaign_kept_sections.h).

enum class ScoredMark {
  kNone,
  kSettings,  // scored, as this program folder's settings say too
  kCampaign,  // scored, as the campaign says; this program folder did not score it
};

// Which mark says the block of `stamp` was scored; kNone when it is still to be scored. The
// campaign file's note of what scored its last block ([ScoredBy]) says so as well as its mark.
ScoredMark MarkHolding(TMainForm& form, const std::string& stamp);
// Sets both marks to the stamp: LogFileDate in memory, for the caller to save with the settings,
// and the campaign file's mark, written with the campaign's files.
void MarkScored(TMainForm& form, const std::string& stamp);
// The block of `stamp` was scored just now: both marks, and the campaign file's note of the
// operation that scored it (ScoringOperation) and the campaign's date then, for a later run that
// finds it scored to tell. The date is the campaign's, not the clock's: one seed still gives one
// campaign history, file for file.
void MarkScoredNow(TMainForm& form, const std::string& stamp);

// What scored a block and when, as the campaign file notes it.
struct ScoringNote {
  std::string operation;      // "the Squadron Editor"; empty when not known
  std::string campaign_date;  // "06/04/1945", the campaign's date when it was scored
};
// The note of the block of `stamp`; none when the campaign file notes another block, or none.
std::optional<ScoringNote> ScoringNoteOf(TMainForm& form, const std::string& stamp);
// The campaign's files are replaced by an import: its mark goes with them, and the record's next
// rewrite gives the new one the program folder's.
void ForgetCampaignScoredMark(TMainForm& form);

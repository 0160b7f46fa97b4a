#pragma once

#include <string>

class TMainForm;

// A mission block of the game's event log is scored once. Two marks say which block was scored
// last: LogFileDate in the settings file of the program folder (tavrek.ini), and the section
// "[LogFileDate]" of the campaign's own campaign.tavrek (campaign_kept_sections.h), which a
// second program folder set to the same campaign and game finds too. A block is scored only when
// neither mark holds its stamp.

enum class ScoredMark { kNone, kSettings, kCampaign };

// Which mark holds the stamp, the settings' first; kNone when neither does.
ScoredMark MarkHolding(TMainForm& form, const std::string& stamp);
// Sets both marks to the stamp: LogFileDate in memory, for the caller to save with the settings,
// and the campaign file's mark, written with the campaign's files.
void MarkScored(TMainForm& form, const std::string& stamp);

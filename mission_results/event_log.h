#pragma once

#include <string>

class TMainForm;

// The game's event log of the flown mission.

// Scores the last unscored mission block of the game's event log. The pass is all or nothing:
// the handlers change the tables in memory, the files are written when it wraps up, and a pass
// that fails puts every file back as it was (and the block is scored by the next pass).
void MasterLog(TMainForm& form);
// Finds the event-log file name from the game's configuration file; stops the run through
// ErrorTrap when the game writes no event log.
void SetLogFile(TMainForm& form);
// Why the game writes no event log, and what to do about it, with the path of the game's
// settings file and its game section as the file names it; empty when the settings name a log.
// Reads only.
std::string EventLogSetUpFault(const TMainForm& form);
// Copies the event log into the campaign and marks its missions as scored.
void SetLogDate(TMainForm& form);
// Where the game writes its event log, as the name found last or the game's configuration file
// gives it; empty when neither names one. Reads only.
std::string EventLogPath(const TMainForm& form);
// Whether the next scoring will take the event log's last flight, in a sentence for the user:
// scored already by the campaign's mark, not one of the campaign's missions, or to be scored.
// Reads only.
std::string LastFlightOutlook(TMainForm& form);

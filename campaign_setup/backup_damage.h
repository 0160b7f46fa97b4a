#pragma once

#include <string>
#include <vector>

#include "campaign_setup/backup_generations.h"

class TMainForm;

// Damage of the campaign files that backups must not take in, nor a restore bring back.

// The originals of the campaign's files that reads found damaged, kept beside them: a backup
// that holds one of them is let go rather than kept in the place of a good one, and not
// restored.
std::vector<DamagedOriginal> DamagedOriginals(const TMainForm& form);

// The first campaign file that is damaged as it stands, with what is wrong with it: a file
// missing that the campaign record counts records of, its text not whole or not clean
// (file_read_report.h), or the campaign record without a part that the program writes. Empty
// when none is.
std::string DamagedCampaignFile(TMainForm& form);

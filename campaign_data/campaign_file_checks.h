#pragma once

#include <string>

class TMainForm;

// Checks of campaign.tavrek's values beyond its layout (campaign_file_layout.h), each answering
// what is wrong in words ("[Records] holds \"Pilots=35x\", not a count"), the faults joined by
// "; ", or nothing when all is well.

// The sections the program alone writes (campaign_kept_sections.h), which hold what decides how
// much of the campaign is taken and whether a flight is scored: the mark of the flight scored
// last and its note, a stamp of the game's event log or nothing; each count of "[Records]" a
// count or nothing, its lines in their order (an older program wrote the first three, four or
// six of them, a campaign that records digests all seven); each line of "[Digests]" a size and a
// digest. A read checks these always: a value taken for "none" where damage hid it would score
// a flight twice or take a cut file whole.
std::string KeptSectionsDamage(TMainForm& form);

// The values a player or a campaign maker may set, as the program writes them: the end date a
// day of the calendar, the number of missions flown today, the time of day and the numbers of
// "[Mission]". A read checks these only in a file changed outside the program
// (campaign_digests.h); otherwise a value that does not read takes its default, as it always did.
std::string CampaignValuesDamage(TMainForm& form);

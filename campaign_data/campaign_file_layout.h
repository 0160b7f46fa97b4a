#pragma once

#include <string>

class TextLines;

// The parts of campaign.tavrek that the program writes every time it writes the file: its
// bracketed sections, each with its value lines, and the key lines of "[Mission]". A file that
// lacks one of them was not written whole (it was cut short, most likely), and a read of it
// would take defaults in the place of what it lost. Sections that later programs add beside
// these (campaign_kept_sections.h) are no part of them, so files written before those still
// read.

// What the lines lack of those parts, in words ("it ends at line 61 without the section
// [EndDate]"), or nothing when they hold them all.
std::string CampaignFileGaps(const TextLines& lines);

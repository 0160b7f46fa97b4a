#pragma once

#include <string>
#include <string_view>

class TextLines;

// The parts of campaign.tavrek that the program writes every time it writes the file: its
// bracketed sections, each with its value lines, and the key lines of "[Mission]". Sections that
// later programs add beside these (campaign_kept_sections.h) are no part of them, so files
// written before those still read.
//
// A file the program wrote lacks none of them; a file made by hand may hold only some (a
// "[Map]" and its value, say), the rest taking their defaults. The two are told apart by the
// file's first line: the program begins every file it writes with kCampaignFileMark, and
// before it began so, with "[Campaign]". A file that begins either way and lacks a part was
// not written whole (it was cut short, most likely), and a read of it would take defaults in
// the place of what it lost. A file that begins with the mark is also cut when its last line
// lacks its line end.
inline constexpr std::string_view kCampaignFileMark = "Tavrek campaign file";

// What the lines lack of those parts, in words ("it ends at line 61 without the section
// [EndDate]"), when they are the program's and do not hold them all; nothing otherwise.
std::string CampaignFileGaps(const TextLines& lines);

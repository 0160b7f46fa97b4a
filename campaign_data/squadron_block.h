#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/file_read_report.h"
#include "campaign_data/squadron_table.h"
#include "platform/text_file.h"

// The blocks of squadrons.tavrek, one per squadron, eight lines each:
//   [<SquadronName>]
//     Planes <available>/<max>-<minimum>+<per flight>
//     Skill <0..3>
//     Class air.<type>
//     Active True |Active False|Active Never AI True|AI False     (AI word from character 16)
//     <markings digit><skin file>   (or the weapons text in the oldest game edition)
//     <home base>
//     Radio|NoRadio

// The four numbers of a Planes line. Each is read from a window of two characters, so no count
// has more than two digits. The counts are views into the line, or into texts of the program's
// own for a count the line lacks: they last as long as the line does.
struct PlanesCounts {
  std::string_view available;
  std::string_view maximum;
  std::string_view minimum;  // "0" when the line has no "-"
  int per_flight = 0;        // 0 when the line has no "+"
};

// `line` is the trimmed Planes line ("Planes 8/16-4+2"). Throws ConversionError when the
// number after "+" is not a whole number.
PlanesCounts ParsePlanesLine(std::string_view line);

// A block as read, its texts normalised as the file's rules say. Each text is a view into the
// lines parsed, or into a text of the program's own where the rules replace what the file holds:
// a block is as good as the lines it was parsed from, and is copied into the squadron table
// field by field, with no text of its own made in between.
struct SquadronBlock {
  std::string_view name;
  PlanesCounts planes;
  std::string_view skill;
  std::string_view aircraft;
  std::string_view active;  // "Active True ", "Active False" or "Active Never"
  std::string_view ai;      // "AI True" or "AI False"
  std::string_view markings;
  std::string_view skin;
  bool names_skin = false;  // line 6 named a bitmap, as the skin layout writes it
  std::string_view base;
  std::string_view radio;
};

// Breaks the file into blocks. `coop_modes` is set when co-op mode or the co-op generator
// replacement is active; then "Active Never" survives and the player's squadron retains its
// flags. A final block truncated by end of file is dropped and reported in `report`, since
// its absent lines would produce a squadron full of empty texts. Throws ProgramError when a
// header names no squadron or there are more than `capacity` blocks, and ConversionError
// when a Planes line's "+" value is not a number; messages cite the offending line.
std::vector<SquadronBlock> ParseSquadronFile(const std::vector<std::string>& lines, bool coop_modes,
                                             int capacity, FileReadReport& report);
std::vector<SquadronBlock> ParseSquadronFile(const TextLines& lines, bool coop_modes, int capacity,
                                             FileReadReport& report);

// ParseSquadronFile, with the line each block starts on.
struct SquadronParse {
  std::vector<SquadronBlock> blocks;
  std::vector<std::size_t> header_lines;  // the 0-based line each block starts on
};
SquadronParse ParseSquadronBlocks(const TextLines& lines, bool coop_modes, int capacity,
                                  FileReadReport& report);

// The eight lines of a squadron's block, each ended by CR LF, added to the end of `text`.
// `skin_line`: line 6 holds the markings and skin (every edition but the oldest), otherwise the
// weapons.
void AppendSquadronBlock(std::string& text, const SquadronEntry& squadron, bool skin_line);

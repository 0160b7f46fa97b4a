#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "campaign_data/file_read_report.h"
#include "campaign_data/squadron_block.h"
#include "platform/text_file.h"

// A parse of squadrons.tavrek made again after a save changed part of the file. A block follows
// from its eight lines and the co-op choice alone, so a block whose lines are those of the block
// in the same place last time is that block again; a save mostly changes a few squadrons.

// A parse to take blocks from: the text it parsed (held, so that it lasts as long as the parse
// does), its blocks and the line each of them starts on. The parse again takes the blocks
// whole, as the room its own are made in.
struct EarlierSquadronParse {
  std::shared_ptr<const TextLines> text;
  bool coop_modes = false;
  std::vector<SquadronBlock> blocks;
  std::vector<std::size_t> header_lines;
};

struct SquadronParse {
  std::vector<SquadronBlock> blocks;
  std::vector<std::size_t> header_lines;  // the 0-based line each block starts on
  std::size_t blocks_taken = 0;           // of them, those found unchanged in the earlier parse
};

// ParseSquadronFile of `lines`, taking from `earlier` (when given, under the same co-op choice)
// the blocks whose lines are unchanged; gives what ParseSquadronFile would. `earlier` is left
// without blocks.
SquadronParse ParseSquadronFileAgain(const TextLines& lines, bool coop_modes, int capacity,
                                     FileReadReport& report, EarlierSquadronParse* earlier);

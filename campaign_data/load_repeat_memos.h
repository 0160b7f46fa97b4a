#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "campaign_data/record_counts.h"
#include "platform/text_file.h"

class TMainForm;

// What a load of a table made again within a pass takes from the loads before it, beyond the
// marks the form keeps for every reader (squadron_load_marks.h). Only the loaders know it.
struct LoadRepeatMemos {
  // Where a load of a file of squadron blocks (paints, nose art) left the pilots: the roster's
  // change count of each squadron (PilotRosterType::SquadronChanges) once its pilots held the
  // values of the load kept for the text `text`. A squadron whose count is the same at the next
  // load was not reached for a change since, so its pilots still hold those values.
  // The texts are held, not only pointed at, so that a text read later can never take the
  // address of one these notes are about.
  struct BlocksLeft {
    std::shared_ptr<const TextLines> text;
    std::vector<std::uint64_t> squadron_changes;
  };
  std::map<RecordFile, BlocksLeft> blocks_left;

  // The line each block of the last parse of squadrons.tavrek (SquadronFileParse) starts on, for
  // the parse of the text `squadron_text`.
  std::shared_ptr<const TextLines> squadron_text;
  std::vector<std::size_t> squadron_header_lines;
};

// The form's memos, made at the first call.
LoadRepeatMemos& RepeatMemos(TMainForm& form);

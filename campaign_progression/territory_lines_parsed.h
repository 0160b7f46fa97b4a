#pragma once

#include <memory>
#include <vector>

#include "campaign_progression/territory_file.h"
#include "platform/text_file.h"

// The lines of territory.tavrek as the last read parsed them. A pass reads the file several
// times, mostly unchanged in between: a read of the same bytes takes the records parsed before
// instead of parsing every line again. A record follows from its line alone.
struct TerritoryLinesParsed {
  // The lines parsed, while the read cache (or anyone else) still holds them; the records view
  // them, and are no answer once they are gone. Lines no one holds are not kept alive for a
  // comparison that a read of changed bytes would not need.
  std::weak_ptr<const TextLines> text;
  // The records of the first lines of `text`, each parsed whole; a read that needs more lines
  // parses them on from here.
  std::vector<TerritoryRecord> records;
};

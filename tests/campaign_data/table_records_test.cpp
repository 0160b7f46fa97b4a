#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "campaign_data/column_table.h"
#include "campaign_data/location_table.h"
#include "campaign_data/position_text.h"
#include "campaign_data/short_text.h"
#include "campaign_data/squadron_table.h"
#include "campaign_data/stationary_table.h"
#include "mission_results/pilot_roster_table.h"

namespace {

// The tables of places, static objects and columns hold tens of thousands of records on a large
// map, and every byte of a record is memory touched. Their texts are mostly a letter, a digit, a
// name or a position: each is kept in a field of 16 bytes, a longer one in a block of its own
// size, so that a record is not several times the size of what it holds; a static object's line
// and position, read where its file's text holds them, take 16 bytes more each and no block. The
// roster's pilots, some seventeen thousand on a large map, keep their codes, counts and birth year
// (a character to four each) in a word each, as the columns keep their sides, places and state
// letters and the squadrons their counts, codes and the legs of a mission most of them do not fly.
TEST(TableRecords, AreAboutAsBigAsTheTextsAndNumbersTheyHold) {
  struct Budget {
    const char* record;
    std::size_t size;
    std::size_t texts;
    std::size_t other_bytes;  // numbers, flags, texts of one word and the route of a column
  };
  const Budget budgets[] = {
      // Four texts and a position of up to 23 characters, the route files' 19 kept in place.
      {"LocationEntry", sizeof(LocationEntry), 4, sizeof(PositionText) + 40},
      {"StationaryEntry", sizeof(StationaryEntry), 5, 8 + 2 * 16},
      {"ColumnEntry", sizeof(ColumnEntry), 3, 13 * sizeof(TinyText) + 32},
      // Thirteen numbers, each of which may stand alone between texts aligned to a word.
      {"SquadronEntry", sizeof(SquadronEntry), 20, 33 * sizeof(TinyText) + 13 * sizeof(void*)},
      {"PilotEntry", sizeof(PilotEntry), 5, 8 * sizeof(std::uint64_t)},
  };
  for (const Budget& budget : budgets) {
    EXPECT_LE(budget.size, budget.texts * sizeof(ShortText) + budget.other_bytes) << budget.record;
  }
}

}  // namespace

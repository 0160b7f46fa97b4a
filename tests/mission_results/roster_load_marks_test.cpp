#include "mission_results/roster_load_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> ValuesOf(const PilotBlockValues& values) {
  std::vector<std::string> read;
  for (size_t slot = 0; slot < values.size(); ++slot) read.emplace_back(values[slot]);
  return read;
}

// Every slot reads back the value it was given, whether it repeats the slot before, returns to
// one given further back, is empty or is a part of another value.
TEST(PilotBlockValues, EachSlotReadsBackItsValue) {
  const std::vector<std::vector<std::string>> loads = {
      {"1default.bmp", "1default.bmp", "1default.bmp"},
      {"None", "ace.bmp", "None", "ace.bmp", "ace.bmp", "None"},
      {"", "0a.bmp", "", "", "0a.bmp"},
      {"0a.bmp", "0a", "0a.bmp0", "0", "0a.bmp"},
      {"", ""},
      {},
  };
  PilotBlockValues values;
  // One object through every load: each load keeps nothing of the one before.
  for (const std::vector<std::string>& load : loads) {
    values.Restart(load.size());
    for (const std::string& value : load) values.Append(value);
    EXPECT_EQ(ValuesOf(values), load);
  }
}

}  // namespace

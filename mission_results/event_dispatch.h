#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "mission_results/event_line_marks.h"

class TMainForm;

// The table that hands each prepared event-log line to its handlers. Rows are tested in order
// and one line can reach several rows. The seats-and-victories pass reads rows of pass 3, the
// damage pass rows of pass 4, and the killed-and-captured pass, which runs after every other
// event of the block, rows of pass 5.

struct EventRow {
  int pass;
  const char* handles;  // what the row's handlers score
  // Marks of which every line the row takes holds at least one (EventLineMarks::SetOf), so that
  // a pass can pass over the lines none of its rows would take.
  std::uint32_t takes_one_of;
  // Whether the row takes the prepared line, known by its marks, in this reader mode with the
  // form's options.
  bool (*applies)(const TMainForm& form, const EventLineMarks& line, const std::string& mode);
  void (*score)(TMainForm& form, std::string_view line, const std::string& mode);
};

std::span<const EventRow> EventRows();
// The rows of the pass, in the table's order.
std::span<const EventRow> EventRowsOfPass(int pass);

// Whether any row of the pass might take a line with these marks; false for lines it would
// hand to none.
bool PassMayTake(int pass, const EventLineMarks& marks);
// The marks of which a line the pass may take holds one (none for a pass of no rows): asked
// once for a pass that walks many lines.
std::uint32_t MarksThePassTakes(int pass);

// Hands the prepared line to every row of the pass that takes it. A line holding a text where
// a number must stand is skipped with a run-log line; the rest of the pass goes on.
void DispatchEventLine(TMainForm& form, int pass, std::string_view line, const std::string& mode);
// The same for a line whose marks were found already.
void DispatchEventLine(TMainForm& form, int pass, std::string_view line,
                       const EventLineMarks& marks, const std::string& mode);

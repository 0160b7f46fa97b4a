/*
 * Routes each line of the mission event log to the scoring routines through a table of rows. Each
 * row holds a pass number, a name, the marks of which a line must hold one, a test and a scoring
 * action. kRowsOfPass and kMarksOfPass are worked out from the table at compile time, so a pass
 * walks only its own rows and drops a line holding none of its marks. DispatchEventLine runs every
 * row of the pass that accepts the line, so one line may be scored more than once, and turns a
 * ConversionError into a logged, skipped line.
 */
#include "mission_results/event_dispatch.h"

#include <array>

#include "app/main_form.h"
#include "campaign_progression/territory_capture.h"
#include "mission_results/air_losses.h"
#include "mission_results/air_victories.h"
#include "mission_results/bail_outs.h"
#include "mission_results/bridges.h"
#include "mission_results/column_kills.h"
#include "mission_results/event_text.h"
#include "mission_results/ground_kills.h"
#include "mission_results/killed_captured.h"
#include "mission_results/seat_assignment.h"
#include "platform/errors.h"

namespace {

using Line = std::string_view;
using Mode = const std::string&;
using Marks = const EventLineMarks&;

// The reader modes the rows ask for; every line asks, so they are compared as views.
constexpr std::string_view kStandard = "Standard";
constexpr std::string_view kAcesDogfight = "AcesDogfight";

// The off-line player's own seat: the game writes him as "Player".
bool PlayerSeat(Marks line) {
  return line.Has(EventMark::kPlayerSeat);
}
bool PilotSeat(Marks line) {
  return line.Has(EventMark::kPilotSeat);
}
// A seat line carries a name its pilot chose: what the name holds reaches no other row.
bool EventLine(Marks line) {
  return !line.Has(EventMark::kSeatOccupied);
}
bool Online(const TMainForm& form) {
  return form.Coop.Checked || form.Dogfight.Checked;
}
// Lines naming a bridge, a static object or a column chief; the crash rows skip them.
bool NamesGroundObject(Marks line) {
  return line.Has(EventMark::kBridge) || line.Has(EventMark::kStatic) ||
         line.Has(EventMark::kChief);
}

// Within a pass, table order is the order in which rows score a line.
constexpr std::array<EventRow, 16> kRows = {{
    {3, "dogfight pilot seat", EventLineMarks::SetOf({EventMark::kPilotSeat}),
     [](const TMainForm&, Marks line, Mode mode) {
       // Dogfight seats are taken only in the AcesDogfight mode and never for the off-line
       // player's seat.
       return PilotSeat(line) && mode == kAcesDogfight && !PlayerSeat(line);
     },
     [](TMainForm& form, Line line, Mode) { DogFightSeat(form, line); }},
    {3, "co-op pilot seat", EventLineMarks::SetOf({EventMark::kPilotSeat}),
     [](const TMainForm& form, Marks line, Mode mode) {
       // Co-op pilot seats in the Standard mode; the off-line player's seat below goes to the same
       // StandardSeat.
       return PilotSeat(line) && mode == kStandard && !PlayerSeat(line) && form.Coop.Checked;
     },
     [](TMainForm& form, Line line, Mode) { StandardSeat(form, line); }},
    {3, "co-op crew seat", EventLineMarks::SetOf({EventMark::kSeatOccupied}),
     [](const TMainForm& form, Marks line, Mode mode) {
       // Crew seats other than a pilot's, for co-op only.
       return line.Has(EventMark::kSeatOccupied) && !PilotSeat(line) && mode == kStandard &&
              !PlayerSeat(line) && form.Coop.Checked;
     },
     [](TMainForm& form, Line line, Mode) { CoopCrewSeat(form, line); }},
    {3, "off-line player's seat", EventLineMarks::SetOf({EventMark::kPlayerSeat}),
     [](const TMainForm& form, Marks line, Mode mode) {
       // With co-op or dogfight checked, this row declines the player's seat.
       return PlayerSeat(line) && mode == kStandard && !Online(form);
     },
     [](TMainForm& form, Line line, Mode) { StandardSeat(form, line); }},
    {3, "dogfight aircraft shot down", EventLineMarks::SetOf({EventMark::kShotDown}),
     [](const TMainForm& form, Marks line, Mode mode) {
       return EventLine(line) && line.Has(EventMark::kShotDown) && mode == kAcesDogfight &&
              form.Dogfight.Checked;
     },
     [](TMainForm& form, Line line, Mode) {
       // The victim that DogFightShotDown finds is handed to DogFightAirKill.
       DogFightAirKill(form, line, DogFightShotDown(form, line));
     }},
    {3, "dogfight aircraft crashed", EventLineMarks::SetOf({EventMark::kCrashed}),
     [](const TMainForm& form, Marks line, Mode mode) {
       return EventLine(line) && line.Has(EventMark::kCrashed) && form.Dogfight.Checked &&
              mode == kAcesDogfight && !NamesGroundObject(line);
     },
     [](TMainForm& form, Line line, Mode) { DogFightCrash(form, line); }},
    {3, "aircraft shot down", EventLineMarks::SetOf({EventMark::kShotDown}),
     [](const TMainForm&, Marks line, Mode mode) {
       return EventLine(line) && line.Has(EventMark::kShotDown) && mode == kStandard;
     },
     [](TMainForm& form, Line line, Mode) {
       StandardAirKill(form, line, StandardShotDownVictim(form, line));
     }},
    {3, "aircraft crashed", EventLineMarks::SetOf({EventMark::kCrashed}),
     [](const TMainForm&, Marks line, Mode mode) {
       return EventLine(line) && line.Has(EventMark::kCrashed) && mode == kStandard &&
              !NamesGroundObject(line);
     },
     [](TMainForm& form, Line line, Mode) { StandardCrash(form, line); }},
    {3, "static object destroyed", EventLineMarks::SetOf({EventMark::kStaticDestroyed}),
     [](const TMainForm&, Marks line, Mode) {
       return EventLine(line) && line.Has(EventMark::kStaticDestroyed);
     },
     [](TMainForm& form, Line line, Mode mode) {
       // A static object already destroyed earlier in the mission gives no second ground kill; any
       // other result records one with no sunk ship.
       if (StaticDestroyed(form, line) != StaticKill::kAlreadyDestroyed) {
         RecordGroundKill(form, line, mode, std::string());
       }
     }},
    {3, "bail-out", EventLineMarks::SetOf({EventMark::kBailedOut}),
     [](const TMainForm&, Marks line, Mode) {
       // Lines also marked kBailedOutSafely are not scored here.
       return EventLine(line) && line.Has(EventMark::kBailedOut) &&
              !line.Has(EventMark::kBailedOutSafely);
     },
     [](TMainForm& form, Line line, Mode mode) { BailOut(form, line, mode); }},
    {3, "column vehicle destroyed", EventLineMarks::SetOf({EventMark::kNamesChief}),
     [](const TMainForm&, Marks line, Mode) {
       // Picked by kNamesChief alone but needing kDestroyed too, so a chief line without that mark
       // is passed over at this test.
       return EventLine(line) && line.Has(EventMark::kDestroyed) &&
              line.Has(EventMark::kNamesChief);
     },
     [](TMainForm& form, Line line, Mode mode) {
       const ColumnKill kill = ColumnDestroyed(form, line);
       // A vehicle already destroyed in this mission records nothing; one of no column still
       // counts, without an army.
       if (!kill.counted) return;
       if (kill.column_army) {
         RecordGroundKill(form, line, mode, kill.sunk_ship, *kill.column_army);
       } else {
         RecordGroundKill(form, line, mode, kill.sunk_ship);
       }
     }},
    {3, "bridge destroyed", EventLineMarks::SetOf({EventMark::kNamesBridge}),
     [](const TMainForm&, Marks line, Mode) {
       return EventLine(line) && line.Has(EventMark::kDestroyed) &&
              line.Has(EventMark::kNamesBridge);
     },
     [](TMainForm& form, Line line, Mode mode) { BridgeDestroyed(form, line, mode); }},
    {4, "aircraft damaged", EventLineMarks::SetOf({EventMark::kDamagedBy, EventMark::kDamagedOn}),
     [](const TMainForm&, Marks line, Mode mode) {
       return EventLine(line) &&
              (line.Has(EventMark::kDamagedBy) || line.Has(EventMark::kDamagedOn)) &&
              mode == kStandard;
     },
     [](TMainForm& form, Line line, Mode) { StandardDamaged(form, line); }},
    {4, "paratroopers landed", EventLineMarks::SetOf({EventMark::kParatroopsCaptured}),
     [](const TMainForm&, Marks line, Mode) {
       return EventLine(line) && line.Has(EventMark::kParatroopsCaptured);
     },
     [](TMainForm& form, Line line, Mode) { ParatroopCapture(form, std::string(line), "Para"); }},
    {4, "glider landed", EventLineMarks::SetOf({EventMark::kGliderCaptured}),
     [](const TMainForm&, Marks line, Mode mode) {
       return EventLine(line) && line.Has(EventMark::kGliderCaptured) && mode == kStandard;
     },
     [](TMainForm& form, Line line, Mode) { GliderLanding(form, line); }},
    {5, "airman killed or captured",
     EventLineMarks::SetOf({EventMark::kKilled, EventMark::kCaptured}),
     [](const TMainForm&, Marks line, Mode) {
       return EventLine(line) && (line.Has(EventMark::kKilled) || line.Has(EventMark::kCaptured));
     },
     [](TMainForm& form, Line line, Mode mode) { RecordMIA(form, line, mode); }},
}};

// Each pass's rows stand together in the table, so a pass walks only its own.
struct PassRows {
  size_t first = 0;
  size_t end = 0;
};
constexpr int kPasses = 6;  // passes are numbered from 0; the table uses 3 to 5

constexpr auto kRowsOfPass = [] {
  std::array<PassRows, kPasses> passes{};
  for (size_t r = 0; r < kRows.size(); ++r) {
    // A row's pass at or beyond kPasses would index past the array, which constant evaluation
    // rejects.
    PassRows& rows = passes[static_cast<size_t>(kRows[r].pass)];
    // first == end means no row of this pass has been seen; a later row of it must follow the last
    // one directly, or the throw stops compilation. The table gives pass 3 rows 0 to 11, pass 4
    // rows 12 to 14 and pass 5 row 15.
    if (rows.first == rows.end) {
      rows.first = r;
    } else if (rows.end != r) {
      throw "the rows of a pass are not together in the table";
    }
    rows.end = r + 1;
  }
  return passes;
}();

// The marks of which a line some row of the pass takes holds one.
constexpr auto kMarksOfPass = [] {
  std::array<std::uint32_t, kPasses> marks{};
  // The OR of the marks of every row in the pass: a line holding none of them can match no row.
  for (const EventRow& row : kRows) marks[static_cast<size_t>(row.pass)] |= row.takes_one_of;
  return marks;
}();

}  // namespace

std::span<const EventRow> EventRows() {
  return kRows;
}

std::span<const EventRow> EventRowsOfPass(int pass) {
  // Passes 0 to 2 hold no rows and give an empty span, as does any number out of range.
  if (pass < 0 || pass >= kPasses) return {};
  const PassRows& rows = kRowsOfPass[static_cast<size_t>(pass)];
  return std::span<const EventRow>(kRows).subspan(rows.first, rows.end - rows.first);
}

std::uint32_t MarksThePassTakes(int pass) {
  // Out of range gives 0, so PassMayTake refuses every line.
  return pass >= 0 && pass < kPasses ? kMarksOfPass[static_cast<size_t>(pass)] : 0;
}

bool PassMayTake(int pass, const EventLineMarks& marks) {
  return marks.HasAnyOf(MarksThePassTakes(pass));
}

void DispatchEventLine(TMainForm& form, int pass, std::string_view line,
                       const EventLineMarks& marks, const std::string& mode) {
  // Most lines hold no mark any row of the pass asks for (the "in flight" lines, a quarter of a
  // log, hold none at all).
  if (!PassMayTake(pass, marks)) return;
  try {
    // Each accepting row scores the line in turn, so the table order decides which scoring sees
    // the tables first.
    for (const EventRow& row : EventRowsOfPass(pass)) {
      // A row takes no line that holds none of its marks: such a line passes it by unasked.
      if (marks.HasAnyOf(row.takes_one_of) && row.applies(form, marks, mode)) {
        row.score(form, line, mode);
      }
    }
  } catch (const ConversionError& error) {
    // The try wraps the whole walk, so a throw also skips the remaining rows for this line; later
    // lines go on as usual.
    LogEventLineProblem(form, std::string("Event-log line skipped (") + error.what() + ")", line);
  }
}

void DispatchEventLine(TMainForm& form, int pass, std::string_view line, const std::string& mode) {
  // Works the marks out of the line when the caller has none ready.
  DispatchEventLine(form, pass, line, EventLineMarks(line), mode);
}

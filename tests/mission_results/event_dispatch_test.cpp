// The table from line to handlers.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "mission_results/event_dispatch.h"
#include "tests/mission_results/results_campaign.h"

namespace {

// The three option settings a case can run under: each sets the form's Coop and Dogfight check
// boxes from it, and kOffLine leaves both unchecked.
enum class Options { kOffLine, kCoop, kDogfight };

// One event line tried in one pass, reader mode and option setting, with the handles names of the
// rows expected to take it, listed in the table's order because RowsTaking keeps that order.
struct RowCase {
  const char* line;
  int pass;
  const char* mode;
  Options options;
  std::vector<std::string> rows;
};

// Walks the whole table in its order and keeps each row whose pass is the case's pass and whose
// applies accepts the form, the line's marks and the mode, so the result can be compared with the
// expected list as an ordered vector.
std::vector<std::string> RowsTaking(const TMainForm& form, const RowCase& c) {
  std::vector<std::string> rows;
  for (const EventRow& row : EventRows()) {
    if (row.pass == c.pass && row.applies(form, EventLineMarks(c.line), c.mode)) {
      rows.push_back(row.handles);
    }
  }
  return rows;
}

// The cases pair near lines: a seat taken by "Player" reaches the off-line player's seat only
// off-line, "Player One" reaches the co-op pilot seat, "Anne Playerson" reaches nothing; the same
// "damaged by" line is taken in pass 4 but not in pass 3; "(255) was captured" goes to
// paratroopers in pass 4 and to killed or captured in pass 5.
TEST(EventDispatch, EachLineReachesTheRowsOfItsTokensModeAndOptions) {
  const RowCase cases[] = {
      {"r01000(0) seat occupied by Player at 1.00 2.00",
       3,
       "Standard",
       Options::kOffLine,
       {"off-line player's seat"}},
      {"r01000(0) seat occupied by Player at 1.00 2.00", 3, "Standard", Options::kCoop, {}},
      {"r01000(0) seat occupied by Player One at 1.00 2.00",
       3,
       "Standard",
       Options::kCoop,
       {"co-op pilot seat"}},
      {"r01000(0) seat occupied by Anne Playerson at 1.00 2.00",
       3,
       "Standard",
       Options::kOffLine,
       {}},
      {"r01000(1) seat occupied by Jim Brown at 1.00 2.00",
       3,
       "Standard",
       Options::kCoop,
       {"co-op crew seat"}},
      {"r01000(0) seat occupied by g01000 shot down by r01000 at 1.00 2.00",
       3,
       "Standard",
       Options::kCoop,
       {"co-op pilot seat"}},
      {"r01000(0) seat occupied by Bob was killed at 1.00 2.00", 5, "Standard", Options::kCoop, {}},
      {"Bob:A6M5(0) seat occupied by Bob at 1.00 2.00",
       3,
       "AcesDogfight",
       Options::kDogfight,
       {"dogfight pilot seat"}},
      {"r01000 shot down by g01000 at 1.00 2.00",
       3,
       "Standard",
       Options::kOffLine,
       {"aircraft shot down"}},
      {"Bob:A6M5 shot down by Al:F4U1C at 1.00 2.00",
       3,
       "AcesDogfight",
       Options::kDogfight,
       {"dogfight aircraft shot down"}},
      {"Bob:A6M5 shot down by Al:F4U1C at 1.00 2.00", 3, "Dogfight", Options::kDogfight, {}},
      {"r01000 crashed at 1.00 2.00", 3, "Standard", Options::kOffLine, {"aircraft crashed"}},
      {"3_Chief2 crashed at 1.00 2.00", 3, "Standard", Options::kOffLine, {}},
      {"r01000 crashed at Bridge 4", 3, "Standard", Options::kOffLine, {}},
      {"Bob:A6M5 crashed at 1.00 2.00",
       3,
       "AcesDogfight",
       Options::kDogfight,
       {"dogfight aircraft crashed"}},
      {"12_Static destroyed by r01000 at 1.00 2.00",
       3,
       "Dogfight",
       Options::kDogfight,
       {"static object destroyed"}},
      {"3_Chief2 destroyed by r01000 at 1.00 2.00",
       3,
       "Standard",
       Options::kOffLine,
       {"column vehicle destroyed"}},
      {"Bridge12 destroyed by r01000 at 1.00 2.00",
       3,
       "Standard",
       Options::kOffLine,
       {"bridge destroyed"}},
      {"r01000(0) bailed out at 1.00 2.00", 3, "Standard", Options::kOffLine, {"bail-out"}},
      {"r01000(0) successfully bailed out at 1.00 2.00", 3, "Standard", Options::kOffLine, {}},
      {"r01000 damaged by g01000 at 1.00 2.00",
       4,
       "Standard",
       Options::kOffLine,
       {"aircraft damaged"}},
      {"r01000 damaged on the ground at 1.00 2.00",
       4,
       "Standard",
       Options::kOffLine,
       {"aircraft damaged"}},
      {"r01000 damaged by g01000 at 1.00 2.00", 3, "Standard", Options::kOffLine, {}},
      {"tr0211(255) was captured at 1.00 2.00",
       4,
       "Standard",
       Options::kOffLine,
       {"paratroopers landed"}},
      {"tr0211(255) was captured at 1.00 2.00",
       5,
       "Standard",
       Options::kOffLine,
       {"airman killed or captured"}},
      {"tr0210(0) was captured at 1.00 2.00", 4, "Standard", Options::kOffLine, {"glider landed"}},
      {"r01000(0) was killed at 1.00 2.00",
       5,
       "AcesDogfight",
       Options::kDogfight,
       {"airman killed or captured"}},
  };
  // One campaign form serves every case, so only the two check boxes change between cases.
  ResultsCampaign campaign;
  TMainForm& form = campaign.form();
  for (const RowCase& c : cases) {
    // Both boxes are set on every case, since a box left over from the case before would change
    // which rows apply.
    form.Coop.Checked = c.options == Options::kCoop;
    form.Dogfight.Checked = c.options == Options::kDogfight;
    EXPECT_EQ(RowsTaking(form, c), c.rows)
        << c.line << " (pass " << c.pass << ", " << c.mode << ")";
  }
}

// A line holding none of the marked texts is handed to no row at all.
TEST(EventDispatch, ALineWithoutMarksReachesNoRowInAnyPassModeOrOptions) {
  // A line naming an aircraft and a verb that is no marked text, so no mark is set.
  const std::string line = "r01000 in flight at 1.00 2.00";
  const EventLineMarks marks(line);
  EXPECT_TRUE(marks.None());
  // The contrast: "landed at" marks nothing either, but the object name "Bridge" is a mark
  // wherever it stands, so this line is not without marks.
  EXPECT_FALSE(EventLineMarks("r01000 landed at Bridge 4").None());
  ResultsCampaign campaign;
  TMainForm& form = campaign.form();
  // The row's pass is not checked here: no row of any pass, in any of the nine option and mode
  // pairs, may take the unmarked line.
  for (const Options options : {Options::kOffLine, Options::kCoop, Options::kDogfight}) {
    form.Coop.Checked = options == Options::kCoop;
    form.Dogfight.Checked = options == Options::kDogfight;
    for (const std::string mode : {"Standard", "AcesDogfight", "Dogfight"}) {
      for (const EventRow& row : EventRows()) {
        EXPECT_FALSE(row.applies(form, marks, mode)) << row.handles << " in " << mode;
      }
    }
  }
}

// A pass passes over the lines that hold none of the marks its rows name, so a row must take
// no line outside its marks. Lines joining two of the texts the rows look for, in every mode and
// with every option, are tried on every row.
TEST(EventDispatch, NoRowTakesALineOutsideTheMarksItNames) {
  // The empty first text lets each text stand alone in a line; the others are the texts the rows
  // look for, with near misses such as "landed at" and "successfully" after "bailed out at".
  const std::vector<std::string> texts = {"",
                                          "(0) seat occupied by Player at",
                                          "(0) seat occupied by Bob at",
                                          "(1) seat occupied by Jim at",
                                          "shot down by r01001 at",
                                          "crashed at",
                                          "Static destroyed by r01000 at",
                                          "destroyed by r01000 at",
                                          "bailed out at",
                                          "bailed out at 1.00 2.00 successfully",
                                          "damaged by r01001 at",
                                          "damaged on the ground at",
                                          "(255) was captured at",
                                          "10(0) was captured at",
                                          "(0) was killed at",
                                          "(0) was captured at",
                                          "landed at"};
  // An aircraft id and object names holding "Chief", "Bridge" and "Static", the texts of the
  // object marks.
  const std::vector<std::string> actors = {"r01000", "3_Chief2", "Bridge12", "7_Static"};
  ResultsCampaign campaign;
  TMainForm& form = campaign.form();
  std::set<std::string> rows_taking;
  for (const std::string& actor : actors) {
    for (const std::string& first : texts) {
      for (const std::string& second : texts) {
        // The actor is joined with no blank, so "r01000" + "(0) seat occupied by Player at" + " "
        // + "" gives "r01000(0) seat occupied by Player at  1.00 2.00"; 4 actors by 17 by 17 texts
        // make 1156 lines.
        const std::string line = actor + first + " " + second + " 1.00 2.00";
        const EventLineMarks marks(line);
        for (const Options options : {Options::kOffLine, Options::kCoop, Options::kDogfight}) {
          form.Coop.Checked = options == Options::kCoop;
          form.Dogfight.Checked = options == Options::kDogfight;
          for (const std::string mode : {"Standard", "AcesDogfight", "Dogfight"}) {
            for (const EventRow& row : EventRows()) {
              if (!row.applies(form, marks, mode)) continue;
              rows_taking.insert(row.handles);
              // A row that applies must find one of the marks it names in the line, and its own
              // pass must not skip the line; either failing would mean the pass could pass over a
              // line the row would take.
              EXPECT_TRUE(marks.HasAnyOf(row.takes_one_of)) << row.handles << ": " << line;
              EXPECT_TRUE(PassMayTake(row.pass, marks)) << row.handles << ": " << line;
            }
          }
        }
      }
    }
  }
  // Every row took some of the lines.
  EXPECT_EQ(rows_taking.size(), EventRows().size());
  // The skipping seen from the other side: pass 3 skips a damaged line, pass 4 a shot-down line
  // and pass 9 a killed line.
  EXPECT_FALSE(PassMayTake(3, EventLineMarks("r01000 damaged by r01001 at 1.00 2.00")));
  EXPECT_FALSE(PassMayTake(4, EventLineMarks("r01000 shot down by r01001 at 1.00 2.00")));
  EXPECT_FALSE(PassMayTake(9, EventLineMarks("r01000(0) was killed at 1.00 2.00")));
}

TEST(EventDispatch, EachPassWalksItsOwnRowsOfTheTableInTheirOrder) {
  // Passes -1 to 7 are tried; EventRowsOfPass must give exactly the rows whose pass field matches,
  // in table order, and a pass with no rows gives an empty list on both sides.
  for (int pass = -1; pass <= 7; ++pass) {
    std::vector<std::string> listed;
    for (const EventRow& row : EventRows()) {
      if (row.pass == pass) listed.push_back(row.handles);
    }
    std::vector<std::string> walked;
    for (const EventRow& row : EventRowsOfPass(pass)) walked.push_back(row.handles);
    EXPECT_EQ(walked, listed) << "pass " << pass;
  }
}

// The killer's id ends in 002, flight digit 0 and aircraft digit 2, which the slot rule reads as
// slot 2, the pilot whose kills hold "lots"; the unit's "ten" is the other text where a number is
// read.
TEST(EventDispatch, ALineHoldingTextWhereANumberMustStandIsSkippedAndTheRestGoesOn) {
  ResultsCampaign campaign;
  TMainForm& form = campaign.form();
  campaign.Pilot(0, 2).RosterKills = "lots";
  campaign.Unit(2).PlanesFlight = "ten";
  DispatchEventLine(form, 3, "IJN_S_252000 shot down by USMC_VMF_311z002 at 1.00 2.00", "Standard");
  // The line is given up with a note in the error text rather than ending the dispatch.
  EXPECT_NE(form.ErrorText.find("Event-log line skipped"), std::string::npos);
  // The unit's text is left as it stood, so the skipped line wrote nothing back to it.
  EXPECT_EQ(campaign.Unit(2).PlanesFlight, "ten");
  // The next line, for slot 3 whose kills read as a number, is still counted: skipping one line
  // stops nothing after it.
  DispatchEventLine(form, 3, "IJN_S_253001 shot down by USMC_VMF_311z003 at 1.00 2.00", "Standard");
  EXPECT_EQ(campaign.Pilot(0, 3).RosterKills, "002");
}

}  // namespace

/*
 * Tests how radio flags are put on flight text. Each "\r\n" line end gets "&" and a flag in place
 * of one blank before it. The flag comes from the radio setting and from each squadron's radio and
 * escort links. Appending waypoints also drops a line when the next line repeats it.
 */
#include "mission_generation/radio_marks.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_world.h"

namespace {

const std::string kRadioFlight =
    "  TAKEOFF 40150.00 107300.00 0 0 \r\n"
    "  NORMFLY 42650.00 108800.00 500.0 300.00 \r\n";

// A trailing blank is replaced, so two blanks keep one, and an empty line gains " &0". Text after
// the last line end stays unmarked, and 250 lines check that a long flight is marked throughout.
TEST(SetRadio, EveryLineEndTakesTheFlagInPlaceOfOneBlank) {
  TestWorld world;
  TMainForm& form = *world.form;
  form.RadioBox.Text = "All Squadrons";
  EXPECT_EQ(SetRadio(form, 2, kRadioFlight),
            "  TAKEOFF 40150.00 107300.00 0 0 &0\r\n"
            "  NORMFLY 42650.00 108800.00 500.0 300.00 &0\r\n");
  EXPECT_EQ(SetRadio(form, 2, "  LANDING 1.00 2.00  \r\n"), "  LANDING 1.00 2.00  &0\r\n");
  EXPECT_EQ(SetRadio(form, 2, "  NORMFLY 1.00 2.00\r\n\r\n"), "  NORMFLY 1.00 2.00 &0\r\n &0\r\n");
  EXPECT_EQ(SetRadio(form, 2, "  NORMFLY 1.00 2.00 "), "  NORMFLY 1.00 2.00 ");
  EXPECT_EQ(SetRadio(form, 2, ""), "");

  std::string long_text;
  std::string marked;
  for (int line = 0; line < 250; ++line) {
    long_text += "  NORMFLY " + std::to_string(line) + ".00 1.00 \r\n";
    marked += "  NORMFLY " + std::to_string(line) + ".00 1.00 &0\r\n";
  }
  EXPECT_EQ(SetRadio(form, 2, long_text), marked);
}

// Flag '0' means the radio is used and '1' means it is not. An unknown setting acts like "Campaign
// Default", where only the squadron without a radio gets '1'. Under "Player Squadron & Escorts",
// squadrons 3 and 5 get '0' only when the escort links are set.
TEST(SetRadio, TheSettingChoosesWhoUsesTheRadio) {
  struct Case {
    std::string setting;
    int squadron;
    bool escort_links;
    char flag;
  };
  // Squadron 0 escorts squadron 3 and is escorted by squadron 5 when the links are set;
  // squadron 4 has no radio in squadrons.tavrek.
  const Case cases[] = {
      {"Campaign Default", 2, true, '0'},
      {"Campaign Default", 4, true, '1'},
      {"All Squadrons", 4, true, '0'},
      {"No Squadrons", 0, true, '1'},
      {"Player Squadron Only", 0, true, '0'},
      {"Player Squadron Only", 3, true, '1'},
      {"Player Squadron & Escorts", 0, false, '0'},
      {"Player Squadron & Escorts", 3, true, '0'},
      {"Player Squadron & Escorts", 5, true, '0'},
      {"Player Squadron & Escorts", 2, true, '1'},
      {"Player Squadron & Escorts", 3, false, '1'},
      {"Player Squadron & Escorts", 4, false, '1'},
      {"a setting that is no item", 2, true, '0'},
      {"a setting that is no item", 4, true, '1'},
  };
  for (const Case& c : cases) {
    // Each case uses a fresh world, so the escort links of one case cannot carry over to the next.
    TestWorld world;
    TMainForm& form = *world.form;
    form.RadioBox.Text = c.setting;
    for (int s = 0; s <= 5; ++s) form.SquadronTable[s].SquadronRadio = "Radio";
    form.SquadronTable[4].SquadronRadio = "NoRadio";
    if (c.escort_links) {
      form.SquadronTable[0].SquadronEscortOf = 3;
      form.SquadronTable[0].SquadronEscortedBy = 5;
    }
    EXPECT_EQ(SetRadio(form, c.squadron, "  NORMFLY 1.00 2.00 \r\n"),
              std::string("  NORMFLY 1.00 2.00 &") + c.flag + "\r\n")
        << c.setting << ", squadron " << c.squadron;
  }
}

// A flight's waypoints are written in one pass: a line the next one tells again goes, the kept
// lines take the flag in place of one blank, and what the text held before stays in front.
TEST(AppendKeptWaypointsWithRadio, DropsWaypointsToldAgainAndMarksTheRest) {
  struct Case {
    const char* name;
    std::string waypoints;
    std::string appended;
  };
  const std::string a = "  NORMFLY 1.00 2.00 3000.0 300.00 \r\n";
  const std::string linked = "  NORMFLY 1.00 2.00 3000.0 300.00 P0 2\r\n";
  const std::string b = "  NORMFLY 5.00 6.00 3000.0 300.00\r\n";
  // Only a line that the very next line repeats is dropped: three copies of a become one, and a
  // then linked keeps linked. A circuit a, b, a keeps all three lines because the repeats are not
  // adjacent.
  const Case cases[] = {
      {"a point and the attack there", a + linked + b,
       "  NORMFLY 1.00 2.00 3000.0 300.00 P0 2 &1\r\n  NORMFLY 5.00 6.00 3000.0 300.00 &1\r\n"},
      {"the same point three times", a + a + a, "  NORMFLY 1.00 2.00 3000.0 300.00 &1\r\n"},
      {"a circuit flown again", a + b + a,
       "  NORMFLY 1.00 2.00 3000.0 300.00 &1\r\n  NORMFLY 5.00 6.00 3000.0 300.00 &1\r\n"
       "  NORMFLY 1.00 2.00 3000.0 300.00 &1\r\n"},
      {"two blanks before the line end", "  LANDING 1.00 2.00  \r\n",
       "  LANDING 1.00 2.00  &1\r\n"},
      {"empty lines", "\r\n\r\n", " &1\r\n &1\r\n"},
      {"no line end after the last", a + "  NORMFLY 1.00 2.00 3000.0 300.00 ",
       "  NORMFLY 1.00 2.00 3000.0 300.00 &1\r\n  NORMFLY 1.00 2.00 3000.0 300.00 "},
      {"nothing", "", ""},
  };
  TestWorld world;
  TMainForm& form = *world.form;
  // "No Squadrons" makes every kept line take '1'.
  form.RadioBox.Text = "No Squadrons";
  for (const Case& c : cases) {
    std::string text = "[P0_Way]\r\n";
    AppendKeptWaypointsWithRadio(text, form, 2, c.waypoints);
    EXPECT_EQ(text, "[P0_Way]\r\n" + c.appended) << c.name;
  }
}

}  // namespace

/*
 * Tests how a flight's cruise altitude, cruise and ingress speed texts and payload category are
 * worked out from a squadron's row in the form's SquadronTable, the panel's boxes and the
 * allpayloads.tavrek list. The table-driven tests build a new TestWorld for each row, so no box,
 * squadron field or log line carries over from one case to the next. Each test compares the
 * returned value, and where it matters the run log and ErrorText, with the expected ones. The
 * random tests build twin worlds from one seed and check that one reused CruiseSpeeds or
 * PayloadCategories object answers and logs, look-up after look-up, just as the plain function
 * does when called afresh.
 */
#include "mission_generation/flight_performance.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "campaign_data/aircraft_classes.h"
#include "tests/support/installed_program.h"
#include "tests/support/test_world.h"

namespace {

// Copied into form.RandomTransitAltitude, so a "Random" box gives a number the cases can expect.
constexpr int kRandomAltitude = 2223;
// Kept apart from kRandomAltitude so the cases show which field was read: the player on side "2"
// gets 2770, while the player on side "1" and other squadrons get 2223.
constexpr int kAxisPlayerRandomAltitude = 2770;

// The panel's boxes as a test sets them; each row changes only what it names.
struct Boxes {
  // "Default" in a box leaves the altitude to the type and the role rules.
  std::string axis = "Default";
  std::string allied = "Default";
  std::string player = "Default";
};

// squadron 0 is the only index the player's box affects; side "1" is ruled by the allied box and
// "2" by the axis box; role "3" is the role of the paratroop and glider cases.
struct AltitudeCase {
  const char* name;
  int squadron;
  std::string side;
  std::string role;
  std::string type_altitude;
  std::string weapons;
  Boxes boxes;
  // The expected result in meters.
  int altitude;
};

// Traced from the rows: a paratroop load (a case-blind "para" anywhere in the weapons) gives 1000
// over a 5000 box, and a "glider" load (lower case only) gives 500 over a 6000 box; the player's
// own box still wins with 1500. Weapons equal to TypePayload2 give 1000 for roles "1" and "4" but
// not "2". Only the first four characters are read: " 2500 Meters" gives " 250", that is 250, and
// "12500" gives 1250.
TEST(AltitudeSet, TypeSideBoxWeaponsAndThePlayersBox) {
  const AltitudeCase cases[] = {
      {"type altitude", 3, "2", "2", "2500 Meters", "default", {}, 2500},
      {"axis box over the type", 3, "2", "2", "2500 Meters", "default", {"4000 Meters"}, 4000},
      {"allied box leaves axis squadrons",
       3,
       "2",
       "2",
       "2500 Meters",
       "default",
       {"Default", "600 Meters"},
       2500},
      {"allied box", 3, "1", "2", "2500 Meters", "default", {"Default", "600 Meters"}, 600},
      {"axis Random", 3, "2", "1", "Default", "default", {"Random"}, kRandomAltitude},
      {"allied Random", 3, "1", "1", "Random", "default", {"Default", "Random"}, kRandomAltitude},
      {"paratroopers in any case",
       3,
       "1",
       "3",
       "2500 Meters",
       "Paratroopers",
       {"Default", "5000 Meters"},
       1000},
      {"paratroopers named after other words", 3, "1", "3", "2500 Meters", "4xPARAcans", {}, 1000},
      {"a word broken up is no paratroop load", 3, "1", "3", "2500 Meters", "pa_ra", {}, 2500},
      {"paratroopers as the load's last letters", 3, "1", "3", "2500 Meters", "12xpARa", {}, 1000},
      {"fighter with its second payload", 3, "2", "1", "3000 Meters", "2xSC250", {}, 1000},
      {"ground attack with its second payload", 3, "2", "4", "3000 Meters", "2xSC250", {}, 1000},
      {"bomber with its second payload", 3, "2", "2", "3000 Meters", "2xSC250", {}, 3000},
      {"glider tug", 3, "2", "3", "3000 Meters", "glider_tow", {"6000 Meters"}, 500},
      {"Glider written in capitals is no tug", 3, "2", "3", "3000 Meters", "Glider_tow", {}, 3000},
      {"player Random on the allied side",
       0,
       "1",
       "1",
       "2500 Meters",
       "default",
       {"Default", "Default", "Random"},
       kRandomAltitude},
      {"player Random on the axis side",
       0,
       "2",
       "1",
       "2500 Meters",
       "default",
       {"Default", "Default", "Random"},
       kAxisPlayerRandomAltitude},
      {"player Default gives back the type's altitude",
       0,
       "2",
       "3",
       "2000 Meters",
       "paras",
       {"5000 Meters"},
       2000},
      {"player Default without a type altitude keeps the rules",
       0,
       "2",
       "3",
       "Default",
       "paras",
       {"5000 Meters"},
       1000},
      {"player's own altitude over a glider tow",
       0,
       "1",
       "3",
       "Default",
       "glider",
       {"Default", "Default", "1500 Meters"},
       1500},
      {"player box is for the player only",
       3,
       "1",
       "1",
       "2500 Meters",
       "default",
       {"Default", "Default", "1500 Meters"},
       2500},
      // With every box on "Default" and a type without its own altitude nothing names an
      // altitude; the flight does not go down to the ground.
      {"nothing names an altitude", 3, "2", "2", "Default", "default", {}, 3000},
      {"the player's likewise", 0, "1", "1", "Default", "default", {}, 3000},
      // Only the first four characters hold the altitude, whatever follows.
      {"a leading zero", 3, "2", "2", "0500 Meters", "default", {}, 500},
      {"three digits and a blank", 3, "2", "2", "800 Meters", "default", {}, 800},
      {"a blank before the digits", 3, "2", "2", " 2500 Meters", "default", {}, 250},
      {"more than four digits", 3, "2", "2", "12500 Meters", "default", {}, 1250},
      {"four digits alone", 3, "2", "2", "4200", "default", {}, 4200},
      {"a side written long is no side",
       3,
       "22",
       "2",
       "2500 Meters",
       "default",
       {"4000 Meters"},
       2500},
  };
  // A fresh world per row keeps one case's boxes and squadron fields from reaching the next.
  for (const AltitudeCase& c : cases) {
    TestWorld world;
    TMainForm& form = *world.form;
    // Both random figures are fixed so a "Random" choice has a known result.
    form.RandomTransitAltitude = kRandomAltitude;
    form.AxisPlayerRandomAltitude = kAxisPlayerRandomAltitude;
    form.GAltitudeBox.Text = c.boxes.axis;
    form.RAltitudeBox.Text = c.boxes.allied;
    form.TransitAltBox.Text = c.boxes.player;
    SquadronEntry& squadron = form.SquadronTable[c.squadron];
    // The name only shows in log lines; none are expected here.
    squadron.SquadronName = "JG51";
    squadron.SquadronArmy = c.side;
    squadron.SquadronRole = c.role;
    squadron.TypeTransitAlt = c.type_altitude;
    squadron.SquadronWeapons = c.weapons;
    // Fixed for every row, so weapons of "2xSC250" pick the second-payload rule.
    squadron.TypePayload2 = "2xSC250";
    EXPECT_EQ(AltitudeSet(form, c.squadron), c.altitude) << c.name;
    // A second call must give the same number, so the first call changes nothing it reads.
    EXPECT_EQ(AltitudeSet(form, c.squadron), c.altitude) << c.name << " (asked again)";
    // Every row names or falls back to a usable altitude.
    EXPECT_TRUE(HasCruiseAltitude(form, c.squadron)) << c.name;
    EXPECT_EQ(form.ErrorText, "") << c.name;
  }
}

// When the chosen text has no number, the result is 3000 and each call adds one log line.
TEST(AltitudeSet, ATextWithoutANumberGives3000AndIsLogged) {
  TestWorld world;
  TMainForm& form = *world.form;
  SquadronEntry& squadron = form.SquadronTable[2];
  squadron.SquadronName = "I_JG3";
  squadron.SquadronArmy = "2";
  squadron.TypeTransitAlt = "2500 Meters";
  form.GAltitudeBox.Text = "Transit Altitude";
  // Checked before AltitudeSet, and it logs nothing: only the two AltitudeSet calls add lines.
  EXPECT_FALSE(HasCruiseAltitude(form, 2));
  EXPECT_EQ(AltitudeSet(form, 2), 3000);
  EXPECT_EQ(AltitudeSet(form, 2), 3000);
  EXPECT_EQ(RunLogMessages(form), (std::vector<std::string>{"Altitude Set for I_JG3 [2] failed.",
                                                            "Altitude Set for I_JG3 [2] failed."}));

  // With the box back on "Default", the type's own text "high" is the one read, and it fails too.
  form.GAltitudeBox.Text = "Default";
  squadron.TypeTransitAlt = "high";
  EXPECT_FALSE(HasCruiseAltitude(form, 2));
  EXPECT_EQ(AltitudeSet(form, 2), 3000);
  EXPECT_EQ(RunLogMessages(form).size(), 3u);
}

// speed is the text handed on; logged tells whether both the cruise and the ingress failure lines
// are expected.
struct SpeedCase {
  const char* name;
  int squadron;
  std::string type_speed;
  std::string box;
  std::string speed;
  bool logged;
};

// From the rows: the first "kph" and the blanks around the rest go, a lone line feed becomes
// "\r\n", and a passing text is handed on as written. A missing number, zero, or a whole part past
// any int (9999999999) gives "350.00" and logs, while 1000000000 still fits and passes. "Default"
// everywhere gives "300.00".
TEST(SetSpeed, TypeSpeedAndThePlayersBox) {
  const SpeedCase cases[] = {
      {"default", 4, "Default", "Default", "300.00", false},
      {"type speed", 4, "350.00 kph", "Default", "350.00", false},
      {"player's box", 0, "350.00 kph", "400.00 kph ", "400.00", false},
      {"player's box without the type", 0, "Default", "150.00 kph", "150.00", false},
      {"box is for the player only", 4, "350.00 kph", "500.00 kph", "350.00", false},
      {"no decimal point is handed on", 4, "320 kph", "Default", "320", false},
      {"type speed without a number", 4, "fast kph", "Default", "350.00", true},
      {"a speed of zero", 0, "Default", "0.00 kph", "350.00", true},
      {"an empty speed", 4, " kph", "Default", "350.00", true},
      {"the unit right after the number", 4, "280.00kph", "Default", "280.00", false},
      {"no unit", 4, " 310.00 ", "Default", "310.00", false},
      {"the unit first", 4, "kph 330.00", "Default", "330.00", false},
      {"text after the unit stays", 4, "240.00 kph 9", "Default", "240.00  9", false},
      {"only the first unit goes", 0, "Default", "260.00 kph kph", "260.00  kph", false},
      {"a lone line feed becomes a line end", 4, "270.00\nkph\n5", "Default", "270.00\r\n\r\n5",
       false},
      {"blanks after the unit", 4, "350.00 kph  ", "Default", "350.00", false},
      {"a tab before the unit", 4, "350.00\tkph", "Default", "350.00", false},
      {"no digit after the point", 4, "350. kph", "Default", "350.", false},
      {"a leading zero is kept", 4, "0350.00 kph", "Default", "0350.00", false},
      {"a sign is kept", 4, "+350.00 kph", "Default", "+350.00", false},
      {"nine whole digits", 4, "999999999.00 kph", "Default", "999999999.00", false},
      {"ten whole digits within an int", 4, "1000000000.00 kph", "Default", "1000000000.00", false},
      {"whole digits past every int", 4, "9999999999.00 kph", "Default", "350.00", true},
      {"a letter after the point", 4, "350.0x kph", "Default", "350.0x", false},
  };
  for (const SpeedCase& c : cases) {
    TestWorld world;
    TMainForm& form = *world.form;
    SquadronEntry& squadron = form.SquadronTable[c.squadron];
    squadron.SquadronName = "4GvIAP";
    // The same text goes into both the cruise and the ingress fields, so one row checks both
    // functions.
    squadron.TypeCruiseSpeed = c.type_speed;
    squadron.TypeIngressSpeed = c.type_speed;
    form.CruiseBox.Text = c.box;
    form.IngressBox.Text = c.box;
    const std::string index = std::to_string(c.squadron);
    // The failure lines carry the squadron's name and index, e.g. "Speed Set for 4GvIAP [4]
    // failed."
    const std::vector<std::string> logged =
        c.logged ? std::vector<std::string>{"Speed Set for 4GvIAP [" + index + "] failed.",
                                            "Ingress Speed Set for 4GvIAP [" + index + "] failed."}
                 : std::vector<std::string>{};
    EXPECT_EQ(SetSpeed(form, c.squadron), c.speed) << c.name;
    EXPECT_EQ(SetIngressSpeed(form, c.squadron), c.speed) << c.name;
    EXPECT_EQ(RunLogMessages(form), logged) << c.name;
  }
}

// Different cruise and ingress figures show that each function reads only its own type field and
// box.
TEST(SetIngressSpeed, ReadsTheIngressFiguresNotTheCruiseFigures) {
  TestWorld world;
  TMainForm& form = *world.form;
  SquadronEntry& player = form.SquadronTable[0];
  player.TypeCruiseSpeed = "300.00 kph";
  player.TypeIngressSpeed = "420.00 kph";
  EXPECT_EQ(SetIngressSpeed(form, 0), "420.00");
  form.CruiseBox.Text = "250.00 kph";
  form.IngressBox.Text = "450.00 kph";
  EXPECT_EQ(SetSpeed(form, 0), "250.00");
  EXPECT_EQ(SetIngressSpeed(form, 0), "450.00");
}

// allpayloads.tavrek: type in columns 1-29, category in 30, weapons from 32.
std::string PayloadLine(const std::string& type, const std::string& category,
                        const std::string& weapons) {
  // "B5N2" is padded to 29 characters, then "T", a blank and "1xType91" follow, ending in "\r\n".
  std::string line = type;
  line.resize(29, ' ');
  return line + category + " " + weapons + "\r\n";
}

// Rows: "Class air." and blanks are stripped from the class and blanks from the weapons; when
// Ju-87B-2 with 1sc500_4sc50 matches twice (D, then A) the later "A" wins; "Ju-87B-2 long" is not
// Ju-87B-2; no match gives "X".
TEST(PayloadType, TheLastLineOfTypeAndWeaponsGivesTheCategory) {
  TestWorld world;
  TMainForm& form = *world.form;
  world.program_folder.Write(
      "data/allpayloads.tavrek",
      PayloadLine("Ju-87B-2", "B", "1sc500") + PayloadLine("Ju-87B-2", "D", "1sc500_4sc50") +
          PayloadLine("B5N2", "T", "1xType91") + PayloadLine("Ju-87B-2", "A", "1sc500_4sc50") +
          "\r\n" + PayloadLine("Ju-87B-2 long", "T", "1sc500"));
  struct Case {
    std::string aircraft;
    std::string weapons;
    std::string category;
  };
  const Case cases[] = {
      {"Class air.Ju-87B-2", "1sc500", "B"},
      {"Class air.Ju-87B-2", " 1sc500_4sc50 ", "A"},  // the last matching line
      {"Class air.B5N2", "1xType91", "T"},
      {"Class air.B5N2", "none", "X"},
      {"Class air.Bf-109E-4", "1sc500", "X"},
      {"", "", "X"},  // an empty line of the file is no type
      {"Class air.", "1sc500", "X"},
      {"Class air.  Ju-87B-2 ", "1sc500", "B"},  // the type as trimmed
  };
  for (const Case& c : cases) {
    form.SquadronTable[1].SquadronClass = c.aircraft;
    form.SquadronTable[1].SquadronWeapons = c.weapons;
    EXPECT_EQ(PayloadType(form, 1), c.category) << c.aircraft << " " << c.weapons;
  }
}

// Without any list the answer is "X" and ErrorText stays empty; the program's data folder is read
// next, and a CampaignDataFolder copy takes over from it.
TEST(PayloadType, TheCampaignDataFolderComesFirstAndNoFileGivesX) {
  TestWorld world;
  TMainForm& form = *world.form;
  form.SquadronTable[0].SquadronClass = "Class air.B5N2";
  form.SquadronTable[0].SquadronWeapons = "1xType91";
  EXPECT_EQ(PayloadType(form, 0), "X");
  EXPECT_EQ(form.ErrorText, "");

  world.program_folder.Write("data/allpayloads.tavrek", PayloadLine("B5N2", "T", "1xType91"));
  EXPECT_EQ(PayloadType(form, 0), "T");
  TempFolder campaign_data;
  campaign_data.Write("allpayloads.tavrek", PayloadLine("B5N2", "B", "1xType91"));
  form.CampaignDataFolder = campaign_data.Path();
  EXPECT_EQ(PayloadType(form, 0), "B");
}

// Random speed texts, some of which fail, looked up in a random order: one CruiseSpeeds answers
// and logs as SetSpeed called afresh each time does.
TEST(CruiseSpeeds, AnswersAndLogsAsSetSpeedDoes) {
  // Three of these six texts fail, so some look-ups take the logging path.
  const std::string type_speeds[] = {"Default",  "320.00 kph", "410 kph",
                                     "fast kph", " kph",       "0.00 kph"};
  const std::string boxes[] = {"Default", "280.00 kph", "slow kph"};
  constexpr int kSquadrons = 12;
  size_t failure_lines = 0;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 random(seed);
    TestWorld cached_world;
    TestWorld fresh_world;
    TMainForm& cached = *cached_world.form;
    TMainForm& fresh = *fresh_world.form;
    // One box per seed, set alike in both worlds.
    const std::string box = boxes[random() % std::size(boxes)];
    cached.CruiseBox.Text = box;
    fresh.CruiseBox.Text = box;
    for (int s = 0; s < kSquadrons; ++s) {
      const std::string speed = type_speeds[random() % std::size(type_speeds)];
      // The same text goes into both worlds so they stay twins.
      for (TMainForm* form : {&cached, &fresh}) {
        form->SquadronTable[s].SquadronName = "Sq" + std::to_string(s);
        form->SquadronTable[s].TypeCruiseSpeed = speed;
      }
    }
    // One object serves all 60 look-ups, so a squadron is often asked for again.
    CruiseSpeeds speeds;
    for (int look_up = 0; look_up < 60; ++look_up) {
      const int s = static_cast<int>(random() % kSquadrons);
      ASSERT_EQ(speeds.Of(cached, s), SetSpeed(fresh, s)) << "seed " << seed << " squadron " << s;
    }
    // Equal logs show that a repeated look-up logs again each time it fails, as a fresh SetSpeed
    // does.
    EXPECT_EQ(RunLogMessages(cached), RunLogMessages(fresh)) << "seed " << seed;
    failure_lines += RunLogMessages(fresh).size();
  }
  // Guards against seeds that never reach a failing text.
  EXPECT_GT(failure_lines, 0U) << "the cases should take the failing path";
}

// Random payload lists and squadrons: one PayloadCategories gives, look-up after look-up, what
// reading the list afresh and searching it gives, with or without the file.
TEST(PayloadCategories, AnswersAsAFreshReadOfTheList) {
  const std::string types[] = {"Ju-87B-2", "B5N2", "Bf-109E-4", "Il-2"};
  const std::string categories[] = {"B", "T", "D", "A", "R"};
  const std::string weapons[] = {"1sc500", "1xType91", "4sc50", "default"};
  int categories_found = 0;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    std::mt19937 random(seed);
    TestWorld world;
    TMainForm& form = *world.form;
    // Every fourth seed writes no list, so its answers must all be "X".
    const bool with_file = seed % 4 != 0;
    if (with_file) {
      std::string list;
      for (int line = 0; line < 12; ++line) {
        list += PayloadLine(types[random() % std::size(types)],
                            categories[random() % std::size(categories)],
                            weapons[random() % std::size(weapons)]);
      }
      world.program_folder.Write("data/allpayloads.tavrek", list);
    }
    PayloadCategories payloads;
    for (int look_up = 0; look_up < 40; ++look_up) {
      const int s = static_cast<int>(random() % 8);
      SquadronEntry& entry = form.SquadronTable[s];
      // The class and weapons change between look-ups of the same index, so an answer kept from an
      // earlier look-up would not match.
      entry.SquadronClass = "Class air." + types[random() % std::size(types)];
      entry.SquadronWeapons = weapons[random() % std::size(weapons)];
      // The expected category comes from reading and searching the list directly, or "X" when no
      // list is read.
      const auto lines = ReadAllPayloads(form);
      const std::string expected =
          lines ? PayloadCategory(*lines, entry.SquadronClass.str(), entry.SquadronWeapons.str())
                : "X";
      ASSERT_EQ(payloads.Of(form, s), expected) << "seed " << seed << " squadron " << s;
      // PayloadType must agree with the reused object on every look-up.
      ASSERT_EQ(PayloadType(form, s), expected) << "seed " << seed << " squadron " << s;
      if (expected != "X") ++categories_found;
    }
    // A missing list sets no error text.
    EXPECT_EQ(form.ErrorText, "") << "seed " << seed;
  }
  EXPECT_GT(categories_found, 0) << "the cases should find some categories";
}

}  // namespace

/*
 * Tests how LoadPlaneInfo fills the form's AircraftClassTable from class.tavrek and
 * payloads.tavrek, and how SaveClasses and SavePayloads write the table back. Class lines are read
 * by fixed 1-based columns. Payload lines are matched to types by their whole trimmed name: the
 * last line of a name wins, and every type of that name takes it. Each test builds its own
 * TestWorld, then either writes files into its program folder or installs the reference fixture,
 * and loads and saves through the form, so no state passes between tests. A save is checked
 * against what the same columns read back, or against the fixture's bytes.
 */
#include "campaign_data/aircraft_classes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "campaign_data/text.h"

#include "campaign_data/reference_tables.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/text_file.h"
#include "tests/campaign_data/reference_data_fixture.h"
#include "tests/support/test_world.h"

namespace {

// A class.tavrek line with the standard columns; blank figures unless given.
std::string ClassLine(const std::string& name, const std::string& description,
                      const std::string& upgrade = "", const std::string& downgrade = "",
                      const std::string& cruise = "", const std::string& ingress = "") {
  // Puts each value at the column where the reader looks for it: name at 1, description at 26 so
  // column 25 stays blank, the figures from 48 to 64, upgrade 71, game name 96, downgrade 116,
  // cruise speed 153, ingress speed 177. Transit altitude at 141 and range at 165 are never
  // filled, so every line built here loads them as "Default".
  return ColumnLine({{1, name},
                     {26, description},
                     {48, "de"},
                     {51, "2"},
                     {53, "1"},
                     {55, "1"},
                     {57, "194001"},
                     {64, "194512"},
                     {71, upgrade},
                     {96, "game-" + name},
                     {116, downgrade},
                     {153, cruise},
                     {177, ingress}});
}

// Round trip on the reference fixture: one entry is checked field by field, then saving both files
// must give back the fixture bytes. Any change to a column width, padding or line break in the
// writer fails here.
TEST(AircraftClasses, LoadThenSaveLeavesBothFilesByteForByte) {
  TestWorld world;
  InstallReferenceFixture(world);
  TMainForm& form = *world.form;

  LoadPlaneInfo(form);
  // LastAircraftClass is the index of the last type, not a count: 5 means six types at indices 0
  // to 5.
  ASSERT_EQ(form.LastAircraftClass, 5);
  const AircraftClassEntry& f2 = form.AircraftClassTable[1];
  EXPECT_EQ(f2.ClassName, "Bf-109F-2");
  EXPECT_EQ(f2.ClassDescription, "Bf 109 F-2");
  EXPECT_EQ(f2.ClassCountry, "de");
  EXPECT_EQ(f2.ClassArmy, "2");
  EXPECT_EQ(f2.ClassFamily, "1");
  EXPECT_EQ(f2.ClassFlyable, "1");
  EXPECT_EQ(f2.ClassServiceStart, "194010");
  EXPECT_EQ(f2.ClassServiceEnd, "194212");
  EXPECT_EQ(f2.ClassUpgrade, "random");
  EXPECT_EQ(f2.ClassGameName, "bf-109f-2");
  EXPECT_EQ(f2.ClassDowngrade, "Bf-109E-4");
  EXPECT_EQ(f2.ClassTransitAlt, "3000 Meters");
  EXPECT_EQ(f2.ClassCruiseSpeed, "380.00 kph");
  EXPECT_EQ(f2.ClassRange, "600 km");
  EXPECT_EQ(f2.ClassIngressSpeed, "420.00 kph");
  EXPECT_EQ(f2.Payload2, "1sc250");
  EXPECT_EQ(f2.Payload3, "default");
  EXPECT_EQ(f2.Payload4, "4sc50");
  EXPECT_EQ(f2.Payload5, "droptank");
  EXPECT_EQ(f2.Payload6, "none");
  EXPECT_EQ(f2.PayloadDefault, "default");
  // A name of 24 characters keeps its description apart, also one of 23 that starts right
  // after it.
  EXPECT_EQ(form.AircraftClassTable[4].ClassName, "Long_Twenty_Five_Name_Ab");
  EXPECT_EQ(form.AircraftClassTable[4].ClassDescription, "Twenty-two chars long!");
  EXPECT_EQ(form.AircraftClassTable[5].ClassName, "Twenty_Four_Character_Nm");
  EXPECT_EQ(form.AircraftClassTable[5].ClassDescription, "Description 23 chars!!!");

  // Each save writes only its own file, so both are called before the two files are compared.
  SaveClasses(form);
  SavePayloads(form);
  EXPECT_EQ(world.program_folder.Read("data/class.tavrek"), ReferenceFixture("class.tavrek"));
  EXPECT_EQ(world.program_folder.Read("data/payloads.tavrek"), ReferenceFixture("payloads.tavrek"));
}

// Every field of random lines of every length is the trimmed text of its columns, or its
// default when they are blank, as reading the columns one by one gives.
TEST(AircraftClasses, FieldsOfRandomLinesAreTheirTrimmedColumns) {
  // The second alphabet makes runs of eight blanks and more common, in a field and across two.
  for (const std::string alphabet : {"ab  Z9.\t", "a        \t"}) {
    SCOPED_TRACE(::testing::PrintToString(alphabet));
    TestWorld world;
    TMainForm& form = *world.form;
    // A fixed seed gives the same lines on every run, so a failing line can be reproduced. A new
    // TestWorld per alphabet starts each run from empty folders.
    std::mt19937 random(3);
    auto random_line = [&](size_t length) {
      std::string line;
      for (size_t i = 0; i < length; ++i) line += alphabet[random() % alphabet.size()];
      return line;
    };
    std::vector<std::string> classes, payloads;
    for (int i = 0; i < 60; ++i) {
      // The name leads with its number, so every type gets its own payload line, which
      // repeats the type's name columns.
      classes.push_back(IntToStr(i) + "_" + random_line(random() % 200));
      // The payload line copies the class line's first 24 characters and pads them to 29, so its
      // name columns trim to the type's name and its loadouts start at column 30. A class line
      // shorter than 24 is padded the same way. Random lengths up to 129 after that leave some
      // loadout columns partly filled or absent.
      std::string name_columns = classes.back().substr(0, 24);
      name_columns.resize(29, ' ');
      payloads.push_back(name_columns + random_line(random() % 130));
    }
    world.program_folder.Write("data/class.tavrek", JoinLinesCrLf(classes));
    world.program_folder.Write("data/payloads.tavrek", JoinLinesCrLf(payloads));
    LoadPlaneInfo(form);
    // Sixty lines, one type each, give a last index of 59.
    ASSERT_EQ(form.LastAircraftClass, 59);
    // The expected value of a field: Copy takes count characters from the 1-based column, Trim
    // drops the surrounding blanks, and an empty result falls back to the field's default.
    auto field = [](const std::string& line, int column, int count, const std::string& fallback) {
      const std::string text = Trim(Copy(line, column, count));
      return text.empty() ? fallback : text;
    };
    for (int i = 0; i < 60; ++i) {
      SCOPED_TRACE("type " + IntToStr(i));
      const AircraftClassEntry& entry = form.AircraftClassTable[i];
      const std::string& c = classes[static_cast<size_t>(i)];
      // The name takes columns 1 to 24 and the description 25 to 47, so a description may begin
      // directly after a full name with no blank between them.
      EXPECT_EQ(entry.ClassName, field(c, 1, 24, ""));
      EXPECT_EQ(entry.ClassDescription, field(c, 25, 23, ""));
      EXPECT_EQ(entry.ClassCountry, field(c, 48, 2, ""));
      EXPECT_EQ(entry.ClassArmy, field(c, 51, 1, ""));
      EXPECT_EQ(entry.ClassFamily, field(c, 53, 1, ""));
      EXPECT_EQ(entry.ClassFlyable, field(c, 55, 1, ""));
      EXPECT_EQ(entry.ClassServiceStart, field(c, 57, 6, ""));
      EXPECT_EQ(entry.ClassServiceEnd, field(c, 64, 6, ""));
      // Upgrade and downgrade fall back to "none", and the four figures fall back to "Default".
      EXPECT_EQ(entry.ClassUpgrade, field(c, 71, 25, "none"));
      EXPECT_EQ(entry.ClassGameName, field(c, 96, 20, ""));
      EXPECT_EQ(entry.ClassDowngrade, field(c, 116, 25, "none"));
      EXPECT_EQ(entry.ClassTransitAlt, field(c, 141, 12, "Default"));
      EXPECT_EQ(entry.ClassCruiseSpeed, field(c, 153, 12, "Default"));
      EXPECT_EQ(entry.ClassRange, field(c, 165, 12, "Default"));
      // A blank ingress speed takes the cruise speed's value, and it becomes "Default" only when
      // that is blank too.
      EXPECT_EQ(entry.ClassIngressSpeed, field(c, 177, 12, field(c, 153, 12, "Default")));
      const std::string& p = payloads[static_cast<size_t>(i)];
      // Asserted rather than expected, so the loadouts below are never compared against a line
      // that belongs to another type.
      ASSERT_EQ(field(p, 1, 29, ""), entry.ClassName);
      // Six loadout columns of 20 characters start at 30, 50, 70, 90, 110 and 130. Payload5 and
      // Payload6 fall back to "none", the others to "default".
      EXPECT_EQ(entry.Payload2, field(p, 30, 20, "default"));
      EXPECT_EQ(entry.Payload3, field(p, 50, 20, "default"));
      EXPECT_EQ(entry.Payload4, field(p, 70, 20, "default"));
      EXPECT_EQ(entry.Payload5, field(p, 90, 20, "none"));
      EXPECT_EQ(entry.Payload6, field(p, 110, 20, "none"));
      EXPECT_EQ(entry.PayloadDefault, field(p, 130, 20, "default"));
    }
  }
}

// Blank columns load as their defaults. SaveClasses then writes those defaults out in full instead
// of leaving the columns blank, and pads every line to the same length.
TEST(AircraftClasses, BlankColumnsTakeTheirDefaultsAndAreWrittenBackFilledIn) {
  TestWorld world;
  TMainForm& form = *world.form;
  const std::string description_23 = "Twenty-three characters";
  // 23 characters fill columns 25 to 47 exactly. This is the widest description the reader takes,
  // and it ends just before the country at 48.
  ASSERT_EQ(description_23.size(), 23u);
  // The third line starts its description at column 25, and the trailing empty string adds a blank
  // fourth line.
  world.program_folder.Write(
      "data/class.tavrek",
      JoinLinesCrLf({ClassLine("NoFigures", "Plain"),
                     ClassLine("CruiseOnly", "Cruise", "", "", "300.00 kph"),
                     ColumnLine({{1, "LongDesc"}, {25, description_23}, {48, "ru"}}), ""}));

  LoadPlaneInfo(form);
  // Four lines, the blank one included, give a last index of 3.
  ASSERT_EQ(form.LastAircraftClass, 3);
  const AircraftClassEntry& plain = form.AircraftClassTable[0];
  EXPECT_EQ(plain.ClassUpgrade, "none");
  EXPECT_EQ(plain.ClassDowngrade, "none");
  EXPECT_EQ(plain.ClassTransitAlt, "Default");
  EXPECT_EQ(plain.ClassCruiseSpeed, "Default");
  EXPECT_EQ(plain.ClassRange, "Default");
  EXPECT_EQ(plain.ClassIngressSpeed, "Default");
  // With a cruise speed given and the ingress speed blank, the ingress speed takes the cruise
  // value.
  EXPECT_EQ(form.AircraftClassTable[1].ClassIngressSpeed, "300.00 kph");
  EXPECT_EQ(form.AircraftClassTable[2].ClassName, "LongDesc");
  EXPECT_EQ(form.AircraftClassTable[2].ClassDescription, description_23);
  // Without payloads.tavrek every type has the standard loadouts.
  EXPECT_EQ(plain.PayloadDefault, "default");
  EXPECT_EQ(plain.Payload4, "default");
  EXPECT_EQ(plain.Payload5, "none");
  // A blank line is a type too: no name, the defaults.
  EXPECT_EQ(form.AircraftClassTable[3].ClassName, "");
  EXPECT_EQ(form.AircraftClassTable[3].ClassUpgrade, "none");

  SaveClasses(form);
  const std::vector<std::string> written =
      SplitTextLines(world.program_folder.Read("data/class.tavrek"));
  // There is one written line per type, the blank type included.
  ASSERT_EQ(written.size(), 4u);
  // ColumnLine's second argument pads the expected line to 188 characters. Every default the load
  // filled in is now written out, and the figures keep their single blanks between columns 48 and
  // 69.
  EXPECT_EQ(written[0], ColumnLine({{1, "NoFigures"},
                                    {26, "Plain"},
                                    {48, "de 2 1 1 194001 194512"},
                                    {71, "none"},
                                    {96, "game-NoFigures"},
                                    {116, "none"},
                                    {141, "Default"},
                                    {153, "Default"},
                                    {165, "Default"},
                                    {177, "Default"}},
                                   188));
  // From column 177 on comes the ingress speed, written as the cruise value it took on load and
  // padded to its 12 characters.
  EXPECT_EQ(written[1].substr(176), "300.00 kph  ");
  // A description of 23 characters is written where it was read, from column 25, so none of
  // it is lost.
  EXPECT_EQ(written[2].substr(24, 23), description_23);
  // The country follows at column 48 with a blank after it, so the full-width description did not
  // shift it.
  EXPECT_EQ(written[2].substr(47, 3), "ru ");
  // 188 is the ingress column's start, 177, plus its 12 characters, less one. No line is shorter,
  // not even the blank type's.
  for (const std::string& line : written) EXPECT_EQ(line.size(), 188u);
}

// Values narrower or wider than their columns are padded or cut on save, so a reload still finds
// every later field at its column.
TEST(AircraftClasses, ValuesOfOtherWidthsKeepTheColumns) {
  TestWorld world;
  TMainForm& form = *world.form;
  world.program_folder.Write("data/class.tavrek", JoinLinesCrLf({ClassLine("P-40", "Warhawk")}));
  LoadPlaneInfo(form);
  AircraftClassEntry& entry = form.AircraftClassTable[0];
  // A one-character country is padded, while a two-character family and a 30-character upgrade are
  // cut to their widths of 1 and 25.
  entry.ClassCountry = "u";
  entry.ClassFamily = "12";
  entry.ClassUpgrade = std::string(30, 'U');

  SaveClasses(form);
  // The reload overwrites index 0 in place, so entry now shows what was read back from the saved
  // file.
  LoadPlaneInfo(form);
  EXPECT_EQ(entry.ClassCountry, "u");
  // The army still reads "2", so the one-character country was padded and the army kept column 51.
  EXPECT_EQ(entry.ClassArmy, "2");
  // The family keeps only its first character.
  EXPECT_EQ(entry.ClassFamily, "1");
  EXPECT_EQ(entry.ClassUpgrade, std::string(25, 'U'));
  // The game name at 96 is intact, so the 30-character upgrade was cut at 25 and did not run into
  // it.
  EXPECT_EQ(entry.ClassGameName, "game-P-40");
}

// A payload line is applied to every type of its name. A type without a line gets the standard
// loadouts, and a line naming no type is dropped.
TEST(AircraftClasses, PayloadLinesApplyToEveryTypeOfTheirName) {
  TestWorld world;
  TMainForm& form = *world.form;
  world.program_folder.Write("data/class.tavrek",
                             JoinLinesCrLf({ClassLine("Twin", "First"), ClassLine("Other", "Other"),
                                            ClassLine("Twin", "Second")}));
  // Columns a line leaves blank load as defaults. The line for "Nobody" matches no type.
  world.program_folder.Write(
      "data/payloads.tavrek",
      JoinLinesCrLf({ColumnLine({{1, "Twin"}, {30, "bombs"}, {110, "torpedo"}}),
                     ColumnLine({{1, "Nobody"}, {30, "ignored"}})}));

  LoadPlaneInfo(form);
  for (int twin : {0, 2}) {
    const AircraftClassEntry& entry = form.AircraftClassTable[twin];
    EXPECT_EQ(entry.Payload2, "bombs");
    EXPECT_EQ(entry.Payload3, "default");
    EXPECT_EQ(entry.Payload4, "default");
    EXPECT_EQ(entry.Payload5, "none");
    EXPECT_EQ(entry.Payload6, "torpedo");
    EXPECT_EQ(entry.PayloadDefault, "default");
  }
  // "Other" has no line of its own and keeps the standard loadouts.
  EXPECT_EQ(form.AircraftClassTable[1].Payload2, "default");

  // A later load gives a type without a line the standard loadouts, not those that the type
  // at its index had before.
  world.program_folder.Write("data/payloads.tavrek",
                             JoinLinesCrLf({ColumnLine({{1, "Other"}, {30, "rockets"}})}));
  LoadPlaneInfo(form);
  EXPECT_EQ(form.AircraftClassTable[0].Payload2, "default");
  EXPECT_EQ(form.AircraftClassTable[0].Payload6, "none");
  EXPECT_EQ(form.AircraftClassTable[1].Payload2, "rockets");

  // The leading and trailing blanks are dropped and the rest is cut to the 20-character column, so
  // the saved loadout reads "a_very_long_loadout_".
  form.AircraftClassTable[1].Payload4 = "  a_very_long_loadout_name_indeed ";
  SavePayloads(form);
  const std::vector<std::string> written =
      SplitTextLines(world.program_folder.Read("data/payloads.tavrek"));
  // payloads.tavrek gets a line for every type in table order, even for types that had no line
  // when loaded. written[1] is "Other", padded to 149: the last column's start, 130, plus 20, less
  // one.
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written[1], ColumnLine({{1, "Other"},
                                    {30, "rockets"},
                                    {50, "default"},
                                    {70, "a_very_long_loadout_"},
                                    {90, "none"},
                                    {110, "none"},
                                    {130, "default"}},
                                   149));
}

// Matching payload lines to types does not depend on the order of either file: each type takes the
// last line of exactly its name.
TEST(AircraftClasses, EachTypeTakesTheLastPayloadLineOfItsNameWhateverTheOrderOfEither) {
  struct Case {
    const char* what;
    std::vector<std::string> types;                          // class.tavrek, in table order
    std::vector<std::pair<std::string, std::string>> lines;  // payloads.tavrek: name, Payload2
    std::vector<std::string> payload2;                       // by type, after the load
  };
  // The cases cover both orders and a repeated name where the later line wins. They also cover
  // repeated types with lines of other names around them, a name that is the prefix of another so
  // that only whole names match, no match at all, and an empty payloads file.
  const Case cases[] = {
      {"lines in table order",
       {"A", "B", "C"},
       {{"A", "a"}, {"B", "b"}, {"C", "c"}},
       {"a", "b", "c"}},
      {"lines in reverse order",
       {"A", "B", "C"},
       {{"C", "c"}, {"B", "b"}, {"A", "a"}},
       {"a", "b", "c"}},
      {"a later line of a name wins",
       {"Z", "A"},
       {{"A", "first"}, {"Z", "z"}, {"A", "second"}},
       {"z", "second"}},
      {"types of one name apart, names sorting before and after them",
       {"M", "B", "M", "Y", "M"},
       {{"M", "m1"}, {"A", "none of them"}, {"Z", "none"}, {"M", "m2"}},
       {"m2", "default", "m2", "default", "m2"}},
      {"a name that is the start of another",
       {"P40", "P40E", "P4"},
       {{"P40", "p"}},
       {"p", "default", "default"}},
      {"no line names a type", {"A", "B"}, {{"C", "c"}}, {"default", "default"}},
      {"an empty file", {"A"}, {}, {"default"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestWorld world;
    TMainForm& form = *world.form;
    std::vector<std::string> classes;
    for (const std::string& type : c.types) classes.push_back(ClassLine(type, type));
    std::vector<std::string> payloads;
    for (const auto& [name, payload2] : c.lines) {
      // Only the name and Payload2 are given, so the other loadouts are blank and take their
      // defaults.
      payloads.push_back(ColumnLine({{1, name}, {30, payload2}}));
    }
    world.program_folder.Write("data/class.tavrek", JoinLinesCrLf(classes));
    world.program_folder.Write("data/payloads.tavrek", JoinLinesCrLf(payloads));

    LoadPlaneInfo(form);
    // Every line of class.tavrek is a type, so the table holds exactly the listed types.
    ASSERT_EQ(form.LastAircraftClass + 1, static_cast<int>(c.types.size()));
    for (size_t i = 0; i < c.payload2.size(); ++i) {
      EXPECT_EQ(form.AircraftClassTable[static_cast<int>(i)].Payload2, c.payload2[i]) << i;
    }
  }
}

// A copy in the campaign data folder is read and saved instead of the program folder's data copy,
// file by file. A file the campaign folder lacks still comes from the program folder.
TEST(AircraftClasses, CampaignDataFolderCopiesComeFirst) {
  TestWorld world;
  TMainForm& form = *world.form;
  TempFolder campaign_data;
  world.program_folder.Write("data/class.tavrek",
                             JoinLinesCrLf({ClassLine("Shared", "Program copy")}));
  world.program_folder.Write("data/payloads.tavrek",
                             JoinLinesCrLf({ColumnLine({{1, "Own"}, {30, "shared_bombs"}})}));
  campaign_data.Write("class.tavrek", JoinLinesCrLf({ClassLine("Own", "Campaign copy")}));

  // An empty campaign data folder never names a file of the working folder.
  LoadPlaneInfo(form);
  EXPECT_EQ(form.AircraftClassTable[0].ClassName, "Shared");

  // The path is joined directly to the file name, so it ends with its separator, as the expected
  // path below shows.
  form.CampaignDataFolder = campaign_data.Path();
  LoadPlaneInfo(form);
  EXPECT_EQ(form.AircraftClassTable[0].ClassName, "Own");
  // The type from the campaign copy still takes its loadouts from the program folder's
  // payloads.tavrek.
  EXPECT_EQ(form.AircraftClassTable[0].Payload2, "shared_bombs");
  EXPECT_EQ(ReferenceFilePath(form, "class.tavrek"), campaign_data.Path() + "class.tavrek");
  EXPECT_EQ(ReferenceFilePath(form, "payloads.tavrek"),
            world.program_folder.Path() + "data/payloads.tavrek");

  form.AircraftClassTable[0].ClassDescription = "Edited";
  form.AircraftClassTable[0].Payload2 = "own_bombs";
  // Each save goes back to the file its load read. class.tavrek goes to the campaign folder and
  // leaves the program copy byte for byte, while payloads.tavrek goes to the program folder.
  SaveClasses(form);
  SavePayloads(form);
  EXPECT_NE(campaign_data.Read("class.tavrek").find("Edited"), std::string::npos);
  EXPECT_EQ(world.program_folder.Read("data/class.tavrek"),
            JoinLinesCrLf({ClassLine("Shared", "Program copy")}));
  EXPECT_NE(world.program_folder.Read("data/payloads.tavrek").find("own_bombs"), std::string::npos);
}

// Loading with no class file raises ProgramError and logs the same text, and the table keeps the
// types of the earlier load.
TEST(AircraftClasses, MissingClassFileIsLoggedAndRaisedWithItsText) {
  TestWorld world;
  TMainForm& form = *world.form;
  world.program_folder.Write("data/class.tavrek", JoinLinesCrLf({ClassLine("Kept", "Kept")}));
  LoadPlaneInfo(form);
  // A first load succeeds, so there is a table to keep once the file is gone.
  std::filesystem::remove(world.program_folder.Path() + "data/class.tavrek");

  try {
    LoadPlaneInfo(form);
    FAIL() << "no exception";
  } catch (const ProgramError& error) {
    EXPECT_STREQ(error.what(), "No class file found.\r\n");
  }
  // The logged line has a prefix ending in "]" before the message.
  EXPECT_NE(form.ErrorText.find("] No class file found.\r\n"), std::string::npos);
  // LastAircraftClass and the entries are left as the first load set them.
  EXPECT_EQ(form.LastAircraftClass, 0);
  EXPECT_EQ(form.AircraftClassTable[0].ClassName, "Kept");
}

// A save before any load writes neither file, so the installed fixture survives both saves, and it
// logs why class.tavrek was not written.
TEST(AircraftClasses, SavingWithNothingLoadedTouchesNoFile) {
  TestWorld world;
  TMainForm& form = *world.form;
  InstallReferenceFixture(world);

  SaveClasses(form);
  SavePayloads(form);
  EXPECT_EQ(world.program_folder.Read("data/class.tavrek"), ReferenceFixture("class.tavrek"));
  EXPECT_EQ(world.program_folder.Read("data/payloads.tavrek"), ReferenceFixture("payloads.tavrek"));
  EXPECT_NE(form.ErrorText.find("No aircraft types loaded: class.tavrek not written."),
            std::string::npos);
}

// A class file with more lines than the table's 501 entries is loaded up to the table's end. A
// later save keeps each partly read file under a .damaged name before writing it anew.
TEST(AircraftClasses, AClassFileLongerThanTheTableIsKeptBesideBeforeItIsRewritten) {
  TestWorld world;
  TMainForm& form = *world.form;
  std::vector<std::string> lines;
  // 502 lines is one more than the table holds.
  for (int i = 0; i < 502; ++i) lines.push_back(ClassLine("Type" + std::to_string(i), "T"));
  const std::string original = JoinLinesCrLf(lines);
  const std::string payloads = JoinLinesCrLf({ColumnLine({{1, "Type501"}})});
  world.program_folder.Write("data/class.tavrek", original);
  world.program_folder.Write("data/payloads.tavrek", payloads);

  LoadPlaneInfo(form);
  // Index 500 is the last entry. "Type501" is dropped, and the overflow is logged with both
  // counts.
  EXPECT_EQ(form.LastAircraftClass, 500);
  EXPECT_EQ(form.AircraftClassTable[500].ClassName, "Type500");
  EXPECT_NE(form.ErrorText.find("it holds 502 aircraft types, more than the 501 the table holds"),
            std::string::npos);

  // Each save shows one message, answered OK. payloads.tavrek is kept too, although its only line
  // names the dropped type. AllAnswered then confirms that both messages appeared.
  world.dialogs->ExpectMessage("class.tavrek was not read whole", ModalResult::kOk);
  world.dialogs->ExpectMessage("payloads.tavrek was not read whole", ModalResult::kOk);
  SaveClasses(form);
  SavePayloads(form);
  EXPECT_TRUE(world.dialogs->AllAnswered());
  EXPECT_EQ(world.program_folder.Read("data/class.tavrek.damaged"), original);
  EXPECT_EQ(world.program_folder.Read("data/payloads.tavrek.damaged"), payloads);
  // The rewritten class file holds only the 501 loaded types.
  EXPECT_EQ(SplitTextLines(world.program_folder.Read("data/class.tavrek")).size(), 501u);
}

// ReadAllPayloads gives no value while there is no payloads.tavrek. Otherwise it gives every line
// in file order, each with its name, category and loadout.
TEST(AircraftClasses, AllPayloadsLinesAreReadInFileOrder) {
  TestWorld world;
  EXPECT_FALSE(ReadAllPayloads(*world.form).has_value());
  InstallReferenceFixture(world);
  const auto lines = ReadAllPayloads(*world.form);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), 10u);
  EXPECT_EQ((*lines)[3].ClassName, "Bf-109F-2");
  EXPECT_EQ((*lines)[3].Category, "D");
  EXPECT_EQ((*lines)[3].Loadout, "droptank");
  // A loadout longer than the table's 20-character column is kept whole here.
  EXPECT_EQ((*lines)[9].Loadout, "a_loadout_name_of_over_29_characters");
}

// A start loads the types twice while its reads are kept (FileReadScope). Whatever happened in
// between, the second load leaves the table as the files on disk give it.
TEST(AircraftClasses, ALoadWhileReadsAreKeptGivesTheFilesAfterAnyChangeBetween) {
  // Each case changes the table or the files between two loads inside one FileReadScope. It gives
  // what type 1 must hold after the second load, and the last index.
  struct Case {
    const char* change;
    std::function<void(TestWorld&)> between;
    const char* description;  // of type 1
    const char* payload;      // Payload2 of type 1
    int last_class;
  };
  const std::string payload_line_of_other = ColumnLine({{1, "Other"}, {30, "bombs"}});
  // Edits to the table and a reset of LastAircraftClass are undone by the second load. A rewritten
  // or removed file on disk is seen by that load, even though reads are kept.
  const std::vector<Case> cases = {
      {"nothing", [](TestWorld&) {}, "Second", "bombs", 1},
      {"an entry edited in the table",
       [](TestWorld& world) { world.form->AircraftClassTable[1].ClassDescription = "Edited"; },
       "Second", "bombs", 1},
      {"a loadout edited in the table",
       [](TestWorld& world) { world.form->AircraftClassTable[1].Payload2 = "rockets"; }, "Second",
       "bombs", 1},
      {"the table marked not loaded", [](TestWorld& world) { world.form->LastAircraftClass = -1; },
       "Second", "bombs", 1},
      {"class.tavrek rewritten",
       [](TestWorld& world) {
         world.program_folder.Write(
             "data/class.tavrek",
             JoinLinesCrLf({ClassLine("First", "One"), ClassLine("Other", "Rewritten"),
                            ClassLine("Third", "Three")}));
       },
       "Rewritten", "bombs", 2},
      {"payloads.tavrek rewritten",
       [](TestWorld& world) {
         world.program_folder.Write(
             "data/payloads.tavrek",
             JoinLinesCrLf({ColumnLine({{1, "Other"}, {30, "torpedo_and_more"}})}));
       },
       "Second", "torpedo_and_more", 1},
      {"payloads.tavrek removed",
       [](TestWorld& world) {
         std::filesystem::remove(world.program_folder.Path() + "data/payloads.tavrek");
       },
       "Second", "default", 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.change);
    TestWorld world;
    TMainForm& form = *world.form;
    world.program_folder.Write("data/class.tavrek", JoinLinesCrLf({ClassLine("First", "One"),
                                                                   ClassLine("Other", "Second")}));
    world.program_folder.Write("data/payloads.tavrek", JoinLinesCrLf({payload_line_of_other}));
    // The scope lives to the end of the loop body, so both loads run while form.FileReads keeps
    // its reads.
    const FileReadScope read_once(form.FileReads);
    LoadPlaneInfo(form);

    // The change runs between the loads, after the first load has read both files.
    test.between(world);
    LoadPlaneInfo(form);
    EXPECT_EQ(form.LastAircraftClass, test.last_class);
    const AircraftClassEntry& other = std::as_const(form.AircraftClassTable)[1];
    EXPECT_EQ(other.ClassName, "Other");
    EXPECT_EQ(other.ClassDescription, test.description);
    EXPECT_EQ(other.Payload2, test.payload);
    // Type 0 has no payload line, so it holds the standard loadout in every case.
    EXPECT_EQ(std::as_const(form.AircraftClassTable)[0].Payload2, "default");
  }
}

}  // namespace

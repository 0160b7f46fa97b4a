/*
 * Checks how the reference tables are loaded from their data files into the form: armor, ground
 * objects, ship names, maps, front objects and active planes. Each test builds a fresh TestWorld,
 * writes the data files under its program folder's data/ or into another folder, calls one loader
 * and checks the form's tables and its run log text. The loaders keep their results in fields of
 * the one TMainForm, so several tests set fields beforehand to see which a load resets and which a
 * failed load leaves alone. ColumnLine places each text at a 1-based column.
 */
#include "campaign_data/reference_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "campaign_data/aircraft_classes.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "tests/campaign_data/reference_data_fixture.h"
#include "tests/support/test_world.h"

namespace {

// Builds one armor.tavrek line: the name from column 1, the army at 19, the six-digit service
// start at 21 and end at 28, the upgrade at 34, and the two strength values at 53 and 56. As the
// armor test shows, each value is read from a two-character field: "12", " 8" and "-3" are taken,
// while "7 ", "x" and an empty field give 10.
std::string ArmorLine(const std::string& name, const std::string& value_a,
                      const std::string& value_b) {
  return ColumnLine({{1, name},
                     {19, "1"},
                     {21, "194101"},
                     {28, "194512"},
                     {34, "T-34-85"},
                     {53, value_a},
                     {56, value_b}});
}

TEST(ReferenceTables, ReferenceFilesComeFromTheCampaignDataFolderFirst) {
  TestWorld world;
  TMainForm& form = *world.form;
  TempFolder campaign_data;
  campaign_data.Write("armor.tavrek", "");
  const std::string program_copy = world.program_folder.Path() + "data/armor.tavrek";

  // No file was written at the program copy's path, yet that path comes back, so the fallback does
  // not check that the file exists.
  EXPECT_EQ(ReferenceFilePath(form, "armor.tavrek"), program_copy);
  form.CampaignDataFolder = campaign_data.Path();
  // The campaign data folder wins only when it is set and holds the file; maps.tavrek is not
  // there, so its lookup falls back to the program folder.
  EXPECT_EQ(ReferenceFilePath(form, "armor.tavrek"), campaign_data.Path() + "armor.tavrek");
  EXPECT_EQ(ReferenceFilePath(form, "maps.tavrek"),
            world.program_folder.Path() + "data/maps.tavrek");
}

TEST(ReferenceTables, ArmorColumnsAndStrengths) {
  TestWorld world;
  TMainForm& form = *world.form;
  // Four lines, the third empty; the empty line still takes a slot, so LastArmor, the index of the
  // last entry, comes out 3.
  world.program_folder.Write("data/armor.tavrek", JoinLinesCrLf({ArmorLine("T-34-76", "12", " 8"),
                                                                 ArmorLine("Pz-III", "7 ", "x"), "",
                                                                 ArmorLine("Truck", "", "-3")}));
  ArmorList(form);

  ASSERT_EQ(form.LastArmor, 3);
  const ArmorEntry& t34 = form.ArmorTable[0];
  EXPECT_EQ(t34.ArmorName, "T-34-76");
  EXPECT_EQ(t34.ArmorArmy, "1");
  EXPECT_EQ(t34.ArmorServiceStart, "194101");
  EXPECT_EQ(t34.ArmorServiceEnd, "194512");
  EXPECT_EQ(t34.ArmorUpgrade, "T-34-85");
  EXPECT_EQ(t34.ArmorValueA, 12);
  EXPECT_EQ(t34.ArmorValueB, 8);
  // A left-aligned digit and text are no right-aligned numbers.
  EXPECT_EQ(form.ArmorTable[1].ArmorValueA, 10);
  EXPECT_EQ(form.ArmorTable[1].ArmorValueB, 10);
  // The empty line becomes an entry with an empty name and the default strength 10.
  EXPECT_EQ(form.ArmorTable[2].ArmorName, "");
  EXPECT_EQ(form.ArmorTable[2].ArmorValueA, 10);
  EXPECT_EQ(form.ArmorTable[3].ArmorValueA, 10);
  EXPECT_EQ(form.ArmorTable[3].ArmorValueB, -3);
}

// A vehicle whose service start is no number (its line cut short, say) stops the load with the
// file and the line named, not later with a bare "'' is not a valid integer value"; lines
// without a vehicle are no vehicles and are not checked.
TEST(ReferenceTables, AnArmorLineWithoutAServiceStartIsAnErrorNamingFileAndLine) {
  // Cut to 19 characters, the line ends after the army column, so the service start at column 21
  // is empty; the garbled case swaps the six characters of columns 21 to 26 for "19x101".
  const std::string t34 = ArmorLine("T-34-76", "12", " 8");
  const struct {
    const char* name;
    std::string line;
    const char* error;
  } cases[] = {
      {"cut short", t34.substr(0, 19),
       "Error in armor.tavrek line 3: the service start \"\" of T-34-76 is no yyyymm date ('' is "
       "not a valid integer value)."},
      {"garbled", t34.substr(0, 20) + "19x101" + t34.substr(26),
       "Error in armor.tavrek line 3: the service start \"19x101\" of T-34-76 is no yyyymm date"},
  };
  for (const auto& c : cases) {
    TestWorld world;
    TMainForm& form = *world.form;
    world.program_folder.Write("data/armor.tavrek", JoinLinesCrLf({t34, "", c.line, t34}));
    try {
      ArmorList(form);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const ProgramError& error) {
      // rfind at position 0 only checks that the message begins with the expected text.
      EXPECT_EQ(std::string(error.what()).rfind(c.error, 0), 0u) << error.what();
    }
    EXPECT_NE(form.ErrorText.find(c.error), std::string::npos) << c.name;
  }
}

// Each file holds more entries than its table: 600 vehicles for 501 slots, 1100 objects for 1000,
// 1030 ship classes for 1029.
TEST(ReferenceTables, FilesLongerThanTheirTablesLoadTheFirstEntriesOnly) {
  TestWorld world;
  TMainForm& form = *world.form;
  std::vector<std::string> armor;
  for (int i = 0; i < 600; ++i) armor.push_back(ArmorLine("V" + std::to_string(i), "11", "11"));
  world.program_folder.Write("data/armor.tavrek", JoinLinesCrLf(armor));
  std::vector<std::string> objects(1100, ColumnLine({{1, "Obj"}, {57, "1"}}));
  world.program_folder.Write("data/gobjects.tavrek", JoinLinesCrLf(objects));
  std::string ships;
  for (int c = 0; c < 1030; ++c) ships += "[Class" + std::to_string(c) + "]\r\nName\r\n";
  world.program_folder.Write("data/shipnames.tavrek", ships);

  ArmorList(form);
  InitializeGroundUnits(form);
  LoadShipInfo(form);
  // The last slot of each table is filled: index 500 holds V500, the 501st line, and indexes 999
  // and 1028 hold the last object and ship class.
  EXPECT_EQ(form.LastArmor, 500);
  EXPECT_EQ(form.ArmorTable[500].ArmorName, "V500");
  EXPECT_EQ(form.GroundObjectTypeTable[999].GroundObjectName, "Obj");
  EXPECT_EQ(form.ShipNameTable[1028].ShipClass, "Class1028");
  for (const char* text : {"armor.tavrek holds more than 501 vehicle types",
                           "gobjects.tavrek holds more than 1000 object types",
                           "shipnames.tavrek holds more than 1029 ship classes"}) {
    EXPECT_NE(form.ErrorText.find(text), std::string::npos) << text;
  }
}

// One missing data file: the loader to call, the text the run log must hold as a whole stamped
// line, and the text of the ProgramError it must raise.
struct MissingFileCase {
  const char* file;
  std::function<void(TMainForm&)> load;
  const char* logged;
  const char* raised;
};

TEST(ReferenceTables, MissingMandatoryFilesAreLoggedAndRaised) {
  const std::vector<MissingFileCase> cases = {
      {"armor.tavrek", ArmorList, "No armor.tavrek found.", "No armor.tavrek found."},
      {"shipnames.tavrek", LoadShipInfo, "No ship names file found.",
       "No ship names file found.\r\n"},
      {"maps.tavrek", [](TMainForm& form) { MapList(form, "Kuban"); }, "No maps.tavrek found.",
       "No maps.tavrek found."},
      {"gobjects.tavrek", InitializeGroundUnits, "No gobjects.tavrek found.",
       "No gobjects.tavrek found."},
  };
  for (const MissingFileCase& test : cases) {
    SCOPED_TRACE(test.file);
    TestWorld world;
    TMainForm& form = *world.form;
    // Values set before the load; a load that finds no file must leave every one of them as it
    // was.
    form.LastArmor = 7;
    form.MapAxis = "North";
    form.ShipNameTable[0].ShipClass = "Kept";
    form.GroundObjectTypeTable[0].GroundObjectName = "Kept";
    try {
      test.load(form);
      ADD_FAILURE() << "no exception";
    } catch (const ProgramError& error) {
      EXPECT_EQ(std::string(error.what()), test.raised);
    }
    EXPECT_NE(form.ErrorText.find(std::string("] ") + test.logged + "\r\n"), std::string::npos);
    EXPECT_EQ(form.LastArmor, 7);
    EXPECT_EQ(form.MapAxis, "North");
    EXPECT_EQ(form.ShipNameTable[0].ShipClass, "Kept");
    EXPECT_EQ(form.GroundObjectTypeTable[0].GroundObjectName, "Kept");
  }
}

TEST(ReferenceTables, ShipNamesByClass) {
  TestWorld world;
  TMainForm& form = *world.form;
  std::string many;
  for (int n = 0; n < 16; ++n) many += " Name" + std::to_string(n) + "\r\n";
  // A name outside any class, a header with a second ']', a padded name, an empty line and a name;
  // then a class of 16 names and a last class of one.
  world.program_folder.Write("data/shipnames.tavrek",
                             "Stray\r\n[Destroyer7] x]\r\n Gnevny \r\n\r\n"
                             "Grozny\r\n[Ship.Tramp]\r\n" +
                                 many + "[Ship.Last]\r\nFinal\r\n");
  // Set to show what the load resets: the name counter of class 0 stays 3, while the class at
  // index 5 from an earlier file is emptied.
  form.ShipNameTable[0].ShipNameNext = 3;
  form.ShipNameTable[5].ShipClass = "From an earlier campaign";

  LoadShipInfo(form);
  // Only the opening '[' and the first ']' are dropped; names are trimmed, and the empty line
  // takes the second name slot as an empty name.
  EXPECT_EQ(form.ShipNameTable[0].ShipClass, "Destroyer7 x]");
  EXPECT_EQ(form.ShipNameTable[0].ShipName[0], "Gnevny");
  EXPECT_EQ(form.ShipNameTable[0].ShipName[1], "");
  EXPECT_EQ(form.ShipNameTable[0].ShipName[2], "Grozny");
  EXPECT_EQ(form.ShipNameTable[0].ShipNameNext, 3);
  EXPECT_EQ(form.ShipNameTable[1].ShipName[13], "Name13");
  // The 15th and 16th names do not spill into the next class.
  EXPECT_EQ(form.ShipNameTable[2].ShipClass, "Ship.Last");
  EXPECT_EQ(form.ShipNameTable[2].ShipName[0], "Final");
  EXPECT_EQ(form.ShipNameTable[5].ShipClass, "");
  EXPECT_NE(form.ErrorText.find("\"Stray\" stands before the first ship class"), std::string::npos);
  EXPECT_NE(form.ErrorText.find("\"Ship.Tramp\" has more than 14 names"), std::string::npos);
  EXPECT_NE(form.ErrorText.find("] Ship Info processed.\r\n"), std::string::npos);
}

// One map: the name and campaign month set before MapList, then the load path, title, axis, allied
// and axis ids, description and season expected after it.
struct MapCase {
  const char* title;
  std::string map;
  int month;
  std::string load_path;
  std::string map_title;
  std::string axis;
  int allied;
  int axis_id;
  std::string description;
  std::string season;
};

TEST(ReferenceTables, MapValuesFromTheTablesAndMapsFile) {
  const std::string maps = JoinLinesCrLf({
      "[Kurland]",
      "Load=Kurland/load.ini",
      "[Kuban]",
      "  Load= Kuban/wload.ini",
      "[Moscow_Edit]",
      "Load=NoFolder",
      "MapAxis=North",
      "AlliedID=ru",
      "AxisID=3",
      "Description=" + std::string(120, 'd'),
      "[Normandy1]",
      "Load=Normandy/load.ini",
  });
  // Traced: Okinawa has no section, so its path is "None" and its description stays the map name;
  // Kurland is Winter in December and Summer in March; Kuban is Winter even in July, with its Load
  // value trimmed; Moscow_Edit takes its axis, AxisID and description from its section, while
  // "AlliedID=ru" gives 0; Normandy1 is titled "Normandy".
  const std::vector<MapCase> cases = {
      {"no section", "Okinawa", 6, "None", "Okinawa", "East", 0, 11, "Okinawa", "Summer"},
      {"month list in winter", "Kurland", 12, "Kurland/load.ini", "Kurland", "West", 14, 8,
       "Kurland", "Winter"},
      {"month list in spring", "Kurland", 3, "Kurland/load.ini", "Kurland", "West", 14, 8,
       "Kurland", "Summer"},
      {"winter load path", "Kuban", 7, "Kuban/wload.ini", "Kuban", "West", 14, 8, "Kuban",
       "Winter"},
      {"section overrides", "Moscow_Edit", 5, "NoFolder", "Moscow_Edit", "North", 0, 3,
       std::string(120, 'd'), "Summer"},
      {"axis table", "Normandy1", 1, "Normandy/load.ini", "Normandy", "South", 0, 1, "Normandy",
       "Summer"},
      {"name marks winter", "Murmansk", 7, "None", "Murmansk", "West", 0, 1, "Murmansk", "Winter"},
  };
  for (const MapCase& test : cases) {
    SCOPED_TRACE(test.title);
    TestWorld world;
    TMainForm& form = *world.form;
    world.program_folder.Write("data/maps.tavrek", maps);
    form.MapName = test.map;
    form.CampaignMonth = test.month;
    form.MapDescription = test.map;  // what an unlisted map keeps
    MapList(form, form.MapName);
    EXPECT_EQ(form.MapLoadPath, test.load_path);
    EXPECT_EQ(form.MapTitle, test.map_title);
    EXPECT_EQ(form.MapAxis, test.axis);
    EXPECT_EQ(form.AlliedID, test.allied);
    EXPECT_EQ(form.AxisID, test.axis_id);
    EXPECT_EQ(form.MapDescription, test.description);
    EXPECT_EQ(form.MapSeason, test.season);
  }
}

TEST(ReferenceTables, AxisAndAreaTablesIgnoreLetterCase) {
  TestWorld world;
  TMainForm& form = *world.form;
  form.MapDescription = "a new front";
  GetAxis(form, "CoralSea");
  FindCampaignArea(form, "CoralSea");
  EXPECT_EQ(form.MapAxis, "North");
  EXPECT_EQ(form.MapDescription, "Coral Sea");
  // For unknown names GetAxis falls back to "West", while FindCampaignArea leaves the description
  // as the last match set it.
  GetAxis(form, "Unknown");
  FindCampaignArea(form, "Unknown");
  EXPECT_EQ(form.MapAxis, "West");
  EXPECT_EQ(form.MapDescription, "Coral Sea");
}

TEST(ReferenceTables, FrontObjectsOfTheCampaignsBattle) {
  TestWorld world;
  TMainForm& form = *world.form;
  world.program_folder.Write(
      "data/fobjects.tavrek",
      JoinLinesCrLf({"[Kuban 1943]", "Allied1=vehicles.artillery.Artillery$Zenit25mm",
                     "Axis3= vehicles.tank.Pz_IVF2 ", "[Other]", "Allied2=other_battle",
                     "[ Kuban 1943 ]", "Axis1=tank"}));
  form.BattleName = "Kuban 1943";
  FrontObjects(form);
  // Allied1 lands at index 5, Axis1 at 9 and Axis3 at 11, values trimmed; the section padded
  // inside its brackets also matches, and Allied2 of the other battle leaves 6 empty.
  EXPECT_EQ(form.FrontObjectTable[5], "vehicles.artillery.Artillery$Zenit25mm");
  EXPECT_EQ(form.FrontObjectTable[6], "");
  EXPECT_EQ(form.FrontObjectTable[9], "tank");
  EXPECT_EQ(form.FrontObjectTable[11], "vehicles.tank.Pz_IVF2");

  // A battle without a section has no front objects, whatever the last battle had.
  form.BattleName = "Stalingrad";
  FrontObjects(form);
  for (int entry = 0; entry < kFrontObjectCapacity; ++entry) {
    EXPECT_EQ(form.FrontObjectTable[entry], "") << entry;
  }
}

TEST(ReferenceTables, GroundObjectAvailabilityByEdition) {
  // Six single-digit availability flags separated by blanks from column 57, and a second vehicle
  // name at column 69.
  const std::string line =
      ColumnLine({{1, "vehicles.tank.T34"}, {57, "0 0 1 0 1 0"}, {69, "vehicles.tank.KV1"}});
  // Which flag is taken depends on GameID: here only AEP, PFm and 1946 see a 1, and an empty
  // edition gives 0.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"IL2", "0"}, {"IL2FB", "0"}, {"AEP", "1"},  {"PF", "0"},
      {"PFm", "1"}, {"PE2", "0"},   {"1946", "1"}, {"", "0"}};
  for (const auto& [edition, available] : cases) {
    SCOPED_TRACE(edition);
    TestWorld world;
    TMainForm& form = *world.form;
    world.program_folder.Write("data/gobjects.tavrek", JoinLinesCrLf({line, ""}));
    // Set before the load to show that slots beyond the file's lines are emptied.
    form.GroundObjectTypeTable[2].GroundObjectName = "left by an earlier file";
    form.GameID = edition;
    InitializeGroundUnits(form);
    EXPECT_EQ(form.GroundObjectTypeTable[0].GroundObjectName, "vehicles.tank.T34");
    EXPECT_EQ(form.GroundObjectTypeTable[0].GroundObjectField2, "vehicles.tank.KV1");
    EXPECT_EQ(form.GroundObjectTypeTable[0].GroundObjectAvailable, available);
    EXPECT_EQ(form.GroundObjectTypeTable[1].GroundObjectName, "");
    EXPECT_EQ(form.GroundObjectTypeTable[2].GroundObjectName, "");
  }
}

TEST(ReferenceTables, ActivePlanesFromTheGamesSkinFolders) {
  TestWorld world;
  TMainForm& form = *world.form;
  TempFolder game;
  for (const char* folder : {"Yak-1", "bf-109E-4_B", "A6M2"}) {
    game.Write(std::string("PaintSchemes/Skins/") + folder + "/readme.txt", "");
  }
  game.Write("PaintSchemes/Skins/not_a_folder.bmp", "");
  form.GameFolder = game.Path();
  GetActivePlanes(form);
  ASSERT_EQ(form.LastActivePlane, 2);
  // Names are lowered, the underscore becomes '/', and the list is sorted; the file beside the
  // folders is not counted, and LastActivePlane is the last index, 2.
  EXPECT_EQ(form.ActivePlaneList[0], "a6m2");
  EXPECT_EQ(form.ActivePlaneList[1], "bf-109e-4/b");
  EXPECT_EQ(form.ActivePlaneList[2], "yak-1");
}

TEST(ReferenceTables, WithoutSkinFoldersEveryClassCountsAsInstalled) {
  TestWorld world;
  TMainForm& form = *world.form;
  InstallReferenceFixture(world);
  LoadPlaneInfo(form);
  TempFolder game_without_skins;
  // Both an unset game folder and one without PaintSchemes/Skins fall back to the aircraft classes
  // LoadPlaneInfo read; resetting the count first proves each call set it.
  for (const std::string& game_folder : {std::string(), game_without_skins.Path()}) {
    form.GameFolder = game_folder;
    form.LastActivePlane = -1;
    GetActivePlanes(form);
    ASSERT_EQ(form.LastActivePlane, form.LastAircraftClass);
    EXPECT_EQ(form.ActivePlaneList[0], "bf-109e-4/b");
    EXPECT_EQ(form.ActivePlaneList[3], "i-16type24");
  }
}

}  // namespace

// The shipped sample loaded through the program's own loaders: the reference data, the Okinawa
// map, the Okinawa45 campaign and the sample game folder fill the tables as the sample describes,
// and saving the tables writes the campaign and reference files back byte for byte.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/aircraft_classes.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/column_file.h"
#include "campaign_data/game_campaign_folder.h"
#include "campaign_data/home_bases.h"
#include "campaign_data/map_routes.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/startup.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/text.h"
#include "campaign_setup/game_edition.h"
#include "mission_results/squadron_country.h"
#include "platform/ascii.h"
#include "platform/text_file.h"
#include "tests/support/installed_program.h"
#include "tests/support/sample_campaign.h"
#include "tests/support/sample_territory.h"
#include "tests/support/test_world.h"

using ::testing::StartsWith;

namespace {

using ::testing::AllOf;

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The map's locations in the order the route files give them: road starts, road ends, rail
// starts and ends, sea starts and ends.
const std::vector<std::string> kLocations = {"Motobu",
                                             "Motobu_Ferry",
                                             "Ie_Shima_Ferry",
                                             "Ie_Shima_Airstrip",
                                             "Nago",
                                             "Yontan_Airfield",
                                             "Hagushi",
                                             "Bishi_River_Bridge",
                                             "Kadena_Airfield",
                                             "Chatan",
                                             "Futema",
                                             "Asa_River_Bridge",
                                             "Machinato_Airfield",
                                             "Naha",
                                             "Tomari_Shipyard",
                                             "Naha_Airfield",
                                             "Naha_Factory_District",
                                             "Shuri",
                                             "Maeda",
                                             "Kakazu",
                                             "Yonabaru",
                                             "Yonabaru_Airstrip",
                                             "Itoman",
                                             "Kiyan",
                                             "Minatoga",
                                             "Kikai_Harbor",
                                             "Hagushi_Beachhead",
                                             "Kadena_Depot",
                                             "Kikai_Airfield",
                                             "Yonabaru_Rail_Station",
                                             "Naha_Railyard",
                                             "Naha_Rail_Station",
                                             "Itoman_Rail_Station",
                                             "Kadena_Rail_Station",
                                             "Pacific_Ocean",
                                             "Nakagusuku_Bay",
                                             "Kiyan_Sea",
                                             "Tomari_Harbor",
                                             "Hagushi_Harbor",
                                             "Kerama_Seaplane_Base",
                                             "Chinen_Seaplane_Base",
                                             "Naha_Port",
                                             "East_China_Sea"};

// Patrol areas are not map locations, so they are kept apart from kLocations; the column test adds
// them to the places a column may stand at, and the route test expects them as the first entry of
// each patrol block of PatrolText.
const std::vector<std::string> kPatrolAreas = {"Kerama_Retto_Patrol", "Nakagusuku_Patrol"};

// The location each static object of stationary.tavrek was placed at, in file order.
const std::vector<std::string> kObjectPlaces = {"Yontan_Airfield",
                                                "Yontan_Airfield",
                                                "Kadena_Airfield",
                                                "Kadena_Airfield",
                                                "Yontan_Airfield",
                                                "Kadena_Airfield",
                                                "Yontan_Airfield",
                                                "Kadena_Depot",
                                                "Kadena_Depot",
                                                "Yontan_Airfield",
                                                "Hagushi",
                                                "Chatan",
                                                "Yontan_Airfield",
                                                "Yontan_Airfield",
                                                "Yontan_Airfield",
                                                "Ie_Shima_Airstrip",
                                                "Chatan",
                                                "Chatan",
                                                "Hagushi_Harbor",
                                                "Yontan_Airfield",
                                                "Naha_Airfield",
                                                "Machinato_Airfield",
                                                "Yonabaru_Airstrip",
                                                "Shuri",
                                                "Shuri",
                                                "Minatoga",
                                                "Itoman",
                                                "Naha_Airfield",
                                                "Machinato_Airfield",
                                                "Naha",
                                                "Shuri",
                                                "Naha_Airfield",
                                                "Naha_Airfield",
                                                "Naha_Airfield",
                                                "Machinato_Airfield",
                                                "Yonabaru_Airstrip",
                                                "Naha_Railyard",
                                                "Naha_Railyard",
                                                "Naha_Port",
                                                "Tomari_Harbor",
                                                "Naha_Airfield"};

// Reads a file from the source tree, not from the installed program folder, so a save compared
// against it must match the shipped file byte for byte, line endings and padding included.
std::string SourceFile(const std::string& relative) {
  return ReadFileBytes(std::string(TAVREK_SOURCE_DIR) + "/" + relative);
}

// Each test gets its own TestWorld with the sample installed, so tables start empty and every test
// calls the loaders it needs itself, in the order campaign loading would call them.
class SampleTest : public ::testing::Test {
 protected:
  // Form() dereferences world.form, so it relies on InstallSample having created the form before
  // any test body runs.
  void SetUp() override { InstallSample(world); }

  TMainForm& Form() { return *world.form; }

  // A linear search over indices 0 to LastLocation inclusive, since LastLocation is the last used
  // index rather than a count. It returns -1 when the name is absent; the squadron test relies on
  // that to accept a home base that is a carrier instead of a location.
  int LocationIndex(const std::string& name) {
    for (int j = 0; j <= Form().LastLocation; ++j) {
      if (Form().LocationTable[j].LocationName == name) return j;
    }
    return -1;
  }

  // The campaign record, the map and its locations, as campaign loading reads them.
  void LoadMap() {
    // CampaignInfo has to come first: MapList is handed Form().MapName, which is only known once
    // the campaign record has been read, and TargetLocations runs after the map is loaded.
    CampaignInfo(Form());
    MapList(Form(), Form().MapName);
    TargetLocations(Form());
  }

  // The owners of the sample's territory, as the territory file of the campaign gives them.
  void GiveSampleOwners() {
    // Sets the owner of each loaded location by its name. Columns and squadrons are loaded after
    // this, so they see the same territory that the campaign's territory file gives.
    for (int j = 0; j <= Form().LastLocation; ++j) {
      Form().LocationTable[j].LocationArmy =
          SampleTerritoryOwner(Form().LocationTable[j].LocationName);
    }
  }

  // Reads the campaign file as it now stands in the installed copy. After a save it holds what the
  // program wrote, and is compared with the shipped file from SourceSampleCampaignFolder.
  std::string CampaignCopy(const std::string& name) {
    return ReadFileBytes(SampleCampaignFolder(world) + name);
  }

  TestWorld world;
};

// ---- Reference data ------------------------------------------------------------------------

TEST_F(SampleTest, ArmourTypesLoadWithStrengthsAndUpgradeChainsWithinTheTable) {
  // LastArmor is the last index, so 17 means 18 armour types.
  ArmorList(Form());
  ASSERT_EQ(Form().LastArmor, 17);
  // All names are collected before any check, so an upgrade may point to a type that comes later
  // in the table.
  std::set<std::string> names;
  for (int a = 0; a <= Form().LastArmor; ++a) names.insert(Form().ArmorTable[a].ArmorName);
  for (int a = 0; a <= Form().LastArmor; ++a) {
    const ArmorEntry& armor = Form().ArmorTable[a];
    SCOPED_TRACE(armor.ArmorName);
    EXPECT_TRUE(armor.ArmorUpgrade == "none" || names.count(armor.ArmorUpgrade));
    // Service dates are six-digit year-and-month strings such as "194205", so comparing them as
    // strings orders them like numbers.
    EXPECT_LE(armor.ArmorServiceStart, armor.ArmorServiceEnd);
    EXPECT_TRUE(armor.ArmorArmy == "1" || armor.ArmorArmy == "2");
  }
  const ArmorEntry& sherman = Form().ArmorTable[1];
  EXPECT_EQ(sherman.ArmorName, "3-M4A2_US");
  EXPECT_EQ(sherman.ArmorServiceStart, "194205");
  EXPECT_EQ(sherman.ArmorServiceEnd, "194512");
  EXPECT_EQ(sherman.ArmorValueA, 30);
  EXPECT_EQ(Form().ArmorTable[2].ArmorValueB, 8);  // a right-aligned single digit
}

TEST_F(SampleTest, EveryShipColumnFindsItsClassAndItsNameInTheShipNames) {
  // The first class's name list is checked directly; the loop below checks every ship column of
  // the campaign against the names of the first 12 ship classes.
  LoadShipInfo(Form());
  EXPECT_EQ(Form().ShipNameTable[0].ShipClass, "USSEssexCV9");
  EXPECT_EQ(Form().ShipNameTable[0].ShipName[0], "USS_Essex");
  int ships = 0;
  for (const std::string& line : ReadTextLines(SampleCampaignFolder(world) + "columns.tavrek")) {
    if (!::Contains(line, "Ships.")) continue;
    ++ships;
    SCOPED_TRACE(line);
    // The unit name lies between '$' and '~': with '$' at 10 and '~' at 20, the substring starts
    // at 11 and takes 20 - 1 - 10 = 9 characters, ending just before the '~', then is trimmed.
    const std::string unit =
        Trim(line.substr(line.find('$') + 1, line.find('~') - 1 - line.find('$')));
    bool named = false;
    // The first class whose name appears in the line decides the result; if no class matches,
    // named stays false and the expectation fails for that line.
    for (int c = 0; c < 12; ++c) {
      const ShipClassEntry& ship_class = Form().ShipNameTable[c];
      if (!::Contains(line, ship_class.ShipClass)) continue;
      named = std::find(ship_class.ShipName.begin(), ship_class.ShipName.end(), unit) !=
              ship_class.ShipName.end();
      break;
    }
    EXPECT_TRUE(named);
  }
  // Eight lines of columns.tavrek contain "Ships.", so eight ship columns were checked.
  EXPECT_EQ(ships, 8);
}

TEST_F(SampleTest, GroundObjectTypesCoverTheSampleObjectsAndStandInForOlderEditions) {
  InitializeGroundUnits(Form());
  std::set<std::string> classes;
  // With the default edition all 67 ground object types must be available.
  for (int k = 0; k < 67; ++k) {
    EXPECT_EQ(Form().GroundObjectTypeTable[k].GroundObjectAvailable, "1");
    classes.insert(Form().GroundObjectTypeTable[k].GroundObjectName);
  }
  const std::vector<std::string> lines =
      ReadTextLines(SampleCampaignFolder(world) + "stationary.tavrek");
  // The loop starts at 1 because the first line of stationary.tavrek holds no object.
  for (size_t n = 1; n < lines.size(); ++n) {
    // The class is the second word after the first two characters: drop the leading word, then cut
    // at the next blank. Aircraft parked as static objects are skipped, and a leading "vehicles."
    // (9 characters) is removed so that the name matches the form used by the type table.
    std::string object_class = Trim(lines[n].substr(2));
    object_class = object_class.substr(object_class.find(' ') + 1);
    object_class = object_class.substr(0, object_class.find(' '));
    if (object_class.rfind("vehicles.planes.", 0) == 0) continue;  // parked aircraft
    if (object_class.rfind("vehicles.", 0) == 0) object_class = object_class.substr(9);
    EXPECT_TRUE(classes.count(object_class)) << object_class;
  }

  // Run again for the IL2FB edition: type 27 is then marked unavailable, and GroundObjectField2
  // names the type used in its place, while type 0 stays available.
  Form().GameID = "IL2FB";
  InitializeGroundUnits(Form());
  const GroundObjectTypeEntry& japanese_flak = Form().GroundObjectTypeTable[27];
  EXPECT_EQ(japanese_flak.GroundObjectName, "artillery.Artillery$Type88_75mm_JA");
  EXPECT_EQ(japanese_flak.GroundObjectAvailable, "0");
  EXPECT_EQ(japanese_flak.GroundObjectField2, "artillery.Artillery$Flak18_88mm");
  EXPECT_EQ(Form().GroundObjectTypeTable[0].GroundObjectAvailable, "1");
}

TEST_F(SampleTest, OkinawaMapAndBattleValues) {
  // The month is set before the map is read; with month 4 the season read back is "Summer".
  Form().CampaignMonth = 4;
  MapList(Form(), "Okinawa");
  EXPECT_EQ(Form().MapLoadPath, "Okinawa/load.ini");
  EXPECT_EQ(Form().MapTitle, "Okinawa");
  EXPECT_EQ(Form().MapAxis, "East");
  EXPECT_EQ(Form().AlliedID, 2);
  EXPECT_EQ(Form().AxisID, 11);
  EXPECT_EQ(Form().MapDescription, "Okinawa");
  EXPECT_EQ(Form().MapSeason, "Summer");

  // The battle name is set first, because front objects are loaded for the battle named in
  // BattleName; only the odd slots 5 to 11 are checked here.
  Form().BattleName = "Okinawa45";
  FrontObjects(Form());
  EXPECT_EQ(Form().FrontObjectTable[5], "vehicles.artillery.Artillery$M4A2_US");
  EXPECT_EQ(Form().FrontObjectTable[7], "vehicles.artillery.Artillery$M16_US");
  EXPECT_EQ(Form().FrontObjectTable[9], "vehicles.artillery.Artillery$Type94_37mm_JA");
  EXPECT_EQ(Form().FrontObjectTable[11], "vehicles.artillery.Artillery$Type97_ChiHa_JA");
}

// ---- Aircraft ------------------------------------------------------------------------------

TEST_F(SampleTest, AircraftClassesCoverEveryRoleOfBothSidesWithChainsWithinTheTable) {
  LoadPlaneInfo(Form());
  // 83 aircraft classes, indices 0 to 82.
  ASSERT_EQ(Form().LastAircraftClass, 82);
  std::set<std::string> names;
  std::set<std::string> roles_by_army;
  for (int c = 0; c <= Form().LastAircraftClass; ++c) {
    const AircraftClassEntry& type = Form().AircraftClassTable[c];
    // insert().second is false for a name already present, so any duplicate class name fails with
    // that name shown.
    EXPECT_TRUE(names.insert(type.ClassName).second) << type.ClassName;
    // Army and family are single digits, so their concatenation such as "1" + "3" = "13" is
    // unambiguous; the loops below require all 14 combinations of two armies and seven families.
    roles_by_army.insert(type.ClassArmy + type.ClassFamily);
  }
  for (int c = 0; c <= Form().LastAircraftClass; ++c) {
    const AircraftClassEntry& type = Form().AircraftClassTable[c];
    SCOPED_TRACE(type.ClassName);
    for (const std::string& linked : {type.ClassUpgrade, type.ClassDowngrade}) {
      // Besides a class name, an upgrade or downgrade may be "none" or "random".
      EXPECT_TRUE(linked == "none" || linked == "random" || names.count(linked)) << linked;
    }
    EXPECT_LE(type.ClassServiceStart, type.ClassServiceEnd);
  }
  for (const char* army : {"1", "2"}) {
    for (const char* family : {"1", "2", "3", "4", "5", "6", "7"}) {
      EXPECT_TRUE(roles_by_army.count(std::string(army) + family)) << army << " " << family;
    }
  }
  const AircraftClassEntry& hellcat = Form().AircraftClassTable[3];
  EXPECT_EQ(hellcat.ClassName, "F6F5");
  EXPECT_EQ(hellcat.ClassGameName, "F6F-5");
  EXPECT_EQ(hellcat.ClassDowngrade, "F6F3");
  EXPECT_EQ(hellcat.ClassRange, "600 km");
  EXPECT_EQ(hellcat.Payload2, "6xHVAR");
  EXPECT_EQ(hellcat.Payload5, "1xdroptank");
  EXPECT_EQ(hellcat.PayloadDefault, "default");
}

TEST_F(SampleTest, SavingTheAircraftClassesWritesTheShippedFilesAgain) {
  // A round trip: the two reference files are loaded into the tables, then written back over the
  // installed copies and compared with the source tree's originals.
  LoadPlaneInfo(Form());
  SaveClasses(Form());
  SavePayloads(Form());
  EXPECT_EQ(world.program_folder.Read("data/class.tavrek"), SourceFile("data/class.tavrek"));
  EXPECT_EQ(world.program_folder.Read("data/payloads.tavrek"), SourceFile("data/payloads.tavrek"));
}

TEST_F(SampleTest, GameFolderHoldsEveryAircraftTypeTheSquadronsFly) {
  LoadPlaneInfo(Form());
  // GetActivePlanes lists the aircraft installed in the sample game folder; LastActivePlane 25
  // means 26 of them.
  GetActivePlanes(Form());
  ASSERT_EQ(Form().LastActivePlane, 25);
  std::set<std::string> installed;
  for (int p = 0; p <= Form().LastActivePlane; ++p) installed.insert(Form().ActivePlaneList[p]);
  EXPECT_TRUE(installed.count("bf-109e-4/b"));
  for (const std::string& line : ReadTextLines(SampleCampaignFolder(world) + "squadrons.tavrek")) {
    if (!::Contains(line, "Class air.")) continue;
    // Trim, then substr(10) drops "Class air.", leaving the class name.
    const std::string type = Trim(line).substr(10);
    for (int c = 0; c <= Form().LastAircraftClass; ++c) {
      if (Form().AircraftClassTable[c].ClassName != type) continue;
      // Installed names are lower case, so the class's game name is lowered before the lookup; a
      // type with no matching class is not checked.
      EXPECT_TRUE(installed.count(AsciiLowerCase(Form().AircraftClassTable[c].ClassGameName)))
          << type;
    }
  }
}

// ---- The campaign --------------------------------------------------------------------------

TEST_F(SampleTest, CampaignRecordLoadsAndSavesUnchangedButForItsDataFolder) {
  // Reads the campaign record into the form's fields, including the data folder that the expected
  // text below is given.
  CampaignInfo(Form());
  EXPECT_EQ(Form().CampaignType, "GrandCampaign");
  EXPECT_EQ(Form().BattleName, "Okinawa45");
  EXPECT_EQ(Form().MapName, "Okinawa");
  EXPECT_EQ(Form().FrontCenterName, "Futema");
  EXPECT_EQ(Form().DeZoneText, "Kiyan");
  EXPECT_EQ(Form().RuZoneText, "Hagushi");
  EXPECT_EQ(Form().DeSunkTrigger, "None");
  EXPECT_EQ(Form().DeSunkCount, 100);
  EXPECT_EQ(Form().RuSupplyBox.Text, "+20%");
  EXPECT_EQ(Form().CampaignDay, 6);
  EXPECT_EQ(Form().CampaignMonth, 4);
  EXPECT_EQ(Form().CampaignYear, 1945);
  EXPECT_EQ(Form().EndDate, "30/06/1945");
  EXPECT_EQ(Form().CampaignDataFolder, Form().DataFilesFolder);

  // Writes the record back. The expected text is the shipped record with three changes: the line
  // after "[Data]" set to the current data folder, a "[LogFileDate]" section with two empty lines
  // inserted before "[Mission]", and the digest added by SealedCampaignText.
  UpDateCampaignInfo(Form());
  std::vector<std::string> expected =
      ReadTextLines(SourceSampleCampaignFolder() + "campaign.tavrek");
  const auto data = std::find(expected.begin(), expected.end(), "[Data]");
  ASSERT_NE(data, expected.end());
  *(data + 1) = Form().DataFilesFolder;  // the record names the data folder it was read with
  // Saved, the record carries the mark of the flight scored last, none yet.
  expected.insert(std::find(expected.begin(), expected.end(), "[Mission]"),
                  {"[LogFileDate]", "", ""});
  // and the digest of what it wrote.
  EXPECT_EQ(CampaignCopy("campaign.tavrek"), SealedCampaignText(JoinLinesCrLf(expected)));
}

TEST_F(SampleTest, RouteFilesBuildTheMapWithFrontCentreEntryPointsPatrolAreasAndOffMapBases) {
  LoadMap();
  // 43 locations, which must equal kLocations element for element, order included.
  ASSERT_EQ(Form().LastLocation, 42);
  std::vector<std::string> names;
  for (int j = 0; j <= Form().LastLocation; ++j)
    names.push_back(Form().LocationTable[j].LocationName.str());
  EXPECT_THAT(names, ElementsAreArray(kLocations));

  const int futema = LocationIndex("Futema");
  EXPECT_EQ(Form().FrontCenterIndex, futema);
  EXPECT_EQ(Form().FrontCenterPosition, "90000.00 74000.00");
  // FrontCenterCoord is 90000, the first of the two coordinates in FrontCenterPosition.
  EXPECT_EQ(Form().FrontCenterCoord, 90000);
  // A bridge stands at the third waypoint of the road that starts at it.
  EXPECT_EQ(Form().LocationTable[LocationIndex("Bishi_River_Bridge")].LocationPosition,
            "57500.00 80500.00");
  EXPECT_EQ(Form().LocationTable[LocationIndex("East_China_Sea")].LocationPosition,
            "2000.00 80000.00");
  // Trains and ships enter at the map edges: the Japanese side at the east, the Allied at the west.
  EXPECT_EQ(Form().AxisRailEntry, "Yonabaru_Rail_Station");
  EXPECT_EQ(Form().AlliedRailEntry, "Kadena_Rail_Station");
  EXPECT_EQ(Form().AxisShipEntry, "Pacific_Ocean");
  EXPECT_EQ(Form().AlliedShipEntry, "East_China_Sea");
  // Patrol areas occupy blocks of 12 entries in PatrolText: the first area at 0 and the second at
  // 12, with non-empty entries at offsets 2, 3, 14 and 15 inside those blocks.
  EXPECT_EQ(Form().PatrolText[0], kPatrolAreas[0]);
  EXPECT_EQ(Form().PatrolText[12], kPatrolAreas[1]);
  for (int offset : {2, 3, 14, 15}) EXPECT_FALSE(Form().PatrolText[offset].empty()) << offset;
  for (int j = 0; j <= Form().LastLocation; ++j) {
    const LocationEntry& location = Form().LocationTable[j];
    // Only the Kikai locations are off the map: they must carry "Y", and every other location an
    // empty string.
    const bool off_map = ::Contains(location.LocationName, "Kikai");
    EXPECT_EQ(location.LocationOffMap, off_map ? "Y" : "") << location.LocationName;
  }
}

TEST_F(SampleTest, StaticObjectsLoadWithTheirArmiesAndNearestLocationsAndSaveUnchanged) {
  LoadMap();
  // StationaryList runs before LoadStationary; after both, 41 objects are loaded (indices 0 to 40)
  // and InitialStationary holds the same last index.
  StationaryList(Form());
  LoadStationary(Form());
  ASSERT_EQ(Form().LastStationary, 40);
  EXPECT_EQ(Form().InitialStationary, 40);
  const std::vector<std::string> lines =
      ReadTextLines(SourceSampleCampaignFolder() + "stationary.tavrek");
  for (int n = 0; n <= Form().LastStationary; ++n) {
    const StationaryEntry& object = Form().StationaryObjectTable[n];
    // lines[n + 1] because the file's first line holds no object, so object n sits on line n + 1.
    SCOPED_TRACE(lines[n + 1]);
    EXPECT_EQ(object.StationaryLine, lines[n + 1]);
    // ASSERT rather than EXPECT, so that a negative index stops the test before it is used to
    // index LocationTable.
    ASSERT_GE(object.StationaryNearestLocation, 0);
    EXPECT_EQ(Form().LocationTable[object.StationaryNearestLocation].LocationName,
              kObjectPlaces[n]);
  }
  EXPECT_EQ(Form().StationaryObjectTable[0].StationaryArmy, "1");
  EXPECT_EQ(Form().StationaryObjectTable[0].StationaryPosition, "48350.00 94420.00");
  // Army "0" at object 19, next to armies 1 and 2, is what the loader gives for that object.
  EXPECT_EQ(Form().StationaryObjectTable[19].StationaryArmy, "0");
  EXPECT_EQ(Form().StationaryObjectTable[20].StationaryArmy, "2");

  // Written back after loading, the file must equal the shipped one byte for byte.
  SaveStationary(Form());
  EXPECT_EQ(CampaignCopy("stationary.tavrek"),
            ReadFileBytes(SourceSampleCampaignFolder() + "stationary.tavrek"));
}

TEST_F(SampleTest, ColumnsStandOnTheMapOrThePatrolAreasAndSaveUnchanged) {
  LoadMap();
  // Owners are given before ColumnList, so the columns load against the sample's territory.
  GiveSampleOwners();
  ColumnList(Form());
  // 21 columns, indices 0 to 20.
  ASSERT_EQ(Form().LastColumn, 20);
  std::set<std::string> places(kLocations.begin(), kLocations.end());
  places.insert(kPatrolAreas.begin(), kPatrolAreas.end());
  // "Blank" is also accepted as a place, and column 5 is expected to stand there.
  places.insert("Blank");
  for (int c = 0; c <= Form().LastColumn; ++c) {
    const ColumnEntry& column = Form().ColumnTable[c];
    EXPECT_TRUE(places.count(column.ColumnPlace.str()))
        << column.ColumnType << " @" << column.ColumnPlace;
    // Each loaded column's destination is the same as its place.
    EXPECT_EQ(column.ColumnDestination, column.ColumnPlace);
  }
  const ColumnEntry& carrier = Form().ColumnTable[6];
  EXPECT_EQ(carrier.ColumnName, "6_Chief");
  EXPECT_EQ(carrier.ColumnUnitName, "USS_Essex");
  EXPECT_EQ(carrier.ColumnPlace, "Kerama_Retto_Patrol");
  EXPECT_EQ(carrier.ColumnLastRoutePoint, 3);
  // The carrier's route points carry " 20.00 "; the squadron test cuts its take-off and landing
  // legs at that text.
  EXPECT_THAT(carrier.ColumnRoute[0], HasSubstr(" 20.00 "));
  EXPECT_EQ(Form().ColumnTable[14].ColumnPlace, "Naha_Rail_Station");
  EXPECT_EQ(Form().ColumnTable[16].ColumnPlace, "Nakagusuku_Patrol");
  EXPECT_EQ(Form().ColumnTable[5].ColumnPlace, "Blank");

  WriteColumnList(Form());
  EXPECT_EQ(CampaignCopy("columns.tavrek"),
            ReadFileBytes(SourceSampleCampaignFolder() + "columns.tavrek"));
}

TEST_F(SampleTest, SquadronsOfEveryRoleOnBothSidesKeepTheirBasesAndSaveUnchanged) {
  LoadMap();
  GiveSampleOwners();
  ColumnList(Form());
  // Columns are loaded first because carrier-based squadrons find their base among the column
  // units.
  SquadronList(Form(), "OFF");
  ASSERT_EQ(Form().LastSquadron, 21);

  std::set<std::string> roles_by_army;
  for (int s = 0; s <= Form().LastSquadron; ++s) {
    // Army and role are single digits, so the pair as a string, such as "2" + "5" = "25",
    // identifies the combination; all 14 must occur.
    roles_by_army.insert(Form().SquadronTable[s].SquadronArmy.str() +
                         Form().SquadronTable[s].SquadronRole);
  }
  for (const char* army : {"1", "2"}) {
    for (const char* role : {"1", "2", "3", "4", "5", "6", "7"}) {
      EXPECT_TRUE(roles_by_army.count(std::string(army) + role)) << army << " " << role;
    }
  }
  // The field keeps its padding: "Active True " with a trailing blank has the same width as
  // "Active False".
  EXPECT_EQ(Form().SquadronTable[0].SquadronActive, "Active True ");
  EXPECT_EQ(Form().SquadronTable[21].SquadronActive, "Active False");
  EXPECT_EQ(Form().SquadronTable[16].SquadronRadio, "NoRadio");
  EXPECT_EQ(Form().SquadronTable[13].PlanesAvailable, "12");
  EXPECT_EQ(Form().SquadronTable[13].PlanesMax, "16");

  // Bases are recorded as read from the file, before SquadronBase runs, to show that SquadronBase
  // leaves each home base as it was.
  std::vector<std::string> bases_in_file;
  for (int s = 0; s <= Form().LastSquadron; ++s) {
    bases_in_file.push_back(Form().SquadronTable[s].SquadronHomeBase.str());
  }
  SquadronBase(Form());
  std::set<std::string> carriers;
  for (int c = 0; c <= Form().LastColumn; ++c) {
    if (::Contains(Form().ColumnTable[c].ColumnType, "CV")) {
      carriers.insert(Form().ColumnTable[c].ColumnUnitName.str());
    }
  }
  for (int s = 0; s <= Form().LastSquadron; ++s) {
    const SquadronEntry& squadron = Form().SquadronTable[s];
    SCOPED_TRACE(squadron.SquadronName);
    EXPECT_EQ(squadron.SquadronHomeBase, bases_in_file[static_cast<size_t>(s)]);
    // A home base is either a map location or the unit name of a carrier column.
    EXPECT_TRUE(LocationIndex(squadron.SquadronHomeBase.str()) >= 0 ||
                carriers.count(squadron.SquadronHomeBase.str()));
    EXPECT_THAT(squadron.SquadronTakeOffLeg.str(), StartsWith("TAKEOFF "));
    EXPECT_THAT(squadron.SquadronLandingLeg.str(), StartsWith("LANDING "));
  }

  // The carrier's squadrons take off from its first patrol point and land at its second.
  const ColumnEntry& carrier = Form().ColumnTable[6];
  // Squadrons 1 and 2 fly from the carrier: their legs are "TAKEOFF " or "LANDING " followed by
  // route points 0 and 1, cut just before " 20.00 ".
  for (int s : {1, 2}) {
    EXPECT_EQ(
        Form().SquadronTable[s].SquadronTakeOffLeg,
        "TAKEOFF " + carrier.ColumnRoute[0].substr(0, carrier.ColumnRoute[0].find(" 20.00 ")));
    EXPECT_EQ(
        Form().SquadronTable[s].SquadronLandingLeg,
        "LANDING " + carrier.ColumnRoute[1].substr(0, carrier.ColumnRoute[1].find(" 20.00 ")));
  }

  // The squadrons, written back, must equal the shipped file byte for byte.
  SaveSquadrons(Form(), 0);
  EXPECT_EQ(CampaignCopy("squadrons.tavrek"),
            ReadFileBytes(SourceSampleCampaignFolder() + "squadrons.tavrek"));
}

// Every squadron is a regiment of the game's own list (its code, then the squadron digit), and
// what the program derives from the code reads as the unit's name, nation, side and country.
TEST_F(SampleTest, EverySquadronIsAGameRegimentWithItsNameNationAndCountry) {
  // One row for each squadron, in the order squadrons.tavrek lists them.
  struct Regiment {
    const char* identifier;
    const char* full_name;
    const char* nation;
    const char* army;
    const char* country;
  };
  const Regiment regiments[] = {
      {"USMC_VMF_311z0", "VMF-311 Hell's Belles", "um", "1", "American"},
      {"USN_VF_83A0", "VF-83 Fighting Squadron Eighty-Three", "un", "1", "American"},
      {"USN_VT_83A0", "VT-83 Torpedo Squadron Eighty-Three", "un", "1", "American"},
      {"USMC_VMF_323z0", "VMF-323 Death Rattlers", "um", "1", "American"},
      {"USMC_VMSB_331z0", "VMSB-331", "um", "1", "American"},
      {"USA_BG_345_BS_498z0", "498th Bomber Squadron", "us", "1", "American"},
      {"USA_FG_318_FS_019z0", "19th Fighter Squadron", "us", "1", "American"},
      {"USA_RS_082z0", "82nd Tactical Reconnaissance Squadron", "us", "1", "American"},
      {"USN_VR_2A0", "VR-2", "un", "1", "American"},
      {"USN_VPB_27A0", "VPB-27 Patrol Bombing Squadron Twenty-Seven", "un", "1", "American"},
      {"IJN_AG_343z0", "343rd Kokutai", "in", "2", "Japanese"},
      {"IJN_AG_252z0", "252nd Kokutai", "in", "2", "Japanese"},
      {"IJA_F_S_101z0", "101st Hiko Sentai", "ja", "2", "Japanese"},
      {"IJA_F_S_19z0", "19th Hiko Sentai", "ja", "2", "Japanese"},
      {"IJN_AG_201z0", "201st Kokutai", "in", "2", "Japanese"},
      {"IJN_AG_701z0", "701st Kokutai", "in", "2", "Japanese"},
      {"IJN_AG_721z0", "721st Kokutai Jinrai Butai", "in", "2", "Japanese"},
      {"IJA_F_S_60z0", "60th Hiko Sentai", "ja", "2", "Japanese"},
      {"IJA_F_C_18z0", "18th Dokuritsu Chutai", "ja", "2", "Japanese"},
      {"IJA_F_H_16z0", "16th Dokuritsu Hikotai", "ja", "2", "Japanese"},
      {"IJN_AG_951z0", "951st Kokutai", "in", "2", "Japanese"},
      {"IJA_F_S_20z0", "20th Hiko Sentai", "ja", "2", "Japanese"},
  };
  LoadMap();
  SquadronList(Form(), "OFF");
  // ASSERT before the loop, so that regiments[s] is never read past its end.
  ASSERT_EQ(Form().LastSquadron + 1, static_cast<int>(std::size(regiments)));
  for (int s = 0; s <= Form().LastSquadron; ++s) {
    const Regiment& regiment = regiments[s];
    const SquadronEntry& squadron = Form().SquadronTable[s];
    SCOPED_TRACE(regiment.identifier);
    EXPECT_EQ(squadron.SquadronName, regiment.identifier);
    EXPECT_EQ(squadron.SquadronFullName, regiment.full_name);
    EXPECT_EQ(squadron.SquadronNation, regiment.nation);
    EXPECT_EQ(squadron.SquadronArmy, regiment.army);
    // The country comes from SquadronCountry applied to the squadron's name, not from a field of
    // the table.
    EXPECT_EQ(SquadronCountry(Form(), squadron.SquadronName.str()), regiment.country);
  }
}

// The whole campaign load of start-up on the sample: every table filled and the campaign's own
// files as shipped.
TEST_F(SampleTest, InitializeCampaignLoadsEveryTableAndKeepsTheCampaignFiles) {
  // InitializeCampaign loads every table in one call; the counts are last indices, so 43
  // locations, 41 static objects, 21 columns and 22 squadrons.
  InitializeCampaign(Form());
  EXPECT_EQ(Form().LastLocation, 42);
  EXPECT_EQ(Form().LastStationary, 40);
  EXPECT_EQ(Form().LastColumn, 20);
  EXPECT_EQ(Form().LastSquadron, 21);
  // Start-up loading must not change any of the three campaign files.
  for (const char* file : {"squadrons.tavrek", "stationary.tavrek", "columns.tavrek"}) {
    EXPECT_EQ(CampaignCopy(file), ReadFileBytes(SourceSampleCampaignFolder() + file)) << file;
  }
}

// The game-side folder asked for before anything is loaded: the campaign's tables are loaded
// first, so the player's nation is known, and the campaign's files stay as they were.
TEST_F(SampleTest, DetermineCampFolderWithNothingLoadedLoadsTheCampaignFirst) {
  // -1 shows that nothing has been loaded yet, so whatever is loaded afterwards comes from
  // DetermineCampFolder itself.
  ASSERT_EQ(Form().LastLocation, -1);
  ASSERT_EQ(Form().LastSquadron, -1);
  DetermineCampFolder(Form());
  EXPECT_EQ(Form().LastLocation, 42);
  EXPECT_EQ(Form().LastSquadron, 21);
  EXPECT_EQ(Form().LastColumn, 20);
  // The nation of the first squadron, upper-cased ("UM"), names the game-side folder, built with
  // backslash separators under the game folder.
  const std::string nation = AsciiUpperCase(Form().SquadronTable[0].SquadronNation);
  EXPECT_EQ(nation, "UM");
  EXPECT_EQ(Form().GameCampaignFolder,
            Form().GameFolder + "Missions\\Campaign\\" + nation + "\\Tavrek\\");
  for (const char* file : {"squadrons.tavrek", "stationary.tavrek", "columns.tavrek"}) {
    EXPECT_EQ(CampaignCopy(file), ReadFileBytes(SourceSampleCampaignFolder() + file)) << file;
  }
}

// The main job's start: the sample prepared by its script, the program started from that folder
// without parameters, and the campaign loaded without a question to the user, with a backup
// folder of its own and the README beside the program.
TEST(PreparedSampleTest, ProgramStartsOnThePreparedSampleWithTheCampaignLoaded) {
  // No fixture: the sample is prepared by its script, as a user would prepare it, instead of by
  // InstallSample.
  TestWorld world;
  const std::string script = std::string(TAVREK_SOURCE_DIR) + "/scripts/prepare-sample.sh";
  // The script's output is discarded, and an exit status other than zero stops the test.
  ASSERT_EQ(
      std::system(("'" + script + "' '" + world.program_folder.Path() + "' > /dev/null").c_str()),
      0);
  const std::vector<std::string> settings =
      ReadTextLines(world.program_folder.Path() + "tavrek.ini");
  ASSERT_EQ(settings.size(), 79u);
  EXPECT_EQ(settings[1], world.program_folder.Path() + "sample/campaign/Okinawa45/");

  // The program is installed into the prepared folder first, then the form's creation runs the
  // whole start-up.
  InstallProgram(world);
  FormCreate(*world.form);
  const TMainForm& form = *world.form;
  EXPECT_EQ(form.ProgramFolder, world.program_folder.Path());
  EXPECT_EQ(form.CampaignFolder, settings[1]);
  EXPECT_EQ(form.GameFolder, settings[2]);
  EXPECT_EQ(form.GameID, "1946");
  EXPECT_EQ(form.MapName, "Okinawa");
  // Its backups go to a folder of the program folder, as a new campaign's do.
  EXPECT_EQ(form.BackupFolder, world.program_folder.Path() + "Backup/Okinawa45_UM/");
  EXPECT_EQ(form.LastLocation, 42);
  EXPECT_EQ(form.LastSquadron, 21);
  // No dialog was shown, so start-up loaded the campaign without asking the user anything.
  EXPECT_TRUE(world.dialogs->shown.empty());
  EXPECT_THAT(RunLogMessages(form), ::testing::Contains("Initialize Campaign."));
  // The README comes with the program folder, so that On-line Help finds it.
  EXPECT_EQ(ReadFileBytes(world.program_folder.Path() + "README.md"),
            ReadFileBytes(std::string(TAVREK_SOURCE_DIR) + "/README.md"));
}

}  // namespace

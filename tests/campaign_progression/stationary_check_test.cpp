/*
 * Tests StationaryCheck on the Riverland map, where Bexley's four places belong to side 2,
 * Carrow_Bridge to side 0 and every other place to side 1. Each test builds a CheckWorld, which
 * writes the object lines and runs StationaryList to fill StationaryObjectTable with each object's
 * nearest location. It then adds columns and squadrons, calls StationaryCheck, and reads back each
 * object's mark ("X " off, "  " on), its mission line, and the weights and flags left on
 * locations. A test that rewrites the objects file calls StationaryList again before the next
 * check.
 */
#include "campaign_progression/stationary_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "campaign_data/random_generator.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/text.h"
#include "campaign_progression/stationary_lines.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/text_file.h"
#include "tests/campaign_progression/riverland.h"

namespace {

using ::testing::HasSubstr;

// Riverland with its towns held by their sides and the given objects in stationary.tavrek,
// their nearest locations found as the loader finds them.
struct CheckWorld : RiverlandWorld {
  // Owners come first. Then the objects are written, and StationaryList must follow them so that
  // Object(n) and the nearest locations exist before any test reads them. The 20 Axis troops sit
  // in Bexley town only.
  explicit CheckWorld(const std::vector<std::string>& objects) {
    Hold({{"Bexley", "2", 0, 20},
          {"Bexley_Airstrip", "2", 0, 0},
          {"Bexley_Harbor", "2", 0, 0},
          {"Bexley_Rail_Station", "2", 0, 0},
          {"Carrow_Bridge", "0", 0, 0}});
    Objects(objects);
    StationaryList(*form);
  }
  const StationaryEntry& Object(int n) const { return form->StationaryObjectTable[n]; }
  // Fills slot s as the loader would leave it: the type gets the "Class air." prefix and the
  // flight size is fixed at "8". LastSquadron only grows, so slots can be filled in any order. A
  // test may still overwrite a field such as PlanesFlight afterwards.
  void Base(int s, const std::string& name, const std::string& army, const std::string& base,
            const std::string& type, const std::string& nation, const std::string& role = "1") {
    SquadronEntry& squadron = form->SquadronTable[s];
    squadron.SquadronName = name;
    squadron.SquadronArmy = army;
    squadron.SquadronHomeBase = base;
    squadron.SquadronClass = "Class air." + type;
    squadron.SquadronNation = nation;
    squadron.SquadronRole = role;
    squadron.PlanesFlight = "8";
    form->LastSquadron = std::max(form->LastSquadron, s);
  }
};

TEST(StationaryCheck, TheOwnerOfTheNearestPlaceDecidesWhetherAnObjectStaysActive) {
  // Objects 0 to 2 stand near Bexley (x about 30000) and object 3 near Alden (x 10100). The digit
  // after the class is the side.
  CheckWorld world({"  0_Static vehicles.artillery.Artillery$Flak 1 30100.00 50000.00 0.0 0.0",
                    "  1_Static vehicles.stationary.Campfire$Fire 0 30100.00 50100.00 0.0 0.0",
                    "  2_Static vehicles.artillery.Artillery$Flak 2 30200.00 50000.00 0.0 0.0",
                    "X 3_Static vehicles.artillery.Artillery$Flak 1 10100.00 50000.00 0.0 0.0"});
  TMainForm& form = *world.form;
  StationaryCheck(form);
  EXPECT_THAT(form.ErrorText, HasSubstr("] Stationary Objects Check.\r\n"));
  // A side 1 gun on side 2 ground is switched off. Its line gets the "X " mark and it gets no
  // mission line.
  EXPECT_EQ(world.Object(0).StationaryLine,
            "X 0_Static vehicles.artillery.Artillery$Flak 1 30100.00 50000.00 0.0 0.0");
  EXPECT_EQ(world.Object(0).StationaryMissionLine, "");
  // Side 0 is always active and always placed.
  EXPECT_EQ(world.Object(1).StationaryMissionLine,
            "  1_Static vehicles.stationary.Campfire$Fire 0 30100.00 50100.00 0.0 0.0");
  EXPECT_EQ(world.Object(2).StationaryMissionLine, world.Object(2).StationaryLine);
  // Retaking a place does not switch its objects on again.
  EXPECT_EQ(world.Object(3).StationaryLine.substr(0, 2), "X ");
  EXPECT_EQ(world.Object(3).StationaryMissionLine, "");
  EXPECT_EQ(world.Object(2).StationaryArmy, "2");
  EXPECT_EQ(world.Object(2).StationaryPosition, "30200.00 50000.00");
  // Both hold the index of the last object, 3 for four objects, not a count.
  EXPECT_EQ(form.LastStationary, 3);
  EXPECT_EQ(form.InitialStationary, 3);
  // Weights: 1 each for the gun and the fire at Bexley.
  EXPECT_EQ(world.At("Bexley").LocationTargetValue, 2);
}

TEST(StationaryCheck, OnlyTheMarkSwitchesAnObjectOff) {
  // The crate's class ends in X, yet it stays on, because only a leading "X " marks an object off.
  // The tramp's line carries extra fields after its position.
  CheckWorld world({"  0_Static vehicles.stationary.Stationary$CrateX 1 10100.00 50000.00 0.0 0.0",
                    "  1_Static ships.Ship$Tramp 2 30000.00 45100.00 90.00 0.0 0 1 10.0"});
  TMainForm& form = *world.form;
  StationaryCheck(form);
  EXPECT_NE(world.Object(0).StationaryMissionLine, "");
  EXPECT_EQ(world.Object(1).StationaryArmy, "2");
  EXPECT_NE(world.Object(1).StationaryMissionLine, "");
  // One tramp gives the harbour a weight of 6, where a gun or a fire counted 1.
  EXPECT_EQ(world.At("Bexley_Harbor").LocationTargetValue, 6);
}

TEST(StationaryCheck, ColumnsAndTransportSquadronsOfTheSideSwitchObjectsOn) {
  CheckWorld world(
      {"X 0_Static vehicles.stationary.Stationary$DiamondT_US 1 10100.00 50000.00 0.0 0.0",
       "X 1_Static vehicles.stationary.Stationary$DiamondT_US 1 8100.00 52000.00 0.0 0.0",
       "X 2_Static vehicles.stationary.Stationary$DiamondT_US 1 9100.00 48000.00 0.0 0.0"});
  TMainForm& form = *world.form;
  // The column switches on the truck nearest Alden, object 0. The transport squadron at
  // Alden_Airfield switches on object 1 at 8100 52000.
  world.AddColumn("Vehicles.USACarsColumnA", "1", "Alden");
  world.Base(0, "VMR_2530", "1", "Alden_Airfield", "C_47", "um", "3");
  StationaryCheck(form);
  EXPECT_EQ(world.Object(0).StationaryLine.substr(0, 2), "  ");
  EXPECT_EQ(world.Object(1).StationaryLine.substr(0, 2), "  ");
  // The third truck's place has no side 1 column or squadron, so its "X " stays.
  EXPECT_EQ(world.Object(2).StationaryLine.substr(0, 2), "X ");
}

// What stands at a place is found by its name: a location that shares its name with another,
// renamed just before the check, has what stands at that name; a name no location has gives
// nothing.
TEST(StationaryCheck, ColumnsAndSquadronsStandAtEveryLocationOfTheirPlacesName) {
  struct Case {
    const char* name;
    const char* renamed_to;  // the third object's place, or nullptr: left as it is
    const char* column_place;
    const char* transport_base;
    const char* third_mark;
  };
  // Each case gives the name the third object's place is renamed to, where a column goes, where
  // transports are based, and the mark expected on the third object.
  const Case cases[] = {
      {"column at the twin of a town", "Alden", "Alden", nullptr, "  "},
      {"transports at the twin of an airfield", "Alden_Airfield", nullptr, "Alden_Airfield", "  "},
      {"column at a name no location has", nullptr, "Nowhere", nullptr, "X "},
      {"transports at a name no location has", nullptr, nullptr, "Nowhere_Airfield", "X "},
      {"twin without column or transports", "Alden", nullptr, nullptr, "X "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckWorld world(
        {"X 0_Static vehicles.stationary.Stationary$DiamondT_US 1 10100.00 50000.00 0.0 0.0",
         "X 1_Static vehicles.stationary.Stationary$DiamondT_US 1 8100.00 52000.00 0.0 0.0",
         "X 2_Static vehicles.stationary.Stationary$DiamondT_US 1 9100.00 48000.00 0.0 0.0"});
    TMainForm& form = *world.form;
    // StationaryList has already fixed this nearest location, so renaming it afterwards makes two
    // locations share Alden's or Alden_Airfield's name. The asserts rule out that it already had
    // one of those names.
    const int third_place = world.Object(2).StationaryNearestLocation;
    ASSERT_GE(third_place, 0);
    const std::string own_name = form.LocationTable[third_place].LocationName.str();
    ASSERT_NE(own_name, "Alden");
    ASSERT_NE(own_name, "Alden_Airfield");
    if (c.renamed_to != nullptr) form.LocationTable[third_place].LocationName = c.renamed_to;
    if (c.column_place != nullptr) world.AddColumn("Vehicles.USACarsColumnA", "1", c.column_place);
    if (c.transport_base != nullptr) {
      world.Base(0, "VMR_2530", "1", c.transport_base, "C_47", "um", "3");
    }
    StationaryCheck(form);
    EXPECT_EQ(world.Object(2).StationaryLine.substr(0, 2), c.third_mark);
    // Object 0 comes on only for a column at Alden itself. A twin made by renaming must not take
    // the column away from it.
    const bool column_at_alden =
        c.column_place != nullptr && std::string(c.column_place) == "Alden";
    EXPECT_EQ(world.Object(0).StationaryLine.substr(0, 2), column_at_alden ? "  " : "X ");
  }
}

TEST(StationaryCheck, ParkedPlanesShowTheAircraftOfASquadronBasedThere) {
  for (std::uint32_t n = 1; n <= 8; ++n) {
    const std::uint32_t seed = n * 2654435761u;
    CheckWorld world(
        {"  0_Static vehicles.planes.Plane$OLD_TYPE 1 8100.00 52000.00 90.00 0.0 null",
         "  1_Static vehicles.planes.Plane$OLD_TYPE 2 32100.00 52000.00 90.00 0.0 null"});
    TMainForm& form = *world.form;
    world.Base(0, "VMF_3110", "1", "Alden_Airfield", "F4U1C", "um");
    world.Base(1, "No_43", "1", "Alden_Airfield", "SpitfireMkIXc", "gb");
    form.Rand.SetSeed(seed);
    // A second generator with the same seed replays the check's draw. When Random(3) gives 0, the
    // plane takes the second squadron's type and country; otherwise it takes the first's. The test
    // relies on this being the check's first draw from form.Rand.
    RandomGenerator replay;
    replay.SetSeed(seed);
    const bool second = replay.Random(3) == 0;
    StationaryCheck(form);
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The old type and the trailing null are replaced. The type comes from the squadron, nation um
    // is written as country us, and the fields 2 1.0 null 0 follow.
    EXPECT_EQ(world.Object(0).StationaryLine,
              second ? "  0_Static vehicles.planes.Plane$SpitfireMkIXc 1 8100.00 52000.00 90.00 "
                       "0.0 gb 2 1.0 null 0"
                     : "  0_Static vehicles.planes.Plane$F4U1C 1 8100.00 52000.00 90.00 0.0 us 2 "
                       "1.0 null 0");
    // No squadron stands at the airstrip: its parked plane is switched off.
    EXPECT_EQ(world.Object(1).StationaryLine.substr(0, 2), "X ");
  }
}

// A parked plane is written as the game's editor writes it: its country, then the fields after
// it. A line written so before, or in the older form that ended at the country, comes out the
// same; a Soviet or German plane names its country too.
TEST(StationaryCheck, ParkedPlanesTakeTheEditorsFormWhateverTheirLineHeldBefore) {
  struct Case {
    const char* line;
    const char* nation;
    const char* written;
  };
  // The lines cover these forms: ending at null, ending at a country, an off line already in full
  // form with a trailing blank, no country field, and doubled blanks. In the last case, nation in
  // is written as ja. Each comes out on, with single blanks.
  const Case cases[] = {
      {"  0_Static vehicles.planes.Plane$OLD 1 8100.00 52000.00 90.00 0.0 null", "um",
       "  0_Static vehicles.planes.Plane$F4U1C 1 8100.00 52000.00 90.00 0.0 us 2 1.0 null 0"},
      {"  0_Static vehicles.planes.Plane$OLD 1 8100.00 52000.00 90.00 0.0 us", "um",
       "  0_Static vehicles.planes.Plane$F4U1C 1 8100.00 52000.00 90.00 0.0 us 2 1.0 null 0"},
      {"X 0_Static vehicles.planes.Plane$OLD 1 8100.00 52000.00 90.00 0.0 ja 2 1.0 null 0 ", "um",
       "  0_Static vehicles.planes.Plane$F4U1C 1 8100.00 52000.00 90.00 0.0 us 2 1.0 null 0"},
      {"  0_Static vehicles.planes.Plane$OLD 1 8100.00 52000.00 90.00 0.0", "ru",
       "  0_Static vehicles.planes.Plane$F4U1C 1 8100.00 52000.00 90.00 0.0 ru 2 1.0 null 0"},
      {"  0_Static  vehicles.planes.Plane$OLD 1  8100.00 52000.00 90.00 0.0 null", "de",
       "  0_Static vehicles.planes.Plane$F4U1C 1 8100.00 52000.00 90.00 0.0 de 2 1.0 null 0"},
      {"  0_Static vehicles.planes.Plane$OLD 1 8100.00 52000.00 90.00 0.0 null", "in",
       "  0_Static vehicles.planes.Plane$F4U1C 1 8100.00 52000.00 90.00 0.0 ja 2 1.0 null 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    CheckWorld world({c.line});
    world.Base(0, "VMF_3110", "1", "Alden_Airfield", "F4U1C", c.nation);
    StationaryCheck(*world.form);
    EXPECT_EQ(world.Object(0).StationaryLine, c.written);
    // The next pass reads the line as it was saved.
    SaveStationary(*world.form);
    StationaryCheck(*world.form);
    // Checking the saved line again gives the same text, so the rewrite does not drift between
    // passes.
    EXPECT_EQ(world.Object(0).StationaryLine, c.written);
  }
}

TEST(StationaryCheck, ArmourNotYetInServiceIsSwitchedOff) {
  CheckWorld world({"  0_Static vehicles.artillery.Artillery$Tiger 2 30100.00 50000.00 0.0 0.0",
                    "  1_Static vehicles.artillery.Artillery$Panzer 2 30100.00 50000.00 0.0 0.0"});
  TMainForm& form = *world.form;
  // Both guns are side 2 on their own ground, so only the class separates them: Tiger goes off and
  // Panzer stays on.
  StationaryCheck(form);
  EXPECT_EQ(world.Object(0).StationaryLine.substr(0, 2), "X ");
  EXPECT_EQ(world.Object(1).StationaryLine.substr(0, 2), "  ");
}

TEST(StationaryCheck, NothingIsPlacedAtDensityNoneNotEvenACarrierDeck) {
  CheckWorld world({"  0_Static ships.Ship$Rwy_Essex 1 10100.00 50000.00 0.0 0.0",
                    "  1_Static vehicles.stationary.Campfire$Fire 0 30100.00 50100.00 0.0 0.0"});
  TMainForm& form = *world.form;
  // At level 999 nothing gets a mission line, not even side 0 or the carrier deck. The second
  // check shows that the level is read anew on each pass.
  form.StationaryDensityLevel = 999;
  StationaryCheck(form);
  EXPECT_EQ(world.Object(0).StationaryMissionLine, "");
  EXPECT_EQ(world.Object(1).StationaryMissionLine, "");
  form.StationaryDensityLevel = 5;
  StationaryCheck(form);
  EXPECT_NE(world.Object(0).StationaryMissionLine, "");
}

TEST(StationaryCheck, WagonsWeighFiveEachAndClosedPlacesShowNothing) {
  CheckWorld world({"  0_Static vehicles.stationary.Stationary$Wagon8 2 30100.00 50000.00 0.0 0.0",
                    "  1_Static vehicles.stationary.Stationary$Wagon8 2 30100.00 50000.00 0.0 0.0",
                    "  2_Static vehicles.artillery.Artillery$Flak 1 10000.00 72100.00 0.0 0.0"});
  TMainForm& form = *world.form;
  // As English_Isle, the place is closed while NormandyBaseOption is off. Its side 1 gun is
  // switched off although side 1 holds the ground. The two wagons weigh 5 each, giving Bexley 10.
  world.At("Isle").LocationName = "English_Isle";
  StationaryCheck(form);
  EXPECT_EQ(world.At("Bexley").LocationTargetValue, 10);
  EXPECT_EQ(world.Object(2).StationaryLine.substr(0, 2), "X ");
  form.NormandyBaseOption = true;
  // The gun alone becomes object 0 only after StationaryList rereads the file.
  world.Objects({"  2_Static vehicles.artillery.Artillery$Flak 1 10000.00 72100.00 0.0 0.0"});
  StationaryList(form);
  StationaryCheck(form);
  EXPECT_EQ(world.Object(0).StationaryLine.substr(0, 2), "  ");
}

TEST(StationaryCheck, AnAirfieldWhoseRadioIsOffIsFlaggedUntilItIsOnAgain) {
  CheckWorld world(
      {"X 0_Static vehicles.stationary.Stationary$RadioStation_US_radio 1 8100.00 52000.00 0.0 "
       "0.0"});
  TMainForm& form = *world.form;
  StationaryCheck(form);
  EXPECT_EQ(world.At("Alden_Airfield").StationaryFlag, 1);
  // A side 1 transport squadron at the airfield switches the radio on, and the next check clears
  // the flag.
  world.Base(0, "VMR_2530", "1", "Alden_Airfield", "C_47", "um", "3");
  StationaryCheck(form);
  EXPECT_EQ(world.Object(0).StationaryLine.substr(0, 2), "  ");
  EXPECT_EQ(world.At("Alden_Airfield").StationaryFlag, 0);
}

TEST(StationaryCheck, AnObjectWithoutAPlaceIsSwitchedOffAndTheFileMustExist) {
  CheckWorld world({"  0_Static vehicles.stationary.Campfire$Fire 0"});
  TMainForm& form = *world.form;
  // A line without a position has no nearest location (-1). The check then switches it off and
  // makes no mission line.
  ASSERT_EQ(world.Object(0).StationaryNearestLocation, -1);
  StationaryCheck(form);
  EXPECT_EQ(world.Object(0).StationaryLine.substr(0, 2), "X ");
  EXPECT_EQ(world.Object(0).StationaryMissionLine, "");

  std::filesystem::remove(world.campaign.Path() + "stationary.tavrek");
  EXPECT_THROW(StationaryCheck(form), ProgramError);
  EXPECT_THAT(form.ErrorText, HasSubstr("] No stationary.tavrek file found.\r\n"));
}

// The objects are the lines after the header up to the last that is not blank; they are read
// through the operation's file reads, so a file the operation read already is not read again.
TEST(StationaryObjects, AreTheLinesAfterTheHeaderReadOnceInAnOperation) {
  const std::string first = "  0_Static vehicles.stationary.Campfire$Fire 0 30100.00 50100.00";
  const std::string last = "X 1_Static vehicles.stationary.Campfire$Fire 0 30200.00 50100.00";
  // The inner empty line counts as an object, but the trailing blank, tab and empty lines do not.
  // That leaves three.
  CheckWorld world({first, "", last, "  ", "\t", ""});
  TMainForm& form = *world.form;
  const std::string path = form.CampaignFolder + "stationary.tavrek";
  // Inside the scope, ReadStationaryObjects must hand back the TextLines already read here,
  // compared by address.
  const FileReadScope read_once(form.FileReads);
  const std::shared_ptr<const TextLines> read_before = form.FileReads.Lines(path);
  const StationaryObjectLines objects = ReadStationaryObjects(form);
  EXPECT_EQ(&objects.Text(), read_before.get());
  ASSERT_EQ(objects.size(), 3u);
  EXPECT_EQ(objects[0], first);
  EXPECT_EQ(objects[1], "");
  EXPECT_EQ(objects[2], last);

  // After the rewrite only the header remains, and it is read afresh within the same scope. An
  // empty file without a header also gives no objects and raises no error.
  world.Objects({});
  EXPECT_EQ(ReadStationaryObjects(form).size(), 0u) << "a file changed since is read again";
  world.campaign.Write("stationary.tavrek", "");
  EXPECT_EQ(ReadStationaryObjects(form).size(), 0u);
}

// Many objects share a place, and what the check finds out about a place is kept for the next
// object there: every object of a shared file comes out as it does checked alone. Density 1
// makes the draw keep every object near the front, so nothing depends on the draws.
TEST(StationaryCheck, ObjectsSharingPlacesComeOutAsEachCheckedAlone) {
  // Six positions, three sides and three kinds make 54 objects, all starting off. So every place
  // holds objects of several sides and kinds.
  const std::vector<std::string> positions = {"10100.00 50000.00", "8100.00 52000.00",
                                              "9100.00 48000.00",  "30100.00 50000.00",
                                              "30000.00 45100.00", "10000.00 72100.00"};
  const std::vector<std::string> kinds = {"vehicles.stationary.Stationary$DiamondT_US",
                                          "ships.Ship$Tramp", "vehicles.artillery.Artillery$Flak"};
  std::vector<std::string> objects;
  for (const std::string& position : positions) {
    for (const char* side : {"1", "2", "0"}) {
      for (const std::string& kind : kinds) {
        objects.push_back("X " + IntToStr(objects.size()) + "_Static " + kind + " " + side + " " +
                          position + " 0.0 0.0");
      }
    }
  }
  // Every run builds a fresh world with the same columns and squadrons, so a shared run and a lone
  // run differ only in the objects file.
  const auto check = [](const std::vector<std::string>& lines) {
    auto world = std::make_unique<CheckWorld>(lines);
    TMainForm& form = *world->form;
    form.StationaryDensityLevel = 1;
    form.ActionRadius.Text = "12 Kilometers";
    world->AddColumn("Vehicles.USACarsColumnA", "1", "Alden");
    world->AddColumn("Ships.Tramp", "2", "Bexley_Harbor");
    world->AddColumn("Ships.Destroyer", "1", "Bexley_Harbor");
    world->Base(0, "VMR_2530", "1", "Alden_Airfield", "C_47", "um", "3");
    world->Base(1, "VMF_3110", "2", "Bexley", "F4U1C", "um", "3");
    StationaryCheck(form);
    return world;
  };
  const auto together = check(objects);
  int switched_on = 0;
  int placed = 0;
  for (size_t n = 0; n < objects.size(); ++n) {
    // Alone, object n is object 0 of its own world. Its line keeps its "n_Static" name, so the
    // text after the mark must match exactly.
    const auto alone = check({objects[n]});
    const StationaryEntry& shared = together->Object(static_cast<int>(n));
    SCOPED_TRACE(objects[n]);
    EXPECT_EQ(shared.StationaryLine.substr(2), alone->Object(0).StationaryLine.substr(2));
    EXPECT_EQ(shared.StationaryLine.substr(0, 2), alone->Object(0).StationaryLine.substr(0, 2));
    EXPECT_EQ(shared.StationaryMissionLine.empty(), alone->Object(0).StationaryMissionLine.empty());
    switched_on += shared.StationaryLine.substr(0, 2) == "  " ? 1 : 0;
    placed += shared.StationaryMissionLine.empty() ? 0 : 1;
  }
  // Both outcomes occur, so the comparison means something.
  EXPECT_GT(switched_on, 0);
  EXPECT_LT(switched_on, static_cast<int>(objects.size()));
  EXPECT_GT(placed, 0);
  EXPECT_LT(placed, static_cast<int>(objects.size()));
}

// Columns are asked first, then ships in the harbour for a transport's objects, and transport
// squadrons last: a squadron whose flight size is no number stops the check only at an object
// that nothing else supports, also after an object at the same place that something did.
TEST(StationaryCheck, TransportSquadronsAreAskedOnlyWhenNothingElseSupportsTheObject) {
  const std::string transport = "X 0_Static ships.Ship$Tramp 2 30100.00 50000.00 0.0 0.0 0 1 10.0";
  const std::string gun =
      "X 1_Static vehicles.artillery.Artillery$Flak 2 30100.00 50000.00 0.0 0.0";
  // Without the gun, the destroyer in the harbour supports the tramp, so the squadron is never
  // asked. With the gun, which nothing else supports, the check reaches the squadron and fails to
  // read "eight".
  for (const bool with_gun : {false, true}) {
    CheckWorld world(with_gun ? std::vector<std::string>{transport, gun}
                              : std::vector<std::string>{transport});
    TMainForm& form = *world.form;
    world.AddColumn("Ships.Destroyer", "2", "Bexley_Harbor");
    world.Base(0, "VMR_2530", "2", "Bexley", "C_47", "um", "3");
    form.SquadronTable[0].PlanesFlight = "eight";
    SCOPED_TRACE(with_gun ? "with the gun" : "the transport alone");
    if (with_gun) {
      EXPECT_THROW(StationaryCheck(form), ConversionError);
    } else {
      StationaryCheck(form);
      EXPECT_EQ(world.Object(0).StationaryLine.substr(0, 2), "  ");
    }
  }
}

TEST(StationaryCheck, AMapWithoutFrontCentreEndsTheCampaign) {
  CheckWorld world({});
  TMainForm& form = *world.form;
  // With FrontCenterCoord at -1, the check must throw ProgramError with exactly this message. FAIL
  // catches a return.
  form.FrontCenterCoord = -1;
  try {
    StationaryCheck(form);
    FAIL() << "no error";
  } catch (const ProgramError& error) {
    EXPECT_EQ(std::string(error.what()), "The front line could not be found.");
  }
}

}  // namespace

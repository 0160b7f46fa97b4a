#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "campaign_data/squadron_file.h"
#include "campaign_data/text.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "platform/write_behind.h"
#include "tests/campaign_data/campaign_tables_fixture.h"
#include "tests/support/campaign_world.h"
#include "tests/support/test_world.h"
#include "tests/support/text_replaced.h"

// A pass loads the squadrons, saves them and loads them again. A load may take the blocks and
// display names an earlier load worked out from the same text; whatever it takes, it must leave
// the table as a load of the same file by a window that never loaded one does, starting from
// the same table.

namespace {

// Four squadrons of the round-trip fixture's kind and an American one whose display name takes
// an ordinal ending; the Soviet bombers stand down unless co-op mode lets "Active Never" stand.
std::string SquadronFile() {
  return ReadFileBytes(FixturesFolder() + "tables1/squadrons_round_trip.tavrek") +
         "[USA_FS_3551]\r\n  Planes 12/12-0+4\r\n  Skill 1\r\n  Class air.LA_5FN\r\n"
         "  Active Never AI True\r\n  1default.bmp\r\n  Kursk_Airfield\r\n  Radio\r\n";
}

// The same settings, reference data and program folder for every window of a test.
void SetUp(TMainForm& form, const TestWorld& world) {
  campaign_tables::SetUpSquadronLoads(form, world);
  form.FuelBox.Text = "80%";
}

struct ReloadWorld : CampaignWorld {
  ReloadWorld() {
    SetUp(form, world);
    world.program_folder.Write("data/squadids.tavrek", "II_JG52 Second Group of JG 52\r\n");
    campaign.Write("squadrons.tavrek", SquadronFile());
  }
  std::string Path() const { return form.CampaignFolder + "squadrons.tavrek"; }
};

// What a load sets in each squadron, one text per squadron, and what it found in the file.
std::vector<std::string> Loaded(const TMainForm& form) {
  std::vector<std::string> loaded;
  const SquadronTableType& table = form.SquadronTable;
  for (int i = 0; i <= form.LastSquadron; ++i) {
    const SquadronEntry& s = table[i];
    loaded.push_back(s.SquadronName + "|" + s.PlanesAvailable + "/" + s.PlanesMax + "-" +
                     s.PlanesLost + "+" + IntToStr(s.PlanesExtra) + "|" + s.PlanesFlight + "|" +
                     s.SquadronSkill + "|" + s.SquadronClass + "|" + s.SquadronBaseClass + "|" +
                     s.SquadronActive + "|" + s.SquadronAI + "|" + s.SquadronMarkings + "|" +
                     s.SquadronSkin + "|" + s.SquadronWeapons + "|" + s.SquadronHomeBase + "|" +
                     s.SquadronRadio + "|" + s.SquadronFuel + "|" + s.SquadronNation + "|" +
                     s.SquadronFullName + "|" + s.SquadronArmy + "|" + s.SquadronRole + "|" +
                     s.TypeGameName + "|" + s.SquadronTakeOffLeg + "|" + s.SquadronLandingLeg +
                     "|" + s.SquadronNewBase);
  }
  loaded.push_back("read: " + form.SquadronFileRead.report.Faults());
  loaded.push_back("layout: " + IntToStr(static_cast<int>(form.SquadronFileLayout)));
  return loaded;
}

// The squadrons as a window that never loaded them loads the campaign's file, its table as
// `before` left it: same folders, settings and messages.
std::vector<std::string> FreshLoad(const TMainForm& loaded, const TMainForm& before) {
  TestWorld world;
  TMainForm& fresh = *world.form;
  SetUp(fresh, world);
  fresh.CampaignFolder = loaded.CampaignFolder;
  fresh.ProgramFolder = loaded.ProgramFolder;
  fresh.DataFilesFolder = loaded.DataFilesFolder;
  fresh.Messages = loaded.Messages;
  fresh.Tracking.Checked = loaded.Tracking.Checked;
  fresh.Coop.Checked = loaded.Coop.Checked;
  fresh.SquadronTable = before.SquadronTable;
  fresh.LastSquadron = before.LastSquadron;
  SquadronList(fresh, "ON");
  return Loaded(fresh);
}

struct ChangeBeforeTheLoad {
  const char* what;
  std::function<void(ReloadWorld&)> change;
  bool blocks_taken;  // the load takes the blocks the load before it parsed
};

void PrintTo(const ChangeBeforeTheLoad& change, std::ostream* out) {
  *out << change.what;
}

class SquadronReload : public ::testing::TestWithParam<ChangeBeforeTheLoad> {};

// Loaded and saved once, so the file is as the program writes it; then a pass: a load, a save
// held back, the change, and the load under test.
TEST_P(SquadronReload, ALoadAfterASaveLeavesWhatAFreshLoadOfTheFileLeaves) {
  const ChangeBeforeTheLoad& change = GetParam();
  ReloadWorld w;
  TMainForm& form = w.form;
  SquadronList(form, "OFF");
  SaveSquadrons(form, 0);

  WriteBehindUnit pass(form.KeptWrites);
  SquadronList(form, "OFF");
  SaveSquadrons(form, 0);
  change.change(w);
  // A second window keeps the table as the load under test finds it.
  TestWorld before_world;
  TMainForm& before = *before_world.form;
  before.SquadronTable = form.SquadronTable;
  before.LastSquadron = form.LastSquadron;
  const std::shared_ptr<const TextLines> parsed = form.SquadronLoads.parse.text;
  SquadronList(form, "ON");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(form.SquadronLoads.parse.text == parsed, change.blocks_taken);
  const std::vector<std::string> loaded = Loaded(form);
  pass.Complete();

  EXPECT_EQ(loaded, FreshLoad(form, before)) << change.what;

  // The load after it takes what this one noted, and still leaves what a fresh load leaves.
  before.SquadronTable = form.SquadronTable;
  before.LastSquadron = form.LastSquadron;
  SquadronList(form, "ON");
  EXPECT_EQ(Loaded(form), FreshLoad(form, before)) << change.what << ", loaded once more";
}

const auto kNothing = [](ReloadWorld&) {};

INSTANTIATE_TEST_SUITE_P(
    ChangesBetweenTheLoads, SquadronReload,
    ::testing::Values(
        ChangeBeforeTheLoad{"nothing changed", kNothing, true},
        ChangeBeforeTheLoad{"a squadron renamed and moved in the table, not saved",
                            [](ReloadWorld& w) {
                              w.form.SquadronTable[1].SquadronName = "II_JG510";
                              w.form.SquadronTable[1].SquadronHomeBase = "Bryansk_Airfield";
                              w.form.SquadronTable[4].SquadronFullName = "Set by hand";
                            },
                            true},
        ChangeBeforeTheLoad{"the file saved again by another hand, a squadron renamed",
                            [](ReloadWorld& w) {
                              const std::string path = w.Path();
                              w.form.KeptWrites.Write(
                                  path, Replaced(std::string(w.form.FileReads.Saved(path).text),
                                                 "[II_JG520]", "[II_JG510]"));
                            },
                            false},
        ChangeBeforeTheLoad{"the file saved again by another hand, one squadron fewer",
                            [](ReloadWorld& w) {
                              const std::string path = w.Path();
                              const std::string text(w.form.FileReads.Saved(path).text);
                              w.form.KeptWrites.Write(path, text.substr(0, text.find("[35BAP1]")));
                            },
                            false},
        ChangeBeforeTheLoad{"co-op mode switched on",
                            [](ReloadWorld& w) { w.form.Coop.Checked = true; }, false},
        ChangeBeforeTheLoad{"the squadron names' overrides rewritten",
                            [](ReloadWorld& w) {
                              w.world.program_folder.Write(
                                  "data/squadids.tavrek",
                                  "II_JG52 JG 52, Gruppe II\r\nIII_KG51 KG 51, Gruppe III\r\n");
                            },
                            true},
        ChangeBeforeTheLoad{
            "the ordinal endings changed",
            [](ReloadWorld& w) {
              w.form.Messages.Message[static_cast<int>(MessageSection::kCounts)][3] = ".";
            },
            true},
        ChangeBeforeTheLoad{"loss tracking switched off",
                            [](ReloadWorld& w) { w.form.Tracking.Checked = false; }, true}));

// A save that changes the file lets go of the blocks the load before it parsed, which no load
// can take any more; a save that leaves the file as it was keeps them for the next load. Either
// way the next load leaves what a fresh load of the file leaves.
TEST(SquadronSaveAfterALoad, OnlyASaveThatChangesTheFileLetsGoOfTheBlocksParsed) {
  const struct {
    const char* what;
    std::function<void(TMainForm&)> change;
    bool parse_kept;
  } cases[] = {
      {"nothing changed", [](TMainForm&) {}, true},
      {"a squadron moved",
       [](TMainForm& form) { form.SquadronTable[1].SquadronHomeBase = "Bryansk_Airfield"; }, false},
      {"a squadron deleted", [](TMainForm& form) { form.SquadronTable[2].SquadronName.clear(); },
       false},
  };
  for (const auto& c : cases) {
    ReloadWorld w;
    TMainForm& form = w.form;
    // Saved once, so that the file is as the program writes it.
    SquadronList(form, "OFF");
    SaveSquadrons(form, 0);
    SquadronList(form, "OFF");
    WriteBehindUnit pass(form.KeptWrites);
    const std::shared_ptr<const TextLines> parsed = form.SquadronLoads.parse.text;
    ASSERT_TRUE(parsed) << c.what;
    c.change(form);
    SaveSquadrons(form, 0);
    EXPECT_EQ(form.SquadronLoads.parse.text == parsed, c.parse_kept) << c.what;
    EXPECT_EQ(form.SquadronLoads.parse.blocks.empty(), !c.parse_kept) << c.what;
    TestWorld before_world;
    TMainForm& before = *before_world.form;
    before.SquadronTable = form.SquadronTable;
    before.LastSquadron = form.LastSquadron;
    SquadronList(form, "OFF");
    pass.Complete();
    EXPECT_EQ(Loaded(form), FreshLoad(form, before)) << c.what;
  }
}

// A control character is blanked when the file is read: a file damaged so that blanking gives
// the very text parsed before is still refused, and the text put back is loaded as before.
TEST(SquadronListAgain, ADamagedFileIsRefusedThoughBlankedItReadsAsTheTextParsedBefore) {
  ReloadWorld w;
  TMainForm& form = w.form;
  SquadronList(form, "OFF");
  ASSERT_EQ(form.SquadronTable[1].SquadronSkill, "Skill 3");
  const std::string text = SquadronFile();
  w.campaign.Write("squadrons.tavrek", Replaced(text, "Skill 3",
                                                "Skill\x01"
                                                "3"));
  EXPECT_THROW(SquadronList(form, "OFF"), ProgramError);
  EXPECT_NE(form.SquadronFileRead.report.Faults(), "");

  w.campaign.Write("squadrons.tavrek", text);
  form.SquadronTable[1].SquadronSkill = "Skill 0";
  SquadronList(form, "OFF");
  EXPECT_EQ(form.SquadronTable[1].SquadronSkill, "Skill 3");
  EXPECT_EQ(form.SquadronFileRead.report.Faults(), "");
}

}  // namespace

/*
 * Builds an in-memory campaign for the roster tests. The constructor installs the program data
 * into a TestWorld, points the form at two empty temporary folders, and fixes the date, the
 * messages and the random seed; tests then add squadrons and write campaign or game files. The
 * free helpers build roster text: pilot lines, a single replaced line, and per-pilot blocks for
 * the three squadrons that SetUpThreeSquadrons adds and writes files for before the test loads the
 * campaign.
 */
#include "tests/mission_results/roster_world.h"

#include "campaign_data/messages.h"
#include "campaign_data/text.h"
#include "mission_results/pilot_roster_table.h"
#include "tests/support/installed_program.h"

RosterWorld::RosterWorld(int campaign_year, std::vector<std::string> command_line)
    : world(std::move(command_line)), form(*world.form) {
  world.InstallProgramData();
  form.CampaignFolder = campaign.Path();
  form.GameFolder = game.Path();
  form.CampaignYear = campaign_year;
  form.CampaignMonth = 4;
  form.CampaignDay = 6;
  // Day and month come first: year 1945 gives "06/04/1945", matching CampaignDay 6 and
  // CampaignMonth 4.
  form.CampaignDateText = "06/04/" + IntToStr(campaign_year);
  // -1 marks an empty squadron table; AddSquadron pre-increments, so the first squadron lands at
  // index 0.
  form.LastSquadron = -1;
  GetMessages(form);
  // A fixed seed keeps random choices repeatable across runs; SetUpThreeSquadrons reseeds with 11.
  form.Rand.SetSeed(20240601);
}

int RosterWorld::AddSquadron(const SquadronSetup& setup) {
  // The first call gives 0, the next 1, and so on; the index is both the table slot and the return
  // value.
  const int index = ++form.LastSquadron;
  SquadronEntry& squadron = form.SquadronTable[index];
  squadron.SquadronName = setup.name;
  squadron.SquadronFullName = setup.name + " Squadron";
  squadron.SquadronNation = setup.nation;
  squadron.SquadronRole = setup.role;
  squadron.TypeGameName = setup.type_game_name;
  squadron.SquadronClass = setup.class_line;
  squadron.SquadronHomeBase = setup.home_base;
  squadron.PlanesMax = setup.planes_max;
  squadron.PlanesAvailable = setup.planes_max;
  squadron.PlanesExtra = setup.planes_extra;
  squadron.PlanesFlight = setup.planes_flight;
  squadron.SquadronMarkings = setup.markings;
  squadron.SquadronSkin = setup.skin;
  squadron.SquadronArmy = setup.army;
  // With the default type this gives "F4U-1C fighter"; the at-load copy is equal, as if nothing
  // changed since loading.
  squadron.TypeDescription = setup.type_game_name + " fighter";
  squadron.TypeDescriptionAtLoad = squadron.TypeDescription;
  return index;
}

PilotEntry& RosterWorld::Pilot(int squadron, int slot) {
  // RosterIndex turns squadron and slot into the flat roster's index.
  return form.PilotRoster[RosterIndex(squadron, slot)];
}

std::vector<std::string> RosterWorld::Log() const {
  return RunLogMessages(form);
}

// Substring match on any line of the log; an empty log answers false.
bool RosterWorld::Logged(const std::string& part) const {
  for (const std::string& line : Log()) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

std::string PilotLines(const std::string& name_prefix, int count) {
  std::string text;
  for (int n = 0; n < count; ++n) {
    // PilotLines("Ace", 2) gives two lines, named "Ace 0" and "Ace 1", each ended by "\r\n"; the
    // doubled backslash is a single one in the text.
    text += "  000 000 000 " + name_prefix + " " + IntToStr(n) + " @DGen\\Photo *00 &1920Town\r\n";
  }
  return text;
}

std::string ReplaceLine(std::string text, const std::string& start, const std::string& line) {
  // Finds the first occurrence of start anywhere, not only at a line's start; if it is absent the
  // text comes back unchanged.
  const size_t at = text.find(start);
  if (at == std::string::npos) return text;
  const size_t end = text.find("\r\n", at);
  // Replaces up to the "\r\n" so the line end is kept; with no line end after it, npos makes the
  // count run to the end of the text.
  return text.replace(at, end - at, line);
}

namespace {

// The order fixes the indices 0, 1 and 2 that SetUpThreeSquadrons gives these squadrons and that
// ThreeSquadronBlocks pairs with its values.
const std::vector<std::string> kThreeSquadrons = {"USMC_VMF_311z0", "USN_VF_83A0", "IJN_KOKU_3430"};

}  // namespace

std::string RosterFixture(const std::string& name) {
  return ReadFileBytes(FixturesFolder() + "roster/" + name);
}

std::string ThreeSquadronBlocks(const std::vector<std::string>& values) {
  std::string text;
  for (size_t squadron = 0; squadron < kThreeSquadrons.size(); ++squadron) {
    text += "[" + kThreeSquadrons[squadron] + "]\r\n";
    // values must hold at least one entry per squadron; each squadron gets its header and then one
    // line per pilot slot.
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot)
      text += "  " + values[squadron] + "\r\n";
  }
  return text;
}

void SetUpThreeSquadrons(RosterWorld& w, const std::string& pilots) {
  w.AddSquadron({.name = kThreeSquadrons[0], .nation = "um", .role = "2"});
  w.AddSquadron({.name = kThreeSquadrons[1], .nation = "un", .type_game_name = "F6F-5"});
  w.AddSquadron({.name = kThreeSquadrons[2], .nation = "in", .type_game_name = "A6M5"});
  w.WriteCampaignFile("pilot.tavrek", pilots);
  w.WriteCampaignFile("paints.tavrek",
                      ThreeSquadronBlocks({"1Corsair.bmp", "1default.bmp", "1default.bmp"}));
  w.WriteCampaignFile("noseart.tavrek", ThreeSquadronBlocks({"Lucky.bmp", "None", "None"}));
  w.WriteGameFile("PaintSchemes/Skins/F4U-1C/Corsair.bmp", "BM");
  w.form.AutoGeneration.Checked = true;
  w.form.DGENBoot.Checked = true;
  // Reseeded last, so loading draws the same numbers whatever the setup consumed.
  w.form.Rand.SetSeed(11);
}

/*
 * Chooses the campaign folder on the game side through tests in a fixed order, where each later
 * test overrides the one before: a replaced generator's own folder first, then the nation's career
 * folder, then the co-op or dogfight folder. The folder-name tests split the path at either slash
 * and compare the names in lower case. When squadron 0 has no nation yet, the campaign tables are
 * loaded first, because that nation names the default folder.
 */
#include "campaign_data/game_campaign_folder.h"

#include <string>

#include "app/main_form.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/startup.h"
#include "campaign_data/text.h"
#include "mission_generation/pass_guard.h"
#include "mission_results/rank_awards.h"
#include "platform/ascii.h"
#include "platform/file_system.h"

namespace {

// The tables the player's nation comes from, loaded as the campaign loading does.
void LoadCampaignTables(TMainForm& form) {
  ArmorList(form);
  LoadShipInfo(form);
  // The map is loaded only when no location is loaded yet, shown by LastLocation below 0.
  if (form.LastLocation < 0) LoadCampaignMap(form);
  LoadMissingCampaignTables(form, false);
  RankAwardSetup(form, 0);
}

}  // namespace

namespace {

// Each folder name of the path, in lower case, until `test` holds for one.
template <typename Test>
bool AnyFolderName(std::string_view path, Test test) {
  size_t start = 0;
  // The test is start <= size, so the empty name after a trailing slash is tested too: "a\b\"
  // gives "a", "b" and "".
  while (start <= path.size()) {
    size_t end = path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = path.size();
    if (test(AsciiLowerCase(path.substr(start, end - start)))) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

bool InCareerGeneratorFolder(std::string_view path) {
  return AnyFolderName(path, [](const std::string& name) { return name.starts_with("dgen_"); });
}

bool InCoopGeneratorFolder(std::string_view path) {
  return AnyFolderName(path, [](const std::string& name) { return name == "ngen"; });
}

void DetermineCampFolder(TMainForm& form) {
  const std::string first_parameter = form.ParamStr(1);
  // The game names its career folders "DGen_..."; a folder name is no matter of case.
  if (form.DGENBoot.Checked && form.AutoGeneration.Checked &&
      InCareerGeneratorFolder(form.CampaignFolder)) {
    form.GameCampaignFolder = form.CampaignFolder;
  }
  if (form.NGenBoot.Checked && form.Coop.Checked && InCoopGeneratorFolder(form.CampaignFolder)) {
    form.GameCampaignFolder = form.CampaignFolder;
  }
  // The default folder is built from squadron 0's nation, so it must be loaded before the next
  // step reads it.
  if (form.SquadronTable[0].SquadronNation.empty()) LoadCampaignTables(form);
  if (form.GameCampaignFolder.empty()) {
    form.GameCampaignFolder = form.GameFolder + "Missions\\Campaign\\" +
                              AsciiUpperCase(form.SquadronTable[0].SquadronNation) + "\\Tavrek\\";
  }
  // Co-op and dogfight override any earlier choice. With the NGen boot checked, co-op keeps the
  // generator folder unless the first program parameter holds "netcoop".
  if (form.Coop.Checked && (!form.NGenBoot.Checked || Contains(first_parameter, "netcoop"))) {
    form.GameCampaignFolder = form.GameFolder + "Missions\\Net\\Coop\\Tavrek\\";
  }
  if (form.Dogfight.Checked || Contains(first_parameter, "netdogfight")) {
    form.GameCampaignFolder = form.GameFolder + "Missions\\Net\\Dogfight\\Tavrek\\";
  }
  CreateFolderOfUnit(form, form.GameCampaignFolder);
  ErrorLog(form, "Campaign folder (" + ShownPathText(form.GameCampaignFolder) + ") selected.");
}

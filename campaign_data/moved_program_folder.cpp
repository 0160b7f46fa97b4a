#include "campaign_data/moved_program_folder.h"

#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/run_log.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr const char* kCampaignFileName = "campaign.tavrek";

// The campaign folders inside the program folder: the chosen campaign's when it lies there, and
// every folder of the program folder that holds a campaign file.
std::vector<std::string> CampaignFoldersInside(const TMainForm& form) {
  std::vector<std::string> folders;
  if (!form.CampaignFolder.empty() && PartBelow(form.ProgramFolder, form.CampaignFolder)) {
    folders.push_back(form.CampaignFolder);
  }
  for (const std::string& name : ListDirectory(form.ProgramFolder, "*", EntryKind::kFolders)) {
    const std::string folder = form.ProgramFolder + name + "\\";
    if (!FileExists(folder + kCampaignFileName)) continue;
    bool named = false;
    for (const std::string& known : folders) named = named || SameFolder(known, folder);
    if (!named) folders.push_back(folder);
  }
  return folders;
}

// The campaign file's text with its data and backup folders named where they lie now: the data
// folder whole, as the program writes it; the backup folder relative to the program folder.
std::string RepointedCampaignText(const TMainForm& form, const std::string& text) {
  const std::string data = ReplacedSectionValues(
      text, "[Data]",
      [&form](const std::string& folder) { return InProgramFolderNow(form, folder); });
  return ReplacedSectionValues(data, "[BackUp]", [&form](const std::string& folder) {
    const std::string now = InProgramFolderNow(form, folder);
    return now == folder ? folder : FolderAsStored(form, now);
  });
}

void AdoptCampaign(TMainForm& form, const std::string& folder) {
  const std::string path = folder + kCampaignFileName;
  try {
    const std::string text = ReadFileBytes(path);
    const std::string repointed = RepointedCampaignText(form, text);
    if (repointed == text) return;
    WriteTextFile(path, SealedCampaignText(repointed));
    ErrorLog(form, ShownPathText(path) + " names its folders in the program folder " +
                       ShownPathText(form.ProgramFolder) + " now, in place of " +
                       ShownPathText(form.FormerProgramFolder) + ".");
  } catch (const FileError& error) {
    ErrorLog(form, ShownPathText(path) + " still names its folders in " +
                       ShownPathText(form.FormerProgramFolder) + ": " + error.what());
  }
}

}  // namespace

void AdoptCampaignsOfMovedProgramFolder(TMainForm& form) {
  if (form.FormerProgramFolder.empty() || form.ProgramFolder.empty()) return;
  for (const std::string& folder : CampaignFoldersInside(form)) AdoptCampaign(form, folder);
}

/*
 * Gives the backup folder and the paths of a backup set's two generations, finds the game-side
 * career folder before a backup or restore, and decides whether the backup folder named in
 * [BackUp] may be used. BackupFolderRefusal works the folder's "." and ".." parts out as text with
 * WithoutDotParts and refuses one that leads away from the program folder. HasBackupFolder writes
 * that refusal, or the lack of any folder, to the run log.
 */
#include "campaign_setup/backup_files.h"

#include <utility>

#include "app/main_form.h"
#include "campaign_data/game_campaign_folder.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/run_log.h"
#include "campaign_setup/backup_generations.h"
#include "campaign_setup/backups.h"
#include "platform/file_system.h"

std::string ShownBackupFolder(const TMainForm& form) {
  return ShownPathText(form.BackupFolder);
}

std::vector<std::string> SetPaths(const TMainForm& form, std::string_view extension) {
  std::vector<std::string> paths;
  // Each generation gives its 17 copy names and then its record's name, so the list holds 36
  // paths.
  for (const Generation generation : {Generation::kNewest, Generation::kPrevious}) {
    for (std::string_view file : kBackedUpFiles) {
      paths.push_back(form.BackupFolder + BackupCopyName(file, extension, generation));
    }
    paths.push_back(form.BackupFolder + ContentsName(extension, generation));
  }
  return paths;
}

void FindGameCampaignFolder(TMainForm& form) {
  // Nothing is looked for when the folder is already known, when there is no game folder, or when
  // the first squadron row gives no nation to find it by.
  if (!form.GameCampaignFolder.empty() || form.GameFolder.empty() ||
      std::as_const(form.SquadronTable)[0].SquadronNation.empty()) {
    return;
  }
  DetermineCampFolder(form);
}

namespace {

bool IsSeparatorChar(char c) {
  return c == '/' || c == '\\';
}

// The folder text with its "." and ".." parts worked out as written ("C:/a/b/../c/" gives
// "C:/a/c/"), the separators as '/'; whether one was a "..".
std::string WithoutDotParts(std::string_view folder, bool& climbs) {
  // Leading separators are kept as the root ("//" of "//server/x"), so a ".." never climbs above
  // them; a ".." with no part left to drop is passed over, though it still sets climbs.
  size_t root_end = 0;
  while (root_end < folder.size() && IsSeparatorChar(folder[root_end])) ++root_end;
  std::string root(folder.substr(0, root_end));
  std::vector<std::string> parts;
  size_t at = root_end;
  while (at < folder.size()) {
    size_t end = at;
    while (end < folder.size() && !IsSeparatorChar(folder[end])) ++end;
    const std::string_view part = folder.substr(at, end - at);
    if (part == "..") {
      climbs = true;
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.emplace_back(part);
    }
    at = end + 1;
  }
  for (char& c : root) c = '/';
  for (const std::string& part : parts) root += part + "/";
  return root;
}

}  // namespace

std::string BackupFolderRefusal(const TMainForm& form) {
  return BackupFolderRefusal(form, form.BackupFolder);
}

std::string BackupFolderRefusal(const TMainForm& form, const std::string& folder) {
  if (folder.empty() || form.ProgramFolder.empty()) return std::string();
  bool climbs = false;
  const std::string worked_out = WithoutDotParts(folder, climbs);
  // A folder with no ".." part is accepted as written; one with them is accepted only when
  // PartBelow accepts it against the program folder, worked out the same way.
  if (!climbs || PartBelow(WithoutDotParts(form.ProgramFolder, climbs), worked_out)) {
    return std::string();
  }
  return "The backup folder " + ShownPathText(folder) +
         " that campaign.tavrek names in [BackUp] leads out of the program folder " +
         ShownPathText(form.ProgramFolder) +
         " by its \"..\" parts, so it is not used: a backup folder named by a relative path lies "
         "inside the program folder, where no other program's files are written over. Name one "
         "inside the program folder, or one by its whole path, in [BackUp].";
}

bool HasBackupFolder(TMainForm& form) {
  if (form.BackupFolder.empty()) {
    ErrorLog(form, "No backup folder is set; the campaign is not backed up.");
    return false;
  }
  if (const std::string refused = BackupFolderRefusal(form); !refused.empty()) {
    ErrorLog(form, refused + " The campaign is not backed up.");
    return false;
  }
  return true;
}

std::string LeftCareerFileName(std::string_view file) {
  return BackupCopyName(file, ".left", Generation::kNewest);
}

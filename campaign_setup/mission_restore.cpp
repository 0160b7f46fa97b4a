/*
 * Puts the game's installed mission back in step with a restored backup generation, then words the
 * result for the player. CopyBackMission reports what it did as a MissionRestore value.
 * MissionOutlook turns that value into a sentence, so it expects the value a restore produced.
 */
#include "campaign_setup/mission_restore.h"

#include "app/main_form.h"
#include "campaign_setup/backup_files.h"
#include "campaign_setup/restore_copies.h"
#include "platform/file_system.h"

MissionRestore CopyBackMission(TMainForm& form, std::string_view extension, Generation generation) {
  const auto backup = [&](std::string_view file) {
    return form.BackupFolder + BackupCopyName(file, extension, generation);
  };
  const auto installed = [&form](std::string_view file) {
    return form.GameCampaignFolder + std::string(file);
  };
  // The first of kMissionFiles decides whether the generation holds a mission at all. When it
  // does, each file is copied back, or deleted when it has no backup copy, so no file of a later
  // mission stays beside the restored one.
  if (FileExists(backup(kMissionFiles.front()))) {
    for (std::string_view file : kMissionFiles) {
      if (FileExists(backup(file))) {
        CopyBackFile(form, backup(file), installed(file));
      } else {
        DeleteFile(installed(file));
      }
    }
    return MissionRestore::kPutBack;
  }
  // removed turns true once any delete succeeds. The DeleteFile call stands first in the ||, so
  // every file is still tried after one delete has succeeded.
  bool removed = false;
  for (std::string_view file : kMissionFiles) {
    if (FileExists(installed(file))) removed = DeleteFile(installed(file)) || removed;
  }
  return removed ? MissionRestore::kRemoved : MissionRestore::kNone;
}

std::string MissionOutlook(const TMainForm& form, MissionRestore mission) {
  const std::string installed =
      ShownPathText(form.GameCampaignFolder + std::string(kMissionFiles.front()));
  switch (mission) {
    case MissionRestore::kPutBack:
      return "The mission of that date is installed again: " + installed + ".";
    case MissionRestore::kRemoved:
      return "The backup holds no mission, so the later mission " + installed +
             " was removed: generate a mission before flying.";
    case MissionRestore::kNone:
      return std::string();
    case MissionRestore::kNoCareerFolder:
      break;
  }
  // kNoCareerFolder ends here. With no game folder set at all, the player is told nothing.
  if (form.GameFolder.empty()) return std::string();
  return "The game's career folder of this campaign is not known, so the mission installed there "
         "was left as it is: generate a mission before flying.";
}

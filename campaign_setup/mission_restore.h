#pragma once

#include <string>
#include <string_view>

#include "campaign_setup/backup_generations.h"

class TMainForm;

// What a restore did to the mission installed in the game.
enum class MissionRestore {
  kNoCareerFolder,  // the game-side career folder is not known: the mission was left alone
  kPutBack,         // the backup's mission is installed again
  kRemoved,         // the backup holds none: the later mission was removed
  kNone,            // the backup holds none, and none was installed
};

// The mission the game flies next goes with the campaign: the generation's own with its
// briefing, or none when it holds none (one made before any mission, or by an older program),
// since a later mission would be flown on a campaign that is not at its date. Within the
// restore's unit of work.
MissionRestore CopyBackMission(TMainForm& form, std::string_view extension, Generation generation);

// What the restore did to the mission the game flies next, for the player; empty when it changed
// nothing the player needs to know of.
std::string MissionOutlook(const TMainForm& form, MissionRestore mission);

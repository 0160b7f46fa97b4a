#pragma once

#include <string>

class TMainForm;

// Backups of the campaign files: the campaign backup (".bak" copies, made when a campaign is
// created and on demand) and the last-mission backup (".bkl" copies, made before each
// mission), both in the campaign's backup folder, and the two restores that copy them back.
// The set is the campaign's own files (squadrons, record, columns, static objects, pilots,
// paints, nose art, territory, locations, the four mission sections, events log) and the
// player's log book of the game-side career folder. A file absent when the backup is made
// leaves no older copy behind.

// Why the campaign's backup folder (BackupFolder) is not used; empty when it is. A folder named
// with ".." parts that lead out of the program folder ("../../elsewhere/") is refused: a backup
// folder named by a relative path belongs inside the program folder.
std::string BackupFolderRefusal(const TMainForm& form);
std::string BackupFolderRefusal(const TMainForm& form, const std::string& folder);

// Copies the campaign files to the last-mission backup before each mission.
void LastBackup(TMainForm& form);
// Copies the campaign files to the campaign backup and saves the campaign record.
void BackupCampaign(TMainForm& form);
// The campaign that was active when a new one is made, as it stood then.
struct EarlierCampaign {
  std::string campaign_folder;
  std::string game_campaign_folder;  // where its log book and installed mission lie
  std::string backup_folder;
};
// Before a new campaign clears the game-side career folder (GameCampaignFolder, the new one's)
// that the earlier campaign shares with it, or a campaign chosen puts its own there: the earlier
// campaign's log book and installed mission are kept in its backup folder ("logbook.left",
// "tavrekmission_mis.left"), so that they go with its backups wherever those are moved, and come
// back when it is chosen again (TakeBackCareerFiles). `not_done` tells what the operation did not
// do when one cannot be kept.
void KeepEarlierCareerFiles(TMainForm& form, const EarlierCampaign& earlier,
                            const std::string& not_done);
// Select Campaign: the campaign chosen (the active one now) and `left`, the one active before,
// share the game-side career folder when they fly for one service. The log book and installed
// mission there are the left campaign's: they are kept in its backup folder, and those the chosen
// campaign kept in its own are put in their place, one unit of work; where it kept none, it has
// none, and its log book starts anew. Nothing changes when the two do not share the folder, or
// when either has no usable backup folder of its own to keep them in.
void TakeBackCareerFiles(TMainForm& form, const EarlierCampaign& left);

// A folder beside the backup folder, not there yet, for an earlier campaign's backups:
// "Backup/Okinawa45_UM_earlier1/". Beside a drive's or the system's root ("E:\", "/") there is
// none: it goes inside ("E:\earlier1\"), never to the drive's current folder ("E:_earlier1").
std::string FolderForEarlierBackups(const std::string& backup_folder);

// A new campaign's first backups, in its backup folder (BackupFolder). The backups an earlier
// campaign left there are moved to a folder of their own beside it ("Okinawa45_UM_earlier1"),
// where the player can still restore them on purpose, and the campaign in
// `earlier_campaign_folder` (the one active before), when it named that backup folder, names
// theirs from then on. Then the new campaign is backed up in both sets, so that either restore
// brings back its start. Answers the folder the earlier backups went to; empty when there were
// none.
std::string BeginNewCampaignBackups(TMainForm& form, const std::string& earlier_campaign_folder);
// Files menu: Backup Campaign.
void BackupCampaignOptionClick(TMainForm& form);
// Files menu: Restore From Backup / Restore From Last Mission. Refused without a backup folder.
void RestoreCampaignClick(TMainForm& form);
void RestoreFromLastMissionClick(TMainForm& form);

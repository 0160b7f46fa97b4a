#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TMainForm;

// The files of a backup, in the order every operation takes them: the campaign folder's, then
// those of the game-side career folder: the player's log book and the mission installed for the
// game to fly next, with its briefing.
inline constexpr size_t kCampaignFileCount = 14;
inline constexpr std::array<std::string_view, kCampaignFileCount + 3> kBackedUpFiles{
    "squadrons.tavrek",
    "campaign.tavrek",
    "columns.tavrek",
    "stationary.tavrek",
    "pilot.tavrek",
    "paints.tavrek",
    "noseart.tavrek",
    "territory.tavrek",
    "locations.tavrek",
    "buildings.tavrek",
    "cameras.tavrek",
    "houses.tavrek",
    "rockets.tavrek",
    "events.dat",
    "logbook.dat",
    "tavrekmission.mis",
    "tavrekmission.properties"};
inline constexpr std::string_view kLogBook = "logbook.dat";
inline constexpr std::span<const std::string_view> kCampaignFiles(kBackedUpFiles.data(),
                                                                  kCampaignFileCount);
inline constexpr std::span<const std::string_view> kCareerFiles(
    kBackedUpFiles.data() + kCampaignFileCount, kBackedUpFiles.size() - kCampaignFileCount);
inline constexpr std::span<const std::string_view> kMissionFiles = kCareerFiles.subspan(1);

// The backup folder as this system writes paths, for messages.
std::string ShownBackupFolder(const TMainForm& form);
// Every name the set's two generations may take in the backup folder: its copies and records.
std::vector<std::string> SetPaths(const TMainForm& form, std::string_view extension);
// The game-side career folder where the campaign's mission is installed, found as a pass finds
// it when the campaign's tables tell the player's nation: a backup or a restore never loads the
// campaign to find it, since a restore must work on a campaign that does not load.
void FindGameCampaignFolder(TMainForm& form);
// Without a usable backup folder nothing is backed up: the copies would have no home of their own.
// Says so in the run log.
bool HasBackupFolder(TMainForm& form);
// The name a campaign's career file (kCareerFiles) is kept by in its backup folder while another
// campaign has the game-side career folder: "logbook.left", "tavrekmission_mis.left".
std::string LeftCareerFileName(std::string_view file);

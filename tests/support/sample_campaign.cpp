/*
 * Builds the shipped sample inside a test world's temporary program folder and writes the event
 * logs the game would leave after a flight. Source folders hang off TAVREK_SOURCE_DIR, and the
 * copies hang off the world's program folder. InstallSample copies everything first and then fills
 * the window's fields, so each folder it names already exists. The flying helpers write
 * eventlog.lst into a game folder. FlyTheInstalledSampleMission reads the mission from the
 * installed game copy, so the sample must be installed before it runs.
 */
#include "tests/support/sample_campaign.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "app/main_form.h"
#include "campaign_data/messages.h"
#include "campaign_data/reference_tables.h"
#include "platform/text_file.h"
#include "tests/support/event_log_writer.h"
#include "tests/support/file_tree.h"

namespace fs = std::filesystem;

std::string SourceSampleCampaignFolder() {
  return std::string(TAVREK_SOURCE_DIR) + "/sample/campaign/Okinawa45/";
}

std::string SourceSampleGameFolder() {
  return std::string(TAVREK_SOURCE_DIR) + "/sample/game/";
}

std::string SampleCampaignFolder(const TestWorld& world) {
  return world.program_folder.Path() + "campaign/Okinawa45/";
}

std::string SampleGameFolder(const TestWorld& world) {
  return world.program_folder.Path() + "game/";
}

void InstallSampleCampaignAt(const TestWorld& world, const std::string& folder) {
  // The reference data goes into data/ before the campaign copy, because both callers rely on it
  // being there.
  world.InstallProgramData();
  CopyFolderContents(SourceSampleCampaignFolder(), folder);
}

void InstallSample(TestWorld& world) {
  InstallSampleCampaignAt(world, SampleCampaignFolder(world));
  CopyFolderContents(SourceSampleGameFolder(), SampleGameFolder(world));

  TMainForm& form = *world.form;
  form.CampaignFolder = SampleCampaignFolder(world);
  form.GameFolder = SampleGameFolder(world);
  form.DataFilesFolder = ProgramDataFolder(form);
  form.GameID = "1946";
  form.GameIncludesAEP = "True";
  form.Tracking.Checked = true;
  form.ActionRadius.Text = "250 Kilometers";
  form.ActionRadiusKm = 250;
  GetMessages(form);
}

void FlyTheInstalledSampleMission(const TestWorld& world, int start_seconds) {
  // The same relative path both locates the file below game/Missions/ and is handed to
  // EventLogWriter as the mission name.
  const std::string mission = "Campaign/UM/Tavrek/tavrekmission.mis";
  EventLogWriter log(world.program_folder.Read("game/Missions/" + mission), mission,
                     EventLogWriter::Clock::k24Hour, start_seconds);
  // The player is the first aircraft of the player flight, and the victim is the first aircraft of
  // the last flight; the chained events are logged in the written order.
  const std::string player = log.Aircraft(log.PlayerFlight(), 0);
  const std::string victim = log.Aircraft(log.Flights().back(), 0);
  log.Seat(player, "Player").ShotDown(victim, player).Crashed(victim).Landed(player);
  WriteTextFile(SampleGameFolder(world) + "eventlog.lst", log.Text());
}

void FlySampleFlight(const std::string& game_folder,
                     const std::vector<std::pair<std::string, std::string>>& replacements) {
  std::string log = ReadFileBytes(std::string(TAVREK_SOURCE_DIR) + "/sample/flown/eventlog.lst");
  // Each replacement searches the log as the earlier ones left it, so a later pair can match text
  // an earlier pair wrote.
  for (const auto& [line, replacement] : replacements) {
    const size_t at = log.find(line);
    // ASSERT_NE returns from this function on failure, so a missing line leaves no eventlog.lst
    // written.
    ASSERT_NE(at, std::string::npos) << line;
    log.replace(at, line.size(), replacement);
  }
  WriteTextFile(game_folder + "eventlog.lst", log);
}

/*
 * Sets up the ScoredSample fixture by driving the main window through three Generate Mission
 * clicks, each followed by a campaign backup, with a scored flight after the first. It then checks
 * that every counted file exists in the campaign and in all backups. Every step is an ASSERT, so a
 * failure ends SetUp and gtest skips the test body. The accessors build paths from the world's
 * program folder. The free functions make spoiled variants of a file's text for tests.
 */
#include "tests/support/scored_sample.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "campaign_setup/backup_generations.h"
#include "campaign_setup/backups.h"
#include "mission_generation/pipeline.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/sample_campaign.h"

namespace {

// Relative to the program folder, where InstallSample copied the sample game as game/.
constexpr const char* kCareerFolder = "game/Missions/Campaign/UM/Tavrek/";
// The files SetUp requires in the campaign folder and in each backup set and generation.
constexpr const char* kCountedFiles[] = {"pilot.tavrek", "paints.tavrek", "noseart.tavrek",
                                         "events.dat"};

}  // namespace

void ScoredSample::SetUp() {
  using ::testing::HasSubstr;
  InstallSample(world);
  const std::string record = Campaign("campaign.tavrek");
  std::string text = ReadFileBytes(record);
  // The sample record's [BackUp] section is empty; writing the backslash form of kBackupFolder
  // here makes the backups land where Backups() and the checks below look.
  const std::string no_backup_folder = "[BackUp]\r\n\r\n";
  ASSERT_NE(text.find(no_backup_folder), std::string::npos);
  text.replace(text.find(no_backup_folder), no_backup_folder.size(),
               "[BackUp]\r\nBackup\\Okinawa45_UM\\\r\n\r\n");
  WriteTextFile(record, text);

  // The order matters: generate, back up, fly, score with the same button, back up, then generate
  // and back up once more.
  MissionButtonClick(form);
  ASSERT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated")) << form.ErrorText;
  BackupCampaignOptionClick(form);
  FlyTheInstalledSampleMission(world);
  MissionButtonClick(form);
  ASSERT_THAT(form.InfoLabel.Caption, HasSubstr("Flight scored")) << form.ErrorText;
  BackupCampaignOptionClick(form);
  // A mission later the older backups hold the events too, which the first mission began.
  MissionButtonClick(form);
  ASSERT_THAT(form.InfoLabel.Caption, HasSubstr("Mission Generated")) << form.ErrorText;
  BackupCampaignOptionClick(form);

  // Each counted file is there, in all four backups.
  for (const char* file : kCountedFiles) {
    ASSERT_TRUE(FileExists(Campaign(file))) << file;
    for (const char* set : {".bak", ".bkl"}) {
      // Two sets times two generations gives four backup copies per counted file.
      for (const Generation generation : {Generation::kNewest, Generation::kPrevious}) {
        ASSERT_TRUE(FileExists(world.program_folder.Path() + kBackupFolder +
                               BackupCopyName(file, set, generation)))
            << file << set;
      }
    }
  }
  ASSERT_THAT(ReadFileBytes(Campaign("pilot.tavrek")), HasSubstr("^ 001 "));
}

std::string ScoredSample::Campaign(const std::string& file) const {
  return SampleCampaignFolder(world) + file;
}

std::string ScoredSample::Career(const std::string& file) const {
  return world.program_folder.Path() + kCareerFolder + file;
}

FileTree ScoredSample::ProgramFiles() const {
  // The run log and settings are left out.
  return FilesBelow(world.program_folder.Path(), {"tavrekerror.txt", "tavrek.ini"});
}

FileTree ScoredSample::Backups() const {
  return FilesBelow(world.program_folder.Path() + kBackupFolder);
}

std::string ScoredSample::GenerateMission() {
  // Cleared so that ErrorText after the click holds only what this click left.
  form.ErrorText.clear();
  try {
    MissionButtonClick(form);
  } catch (const ProgramError& error) {
    return error.what();
  }
  return std::string();
}

std::string ReplacedInLine(const std::string& text, const std::string& line_part,
                           const std::string& from, const std::string& to) {
  const size_t line = text.find(line_part);
  EXPECT_NE(line, std::string::npos) << line_part;
  // A missing line_part is recorded without stopping the test, and the search then starts at 0.
  // For example, "a=1\nb=1\n" with line_part "b=", from "1" and to "2" gives "a=1\nb=2\n".
  const size_t at = text.find(from, line == std::string::npos ? 0 : line);
  EXPECT_NE(at, std::string::npos) << from;
  if (at == std::string::npos) return text;
  return text.substr(0, at) + to + text.substr(at + from.size());
}

std::string ByteInLine(const std::string& text, int line_number, size_t offset, char byte) {
  size_t at = 0;
  for (int line = 1; line < line_number; ++line) at = text.find('\n', at) + 1;
  std::string spoiled = text;
  spoiled[at + offset] = byte;
  return spoiled;
}

std::string WithoutLine(const std::string& text, int line_number) {
  size_t at = 0;
  for (int line = 1; line < line_number; ++line) at = text.find('\n', at) + 1;
  const size_t end = text.find('\n', at);
  return text.substr(0, at) + (end == std::string::npos ? std::string() : text.substr(end + 1));
}

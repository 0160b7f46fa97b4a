#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/main_form.h"
#include "tests/support/file_tree.h"
#include "tests/support/test_world.h"

// The sample after its first mission, that mission flown and scored (the player shot one
// aircraft down) and one more mission, with both backups of each set made: the campaign backup
// after each of the last two missions, the last-mission backup by each Generate Mission. The
// campaign keeps its backups in the program folder's "Backup/Okinawa45_UM/".
class ScoredSample : public ::testing::Test {
 protected:
  static constexpr const char* kBackupFolder = "Backup/Okinawa45_UM/";

  void SetUp() override;

  // The campaign folder's file.
  std::string Campaign(const std::string& file) const;
  // The game's career folder of the campaign, where its mission and log book lie.
  std::string Career(const std::string& file) const;
  // Every file of the program folder but its run log and settings.
  FileTree ProgramFiles() const;
  FileTree Backups() const;

  // Generate Mission; answers what it stopped with, empty when it did not stop.
  std::string GenerateMission();

  TestWorld world;
  TMainForm& form = *world.form;
};

// The text with the first `from` after the line holding `line_part` replaced by `to`.
std::string ReplacedInLine(const std::string& text, const std::string& line_part,
                           const std::string& from, const std::string& to);
// The text with `byte` in place of the byte `offset` into its line `line_number` (from 1).
std::string ByteInLine(const std::string& text, int line_number, size_t offset, char byte);
// The text without its line `line_number` (from 1).
std::string WithoutLine(const std::string& text, int line_number);

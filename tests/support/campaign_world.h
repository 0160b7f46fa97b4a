#pragma once

#include <string>
#include <vector>

#include "app/main_form.h"
#include "tests/support/test_world.h"

// A test's world with a campaign folder of its own, which the window's CampaignFolder names.
// Tests of one topic derive from it and add what their campaign needs.
struct CampaignWorld {
  explicit CampaignWorld(std::vector<std::string> command_line = {"tavrek"});
  CampaignWorld(const CampaignWorld&) = delete;
  CampaignWorld& operator=(const CampaignWorld&) = delete;

  // Some line of the run log holds `text`.
  bool Logged(const std::string& text) const;
  // The settings file's lines as the program folder holds them now.
  std::vector<std::string> SettingsLines() const;

  TestWorld world;
  TempFolder campaign;
  TMainForm& form;
};

// A campaign file of the test's own with every section and "[Mission]" key that the program
// always writes (campaign_file_layout.h): each that `content` lacks is added at its end, "[Map]",
// "[Front]" and "[Date]" first, as the program would write it for the window's record as it
// stands, so that it reads back as that record is.
std::string CampaignFileWithEveryPart(const TMainForm& form, const std::string& content);

/*
 * Builds a test fixture over the sample campaign. The constructor fills option defaults, installs
 * the sample into the test world, initializes the campaign and fixes the random seed. It then
 * gives every location an owner by comparing its whole x with the front centre's, and writes
 * territory.tavrek and locations.tavrek. The name lookups scan the form's tables and record a test
 * failure, returning 0, when nothing matches. SetOwner rewrites the territory files from the
 * table, while SetRecord changes campaign.tavrek on disk only, so SetKeyPlaces also sets the
 * form's own fields.
 */
#include "tests/campaign_progression/course_campaign.h"

#include <gtest/gtest.h>

#include <string_view>

#include "campaign_data/option_defaults.h"
#include "campaign_data/startup.h"
#include "campaign_data/text.h"
#include "platform/text_file.h"
#include "tests/support/sample_campaign.h"

namespace {

// Keeps the text before the first '.'. With no dot, find returns npos and substr keeps the whole
// view. For "52000.00 64000.00" the text passed to StrToInt is "52000".
long long WholeX(std::string_view position) {
  return StrToInt(position.substr(0, position.find('.')));
}

}  // namespace

CourseCampaign::CourseCampaign(std::vector<std::string> command_line)
    : world(std::move(command_line)) {
  SetOptionDefaults(Form());
  InstallSample(world);
  InitializeCampaign(Form());
  // The seed is fixed after initialization, so the draws the tests trigger are the same on every
  // run.
  Form().Rand.SetSeed(19450406);
  const long long front_x = WholeX(Form().FrontCenterPosition);
  for (int l = 0; l <= Form().LastLocation; ++l) {
    LocationEntry& location = Form().LocationTable[l];
    const long long x = WholeX(location.LocationPosition);
    // A smaller x (west of the front) gives "1", a larger one gives "2", and the same whole x
    // gives "0". For example, front 55000 and location 52000 give "1".
    location.LocationArmy = x < front_x ? "1" : x > front_x ? "2" : "0";
  }
  // Makes the files on disk match the owners just assigned.
  WriteTerritory();
}

std::string CourseCampaign::CampaignFolder() const {
  return SampleCampaignFolder(world);
}

std::string CourseCampaign::CampaignFile(const std::string& name) const {
  return ReadFileBytes(CampaignFolder() + name);
}

std::vector<std::string> CourseCampaign::CampaignLines(const std::string& name) const {
  return ReadTextLines(CampaignFolder() + name);
}

int CourseCampaign::Location(const std::string& name) {
  for (int l = 0; l <= Form().LastLocation; ++l) {
    if (Form().LocationTable[l].LocationName == name) return l;
  }
  // ADD_FAILURE marks the test failed but lets it continue. Callers index with the returned 0, so
  // they then touch the first entry.
  ADD_FAILURE() << "no location " << name;
  return 0;
}

int CourseCampaign::Column(const std::string& name) {
  for (int c = 0; c <= Form().LastColumn; ++c) {
    if (Form().ColumnTable[c].ColumnName == name) return c;
  }
  ADD_FAILURE() << "no column " << name;
  return 0;
}

int CourseCampaign::Squadron(const std::string& name) {
  for (int s = 0; s <= Form().LastSquadron; ++s) {
    if (Form().SquadronTable[s].SquadronName == name) return s;
  }
  ADD_FAILURE() << "no squadron " << name;
  return 0;
}

void CourseCampaign::SetOwner(const std::string& place, const std::string& army) {
  Form().LocationTable[Location(place)].LocationArmy = army;
  WriteTerritory();
}

void CourseCampaign::SetRecord(const std::string& section, const std::string& value) const {
  std::vector<std::string> lines = CampaignLines("campaign.tavrek");
  // Every line equal to the header gets its following line replaced, so a repeated header changes
  // each value after it. The i + 1 bound skips a header on the last line.
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == section) lines[i + 1] = value;
  }
  // Rewrites the file with CRLF line ends; the form keeps its old values.
  WriteTextFile(CampaignFolder() + "campaign.tavrek", JoinLinesCrLf(lines));
}

void CourseCampaign::SetKeyPlaces(const std::string& axis, const std::string& allied) {
  SetRecord("[DeTrigger]", axis);
  SetRecord("[RuTrigger]", allied);
  Form().DeTrigger = axis;
  Form().RuTrigger = allied;
}

void CourseCampaign::WriteTerritory() {
  std::vector<std::string> territory;
  std::vector<std::string> locations;
  for (int l = 0; l <= Form().LastLocation; ++l) {
    const LocationEntry& location = Form().LocationTable[l];
    // One line per location goes to each file, in table order. Territory lines carry the strengths
    // at index 1 (allied) and index 2 (axis).
    territory.push_back(location.LocationName + " " + location.LocationArmy +
                        " allied=" + IntToStr(location.TerritoryStrength[1]) +
                        " axis=" + IntToStr(location.TerritoryStrength[2]));
    locations.push_back(location.LocationName + " " + location.LocationArmy + " " +
                        location.LocationPosition);
  }
  WriteTextFile(CampaignFolder() + "territory.tavrek", JoinLinesCrLf(territory));
  WriteTextFile(CampaignFolder() + "locations.tavrek", JoinLinesCrLf(locations));
}

void CourseCampaign::WriteData(const std::string& name, const std::string& content) const {
  // The file goes under the program folder's data/ subfolder, not the campaign folder.
  WriteTextFile(world.program_folder.Path() + "data/" + name, content);
}

bool CourseCampaign::LogHolds(const std::string& part) const {
  return Contains(world.form->ErrorText, part);
}

/*
 * Gives a test world a temporary campaign folder that the window names, reads back the run log and
 * the settings file, and builds campaign files holding every part the program writes.
 * CampaignFileWithEveryPart takes the program's own text for the window's record, splits it into
 * sections and "[Mission]" key lines, and appends to the test's content each one that content
 * lacks.
 */
#include "tests/support/campaign_world.h"

#include <algorithm>

#include "campaign_data/campaign_file.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

CampaignWorld::CampaignWorld(std::vector<std::string> command_line)
    : world(std::move(command_line)), form(*world.form) {
  // Set in the body: `form` is bound to `world`'s window, and `campaign` is built only after
  // `world`.
  form.CampaignFolder = campaign.Path();
}

bool CampaignWorld::Logged(const std::string& text) const {
  return form.ErrorText.find(text) != std::string::npos;
}

std::vector<std::string> CampaignWorld::SettingsLines() const {
  const std::string path = world.program_folder.Path() + "tavrek.ini";
  return FileExists(path) ? ReadTextLines(path) : std::vector<std::string>{};
}

std::string CampaignFileWithEveryPart(const TMainForm& form, const std::string& content) {
  const std::vector<std::string> lines = SplitTextLines(content);
  const auto holds_line = [&lines](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // The record as the program writes it, in its sections and its key lines.
  std::vector<std::vector<std::string>> sections;
  std::vector<std::string> keys;
  bool in_keys = false;
  // Every line after "[Mission]" counts as a key line, so that section has to come last in the
  // program's text. Lines before the first header are dropped.
  for (const std::string& line : SplitTextLines(CampaignFileText(form))) {
    if (line == "[Mission]") {
      in_keys = true;
    } else if (in_keys) {
      keys.push_back(line);
    } else if (!line.empty() && line.front() == '[') {
      sections.push_back({line});
    } else if (!sections.empty()) {
      sections.back().push_back(line);
    }
  }
  // The stable partition moves "[Map]", "[Front]" and "[Date]" ahead of the other sections and
  // keeps the order within each group.
  std::stable_partition(sections.begin(), sections.end(), [](const auto& section) {
    return section.front() == "[Map]" || section.front() == "[Front]" ||
           section.front() == "[Date]";
  });
  std::string added;
  for (const std::vector<std::string>& section : sections) {
    // A section is added only when no whole line of `content` equals its header.
    if (!holds_line(section.front())) added += JoinLinesCrLf(section);
  }
  for (const std::string& key : keys) {
    // "Turn=3" gives "Turn=", which may match anywhere in `content`. A line without '=' gives an
    // empty name; an empty name is always found, so blank lines are never added.
    const std::string name = key.substr(0, key.find('=') + 1);
    if (content.find(name) == std::string::npos) added += key + "\r\n";
  }
  // A line end is put in only when `content` stops mid-line, so the added text always starts on a
  // line of its own.
  const bool ends_a_line = content.empty() || content.back() == '\n' || content.back() == '\r';
  return added.empty() ? content : content + (ends_a_line ? "" : "\r\n") + added;
}

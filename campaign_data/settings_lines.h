#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign_data/option_defaults.h"

class TMainForm;

// Layout of tavrek.ini. Settings are identified by position (line number) rather than by key
// name: lines 1-3 hold folders, lines 4-14 the plain texts of eleven option boxes, and lines
// 15-79 are key=value pairs.
inline constexpr int kSettingsLineCount = 79;

// What a read hands on to be applied once the whole file has been read.
struct SettingsReadLeftovers {
  int BornPlaceRadius = 3000;                   // line 66
  std::string ServerInfo = kDefaultServerInfo;  // line 68; the default when it is missing
};

// The 79 lines as the settings stand now, without line ends. An empty LogFileDate is saved as
// "None" and holds "None" afterwards.
std::vector<std::string> SettingsFileLines(TMainForm& form);

// Applies line `number` (1..79) of the file to the controls and settings.
void ReadSettingsLine(TMainForm& form, int number, const std::string& line,
                      SettingsReadLeftovers& leftovers);

// The text of a settings file with each folder it names (lines 1-3 and the DataFiles= line)
// replaced by what `place` answers for it: where that folder is now, written as the line wrote
// it ("\\" or "/" between its parts, a closing separator). Other lines and the line ends stay.
std::string RepointSettingsFolders(std::string_view text,
                                   const std::function<std::string(const std::string&)>& place);

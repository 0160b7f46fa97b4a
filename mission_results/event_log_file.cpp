#include <string>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/run_log.h"
#include "campaign_data/settings_file.h"
#include "campaign_data/text.h"
#include "campaign_setup/game_editions.h"
#include "mission_results/event_log.h"
#include "mission_results/event_log_block.h"
#include "mission_results/scored_marks.h"
#include "platform/ascii.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kKey = "eventlog=";

std::string ConfigurationFile(const TMainForm& form) {
  const std::string client = form.GameFolder + "conf.ini";
  if (form.ServerActive == "True" || !FileExists(client)) return form.GameFolder + "confs.ini";
  return client;
}

// The event-log names the configuration file gives, in its order: the rest of each line after
// the key, wherever the key stands. None when there is no such file. A name that holds a control
// character is no file's: the line is damaged, and passed over (`damaged` tells of it).
std::vector<std::string> ConfiguredLogFileNames(const TMainForm& form,
                                                std::string* damaged = nullptr) {
  std::vector<std::string> names;
  const std::string configuration = ConfigurationFile(form);
  if (!FileExists(configuration)) return names;
  int line_number = 0;
  for (const std::string& line : ReadTextLines(configuration)) {
    ++line_number;
    const size_t key = AsciiLowerCase(line).find(kKey);
    if (key == std::string::npos) continue;
    if (HoldsControlCharacter(line)) {
      if (damaged != nullptr) {
        *damaged = ExtractFileName(configuration) + " in " + ShownPathText(form.GameFolder) +
                   " is damaged: its line " + IntToStr(line_number) +
                   ", which names the event log, holds a control character; it is passed over.";
      }
      continue;
    }
    names.push_back(Trim(Copy(line, static_cast<int>(key + kKey.size()) + 1, 99)));
  }
  return names;
}

// The configuration file names no event log that can be read: the run log says which file and
// what it lacks, before the game's own words on how to switch the log on.
void LogNoLogFileNamed(TMainForm& form) {
  const std::string configuration = ConfigurationFile(form);
  ErrorLog(form, ExtractFileName(configuration) + " in " + ShownPathText(form.GameFolder) +
                     " names no event log: none of its lines holds \"eventlog=\" and a file name "
                     "(the game writes no event log, or the file was damaged).");
}

// The name of the event log from the game's configuration file; answers whether one was
// found. A missing configuration file is logged.
bool FindLogFileName(TMainForm& form) {
  ErrorLog(form, "Game Path = " + ShownPathText(form.GameFolder));
  ErrorLog(form, "Finding configuration file to determine log file name.");
  if (FileExists(form.GameFolder + "log.tavrek")) DeleteFile(form.GameFolder + "log.tavrek");
  if (!FileExists(ConfigurationFile(form))) {
    ErrorLog(form, "No game configuration file can be found.");
  }
  std::string damaged;
  const std::vector<std::string> names = ConfiguredLogFileNames(form, &damaged);
  if (!damaged.empty()) ErrorLog(form, damaged);
  if (names.empty() && damaged.empty() && FileExists(ConfigurationFile(form))) {
    LogNoLogFileNamed(form);
  }
  for (const std::string& name : names) {
    form.LogFileName = name;
    ErrorLog(form, "Logfile = " + form.LogFileName);
  }
  return !form.LogFileName.empty() && form.LogFileName != "None";
}

// The game section's line as the settings file writes it ("[game]" in the game's own files);
// "[game]" when the file has none yet.
std::string GameSectionOf(const std::string& configuration) {
  for (const std::string& line : ReadTextLines(configuration)) {
    if (EqualsIgnoreCase(Trim(line), "[game]")) return Trim(line);
  }
  return "[game]";
}

}  // namespace

std::string EventLogPath(const TMainForm& form) {
  std::string name = form.LogFileName;
  if (name.empty() || name == "None" || !FileExists(form.GameFolder + name)) {
    const std::vector<std::string> names = ConfiguredLogFileNames(form);
    if (!names.empty()) name = names.back();
  }
  if (form.GameFolder.empty() || name.empty() || name == "None") return std::string();
  return form.GameFolder + name;
}

std::string EventLogSetUpFault(const TMainForm& form) {
  const std::string configuration = ConfigurationFile(form);
  // Without the game's settings file there is no event log to switch on: the folder is the
  // trouble.
  if (form.GameFolder.empty() || !FileExists(configuration)) {
    const std::string fault = GameFolderFault(form.GameFolder);
    return fault.empty() ? "The game folder " + ShownPathText(form.GameFolder) +
                               " holds no conf.ini, the game's settings file, so its event log "
                               "cannot be found. Start the game once (it writes its conf.ini at "
                               "its first start), or choose its program under Files, Game "
                               "Program Location."
                         : fault +
                               " Nor does it hold the game's conf.ini, which names the event "
                               "log. Choose the game's program under Files, Game Program "
                               "Location.";
  }
  const std::vector<std::string> names = ConfiguredLogFileNames(form);
  if (!names.empty() && !names.back().empty() && names.back() != "None") return std::string();
  const std::string file = ShownPathText(configuration);
  const std::string section = GameSectionOf(configuration);
  if (form.ServerActive != "True") {
    return "Before continuing, please activate the IL-2 Event Log file: open the game's settings "
           "file " +
           file +
           " in NotePad while the game is closed, and add \"eventlog=eventlog.lst\" to its " +
           section + " section.";
  }
  return "Before continuing, please activate the IL-2 Server Event Log file: open the server's "
         "settings file " +
         file +
         " in NotePad while the server is stopped, and add \"eventlog=eventlog.lst\" or "
         "similar to its " +
         section + " section.";
}

void SetLogFile(TMainForm& form) {
  if (FindLogFileName(form)) return;
  form.LogFileName = "None";
  if (FileExists(ConfigurationFile(form))) {
    ErrorLog(form, form.ServerActive != "True" ? "Must activate IL-2 Event Log."
                                               : "Must activate IL-2 Server Event Log.");
  }
  ErrorTrap(form, EventLogSetUpFault(form));
}

void SetLogDate(TMainForm& form) {
  ErrorLog(form, "Setting new log file date.");
  std::string stamp;
  if (!FileExists(form.GameFolder + form.LogFileName)) SetLogFile(form);
  const std::string event_log = form.GameFolder + form.LogFileName;
  const std::string copy = form.CampaignFolder + "log.tavrek";
  if (FileExists(event_log) && FileExists(copy) && CopyFile(event_log, copy, false)) {
    stamp = FindLastMissionBlock(ReadTextLineViews(copy)).stamp;
  }
  // A campaign being made takes the mark too: the flight flown before it is none of its own.
  if (form.NewCampaignFlag == "Y") {
    MarkScored(form, stamp);
  } else {
    form.LogFileDate = stamp;
  }
  WriteIni(form);
}

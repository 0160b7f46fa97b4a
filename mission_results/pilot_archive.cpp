#include "mission_results/pilot_archive.h"

#include "app/main_form.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/text.h"
#include "mission_results/bomber_crew.h"
#include "mission_results/career_roster.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

void ArchivePilot(TMainForm& form, int roster_index, const std::string& death_text) {
  if (form.GameID == "IL2" || form.ServerActive == "True") return;
  const std::string path = form.GameCampaignFolder + "archive.dat";
  std::string text;
  LoadedFile archive;
  if (FileExists(path)) {
    InspectedTextFile file = ReadInspectedTextFile(form.FileReads, path);
    archive = LoadedFile{path, std::move(file.report)};
    LogIncompleteRead(form, archive);
    for (const std::string_view line : file.lines()) text.append(line).append(kCrLf);
  }
  const PilotEntry& pilot = form.PilotRoster[roster_index];
  text += CareerRecordFields(pilot);
  const std::string events = form.CampaignFolder + "events.dat";
  if (FileExists(events)) {
    for (const std::string& line : ReadTextLines(events)) {
      if (!IsEventOfPilot(line, pilot.RosterName) || IsLossEvent(form, line)) continue;
      text += EventText(line) + std::string(kCrLf);
    }
  }
  text += death_text + std::string(kCrLf) + CareerRecordEnd();
  if (CareerGeneratorMode(form) && Contains(form.GameCampaignFolder, "DGen_")) {
    KeepDamagedOriginal(form, archive, path);
    WriteTextFile(path, text);
  }
}

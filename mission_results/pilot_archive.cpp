/*
 * Adds a pilot's career to the campaign's archive.dat by rewriting the file with its old text, the
 * roster record, each event-log line of his that is no loss, the given death text and the record's
 * end. It does nothing for the IL2 game or an active server.
 */
#include "mission_results/pilot_archive.h"

#include "app/main_form.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/text.h"
#include "mission_results/bomber_crew.h"
#include "mission_results/career_roster.h"
#include "mission_results/events_file.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

void ArchivePilot(TMainForm& form, int roster_index, const std::string& death_text) {
  if (form.GameID == "IL2" || form.ServerActive == "True") return;
  const std::string path = form.GameCampaignFolder + "archive.dat";
  LoadedFile archive;
  std::string text = ReadLinesToExtend(form, path, archive);
  const PilotEntry& pilot = form.PilotRoster[roster_index];
  text += CareerRecordFields(pilot);
  LoadedFile events;
  const std::shared_ptr<const TextLines> lines = ReadEventsFile(form, events);
  for (const std::string_view view : *lines) {
    const std::string line(view);
    if (!IsEventOfPilot(line, pilot.RosterName.str()) || IsLossEvent(form, line)) continue;
    text += EventText(line) + std::string(kCrLf);
  }
  text += death_text + std::string(kCrLf) + CareerRecordEnd();
  // The text is built in every case but written only in career-generator mode for a "DGen_"
  // folder, after KeepDamagedOriginal is given the archive as it was read.
  if (CareerGeneratorMode(form) && Contains(form.GameCampaignFolder, "DGen_")) {
    KeepDamagedOriginal(form, archive, path);
    WriteTextFile(path, text);
  }
}

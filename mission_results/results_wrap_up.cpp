#include "mission_results/results_wrap_up.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/column_file.h"
#include "campaign_data/run_log.h"
#include "campaign_data/settings_file.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/stationary_file.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_results/bomber_crew.h"
#include "mission_results/event_log_block.h"
#include "mission_results/event_log_names.h"
#include "mission_results/event_text.h"
#include "mission_results/log_book.h"
#include "mission_results/name_lists.h"
#include "mission_results/new_pilots.h"
#include "mission_results/pilot_events.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/rank_awards.h"
#include "mission_results/roster_lookup.h"
#include "mission_results/scored_marks.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr int kUnderscoresToBlanks = 101;
constexpr int kCleanUps = 31;

const std::string kNewLine(kCrLf);

std::string MessageText(const TMainForm& form, MessageSection section, int line) {
  return form.Messages.Text(section, line);
}

// A section of the debriefing: a blank line, its title and its lines. The file is plain text
// read line by line, by the player and by the briefing that quotes it: a break is a line end.
std::string Section(const TMainForm& form, int title, const std::string& lines,
                    std::string_view colon = ":") {
  return kNewLine + MessageText(form, MessageSection::kTitles, title) + std::string(colon) +
         kNewLine + lines;
}

// Each new pilot's name is looked for in the index of the roster's names the scoring holds,
// taken up at the first loss and told of each new pilot's name after.
void ReplaceLostPilotsOfFirstSquadron(TMainForm& form) {
  std::optional<RosterNameIndex> names;
  for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
    if (std::as_const(form.PilotRoster)[RosterIndex(0, slot)].RosterMarker != "d") continue;
    PilotEntry& pilot = form.PilotRoster[RosterIndex(0, slot)];
    const std::string lost_name = pilot.RosterName.str();
    const int rank = StrToIntDef(Trim(pilot.RosterRank), 0);
    pilot.RosterRank = IntToStr(rank > 0 ? rank - 1 : 0);
    NewPilotStats(form, 0, slot);
    SuccessorNameCheck(form, 0, slot, lost_name, names);
    const ShortText& name = pilot.RosterName;
    if (!Contains(form.Events.Caption, name)) {
      AppendEvent(form, name.str(), MessageText(form, MessageSection::kEvents, 14));
    }
    AppendEvent(form, name.str(), "Joined the squadron.");
  }
}

// Pilots who bailed out and were not lost make it back to the squadron.
void ReturnedPilots(TMainForm& form) {
  const std::string bailed =
      " - EVENT: " + form.CampaignDateText + ": " + MessageText(form, MessageSection::kEvents, 11);
  std::unordered_set<std::string> names;
  ForEachTextLine(form.Events.Caption, [&](std::string_view line) {
    if (EndsWith(line, bailed)) names.emplace(line.substr(0, line.size() - bailed.size()));
  });
  if (names.empty()) return;
  for (int s = 0; s <= form.LastSquadron; ++s) {
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      const PilotEntry& pilot = std::as_const(form.PilotRoster)[RosterIndex(s, slot)];
      if (names.count(pilot.RosterName.str()) == 0 || Contains(form.LossText, pilot.RosterName)) {
        continue;
      }
      RankAwardSetup(form, s);
      form.Debrief.Caption += RankNameOf(form, pilot.RosterRank.str()) + " " + pilot.RosterName +
                              MessageText(form, MessageSection::kDebrief, 19) + kNewLine;
    }
  }
}

std::string CleanBody(TMainForm& form, std::string body) {
  body = TranslateLocation(form, body, "No");
  size_t underscore = body.find('_');
  for (int blanked = 0; blanked < kUnderscoresToBlanks && underscore != std::string::npos;
       ++blanked) {
    body[underscore] = ' ';
    underscore = body.find('_', underscore + 1);
  }
  body = FixRepeatedly(std::move(body), kCleanUps,
                       [&](const std::string& text) { return RemoveBridgeNo(form, text); });
  if (form.Language == "English") {
    body = ArticleFixes(body, kCleanUps);
    // The window shows the debriefing as scored; it reads as the written one does.
    form.Debrief.Caption = ArticleFixes(form.Debrief.Caption, kCleanUps);
    form.Events.Caption = ArticleFixes(form.Events.Caption, kCleanUps);
  }
  return body;
}

// Columns are written where they stand now; the moves the pass planned stay in memory.
void SaveColumnsWhereTheyStand(TMainForm& form) {
  if (form.LastColumn < 0 || !FileExists(form.CampaignFolder + "columns.tavrek")) return;
  std::vector<std::string> destinations;
  for (int c = 0; c <= form.LastColumn; ++c) {
    ColumnEntry& column = form.ColumnTable[c];
    destinations.push_back(column.ColumnDestination.str());
    column.ColumnDestination = column.ColumnPlace;
  }
  WriteColumnList(form);
  for (int c = 0; c <= form.LastColumn; ++c) {
    form.ColumnTable[c].ColumnDestination = destinations[static_cast<size_t>(c)];
  }
}

// The roster was saved by WriteEventsLog right before, and the squadrons' save leaves it as it
// is: saved again, it would give the same text and change no pilot. It is read back after a
// scored flight, which makes way for the pilots the flight lost in every squadron. With no
// flight scored nobody was lost since the pass last read the roster, and reading back what was
// just saved would leave the pilots, their paints and the crews as the form holds them.
void SaveCampaignFiles(TMainForm& form, bool flight_scored) {
  SaveSquadrons(form, 0);
  // The roster's reload reads the crew file again: the crew the mission changed goes first.
  if (form.ResultsPass.CrewChanged) SaveCrew(form);
  if (flight_scored || form.LastSquadron < 0) {
    LoadPilots(form);
    SavePilot(form, 0);
  }
  SaveColumnsWhereTheyStand(form);
  if (form.InitialStationary >= 0) SaveStationary(form);
}

}  // namespace

std::string DebriefingFileText(const TMainForm& form, const std::string& body) {
  std::string text =
      MessageText(form, MessageSection::kTitles, 10) + ": " + kNewLine + " " + kNewLine;
  if (body.size() < 3) return text + MessageText(form, MessageSection::kDebrief, 10);
  return text + MessageText(form, MessageSection::kDebrief, 11) + kNewLine + body;
}

void WriteDebriefingFile(const TMainForm& form, const std::string& text) {
  if (DirectoryExists(form.GameFolder + "DGEN")) {
    WriteTextFile(form.GameFolder + "DGEN\\debrifing.txt", text);
  }
  WriteTextFile(form.CampaignFolder + "debriefing.txt", text);
}

void ResultsWrapUp(TMainForm& form, const ScoredBlock& block) {
  // The file writes the handlers held back, in the order they asked for them.
  auto pending = std::move(form.ResultsPass.PendingWrites);
  form.ResultsPass.PendingWrites.clear();
  form.ResultsPass.TerritorySaveHeld = false;
  for (const auto& write : pending) write(form);

  if (!form.NewsText.empty()) form.NewsText = Section(form, 22, form.NewsText, ": ");
  if (block.begin_seconds && block.end_seconds && form.PlayerLossStatus == 0) {
    form.PlayerLogText +=
        "FLIGHT TIME: " + IntToStr(FlightMinutes(*block.begin_seconds, *block.end_seconds)) +
        " Minutes" + kNewLine;
  }
  // The flight reaches the log book in the run that scores it, whichever that is: a later run
  // knows nothing of it and would take the entry for a mission never flown.
  if (Contains(form.ParamStr(1), "debri")) {
    if (!form.PlayerLogText.empty()) LogBook(form);
  } else if (!block.stamp.empty()) {
    AddFlightToLogBook(form);
  }
  ReplaceLostPilotsOfFirstSquadron(form);
  ReturnedPilots(form);
  if (!form.LossText.empty()) form.LossText = Section(form, 20, form.LossText);
  if (form.PlayerLossStatus != kMissionScrubbed &&
      !(form.Dogfight.Checked && !form.TrackPlayerRanks.Checked)) {
    AwardAwards(form);
    if (!form.PromotionText.empty()) form.PromotionText = Section(form, 21, form.PromotionText);
  }
  const std::string body =
      CleanBody(form, form.Debrief.Caption + form.LossText + form.PromotionText + form.NewsText);
  WriteDebriefingFile(form, DebriefingFileText(form, body));
  ErrorLog(form, "Debriefing Compiled and Saved.");

  WriteEventsLog(form);  // saves the roster
  form.Events.Caption.clear();
  SaveCampaignFiles(form, !block.stamp.empty());

  // The roster's names the scoring held for the lost pilots' replacements are let go.
  ClearResultsIndexes(form);
  if (!block.stamp.empty()) MarkScoredNow(form, block.stamp);
  WriteIni(form);
  ErrorLog(form, "Log Parsed.");
}

/*
 * Handles the loss of airmen reported by a killed or captured line. RecordMIA finds the roster
 * pilot for the line, either by name in a dogfight or by aircraft seat otherwise. It records his
 * loss once per results pass through ResultsPass.LostPilots and marks him "d". It also replaces
 * the player's lost crewmen and resets lost co-op gunners. Archive and career-paper writes are
 * only queued on ResultsPass.PendingWrites, to run later.
 */
#include "mission_results/killed_captured.h"

#include <utility>

#include "app/main_form.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_results/event_log_names.h"
#include "mission_results/event_text.h"
#include "mission_results/log_book.h"
#include "mission_results/name_lists.h"
#include "mission_results/pilot_archive.h"
#include "mission_results/player_crew.h"
#include "mission_results/rank_awards.h"
#include "mission_results/roster_lookup.h"
#include "mission_results/squadron_country.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// Marks a loss outside the pilot seat: RecordMIA stops once the name holds this, so no roster
// pilot is touched.
const char* const kCrewmanName = "Crewman";
// Roster slot in squadron 0 where PilotName leaves the name taken by a replacement crewman.
constexpr int kScratchSlot = 16;

// Message line numbers for the debrief and events texts of one kind of loss; a killed loss is told
// apart by its debrief line.
struct LossTexts {
  int debrief_line;
  int event_line;
};
constexpr LossTexts kKilled{6, 6};
constexpr LossTexts kCaptured{7, 7};

// The player's career papers start anew: the log book keeps only its mission headers, the
// events and the archive go, and the documents are written again.
void StartCareerPapersAnew(TMainForm& form) {
  // Runs before LogBook, so the documents are written again from the cut-down log book.
  KeepOnlyMissionHeadersInLogBook(form);
  RemoveCountedFile(form, RecordFile::kEvents);
  DeleteFile(form.GameCampaignFolder + "archive.dat");
  LogBook(form);
}

void ReplaceLostCrewmen(TMainForm& form, const std::string& aircraft_id, std::string_view line,
                        const LossTexts& texts) {
  CrewPositionTableType& crew = form.CrewPositionTable;
  for (const int k : PlayerCrewAtSeat(form, aircraft_id, line)) {
    const size_t entry = static_cast<size_t>(k);
    form.Debrief.Caption += crew.CrewPositionName[entry] + " " + crew.CrewMemberName[entry] + " " +
                            form.Messages.Text(MessageSection::kDebrief, texts.debrief_line) +
                            std::string(kCrLf);
    // The replacement takes the name PilotName leaves in the scratch slot, and starts with no
    // missions.
    PilotName(form, 0, kScratchSlot);
    crew.CrewMemberName[entry] = form.PilotRoster[RosterIndex(0, kScratchSlot)].RosterName;
    crew.CrewMemberMissions[entry] = "000";
    form.ResultsPass.CrewChanged = true;
  }
}

void RecordLostPilot(TMainForm& form, const RosterSlot& at, const LossTexts& texts) {
  PilotEntry& pilot = form.PilotRoster[RosterIndex(at.squadron, at.slot)];
  const bool posted = PostInfo(form, at.squadron, at.slot);
  // Read before anything is written: a count or rank that is no number skips the line whole.
  const int kills = StrToInt(TrimView(pilot.RosterKills));
  // The result is unused; the call is kept so that a rank that is no number stops the line as
  // well.
  StrToInt(TrimView(pilot.RosterRank));
  std::string event_text;
  // Only a pilot whose loss PostInfo says to post gets a debrief line, an event and an entry in
  // ToldLosses. ToldLosses records whether he was killed and whether he is the player.
  if (posted) {
    RankAwardSetup(form, at.squadron);
    form.LossText += RankNameOf(form, pilot.RosterRank.str()) + " " + pilot.RosterName + " " +
                     form.Messages.Text(MessageSection::kDebrief, texts.debrief_line) +
                     std::string(kCrLf);
    event_text = "EVENT: " + form.CampaignDateText + ": " +
                 form.Messages.Text(MessageSection::kEvents, texts.event_line) + std::string(kCrLf);
    form.Events.Caption += pilot.RosterName + " - " + event_text;
    form.ResultsPass.ToldLosses.push_back(
        {RankNameOf(form, pilot.RosterRank.str()) + " " + pilot.RosterName,
         texts.debrief_line == kKilled.debrief_line,
         at.squadron == 0 && pilot.RosterName == form.PlayerName});
  }
  // A pilot with five or more victories whose loss is not posted still makes the news.
  if (kills > 4 && !posted) {
    RankAwardSetup(form, at.squadron);
    std::string news = ReplaceTextProcedure(
        form.Messages.Text(MessageSection::kNews, 22), "<COUNTRY>",
        SquadronCountry(form, form.SquadronTable[at.squadron].SquadronName.str()));
    news = ReplaceTextProcedure(std::move(news), "<PILOT>",
                                RankNameOf(form, pilot.RosterRank.str()) + " " + pilot.RosterName);
    news = ReplaceTextProcedure(std::move(news), "<NUMBER>", IntToStr(kills));
    form.NewsText += news + std::string(kCrLf);
  }
  if (at.squadron == 0) {
    const int slot = at.slot;
    // The archive write is queued with the event text copied into it; the text is empty when the
    // loss was not posted.
    form.ResultsPass.PendingWrites.push_back(
        [slot, event_text](TMainForm& f) { ArchivePilot(f, RosterIndex(0, slot), event_text); });
  }
  // The mark is set last, so a line that stops at a bad number leaves the pilot unmarked.
  pilot.RosterMarker = "d";
}

}  // namespace

void RecordMIA(TMainForm& form, std::string_view line, const std::string& mode) {
  // Any line without "was killed" counts as a capture.
  const bool killed = Contains(line, "was killed");
  const LossTexts& texts = killed ? kKilled : kCaptured;
  const bool pilot_seat = Contains(line, "(0)");
  std::string name;
  if (mode == "AcesDogfight") {
    // In a dogfight only the pilot seat names a roster airman, from the text before the ":".
    if (pilot_seat) name = FixPilotName(form, Trim(TextBefore(line, ":")));
  } else {
    const std::string_view aircraft_id = AircraftOfSeatView(line);
    const int slot = AircraftSlot(aircraft_id);
    const FoundList<int> squadrons = SquadronsNamed(form, AircraftSquadronIdView(aircraft_id));
    if (squadrons.empty()) LogEventLineProblem(form, "Loss of no airman of the campaign", line);
    // When several squadrons carry the id, the name from the last one is kept.
    for (const int s : squadrons) {
      if (slot >= 0)
        name = FixPilotName(form,
                            std::as_const(form.PilotRoster)[RosterIndex(s, slot)].RosterName.str());
      if (mode == "Standard" && !pilot_seat) {
        ReplaceLostCrewmen(form, std::string(aircraft_id), line, texts);
      }
      // A crewman's loss ends the roster search below, even in modes other than "Standard".
      if (!pilot_seat) name = kCrewmanName;
    }
    // Co-op crewmen lose their counts only when deaths reset the stats.
    if (mode == "Standard" && form.Coop.Checked && !pilot_seat && form.Death.Checked) {
      for (const int g : CoopCrewmenAtSeat(form, line)) {
        GunnerEntry& gunner = form.GunnerTable[g];
        form.Debrief.Caption += gunner.GunnerName + " " +
                                form.Messages.Text(MessageSection::kDebrief, texts.debrief_line) +
                                std::string(kCrLf);
        gunner.GunnerSorties = "000";
        gunner.GunnerGroundKills = "000";
        gunner.GunnerKills = "000";
      }
    }
  }
  if (name.empty() || name == kCrewmanName) return;

  const bool online = form.Coop.Checked || form.Dogfight.Checked;
  const FoundList<RosterSlot> slots = RosterSlotsNamed(form, name);
  // Slots with the name are visited from last to first.
  for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
    // Read only: RecordLostPilot reaches for the change of a pilot who is lost.
    const PilotEntry& pilot = std::as_const(form.PilotRoster)[RosterIndex(it->squadron, it->slot)];
    // A pilot marked "^" is skipped unless deaths are counted.
    if (!form.Death.Checked && pilot.RosterMarker == "^") continue;
    // A pilot is lost once, however many lines report it.
    if (!form.ResultsPass.LostPilots.insert(RosterIndex(it->squadron, it->slot)).second) continue;
    RecordLostPilot(form, *it, texts);
    // Only the off-line player's own loss clears his log text and events and queues new career
    // papers.
    if (it->squadron == 0 && pilot.RosterName == form.PlayerName && !online) {
      form.PlayerLogText.clear();
      form.PlayerLossStatus = 1;
      form.Events.Caption.clear();
      form.ResultsPass.PendingWrites.push_back(StartCareerPapersAnew);
    }
  }
}

/*
 * Drives one run of the mission file builder, with folder lookups and file reads cached for the
 * whole run. GenerateMission seeds the player's briefing and clears the mission text. It reads
 * bases, weather, date, aces, the front centre and the target position, and writes "[MAIN]".
 * WriteSquadrons then writes every flight into build.flights_text, and WriteSectionsAfterFlights
 * fills the target, stationary, bridge and on-line sections. FinishMission closes "[MAIN]", joins
 * all of it, writes the properties, cleans the briefings, compiles the logbook and moves
 * squadrons. MissionBuild carries the working texts from stage to stage.
 */
#include "mission_generation/mission_builder.h"

#include <utility>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/geometry.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_progression/campaign_date.h"
#include "campaign_progression/territory_capture.h"
#include "campaign_setup/career_files.h"
#include "campaign_setup/paints.h"
#include "campaign_setup/season_paints.h"
#include "mission_generation/born_places.h"
#include "mission_generation/briefing_news.h"
#include "mission_generation/flight_sections.h"
#include "mission_generation/ground_object_sections.h"
#include "mission_generation/mission_assembly.h"
#include "mission_generation/mission_build.h"
#include "mission_generation/mission_header.h"
#include "mission_generation/properties_texts.h"
#include "mission_generation/recon_list.h"
#include "mission_generation/takeoff_slots.h"
#include "mission_generation/target_section.h"
#include "mission_generation/waypoint_sections.h"
#include "mission_results/aces.h"
#include "mission_results/log_book.h"
#include "mission_results/pilot_events.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/rank_awards.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/folder_cache.h"

namespace {

// True only for the listed editions and only when automatic generation is checked; any other
// GameID gives false whatever the box says.
bool LaterEditionCareer(const TMainForm& form) {
  for (const char* edition : {"IL2FB", "PFm", "AEP", "PE2", "1946", "PF"}) {
    if (form.GameID == edition) return form.AutoGeneration.Checked;
  }
  return false;
}

// The whole metres of a coordinate text: the text before its decimal point.
std::string WholeMetresText(const std::string& number) {
  // For example, "12345.67" gives "12345"; a text without a point comes back whole.
  const size_t point = number.find('.');
  return point == std::string::npos ? number : number.substr(0, point);
}

void LoadAcesOfAllSquadrons(TMainForm& form) {
  // The caption is cleared before the aces load and again after the events log is written.
  form.Events.Caption.clear();
  // Without an aces file no squadron has an ace to load: look for it once, not per squadron.
  if (!ExistingReferenceFile(form, "aces.tavrek").empty()) {
    for (int i = 0; i <= form.LastSquadron; ++i) LoadAces(form, i);
  }
  ErrorLog(form, "Aces Loaded.");
  AcesPaints(form);
  ErrorLog(form, "Ace Paints Loaded.");
  WriteEventsLog(form, RosterFiles::kLeftToLaterSave);
  form.Events.Caption.clear();
}

void ReadFrontCentre(const TMainForm& form, MissionBuild& build) {
  const std::string& position = form.FrontCenterPosition;
  // The x part is the text up to the first blank, the y part at most 40 characters after it, both
  // trimmed. For example, "1000.5 2000.7" gives "1000" and "2000"; with no blank the whole text is
  // x and y stays empty.
  const size_t blank = position.find(' ');
  const std::string x =
      Trim(position.substr(0, blank == std::string::npos ? position.size() : blank + 1));
  const std::string y =
      blank == std::string::npos ? "" : Trim(Copy(position, static_cast<int>(blank) + 1, 40));
  build.front_centre_x = WholeMetresText(x);
  build.front_centre_y = WholeMetresText(y);
}

// The target the mission's texts name: the front centre on-line, else the player's target.
// A player's squadron without a target position looks at the front centre as well.
void SetTargetPosition(TMainForm& form, const MissionBuild& build) {
  const std::string front_centre = build.front_centre_x + " " + build.front_centre_y;
  if (form.Dogfight.Checked || form.Coop.Checked) {
    form.TargetPosition = front_centre;
    return;
  }
  // A ProgramError from GetCoordinates is logged and the front centre takes its place, so the run
  // goes on.
  try {
    GetCoordinates(form, 0);
  } catch (const ProgramError& error) {
    ErrorLog(form, "The player's squadron has no target position (" + std::string(error.what()) +
                       "); the mission's target is the front centre.");
    form.TargetPosition = front_centre;
  }
}

// The writers run in this order for each flight. The take-off and target legs are put back
// afterwards so that the next flight starts from the legs as the squadron held them.
void WriteFlight(TMainForm& form, MissionBuild& build, SquadronRun& run) {
  SquadronEntry& squadron = form.SquadronTable[run.squadron];
  PrepareFlightLegs(form, build, run);
  WriteFlightSection(form, build, run);
  PlaceFlightAtBase(form, build, run);
  WriteWaypointSection(form, build, run);
  WriteCompanionFlights(form, build, run);
  squadron.SquadronTakeOffLeg = run.saved_takeoff;
  squadron.SquadronTargetLeg = run.saved_target;
}

void WriteSquadrons(TMainForm& form, MissionBuild& build) {
  build.wing_list = "[Wing]\r\n";
  build.flights_text.clear();
  // The room is made before the first flight is written, so that AssembleMission can later join
  // the whole text in this buffer.
  build.flights_text.reserve(MissionTextRoom(form));
  form.InfoLabel.Caption = "Start Mission Generation";
  // Every squadron looks at its nation's names, in table order, but only those flying read them:
  // the names of a squadron left at home are held back until the next flying one.
  RankAwardNames names;
  for (int i = 0; i <= form.LastSquadron; ++i) {
    if (std::as_const(form.SquadronTable)[i].SquadronInMission != "Y") {
      names.SetUpHoldingBack(form, i);
      continue;
    }
    names.SetUp(form, i);
    SquadronRun run;
    run.squadron = i;
    run.saved_takeoff = form.SquadronTable[i].SquadronTakeOffLeg;
    ErrorLog(form, "Generate waypoints for " + form.SquadronTable[i].SquadronName + ".");
    // A squadron whose flights cannot be prepared writes none and moves on; its names have already
    // been read.
    if (!PrepareSquadronFlights(form, build, run)) continue;
    for (run.flight = 0; run.flight <= run.last_flight; ++run.flight) WriteFlight(form, build, run);
  }
  // Names held back from squadrons left at home are taken only after the last squadron.
  names.TakeHeldBack(form);
  ReconList(form);
  UpdateFront(form);
  SavePilot(form, 1);
}

void WriteSectionsAfterFlights(TMainForm& form, MissionBuild& build) {
  WriteTargetSection(form, build);
  RemovePlannerBridgeNumbers(form);
  WriteStationarySection(form, build);
  // On-line, the target section written above is replaced by its bare header.
  if (form.Coop.Checked || form.Dogfight.Checked) build.target_text = "[Target]\r\n";
  WriteBridgeSection(form, build);

  ReadDebriefing(form);
  BuildObjectives(form);
  if (form.Coop.Checked) MarkCoopMission(form);
  if (form.Dogfight.Checked) {
    WriteDogfightSections(form, build);
    WriteDogfightProperties(form, build);
  }
  if (form.Coop.Checked) WriteCoopProperties(form, build);
  WriteBuildingsAndCameras(form, build);
}

void FinishMission(TMainForm& form, MissionBuild& build) {
  // The player lines close "[MAIN]" in MissionFileText, so they have to come before
  // AssembleMission appends the wing list after it.
  WritePlayerLines(form, build);
  AssembleMission(form, build);
  const bool online = form.Coop.Checked || form.Dogfight.Checked;
  if (!online) WriteOfflineProperties(form, build);
  AddPropertiesHeader(form);
  // Runs after AssembleMission, so a stub's briefing, which is the ErrorWarning message, is
  // cleaned as well.
  CleanUpBriefings(form);
  // A dogfight mission gets no logbook entry.
  if (!form.Dogfight.Checked) LogBook(form);
  ErrorLog(form, "Logbook Compiled.");
  MoveSquadronsToNewBases(form);
}

}  // namespace

void GenerateMission(TMainForm& form) {
  // The airfields and payload files are consulted for every flight; read them once. The career
  // and reference files are looked for per squadron: what the folders hold is learnt once too.
  const FolderCacheScope known_folders(form.Folders);
  const FileReadScope read_once(form.FileReads);
  form.InfoLabel.Caption = "Building Mission and Property Files";
  ErrorLog(form, "Building Mission and Property Files");
  // The player's briefing seeds the summary that RemovePlannerBridgeNumbers and CleanUpBriefings
  // later rework.
  form.MissionBriefText = form.SquadronTable[0].SquadronBriefing;
  MissionBuild build;
  // The "\\n" pairs are a literal backslash and n, not line breaks.
  build.roster_block = form.Messages.Text(MessageSection::kTitles, 9) + ":\\n\\n";
  form.MissionFileText.clear();
  build.bases = ReadBaseDirectory(form);
  ResetBaseOccupancy(form, build);
  // The weather is advanced with the month as it stands before CampaignDate runs.
  AdvanceWeather(form, build);
  ErrorLog(form, "Date Settings Loaded.");
  SeasonChange(form);

  LoadAcesOfAllSquadrons(form);
  CampaignDate(form);
  ErrorLog(form, "Advance Date.");
  UpDateCampaignInfo(form);
  // SetTargetPosition reads the front centre that this call stores in build.
  ReadFrontCentre(form, build);
  SetTargetPosition(form, build);
  if (form.NewCampaignFlag == "Y") UpdateConfDat(form);
  WriteMainSection(form, build);
  PilotSort(form, RosterFiles::kLeftToLaterSave);
  if (LaterEditionCareer(form)) MissionStatus(form);

  WriteSquadrons(form, build);
  WriteSectionsAfterFlights(form, build);
  FinishMission(form, build);
}

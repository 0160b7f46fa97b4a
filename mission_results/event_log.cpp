#include "mission_results/event_log.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/game_campaign_folder.h"
#include "campaign_data/run_log.h"
#include "campaign_data/settings_file.h"
#include "campaign_data/squadron_completion.h"
#include "campaign_data/text.h"
#include "mission_generation/pass_guard.h"
#include "mission_results/bridges.h"
#include "mission_results/event_dispatch.h"
#include "mission_results/event_line_marks.h"
#include "mission_results/event_log_block.h"
#include "mission_results/event_text.h"
#include "mission_results/human_gunners.h"
#include "mission_results/player_name.h"
#include "mission_results/rank_awards.h"
#include "mission_results/results_file_guard.h"
#include "mission_results/results_wrap_up.h"
#include "mission_results/roster_lookup.h"
#include "mission_results/scored_marks.h"
#include "mission_results/scoring_outcome.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// A path as the campaign check compares it: lower case, "\" between the parts.
std::string ComparablePath(std::string_view path) {
  std::string text = AsciiLowerCase(path);
  for (char& c : text) {
    if (c == '/') c = '\\';
  }
  return text;
}

void ResetPass(TMainForm& form) {
  form.PlayerAircraftId.clear();
  form.NewsText.clear();
  form.Debrief.Caption.clear();
  form.Events.Caption.clear();
  form.LossText.clear();
  form.PromotionText.clear();
  form.PlayerLossStatus = 0;
  form.ResultsPass = ResultsPassState{};
}

// Squadrons short of aircraft fly their type's downgrade.
void DowngradeShortSquadrons(TMainForm& form) {
  if (!form.AircraftDowngrades.Checked) return;
  for (int s = 0; s <= form.LastSquadron; ++s) {
    SquadronEntry& squadron = form.SquadronTable[s];
    const int planes = StrToIntDef(TrimView(squadron.PlanesFlight), -1);
    const int most = StrToIntDef(TrimView(squadron.PlanesMax), -1);
    const std::string downgrade = Trim(squadron.TypeDowngrade);
    if (planes < 0 || most < 0 || downgrade.empty() || downgrade == "none") continue;
    if (planes >= squadron.PlanesExtra * form.FlightsPerSquadron || planes >= most) continue;
    squadron.SquadronClass = "Class air." + squadron.TypeDowngrade;
    GetSquadronInfo(form, s);
  }
}

// The seat a pilot holds in the mission being scored. No roster file holds it, so a new seat
// leaves the sections the roster's last save made of his squadron as they are: it is written
// through the table itself, which counts the change without marking the squadron changed.
std::span<PilotEntry> SeatsFrom(PilotRosterType& roster, int first_entry, int count) {
  PilotTableBase& table = roster;
  return table.Run(first_entry, count);
}

bool SeatCleared(const PilotEntry& pilot) {
  return pilot.RosterSeat.size() == 1 && pilot.RosterSeat[0] == '0';
}

// A roster read from its file holds no seats, so after a load every pilot is given one: each
// squadron is reached for the change once, from its first pilot that holds a seat.
void ClearSeats(TMainForm& form) {
  const PilotRosterType& roster = std::as_const(form.PilotRoster);
  for (int s = 0; s <= form.LastSquadron; ++s) {
    const auto pilots = roster.ReadRun(RosterIndex(s, 0), kPilotSlotsPerSquadron);
    int first = 0;
    while (first < kPilotSlotsPerSquadron && SeatCleared(pilots[static_cast<size_t>(first)]))
      ++first;
    if (first == kPilotSlotsPerSquadron) continue;
    for (PilotEntry& seated :
         SeatsFrom(form.PilotRoster, RosterIndex(s, first), kPilotSlotsPerSquadron - first)) {
      if (!SeatCleared(seated)) seated.RosterSeat = "0";
    }
  }
}

// The event log as the scoring reads it: its lines, and the path they were read from.
struct EventLogRead {
  std::string path;
  std::shared_ptr<const TextLines> lines;
};

// The lines the copying read of the log: a pass keeps that read, and shares it rather than
// copying its index of the lines. Outside a pass the log is read here.
std::shared_ptr<const TextLines> EventLogLines(const std::string& path) {
  if (std::shared_ptr<const TextLines> kept = FileReadScope::ReadOnce(path)) return kept;
  return std::make_shared<const TextLines>(ReadTextLineViews(path));
}

// The pass reads the log no more once its block is scored: the read the pass keeps of it (the
// size of the whole log) is let go then, not at the end of the pass.
void LetGoOfEventLog(const EventLogRead& log) {
  FileReadScope::NoteChange(ResolvePath(log.path));
}

// The event log's lines, read from the copy the pass keeps in the campaign folder. A game that
// writes no event log stops the pass with the instructions to switch it on (a hidden run logs
// them and goes on without a log).
std::optional<EventLogRead> ReadEventLog(TMainForm& form) {
  std::string event_log = form.GameFolder + form.LogFileName;
  if (form.LogFileName.empty() || !FileExists(event_log)) {
    SetLogFile(form);
    event_log = form.GameFolder + form.LogFileName;
  }
  if (form.LogFileName.empty() || form.LogFileName == "None" || !FileExists(event_log)) {
    const std::string shown = ShownPathText(event_log);
    ErrorLog(form, "No event log found (" + shown + "): no mission is scored.");
    TellNothingScored(form, form.LogFileName.empty() || form.LogFileName == "None"
                                ? "the game writes no event log (its conf.ini names none)."
                                : "there is no event log " + shown + ".");
    return std::nullopt;
  }
  const std::string copy = form.CampaignFolder + "log.tavrek";
  if (CopyFile(event_log, copy, false)) {
    ErrorLog(form, "Copying Eventlog to log.tavrek.");
  } else {
    ErrorLog(form, "The event log could not be copied to log.tavrek; it is read where it is.");
  }
  // A copy holds what the copying read of the log, and in a pass that read is kept: the lines
  // are taken from there, not read from the disk and split a second time.
  std::shared_ptr<const TextLines> lines = EventLogLines(event_log);
  return EventLogRead{std::move(event_log), std::move(lines)};
}

// The game-side campaign folder as the game names a mission in it: below its missions folder.
std::string MissionFolderOfCampaign(const TMainForm& form) {
  std::string folder = ComparablePath(form.GameCampaignFolder);
  const std::string missions = ComparablePath(form.GameFolder) + "missions\\";
  const size_t at = folder.find(missions);
  if (at != std::string::npos) folder.erase(at, missions.size());
  return folder;
}

// Whether the mission of a block's start line lies in that folder.
bool MissionOfTheCampaign(const std::string& folder, std::string_view start_line) {
  return !folder.empty() && Contains(ComparablePath(TextAfter(start_line, "Mission: ")), folder);
}

// Whether the block's mission belongs to this campaign; a block refused is marked as read.
bool AcceptBlock(TMainForm& form, std::string_view start_line, const std::string& stamp) {
  const std::string folder = MissionFolderOfCampaign(form);
  ErrorLog(form, "Mission Path = " + folder);
  if (!MissionOfTheCampaign(folder, start_line)) {
    MarkScored(form, stamp);
    ErrorLog(form, "Mission log is not for active campaign: " + std::string(start_line));
    TellNothingScored(form, "the last mission of the event log (" +
                                Trim(CutBefore(TextAfter(start_line, "Mission: "), " is Playing")) +
                                ") is not one of this campaign's.");
    return false;
  }
  if (form.NewCampaignFlag == "Y") {
    MarkScored(form, stamp);
    ErrorLog(form, "Mission log is not parsed as new campaign: " + std::string(start_line));
    TellNothingScored(form,
                      "the campaign is new, and the event log's last mission was flown "
                      "before it.");
    return false;
  }
  return true;
}

void ScrubMission(TMainForm& form, bool captured) {
  form.Events.Caption += form.PlayerName + " - EVENT: " + form.CampaignDateText + ": " +
                         form.Messages.Text(MessageSection::kEvents, 0) + "\r\n";
  form.Debrief.Caption = "\r\n" + form.Messages.Text(MessageSection::kDebrief, 0);
  form.PlayerLossStatus = kMissionScrubbed;
  form.ResultsPass.PlayerCaptured = captured;
  ErrorLog(form, captured ? "Player was captured and mission scrubbed."
                          : "Player was killed and mission scrubbed.");
}

// The block of the log's last mission-start line, that line being the block's only one, each
// line prepared and marked once for every reading of it. The lines stay in the log's text: a
// line is kept as its marks and where its prepared text stands, a few bytes a line.
class MarkedBlock {
 public:
  MarkedBlock(const TextLines& lines, const MissionBlock& last_mission)
      : lines_(lines), text_(lines.Bytes()), first_(last_mission.first_line) {
    marked_.reserve(lines.size() - first_);
    for (size_t i = first_; i < lines.size(); ++i) {
      const std::string_view prepared = PreparedEventText(lines[i]);
      const size_t start =
          prepared.empty() ? 0 : static_cast<size_t>(prepared.data() - text_.data());
      marked_.push_back(Marked{static_cast<std::uint32_t>(start),
                               static_cast<std::uint32_t>(prepared.size()),
                               EventLineMarks(prepared)});
    }
  }

  size_t size() const { return marked_.size(); }
  // The line as the log holds it, stamp and all.
  std::string_view Raw(size_t line) const { return lines_[first_ + line]; }
  // The line without its stamp, as the rows read it.
  std::string_view Prepared(size_t line) const {
    const Marked& marked = marked_[line];
    return std::string_view(text_.data() + marked.prepared_start, marked.prepared_size);
  }
  const EventLineMarks& Marks(size_t line) const { return marked_[line].marks; }
  // Whether the line is the block's mission-start line.
  static bool MissionStart(size_t line) { return line == 0; }
  bool MissionBegin(size_t line) const { return Prepared(line) == "Mission BEGIN"; }
  bool MissionEnd(size_t line) const { return Prepared(line) == "Mission END"; }

 private:
  struct Marked {
    std::uint32_t prepared_start;  // in the log's text
    std::uint32_t prepared_size;
    EventLineMarks marks;
  };

  const TextLines& lines_;
  std::string_view text_;
  size_t first_;
  std::vector<Marked> marked_;
};

constexpr std::uint32_t kKilledOrCaptured =
    EventLineMarks::SetOf({EventMark::kKilled, EventMark::kCaptured});

// The player's aircraft and a scrubbed mission, from the block's lines.
void FindPlayer(TMainForm& form, const MarkedBlock& block) {
  const bool offline = !form.Coop.Checked && !form.Dogfight.Checked;
  for (size_t at = 0; at < block.size(); ++at) {
    const std::string_view line = block.Prepared(at);
    const EventLineMarks& marks = block.Marks(at);
    if (offline && marks.Has(EventMark::kPlayerSeat)) {
      form.PlayerAircraftId = Trim(TextBefore(line, "(0)"));
      ErrorLog(form, "Player seat = " + form.PlayerAircraftId);
    }
    if (!offline || form.Death.Checked || form.PlayerAircraftId.empty()) continue;
    // Only a line that tells of an airman killed or captured can scrub the mission.
    if (!marks.HasAnyOf(kKilledOrCaptured)) continue;
    const size_t bracket = line.find('(');
    if (bracket == std::string_view::npos ||
        TrimView(line.substr(0, bracket)) != form.PlayerAircraftId) {
      continue;
    }
    if (Contains(line, "(0) was killed") || Contains(line, "(0) was captured")) {
      ScrubMission(form, Contains(line, "(0) was captured"));
      return;
    }
  }
}

// Each mission counted for the player's bomber crew.
void CountCrewMissions(TMainForm& form) {
  CrewPositionTableType& crew = form.CrewPositionTable;
  if (!FileExists(form.GameCampaignFolder + "crew.tavrek") || crew.CrewSeatLabel[1].empty() ||
      !form.AutoGeneration.Checked || !form.DGENBoot.Checked) {
    return;
  }
  for (size_t label = 1; label < kCrewPositions; ++label) {
    for (size_t k = 1; k < kCrewPositions; ++k) {
      if (crew.CrewPositionName[k] != crew.CrewSeatLabel[label]) continue;
      std::string& missions = crew.CrewMemberMissions[k];
      missions = StrToIntDef(TrimView(missions), -1) < 0 ? "000" : NextCount(missions);
    }
  }
  form.ResultsPass.CrewChanged = true;
}

struct ReadingPasses {
  std::string mode = "Standard";
  std::optional<int> begin_seconds;
  std::optional<int> end_seconds;
};

std::optional<int> StampOf(TMainForm& form, std::string_view line) {
  const std::optional<int> seconds = StampSeconds(line);
  if (!seconds) LogEventLineProblem(form, "Mission stamp without a time", line);
  return seconds;
}

void SeatsAndVictoriesPass(TMainForm& form, const MarkedBlock& block, ReadingPasses& reading) {
  ErrorLog(form, "Check for Game Mode.");
  const ReaderModeInputs inputs{form.GameID, form.GameIncludesAEP, form.ParamStr(1)};
  const std::string_view stamp = block.Raw(0);
  const bool forced_dogfight = ForcesDogfightReading(inputs);
  const std::uint32_t taken = MarksThePassTakes(3);
  for (size_t line = 0; line < block.size(); ++line) {
    if (MarkedBlock::MissionStart(line) || forced_dogfight) {
      reading.mode = SeatPassReaderMode(reading.mode, block.Raw(line), inputs);
    }
    if (reading.mode == std::string_view("AcesDogfight") &&
        Contains(inputs.first_parameter, "netupdate") &&
        (form.Coop.Checked || !form.Dogfight.Checked)) {
      form.Coop.Checked = false;
      form.Dogfight.Checked = true;
      ErrorLog(form, "On-line update of a dogfight: the campaign is read in the dogfight mode.");
    }
    if (block.MissionEnd(line)) {
      if (const auto seconds = StampOf(form, block.Raw(line))) reading.end_seconds = seconds;
      continue;
    }
    if (block.MissionBegin(line)) {
      if (const auto seconds = StampOf(form, block.Raw(line))) reading.begin_seconds = seconds;
      ErrorLog(form, "Log reader mode selected is " + reading.mode + ".");
      ErrorLog(form, "The Log date is " + DateStamp(stamp) + ".");
      CountCrewMissions(form);
      continue;
    }
    // A line that holds none of the marks the pass takes is handed to no row.
    if (block.Marks(line).HasAnyOf(taken)) {
      DispatchEventLine(form, 3, block.Prepared(line), block.Marks(line), reading.mode);
    }
  }
}

void LossPass(TMainForm& form, int pass, const MarkedBlock& block, ReadingPasses& reading) {
  const ReaderModeInputs inputs{form.GameID, form.GameIncludesAEP, form.ParamStr(1)};
  const std::uint32_t taken = MarksThePassTakes(pass);
  for (size_t line = 0; line < block.size(); ++line) {
    // Only a mission-start line can turn the reading to another mode.
    if (MarkedBlock::MissionStart(line)) {
      reading.mode = LossPassReaderMode(reading.mode, block.Raw(line), inputs);
    }
    const EventLineMarks& marks = block.Marks(line);
    if (!marks.HasAnyOf(taken) || block.MissionEnd(line) || block.MissionBegin(line)) continue;
    DispatchEventLine(form, pass, block.Prepared(line), marks, reading.mode);
  }
}

// Reads the block's lines in the passes that score them. The lines are read no more after.
ReadingPasses ScoreBlock(TMainForm& form, const TextLines& lines, const MissionBlock& block) {
  const MarkedBlock block_lines(lines, block);
  FindPlayer(form, block_lines);
  ReadingPasses reading;
  if (form.PlayerLossStatus != kMissionScrubbed) {
    BuildResultsIndexes(form);
    SeatsAndVictoriesPass(form, block_lines, reading);
    LossPass(form, 4, block_lines, reading);
    LossPass(form, 5, block_lines, reading);
    EndResultsLookUps(form);
  }
  return reading;
}

// What scored the block of `stamp` and when, as the campaign notes it; a campaign file of an
// older program notes nothing, and the mark that holds tells what it can.
std::string WhoScored(TMainForm& form, const std::string& stamp, ScoredMark mark) {
  const bool elsewhere = mark == ScoredMark::kCampaign;
  if (const std::optional<ScoringNote> note = ScoringNoteOf(form, stamp)) {
    const std::string by = note->operation.empty() ? "an earlier run" : note->operation;
    return "by " + by + (elsewhere ? " of a Tavrek of another program folder" : "") +
           (note->campaign_date.empty() ? "" : " on the campaign's " + note->campaign_date);
  }
  return elsewhere ? "as the campaign's campaign.tavrek marks it: by a Tavrek of another "
                     "program folder, most likely"
                   : "by an earlier Generate Mission or by an editor opened since the flight";
}

// Scores the log's last mission block when it is the campaign's and new; answers the block to
// wrap the pass up on, none when the block is not to be scored.
std::optional<ScoredBlock> ScoreLastBlock(TMainForm& form, const TextLines& lines) {
  const MissionBlock block = FindLastMissionBlock(lines);
  if (!block.found) {
    ErrorLog(form, "The event log holds no mission: no mission is scored.");
    TellNothingScored(form, "the event log " + ShownPathText(form.GameFolder + form.LogFileName) +
                                " holds no mission.");
    return std::nullopt;
  }
  if (const ScoredMark mark = MarkHolding(form, block.stamp); mark != ScoredMark::kNone) {
    ErrorLog(form, "The last mission of the event log is scored already: " + block.stamp);
    TellNothingScored(form, "the last mission of the event log (" + block.stamp +
                                ") was scored already, " + WhoScored(form, block.stamp, mark) +
                                " (see its debriefing).");
    // The program folder's mark spoke for a campaign file whose own mark was changed (or that
    // has none yet): the campaign file names the flight again.
    if (mark == ScoredMark::kSettings) MarkScored(form, block.stamp);
    return std::nullopt;
  }
  if (!AcceptBlock(form, lines[block.first_line], block.stamp)) {
    WriteIni(form);
    return std::nullopt;
  }
  const PlayerTally before = PlayersTally(form);
  const ReadingPasses reading = ScoreBlock(form, lines, block);
  ReportSkippedEventLines(form);
  TellMissionScored(form, before);
  return ScoredBlock{block.stamp, reading.begin_seconds, reading.end_seconds};
}

void ScoreEventLog(TMainForm& form) {
  DowngradeShortSquadrons(form);
  ClearSeats(form);
  if (form.Coop.Checked) LoadGunner(form);

  std::optional<EventLogRead> log = ReadEventLog(form);
  if (!log) {
    // Without any event log the mission is wrapped up on empty texts all the same: the game
    // gets a debriefing of its own, and promotions and medals due are given. No block is read,
    // so none is marked as scored.
    if (!form.LogFileDate.empty()) ResultsWrapUp(form, ScoredBlock{});
    return;
  }
  const std::optional<ScoredBlock> scored = ScoreLastBlock(form, *log->lines);
  // The wrap-up saves the campaign's big files: the log is let go before it.
  LetGoOfEventLog(*log);
  log.reset();
  if (scored) ResultsWrapUp(form, *scored);
}

// The tables are read from the files again by the next operation that needs them.
void ForgetTables(TMainForm& form) {
  form.LastSquadron = -1;
  form.LastStationary = -1;
  form.LastLocation = -1;
  form.LastColumn = -1;
}

std::string OutlookOfTheEventLog(TMainForm& form) {
  if (form.GameFolder.empty()) {
    return "No flight will be scored at the next Generate Mission: no game folder is set.";
  }
  const std::string path = EventLogPath(form);
  if (path.empty() || !FileExists(path)) {
    return "No flight will be scored at the next Generate Mission: there is no event log" +
           (path.empty() ? std::string(" named in the game's conf.ini.") : " " + path + ".");
  }
  const TextLines lines = ReadTextLineViews(path);
  const MissionBlock block = FindLastMissionBlock(lines);
  if (!block.found) {
    return "No flight will be scored at the next Generate Mission: the event log " + path +
           " holds none.";
  }
  const std::string flight = "The event log's last flight (" + block.stamp + ")";
  if (MarkHolding(form, block.stamp) != ScoredMark::kNone) {
    return flight + " was scored already and will not be scored again.";
  }
  // While the campaign's game-side folder is not known, its missions cannot be told from others:
  // the scoring tells them, once it is.
  if (!form.GameCampaignFolder.empty() &&
      !MissionOfTheCampaign(MissionFolderOfCampaign(form), lines[block.first_line])) {
    return flight + " is not one of this campaign's missions and will not be scored.";
  }
  return flight + " will be scored at the next Generate Mission.";
}

}  // namespace

std::string LastFlightOutlook(TMainForm& form) {
  try {
    return OutlookOfTheEventLog(form);
  } catch (const FileError& error) {
    return "Whether a flight will be scored at the next Generate Mission is not known: " +
           std::string(error.what());
  }
}

void MasterLog(TMainForm& form) {
  ErrorLog(form, "Master Log routine begins.");
  if (form.CampaignFolder.empty()) {
    ErrorLog(form, "No campaign is selected: no mission is scored.");
    TellNothingScored(form, "no campaign is selected.");
    return;
  }
  PlayerNameCheck(form);
  RankAwardSetup(form, 0);
  ResetPass(form);
  if (form.GameCampaignFolder.empty()) DetermineCampFolder(form);
  if (form.GameCampaignFolder.empty()) ErrorTrap(form, "Error: Campaign is not found.");

  const std::string scored_before = form.LogFileDate;
  const bool coop = form.Coop.Checked;
  const bool dogfight = form.Dogfight.Checked;
  const std::vector<std::string> folders{form.CampaignFolder, form.GameCampaignFolder};
  const std::vector<std::string> files{
      form.ProgramFolder + "tavrek.ini",
      form.GameFolder.empty() ? "" : form.GameFolder + "tavrek.ini",
      form.GameFolder.empty() ? "" : form.GameFolder + "DGEN\\debrifing.txt"};
  // Inside a Generate Mission the unit's journal keeps these files, by a second name of each,
  // and puts them back when the failure below reaches it; elsewhere they are read here.
  PassGuard* const pass = form.OpenPassGuard;
  std::optional<ResultsFileGuard> guard;
  if (pass != nullptr) {
    for (const std::string& folder : folders) {
      if (!folder.empty()) pass->CoverFolder(folder);
    }
    pass->CoverFiles(files);
  } else {
    guard.emplace(folders, files, std::vector<std::string>{form.CampaignFolder + "log.tavrek"});
  }
  try {
    ScoreEventLog(form);
    if (form.Coop.Checked) SaveGunner(form);
  } catch (...) {
    ClearResultsIndexes(form);
    form.ResultsPass.PendingWrites.clear();
    form.ResultsPass.TerritorySaveHeld = false;
    if (guard) {
      for (const std::string& path : guard->Restore()) {
        ErrorLog(form, "Could not restore " + path + " after the failed results pass.");
      }
    }
    form.LogFileDate = scored_before;
    form.Coop.Checked = coop;
    form.Dogfight.Checked = dogfight;
    ForgetTables(form);
    ErrorLog(form, guard ? "The results pass failed; the campaign files are as they were and "
                           "the mission will be scored by the next pass."
                         : "The results pass failed; the campaign files are put back with the "
                           "rest of the pass and the mission will be scored by the next pass.");
    throw;
  }
  ErrorLog(form, "Master Log routine ended.");
  BridgeList(form);
}

/*
 * Writes the player's log book and the text sheets of the campaign: the crew list, the document
 * index, the aces, the squadron and base sheets and the victory conditions. LogBook writes all of
 * them in order. AddFlightToLogBook appends the flown mission's text to the open entry.
 * KeepOnlyMissionHeadersInLogBook cuts the book down to its headers. Every log book access goes
 * through ReadLogBook and SaveLogBook. ReadLogBook refuses a book the campaign records as written
 * but that is missing or changed, and SaveLogBook records each write.
 */
#include "mission_results/log_book.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_kept_sections.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/game_campaign_folder.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_generation/pass_guard.h"
#include "mission_results/bomber_crew.h"
#include "mission_results/rank_awards.h"
#include "mission_results/roster_text.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

const std::string kLineEnd(kCrLf);

const std::string& Title(const TMainForm& form, int line) {
  return form.Messages.Text(MessageSection::kTitles, line);
}

const std::string& News(const TMainForm& form, int line) {
  return form.Messages.Text(MessageSection::kNews, line);
}

// The first `count` underscores become blanks, one at a time.
std::string BlankUnderscores(std::string text, int count) {
  for (int done = 0; done < count; ++done) text = ReplaceTextProcedure(std::move(text), "_", " ");
  return text;
}

// BlankUnderscores applied again and again to a text that only grows at its end. The text
// before `normalised_` already has CR LF line breaks, and the one before `clean_` has no
// underscore left, so each step reads only what is new or still holds underscores.
class GrowingTextBlanks {
 public:
  // Example: "a_b_c" with count 1 becomes "a b_c" with clean_ at 2, so the next call starts its
  // search at the underscore at 3. A count of zero or less leaves the text, including its new
  // tail, unread.
  void Apply(std::string& text, int count) {
    if (count <= 0) return;
    if (normalised_ < text.size()) {
      text.replace(normalised_, std::string::npos,
                   ReplaceTextProcedure(text.substr(normalised_), std::string(), std::string()));
    }
    normalised_ = text.size();
    for (int done = 0; done < count; ++done) {
      const size_t at = text.find('_', clean_);
      if (at == std::string::npos) {
        clean_ = text.size();
        return;
      }
      text[at] = ' ';
      clean_ = at + 1;
    }
  }

 private:
  size_t normalised_ = 0;
  size_t clean_ = 0;
};

// The name of the rank of the pilot in the slot, by the table RankAwardSetup set last.
std::string RankNameOf(const TMainForm& form, const PilotEntry& pilot) {
  // A rank that is no number, or outside 0–9, gives an empty name.
  const int rank = StrToIntDef(Trim(pilot.RosterRank), -1);
  return rank >= 0 && rank < 10 ? form.RankAwardTable.RankName[rank] : std::string();
}

std::string Commander(TMainForm& form, int squadron) {
  // The squadron's roster slot 0 is the pilot shown as its commander.
  const PilotEntry& leader = form.PilotRoster[RosterIndex(squadron, 0)];
  return RankNameOf(form, leader) + " " + leader.RosterName;
}

std::string AircraftLine(TMainForm& form, int squadron) {
  const SquadronEntry& unit = form.SquadronTable[squadron];
  return Title(form, 13) + ":  " + unit.TypeDescriptionAtLoad + " x " + unit.PlanesAvailable;
}

void WriteCrewList(TMainForm& form) {
  const CrewPositionTableType& crew = form.CrewPositionTable;
  ErrorLog(form, "Write Crew Text File.");
  // Sets the rank table of squadron 0 before the crew lines are written.
  RankAwardSetup(form, 0);
  std::string text =
      "Player's " + form.SquadronTable[0].TypeDescription + " Crew:" + kLineEnd + " " + kLineEnd;
  const std::string& missions_word = form.Messages.Text(MessageSection::kEvents, 16);
  // Crewmen are listed in the order of the seat labels, not the order of their positions. Index 0
  // of both tables is never listed, and a missions count that is no number shows as 0.
  for (int seat = 1; seat < kCrewPositions; ++seat) {
    for (int position = 1; position < kCrewPositions; ++position) {
      if (crew.CrewSeatLabel[seat] != crew.CrewPositionName[position]) continue;
      const int missions = StrToIntDef(crew.CrewMemberMissions[position], 0);
      text += crew.CrewSeatLabel[seat] + " " + crew.CrewMemberName[position] + " (" +
              missions_word + ": " + IntToStr(missions) + ")" + kLineEnd;
    }
  }
  WriteTextFile(form.GameCampaignFolder + "crew.txt", text);
}

// A log book the campaign records as written, and that is gone, was lost: a new one begun in its
// place would take the player's missions with it.
void RefuseLostLogBook(TMainForm& form) {
  // Only a book recorded as written but now absent is refused; a book never written may be begun
  // anew.
  if (WrittenStateOf(form, WrittenFile::kLogBook) != WrittenState::kMissing) return;
  const std::string message =
      "The player's log book logbook.dat in " + ShownPathText(form.GameCampaignFolder) +
      " is missing, but campaign.tavrek records it as written (it was deleted or lost, most "
      "likely); no new one is begun in its place. Restore it from a backup (or, to begin a new "
      "log book, take the line \"logbook.dat=\" out of " +
      std::string(kDigestsSection) + " in campaign.tavrek).";
  ErrorLog(form, message);
  throw ProgramError(message);
}

// logbook.dat as it stands: its lines, each with its line end, and its last line.
struct LogBookText {
  std::string path;
  std::string text;
  std::string last_line;
  LoadedFile loaded;
};

LogBookText ReadLogBook(TMainForm& form) {
  LogBookText book;
  book.path = form.GameCampaignFolder + "logbook.dat";
  // Runs before the existence check, so a lost book throws instead of coming back empty.
  RefuseLostLogBook(form);
  if (!FileExists(book.path)) return book;
  const std::shared_ptr<const TextLines> lines = ReadLoadedFile(form, book.path, book.loaded);
  RefuseChangedFile(form, WrittenFile::kLogBook, book.loaded);
  // The book is rebuilt with CR LF after each line, whatever its line ends were on disk.
  for (const std::string_view line : *lines) {
    book.text.append(line).append(kLineEnd);
    book.last_line = line;
  }
  return book;
}

void SaveLogBook(TMainForm& form, LogBookText& book) {
  ForceFoldersOfUnit(form, form.GameCampaignFolder);
  KeepDamagedOriginal(form, book.loaded, book.path);
  // The record of the save digests it, and a flown pass writes it twice.
  WriteTextFileToReadAgain(book.path, std::move(book.text));
  RecordWritten(form, WrittenFile::kLogBook);
}

void WriteLogBook(TMainForm& form) {
  LogBookText book = ReadLogBook(form);
  // Logs only when a book already existed.
  if (!book.text.empty() || FileExists(book.path)) ErrorLog(form, "Write Log Book.");
  std::string& text = book.text;
  // A mission generated but never flown.
  if (!Contains(book.last_line, "FLIGHT TIME") && form.PlayerLogText.empty() && !text.empty()) {
    text += "FLIGHT TIME: Scrubbed" + kLineEnd;
  }
  // With "debri" in the first parameter, the flight text is added only to an entry whose last line
  // opens a mission. Otherwise a new mission header is begun.
  if (Contains(form.ParamStr(1), "debri")) {
    if (!text.empty() && Contains(book.last_line, "MISSION")) text += form.PlayerLogText;
  } else {
    const SquadronEntry& unit = form.SquadronTable[0];
    text += "DATE: " + form.CampaignDateText + kLineEnd + "PLANE: " + unit.TypeDescription +
            kLineEnd + "MISSION: " + form.BattleName + ": " + unit.SquadronMissionType + kLineEnd;
  }
  SaveLogBook(form, book);
}

void WriteDocumentIndex(TMainForm& form) {
  std::string text = "squad.txt " + Title(form, 14) + kLineEnd + "base.txt " + Title(form, 15) +
                     kLineEnd + "aces.txt " + Title(form, 16) + kLineEnd + "victory.txt " +
                     Title(form, 17) + kLineEnd;
  // Blanks the first four underscores of the four titles.
  text = BlankUnderscores(text, 4);
  if (FileExists(form.GameCampaignFolder + "crew.txt")) {
    text += "crew.txt " + Title(form, 18) + kLineEnd;
  }
  // WriteCrewList runs before this in LogBook, so a crew list written in the same pass is listed
  // here.
  if (FileExists(form.GameCampaignFolder + "debriefing.txt")) {
    text += "debriefing.txt " + Title(form, 19) + kLineEnd;
  }
  WriteTextFile(form.CampaignFolder + "documents.dat", text);
}

// Most counts stand as a save writes them, and are read off their characters in place.
int VictoryCount(const PilotEntry& pilot) {
  const int stored = StoredCountValue(pilot.RosterKills);
  return stored >= 0 ? stored : CounterValue(pilot.RosterKills);
}

bool IsAirfield(const std::string& base) {
  return Contains(base, "Airfield") || Contains(base, "Airstrip");
}

// A pilot with five or more victories is listed, with a different message for an airfield or
// airstrip base than for any other base.
void WriteAces(TMainForm& form) {
  ErrorLog(form, "Write Aces Text File.");
  std::string text = News(form, 31) + kLineEnd + " " + kLineEnd;
  GrowingTextBlanks blanks;
  // Only an ace's line reads the names, and most squadrons have none.
  RankAwardNames names;
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    // The rank names are only read when TakeHeldBack finds an ace; the final TakeHeldBack after
    // the loop closes the last squadron.
    names.SetUpHoldingBack(form, squadron);
    const ShortText& base = std::as_const(form.SquadronTable)[squadron].SquadronHomeBase;
    const auto pilots =
        std::as_const(form.PilotRoster).ReadRun(RosterIndex(squadron, 0), kPilotSlotsPerSquadron);
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      const PilotEntry& pilot = pilots[static_cast<size_t>(slot)];
      const int victories = VictoryCount(pilot);
      if (victories > 4) {
        names.TakeHeldBack(form);
        std::string line = News(form, IsAirfield(base.str()) ? 32 : 33);
        line =
            ReplaceTextProcedure(line, "<PILOT>", RankNameOf(form, pilot) + " " + pilot.RosterName);
        line = ReplaceTextProcedure(std::move(line), "<COUNT>", IntToStr(victories));
        line = ReplaceTextProcedure(std::move(line), "<BASE>", base);
        text += line + kLineEnd;
      }
      // Runs after every slot, so up to three underscores are blanked per slot, whether or not a
      // line was added.
      blanks.Apply(text, 3);
    }
  }
  names.TakeHeldBack(form);
  WriteTextFile(form.CampaignFolder + "aces.txt", text);
}

void WriteSquadronSheet(TMainForm& form) {
  RankAwardSetup(form, 0);
  ErrorLog(form, "Write Squad Text File.");
  const SquadronEntry& unit = form.SquadronTable[0];
  std::string text = Title(form, 14) + ":" + kLineEnd + " " + kLineEnd + Title(form, 11) + ":  " +
                     unit.SquadronFullName + kLineEnd + Title(form, 12) + ":  " +
                     Commander(form, 0) + kLineEnd + Title(form, 5) + ":  " +
                     unit.SquadronHomeBase + kLineEnd + AircraftLine(form, 0) + kLineEnd;
  // Blanks the first eleven underscores of the whole sheet.
  WriteTextFile(form.CampaignFolder + "squad.txt", BlankUnderscores(text, 11));
}

void WriteVictoryConditions(TMainForm& form) {
  const std::string& no_objective = form.Messages.Text(MessageSection::kObjectives, 0);
  // An empty objective is replaced with message 0 on the form itself, so the text also stays set
  // after the sheet is written.
  if (Trim(form.AlliedObjectiveText).empty()) form.AlliedObjectiveText = no_objective;
  if (Trim(form.AxisObjectiveText).empty()) form.AxisObjectiveText = no_objective;
  const std::string& objective = Title(form, 7);
  const std::string text = "Campaign Victory Conditions:" + kLineEnd + " " + kLineEnd +
                           form.Messages.Text(MessageSection::kArmy, form.AlliedID) + " " +
                           objective + ":  " + form.AlliedObjectiveText + kLineEnd + " " +
                           kLineEnd + form.Messages.Text(MessageSection::kArmy, form.AxisID) + " " +
                           objective + ":  " + form.AxisObjectiveText + kLineEnd;
  WriteTextFile(form.CampaignFolder + "victory.txt", text);
}

// The Zveno of a Soviet regiment or the Staffel of a German Gruppe the squadron stands for.
std::string UnitSuffix(TMainForm& form, int squadron) {
  const SquadronEntry& unit = form.SquadronTable[squadron];
  const ShortText& name = unit.SquadronName;
  int offset = -1;
  std::string kind;
  if (unit.SquadronNation == "ru") {
    kind = "Zveno";
    offset = 1;
  } else if (unit.SquadronNation == "de") {
    kind = "Staffel";
    if (StartsWith(name, "I_")) offset = 1;
    if (StartsWith(name, "II_")) offset = 4;
    if (StartsWith(name, "III_")) offset = 7;
    if (StartsWith(name, "IV_")) offset = 10;
  }
  if (offset < 0) return std::string();
  const char digit = name.empty() ? ' ' : name.back();
  if (digit < '0' || digit > '9') {
    ErrorLog(form, "Base sheet: the squadron " + name +
                       " does not end in a digit and is shown without its " + kind + ".");
    return std::string();
  }
  return " [" + kind + " " + IntToStr(digit - '0' + offset) + "]";
}

void WriteBaseSheet(TMainForm& form) {
  ErrorLog(form, "Write Base Text File.");
  const std::string home = form.SquadronTable[0].SquadronHomeBase.str();
  std::string text = ReplaceTextProcedure(News(form, IsAirfield(home) ? 34 : 35), "<BASE>", home) +
                     kLineEnd + " " + kLineEnd;
  GrowingTextBlanks blanks;
  // The squadrons at a base are mostly of one or two nations: each nation's files are looked at
  // once.
  RankAwardNames names;
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    // Lists every squadron at squadron 0's home base, squadron 0 included.
    if (form.SquadronTable[squadron].SquadronHomeBase != home) continue;
    names.SetUp(form, squadron);
    text += Title(form, 11) + ":  " + form.SquadronTable[squadron].SquadronFullName +
            UnitSuffix(form, squadron) + kLineEnd + Title(form, 12) + ":  " +
            Commander(form, squadron) + kLineEnd + AircraftLine(form, squadron) + kLineEnd + " " +
            kLineEnd;
    blanks.Apply(text, 11);
  }
  WriteTextFile(form.CampaignFolder + "base.txt", text);
}

}  // namespace

void LogBook(TMainForm& form) {
  // Looks for the campaign folder only when none is set; if it is still empty, the pass stops with
  // an error.
  if (form.GameCampaignFolder.empty()) DetermineCampFolder(form);
  if (form.GameCampaignFolder.empty()) {
    const std::string message = "Error: Campaign is not found.";
    ErrorLog(form, message);
    ErrorTrap(form, message);
    throw ProgramError(message);
  }
  // On-line games keep no log book or sheets.
  if (form.Coop.Checked || form.Dogfight.Checked) return;
  const CrewPositionTableType& crew = form.CrewPositionTable;
  // The crew list is written only when a crew file and a first seat label exist and the career
  // generator mode is on.
  if (FileExists(form.CampaignFolder + "crew.tavrek") && !crew.CrewSeatLabel[1].empty() &&
      CareerGeneratorMode(form)) {
    // Written before the document index, which lists crew.txt only when it exists.
    WriteCrewList(form);
  }
  WriteLogBook(form);
  WriteDocumentIndex(form);
  WriteAces(form);
  WriteSquadronSheet(form);
  WriteVictoryConditions(form);
  WriteBaseSheet(form);
  ErrorLog(form, "Log Book Section Complete.");
}

void AddFlightToLogBook(TMainForm& form) {
  if (form.Coop.Checked || form.Dogfight.Checked || form.PlayerLogText.empty()) return;
  if (form.GameCampaignFolder.empty()) DetermineCampFolder(form);
  if (form.GameCampaignFolder.empty()) return;
  LogBookText book = ReadLogBook(form);
  // The flight text goes only into an entry whose last line is its mission header.
  if (!Contains(book.last_line, "MISSION")) {
    ErrorLog(form,
             "The log book has no entry of the flown mission open: its results are not "
             "written there.");
    return;
  }
  book.text += form.PlayerLogText;
  SaveLogBook(form, book);
  ErrorLog(form, "The flown mission's results are written to the log book.");
}

void KeepOnlyMissionHeadersInLogBook(TMainForm& form) {
  LogBookText book = ReadLogBook(form);
  // A missing book is left missing; a book recorded as written but lost has already thrown in
  // ReadLogBook.
  if (!FileExists(book.path)) return;
  std::string kept;
  ForEachTextLine(book.text, [&](std::string_view line) {
    // Only the DATE, PLANE and MISSION lines of each entry remain.
    if (Contains(line, "DATE:") || Contains(line, "PLANE:") || Contains(line, "MISSION:")) {
      kept.append(line).append(kLineEnd);
    }
  });
  book.text = std::move(kept);
  SaveLogBook(form, book);
}

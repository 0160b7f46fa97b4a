/*
 * Keeps the player's bomber crew: position names, seat labels and the crew members with their
 * mission counts. Seat labels come from the crewseats.tavrek section named by squadron 0's class.
 * The crew is kept in crew.tavrek in the campaign folder. Position 0 is always the player, and the
 * file holds only positions 1 onward. Crew are generated and saved only in career-generator mode.
 * LoadCrew stores its read report so that SaveCrew can keep a damaged file before overwriting it.
 */
#include "mission_results/bomber_crew.h"

#include <array>
#include <string_view>

#include "app/main_form.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_results/name_lists.h"
#include "mission_results/roster_text.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr std::array<const char*, kCrewPositions> kPositionNames = {
    "Pilot",    "Co-Pilot", "Bombadier", "Radioman", "Engineer", "Gunner#1",
    "Gunner#2", "Gunner#3", "Gunner#4",  "Gunner#5", "Gunner#6"};

std::string CrewPath(const TMainForm& form) {
  return form.CampaignFolder + "crew.tavrek";
}

void SetPositionNames(CrewPositionTableType& crew) {
  for (int position = 0; position < kCrewPositions; ++position) {
    crew.CrewPositionName[position] = kPositionNames[position];
  }
}

// The position a crew line is for: the text between its first "(" and the ")" after it.
std::string PositionOfLine(const std::string& line) {
  // For "  012 John Smith (Gunner#1)" this answers "Gunner#1".
  const std::string after = Trim(Copy(line, Pos("(", line) + 1, 999));
  return Trim(Copy(after, 1, Pos(")", after) - 1));
}

std::string CrewmanOfLine(const std::string& line) {
  // SaveCrew writes two blanks, a three-digit count and a blank, so the name starts after
  // character 6 and runs up to "(".
  const std::string from_name = Trim(Copy(line, 6, static_cast<int>(line.size())));
  return Trim(Copy(from_name, 1, Pos("(", from_name) - 1));
}

}  // namespace

bool CareerGeneratorMode(const TMainForm& form) {
  return form.AutoGeneration.Checked && form.DGENBoot.Checked;
}

void LoadCrewSeats(TMainForm& form) {
  CrewPositionTableType& crew = form.CrewPositionTable;
  crew.CrewSeatLabel.fill(std::string());
  const std::string path = ProgramDataFolder(form) + "crewseats.tavrek";
  if (!FileExists(path)) {
    ErrorLog(form, "No crewseats.tavrek found.");
    return;
  }
  std::string type = form.SquadronTable[0].SquadronClass.str();
  // The ten characters of "Class air." are cut, so "Class air.B_17" looks for the section
  // "[B_17]".
  if (const size_t prefix = type.find("Class air."); prefix != std::string::npos) {
    type.erase(prefix, 10);
  }
  const std::string wanted = Trim("[" + type + "]");
  bool in_section = false;
  int seat = 0;
  for (const std::string& line : ReadTextLines(path)) {
    const std::string text = Trim(line);
    if (text == wanted) {
      in_section = true;
    } else if (StartsWith(text, "[")) {
      in_section = false;
    }
    // Header lines and lines outside the wanted section never become seat labels.
    if (Contains(line, "[") || !in_section) continue;
    // Labels beyond kCrewPositions are logged and dropped rather than written past the table.
    if (seat == kCrewPositions) {
      ErrorLog(form, "crewseats.tavrek: the section " + wanted + " lists more than " +
                         IntToStr(kCrewPositions) + " seats; the further seats are left out.");
      break;
    }
    crew.CrewSeatLabel[seat++] = text;
  }
}

void CreateCrew(TMainForm& form) {
  CrewPositionTableType& crew = form.CrewPositionTable;
  SetPositionNames(crew);
  if (!CareerGeneratorMode(form)) return;
  // Position 0 is the player, so names are generated for positions 1 onward only.
  for (int position = 1; position < kCrewPositions; ++position) {
    PilotName(form, 0, 16);
    // Each generated name is read from roster entry (0, 16) right after its PilotName call, before
    // the next call.
    crew.CrewMemberName[position] = form.PilotRoster[RosterIndex(0, 16)].RosterName;
    crew.CrewMemberMissions[position] = "000";
  }
  SaveCrew(form);
}

void LoadCrew(TMainForm& form) {
  CrewPositionTableType& crew = form.CrewPositionTable;
  SetPositionNames(crew);
  crew.CrewMemberName.fill(std::string());
  crew.CrewMemberMissions.fill(std::string());
  form.CrewFileRead = LoadedFile{};
  const std::string path = CrewPath(form);
  if (!FileExists(path)) return;
  InspectedTextFile file = ReadInspectedTextFile(form.FileReads, path);
  FileReadReport& report = file.report;
  bool in_pool = false;
  int expected = 1;
  int line_number = 0;
  for (const std::string_view view : file.lines()) {
    ++line_number;
    const std::string line(view);
    // A header line puts position 0 back to the player with a count of "000".
    if (StartsWith(Trim(line), "[")) {
      in_pool = true;
      crew.CrewMemberName[0] = form.PlayerName;
      crew.CrewMemberMissions[0] = "000";
      continue;
    }
    if (Trim(line).empty()) continue;
    // Lines out of the order of the positions, and lines before the pool's header or after its
    // last position, are skipped: the file is not the one the crew was saved to.
    if (Contains(line, "[") || !in_pool || expected == kCrewPositions ||
        PositionOfLine(line) != crew.CrewPositionName[expected]) {
      report.Refused(line_number, "is not the line of the crew's next position");
      continue;
    }
    crew.CrewMemberMissions[expected] = Trim(Copy(line, 3, 3));
    crew.CrewMemberName[expected] = CrewmanOfLine(line);
    ++expected;
  }
  // For example, reading five positions leaves expected at 6, and the report says it holds 5 of
  // the crew's positions.
  if (expected < kCrewPositions) {
    report.Add("it holds " + IntToStr(expected - 1) + " of the crew's " +
               IntToStr(kCrewPositions - 1) + " positions");
  }
  // The report is stored so that SaveCrew's KeepDamagedOriginal can see whether the read file was
  // incomplete.
  form.CrewFileRead = LoadedFile{path, std::move(report)};
  LogIncompleteRead(form, form.CrewFileRead);
}

void SaveCrew(TMainForm& form) {
  if (!CareerGeneratorMode(form)) return;
  const CrewPositionTableType& crew = form.CrewPositionTable;
  std::string text = "[Crew Pool]" + std::string(kCrLf);
  for (int position = 1; position < kCrewPositions; ++position) {
    text += "  " + RepairedCounter(crew.CrewMemberMissions[position]) + " " +
            Trim(crew.CrewMemberName[position]) + " (" + kPositionNames[position] + ")" +
            std::string(kCrLf);
  }
  const std::string path = CrewPath(form);
  // A damaged original is kept before the new text overwrites the path.
  KeepDamagedOriginal(form, form.CrewFileRead, path);
  WriteTextFile(path, text);
}

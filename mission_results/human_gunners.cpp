/*
 * Reads and writes the campaign's human gunners file, whose crewmen are kept in `form.GunnerTable`
 * from entry 1 to `form.LastGunner`. LoadGunner fills the table line by line and gives each
 * crewman the army of the squadron he names. SaveGunner first folds each crewman whose name
 * matches a roster pilot into that pilot and saves the roster. It then writes the remaining
 * crewmen, with missing fields set to defaults, in the layout that ReadGunnerLine reads back.
 */
#include "mission_results/human_gunners.h"

#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/roster_text.h"
#include "platform/ascii.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

std::string GunnerPath(const TMainForm& form) {
  return form.CampaignFolder + "gunner.tavrek";
}

// The text after the first `marker`, trimmed, up to its first blank.
std::string WordAfter(const std::string& line, const char* marker) {
  const std::string after = Trim(Copy(line, Pos(marker, line) + 1, static_cast<int>(line.size())));
  const int blank = Pos(" ", after);
  return blank == 0 ? after : Copy(after, 1, blank - 1);
}

// A crewman's line as it is written: its three counts, then a name and each of its marked
// fields in their order. An empty line is no crewman and no damage.
bool IsCompleteGunnerLine(std::string_view line) {
  if (line.empty()) return true;
  size_t at = 0;
  // Each mark is searched from where the one before it was found, so the marks must also stand in
  // this order.
  for (const std::string_view mark : {" @", " #", " *", " &"}) {
    at = line.find(mark, at);
    if (at == std::string_view::npos) return false;
  }
  return true;
}

// Expects a trimmed line, so the counts sit at fixed columns 1–3, 5–7 and 9–11 and the name starts
// at column 13, running up to the first "@". The rank and medal count are the single characters
// after "*". The birth date is the four characters after "&", and the city is everything after
// those.
void ReadGunnerLine(const std::string& text, GunnerEntry& gunner) {
  gunner.GunnerKills = Copy(text, 1, 3);
  gunner.GunnerGroundKills = Copy(text, 5, 3);
  gunner.GunnerSorties = Copy(text, 9, 3);
  const std::string from_name = Trim(Copy(text, 13, static_cast<int>(text.size())));
  const int at = Pos("@", from_name);
  gunner.GunnerName = RosterSafeText(Trim(at == 0 ? from_name : Copy(from_name, 1, at - 1)));
  gunner.GunnerSquadron = Pos("@", text) > 0 ? WordAfter(text, "@") : std::string();
  gunner.GunnerPhoto = Pos("#", text) > 0 ? WordAfter(text, "#") : std::string();
  const int star = Pos("*", text);
  gunner.GunnerRank = star > 0 ? Trim(Copy(text, star + 1, 1)) : std::string();
  gunner.GunnerMedalCount = star > 0 ? Trim(Copy(text, star + 2, 1)) : std::string();
  const int ampersand = Pos("&", text);
  gunner.GunnerBirthDate = ampersand > 0 ? Trim(Copy(text, ampersand + 1, 4)) : std::string();
  gunner.GunnerCity = ampersand > 0 ? Trim(Copy(text, ampersand + 5, static_cast<int>(text.size())))
                                    : std::string();
}

// Gives "0" when no squadron has the name; if several do, the last one's army is kept.
std::string ArmyOfSquadron(const TMainForm& form, const std::string& identifier) {
  std::string army = "0";
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    const SquadronEntry& entry = std::as_const(form.SquadronTable)[squadron];
    if (entry.SquadronName == identifier) army = entry.SquadronArmy;
  }
  return army;
}

// The sum of two counts as a roster counter; a text that is no count counts as 0.
std::string SumOfCounts(const std::string& a, const std::string& b) {
  // Adding as long long keeps two large counts from overflowing int before ThreeDigitCount formats
  // the sum.
  return ThreeDigitCount(static_cast<long long>(CounterValue(a)) + CounterValue(b));
}

// Counts are added to the pilot's; rank, medals, home town, birth date and photo replace the
// pilot's own.
void MergeIntoPilot(const GunnerEntry& gunner, PilotEntry& pilot) {
  pilot.RosterKills = SumOfCounts(pilot.RosterKills.str(), gunner.GunnerKills);
  pilot.RosterGroundKills = SumOfCounts(pilot.RosterGroundKills.str(), gunner.GunnerGroundKills);
  pilot.RosterSorties = SumOfCounts(pilot.RosterSorties.str(), gunner.GunnerSorties);
  pilot.RosterRank = gunner.GunnerRank;
  pilot.RosterMedalCount = gunner.GunnerMedalCount;
  pilot.RosterHomeTown = gunner.GunnerCity;
  pilot.RosterBirthDate = gunner.GunnerBirthDate;
  pilot.RosterPhoto = gunner.GunnerPhoto;
}

// Fills the fields a later load needs with defaults: a city under three characters, a birth date
// that is not four characters, or a photo outside "dgen".
void RepairGunner(GunnerEntry& gunner) {
  gunner.GunnerKills = RepairedCounter(gunner.GunnerKills);
  gunner.GunnerGroundKills = RepairedCounter(gunner.GunnerGroundKills);
  gunner.GunnerSorties = RepairedCounter(gunner.GunnerSorties);
  if (Trim(gunner.GunnerCity).size() < 3) gunner.GunnerCity = "Unknown";
  if (Trim(gunner.GunnerBirthDate).size() != 4) gunner.GunnerBirthDate = "1920";
  if (Trim(gunner.GunnerRank).size() != 1) gunner.GunnerRank = "0";
  if (Trim(gunner.GunnerMedalCount).size() != 1) gunner.GunnerMedalCount = "0";
  const std::string photo = Trim(gunner.GunnerPhoto);
  if (photo.empty() || !Contains(AsciiLowerCase(photo), "dgen")) gunner.GunnerPhoto = "DGen\\Photo";
}

// Leads with two blanks that LoadGunner trims away before ReadGunnerLine reads the fixed columns.
std::string GunnerLine(const GunnerEntry& gunner) {
  return "  " + gunner.GunnerKills + " " + gunner.GunnerGroundKills + " " + gunner.GunnerSorties +
         " " + gunner.GunnerName + " @" + gunner.GunnerSquadron + " #" + gunner.GunnerPhoto + " *" +
         gunner.GunnerRank + gunner.GunnerMedalCount + " &" + gunner.GunnerBirthDate +
         gunner.GunnerCity;
}

}  // namespace

void LoadGunner(TMainForm& form) {
  // Clears the table and the last read first, so a missing file leaves no crewmen and nothing for
  // SaveGunner to keep as damaged.
  form.LastGunner = 0;
  form.GunnerFileRead = LoadedFile{};
  const std::string path = GunnerPath(form);
  if (!FileExists(path)) return;
  InspectedTextFile file = ReadInspectedTextFile(form.FileReads, path);
  FileReadReport& report = file.report;
  const TextLines& lines = file.lines();
  // The file is written with its header line, whatever the crewmen.
  if (lines.empty()) report.Add("it is empty");
  if (!lines.empty() && !IsSectionHeader(lines[0])) report.Refused(1, "is no header line");
  for (size_t index = 1; index < lines.size(); ++index) {
    // Entries start at 1, so the table holds at most kGunnerCapacity - 1 crewmen.
    if (form.LastGunner + 1 >= kGunnerCapacity) {
      report.Add("it holds more than " + IntToStr(kGunnerCapacity - 1) + " crewmen from line " +
                 IntToStr(index + 1) + " on");
      ErrorLog(form, "gunner.tavrek holds more than " + IntToStr(kGunnerCapacity - 1) +
                         " crewmen; the further lines are left out.");
      break;
    }
    const std::string line = Trim(lines[index]);
    if (!IsCompleteGunnerLine(line)) {
      // An incomplete line is only reported: it is still read, and any field whose mark is missing
      // stays empty.
      report.Refused(static_cast<int>(index) + 1, "is no complete crewman line");
    }
    GunnerEntry& gunner = form.GunnerTable[++form.LastGunner];
    gunner = GunnerEntry{};
    ReadGunnerLine(line, gunner);
    gunner.GunnerArmy = ArmyOfSquadron(form, gunner.GunnerSquadron);
  }
  // The report moves into GunnerFileRead, where SaveGunner's KeepDamagedOriginal looks at it.
  form.GunnerFileRead = LoadedFile{path, std::move(report)};
  LogIncompleteRead(form, form.GunnerFileRead);
}

void SaveGunner(TMainForm& form) {
  for (int entry = 1; entry <= form.LastGunner; ++entry) {
    GunnerEntry& gunner = form.GunnerTable[entry];
    // A crewman without a name is no one's record.
    if (gunner.GunnerName.empty()) continue;
    for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
      for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
        PilotEntry& pilot = form.PilotRoster[RosterIndex(squadron, slot)];
        // The name is cleared after the first match, so a crewman merges into one pilot only and
        // is not written back to the gunners file.
        if (gunner.GunnerName.empty() || pilot.RosterName != gunner.GunnerName) continue;
        MergeIntoPilot(gunner, pilot);
        gunner.GunnerName.clear();
        // Saves the roster once per merged crewman.
        SavePilot(form, 0);
      }
    }
  }
  std::string text = "[Human Gunners]" + std::string(kCrLf);
  for (int entry = 1; entry <= form.LastGunner; ++entry) {
    GunnerEntry& gunner = form.GunnerTable[entry];
    if (Trim(gunner.GunnerName).empty()) continue;
    RepairGunner(gunner);
    text += GunnerLine(gunner) + std::string(kCrLf);
  }
  const std::string path = GunnerPath(form);
  KeepDamagedOriginal(form, form.GunnerFileRead, path);
  WriteTextFile(path, text);
}

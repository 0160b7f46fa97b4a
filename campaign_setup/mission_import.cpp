/*
 * Imports a master mission into a new campaign. ReadCheckedMasterMission reads the file against
 * the form's aircraft and ground-object tables and logs the flights it leaves out. It stops
 * through LogAndStop when the contents cannot make a campaign. ImportData then resets the form's
 * campaign state and stores the stationary objects and section texts on the form. Finally it
 * writes the squadron, column, stationary, building, house, rocket and camera files into the
 * campaign folder and updates the campaign information last.
 */
#include "campaign_setup/mission_import.h"

#include <optional>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_setup/game_edition.h"
#include "campaign_setup/master_mission_reader.h"
#include "campaign_setup/setup_errors.h"
#include "mission_results/scored_marks.h"
#include "platform/ascii.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kCrLfText = "\r\n";
constexpr std::string_view kStationaryHeader = "[NStationary]";

std::string PlayerSquadronBlock(const TMainForm& form) {
  // The player's squadron is sized 16/16 and flies the aircraft class of the class table's first
  // entry.
  return JoinLinesCrLf({"[Player Squadron]", "  Planes 16/16-0+4", "  Skill 1",
                        "  Class air." + std::as_const(form.AircraftClassTable)[0].ClassName,
                        "  Active True  AI False", "  1default.bmp", "  Unknown", "  Radio"});
}

// The player's squadron leads the file, except where the campaign's squadrons come from
// elsewhere: a co-op campaign of the replaced co-op generator, squadrons kept over a transfer,
// or a campaign made in the window for the campaign's own default nation.
bool AddsPlayerSquadron(const TMainForm& form) {
  if (form.Coop.Checked && form.NGenBoot.Checked) return false;
  if (FileExists(form.CampaignFolder + "keepsquadrons.tavrek")) return false;
  // With the default nation left at "Campaign Default", the player's squadron is added only on a
  // command-line run.
  return !(form.DefaultNation.Text == "Campaign Default" && !form.CommandLineRun());
}

std::string SquadronFileText(const TMainForm& form, const MasterMission& mission) {
  // Each group is trimmed and followed by CR LF, so the file always holds three groups, even empty
  // ones. The player's block, when added, goes before group 0's squadrons.
  std::string group0 = Trim(mission.squadron_groups[0]);
  if (AddsPlayerSquadron(form)) group0 = PlayerSquadronBlock(form) + group0;
  std::string text = group0;
  text += kCrLfText;
  text += Trim(mission.squadron_groups[1]);
  text += kCrLfText;
  text += Trim(mission.squadron_groups[2]);
  text += kCrLfText;
  return text;
}

// Why the mission cannot be a campaign: the line for the run log and the error's text.
struct Refusal {
  std::string logged;
  std::string raised;
};

std::optional<Refusal> ContentsRefusal(const MasterMission& mission) {
  // Each column line ends in " @Blank", so a trimmed column text under three characters holds no
  // column at all.
  if (Trim(mission.column_text).size() < 3) {
    return Refusal{"The campaign requires at least one truck or tank column.",
                   "The campaign requires at least one truck or tank column.  Import failed."};
  }
  if (!mission.has_flyable_squadron) {
    return Refusal{"The campaign requires at least one flyable squadron.",
                   "The campaign requires at least one flyable squadron.  Import failed."};
  }
  // The stationary text always starts with its header, so it needs more than the header plus three
  // characters to hold an object line.
  if (Trim(mission.stationary_text).size() < kStationaryHeader.size() + 3) {
    return Refusal{"The campaign requires at least one one stationary object.",
                   "The campaign requires at least one stationary object.  Import failed."};
  }
  const auto over = [](int count, int capacity, const std::string& what) {
    const std::string text = "The master mission holds " + IntToStr(count) + " " + what +
                             ", more than the campaign's " + IntToStr(capacity) +
                             ".  Import failed.";
    return Refusal{text, text};
  };
  const int objects = static_cast<int>(mission.stationary_lines.size());
  if (objects > kStationaryCapacity) return over(objects, kStationaryCapacity, "static objects");
  if (mission.column_count > kColumnCapacity) {
    return over(mission.column_count, kColumnCapacity, "ground columns");
  }
  // The count is one above the mission's squadrons, as if the player's squadron were added,
  // whatever AddsPlayerSquadron decides.
  if (mission.squadron_count + 1 > kSquadronCapacity) {
    return over(mission.squadron_count + 1, kSquadronCapacity, "squadrons");
  }
  return std::nullopt;
}

void ResetForNewCampaign(TMainForm& form) {
  form.BuildingsText = "[Buildings]\r\n";
  form.HousesText = "[House]\r\n";
  form.RocketsText = "[Rocket]\r\n";
  form.CamerasText = "[StaticCamera]\r\n";
  form.DescLabel.Caption.clear();
  form.LastLocation = -1;
  form.TroopBox.Text = "1000";
  form.NewCampaignFlag = "Y";
  form.MissionTime = "0";
  // Ships are named from the first name of their class again.
  form.ColumnTable.ForEachEntry([](ColumnEntry& column) { column.ColumnUnitName.clear(); });
  form.ShipNameTable.ForEachEntry([](ShipClassEntry& ship_class) { ship_class.ShipNameNext = 0; });
  LoadShipInfo(form);
  // A game ID is obtained only when the form holds none.
  if (Trim(form.GameID).empty()) GameIDCheck(form);
}

void StoreStationaryObjects(TMainForm& form, const MasterMission& mission) {
  form.StationaryObjectTable.Clear();
  // Both indexes start at -1 and are pre-incremented, so the first line lands in entry 0. With no
  // lines both stay -1; otherwise InitialStationary records the last index the import filled.
  form.LastStationary = -1;
  form.InitialStationary = -1;
  for (const std::string& line : mission.stationary_lines) {
    form.StationaryObjectTable[++form.LastStationary].StationaryLine = line;
  }
  form.InitialStationary = form.LastStationary;
}

void WriteSquadrons(TMainForm& form, const std::string& text) {
  form.InfoLabel.Caption = "Import Squadrons";
  WriteTextFile(form.CampaignFolder + "squadrons.tavrek", text);
  const std::string kept = form.CampaignFolder + "keepsquadrons.tavrek";
  if (FileExists(kept)) {
    form.InfoLabel.Caption = "Append Squadrons";
    // An existing keepsquadrons file keeps its squadrons and gets the imported blocks appended.
    // squadrons.tavrek itself is overwritten with the import alone.
    WriteTextFile(kept, ReadFileBytes(kept) + text);
  }
}

void TakeMapAndDate(TMainForm& form, const MasterMission& mission) {
  // The mission's map is taken only when the form has none yet. "Crimea" becomes "Crimea41" for a
  // year before 1943, or for a year box that is not a number, since that reads as 0.
  if (form.MapName.empty() && !mission.map_name.empty()) {
    form.MapName = mission.map_name;
    if (form.MapName == "Crimea" && StrToIntDef(form.YearBox.Text, 0) < 1943) {
      form.MapName = "Crimea41";
    }
    MapList(form, form.MapName);
  }
  form.CampaignDateText = form.DayBox.Text + "/" + form.MonthBox.Text + "/" + form.YearBox.Text;
}

void WriteSectionFile(TMainForm& form, const std::string& label, const std::string& file,
                      const std::string& text) {
  form.InfoLabel.Caption = label;
  // One more CR LF follows each text; ImportData trims only the column and stationary texts
  // beforehand.
  WriteTextFile(form.CampaignFolder + file, text + std::string(kCrLfText));
}

}  // namespace

MasterMissionTypes MasterMissionTypesOf(const TMainForm& form) {
  MasterMissionTypes types;
  const AircraftClassTableType& classes = form.AircraftClassTable;
  // LastAircraftClass is inclusive. Entries sharing a class name gather their flags under that
  // name in table order.
  for (int i = 0; i <= form.LastAircraftClass; ++i) {
    const AircraftClassEntry& entry = classes[i];
    types.aircraft[entry.ClassName].push_back({entry.ClassFlyable, entry.ClassFamily});
  }
  const GroundObjectTypeTableType& objects = form.GroundObjectTypeTable;
  for (int i = 0; i < objects.StoredCount(); ++i) {
    const GroundObjectTypeEntry& entry = objects[i];
    const std::string stand_in = AsciiLowerCase(entry.GroundObjectField2);
    // A class the edition has, or one without a stand-in, stays as it is.
    if (entry.GroundObjectName.empty() || entry.GroundObjectAvailable == "1" ||
        stand_in == "none" || stand_in.empty()) {
      continue;
    }
    types.substitutes.push_back({entry.GroundObjectName, entry.GroundObjectField2});
  }
  return types;
}

MasterMission ReadCheckedMasterMission(TMainForm& form, const std::string& mission_path,
                                       LeftOutFlights left_out) {
  if (!FileExists(mission_path)) {
    const std::string text = "No Mission to Import Found (" + mission_path + ").";
    ErrorLog(form, text);
    ErrorTrapAndStop(form, text);
  }
  // An unnamed first entry means the ground-object table is not filled yet; it is filled before
  // the substitutes are built from it.
  if (std::as_const(form.GroundObjectTypeTable)[0].GroundObjectName.empty()) {
    InitializeGroundUnits(form);
  }
  const std::shared_ptr<const TextLines> lines = form.FileReads.Lines(mission_path);
  MasterMission mission = ReadMasterMission(*lines, MasterMissionTypesOf(form));
  const std::optional<Refusal> refusal = ContentsRefusal(mission);
  // Left-out flights are logged when the caller asks, and always when the mission is refused, so
  // the log shows them next to the refusal.
  if (left_out == LeftOutFlights::kLogged || refusal) {
    for (const std::string& skipped : mission.skipped_blocks) ErrorLog(form, skipped);
  }
  if (refusal) LogAndStop(form, refusal->logged, refusal->raised);
  return mission;
}

void ImportData(TMainForm& form, const std::string& mission_path) {
  const MasterMission mission =
      ReadCheckedMasterMission(form, mission_path, LeftOutFlights::kLogged);
  ResetForNewCampaign(form);
  StoreStationaryObjects(form, mission);
  form.BuildingsText = mission.buildings_text;
  form.HousesText = mission.houses_text;
  form.RocketsText = mission.rockets_text;
  form.CamerasText = mission.cameras_text;
  ErrorLog(form, "Import of Squadrons Complete.");

  // The campaign's record files are replaced whole: the counts of those they replace go first,
  // and the mark of the flight scored last with them.
  ForgetRecordCounts(form);
  ForgetCampaignScoredMark(form);
  WriteSquadrons(form, SquadronFileText(form, mission));
  TakeMapAndDate(form, mission);
  for (const RecordFile file : {RecordFile::kPilots, RecordFile::kPaints, RecordFile::kNoseArt}) {
    RemoveCountedFile(form, file);
  }
  WriteSectionFile(form, "Import Columns", "columns.tavrek", Trim(mission.column_text));
  WriteSectionFile(form, "Import Stationary Objects", "stationary.tavrek",
                   Trim(mission.stationary_text));
  // These four texts were just set from the mission and are not trimmed, so each keeps its own
  // final CR LF and gains another.
  WriteSectionFile(form, "Import Buildings", "buildings.tavrek", form.BuildingsText);
  WriteSectionFile(form, "Import Houses", "houses.tavrek", form.HousesText);
  WriteSectionFile(form, "Import Rockets", "rockets.tavrek", form.RocketsText);
  WriteSectionFile(form, "Import Cameras", "cameras.tavrek", form.CamerasText);
  form.InfoLabel.Caption = "Import Campaign Information";
  UpDateCampaignInfo(form);
  KeepNewCampaignMark(form);
  form.DescLabel.Caption =
      "Select the campaign settings including a campaign start date,\r\n"
      "as well as a location which defines the frontlines.";
  form.InfoLabel.Caption = "Select Date and Location of Front";
}

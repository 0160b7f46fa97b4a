#include "campaign_data/campaign_file.h"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/aircraft_classes.h"
#include "campaign_data/campaign_date_text.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_file_checks.h"
#include "campaign_data/campaign_file_layout.h"
#include "campaign_data/campaign_kept_sections.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/line_cursor.h"
#include "campaign_data/messages.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_results/name_lists.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kFileName = "campaign.tavrek";
constexpr std::string_view kByStartEndTime = "By Start/End Time";

// A section of the file: its header line and what its value line(s) set. The handler reads
// the value lines and leaves the last of them as the current line.
struct Section {
  std::string_view header;
  std::function<void(TMainForm&, LineCursor&, std::string&)> read;
};

// A section with one value line, stored trimmed.
Section TextSection(std::string_view header, std::string CampaignDataState::*holder) {
  return {header, [holder](TMainForm& form, LineCursor& cursor, std::string& line) {
            line = cursor.Next();
            form.*holder = Trim(line);
          }};
}

// The destroy and sunk triggers: an object class and a quota on two value lines.
Section TriggerSection(std::string_view header, std::string CampaignDataState::*trigger,
                       int CampaignDataState::*count) {
  return {header, [trigger, count](TMainForm& form, LineCursor& cursor, std::string& line) {
            form.*trigger = Trim(cursor.Next());
            line = cursor.Next();
            form.*count = StrToInt(Trim(line));
          }};
}

Section SupplySection(std::string_view header, TComboBox MainWindowControls::*box) {
  return {header, [box](TMainForm& form, LineCursor& cursor, std::string& line) {
            line = cursor.Next();
            (form.*box).Text = ReadSupplyBonus(Trim(line));
          }};
}

// Where a folder section's value names its folder.
enum class FolderValue { kAsWritten, kInProgramFolder };

// The data and backup folders: the text after a "=" when the line has one, whole, however long
// the path. The backup folder is kept relative to the program folder when it lies there (older
// files name it whole). Either, named whole inside the program folder before that was copied or
// moved, lies inside the program folder now. The aircraft types of the data folder are loaded
// once the whole file is read.
Section FolderSection(std::string_view header, std::string CampaignDataState::*folder,
                      std::string_view log_text, FolderValue value) {
  return {header,
          [folder, log_text, value](TMainForm& form, LineCursor& cursor, std::string& line) {
            line = cursor.Next();
            const std::string named = ValueAfterEquals(line, std::string::npos);
            form.*folder = value == FolderValue::kInProgramFolder ? StoredFolderPlace(form, named)
                                                                  : InProgramFolderNow(form, named);
            ErrorLog(form, std::string(log_text) + ShownPathText(form.*folder));
          }};
}

const std::vector<Section>& Sections() {
  using S = CampaignDataState;
  using C = MainWindowControls;
  static const std::vector<Section> sections{
      {"[Campaign]",
       [](TMainForm& form, LineCursor& cursor, std::string& line) {
         line = cursor.Next();
         if (!line.empty()) form.CampaignType = Trim(line);
       }},
      {"[Battle]",
       [](TMainForm& form, LineCursor& cursor, std::string& line) {
         // A battle name ending in "H" is stored without that letter.
         line = cursor.Next();
         if (line.empty()) return;
         form.BattleName = line.back() == 'H' ? line.substr(0, line.size() - 1) : Trim(line);
       }},
      TextSection("[Map]", &S::MapName),
      TextSection("[Front]", &S::FrontCenterName),
      TextSection("[DeZone]", &S::DeZoneText),
      TextSection("[RuZone]", &S::RuZoneText),
      TextSection("[DeTrigger]", &S::DeTrigger),
      TextSection("[RuTrigger]", &S::RuTrigger),
      TriggerSection("[DeDestroyTrigger]", &S::DeDestroyTrigger, &S::DeDestroyCount),
      TriggerSection("[RuDestroyTrigger]", &S::RuDestroyTrigger, &S::RuDestroyCount),
      TriggerSection("[DeSunkTrigger]", &S::DeSunkTrigger, &S::DeSunkCount),
      TriggerSection("[RuSunkTrigger]", &S::RuSunkTrigger, &S::RuSunkCount),
      SupplySection("[DeSupply]", &C::DeSupplyBox),
      SupplySection("[RuSupply]", &C::RuSupplyBox),
      SupplySection("[DeOilSupply]", &C::DeOilBox),
      SupplySection("[RuOilSupply]", &C::RuOilBox),
      {"[TimeofDay]",
       [](TMainForm& form, LineCursor& cursor, std::string& line) {
         line = cursor.Next();
         const std::string value = Trim(line);
         form.DayNightBox.Text =
             (value == "Day" || value == "Night" || value == kByStartEndTime) ? value : "Day";
       }},
      TextSection("[Time]", &S::MissionTime),
      TextSection("[Date]", &S::CampaignDateText),
      TextSection("[EndDate]", &S::EndDate),
      TextSection("[EndDateVictor]", &S::EndDateVictor),
      FolderSection("[Data]", &S::CampaignDataFolder,
                    "Campaign Data Files = ", FolderValue::kAsWritten),
      FolderSection("[BackUp]", &S::BackupFolder,
                    "Campaign Backup Files = ", FolderValue::kInProgramFolder),
  };
  return sections;
}

// A "[Mission]" key: the value after the first "=" of any line that contains the key.
struct MissionKey {
  std::string_view key;
  std::function<void(TMainForm&, const std::string& value, int& preference)> read;
};

MissionKey ControlKey(std::string_view key, TComboBox MainWindowControls::*box) {
  return {key,
          [box](TMainForm& form, const std::string& value, int&) { (form.*box).Text = value; }};
}

const std::vector<MissionKey>& MissionKeys() {
  using C = MainWindowControls;
  static const std::vector<MissionKey> keys{
      {"Preference=",
       [](TMainForm&, const std::string& value, int& preference) { preference = StrToInt(value); }},
      ControlKey("Target=", &C::SelectTarget),
      ControlKey("StartTime=", &C::STimeBox),
      ControlKey("EndTime=", &C::ETimeBox),
      ControlKey("Enemy=", &C::LinkBox),
      ControlKey("BCloudType=", &C::BWeatherBox),
      ControlKey("WCloudType=", &C::WWeatherBox),
      ControlKey("CloudHeight=", &C::HCloudBox),
      ControlKey("Intercept=", &C::InterceptBox),
      ControlKey("Fuel=", &C::FuelBox),
      ControlKey("BriefingSound=", &C::BriefSoundBox),
      ControlKey("Troops=", &C::TroopBox),
      {"BugOutRadius=", [](TMainForm& form, const std::string& value,
                           int&) { form.BugOutRadius = StrToIntDef(value, 10); }},
      {"AlliedRecon=", [](TMainForm& form, const std::string& value,
                          int&) { form.ReconCount[1] = StrToIntDef(value, 0); }},
      {"AxisRecon=", [](TMainForm& form, const std::string& value,
                        int&) { form.ReconCount[2] = StrToIntDef(value, 0); }},
      {"CurrentConditions=", [](TMainForm& form, const std::string& value,
                                int&) { form.CurrentConditions = StrToIntDef(value, 0); }},
  };
  return keys;
}

void ReadLine(TMainForm& form, LineCursor& cursor, std::string line, int& preference,
              int& map_line) {
  for (const Section& section : Sections()) {
    if (line != section.header) continue;
    if (section.header == "[Map]") map_line = cursor.LineNumber();
    section.read(form, cursor, line);
  }
  for (const MissionKey& key : MissionKeys()) {
    if (Contains(line, key.key)) key.read(form, ValueAfterEquals(line), preference);
  }
  if (form.STimeBox.Text != "Random" || form.ETimeBox.Text != "Random") {
    form.DayNightBox.Text = kByStartEndTime;
  }
}

// Reads the sections and keys of a file that holds them all (campaign_file_layout.h); a number
// that is none stops the read with the line named. Answers the line of the "[Map]" header.
int ReadCampaignLines(TMainForm& form, InspectedTextFile& file, const std::string& path,
                      int& preference) {
  LineCursor cursor(file.LineCopies());
  int map_line = 0;
  try {
    while (!cursor.AtEnd()) ReadLine(form, cursor, cursor.Next(), preference, map_line);
  } catch (const ConversionError& error) {
    form.CampaignFileRead = LoadedFile{path, std::move(file.report)};
    const std::string message = "Error in " + std::string(kFileName) + " line " +
                                IntToStr(cursor.LineNumber()) + ": " + error.what();
    ErrorLog(form, message);
    throw ConversionError(message);
  }
  form.CampaignFileRead = LoadedFile{path, std::move(file.report)};
  LogIncompleteRead(form, form.CampaignFileRead);
  return map_line;
}

// What keeps the file from being read, in words, after what it is: " is damaged: " for a file
// cut short or holding a value the program alone writes that does not read. A file changed
// outside the program is read only when every value of it reads as the program writes it, and
// its text is whole and clean. Empty when nothing keeps it from being read.
std::string CampaignFileDamage(TMainForm& form, const InspectedTextFile& file) {
  if (std::string gaps = CampaignFileGaps(file.lines()); !gaps.empty()) {
    return " is damaged: " + gaps;
  }
  if (std::string damage = KeptSectionsDamage(form); !damage.empty()) {
    return " is damaged: " + damage;
  }
  if (!ChangedOutsideTheProgram(form, WrittenFile::kCampaign)) return std::string();
  std::string faults = CampaignValuesDamage(form);
  if (const std::string read = file.report.Faults(); !read.empty()) {
    faults += (faults.empty() ? "" : "; ") + read;
  }
  if (faults.empty()) return std::string();
  return " was changed outside the program since it last saved it, and does not read as the "
         "program writes it: " +
         faults;
}

// Where the campaign file was looked for, in words: the settings line that names its folder,
// or that folder.
std::string WhyNoCampaignFile(const TMainForm& form) {
  constexpr int kCampaignFolderLine = 2;
  const std::string settings = form.ProgramFolder + "tavrek.ini";
  if (!form.CampaignFolder.empty()) {
    return "The campaign folder " + ShownPathText(form.CampaignFolder) + " (tavrek.ini line " +
           IntToStr(kCampaignFolderLine) + ") holds none.";
  }
  if (!FileExists(settings)) {
    return "There is no tavrek.ini in " + ShownPathText(form.ProgramFolder) +
           " to name the campaign folder: please select a campaign.";
  }
  return "tavrek.ini line " + IntToStr(kCampaignFolderLine) +
         " names no campaign folder: please select a campaign.";
}

void ResetCustomMission(TMainForm& form) {
  form.MissionRadio.ItemIndex = 0;
  for (TComboBox* box : {&form.SelectTarget, &form.STimeBox, &form.ETimeBox, &form.LinkBox,
                         &form.HCloudBox, &form.BWeatherBox, &form.InterceptBox, &form.FuelBox}) {
    box->SetItemIndex(0);
  }
  form.WWeatherBox.SetItemIndex(6);
}

// The number of the line after the file's "[Date]", which holds the date; 0 when it has none.
int DateLineNumber(const TextLines& lines) {
  for (size_t line = 0; line + 1 < lines.size(); ++line) {
    if (TrimView(lines[line]) == "[Date]") return static_cast<int>(line) + 2;
  }
  return 0;
}

void SetDateParts(TMainForm& form, const TextLines& lines) {
  const std::string& date = form.CampaignDateText;
  if (!IsCampaignDateText(date)) {
    const int line = DateLineNumber(lines);
    const std::string message = "Error in " + std::string(kFileName) +
                                (line > 0 ? " line " + IntToStr(line) : std::string()) +
                                ": the date \"" + Excerpt(date) + "\" is no dd/mm/yyyy date";
    ErrorLog(form, message);
    throw ConversionError(message);
  }
  form.CampaignDay = StrToInt(Copy(date, 1, 2));
  form.CampaignMonth = StrToInt(Copy(date, 4, 2));
  form.CampaignYear = StrToInt(Copy(date, 7, 4));
  form.DayBox.Text = ZeroPad(form.CampaignDay, 2);
  form.MonthBox.Text = ZeroPad(form.CampaignMonth, 2);
  form.YearBox.Text = IntToStr(form.CampaignYear);
}

void ListBriefingSounds(TMainForm& form) {
  form.BriefSoundBox.Items = {"None"};
  const std::string& game = form.GameID;
  const bool has_sounds = game == "PF" || game == "PFm" || game == "PE2" || game == "1946" ||
                          game == "AEP" || game == "IL2FB";
  const std::string folder = form.GameFolder + "samples\\Sounds\\";
  if (!has_sounds || !DirectoryExists(folder)) return;
  for (const std::string& name : ListDirectory(folder, "*.wav")) {
    form.BriefSoundBox.Items.push_back(name);
  }
}

// What follows the read, and runs also when the file is missing in a command-line run.
void FinishCampaignRead(TMainForm& form, bool file_read, int preference) {
  if (file_read) ErrorLog(form, "Campaign Info processed.");
  CustomPilotNames(form);
  CityNames(form);
  form.NormandyBaseOption = form.NormandyBase.Checked && form.MapName == "Normandy";
  // The radio group has the fifteen mission kinds; another number selects "Random".
  form.MissionRadio.ItemIndex = (preference >= 0 && preference < 15) ? preference : 0;
}

void AppendSection(std::string& text, std::string_view header,
                   std::initializer_list<std::string> values) {
  text += header;
  text += kCrLf;
  for (const std::string& value : values) {
    text += value;
    text += kCrLf;
  }
  text += kCrLf;
}

void AppendKey(std::string& text, std::string_view key, const std::string& value) {
  text += key;
  text += Trim(value);
  text += kCrLf;
}

}  // namespace

std::string ReadSupplyBonus(const std::string& value) {
  if (value == "Default") return value;
  std::string number = value;
  if (const size_t plus = number.find('+'); plus != std::string::npos) number.erase(plus, 1);
  if (const size_t percent = number.find('%'); percent != std::string::npos) {
    number.erase(percent, 1);
  }
  try {
    if (StrToFloat(number) > 100) return "+100%";
  } catch (const ConversionError&) {
    // A word stays as it was written.
  }
  return value;
}

void CampaignInfo(TMainForm& form) {
  const std::string path = form.CampaignFolder + std::string(kFileName);
  int preference = 0;
  if (form.CampaignFolder.empty() || !FileExists(path)) {
    ErrorLog(form, "No campaign path located.");
    form.DescLabel.Caption = "Please create or select a campaign.";
    ErrorTrap(form, "No campaign.tavrek file found. " + WhyNoCampaignFile(form) + "\r\n");
    FinishCampaignRead(form, false, preference);
    return;
  }
  InspectedTextFile file = ReadInspectedTextFile(form.FileReads, path);
  if (const std::string damage = CampaignFileDamage(form, file); !damage.empty()) {
    // Defaults in the place of what the file lost would be saved over it: the campaign stops
    // here, and the file stays as it is, a copy of it beside it.
    file.report.Add(damage.substr(damage.find(": ") + 2));
    form.CampaignFileRead = LoadedFile{path, std::move(file.report)};
    const std::string copy = KeepRefusedFile(form, form.CampaignFileRead);
    ErrorTrap(form, std::string(kFileName) + " in " + ShownPathText(form.CampaignFolder) + damage +
                        ". " + RefusedFileAdvice(copy) + ".");
    FinishCampaignRead(form, false, preference);
    return;
  }
  const int map_line = ReadCampaignLines(form, file, path, preference);
  if (KeptCampaignSection(form, kNewCampaignSection)) form.NewCampaignFlag = "Y";

  if (form.CampaignDataFolder.empty()) {
    form.CampaignDataFolder =
        form.DataFilesFolder.empty() ? ProgramDataFolder(form) : form.DataFilesFolder;
  }
  LoadPlaneInfo(form);
  GetMessages(form);
  if (form.EndDate.empty()) {
    form.EndDate = "31/12/1946";
    form.EndDateVictor = "Red";
  }
  // The weather boxes show the item their text names; no separate selection is kept.
  if (form.MissionRadio.ItemIndex < 0) ResetCustomMission(form);
  if (form.CampaignType.empty()) form.CampaignType = "GrandCampaign";
  if (form.BattleName.empty()) form.BattleName = form.MapName;
  if (!form.MapName.empty()) {
    // A file without a date leaves the date parts as they were.
    if (!form.CampaignDateText.empty()) SetDateParts(form, file.lines());
  } else {
    ErrorTrap(form, std::string(kFileName) + " line " + IntToStr(map_line + 1) +
                        " names no map: " + form.Messages.Text(MessageSection::kErrors, 5));
  }
  ListBriefingSounds(form);
  FinishCampaignRead(form, true, preference);
}

void KeepNewCampaignMark(TMainForm& form) {
  if (form.NewCampaignFlag == "Y") {
    KeepCampaignSection(form, kNewCampaignSection, std::vector<std::string>{"Y"});
  } else {
    KeepCampaignSection(form, kNewCampaignSection, std::nullopt);
  }
}

std::string CampaignFileText(const TMainForm& form) {
  std::string text(kCampaignFileMark);
  text += kCrLf;
  AppendSection(text, "[Campaign]", {form.CampaignType});
  AppendSection(text, "[Battle]", {form.BattleName});
  AppendSection(text, "[Map]", {form.MapName});
  AppendSection(text, "[Front]", {form.FrontCenterName});
  AppendSection(text, "[DeZone]", {form.DeZoneText});
  AppendSection(text, "[RuZone]", {form.RuZoneText});
  AppendSection(text, "[DeTrigger]", {form.DeTrigger});
  AppendSection(text, "[RuTrigger]", {form.RuTrigger});
  AppendSection(text, "[DeDestroyTrigger]", {form.DeDestroyTrigger, IntToStr(form.DeDestroyCount)});
  AppendSection(text, "[RuDestroyTrigger]", {form.RuDestroyTrigger, IntToStr(form.RuDestroyCount)});
  AppendSection(text, "[DeSunkTrigger]", {form.DeSunkTrigger, IntToStr(form.DeSunkCount)});
  AppendSection(text, "[RuSunkTrigger]", {form.RuSunkTrigger, IntToStr(form.RuSunkCount)});
  AppendSection(text, "[DeSupply]", {Trim(form.DeSupplyBox.Text)});
  AppendSection(text, "[RuSupply]", {Trim(form.RuSupplyBox.Text)});
  AppendSection(text, "[DeOilSupply]", {Trim(form.DeOilBox.Text)});
  AppendSection(text, "[RuOilSupply]", {Trim(form.RuOilBox.Text)});
  AppendSection(text, "[TimeofDay]", {form.DayNightBox.Text});
  AppendSection(text, "[Time]", {form.MissionTime});
  AppendSection(text, "[Date]", {form.CampaignDateText});
  AppendSection(text, "[EndDate]", {form.EndDate});
  AppendSection(text, "[EndDateVictor]", {form.EndDateVictor});
  AppendSection(text, "[Data]", {form.CampaignDataFolder});
  AppendSection(text, "[BackUp]", {FolderAsStored(form, form.BackupFolder)});
  text += "[Mission]";
  text += kCrLf;
  AppendKey(text, "Preference=", IntToStr(form.MissionRadio.ItemIndex));
  AppendKey(text, "Target=", form.SelectTarget.Text);
  AppendKey(text, "StartTime=", form.STimeBox.Text);
  AppendKey(text, "EndTime=", form.ETimeBox.Text);
  AppendKey(text, "Enemy=", form.LinkBox.Text);
  AppendKey(text, "BCloudType=", form.BWeatherBox.Text);
  AppendKey(text, "WCloudType=", form.WWeatherBox.Text);
  AppendKey(text, "CloudHeight=", form.HCloudBox.Text);
  AppendKey(text, "Intercept=", form.InterceptBox.Text);
  AppendKey(text, "Fuel=", form.FuelBox.Text);
  AppendKey(text, "BriefingSound=", form.BriefSoundBox.Text);
  AppendKey(text, "Troops=", form.TroopBox.Text);
  AppendKey(text, "BugOutRadius=", IntToStr(form.BugOutRadius));
  AppendKey(text, "AlliedRecon=", IntToStr(form.ReconCount[1]));
  AppendKey(text, "AxisRecon=", IntToStr(form.ReconCount[2]));
  AppendKey(text, "CurrentConditions=", IntToStr(form.CurrentConditions));
  return text;
}

void UpDateCampaignInfo(TMainForm& form) {
  // Without a front centre no campaign record has been read: writing would replace the
  // campaign's file with an empty record.
  if (form.FrontCenterName.empty()) {
    ErrorLog(form, "Campaign preferences not saved: the campaign has no front centre.");
    return;
  }
  // A date the campaign cannot have never reaches the record, whatever put it in memory. (A
  // record without a date, as it was read, keeps its empty place.)
  if (!form.CampaignDateText.empty() && !IsCampaignDateText(form.CampaignDateText)) {
    const std::string message = "The campaign date \"" + Excerpt(form.CampaignDateText) +
                                "\" is no dd/mm/yyyy date; " + std::string(kFileName) +
                                " was not written.";
    ErrorLog(form, message);
    throw ProgramError(message);
  }
  std::string text = CampaignFileText(form);
  // The sections that other parts of the program keep in the file stay as the file holds them.
  text.insert(text.find("[Mission]"), KeptCampaignSectionsText(form));
  form.InfoLabel.Caption = "Campaign Preferences Saved";
  ErrorLog(form, "Campaign Preferences Saved.");
  const std::string path = form.CampaignFolder + std::string(kFileName);
  KeepDamagedOriginal(form, form.CampaignFileRead, path);
  form.KeptWrites.Write(path, SealedCampaignText(text));
}

std::string ReplacedSectionValues(std::string_view text, std::string_view header,
                                  const std::function<std::string(const std::string&)>& value) {
  std::string result;
  result.reserve(text.size());
  bool after_header = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    const std::string_view line = text.substr(start, end - start);
    start = end;
    size_t length = line.size();
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) --length;
    const std::string_view content = line.substr(0, length);
    const bool value_line = after_header;
    after_header = content == header;
    if (!value_line) {
      result += line;
      continue;
    }
    const std::string old_value = ValueAfterEquals(content, std::string::npos);
    const std::string new_value = value(old_value);
    result += new_value == old_value ? content : std::string_view(new_value);
    result += line.substr(length);
  }
  return result;
}

std::optional<std::string> SectionValue(std::string_view text, std::string_view header) {
  bool after_header = false;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    end = end == std::string_view::npos ? text.size() : end + 1;
    std::string_view content = text.substr(start, end - start);
    start = end;
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) {
      content.remove_suffix(1);
    }
    if (after_header) return ValueAfterEquals(content, std::string::npos);
    after_header = content == header;
  }
  return std::nullopt;
}

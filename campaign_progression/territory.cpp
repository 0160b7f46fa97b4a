#include "campaign_progression/territory.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/campaign_file.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/map_routes.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_progression/front_markers.h"
#include "campaign_progression/location_kinds.h"
#include "campaign_progression/territory_file.h"
#include "campaign_progression/territory_owners.h"
#include "campaign_progression/troop_cap.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr int kMismatchesLogged = 10;

std::string TerritoryPath(const TMainForm& form) {
  return form.CampaignFolder + "territory.tavrek";
}

std::string LocationsPath(const TMainForm& form) {
  return form.CampaignFolder + "locations.tavrek";
}

// The texts of both files for the table as it is now.
const TerritoryTexts& CurrentTerritoryTexts(TMainForm& form) {
  form.TerritorySaveTexts.Update(std::as_const(form.LocationTable), form.LastLocation);
  return form.TerritorySaveTexts;
}

void WriteTerritoryFiles(TMainForm& form) {
  // Without a campaign the paths would name the working folder.
  if (form.CampaignFolder.empty()) {
    ErrorLog(form, "No campaign folder: the territory files are not written.");
    return;
  }
  KeepDamagedOriginal(form, form.TerritoryFileRead, TerritoryPath(form));
  // The steps of a pass save the territory many times, mostly unchanged: a save that would hold
  // back the same texts again writes none. The texts follow the table's places each time: a place
  // may have been changed through a reference taken before the last save, which no count of the
  // table's changes sees.
  const TerritoryTexts& texts = CurrentTerritoryTexts(form);
  const std::shared_ptr<const std::string> kept = form.KeptWrites.Kept(TerritoryPath(form));
  if (kept && *kept == texts.Territory()) {
    const std::shared_ptr<const std::string> kept_locations =
        form.KeptWrites.Kept(LocationsPath(form));
    if (kept_locations && *kept_locations == texts.Locations()) return;
  }
  // The listing first: a territory file is there only with its listing beside it, and a run
  // stopped between the two finds no territory file and writes both again.
  form.KeptWrites.Write(LocationsPath(form), texts.Locations());
  form.KeptWrites.Write(TerritoryPath(form), texts.Territory());
  RecordWritten(form, WrittenFile::kTerritory);
}

bool SetOwners(TMainForm& form, int mode) {
  ErrorLog(form, "Set Target Nation Began.");
  const bool rebuilt = mode != 1 || RebuildOwnersFromFront(form);
  if (rebuilt) DeriveOwners(form);
  ErrorLog(form, "Set Target Nation Ended.");
  return rebuilt;
}

// A campaign without a territory file gets one built from its front.
void RebuildTerritoryFile(TMainForm& form) {
  if (!SetOwners(form, 1)) return;
  // A map without locations has nothing to load: writing the empty files here keeps the
  // writer's loading step from asking for the file again.
  if (form.LastLocation < 0) {
    WriteTerritoryFiles(form);
    return;
  }
  DefineTerritory(form);
}

// The lines parsed last, when they hold the bytes of `text`; else none, to be parsed from `text`.
// The records are views into the lines returned, which the caller holds while it reads them.
std::shared_ptr<const TextLines> ParsedLinesOf(TMainForm& form,
                                               const std::shared_ptr<const TextLines>& text) {
  TerritoryLinesParsed& parsed = form.TerritoryLines;
  if (std::shared_ptr<const TextLines> held = SameLinesKept(parsed.text, text)) return held;
  parsed.text = text;
  parsed.records.clear();
  return text;
}

// Every line the locations have, checked before any of them is applied; the records view the
// file's lines, which form.TerritoryLines holds. What makes the file damaged goes to its report:
// a line that cannot be read, and fewer lines than locations (a file cut short, or empty). Lines
// beyond the locations are ignored, which the report keeps too, so that the next write keeps the
// file first.
std::span<const TerritoryRecord> ReadTerritoryRecords(TMainForm& form, const std::string& path,
                                                      InspectedTextFile& file, int& mismatches) {
  // The lines the records view, kept with the file's read.
  file.text = ParsedLinesOf(form, file.text);
  const TextLines& lines = *file.text;
  std::vector<TerritoryRecord>& records = form.TerritoryLines.records;
  FileReadReport& report = file.report;
  size_t count = lines.size();
  while (count > 0 && TrimView(lines[count - 1]).empty()) --count;
  const size_t locations = static_cast<size_t>(std::max(form.LastLocation + 1, 0));
  if (count > locations) {
    ErrorLog(form, path + " holds " + IntToStr(count) + " lines for " + IntToStr(locations) +
                       " locations; the lines after line " + IntToStr(locations) + " are ignored.");
    report.Add("the lines after line " + IntToStr(locations) + " are beyond the map's " +
               IntToStr(locations) + " locations");
    count = locations;
  }
  if (count < locations) {
    report.Add("it holds " + IntToStr(count) + " lines for the map's " + IntToStr(locations) +
               " locations");
  }
  records.reserve(count);
  size_t read = 0;
  mismatches = 0;
  for (size_t k = 0; k < count; ++k) {
    if (k == records.size()) {
      try {
        records.push_back(ParseTerritoryLine(lines[k]));
      } catch (const ConversionError& error) {
        ErrorLog(form, path + ", line " + IntToStr(k + 1) + ": \"" + Excerpt(lines[k]) +
                           "\" cannot be read: " + error.what() + ".");
        report.Refused(static_cast<int>(k) + 1, std::string("cannot be read: ") + error.what());
        break;
      }
    }
    read = k + 1;
    const TerritoryRecord& record = records[k];
    const ShortText& place = std::as_const(form.LocationTable)[static_cast<int>(k)].LocationName;
    if (record.name == place) continue;
    if (++mismatches <= kMismatchesLogged) {
      ErrorLog(form, path + ", line " + IntToStr(k + 1) + " names " + std::string(record.name) +
                         " but belongs to location " + IntToStr(k) + ", " + place +
                         "; the line is applied to " + place + ".");
    }
  }
  if (mismatches > kMismatchesLogged) {
    ErrorLog(form,
             path + ": " + IntToStr(mismatches) + " lines name another place than their location.");
  }
  return {records.data(), read};
}

// Reads the file's records, the read kept in TerritoryFileRead; false when the file is damaged:
// its bytes, a line that cannot be read or fewer lines than the map has locations. A file changed
// outside the program is damaged too when anything of it does not fit the map: a line too many,
// or one that names another place than its location.
bool ReadTerritoryFile(TMainForm& form, const std::string& path, InspectedTextFile& file,
                       std::span<const TerritoryRecord>& records) {
  file = ReadInspectedTextFile(form.FileReads, path);
  const bool bytes_whole = file.report.WholeAndClean();
  int mismatches = 0;
  records = ReadTerritoryRecords(form, path, file, mismatches);
  if (mismatches > 0 && ChangedOutsideTheProgram(form, WrittenFile::kTerritory)) {
    file.report.Add(IntToStr(mismatches) + " lines name another place than their location");
  }
  form.TerritoryFileRead = LoadedFile{path, file.report};
  const bool changed_and_not_clean =
      !file.report.WholeAndClean() && ChangedOutsideTheProgram(form, WrittenFile::kTerritory);
  return bytes_whole && !changed_and_not_clean &&
         records.size() >= static_cast<size_t>(std::max(form.LastLocation + 1, 0));
}

// The territory file, damaged or lost, is built anew from the front only when the player says
// so: a rebuild sets every place's troops afresh, so that what the file held is lost but for the
// copy kept of it. A run without a window asks nothing and builds nothing; the file is kept
// beside itself as it is (`loaded`, when it is there) and the run stops with what to do.
void RebuildOnlyWhenTheUserAgrees(TMainForm& form, const std::string& fault, LoadedFile& loaded) {
  const std::string file = "territory.tavrek in " + ShownPathText(form.CampaignFolder);
  const std::string what = file + " " + fault + ".";
  ErrorLog(form, what);
  if (!form.CommandLineRun()) {
    const std::string question =
        what +
        "\r\n\r\nBuild it anew from the front? Every place then takes the owner the front "
        "gives it and the troops of a new campaign; the troops the file held are lost "
        "(the file as it is now is kept beside it as territory.tavrek.damaged).\r\n\r\n"
        "No leaves it as it is, to be restored from a backup.";
    if (form.Platform.DialogService().MessageBox(question, form.Application.Title,
                                                 MessageButtons::kYesNo) == ModalResult::kYes) {
      // The copy is kept now, so that the save of the rebuild does not take it for a file
      // saved from what was read.
      const std::string copy = KeepRefusedFile(form, loaded);
      ErrorLog(form, "territory.tavrek is built anew from the front, as the player agreed." +
                         (copy.empty() ? std::string()
                                       : " The file as it was is kept as " + copy + " beside it."));
      return;
    }
  }
  loaded.refused = true;
  const std::string copy = KeepRefusedFile(form, loaded);
  const std::string kept =
      copy.empty() ? std::string() : " It is kept as " + copy + " beside it and left as it is.";
  const std::string message =
      what + kept +
      " Restore it from a backup (Restore From Last Mission), or open the campaign in the "
      "program's window and Generate Mission there, which offers to build it anew from the front.";
  ErrorLog(form, message);
  throw ProgramError(message);
}

// Sea, rail and other places that are no land hold no troops. Only a place that holds some is
// changed: a table that is not changed needs no save.
void ClearNonLandTroops(TMainForm& form) {
  constexpr std::array<int, 3> kNoTroops{0, 0, 0};
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = std::as_const(form.LocationTable)[i];
    if (location.TerritoryStrength != kNoTroops && IsNonLandLocation(location.LocationName)) {
      form.LocationTable[i].TerritoryStrength = kNoTroops;
    }
  }
}

}  // namespace

namespace {

enum class FrontMarking { kMarkers, kNone };

void ReadTerritoryMarking(TMainForm& form, FrontMarking marking) {
  const std::string path = TerritoryPath(form);
  const bool markers_made = marking == FrontMarking::kMarkers;
  if (markers_made) form.FrontMarkerText = std::string(kFrontMarkerHeader);
  if (!FileExists(path)) {
    // A campaign that never had one (a new campaign, or one of an older program) gets one built
    // from its front; one that had one lost it.
    if (WrittenStateOf(form, WrittenFile::kTerritory) == WrittenState::kMissing) {
      LoadedFile lost{path, FileReadReport{}};
      RebuildOnlyWhenTheUserAgrees(
          form,
          "is missing, but campaign.tavrek records it as written (it was deleted or lost, most "
          "likely)",
          lost);
    }
    RebuildTerritoryFile(form);
  }
  InspectedTextFile file;
  std::span<const TerritoryRecord> records;
  if (FileExists(path) && !ReadTerritoryFile(form, path, file, records)) {
    // The write of the rebuild keeps the damaged file first.
    ErrorLog(form, "territory.tavrek is damaged (" + form.TerritoryFileRead.report.Faults() + ").");
    RebuildOnlyWhenTheUserAgrees(form, "is damaged: " + form.TerritoryFileRead.report.Faults(),
                                 form.TerritoryFileRead);
    const int fatal_errors = form.FatalErrorCount;
    RebuildTerritoryFile(form);
    if (form.FatalErrorCount != fatal_errors) return;
    if (!ReadTerritoryFile(form, path, file, records)) {
      const std::string message = "territory.tavrek could not be rebuilt (" +
                                  form.TerritoryFileRead.report.Faults() +
                                  "); the territory is left as it was.";
      ErrorLog(form, message);
      throw ProgramError(message);
    }
  }
  const int cap = TroopCap(form);

  FrontMarkers markers;
  if (markers_made) markers.Reserve(records.size());
  for (size_t k = 0; k < records.size(); ++k) {
    const TerritoryRecord& record = records[k];
    LocationEntry& location = form.LocationTable[static_cast<int>(k)];
    location.LocationArmy.assign(1, record.owner);
    location.TerritoryStrength[1] = std::min(record.allied, cap);
    location.TerritoryStrength[2] = std::min(record.axis, cap);
    if (markers_made) markers.AddLocation(location);
  }
  if (markers_made) {
    markers.AddPatrolAreas(form.PatrolText);
    form.FrontMarkerText = form.GameID == "IL2" ? std::string() : markers.TakeText();
  }
  // A listing an older program lost, stopped between the two files, is written again.
  if (!form.CampaignFolder.empty() && !FileExists(LocationsPath(form))) {
    form.KeptWrites.Write(LocationsPath(form), CurrentTerritoryTexts(form).Locations());
  }
  ErrorLog(form, "Read Territory information.");
}

}  // namespace

void ReadTerritory(TMainForm& form) {
  ReadTerritoryMarking(form, FrontMarking::kMarkers);
}

void ReadTerritoryOwners(TMainForm& form) {
  ReadTerritoryMarking(form, FrontMarking::kNone);
}

void SetTgtNation(TMainForm& form, int mode) {
  SetOwners(form, mode);
}

void DefineTerritory(TMainForm& form) {
  if (form.LastLocation < 0) {
    CampaignInfo(form);
    MapList(form, form.MapName);
    TargetLocations(form);
    if (form.LastLocation < 0) {
      WriteTerritoryFiles(form);
      return;
    }
    ReadTerritory(form);
    SetTgtNation(form, 0);
  }
  ClearNonLandTroops(form);
  WriteTerritoryFiles(form);
}

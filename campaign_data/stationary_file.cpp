#include "campaign_data/stationary_file.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/map_routes.h"
#include "campaign_data/nearest_location.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/run_log.h"
#include "campaign_data/stationary_object_fields.h"
#include "campaign_data/text.h"
#include "campaign_progression/campaign_end.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kHeader = "[NStationary]";
constexpr std::string_view kStationaryFileName = "stationary.tavrek";

std::string StationaryFilePath(const TMainForm& form) {
  return form.CampaignFolder + std::string(kStationaryFileName);
}

// The lines of the file, the header first. A missing file is an error.
std::shared_ptr<const TextLines> ReadStationaryFile(TMainForm& form) {
  const std::string path = StationaryFilePath(form);
  if (!FileExists(path)) {
    const std::string message = "No stationary.tavrek file found.";
    ErrorLog(form, message);
    throw ProgramError(message + "\r\n");
  }
  InspectedTextFile file =
      ReadInspectedTextFile(form.FileReads, path, LoneCarriageReturns::kDamage);
  const std::shared_ptr<const TextLines>& lines = file.text;
  if (lines->size() > static_cast<size_t>(kStationaryCapacity) + 1) {
    const std::string message = "stationary.tavrek holds " + IntToStr(lines->size() - 1) +
                                " objects, more than the " + IntToStr(kStationaryCapacity) +
                                " a campaign can hold; it is not loaded.";
    ErrorLog(form, message);
    file.report.Add("it was refused whole: " + message);
    form.StationaryFileRead = LoadedFile{path, std::move(file.report)};
    throw ProgramError(message);
  }
  // The numbers of a file the campaign counts, or of one changed outside the program, must read
  // as the program writes them; an older campaign's objects are taken as they are.
  // Asked first, so that the file is known as changed for the whole run, whatever saves it.
  const bool changed_outside = ChangedOutsideTheProgram(form, WrittenFile::kStationary);
  if (RecordedCount(form, RecordFile::kStationary) || changed_outside) {
    for (const auto& [line, damage] : form.StationaryLinesChecked.DamageIn(lines)) {
      file.report.DamagedLine(line, damage);
    }
  }
  form.StationaryFileRead = LoadedFile{path, std::move(file.report)};
  RefuseCutRecordFile(form, RecordFile::kStationary,
                      RecordsIn(RecordFile::kStationary, *lines).value_or(0),
                      form.StationaryFileRead);
  RefuseDamagedRecordFile(form, RecordFile::kStationary, form.StationaryFileRead);
  LogIncompleteRead(form, form.StationaryFileRead);
  return std::move(file.text);
}

// Whether `text` is what a save of the objects writes. A save that would change nothing is left
// undone: the text of many thousand objects is long to build.
bool HoldsObjects(std::string_view text, const TMainForm& form) {
  const auto take = [&text](std::string_view part) {
    if (!text.starts_with(part)) return false;
    text.remove_prefix(part.size());
    return true;
  };
  if (!take(kHeader) || !take(kCrLf)) return false;
  const StationaryObjectTableType& objects = form.StationaryObjectTable;
  for (int i = 0; i <= form.InitialStationary; ++i) {
    if (!take(objects[i].StationaryLine) || !take(kCrLf)) return false;
  }
  return text.empty();
}

// The object lines: every line after the header.
class ObjectLines {
 public:
  explicit ObjectLines(TMainForm& form) : file_(ReadStationaryFile(form)) {}
  int size() const { return file_->empty() ? 0 : static_cast<int>(file_->size()) - 1; }
  std::string_view operator[](int object) const {
    return (*file_)[static_cast<size_t>(object) + 1];
  }
  const std::shared_ptr<const TextLines>& file() const { return file_; }

 private:
  std::shared_ptr<const TextLines> file_;
};

// Writes the objects that belong to the file (0..InitialStationary), unless the file holds them
// already.
void WriteObjects(TMainForm& form, const std::string& path) {
  // The steps of a pass save the objects several times, mostly unchanged: a table that holds what
  // the file holds builds no text. The lines are compared each time: an object may have been
  // changed through a reference taken before the last save, which no count of the table's
  // changes sees.
  if (HoldsObjects(form.FileReads.Saved(path).text, form)) return;
  const StationaryObjectTableType& objects = form.StationaryObjectTable;
  size_t size = kHeader.size() + kCrLf.size();
  for (int i = 0; i <= form.InitialStationary; ++i) {
    size += objects[i].StationaryLine.size() + kCrLf.size();
  }
  std::string content;
  content.reserve(size);
  content.append(kHeader).append(kCrLf);
  for (int i = 0; i <= form.InitialStationary; ++i) {
    content += objects[i].StationaryLine;
    content += kCrLf;
  }
  form.KeptWrites.Write(path, std::move(content));
}

void StopWithoutFrontCenter(TMainForm& form, bool end_campaign) {
  const std::string message = form.Messages.Text(MessageSection::kErrors, 0);
  if (end_campaign) {
    CampaignEnd(form, message);
  } else {
    ErrorLog(form, message);
  }
  ErrorTrap(form, message);
}

// The object's "x y" as a view into its line, where the line holds the two numbers with a single
// blank between them, as the game writes them; empty otherwise.
std::string_view PositionInLine(const ObjectPlacement& fields) {
  if (!fields.has_position || fields.x.empty() || fields.y.empty()) return {};
  const char* const blank = fields.x.data() + fields.x.size();
  if (fields.y.data() != blank + 1 || *blank != ' ') return {};
  return {fields.x.data(), fields.x.size() + 1 + fields.y.size()};
}

// Each object's nearest location, set in the table as it is found and answered by object.
std::vector<int> FindNearestLocations(TMainForm& form, const ObjectLines& lines) {
  const NearestLocationIndex locations(form.LocationTable, form.LastLocation, "Beachhead");
  std::vector<int> found;
  found.reserve(static_cast<size_t>(lines.size()));
  std::string position;
  for (int i = 0; i < lines.size(); ++i) {
    const ObjectPlacement fields = ReadObjectPlacement(lines[i]);
    try {
      int nearest = -1;
      if (fields.has_position) {
        fields.WritePosition(position);
        nearest = locations.Nearest(position);
      }
      form.StationaryObjectTable[i].StationaryNearestLocation = nearest;
      found.push_back(nearest);
    } catch (const ConversionError& error) {
      // The header is line 1 of the file.
      const std::string message = std::string(kStationaryFileName) + " line " + IntToStr(i + 2) +
                                  " (\"" + Excerpt(lines[i]) + "\"): " + error.what();
      ErrorLog(form, message);
      throw ConversionError(message);
    }
  }
  return found;
}

}  // namespace

void LoadStationary(TMainForm& form) {
  ErrorLog(form, "Stationary Objects Check.");
  if (form.FrontCenterCoord == -1) StopWithoutFrontCenter(form, true);
  if (form.FrontCenterPosition.empty()) TargetLocations(form);
  const ObjectLines lines(form);
  std::string position;  // its storage reused from object to object
  for (int i = 0; i < lines.size(); ++i) {
    StationaryEntry& object = form.StationaryObjectTable[i];
    const std::string_view line = lines[i];
    const ObjectPlacement fields = ReadObjectPlacement(line);
    object.StationaryLine.Share(lines.file(), line);
    object.StationaryArmy = fields.army;
    const std::string_view in_line = PositionInLine(fields);
    if (in_line.empty()) {
      fields.WritePosition(position);
      object.StationaryPosition = position;
    } else {
      object.StationaryPosition.Share(lines.file(), in_line);
    }
    object.StationaryMissionLine.clear();
  }
  form.LastStationary = lines.size() - 1;
  form.InitialStationary = form.LastStationary;
}

void StationaryList(TMainForm& form) {
  ErrorLog(form, "Checking Stationary List");
  if (form.FrontCenterCoord == -1) StopWithoutFrontCenter(form, false);
  form.StationaryObjectTable.ForEachEntry(
      [](StationaryEntry& object) { object.StationaryNearestLocation = 0; });
  if (form.LastLocation == 0) {
    const std::string message = form.Messages.Text(MessageSection::kErrors, 1);
    ErrorLog(form, message);
    throw ProgramError(message);
  }
  const ObjectLines lines(form);
  form.LastStationary = -1;
  const LocationTableType& table = form.LocationTable;
  const std::vector<int>* known =
      form.StationaryNearest.Found(lines.file(), table, form.LastLocation);
  if (known != nullptr) {
    for (int i = 0; i < lines.size(); ++i) {
      form.StationaryObjectTable[i].StationaryNearestLocation = (*known)[static_cast<size_t>(i)];
    }
  } else {
    form.StationaryNearest.Keep(lines.file(), table, form.LastLocation,
                                FindNearestLocations(form, lines));
  }
  form.LastStationary = lines.size() - 1;
  form.InitialStationary = form.LastStationary;
}

void SaveStationary(TMainForm& form) {
  const std::string path = StationaryFilePath(form);
  if (!FileExists(path)) return;
  if (form.InitialStationary < 0) {
    // Nothing was loaded: a file that holds objects must not lose them.
    if (form.FileReads.Lines(path)->size() > 1) {
      const std::string message = "No Stationary Objects are present.";
      ErrorLog(form, message);
      throw ProgramError(message);
    }
    return;
  }
  KeepDamagedOriginal(form, form.StationaryFileRead, path);
  SaveCounted(form, RecordFile::kStationary, form.InitialStationary + 1,
              [&] { WriteObjects(form, path); });
}

void StationaryReset(TMainForm& form) {
  if (!FileExists(StationaryFilePath(form))) return;
  const ObjectLines lines(form);
  for (int i = 0; i < lines.size(); ++i) {
    form.StationaryObjectTable[i].StationaryLine =
        "  " + Trim(Copy(lines[i], 3, static_cast<int>(lines[i].size())));
  }
  form.LastStationary = lines.size() - 1;
  form.InitialStationary = form.LastStationary;
}

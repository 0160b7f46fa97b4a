#include "mission_results/events_file.h"

#include "app/main_form.h"
#include "campaign_data/campaign_date_text.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/record_counts.h"
#include "campaign_data/text.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kEventMark = " - EVENT: ";
constexpr size_t kDateLength = 10;  // dd/mm/yyyy

std::string EventsFilePath(const TMainForm& form) {
  return form.CampaignFolder + RecordFileName(RecordFile::kEvents);
}

// Notes in `report` each line of `lines` that EventLineDamage finds damaged, numbered from 1;
// answers whether there was none.
bool NoteDamagedLines(const TextLines& lines, FileReadReport& report) {
  bool clean = true;
  int line_number = 0;
  for (const std::string_view line : lines) {
    ++line_number;
    if (const std::string damage = EventLineDamage(line); !damage.empty()) {
      report.DamagedLine(line_number, damage);
      clean = false;
    }
  }
  return clean;
}

}  // namespace

std::string EventLineDamage(std::string_view line) {
  if (line.find('\x7f') != std::string_view::npos) return "holds a DEL character";
  if (TrimView(line).empty()) return std::string();
  const size_t mark = line.find(kEventMark);
  if (mark == std::string_view::npos) return "lacks the \" - EVENT: \" of an event";
  const size_t date_at = mark + kEventMark.size();
  const std::string_view date = SubView(line, date_at, kDateLength);
  if (!IsCampaignDateText(date) || SubView(line, date_at + kDateLength, 1) != ":") {
    return "holds \"" + std::string(SubView(line, date_at, kDateLength + 1)) +
           "\" for the date of its event, not a date dd/mm/yyyy and a \":\"";
  }
  return std::string();
}

std::shared_ptr<const TextLines> ReadEventsFile(TMainForm& form, LoadedFile& loaded) {
  const std::string path = EventsFilePath(form);
  if (form.CampaignFolder.empty() || !FileExists(path)) {
    if (!form.CampaignFolder.empty()) RefuseMissingRecordFile(form, RecordFile::kEvents, loaded);
    loaded = LoadedFile{};
    return std::make_shared<const TextLines>();
  }
  InspectedTextFile file =
      ReadInspectedTextFile(form.FileReads, path, LoneCarriageReturnsIn(RecordFile::kEvents));
  loaded = LoadedFile{path, std::move(file.report)};
  RefuseCutRecordFile(form, RecordFile::kEvents, static_cast<int>(file.lines().size()), loaded);
  // The lines of a file the campaign counts, or one changed outside the program, must read as
  // the program writes them; an older campaign's file, counted from its next save on, is taken
  // as it is.
  // Asked first, so that the file is known as changed for the whole run, whatever saves it.
  const bool changed_outside = ChangedOutsideTheProgram(form, WrittenFile::kEvents);
  if ((RecordedCount(form, RecordFile::kEvents) || changed_outside) &&
      // Lines this run already looked through and found clean need no second look.
      SameLinesKept(form.EventsTextFoundClean, file.text) == nullptr) {
    if (NoteDamagedLines(file.lines(), loaded.report)) {
      form.EventsTextFoundClean = file.text;
    }
  }
  RefuseDamagedRecordFile(form, RecordFile::kEvents, loaded);
  LogIncompleteRead(form, loaded);
  return std::move(file.text);
}

void WriteEventsFile(TMainForm& form, LoadedFile& loaded, std::string text) {
  if (!text.empty() && text.back() != '\n') text.append(kCrLf);
  const std::string path = EventsFilePath(form);
  KeepDamagedOriginal(form, loaded, path);
  // Counted as a read counts the lines.
  const int lines = RecordsIn(RecordFile::kEvents,
                              InspectText(text, LoneCarriageReturnsIn(RecordFile::kEvents)).lines())
                        .value_or(0);
  // The next step of the pass reads the events again, and the record of the save digests them.
  SaveCounted(form, RecordFile::kEvents, lines,
              [&] { WriteTextFileToReadAgain(path, std::move(text)); });
}

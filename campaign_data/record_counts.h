#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "campaign_data/file_read_report.h"

class TMainForm;
class TextLines;
struct LoadedFile;

// How many records the campaign's record files hold, kept with the campaign in the section
// "[Records]" of campaign.tavrek (campaign_kept_sections.h):
//   Squadrons=<blocks of squadrons.tavrek>
//   Columns=<column lines of columns.tavrek>
//   StationaryObjects=<object lines of stationary.tavrek>
//   Pilots=<pilot lines of pilot.tavrek, sixteen to a squadron>
//   Paints=<skin lines of paints.tavrek, one to a pilot>
//   NoseArt=<nose-art lines of noseart.tavrek, one to a pilot>
// A file cut short at a record boundary reads as a whole one with fewer records; the count
// tells it from one. A file cut inside its last record ends without the line end that every
// record the program writes has: with a count recorded, that tells it too. A campaign file
// without the section (an older program's) or without a key checks nothing for that file, and
// the next save of the file records it.
enum class RecordFile { kSquadrons, kColumns, kStationary, kPilots, kPaints, kNoseArt };
// Every record file, in the order of the lines of "[Records]".
inline constexpr std::array kEveryRecordFile{RecordFile::kSquadrons,  RecordFile::kColumns,
                                             RecordFile::kStationary, RecordFile::kPilots,
                                             RecordFile::kPaints,     RecordFile::kNoseArt};

// "squadrons.tavrek", "columns.tavrek", "stationary.tavrek", "pilot.tavrek", "paints.tavrek",
// "noseart.tavrek".
std::string RecordFileName(RecordFile file);
// What the file's loader takes a lone CR for: a line end (the files of squadron sections and
// blocks), or damage inside a line (the files of one record a line).
LoneCarriageReturns LoneCarriageReturnsIn(RecordFile file);

// The count the campaign file records for the file now; none when it records none.
std::optional<int> RecordedCount(TMainForm& form, RecordFile file);
// The same from the lines of a campaign file (a backup's copy).
std::optional<int> RecordedCountIn(const TextLines& campaign_lines, RecordFile file);
// How many records the file's lines hold, as its loader counts them; none when they cannot be
// read as such a file at all.
std::optional<int> RecordsIn(RecordFile file, const TextLines& lines);
// The pilot lines of a text of squadron sections (a roster, or the pilots' skins or nose art):
// its lines after the first squadron's header that are no header themselves (a line that holds
// "[" is one), as the loaders of these files tell them.
int PilotLinesIn(std::string_view text);
// The same for a text already split into its lines.
int PilotLinesIn(const TextLines& lines);
// What shows a record file cut short beside the count `recorded` for it: fewer `records` than
// counted, or a text that ends inside its last line (`report`, file_read_report.h). Empty when
// nothing does, or when no count is recorded.
std::string CutShortFault(RecordFile file, int records, const FileReadReport& report,
                          std::optional<int> recorded);

// Writes the file through `write`, which writes `count` records, and records the count: a count
// that goes down is recorded before the write and one that goes up after it, so that at no
// moment does the campaign file record more records than the file holds.
void SaveCounted(TMainForm& form, RecordFile file, int count, const std::function<void()>& write);
// The campaign file records no count any more: the record files are about to be replaced whole
// (an import of a master mission).
void ForgetRecordCounts(TMainForm& form);

// Refuses a read of the file that CutShortFault finds cut short. It is kept beside itself as
// ".damaged" and left as it is, and a ProgramError names the file, what cut it and what to do.
// Nothing happens when nothing does.
void RefuseCutRecordFile(TMainForm& form, RecordFile file, int records_read, LoadedFile& loaded);

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "campaign_data/campaign_digests.h"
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
//   Events=<lines of events.dat, the pilots' events and the bridges kept down>
// A file cut short at a record boundary reads as a whole one with fewer records; the count
// tells it from one. A file cut inside its last record ends without the line end that every
// record the program writes has: with a count recorded, that tells it too. So does a count above
// 0 tell a file that is missing: a step that removes such a file on purpose records 0 for it
// first (RemoveCountedFile), so that a missing file is only ever a lost one. A campaign file
// without the section (an older program's) or without a key checks nothing for that file, and
// the next save of the file records it.
enum class RecordFile { kSquadrons, kColumns, kStationary, kPilots, kPaints, kNoseArt, kEvents };
// Every record file, in the order of the lines of "[Records]".
inline constexpr std::array kEveryRecordFile{
    RecordFile::kSquadrons, RecordFile::kColumns, RecordFile::kStationary, RecordFile::kPilots,
    RecordFile::kPaints,    RecordFile::kNoseArt, RecordFile::kEvents};

// The file's line among the campaign's digests (campaign_digests.h).
WrittenFile WrittenFileOf(RecordFile file);

// "squadrons.tavrek", "columns.tavrek", "stationary.tavrek", "pilot.tavrek", "paints.tavrek",
// "noseart.tavrek", "events.dat".
std::string RecordFileName(RecordFile file);
// The key of its line in "[Records]": "Squadrons=", ..., "Events=".
std::string_view RecordCountKey(RecordFile file);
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
// What keeps a section header of a file of squadron sections (a roster, the pilots' skins or nose
// art) from naming the squadron whose section stands there, `squadron` of the campaign, as a save
// writes it ("[USMC_VMF_311z0]"); empty when it names it, or the campaign has no such squadron.
std::string SectionHeaderDamage(const TMainForm& form, int squadron, std::string_view header);
// What shows a record file cut short beside the count `recorded` for it: fewer `records` than
// counted, or a text that ends inside its last line (`report`, file_read_report.h). Empty when
// nothing does, or when no count is recorded.
std::string CutShortFault(RecordFile file, int records, const FileReadReport& report,
                          std::optional<int> recorded);

// Writes the file through `write`, which writes `count` records, and records the count: a count
// that goes down is recorded before the write and one that goes up after it, so that at no
// moment does the campaign file record more records than the file holds. Then the file's size
// and digest as written (RecordWritten).
void SaveCounted(TMainForm& form, RecordFile file, int count, const std::function<void()>& write);
// The campaign file records no count any more for the files an import of a master mission
// replaces whole: squadrons, columns, static objects, pilots and the pilots' skins and nose art;
// nor their digests. The count of the events, which an import leaves as they are, stays.
void ForgetRecordCounts(TMainForm& form);
// Removes the campaign's file on purpose (a new campaign, career or co-op campaign, an import, a
// player lost with his career): a count above 0 recorded for it becomes 0 first, so that the
// file missing is not taken for a lost one, and its digest goes. A file that cannot be removed
// keeps its count, and a FileError names it.
void RemoveCountedFile(TMainForm& form, RecordFile file);

// Refuses a read of the file that CutShortFault finds cut short. It is kept beside itself as
// ".damaged" and left as it is, and a ProgramError names the file, what cut it and what to do.
// So is a roster, skins, nose art or events file changed outside the program (campaign_digests.h)
// that holds more records than counted. Nothing happens when nothing does.
void RefuseCutRecordFile(TMainForm& form, RecordFile file, int records_read, LoadedFile& loaded);
// Refuses a read of the file whose report found it damaged inside (FileReadReport::DamagedInside):
// nothing of it may be taken, as a save of what could be made of it would lose what the damage
// hid. It is kept and left as a cut file is, and a ProgramError names the file, its damaged lines
// and what to do. Nothing happens for a file read clean, nor for one the campaign file records no
// count for (an older campaign's): its read takes what it can, as before, and its save keeps it
// (KeepDamagedOriginal) and counts it, so that from then on it is refused. A file changed outside
// the program is refused for any fault its read found (RefuseChangedFile).
void RefuseDamagedRecordFile(TMainForm& form, RecordFile file, LoadedFile& loaded);
// Refuses to go on without the file, which is missing: when the campaign file records a count
// above 0 for it, it was lost, and a ProgramError names the file, the count and what to do;
// `loaded`, the read of the table the file fills, takes the refusal. Nothing happens when the
// file is there, or no such count is recorded.
void RefuseMissingRecordFile(TMainForm& form, RecordFile file, LoadedFile& loaded);

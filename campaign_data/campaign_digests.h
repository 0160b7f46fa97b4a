#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TMainForm;
struct LoadedFile;

// What the program wrote of each campaign file it keeps: the file's size and digest
// (platform/content_digest.h), in the section "[Digests]" of campaign.tavrek
// (campaign_kept_sections.h), one line a file:
//   campaign.tavrek=<size> <digest>    the campaign file itself, of its text without this line
//   squadrons.tavrek=<size> <digest>   and so on for each file below that the program wrote
//   logbook.dat=<size> <digest>        the player's log book, in the game's career folder
// Each save of such a file sets its line, within the unit of work that holds the save back, so
// that the line always speaks of the bytes that reach the disk. A file whose bytes differ from
// its line was changed outside the program (by hand, a tool or a faulty disk): its read names it
// in the run log and takes it only when it passes every check the read can make, and the
// last-mission backup stays as it is while it is so. A campaign file without the section (an
// older program's, or one made by hand) or without a file's line checks nothing for that file,
// and the next save of the file records it.
enum class WrittenFile {
  kCampaign,
  kSquadrons,
  kColumns,
  kStationary,
  kPilots,
  kPaints,
  kNoseArt,
  kTerritory,
  kEvents,
  kLogBook,
};
// In the order of the lines of "[Digests]".
inline constexpr std::array kEveryWrittenFile{WrittenFile::kCampaign, WrittenFile::kSquadrons,
                                              WrittenFile::kColumns,  WrittenFile::kStationary,
                                              WrittenFile::kPilots,   WrittenFile::kPaints,
                                              WrittenFile::kNoseArt,  WrittenFile::kTerritory,
                                              WrittenFile::kEvents,   WrittenFile::kLogBook};

// "campaign.tavrek", "squadrons.tavrek", ..., "logbook.dat".
std::string WrittenFileName(WrittenFile file);
// Where the file lies: the campaign folder, or for the log book the game's career folder; empty
// when that folder is not known.
std::string WrittenFilePath(const TMainForm& form, WrittenFile file);

// The file was saved just now, through the form's KeptWrites or to the disk: its line takes the
// bytes it holds as saved. Nothing is recorded without a campaign file.
void RecordWritten(TMainForm& form, WrittenFile file);
// The value lines of "[Digests]" that RecordWritten sets for the file; none when it sets nothing.
std::optional<std::vector<std::string>> DigestsOnceWritten(TMainForm& form, WrittenFile file);
// The file is removed or replaced on purpose: its line goes, so that its absence or its new
// bytes are not taken for damage.
void ForgetWritten(TMainForm& form, WrittenFile file);

enum class WrittenState {
  kUnrecorded,  // the campaign file records nothing for it
  kAsWritten,   // it holds the bytes recorded
  kChanged,     // it holds other bytes
  kMissing,     // it is gone, though it is recorded
};
WrittenState WrittenStateOf(TMainForm& form, WrittenFile file);

// Whether the file was changed outside the program, so that its read takes it only when every
// check passes. The run log names such a file once for the bytes it holds, and the form keeps
// it (FilesChangedOutside) until a Generate Mission has run to its end.
bool ChangedOutsideTheProgram(TMainForm& form, WrittenFile file);
// The files of the campaign changed or lost outside the program, in words ("pilot.tavrek
// (changed since the program wrote it)"), those found so since the last Generate Mission among
// them; empty when there is none. Each is named in the run log.
std::string FilesChangedOutsideTheProgram(TMainForm& form);

// The end of a pass that read with every check the files found changed outside the program
// (ChangedFilesNotYetTaken), and saved them: their lines take the bytes they hold now, and the
// campaign file, if it was one of them, its own line again. Until then a save of such a file
// leaves its line as it stood, and the campaign file is written without its own line
// (CampaignTextToWrite), so that a run ending before a pass leaves them changed for the next.
void TakeChangedFilesAsWritten(TMainForm& form);
// The campaign's files are as the program wrote them again (a backup restored): nothing found
// changed before is held against them.
void ForgetFilesChangedOutside(TMainForm& form);

// Refuses a read, as a damaged counted file is refused (record_counts.h), of a file that was
// changed outside the program and whose read found anything wrong (`loaded`'s report): the file
// stays as it is, kept beside itself as ".damaged", and a ProgramError names it and the faults.
// Nothing happens for a file as the program wrote it, nor for one read whole and clean.
void RefuseChangedFile(TMainForm& form, WrittenFile file, LoadedFile& loaded);
// The same for a fault the reader found itself (`fault`, in words).
void RefuseChangedFile(TMainForm& form, WrittenFile file, LoadedFile& loaded,
                       const std::string& fault);

// The text of a campaign file as the program writes it: its own line of "[Digests]" set to the
// rest of the text, the section made before "[Mission]" (or at the end) when it lacks one.
std::string SealedCampaignText(std::string_view text);
// The text of a campaign file that a step rewrote from `original`, changing only lines the
// program keeps up to date (its folders): sealed, unless the original was changed outside the
// program since it last saved it, which the rewrite must not hide.
std::string ResealedCampaignText(std::string_view original, std::string_view rewritten);
// The same text with its own line left out: read again, it is a file changed outside the program.
std::string UnsealedCampaignText(std::string_view text);
// Whether a save of the campaign file now writes it sealed: not while the change made to it
// outside the program is not yet taken by a pass.
bool CampaignWrittenSealed(const TMainForm& form);
// The text of the campaign file as a save writes it now, sealed or not (CampaignWrittenSealed).
std::string CampaignTextToWrite(TMainForm& form, std::string_view text);
// Whether the text of a campaign file holds its own line, and that line speaks for it.
WrittenState CampaignTextState(std::string_view text);

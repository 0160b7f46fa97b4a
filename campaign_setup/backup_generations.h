#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class FileReadCache;

// A backup set (the campaign backup ".bak", the last-mission backup ".bkl") keeps two
// generations in the backup folder, so that one bad backup cannot take the last good one with
// it: the newest under the copies' own names ("squadrons.bkl"), the one before it beside them
// ("squadrons.previous.bkl"). Each has a record of its copies ("contents.bkl",
// "contents.previous.bkl"), written once its last copy is made: each copy's size and the digest
// of its bytes, and the files that had no copy as they did not exist then. Records of older
// programs give sizes only, and name no file without a copy; copies of still older programs have
// no record.
enum class Generation { kNewest, kPrevious };

// "squadrons.tavrek" in the set ".bkl": "squadrons.bkl", or "squadrons.previous.bkl". A file
// other than the campaign's tables (".tavrek") and lists (".dat") keeps its own extension in the
// name, so that a mission and its briefing have a copy each: "tavrekmission_mis.bkl",
// "tavrekmission_properties.bkl".
std::string BackupCopyName(std::string_view file, std::string_view extension,
                           Generation generation);
std::string ContentsName(std::string_view extension, Generation generation);

// A campaign file's original that a read found damaged, kept beside the file (damaged_files.h):
// the file's name ("pilot.tavrek") and where its copy lies ("...\\pilot.tavrek.damaged").
struct DamagedOriginal {
  std::string_view file;
  std::string path;
};

// What a generation in `folder` holds.
struct GenerationState {
  bool recorded = false;  // its record is there
  bool whole = false;     // recorded, and every copy it names is there at its size and digest
  // Recorded, and not as its record has it: a copy missing, of another size, with other bytes
  // (where the record gives their digest), there though recorded without one, or not named; or
  // the record does not read. Changed after it was written, by a disk or a hand.
  bool changed = false;
  // Whole, and no copy of the campaign's tables and lists has damaged text (file_read_report.h);
  // the mission's copies are the game's texts, taken as they are.
  bool clean = false;
  bool any_copy = false;  // a copy of one of `files` is there
  // A copy holds less than the campaign did: the copy of the campaign record lacks a part that
  // the program writes (campaign_file_layout.h), or a record file's copy holds fewer records than
  // that record counts or ends inside its last record (record_counts.h); or a copy is one of the
  // `damaged_originals`, taken of a campaign file that a read found damaged. Such a generation is
  // never restored nor kept in the place of a good one.
  bool cut = false;
  std::string fault;  // what is wrong with it, in words; empty when it is clean
};
GenerationState InspectGeneration(const std::string& folder, std::string_view extension,
                                  Generation generation, std::span<const std::string_view> files,
                                  bool read_texts,
                                  std::span<const DamagedOriginal> damaged_originals = {});

// Before a new backup: the newest generation becomes the previous one, in its place, unless it
// is recorded and not whole (a backup that went wrong, or a record that does not read) or cut,
// which is let go while the previous one stays. Answers why the newest one was let go; empty
// when it was turned or there was none. Throws FileError when a copy cannot be moved.
std::string TurnGenerations(const std::string& folder, std::string_view extension,
                            std::span<const std::string_view> files,
                            std::span<const DamagedOriginal> damaged_originals = {});

// After the copies of a new backup are made: the newest generation's record names those of
// `files` whose copy is there, with their sizes and digests, and those of `looked_at` without a
// copy, which did not exist when the backup was made. The copies are read through `reads`: a
// copy the operation made from a read of its own costs no read, and its digest is made once.
// Throws FileError when a copy cannot be read.
void RecordNewestGeneration(FileReadCache& reads, const std::string& folder,
                            std::string_view extension, std::span<const std::string_view> files,
                            std::span<const std::string_view> looked_at);

// The files of `files` that the generation's record names without a copy: a restore of it
// removes them, as they did not exist when it was made. None for a record of an older program.
std::vector<std::string_view> FilesWithoutCopy(const std::string& folder,
                                               std::string_view extension, Generation generation,
                                               std::span<const std::string_view> files);

// What a restore takes, or why it takes nothing.
struct RestoreChoice {
  std::optional<Generation> generation;  // none: nothing is restored
  std::string why;  // what was passed over and why, or why nothing can be restored
  // The generation a restore is for, the newest there is, was changed after it was written: it is
  // not restored, nor another in its place. `why` names the copy.
  bool changed = false;
};

// The generation a restore takes: the newest clean one; else the newest whole one; else the
// newest that an older program made (no record); never a cut one, and none at all when the newest
// was changed since it was written.
RestoreChoice GenerationToRestore(const std::string& folder, std::string_view extension,
                                  std::span<const std::string_view> files,
                                  std::span<const DamagedOriginal> damaged_originals = {});

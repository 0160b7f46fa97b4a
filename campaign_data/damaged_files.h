#pragma once

#include <memory>
#include <string>
#include <vector>

#include "campaign_data/file_read_report.h"

class TMainForm;

// A file that a table was loaded from, with what its read found wrong. Kept beside the table
// until the table is saved over the file.
struct LoadedFile {
  std::string path;  // empty while no file was read
  FileReadReport report;
  bool original_kept = false;
  // The read refused the file (cut short, damaged inside, or missing while counted): the table
  // holds nothing to be saved over it (KeepDamagedOriginal).
  bool refused = false;
};

// The name the damaged original of `path` is kept under: "<path>.damaged", or with a number
// after it when an earlier one is there already.
std::string DamagedCopyName(const std::string& path);
// The damaged originals of `path` kept so far, oldest first.
std::vector<std::string> DamagedCopiesOf(const std::string& path);

// Logs "<file> was not read whole: <faults>." when the read of `loaded` found anything wrong.
void LogIncompleteRead(TMainForm& form, const LoadedFile& loaded);

// Reads `path`, which a later save may write over, through the operation's file reads: `loaded`
// takes the read, which is logged when it was not whole. Answers the file's lines, any control
// character blanked.
std::shared_ptr<const TextLines> ReadLoadedFile(TMainForm& form, const std::string& path,
                                                LoadedFile& loaded);

// The text of a file that is to be written back with more lines after it: its lines, each
// ending in CR LF, or nothing when the file is not there. `loaded` takes the read, which is
// logged when it was not whole, so that the write can keep a damaged original first.
std::string ReadLinesToExtend(TMainForm& form, const std::string& path, LoadedFile& loaded);

// Call before `path` is written from a table that `loaded` describes. When the table came from
// that very file and its read was not whole and clean, the file as it is now is first copied
// beside it (DamagedCopyName), which is logged and, in a run with a window, told to the user.
// Once per read. Throws FileError when the copy cannot be made, so the save does not go on. A
// table whose read refused that file is not saved over it at all: ProgramError, logged, until a
// read takes the file (restored from a backup) whole.
void KeepDamagedOriginal(TMainForm& form, LoadedFile& loaded, const std::string& path);

// For a read that refuses the file whole (a part of it is missing, so that nothing of it may be
// taken): the file as it is now is kept beside it (DamagedCopyName) unless a copy of exactly
// these bytes is there already, from an earlier refusal; a unit of work running leaves the copy
// in place when it rolls back. The file itself stays as it is. Answers the copy's name, without
// its folder; empty when it could not be made, which is logged.
std::string KeepRefusedFile(TMainForm& form, LoadedFile& loaded);

// The end of a refusal's message: where the file as it was is kept (KeepRefusedFile's answer),
// and what to do.
std::string RefusedFileAdvice(const std::string& copy);

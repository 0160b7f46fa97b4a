/*
 * Keeps damaged campaign files from being lost when the program writes over them. ReadLoadedFile
 * and ReadLinesToExtend record each read in a LoadedFile. KeepDamagedOriginal must be called
 * before a save writes that path; it then either copies the file as it stands to a numbered
 * ".damaged" name or refuses the save. KeepRefusedFile makes such a copy for a read that refused
 * the file, and RefusedFileAdvice words where it went. The LoadedFile's original_kept flag, shared
 * between these calls, limits the copy to one per read.
 */
#include "campaign_data/damaged_files.h"

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "mission_generation/pass_guard.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

std::string DamagedCopyName(const std::string& path) {
  const std::string first = path + ".damaged";
  std::string name = first;
  // Tries ".damaged", then ".damaged2", ".damaged3" and so on; the unnumbered name counts as the
  // first, so the second copy is "2".
  for (int n = 2; FileExists(name); ++n) name = first + IntToStr(n);
  return name;
}

std::vector<std::string> DamagedCopiesOf(const std::string& path) {
  const std::string first = path + ".damaged";
  std::vector<std::string> copies;
  // Walks the same names in order: after one copy is found, copies.size() + 1 is 2, so ".damaged2"
  // is tried next. The walk stops at the first name that is missing.
  for (std::string name = first; FileExists(name); name = first + IntToStr(copies.size() + 1)) {
    copies.push_back(name);
  }
  return copies;
}

void LogIncompleteRead(TMainForm& form, const LoadedFile& loaded) {
  if (loaded.report.WholeAndClean()) return;
  ErrorLog(form,
           ExtractFileName(loaded.path) + " was not read whole: " + loaded.report.Faults() + ".");
}

std::shared_ptr<const TextLines> ReadLoadedFile(TMainForm& form, const std::string& path,
                                                LoadedFile& loaded) {
  InspectedTextFile file = ReadInspectedTextFile(form.FileReads, path);
  // `loaded` is replaced whole, so original_kept and refused start over as false for this new
  // read.
  loaded = LoadedFile{path, std::move(file.report)};
  LogIncompleteRead(form, loaded);
  return std::move(file.text);
}

std::string ReadLinesToExtend(TMainForm& form, const std::string& path, LoadedFile& loaded) {
  std::string text;
  // A missing file gives empty text and leaves `loaded` as it was.
  if (!FileExists(path)) return text;
  const std::shared_ptr<const TextLines> lines = ReadLoadedFile(form, path, loaded);
  for (const std::string_view line : *lines) {
    text.append(line).append(kCrLf);
  }
  return text;
}

void KeepDamagedOriginal(TMainForm& form, LoadedFile& loaded, const std::string& path) {
  // A refused read blocks every save of that path until a new read replaces `loaded`.
  if (loaded.refused && loaded.path == path) {
    const std::string message = ExtractFileName(path) + " in " +
                                ShownPathText(ExtractFilePath(path)) +
                                " was refused when it was read; it is not saved from what the "
                                "program holds. Restore it from a backup.";
    ErrorLog(form, message);
    throw ProgramError(message);
  }
  // Nothing to keep when the copy was made already for this read, when the table came from another
  // file, or when the read found nothing wrong.
  if (loaded.original_kept || loaded.path != path || loaded.report.WholeAndClean()) return;
  // A file gone since the read leaves nothing to keep; the flag is set so the check is not
  // repeated.
  if (!FileExists(path)) {
    loaded.original_kept = true;
    return;
  }
  const std::string copy = DamagedCopyName(path);
  const std::string file = ExtractFileName(path);
  if (!form.KeptWrites.Copy(path, copy, true)) {
    const std::string message = file + " was not read whole (" + loaded.report.Faults() +
                                ") and could not be kept as " + ExtractFileName(copy) +
                                "; it is not saved, so that nothing of it is lost.";
    ErrorLog(form, message);
    throw FileError(message);
  }
  loaded.original_kept = true;
  const std::string message = file + " was not read whole (" + loaded.report.Faults() +
                              "). The file as it was is kept as " + ExtractFileName(copy) +
                              " beside it; " + file + " is now saved from what was read.";
  ErrorLog(form, message);
  // Only a run with a window gets the alert; a command-line run has the log alone.
  if (!form.CommandLineRun()) {
    form.Platform.DialogService().AlertBox(message, form.Application.Title, MessageKind::kWarning);
  }
}

namespace {

bool FileHoldsBytes(const std::string& path, const std::string& bytes) {
  try {
    return ReadFileBytes(path) == bytes;
  } catch (const FileError&) {
    // A copy that cannot be read counts as different, so the search goes on past it.
    return false;
  }
}

}  // namespace

std::string KeepRefusedFile(TMainForm& form, LoadedFile& loaded) {
  const std::string& path = loaded.path;
  if (path.empty() || !FileExists(path)) return std::string();
  const std::string bytes = form.KeptWrites.Bytes(path);
  const std::string first = path + ".damaged";
  std::string copy = first;
  // Each existing copy is compared with the file's bytes, and an identical one is answered instead
  // of making a new copy, so repeated refusals of one file add nothing. The first free name ends
  // the loop and receives the new copy.
  for (int n = 2; FileExists(copy); ++n) {
    if (FileHoldsBytes(copy, bytes)) {
      loaded.original_kept = true;
      return ExtractFileName(copy);
    }
    copy = first + IntToStr(n);
  }
  if (!form.KeptWrites.Copy(path, copy, true)) {
    ErrorLog(form, ExtractFileName(path) + " could not be kept as " + ExtractFileName(copy) + ".");
    return std::string();
  }
  // The copy is registered with the open pass guard so that rolling back the unit of work leaves
  // it on disk.
  if (form.OpenPassGuard != nullptr) form.OpenPassGuard->LeaveOnRollBack({copy});
  loaded.original_kept = true;
  return ExtractFileName(copy);
}

std::string RefusedFileAdvice(const std::string& copy) {
  // With "columns.tavrek.damaged" the text reads "It is kept as columns.tavrek.damaged beside it
  // and left as it is; restore it from a backup". With an empty name it reads "It is left as it
  // is; ...".
  const std::string kept = copy.empty() ? std::string() : "kept as " + copy + " beside it and ";
  return "It is " + kept + "left as it is; restore it from a backup";
}

/*
 * Helpers for the program's own files: finding its executable, comparing two files byte for byte,
 * and copying a folder's files.
 */
#include "campaign_setup/generator_files.h"

#include "app/main_form.h"
#include "campaign_data/program_folder.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

std::string ProgramExecutable(const TMainForm& form) {
  if (form.ProgramFolder.empty()) return {};
  // Candidates are tried in order: the running program's file name, then "tavrek.exe", then
  // "tavrek". The first that exists in the program folder is returned.
  for (const std::string& name : {ExtractFileName(RunningProgramPath(form)),
                                  std::string("tavrek.exe"), std::string("tavrek")}) {
    if (!name.empty() && FileExists(form.ProgramFolder + name)) return form.ProgramFolder + name;
  }
  return {};
}

bool SameFileContents(const std::string& a, const std::string& b) {
  if (!FileExists(a) || !FileExists(b)) return false;
  FileStamp stamp_a;
  FileStamp stamp_b;
  // Sizes are compared first, so files of different length are told apart without reading them. A
  // failed read counts as different.
  if (!StampOfPath(ResolvePath(a), stamp_a) || !StampOfPath(ResolvePath(b), stamp_b) ||
      stamp_a.size != stamp_b.size) {
    return false;
  }
  try {
    return ReadFileBytes(a) == ReadFileBytes(b);
  } catch (const FileError&) {
    return false;
  }
}

std::string CopyPlainFiles(const std::string& from, const std::string& to) {
  if (!DirectoryExists(to)) CreateDir(to);
  std::string failed;
  for (const std::string& name : ListDirectory(from, "*")) {
    // Names whose copy fails are joined into a comma-separated list; an empty result means every
    // listed file was copied.
    if (CopyFile(from + name, to + name, false)) continue;
    if (!failed.empty()) failed += ", ";
    failed += name;
  }
  return failed;
}

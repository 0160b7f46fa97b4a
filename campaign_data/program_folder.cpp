#include "campaign_data/program_folder.h"

#include <cstdio>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "platform/file_system.h"

std::string RunningProgramPath(const TMainForm& form) {
  const std::string parameter0 = form.ParamStr(0);
  return parameter0.empty() ? ExecutablePath() : parameter0;
}

std::string RunningProgramFolder(const TMainForm& form) {
  return ExtractFilePath(RunningProgramPath(form));
}

bool ProgramFolderHoldsProgram(const TMainForm& form) {
  const std::string program = ExtractFileName(RunningProgramPath(form));
  return !form.ProgramFolder.empty() && !program.empty() &&
         FileExists(form.ProgramFolder + program);
}

bool SameFolder(std::string_view a, std::string_view b) {
  auto normal = [](std::string_view folder) {
    std::string text = GenericTextOfPath(ResolvePath(folder));
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
  };
  // Windows takes any letter case of a name, so the texts alone cannot tell there.
  return normal(a) == normal(b) || SameExistingEntry(a, b);
}

namespace {

bool IsSeparator(char c) {
  return c == '/' || c == '\\';
}

// Where each part of a path text starts, its separators skipped.
std::vector<size_t> PartStarts(std::string_view path) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < path.size(); ++i) {
    if (!IsSeparator(path[i]) && (i == 0 || IsSeparator(path[i - 1]))) starts.push_back(i);
  }
  return starts;
}

// Neither from the root ("\Backup", "/x") nor from a drive ("C:\x", "C:x").
bool IsRelativeText(std::string_view path) {
  return !path.empty() && !IsSeparator(path[0]) && (path.size() < 2 || path[1] != ':');
}

// The two texts name one folder by the rule the host finds names by, whether it exists or not.
bool SameFolderText(std::string_view a, std::string_view b) {
  const auto key = [](std::string_view text) {
    std::string key_text = PathKeyText(text);
    while (key_text.size() > 1 && (key_text.back() == '/' || key_text.back() == '\\')) {
      key_text.pop_back();
    }
    return key_text;
  };
  return key(a) == key(b);
}

}  // namespace

std::optional<std::string> PartBelow(std::string_view folder, std::string_view path) {
  const size_t folder_parts = PartStarts(folder).size();
  const std::vector<size_t> starts = PartStarts(path);
  if (folder_parts == 0 || starts.size() <= folder_parts) return std::nullopt;
  const size_t below = starts[folder_parts];
  // The path's first parts name the folder.
  if (!SameFolderText(path.substr(0, below), folder)) return std::nullopt;
  return std::string(path.substr(below));
}

std::string InProgramFolderNow(const TMainForm& form, const std::string& folder) {
  const std::string& former = form.FormerProgramFolder;
  if (former.empty() || form.ProgramFolder.empty() || IsRelativeText(folder)) return folder;
  const std::optional<std::string> below_former = PartBelow(former, folder);
  if (!below_former) return SameFolderText(folder, former) ? form.ProgramFolder : folder;
  // A folder inside both lies inside the deeper of the two, which is the one it was made in.
  const std::optional<std::string> below_now = PartBelow(form.ProgramFolder, folder);
  if (below_now && below_now->size() <= below_former->size()) return folder;
  const std::string& program = form.ProgramFolder;
  return (IsSeparator(program.back()) ? program : program + WithSystemSeparators("/")) +
         *below_former;
}

std::string FolderAsStored(const TMainForm& form, const std::string& folder) {
  if (folder.empty() || form.ProgramFolder.empty() || IsRelativeText(folder)) return folder;
  const std::optional<std::string> stored = PartBelow(form.ProgramFolder, folder);
  return stored ? *stored : folder;
}

std::string NewCampaignFolder(const TMainForm& form, const std::string& battle,
                              const std::string& folder_code) {
  return WithSystemSeparators(form.ProgramFolder + battle + "_" + folder_code + "/");
}

std::string NewBackupFolder(const TMainForm& form, const std::string& battle,
                            const std::string& folder_code) {
  return WithSystemSeparators(form.ProgramFolder + "Backup/" + battle + "_" + folder_code + "/");
}

std::string StoredFolderPlace(const TMainForm& form, const std::string& stored) {
  if (!IsRelativeText(stored) || form.ProgramFolder.empty()) {
    return InProgramFolderNow(form, stored);
  }
  const std::string& program = form.ProgramFolder;
  return IsSeparator(program.back()) ? program + stored
                                     : program + WithSystemSeparators("/") + stored;
}

namespace {

std::string FolderInUseMessage(const std::string& kind, const std::string& folder) {
  return "Another copy of Tavrek is running on the " + kind + " folder " + folder +
         ". This copy does not write there and stops.";
}

// Tells the user why the run ends, and ends it with an error status, with a window or without:
// a script that starts the program learns that this copy did nothing.
void RefuseRun(TMainForm& form, const std::string& message) {
  ErrorLog(form, message);
  if (form.CommandLineRun()) {
    std::fprintf(stderr, "tavrek: %s\n", message.c_str());
  } else {
    form.Platform.DialogService().AlertBox(message, form.Application.Title, MessageKind::kError);
  }
  form.Application.MarkFailed();
  form.Close();
}

void RefuseProgramFolder(TMainForm& form, const std::string& folder) {
  form.ProgramFolderInUse = true;
  RefuseRun(form, FolderInUseMessage("program", folder));
}

// The system gave the folder's name with a letter the code page lacks: the text names no folder,
// and nothing of this run can be written there.
void RefuseUnnamedProgramFolder(TMainForm& form, const std::string& folder) {
  form.ProgramFolderInUse = true;
  RefuseRun(form, "Tavrek cannot work in the folder " + PathWithLostLetters(folder) +
                      ". Move Tavrek to a folder whose name has only letters of that code page. "
                      "This copy writes nothing and stops.");
}

bool Holds(const std::unique_ptr<FolderLock>& lock, const std::string& folder) {
  return lock && (lock->Folder() == folder || lock->Covers(folder));
}

}  // namespace

bool ClaimProgramFolder(TMainForm& form) {
  if (form.ProgramFolderInUse) return false;
  const std::string folder =
      form.ProgramFolder.empty() ? RunningProgramFolder(form) : form.ProgramFolder;
  if (PathLostLetters(folder)) {
    RefuseUnnamedProgramFolder(form, folder);
    return false;
  }
  if (Holds(form.ProgramFolderLock, folder)) return true;
  std::unique_ptr<FolderLock> lock;
  switch (FolderLock::Claim(folder, lock)) {
    case FolderLock::Outcome::kClaimed:
      form.ProgramFolderLock = std::move(lock);
      return true;
    case FolderLock::Outcome::kNotPossible:
      return true;
    case FolderLock::Outcome::kInUse:
      break;
  }
  RefuseProgramFolder(form, folder);
  return false;
}

std::string CampaignFolderInUseMessage(const std::string& folder) {
  return FolderInUseMessage("campaign", folder);
}

FolderLock::Outcome ClaimFolderOnce(const TMainForm& form, const std::string& folder,
                                    std::unique_ptr<FolderLock>& lock) {
  // A second claim of this process on a folder it holds would be refused like another's.
  if (Holds(form.ProgramFolderLock, folder) || Holds(form.CampaignFolderLock, folder)) {
    return FolderLock::Outcome::kClaimed;
  }
  return FolderLock::Claim(folder, lock);
}

bool ClaimCampaignFolder(TMainForm& form) {
  const std::string& folder = form.CampaignFolder;
  if (folder.empty() || Holds(form.CampaignFolderLock, folder)) return true;
  std::unique_ptr<FolderLock> lock;
  switch (ClaimFolderOnce(form, folder, lock)) {
    case FolderLock::Outcome::kClaimed:
      form.CampaignFolderLock = std::move(lock);  // the campaign chosen before is free again
      return true;
    case FolderLock::Outcome::kNotPossible:
      form.CampaignFolderLock.reset();
      return true;
    case FolderLock::Outcome::kInUse:
      break;
  }
  RefuseRun(form, CampaignFolderInUseMessage(folder));
  return false;
}

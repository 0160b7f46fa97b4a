#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/folder_lock.h"

class TMainForm;

// Where the running program lives. Parameter 0 of the command line is the program's own path
// (the process's executable when the entry fills it in), so a test can place a program in a
// folder of its own.

std::string RunningProgramPath(const TMainForm& form);
// The folder of the running program, ending in a separator.
std::string RunningProgramFolder(const TMainForm& form);
// ProgramFolder is known and holds the running program's executable file.
bool ProgramFolderHoldsProgram(const TMainForm& form);
// Two folder texts name the same folder (separators, a trailing separator and the letter case
// of existing parts do not count, nor another spelling of a folder that exists).
bool SameFolder(std::string_view a, std::string_view b);

// The part of `path` below `folder`, as `path` writes it ("Backup/Okinawa45_UM/" of
// "/home/jo/Tavrek/Backup/Okinawa45_UM/" below "/home/jo/Tavrek/"); none when the path does not
// lie there, or is the folder itself. Parts are compared by the rule the host finds names by.
std::optional<std::string> PartBelow(std::string_view folder, std::string_view path);

// A folder text read from the settings or a campaign file written before the program folder was
// copied or moved (FormerProgramFolder names where it was): one that lay inside the former
// program folder lies at the same place inside the program folder now; any other (the game's
// folder elsewhere, a third-party data folder) as it stands.
std::string InProgramFolderNow(const TMainForm& form, const std::string& folder);

// A folder as a campaign file keeps it: relative to the program folder when it lies there
// ("Backup/Okinawa45_UM/" for the folder a new campaign gets on Linux; the separators stay as
// the folder was written), so that it goes with the program folder when that is moved or
// copied; any other as it is.
std::string FolderAsStored(const TMainForm& form, const std::string& folder);
// The folder a new campaign of the program folder is made in ("Okinawa45_UM/"), and the one its
// backups go to ("Backup/Okinawa45_UM/"), named after the battle and the service's folder code,
// with the system's separators.
std::string NewCampaignFolder(const TMainForm& form, const std::string& battle,
                              const std::string& folder_code);
std::string NewBackupFolder(const TMainForm& form, const std::string& battle,
                            const std::string& folder_code);
// Where a folder a campaign file names lies: a relative one in the program folder; a whole one
// (as older versions kept every folder) as it stands, or inside the program folder now when it
// lay inside the former one.
std::string StoredFolderPlace(const TMainForm& form, const std::string& stored);

// Claims the program folder (ProgramFolder, else the running program's folder) for this run,
// so that two copies of the program never save over each other's settings, run log and
// campaign. A folder another copy holds is refused: the user is told, nothing of this run is
// written there (ProgramFolderInUse), and the run ends; a hidden run with an error status.
// A folder whose name the system gave with a letter the code page lacks is refused the same way:
// its text names no folder, and never the one whose name differs in that letter. Answers whether
// the run may go on. A folder that cannot be claimed at all (missing, not readable) is no
// refusal: writing there fails on its own, and says so.
bool ClaimProgramFolder(TMainForm& form);

// The refusal of another copy's campaign folder ("Another copy of Tavrek is running on the
// campaign folder ...").
std::string CampaignFolderInUseMessage(const std::string& folder);
// A claim on `folder` for work on a campaign there, unless this run holds it already (as its
// program folder or its campaign folder): then `lock` stays empty and the answer is kClaimed.
FolderLock::Outcome ClaimFolderOnce(const TMainForm& form, const std::string& folder,
                                    std::unique_ptr<FolderLock>& lock);
// Claims the campaign folder (CampaignFolder) for this run, in place of the one it held, so that
// two copies of the program, from one program folder or two, never write one campaign. A folder
// another copy holds is refused as a program folder is: the user is told, and the run ends.
// Answers whether the run may go on.
bool ClaimCampaignFolder(TMainForm& form);

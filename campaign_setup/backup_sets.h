#pragma once

#include <string_view>

class TMainForm;

// Makes a new generation of the set (".bak", ".bkl") in the backup folder, the one before it kept
// beside it when `turn` (backup_generations.h): the campaign files when `campaign_files`, the log
// book and the installed mission when `career_files`. All or nothing, as one unit of work or
// within the one running.
void BackUpSet(TMainForm& form, std::string_view extension, bool turn, bool campaign_files,
               bool career_files);

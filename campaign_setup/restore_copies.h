#pragma once

#include <string>

class TMainForm;

// Copies a backup's copy back over the file it was taken of; stops the restore, which its unit
// of work then undoes whole, when the copy fails.
void CopyBackFile(TMainForm& form, const std::string& backup, const std::string& target);

#include "platform/distinct_folders.h"

#include <algorithm>
#include <optional>

#include "platform/disk_entries.h"
#include "platform/file_system.h"

std::vector<std::string> DistinctExistingFolders(const std::vector<std::string>& folders) {
  std::vector<std::string> distinct;
  // The folders' numbers, and the resolved texts they were had by: a folder given again in a
  // spelling that resolves alike is known without another look.
  std::vector<EntryNumber> numbers;
  std::vector<std::string> numbered;
  for (const std::string& folder : folders) {
    if (!DirectoryExists(folder)) continue;
    const std::string resolved = ResolvedPathText(folder);
    if (std::find(numbered.begin(), numbered.end(), resolved) != numbered.end()) continue;
    // One whose number cannot be had is told from the others by nothing: it stays.
    const std::optional<EntryNumber> number = EntryNumberOf(PathFromText(resolved));
    if (number) {
      if (std::find(numbers.begin(), numbers.end(), *number) != numbers.end()) continue;
      numbers.push_back(*number);
      numbered.push_back(resolved);
    }
    distinct.push_back(folder);
  }
  return distinct;
}

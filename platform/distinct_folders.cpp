#include "platform/distinct_folders.h"

#include <algorithm>
#include <optional>

#include "platform/disk_entries.h"
#include "platform/file_system.h"

std::vector<std::string> DistinctExistingFolders(const std::vector<std::string>& folders) {
  std::vector<std::string> distinct;
  std::vector<EntryNumber> numbers;
  for (const std::string& folder : folders) {
    if (!DirectoryExists(folder)) continue;
    // One whose number cannot be had is told from the others by nothing: it stays.
    const std::optional<EntryNumber> number = EntryNumberOf(ResolvePath(folder));
    if (number) {
      if (std::find(numbers.begin(), numbers.end(), *number) != numbers.end()) continue;
      numbers.push_back(*number);
    }
    distinct.push_back(folder);
  }
  return distinct;
}

#pragma once

#include <string>
#include <vector>

// The existing folders among `folders`, each once however often and however it is spelt (letter
// case, separators, "." and "..", a link): the first text that names it stands for it, in the
// order given. One look at the disk for each folder, where comparing them pairwise
// (SameExistingEntry) costs one for every pair.
std::vector<std::string> DistinctExistingFolders(const std::vector<std::string>& folders);

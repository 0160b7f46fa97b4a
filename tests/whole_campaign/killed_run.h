#pragma once

// The built program killed (SIGKILL) after one of its file changes, and what the next start is
// compared by. Linux only: the program kills itself where TAVREK_KILL_AFTER_CHANGES says.

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/built_program.h"
#include "tests/support/file_tree.h"

// The run log grows with every start; the program itself is not the campaign's.
inline const std::vector<std::string> kLeftOut{"tavrekerror.txt", "tavrek"};
// A start that finds no work of its own: only the start-up's own checks run.
inline const std::vector<std::string> kStartOnly{"C:/IL2/missions/net/ngen/Other/conf.dat"};

// Whether a path below the program folder (a folder's with its closing '/') lies in the pass
// guard's scratch folder: copies it took before it wrote its record are no part of the
// campaign, and the next pass clears them.
inline bool InPassSnapshot(const std::string& path) {
  constexpr const char* kSnapshot = "pass_snapshot/";
  return path.rfind(kSnapshot, 0) == 0 || path.find(std::string("/") + kSnapshot) != path.npos;
}

// The files below the program folder and each of its folders (as "path/"), but for the pass
// guard's scratch folders: a half-made campaign folder is seen even when it is empty.
inline FileTree FilesAndFolders(const std::string& root) {
  namespace fs = std::filesystem;
  FileTree tree = FilesBelow(root, kLeftOut);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_directory()) tree[fs::relative(entry.path(), root).generic_string() + "/"];
  }
  std::erase_if(tree, [](const auto& entry) { return InPassSnapshot(entry.first); });
  return tree;
}

// The files below the program folder, but for the pass guard's scratch folders.
inline FileTree CampaignFiles(const std::string& root) {
  FileTree files = FilesBelow(root, kLeftOut);
  std::erase_if(files, [](const auto& file) { return InPassSnapshot(file.first); });
  return files;
}

// The arguments of a start as the game's career generator: it makes the next mission.
inline const std::vector<std::string> kNextMission{"Missions/Campaign/UM/Tavrek"};

// Makes the program folder hold exactly `tree`'s files and folders.
inline void RestoreFilesAndFolders(const std::string& root, const FileTree& tree) {
  namespace fs = std::filesystem;
  FileTree files;
  for (const auto& [path, bytes] : tree) {
    if (path.ends_with("/")) {
      fs::create_directories(root + path);
    } else {
      files[path] = bytes;
    }
  }
  RestoreFilesBelow(root, files, kLeftOut);
  std::vector<fs::path> extra;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const std::string path = fs::relative(entry.path(), root).generic_string() + "/";
    if (entry.is_directory() && tree.count(path) == 0) extra.push_back(entry.path());
  }
  for (const fs::path& folder : extra) fs::remove_all(folder);
}

// Runs the program installed in `folder` with the seed and, unless 0, the file change after
// which it kills itself.
inline ProgramRun RunKilledAfter(const TempFolder& folder,
                                 const std::vector<std::string>& arguments,
                                 const std::string& typed, int kill_after,
                                 std::chrono::seconds limit = std::chrono::seconds(240)) {
  ::setenv("TAVREK_SEED", "1945", 1);
  if (kill_after > 0) ::setenv("TAVREK_KILL_AFTER_CHANGES", std::to_string(kill_after).c_str(), 1);
  ProgramRun result = RunBuiltProgram(folder, arguments, typed, limit);
  ::unsetenv("TAVREK_KILL_AFTER_CHANGES");
  ::unsetenv("TAVREK_SEED");
  return result;
}

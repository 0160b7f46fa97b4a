/*
 * Takes a folder tree as a map of relative path to bytes, compares two such maps, puts a folder
 * back to a map, and copies one folder into another. FilesBelow and RestoreFilesBelow skip files
 * by the same `left_out` rule, so a tree taken and restored with one list leaves those files
 * alone. Keys use "/" on every system, so trees taken on different systems compare alike.
 */
#include "tests/support/file_tree.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

FileTree FilesBelow(const std::string& folder, const std::vector<std::string>& left_out) {
  FileTree files;
  // Only regular files are taken: folders are not recorded, so an empty folder leaves no trace in
  // the tree.
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    // Only the bare file name is matched, so a name in `left_out` leaves that file out at any
    // depth.
    if (std::find(left_out.begin(), left_out.end(), name) != left_out.end()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // The key is relative with "/" separators: folder "w" holding w/Missions/a.ini gives
    // "Missions/a.ini".
    files[fs::relative(entry.path(), folder).generic_string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

std::vector<std::string> ChangedPaths(const FileTree& before, const FileTree& after) {
  std::vector<std::string> changed;
  for (const auto& [path, bytes] : after) {
    const auto earlier = before.find(path);
    if (earlier == before.end() || earlier->second != bytes) changed.push_back(path);
  }
  // Paths that `after` lost; both loops are in map order on their own, hence the sort.
  for (const auto& [path, bytes] : before) {
    if (after.count(path) == 0) changed.push_back(path);
  }
  // Before {a, c} and after {b} gives [b, a, c] from the loops, [a, b, c] once sorted.
  std::sort(changed.begin(), changed.end());
  return changed;
}

void RestoreFilesBelow(const std::string& folder, const FileTree& tree,
                       const std::vector<std::string>& left_out) {
  // Extra files are gathered first and removed after the walk, so nothing is deleted while the
  // iterator still walks the folder.
  std::vector<fs::path> extra;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (std::find(left_out.begin(), left_out.end(), name) != left_out.end()) continue;
    if (tree.count(fs::relative(entry.path(), folder).generic_string()) == 0) {
      extra.push_back(entry.path());
    }
  }
  // Folders emptied by these removals are kept.
  for (const fs::path& path : extra) fs::remove(path);
  for (const auto& [path, bytes] : tree) {
    const fs::path file = fs::path(folder) / path;
    // A listed file may sit in a folder that is gone, so its folders are made first.
    fs::create_directories(file.parent_path());
    // Every listed file is rewritten from its bytes, changed or not.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  }
}

namespace {

fs::path WithoutClosingSeparator(std::string folder) {
  while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  return fs::path(folder);
}

}  // namespace

void CopyFolderContents(const std::string& from, const std::string& to) {
  const fs::path source = WithoutClosingSeparator(from);
  const fs::path target = WithoutClosingSeparator(to);
  fs::create_directories(target);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
    const fs::path copy = target / entry.path().lexically_relative(source);
    // Folders are made even when empty, so the copy has the source's shape.
    if (entry.is_directory()) {
      fs::create_directories(copy);
      continue;
    }
    // Removed first rather than overwritten: Windows gives the runtime no file numbers, so the
    // library's copy takes any two files for the same one and refuses to overwrite.
    fs::remove(copy);
    fs::copy_file(entry.path(), copy);
  }
}

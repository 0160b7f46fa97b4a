// Prints what a traced process did to the files of a folder (benchmarks/floor/trace_sets.h):
//
//   floor_trace_sets <trace> <folder> <files before> [--counts]
//
// <trace> is written by `strace -f -y -s 0 -o <trace> ...`; <files before> lists the files under
// <folder> before the process started, one path relative to it a line. The sets come first, one
// "read|write|remove|folder <path>" a line; --counts adds how often each file was opened for
// reading (the most first) and the process's flushes, renames and removals.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "benchmarks/floor/trace_sets.h"

int main(int argc, char** argv) {
  const bool counts = argc == 5 && std::strcmp(argv[4], "--counts") == 0;
  if (argc != 4 && !counts) {
    std::fprintf(stderr, "usage: floor_trace_sets <trace> <folder> <files before> [--counts]\n");
    return 2;
  }
  std::ifstream trace(argv[1]);
  std::ifstream listing(argv[3]);
  if (!trace || !listing) {
    std::fprintf(stderr, "floor_trace_sets: cannot read %s or %s\n", argv[1], argv[3]);
    return 1;
  }
  std::set<std::string> before;
  for (std::string line; std::getline(listing, line);) {
    if (!line.empty()) before.insert(line);
  }
  std::string folder = argv[2];
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const TraceSets sets = ReadTraceSets(trace, folder, before);
  std::fputs(SetLines(sets).c_str(), stdout);
  if (!counts) return 0;
  std::vector<std::pair<int, std::string>> opened;
  for (const auto& [path, times] : sets.opened_to_read) opened.emplace_back(-times, path);
  std::sort(opened.begin(), opened.end());
  for (const auto& [times, path] : opened) std::printf("opened %d %s\n", -times, path.c_str());
  std::printf("flushes %d files, %d folders; %d renames, %d unlinks\n", sets.file_flushes,
              sets.folder_flushes, sets.renames, sets.unlinks);
  return 0;
}

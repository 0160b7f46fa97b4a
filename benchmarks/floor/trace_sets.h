#pragma once

// What a process did to the files of one folder, taken from a trace of its system calls as
// `strace -f -y -s 0` writes it: the files it read, wrote, removed and the folders it made, so
// that two processes meant to leave the same files can be compared, and how often it opened each
// file for reading and flushed files and folders, to see what it repeated.

#include <istream>
#include <map>
#include <set>
#include <string>

struct TraceSets {
  // Paths relative to the folder, with '/' between names.
  // Files that were there before and that bytes were read from before any change to them.
  std::set<std::string> read;
  std::set<std::string> written;  // files there at the end that the process wrote, made or renamed
  std::set<std::string> removed;  // files there before and gone at the end
  std::set<std::string> folders;  // folders made and there at the end
  std::map<std::string, int> opened_to_read;  // every file opened for reading, how often
  int file_flushes = 0;
  int folder_flushes = 0;
  int renames = 0;
  int unlinks = 0;
};

// `folder` is an absolute path without a closing '/'; `before` lists the files under it before the
// process started, relative to it. Calls that failed change nothing; paths outside the folder are
// left out. Relative paths are taken from the working folder the trace shows for the process
// (AT_FDCWD with its path), or from `folder` before it shows one.
TraceSets ReadTraceSets(std::istream& trace, const std::string& folder,
                        const std::set<std::string>& before);

// The sets as lines "read <path>", "write <path>", "remove <path>", "folder <path>", sorted,
// which two processes that did the same to the folder print alike.
std::string SetLines(const TraceSets& sets);

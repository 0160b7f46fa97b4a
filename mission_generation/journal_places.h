#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parts of a whole host path spelled plainly: "/" before each part, none of them empty, "."
// or "..", and at most a closing "/" after the last. None for any other spelling, which takes the
// general path arithmetic (std::filesystem) to be read right.
std::optional<std::vector<std::string_view>> PlainPathParts(std::string_view path);

// Where the files a unit's record names lie now. The record lies in a folder of the campaign it
// covers (the folder that holds it) and names each file relative to that folder, beside the place
// the folder had when the record was written. When the folder is found elsewhere now (renamed,
// moved, or in a copy of its program folder), the two places end in the same parts
// (".../campaign/Okinawa45" then and now) and differ in the folder above those parts:
// - what lies in the first of the shared parts, or below it, went with the record and is looked
//   for where the record is now;
// - what lies outside the folder above the shared parts stayed where it was;
// - what lies in that folder itself (renamed, moved or copied, or left behind when the shared
//   parts moved out of it) is looked for where the record is now when it is there, and where it
//   was otherwise; when one of the folder's two places holds the other, the shared parts moved
//   within it, and it stayed where it was.
// The program folder of the unit (its settings and the campaigns' backups lie there) is placed as
// one folder, whether or not it holds the record: when it is gone from where it was, what lay in
// it is looked for where the record's folder took it, or else in the program folder running now.
// A path is a host path (ResolvePath's, "/" between its parts); a folder ends in "/".
class JournalPlaces {
 public:
  JournalPlaces(std::string held_then, std::string held_now);
  // The same with the unit's program folder then (none in a record of an older program) and the
  // one running now.
  JournalPlaces(std::string held_then, std::string held_now, const std::string& program_then,
                const std::string& program_running);

  // The name under which a record in `holder` names `path`: relative to the holder ("../x"), or
  // the whole path when there is none (another drive).
  static std::string RecordedName(const std::string& holder, const std::string& path);

  // The place now of a file or folder the record names (RecordedName); a whole path stays.
  std::string Now(const std::string& recorded) const;
  // The place now of what lay at `path_then` when the record was written.
  std::string NowOfPathThen(const std::string& path_then) const;
  // Whether the holder, or the program folder, is found elsewhere than it was.
  bool Moved() const { return moved_ || program_moved_; }
  const std::string& HeldThen() const { return held_then_; }

 private:
  // Where a path the record names relative to the holder is, by the holder's move alone.
  std::string PlacedWithHolder(const std::filesystem::path& relative) const;

  std::string held_then_;
  std::string held_now_;
  bool moved_ = false;
  bool program_moved_ = false;
  std::string program_then_;  // folders, ending in "/"
  std::string program_now_;
  int common_tail_ = 0;        // the parts the two places of the holder end in alike
  bool roots_nested_ = false;  // the folders above those parts, then and now, lie one in the other
};

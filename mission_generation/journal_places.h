#pragma once

#include <string>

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
// A path is a host path (ResolvePath's, "/" between its parts); a folder ends in "/".
class JournalPlaces {
 public:
  JournalPlaces(std::string held_then, std::string held_now);

  // The name under which a record in `holder` names `path`: relative to the holder ("../x"), or
  // the whole path when there is none (another drive).
  static std::string RecordedName(const std::string& holder, const std::string& path);

  // The place now of a file or folder the record names (RecordedName); a whole path stays.
  std::string Now(const std::string& recorded) const;
  // The place now of what lay at `path_then` when the record was written.
  std::string NowOfPathThen(const std::string& path_then) const;
  // Whether the holder is found elsewhere than it was.
  bool Moved() const { return moved_; }
  const std::string& HeldThen() const { return held_then_; }

 private:
  std::string held_then_;
  std::string held_now_;
  bool moved_ = false;
  int common_tail_ = 0;        // the parts the two places of the holder end in alike
  bool roots_nested_ = false;  // the folders above those parts, then and now, lie one in the other
};

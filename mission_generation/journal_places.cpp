#include "mission_generation/journal_places.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file_system.h"

namespace {

namespace fs = std::filesystem;

// The parts of a path, without the empty one a closing "/" gives.
std::vector<std::string> Parts(const std::string& path) {
  std::vector<std::string> parts;
  for (const fs::path& part : PathFromText(path).lexically_normal()) {
    if (!part.empty()) parts.push_back(GenericTextOfPath(part));
  }
  return parts;
}

int CommonTail(const std::string& first, const std::string& second) {
  const std::vector<std::string> a = Parts(first);
  const std::vector<std::string> b = Parts(second);
  int common = 0;
  while (common < static_cast<int>(a.size()) && common < static_cast<int>(b.size()) &&
         a[a.size() - 1 - common] == b[b.size() - 1 - common]) {
    ++common;
  }
  return common;
}

// How many folders up from the holder the relative name climbs before it goes down.
int StepsUp(const fs::path& relative) {
  int steps = 0;
  for (const fs::path& part : relative) {
    if (part != "..") break;
    ++steps;
  }
  return steps;
}

// `base` + `relative`, with the closing "/" of a folder kept.
std::string Joined(const std::string& base, const fs::path& relative) {
  std::string joined = GenericTextOfPath((PathFromText(base) / relative).lexically_normal());
  const std::string text = GenericTextOfPath(relative);
  if (!text.empty() && text.back() == '/' && (joined.empty() || joined.back() != '/')) {
    joined += '/';
  }
  return joined;
}

// A folder's path without its closing "/", which would count as one more part.
fs::path Folder(const std::string& folder) {
  fs::path path = PathFromText(folder).lexically_normal();
  return path.has_filename() ? path : path.parent_path();
}

bool PathExists(const std::string& path) {
  return FileExists(path) || DirectoryExists(path);
}

// The path without its last `count` parts.
fs::path WithoutTail(const std::string& path, int count) {
  fs::path head = Folder(path);
  for (int i = 0; i < count; ++i) head = head.parent_path();
  return head;
}

// Whether one folder lies in the other, or they are one.
bool Nested(const fs::path& first, const fs::path& second) {
  const auto [a, b] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
  return a == first.end() || b == second.end();
}

// The part of `path` below `folder` ("" for the folder itself); none when it lies elsewhere.
std::optional<fs::path> PartBelow(const std::string& folder, const std::string& path) {
  const fs::path relative =
      PathFromText(path).lexically_normal().lexically_relative(Folder(folder));
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  if (relative == ".") return fs::path();
  return relative;
}

// The relative name of `path` from the folder `holder` as lexically_relative gives it of the two
// normalized, made on the text where both are plain (PlainPathParts): most of a pass's journal
// lines name one, and the general way costs many times more.
std::optional<std::string> PlainRelativeName(std::string_view holder, std::string_view path) {
  const std::optional<std::vector<std::string_view>> from = PlainPathParts(holder);
  const std::optional<std::vector<std::string_view>> to = PlainPathParts(path);
  if (!from || !to) return std::nullopt;
  size_t common = 0;
  while (common < from->size() && common < to->size() && (*from)[common] == (*to)[common]) {
    ++common;
  }
  if (common == from->size() && common == to->size()) return ".";
  std::string name;
  for (size_t up = common; up < from->size(); ++up) name += "../";
  for (size_t down = common; down < to->size(); ++down) {
    name += (*to)[down];
    name += '/';
  }
  if (path.back() != '/') name.pop_back();
  return name;
}

}  // namespace

std::optional<std::vector<std::string_view>> PlainPathParts(std::string_view path) {
  if (path.size() < 2 || path.front() != '/' || path.find('\\') != std::string_view::npos) {
    return std::nullopt;
  }
  std::vector<std::string_view> parts;
  for (size_t start = 1; start < path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

JournalPlaces::JournalPlaces(std::string held_then, std::string held_now,
                             const std::string& program_then, const std::string& program_running)
    : JournalPlaces(std::move(held_then), std::move(held_now)) {
  if (program_then.empty()) return;
  // Where the holder's move took the program folder, when it is there; else where it was; else,
  // when it is gone from there too, the one running now.
  std::string program_now = NowOfPathThen(program_then);
  if (!DirectoryExists(program_now)) program_now = program_then;
  if (!DirectoryExists(program_now) && DirectoryExists(program_running)) {
    program_now = program_running;
  }
  if (Folder(program_now) == Folder(program_then)) return;
  program_moved_ = true;
  program_then_ = program_then;
  program_now_ = program_now;
}

JournalPlaces::JournalPlaces(std::string held_then, std::string held_now)
    : held_then_(std::move(held_then)), held_now_(std::move(held_now)) {
  if (held_then_.empty()) held_then_ = held_now_;
  moved_ =
      PathFromText(held_then_).lexically_normal() != PathFromText(held_now_).lexically_normal();
  if (!moved_) return;
  common_tail_ = CommonTail(held_then_, held_now_);
  roots_nested_ =
      Nested(WithoutTail(held_then_, common_tail_), WithoutTail(held_now_, common_tail_));
}

std::string JournalPlaces::RecordedName(const std::string& holder, const std::string& path) {
  std::string name;
  if (std::optional<std::string> plain = PlainRelativeName(holder, path)) {
    name = std::move(*plain);
  } else {
    const fs::path relative =
        PathFromText(path).lexically_normal().lexically_relative(Folder(holder));
    if (relative.empty()) return path;
    name = GenericTextOfPath(relative);
  }
  if (name == ".") name.clear();
  if (!path.empty() && path.back() == '/' && (name.empty() || name.back() != '/')) name += '/';
  if (name == "/") name = "./";
  return name;
}

std::string JournalPlaces::Now(const std::string& recorded) const {
  const fs::path relative = PathFromText(recorded);
  const bool whole = relative.is_absolute() || relative.has_root_name();
  const std::string placed = whole ? recorded : PlacedWithHolder(relative);
  // What lies in the holder went with the record, wherever the program folder is.
  if (!program_moved_ || (!whole && StepsUp(relative.lexically_normal()) == 0)) return placed;
  const std::optional<fs::path> below =
      PartBelow(program_then_, whole ? recorded : Joined(held_then_, relative));
  return below ? Joined(program_now_, *below) : placed;
}

std::string JournalPlaces::PlacedWithHolder(const fs::path& relative) const {
  const std::string now = Joined(held_now_, relative);
  if (!moved_) return now;
  const int steps = StepsUp(relative.lexically_normal());
  // The folder holding the record, and what is in it, is where the record is.
  if (steps < common_tail_ || steps == 0) return now;
  const std::string then = Joined(held_then_, relative);
  if (steps > common_tail_ || roots_nested_) return then;
  // In the folder above the shared parts: where it is found now, as after that folder was
  // renamed or copied, or else where it was.
  return PathExists(now) ? now : then;
}

std::string JournalPlaces::NowOfPathThen(const std::string& path_then) const {
  return Now(RecordedName(held_then_, path_then));
}

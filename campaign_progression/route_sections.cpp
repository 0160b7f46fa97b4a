/*
 * Parses a map's route file into sections "[A to B]" with their points, indexes the sections by
 * each end, and caches parsed files. FindHeaders marks every line holding a '['. Read turns each
 * header and the lines up to the next one into a section whose points are views into the kept
 * lines. Two EndIndex objects then order section numbers by start and by end place. Bad headers
 * and points are kept as problems and logged with the path on each use. RouteFiles picks a
 * network's file by extension, remembers a missing one, and takes present ones from the form's
 * RouteFileCache.
 */
#include "campaign_progression/route_sections.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/plain_coordinate.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/text_file.h"

namespace {

// Values longer than this are cut.
constexpr size_t kValueLimit = 99;
// [Errors] lines for a missing railway or sea route file.
constexpr int kRailFileMissing = 3;
constexpr int kSeaFileMissing = 4;

// A '[' anywhere makes a header, even one ReadHeader rejects; its following lines then belong to
// no section.
bool IsHeader(std::string_view line) {
  return line.find('[') != std::string_view::npos;
}

bool ReadHeader(std::string_view line, RouteSection& section) {
  const std::string_view text = TrimView(line);
  const size_t open = text.find('[');
  const size_t to = text.find(" to ", open);
  // Needs a '[', a " to " after it and a final ']'. "[Berlin to Moscow]" (18 characters) has open
  // 0 and to 7, giving from = 6 characters from 1, "Berlin", and to = 18 - 7 - 5 = 6 characters
  // from 11, "Moscow".
  if (open == std::string_view::npos || to == std::string_view::npos || !EndsWith(text, "]")) {
    return false;
  }
  section.from = TrimView(text.substr(open + 1, to - open - 1));
  section.to = TrimView(text.substr(to + 4, text.size() - to - 5));
  return !section.from.empty() && !section.to.empty();
}

// The first three blank-separated values of a trimmed line, each cut to kValueLimit
// characters; fewer when the line holds fewer.
int FirstValues(std::string_view line, std::string_view (&values)[3]) {
  int count = 0;
  size_t at = 0;
  // Only spaces separate values; a tab stays inside a value.
  while (count < 3 && (at = line.find_first_not_of(' ', at)) != std::string_view::npos) {
    // The last value runs to the line's end when no space follows it.
    const size_t end = std::min(line.find(' ', at), line.size());
    values[count++] = line.substr(at, std::min(end - at, kValueLimit));
    at = end;
  }
  return count;
}

// Whether a trimmed line is a point in the shape route files nearly always write: x and y plain
// coordinates (plain_coordinate.h) and a third value after them. Such a line is a point without
// a closer look, as FirstValues and ReadWholeMetreNumber would find; any other line is judged
// value by value.
bool IsPlainPoint(std::string_view line) {
  long long metres = 0;
  size_t point = 0;
  // The fast path takes only two plain coordinates followed by a non-blank third value; anything
  // else falls to the value-by-value checks in ReadPoint.
  if (!ReadPlainCoordinate(line, 0, metres, point)) return false;
  size_t at = line.find(' ', point);
  if (at == std::string_view::npos) return false;
  at = line.find_first_not_of(' ', at);
  if (at == std::string_view::npos || !ReadPlainCoordinate(line, at, metres, point)) return false;
  at = line.find(' ', point);
  return at != std::string_view::npos && line.find_first_not_of(' ', at) != std::string_view::npos;
}

// The point of a line, or the reason it is none.
bool ReadPoint(std::string_view line, RoutePoint& point, std::string& problem) {
  if (IsPlainPoint(line)) {
    point = RoutePoint(line);
    return true;
  }
  std::string_view values[3];
  // A height is required but never read as a number here.
  if (FirstValues(line, values) < 3) {
    problem = "a point needs x, y and height";
    return false;
  }
  try {
    // Only x and y must read as whole-metre numbers; a ConversionError becomes the problem text.
    ReadWholeMetreNumber(values[0]);
    ReadWholeMetreNumber(values[1]);
  } catch (const ConversionError& error) {
    problem = error.what();
    return false;
  }
  // The point keeps a view of the trimmed line, which lies in the kept file lines.
  point = RoutePoint(line);
  return true;
}

// The first eight characters of a name as a number, a character past its end counting as 0:
// names whose numbers differ are ordered as their numbers are; names whose numbers are equal
// must be compared as texts.
std::uint64_t OrderKey(std::string_view name) {
  // Big-endian over eight bytes: "Ab" gives 0x4162000000000000. Zero padding puts "Ab" before
  // "Abc", as text comparison does, so unequal keys order names as their texts do.
  constexpr size_t kKeyCharacters = sizeof(std::uint64_t);
  std::uint64_t key = 0;
  for (size_t k = 0; k < kKeyCharacters; ++k) {
    key <<= 8;
    if (k < name.size()) key |= static_cast<unsigned char>(name[k]);
  }
  return key;
}

}  // namespace

RoutePoint::Values RoutePoint::Read() const {
  std::string_view values[3];
  // Splits the line again on every call; nothing read is stored.
  FirstValues(line_, values);
  return Values{values[0], values[1], values[2]};
}

RouteSections::RouteSections(TMainForm& form, const std::string& path)
    : RouteSections(form.FileReads.Lines(path)) {
  // Problems are logged once the delegated constructor has parsed the lines.
  LogProblems(form, path);
}

RouteSections::RouteSections(std::shared_ptr<const TextLines> lines) : lines_(std::move(lines)) {
  Read();
  // Built only after sections_ is complete: each index keeps a pointer to this vector, which must
  // not change afterwards.
  from_.Build(sections_, &RouteSection::from);
  to_.Build(sections_, &RouteSection::to);
}

void RouteSections::Read() {
  FindHeaders();
  const TextLines& lines = *lines_;
  sections_.reserve(header_lines_.size());
  // Every line that is no header can give at most one point, so this room is never outgrown and no
  // span moves.
  points_.reserve(lines.size() - header_lines_.size());
  // Problem texts number lines from 1.
  const auto where = [](size_t n) { return "line " + IntToStr(n + 1); };
  for (size_t h = 0; h < header_lines_.size(); ++h) {
    const size_t header = static_cast<size_t>(header_lines_[h]);
    const std::string_view header_line = lines[header];
    RouteSection section;
    // A rejected header drops its whole section, and its point lines are never read or reported.
    if (!ReadHeader(header_line, section)) {
      problems_.push_back(where(header) + ": \"" + std::string(header_line) +
                          "\" names no route; the section is skipped.");
      continue;
    }
    const size_t first_point = points_.size();
    // A section ends at the next header line, rejected ones included, or at the end of the file.
    const size_t end =
        h + 1 < header_lines_.size() ? static_cast<size_t>(header_lines_[h + 1]) : lines.size();
    for (size_t n = header + 1; n < end; ++n) {
      const std::string_view line = lines[n];
      const std::string_view trimmed = TrimView(line);
      // Blank lines are skipped without a problem.
      if (trimmed.empty()) continue;
      RoutePoint point;
      std::string problem;
      if (ReadPoint(trimmed, point, problem)) {
        points_.push_back(point);
      } else {
        problems_.push_back(where(n) + ": \"" + std::string(line) + "\" is no route point (" +
                            problem + "); it is left out.");
      }
    }
    // The room reserved keeps every point where it is put, so a section can point at its own.
    section.points =
        std::span<const RoutePoint>(points_.data() + first_point, points_.size() - first_point);
    sections_.push_back(section);
  }
}

void RouteSections::FindHeaders() {
  const TextLines& lines = *lines_;
  for (size_t n = 0; n < lines.size(); ++n) {
    if (IsHeader(lines[n])) header_lines_.push_back(static_cast<int>(n));
  }
}

void RouteSections::LogProblems(TMainForm& form, std::string_view path) const {
  for (const std::string& problem : problems_) {
    ErrorLog(form, std::string(path) + ", " + problem);
  }
}

void RouteSections::EndIndex::Build(const std::vector<RouteSection>& sections,
                                    std::string_view RouteSection::*end) {
  sections_ = &sections;
  end_ = end;
  order_.resize(sections.size());
  // Starts in file order; the stable sort keeps sections of the same place in that order.
  std::iota(order_.begin(), order_.end(), 0);
  // Most places differ within their first eight characters: those, read once as a number, order
  // two sections without a look at their texts.
  std::vector<std::uint64_t> keys;
  keys.reserve(sections.size());
  for (const RouteSection& section : sections) keys.push_back(OrderKey(section.*end));
  std::stable_sort(order_.begin(), order_.end(), [&sections, &keys, end](int a, int b) {
    const std::uint64_t key_a = keys[static_cast<size_t>(a)];
    const std::uint64_t key_b = keys[static_cast<size_t>(b)];
    // Differing keys decide alone; equal keys need the full texts.
    if (key_a != key_b) return key_a < key_b;
    return sections[static_cast<size_t>(a)].*end < sections[static_cast<size_t>(b)].*end;
  });
}

std::span<const int> RouteSections::EndIndex::Of(std::string_view place) const {
  const auto place_of = [this](int s) -> std::string_view {
    return (*sections_)[static_cast<size_t>(s)].*end_;
  };
  // Searches with plain text comparison, which agrees with the key order; a place no section has
  // gives an empty span.
  const auto first = std::lower_bound(order_.begin(), order_.end(), place,
                                      [&](int s, std::string_view p) { return place_of(s) < p; });
  const auto last = std::upper_bound(first, order_.end(), place,
                                     [&](std::string_view p, int s) { return p < place_of(s); });
  return std::span<const int>(first, last);
}

std::shared_ptr<const RouteSections> RouteFileCache::Sections(TMainForm& form,
                                                              const std::string& path) {
  std::shared_ptr<const RouteSections> sections = Unlogged(form, path);
  // Logged on every call, even when the cache gives sections read before.
  sections->LogProblems(form, path);
  return sections;
}

std::shared_ptr<const RouteSections> RouteFileCache::Unlogged(TMainForm& form,
                                                              const std::string& path) {
  return Get(path,
             [&form, &path](std::string_view) {
               // The stamp and unchanged flag of the lines read are passed on, so the cache can
               // tell whether the file changed.
               StampedRead<TextLines> lines = form.FileReads.StampedLines(path);
               return StampedRead<RouteSections>{
                   std::make_shared<const RouteSections>(std::move(lines.value)), lines.stamp,
                   lines.unchanged};
             })
      .value;
}

RouteNetwork RouteFiles::NetworkOf(std::string_view column_type) {
  // "Train" is tested before "Ship", so a type holding both goes by rail; any other type goes by
  // road.
  if (Contains(column_type, "Train")) return RouteNetwork::kRails;
  if (Contains(column_type, "Ship")) return RouteNetwork::kSeaRoutes;
  return RouteNetwork::kRoads;
}

const RouteSections* RouteFiles::For(RouteNetwork network) {
  const int key = static_cast<int>(network);
  // Once found missing, a network is neither looked up nor reported again.
  if (missing_[key]) return nullptr;
  auto& file = files_[key];
  if (file) return file.get();
  const char* extension = network == RouteNetwork::kRoads   ? ".rds"
                          : network == RouteNetwork::kRails ? ".rls"
                                                            : ".srd";
  // An empty path means no such file was found.
  const std::string path = ExistingReferenceFile(form_, AsciiLowerCase(form_.MapName) + extension);
  if (path.empty()) {
    missing_[key] = true;
    std::string message;
    if (network == RouteNetwork::kRails) {
      // Roads have no message line of their own; the built-in text also covers an empty message.
      message = form_.Messages.Text(MessageSection::kErrors, kRailFileMissing);
    } else if (network == RouteNetwork::kSeaRoutes) {
      message = form_.Messages.Text(MessageSection::kErrors, kSeaFileMissing);
    }
    if (message.empty()) {
      message = "No route file (" + std::string(extension) + ") was found for the map " +
                form_.MapName + ". Columns cannot move.";
    }
    // Returns null if ErrorTrap returns.
    ErrorTrap(form_, message);
    return nullptr;
  }
  // Kept in files_, so later calls for this network skip the cache.
  file = form_.ParsedRouteFiles.Sections(form_, path);
  return file.get();
}

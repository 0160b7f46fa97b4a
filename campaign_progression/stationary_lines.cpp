/*
 * Reads and edits the object lines of a campaign's stationary.tavrek. Each line starts with a
 * two-character mark, and Fields cuts the mark off. The readers skip the object's name word and
 * take the class, the first character of the side, x and y as views. The string forms copy those
 * views into owned strings. SwitchOn and SwitchOff rewrite only the mark and trim the fields.
 * ReadStationaryObjects takes the file from the form's read cache, counts its object lines and
 * throws when the file is missing or holds too many objects.
 */
#include "campaign_progression/stationary_lines.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_progression/location_kinds.h"
#include "platform/errors.h"
#include "platform/file_read_cache.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

// The object's fields: the line after its mark, trimmed.
std::string_view Fields(std::string_view line) {
  // The min keeps substr from throwing on a line shorter than the mark; a line of just "X" gives
  // empty fields.
  return TrimView(line.substr(std::min<size_t>(2, line.size())));
}

void ReplaceMark(std::string_view mark, std::string& line) {
  const std::string_view fields = Fields(line);
  if (fields.empty()) {
    line.assign(mark);
    return;
  }
  // fields views into line, so the pointer difference is the offset where the trimmed fields
  // begin.
  const size_t start = static_cast<size_t>(fields.data() - line.data());
  // The trailing blanks go first, while start is still valid; the replace below shifts everything
  // after it.
  line.erase(start + fields.size());
  // Example: "X   a b  " has fields "a b" at offset 4; the erase leaves "X   a b", and the replace
  // with "  " gives "  a b".
  line.replace(0, start, mark);
}

// The word starting at or after `at`, which moves past it. The blanks before it are few: they
// are stepped over one by one.
std::string_view NextWord(std::string_view text, size_t& at) {
  const size_t size = text.size();
  size_t start = at;
  while (start < size && text[start] == ' ') ++start;
  // With no blank left, find gives npos and the min clamps it to size, so the last word runs to
  // the end.
  const size_t end = std::min(text.find(' ', start), size);
  at = end;
  return text.substr(start, end - start);
}

// The supply trucks are "Stationary$" followed by one of these names and a blank.
constexpr std::string_view kStationary = "Stationary$";
// Each name ends in a blank, so "OpelBlitz6700A " does not match the fuel truck
// "OpelBlitz6700A_fuel".
constexpr std::array<std::string_view, 7> kTrucks{
    "StudebeckerTruck ", "ZIS5_PC ",      "Chevrolet_flatbed_US ", "DiamondT_US ",
    "Truck_Type94 ",     "OpelBlitz36S ", "OpelBlitz6700A "};

// The text after the word that starts at or after the start of `text`.
std::string_view AfterWord(std::string_view text) {
  const size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  const size_t end = text.find(' ', start);
  // The result begins with the blank after the word; a word with nothing after it gives an empty
  // view.
  return end == std::string_view::npos ? std::string_view() : text.substr(end);
}

}  // namespace

ObjectFieldViews ReadObjectFieldViews(std::string_view line) {
  const std::string_view text = Fields(line);
  size_t at = 0;
  ObjectFieldViews fields;
  // The first word is the object's name, which is skipped.
  NextWord(text, at);
  fields.class_name = NextWord(text, at);
  fields.side = NextWord(text, at).substr(0, 1);
  fields.x = NextWord(text, at);
  fields.y = NextWord(text, at);
  return fields;
}

namespace {

void WritePosition(const ObjectFieldViews& fields, std::string& position) {
  position.clear();
  position.reserve(fields.x.size() + 1 + fields.y.size());
  position.append(fields.x).append(" ").append(fields.y);
}

}  // namespace

ObjectFields ReadObjectFields(std::string_view line) {
  const ObjectFieldViews views = ReadObjectFieldViews(line);
  ObjectFields fields;
  fields.class_name = views.class_name;
  fields.side = views.side;
  WritePosition(views, fields.position);
  return fields;
}

void ReadObjectPosition(std::string_view line, std::string& position) {
  WritePosition(ReadObjectFieldViews(line), position);
}

std::string_view ReadObjectSideAndPosition(std::string_view line, std::string& position) {
  const ObjectFieldViews views = ReadObjectFieldViews(line);
  WritePosition(views, position);
  return views.side;
}

std::string_view ObjectSide(std::string_view line) {
  // Two words (name and class) are skipped, which gives the same side as ReadObjectFieldViews
  // without reading x and y.
  const std::string_view text = AfterWord(AfterWord(Fields(line)));
  const size_t start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string_view() : text.substr(start, 1);
}

void SwitchOn(std::string& line) {
  ReplaceMark("  ", line);
}

void SwitchOff(std::string& line) {
  ReplaceMark("X ", line);
}

bool IsSupplyTruckLine(std::string_view line) {
  // One search for the common "Stationary$", then the names at each place it was found.
  for (size_t at = line.find(kStationary); at != std::string_view::npos;
       at = line.find(kStationary, at + 1)) {
    // at plus the mark's length never passes the line's end, so this substr cannot throw.
    const std::string_view name = line.substr(at + kStationary.size());
    for (const std::string_view truck : kTrucks) {
      if (name.starts_with(truck)) return true;
    }
  }
  return false;
}

bool IsFuelCarrierLine(std::string_view line) {
  return ContainsAny(line, {"Tanker", "Wagon8", "ZIS6_fuel", "OpelBlitz6700A_fuel"});
}

StationaryObjectLines ReadStationaryObjects(TMainForm& form) {
  const std::string path = form.CampaignFolder + "stationary.tavrek";
  if (!FileExists(path)) {
    const std::string message = "No stationary.tavrek file found.";
    ErrorLog(form, message);
    throw ProgramError(message + "\r\n");
  }
  std::shared_ptr<const TextLines> text = form.FileReads.Lines(path);
  size_t count = text->empty() ? 0 : text->size() - 1;
  while (count > 0 && TrimView((*text)[count]).empty()) --count;
  if (count > static_cast<size_t>(StationaryObjectTableType::kCapacity)) {
    const std::string message = path + " holds " + IntToStr(count) + " objects, more than the " +
                                IntToStr(StationaryObjectTableType::kCapacity) +
                                " a campaign can hold; it is not checked.";
    ErrorLog(form, message);
    throw ProgramError(message);
  }
  // The shared lines move into the result, which keeps them alive for the views it hands out.
  return StationaryObjectLines(std::move(text), count);
}

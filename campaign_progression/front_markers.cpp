/*
 * Builds the mission's front marker section as one string, starting from its header, with one
 * CRLF-ended line per marker. AddLocation numbers every territory line and sends land places to
 * AddMarker, which writes "FrontMarker<number> <position> <side>". AddPatrolAreas adds both sides'
 * patrol points from fixed entries of the patrol text.
 */
#include "campaign_progression/front_markers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "campaign_data/patrol_areas.h"
#include "campaign_data/text.h"
#include "campaign_progression/location_kinds.h"
#include "platform/text_file.h"

void FrontMarkers::AddLocation(const LocationEntry& location) {
  // number_ starts at -1, so the first location takes 0, and it rises before the land test, so
  // lines of places that are not land still use up a number.
  ++number_;
  if (!IsLandLocation(location.LocationName)) return;
  const ShortText& owner = location.LocationArmy;
  if (owner != "0") {
    AddMarker(location.LocationPosition, owner);
    return;
  }
  // A contested place ("0") gets one marker per side, the second under the next number; e.g. at
  // number 4 these are FrontMarker4 with side 1 and FrontMarker5 with side 2.
  AddMarker(location.LocationPosition, "1");
  ++number_;
  AddMarker(location.LocationPosition, "2");
}

void FrontMarkers::AddMarker(std::string_view position, std::string_view side) {
  constexpr std::string_view kMarker = "  FrontMarker";
  // The line is put together on the stack and added in one go; a long one goes piece by piece.
  std::array<char, 96> line;
  char* at = std::copy(kMarker.begin(), kMarker.end(), line.data());
  // The 13-byte prefix plus the 16 bytes allowed for the number stay inside the 96-byte buffer,
  // and an int needs at most 11 characters.
  at = std::to_chars(at, at + 16, number_).ptr;
  // Counts the two blanks, both words and the line end, so they can be checked against the bytes
  // left after the number.
  const size_t rest = 1 + position.size() + 1 + side.size() + kCrLf.size();
  if (static_cast<size_t>(line.data() + line.size() - at) < rest) {
    text_.append(line.data(), at);
    text_.append(" ").append(position).append(" ").append(side).append(kCrLf);
    return;
  }
  *at++ = ' ';
  at = std::copy(position.begin(), position.end(), at);
  *at++ = ' ';
  at = std::copy(side.begin(), side.end(), at);
  at = std::copy(kCrLf.begin(), kCrLf.end(), at);
  text_.append(line.data(), at);
}

void FrontMarkers::AddPatrolAreas(const std::array<std::string, 24>& patrol_text) {
  for (int side = 1; side <= 2; ++side) {
    for (int point = 1; point <= 3; ++point) {
      // Each side's points fill a block of kPatrolEntries entries from entry 2, x then y; e.g.
      // side 2, point 3 reads entry 2 + kPatrolEntries + 4 and the one after it. An empty x skips
      // the point.
      const size_t x = static_cast<size_t>(2 + kPatrolEntries * (side - 1) + 2 * (point - 1));
      if (patrol_text[x].empty()) continue;
      text_ += "  FrontMarker9" + IntToStr(side) + IntToStr(point) + " " + Trim(patrol_text[x]) +
               ".00 " + Trim(patrol_text[x + 1]) + ".00 " + IntToStr(side);
      text_ += kCrLf;
    }
  }
}

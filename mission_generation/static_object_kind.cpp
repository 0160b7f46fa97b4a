#include "mission_generation/static_object_kind.h"

#include "campaign_data/text.h"

namespace {

// The character at `at`, or a blank outside the line.
char CharAt(std::string_view line, size_t at) {
  return at < line.size() ? line[at] : ' ';
}

// Whether `word` stands in `line` `back` characters before `mark`.
bool NameBefore(std::string_view line, size_t mark, size_t back, std::string_view word) {
  return mark >= back && StandsAt(line, mark - back, word);
}

}  // namespace

// Every name the kinds look for holds one "_" or one "$": the line is searched for those two
// characters only, and each name is checked where its mark stands, instead of reading the line
// once for every name.
int StaticObjectKind(std::string_view line) {
  bool usual = false;
  bool plane = false;
  bool ship = false;
  for (size_t mark = line.find('_'); mark != std::string_view::npos && !usual;
       mark = line.find('_', mark + 1)) {
    // Each name is looked for only when the character beside the mark is its own.
    const char next = CharAt(line, mark + 1);
    usual = (next == 'r' && StandsAt(line, mark, "_radio")) ||
            (next == 'f' && (NameBefore(line, mark, 4, "ZIS6_fuel") ||
                             NameBefore(line, mark, 14, "OpelBlitz6700A_fuel")));
  }
  for (size_t mark = line.find('$'); mark != std::string_view::npos && !usual;
       mark = line.find('$', mark + 1)) {
    const char before = mark > 0 ? line[mark - 1] : ' ';
    usual = CharAt(line, mark + 1) == 'W' && StandsAt(line, mark, "$Wagon8");
    plane = plane || (before == 'e' && NameBefore(line, mark, 5, "Plane$"));
    ship = ship || (before == 'p' && NameBefore(line, mark, 4, "Ship$"));
  }
  if (usual) return 3;
  if (plane) return 2;
  if (ship) return kShipKind;
  return 0;
}

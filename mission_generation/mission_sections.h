#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TMainForm;
class TextLines;

// Sections of the mission file taken from the campaign's and the program's files.

// BuildingsText, HousesText, RocketsText and CamerasText: each its section header and the lines
// of buildings.tavrek, houses.tavrek, rockets.tavrek or cameras.tavrek of the campaign folder
// (the file's first line, its header, is skipped). A missing file leaves the bare header; one
// that cannot be read throws FileError.
void BuildingList(TMainForm& form);

// Replaces the squadron's take-off leg by the lines airfields.tavrek holds for its home base:
// the last section whose header line contains the base name. A base named in no header, or no
// base at all, leaves the leg as it was. A missing airfields.tavrek throws FileError.
void LoadTakeoff(TMainForm& form, int squadron);
// The lines of the airfields.tavrek the take-offs come from; throws FileError when missing.
std::shared_ptr<const TextLines> AirfieldLines(TMainForm& form);

// The sections of airfields.tavrek, for a caller that places many squadrons: the file's
// headers are split out once, and the section a base takes is looked for once per base name.
class AirfieldSections {
 public:
  explicit AirfieldSections(std::shared_ptr<const TextLines> lines);

  // The body lines (after the header) of the last section whose header line contains `base`;
  // nothing when no header does.
  std::optional<std::span<const std::string_view>> Body(const std::string& base);

 private:
  struct Section {
    std::string_view header;
    size_t first_line;  // into body_lines_
    size_t line_count;
  };
  std::shared_ptr<const TextLines> lines_;
  std::vector<Section> sections_;
  std::vector<std::string_view> body_lines_;
  std::unordered_map<std::string, int> section_of_base_;  // -1: no header holds the base
};
// LoadTakeoff from sections split before.
void LoadTakeoff(TMainForm& form, int squadron, AirfieldSections& airfields);

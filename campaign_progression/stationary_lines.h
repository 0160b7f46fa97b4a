#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text_file.h"

class TMainForm;

// Lines of stationary.tavrek: a two-character mark ("X " switched off, two blanks on), then the
// game's static-object fields: name, class, side digit, x, y, heading and more.

struct ObjectFields {
  std::string class_name;
  std::string side;      // the first character of the side field
  std::string position;  // "x y"
};
ObjectFields ReadObjectFields(std::string_view line);
// The same fields as views into the line; x and y make the position.
struct ObjectFieldViews {
  std::string_view class_name;
  std::string_view side;
  std::string_view x;
  std::string_view y;
};
ObjectFieldViews ReadObjectFieldViews(std::string_view line);
// The side of ObjectFields, as a view into the line.
std::string_view ObjectSide(std::string_view line);
// The position of ObjectFields, written into `position`, whose room serves again.
void ReadObjectPosition(std::string_view line, std::string& position);
// ObjectSide and ReadObjectPosition in one read of the line.
std::string_view ReadObjectSideAndPosition(std::string_view line, std::string& position);

// Only the mark says whether an object is switched off, not an "X " elsewhere in its line.
inline bool IsInactiveLine(std::string_view line) {
  return line.size() >= 2 && line[0] == 'X' && line[1] == ' ';
}
// The line switched on or off where it is: the mark, then the object's fields trimmed. A line
// switched on and off again and again keeps its room.
void SwitchOn(std::string& line);
void SwitchOff(std::string& line);

// The parked supply trucks of both sides (they decide the reinforcement chance).
bool IsSupplyTruckLine(std::string_view line);
// Fuel trucks, tankers and fuel wagons (they decide the oil supply).
bool IsFuelCarrierLine(std::string_view line);

// The object lines of the campaign's stationary.tavrek, its header and the blank lines at its end
// left out, as views into the file's lines, which it keeps.
class StationaryObjectLines {
 public:
  StationaryObjectLines(std::shared_ptr<const TextLines> text, size_t count)
      : text_(std::move(text)), count_(count) {}
  size_t size() const { return count_; }
  std::string_view operator[](size_t n) const { return (*text_)[n + 1]; }
  const TextLines& Text() const { return *text_; }

 private:
  std::shared_ptr<const TextLines> text_;
  size_t count_;
};
// Read through the form's FileReads: within an operation that read the file already, its lines
// are not read again. A missing file is logged and throws; a file with more objects than the
// table holds is logged and throws.
StationaryObjectLines ReadStationaryObjects(TMainForm& form);

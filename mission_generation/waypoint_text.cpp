#include "mission_generation/waypoint_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "platform/errors.h"

namespace {

// Appends the decimal digits of `value`, with its sign.
void AppendNumber(std::string& text, long long value) {
  std::array<char, 24> digits{};
  const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  text.append(digits.data(), written.ptr);
}

[[noreturn]] void ThrowNotA(std::string_view what, std::string_view text) {
  throw ConversionError("'" + std::string(text) + "' is not a map " + std::string(what) + ".");
}

// The whole metres of a trimmed coordinate written as the game and the tables write them
// ("-5120.75"): a "-" only for a negative, one to nine digits, then the point; read in one pass.
// Nothing for any other text, which the general reading answers.
std::optional<long long> PlainWholeMetres(std::string_view text) {
  constexpr std::ptrdiff_t kMostDigits = 9;
  const char* at = text.data();
  const char* const end = at + text.size();
  const bool negative = at != end && *at == '-';
  if (negative) ++at;
  const char* const digits = at;
  const char* const last = digits + std::min(end - digits, kMostDigits);
  long long value = 0;
  for (; at != last; ++at) {
    const unsigned digit = static_cast<unsigned char>(*at) - unsigned{'0'};
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  if (at == digits || at == end || *at != '.') return std::nullopt;
  return negative ? -value : value;
}

// The fields of a line, one at a time: runs of characters between blanks and line ends.
class LineFields {
 public:
  explicit LineFields(std::string_view line) : line_(line) {}
  // The next field; empty once the line has no more.
  std::string_view Next() {
    while (at_ < line_.size() && IsFieldBreak(line_[at_])) ++at_;
    const size_t field = at_;
    while (at_ < line_.size() && !IsFieldBreak(line_[at_])) ++at_;
    return line_.substr(field, at_ - field);
  }

 private:
  std::string_view line_;
  size_t at_ = 0;
};

// Whether `later` tells the waypoint of `line` again: the keyword, x, y and altitude (the first
// four fields) alike, and a keyword there. The fields are read side by side up to the first that
// differs, which for most pairs of lines is the keyword or the x.
bool SamePlace(std::string_view line, std::string_view later) {
  constexpr int kPlaceFields = 4;
  LineFields fields(line);
  LineFields later_fields(later);
  for (int k = 0; k < kPlaceFields; ++k) {
    const std::string_view field = fields.Next();
    if (field != later_fields.Next()) return false;
    if (field.empty()) return k > 0;
  }
  return true;
}

// The line that starts at `start`, with its CR LF; empty when no line end follows.
std::string_view LineFrom(std::string_view text, size_t start) {
  const size_t end = text.find(kCrLf, start);
  if (end == std::string_view::npos) return {};
  return text.substr(start, end + kCrLf.size() - start);
}

}  // namespace

// Positions are read for every leg of every flight: the text is cut as views, never copied.
long long WholeMetres(std::string_view coordinate) {
  const std::string_view text = TrimView(coordinate);
  if (const std::optional<long long> metres = PlainWholeMetres(text)) return *metres;
  const size_t point = text.find('.');
  if (point == std::string_view::npos) ThrowNotA("coordinate", text);
  try {
    return StrToInt(text.substr(0, point));
  } catch (const ConversionError&) {
    ThrowNotA("coordinate", text);
  }
}

MapMetres ReadPosition(std::string_view position) {
  const std::string_view text = TrimView(position);
  const size_t blank = text.find(' ');
  if (blank == std::string_view::npos) ThrowNotA("position", text);
  return {WholeMetres(text.substr(0, blank)), WholeMetres(text.substr(blank + 1, 40))};
}

std::string LegPositionText(std::string_view leg, std::string_view keyword) {
  const size_t at = leg.find(keyword);
  if (at == std::string_view::npos) return "";
  return Trim(leg.substr(at + keyword.size(), 50));
}

MapMetres ReadLegPosition(std::string_view leg, std::string_view keyword, const std::string& what) {
  const size_t at = leg.find(keyword);
  if (at == std::string_view::npos) {
    throw ConversionError("No \"" + Trim(keyword) + "\" position in " + what + ".");
  }
  try {
    // LegPositionText's text, read where it stands.
    return ReadPosition(TrimView(leg.substr(at + keyword.size(), 50)));
  } catch (const ConversionError& error) {
    throw ConversionError(std::string(error.what()) + " (" + what + ")");
  }
}

MapMetres ReadLocationPosition(const TMainForm& form, int location, const std::string& what) {
  if (!LocationTableType::Contains(location)) {
    throw ConversionError("No target location for " + what + ".");
  }
  const PositionText& position = std::as_const(form.LocationTable)[location].LocationPosition;
  if (TrimView(position).empty()) {
    throw ConversionError("The target location of " + what + " has no position.");
  }
  try {
    return ReadPosition(position);
  } catch (const ConversionError& error) {
    throw ConversionError(std::string(error.what()) + " (target of " + what + ")");
  }
}

BaseAndTarget ReadBaseAndTarget(const TMainForm& form, int squadron) {
  const SquadronEntry& entry = form.SquadronTable[squadron];
  BaseAndTarget positions;
  positions.base = ReadLegPosition(entry.SquadronTakeOffLeg, kTakeOffKeyword, [&] {
    return "the take-off leg of " + SquadronLabel(form, squadron);
  });
  positions.target = ReadLocationPosition(form, entry.SquadronTargetLocation,
                                          [&] { return SquadronLabel(form, squadron); });
  return positions;
}

std::optional<BaseAndTarget> ReadBaseAndTargetOrLog(TMainForm& form, int squadron,
                                                    const std::string& left_out) {
  try {
    return ReadBaseAndTarget(form, squadron);
  } catch (const ConversionError& error) {
    ErrorLog(form, left_out + " left out: " + error.what());
    return std::nullopt;
  }
}

namespace {

void AppendCoordinates(std::string& text, long long x, long long y) {
  AppendNumber(text, x);
  text.append(".00 ");
  AppendNumber(text, y);
  text.append(".00");
}

}  // namespace

std::string WaypointCoordinates(long long x, long long y) {
  std::string text;
  text.reserve(32);
  AppendCoordinates(text, x, y);
  return text;
}

std::string NormFlyLine(long long x, long long y, std::string_view altitude, std::string_view speed,
                        std::string_view line_end) {
  // The line is written in place and made into a string in one piece: every leg of every flight
  // is such a line. Fields too long for the room go on in a string of their own.
  constexpr std::string_view kKeyword = "  NORMFLY ";
  constexpr std::string_view kWholeMetres = ".00 ";
  constexpr ptrdiff_t kLongestNumber = 20;  // a long long with its sign
  constexpr size_t kHeadRoom = kKeyword.size() + 2 * (kLongestNumber + kWholeMetres.size());
  std::array<char, kHeadRoom + 64> room;
  const size_t tail_size = altitude.size() + 1 + speed.size() + line_end.size();
  char* at = std::copy(kKeyword.begin(), kKeyword.end(), room.data());
  at = std::to_chars(at, at + kLongestNumber, x).ptr;
  at = std::copy(kWholeMetres.begin(), kWholeMetres.end(), at);
  at = std::to_chars(at, at + kLongestNumber, y).ptr;
  at = std::copy(kWholeMetres.begin(), kWholeMetres.end(), at);
  if (tail_size > room.size() - kHeadRoom) {
    std::string line;
    line.reserve(static_cast<size_t>(at - room.data()) + tail_size);
    line.append(room.data(), at).append(altitude).append(" ").append(speed).append(line_end);
    return line;
  }
  at = std::copy(altitude.begin(), altitude.end(), at);
  *at++ = ' ';
  at = std::copy(speed.begin(), speed.end(), at);
  at = std::copy(line_end.begin(), line_end.end(), at);
  return std::string(room.data(), at);
}

KeptWaypointLines::KeptWaypointLines(std::string_view waypoints)
    : waypoints_(waypoints), line_(LineFrom(waypoints, 0)) {}

// Each line is compared with the one after it.
std::string_view KeptWaypointLines::Next() {
  while (!line_.empty()) {
    const std::string_view line = line_;
    start_ += line.size();
    line_ = LineFrom(waypoints_, start_);
    if (line_.empty() || !SamePlace(line, line_)) return line;
  }
  return {};
}

std::string WithoutRepeatedWaypoints(std::string_view waypoints) {
  std::string kept;
  kept.reserve(waypoints.size());
  KeptWaypointLines lines(waypoints);
  for (std::string_view line = lines.Next(); !line.empty(); line = lines.Next()) kept.append(line);
  kept.append(lines.Rest());
  return kept;
}

std::string AltitudeField(long long metres) {
  std::array<char, 24> field;
  char* at = std::to_chars(field.data(), field.data() + field.size() - 2, metres).ptr;
  *at++ = '.';
  *at++ = '0';
  return std::string(field.data(), at);
}

int StaggerIndex(int squadron) {
  return squadron % kStaggerCycle;
}

std::string SquadronLabel(const TMainForm& form, int squadron) {
  const std::string name =
      SquadronTableType::Contains(squadron) ? form.SquadronTable[squadron].SquadronName.str() : "";
  return name + " [" + IntToStr(squadron) + "]";
}

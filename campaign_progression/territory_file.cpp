#include "campaign_progression/territory_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "campaign_data/text.h"
#include "platform/errors.h"

namespace {

constexpr std::string_view kAllied = "allied=";
constexpr std::string_view kAxis = "axis=";
constexpr size_t kTerritoryValueLimit = 99;
// Room on the stack for a line of either file, and the most characters a troop count takes
// ("-2147483648").
constexpr size_t kStackLine = 128;
constexpr size_t kIntDigits = 11;

// Where each key first starts in a line, npos where it is missing. Both keys end in '=', which
// few lines hold more than twice: a key's first start is where it ends at the first '=' it ends
// at, so one pass over the '='s finds both.
struct KeyStarts {
  size_t allied = std::string_view::npos;
  size_t axis = std::string_view::npos;
};

// Whether the key ends at the '=' at `equals`.
bool EndsAt(std::string_view line, size_t equals, std::string_view key) {
  return line.substr(0, equals + 1).ends_with(key);
}

KeyStarts FindKeys(std::string_view line) {
  KeyStarts starts;
  for (size_t equals = line.find('='); equals != std::string_view::npos;
       equals = line.find('=', equals + 1)) {
    if (starts.allied == std::string_view::npos && EndsAt(line, equals, kAllied)) {
      starts.allied = equals + 1 - kAllied.size();
    }
    if (starts.axis == std::string_view::npos && EndsAt(line, equals, kAxis)) {
      starts.axis = equals + 1 - kAxis.size();
    }
    if (starts.allied != std::string_view::npos && starts.axis != std::string_view::npos) break;
  }
  return starts;
}

// The text after `key` found at `at`, at most 99 characters, trimmed.
std::string_view ValueAfter(std::string_view line, size_t at, std::string_view key) {
  if (at == std::string_view::npos) {
    throw ConversionError("it has no \"" + std::string(key) + "\"");
  }
  return TrimView(line.substr(at + key.size(), kTerritoryValueLimit));
}

int Troops(std::string_view text, std::string_view key) {
  const std::optional<int> troops = TryStrToInt(text);
  if (!troops) {
    throw ConversionError("the troops after \"" + std::string(key) + "\" are not a whole number");
  }
  return *troops;
}

}  // namespace

TerritoryRecord ParseTerritoryLine(std::string_view line) {
  if (TrimView(line).empty()) throw ConversionError("it is empty");
  TerritoryRecord record;
  const size_t blank = line.find(' ');
  record.name = line.substr(0, blank);
  const std::string_view owner =
      blank == std::string_view::npos ? std::string_view() : TrimView(line.substr(blank + 1, 1));
  if (owner != "0" && owner != "1" && owner != "2") {
    throw ConversionError("its owner is not 0, 1 or 2");
  }
  record.owner = owner.front();
  const KeyStarts keys = FindKeys(line);
  const std::string_view allied = ValueAfter(line, keys.allied, kAllied);
  record.allied = Troops(TrimView(allied.substr(0, allied.find(' '))), kAllied);
  record.axis = Troops(ValueAfter(line, keys.axis, kAxis), kAxis);
  return record;
}

void AppendTerritoryLine(std::string& text, const LocationEntry& location) {
  constexpr std::string_view kAlliedTroops = " allied=";
  constexpr std::string_view kAxisTroops = " axis=";
  const std::string_view name = location.LocationName;
  const std::string_view army = location.LocationArmy;
  std::array<char, kIntDigits> allied_digits;
  std::array<char, kIntDigits> axis_digits;
  const std::string_view allied(
      allied_digits.data(),
      std::to_chars(allied_digits.begin(), allied_digits.end(), location.TerritoryStrength[1]).ptr);
  const std::string_view axis(
      axis_digits.data(),
      std::to_chars(axis_digits.begin(), axis_digits.end(), location.TerritoryStrength[2]).ptr);
  // The line is put together on the stack and added in one go; a long one goes piece by piece.
  std::array<char, kStackLine> line;
  if (name.size() + 1 + army.size() + kAlliedTroops.size() + allied.size() + kAxisTroops.size() +
          axis.size() >
      line.size()) {
    text.append(name);
    text += ' ';
    text.append(army).append(kAlliedTroops).append(allied).append(kAxisTroops).append(axis);
    return;
  }
  char* at = std::copy(name.begin(), name.end(), line.data());
  *at++ = ' ';
  at = std::copy(army.begin(), army.end(), at);
  at = std::copy(kAlliedTroops.begin(), kAlliedTroops.end(), at);
  at = std::copy(allied.begin(), allied.end(), at);
  at = std::copy(kAxisTroops.begin(), kAxisTroops.end(), at);
  at = std::copy(axis.begin(), axis.end(), at);
  text.append(line.data(), at);
}

void AppendLocationsLine(std::string& text, const LocationEntry& location) {
  const std::string_view name = location.LocationName;
  const std::string_view army = location.LocationArmy;
  const std::string_view position = location.LocationPosition;
  std::array<char, kStackLine> line;
  if (name.size() + 1 + army.size() + 1 + position.size() > line.size()) {
    text.append(name);
    text += ' ';
    text.append(army);
    text += ' ';
    text.append(position);
    return;
  }
  char* at = std::copy(name.begin(), name.end(), line.data());
  *at++ = ' ';
  at = std::copy(army.begin(), army.end(), at);
  *at++ = ' ';
  at = std::copy(position.begin(), position.end(), at);
  text.append(line.data(), at);
}

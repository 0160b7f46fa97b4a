#include "campaign_progression/territory_file.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "campaign_data/text.h"
#include "platform/errors.h"

namespace {

constexpr std::string_view kAllied = "allied=";
constexpr std::string_view kAxis = "axis=";
constexpr size_t kTerritoryValueLimit = 99;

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

// As IntToStr writes it, without a text of its own.
void AppendValue(std::string& text, int value) {
  std::array<char, 16> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  text.append(digits.data(), end);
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
  text.append(location.LocationName).append(" ").append(location.LocationArmy);
  AppendValue(text.append(" allied="), location.TerritoryStrength[1]);
  AppendValue(text.append(" axis="), location.TerritoryStrength[2]);
}

void AppendLocationsLine(std::string& text, const LocationEntry& location) {
  text.append(location.LocationName).append(" ").append(location.LocationArmy);
  text.append(" ").append(location.LocationPosition);
}

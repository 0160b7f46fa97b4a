#include "mission_generation/flight_performance.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/aircraft_classes.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_generation/squadron_traits.h"
#include "platform/ascii.h"
#include "platform/errors.h"

using namespace std::string_view_literals;

namespace {

constexpr int kFailedAltitude = 3000;
// A type without a transit altitude of its own on a side whose box says "Default" would fly
// at sea level; it cruises at the same altitude as a squadron whose settings cannot be read.
constexpr int kUnsetAltitude = 3000;
constexpr int kParatroopAltitude = 1000;
constexpr int kSecondPayloadAltitude = 1000;
constexpr int kGliderAltitude = 500;
const char kDefaultSpeed[] = "300.00";
const char kFailedSpeed[] = "350.00";

bool IsDefaultOrRandom(const std::string& text) {
  return text == "Default"sv || text == "Random"sv;
}

// "3500 Meters" holds 3500: the value is in the first four characters. Four digits, as the
// tables write altitudes, are read in place.
int AltitudeValue(const std::string& text) {
  if (text.size() >= 4 && IsDigit(text[0]) && IsDigit(text[1]) && IsDigit(text[2]) &&
      IsDigit(text[3])) {
    return (text[0] - '0') * 1000 + (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
  }
  return StrToInt(TrimView(std::string_view(text).substr(0, 4)));
}

// Whether `c` is the lower-case ASCII letter `letter` in either case: setting the case bit
// lower-cases exactly the upper-case letter of it.
bool MatchesLetterAnyCase(char c, char letter) {
  return (static_cast<unsigned char>(c) | 0x20) == static_cast<unsigned char>(letter);
}

// Whether the text holds `part`, lower-case ASCII letters, in any letter case.
bool HoldsLowerCaseWord(std::string_view text, std::string_view part) {
  if (part.size() > text.size()) return false;
  for (size_t start = 0; start + part.size() <= text.size(); ++start) {
    size_t k = 0;
    while (k < part.size() && MatchesLetterAnyCase(text[start + k], part[k])) ++k;
    if (k == part.size()) return true;
  }
  return false;
}

// The altitude the side's box gives the squadron, or `altitude` when the box says "Default".
int SideBoxAltitude(const TMainForm& form, const TComboBox& box, int altitude) {
  if (box.Text == "Random"sv) return form.RandomTransitAltitude;
  if (box.Text != "Default"sv) return AltitudeValue(box.Text);
  return altitude;
}

int PlayerBoxAltitude(const TMainForm& form, const SquadronEntry& squadron, int altitude) {
  const std::string& box = form.TransitAltBox.Text;
  if (box == "Random"sv) {
    if (squadron.SquadronArmy == "1"sv) return form.RandomTransitAltitude;
    if (squadron.SquadronArmy == "2"sv) return form.AxisPlayerRandomAltitude;
    return altitude;
  }
  if (Trim(box) == "Default"sv) {
    return IsDefaultOrRandom(squadron.TypeTransitAlt.str())
               ? altitude
               : AltitudeValue(squadron.TypeTransitAlt.str());
  }
  return AltitudeValue(box);
}

int CruiseAltitude(const TMainForm& form, int index) {
  const SquadronEntry& squadron = form.SquadronTable[index];
  int altitude = 0;
  if (!IsDefaultOrRandom(squadron.TypeTransitAlt.str())) {
    altitude = AltitudeValue(squadron.TypeTransitAlt.str());
  }
  if (Is(squadron.SquadronArmy, '2')) altitude = SideBoxAltitude(form, form.GAltitudeBox, altitude);
  if (Is(squadron.SquadronArmy, '1')) altitude = SideBoxAltitude(form, form.RAltitudeBox, altitude);

  const TinyText& weapons = squadron.SquadronWeapons;
  if (HoldsLowerCaseWord(weapons, "para")) altitude = kParatroopAltitude;
  if (weapons == squadron.TypePayload2 &&
      (Is(squadron.SquadronRole, '1') || Is(squadron.SquadronRole, '4'))) {
    altitude = kSecondPayloadAltitude;
  }
  if (Contains(weapons, "glider")) altitude = kGliderAltitude;

  if (index == 0) altitude = PlayerBoxAltitude(form, squadron, altitude);
  return altitude > 0 ? altitude : kUnsetAltitude;
}

// The speed text with its first "kph" taken out, trimmed. Every flight asks for its speed
// several times: a text on one line, as speeds are, is cut in place and copied once.
std::string WithoutUnit(const std::string& speed) {
  constexpr std::string_view kUnit = "kph";
  const std::string_view text(speed);
  const bool one_line =
      std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
  if (!one_line) return Trim(ReplaceTextProcedure(speed, std::string(kUnit), ""));
  const size_t unit = text.find(kUnit);
  if (unit == std::string_view::npos) return Trim(text);
  const std::string_view before = text.substr(0, unit);
  const std::string_view after = text.substr(unit + kUnit.size());
  if (TrimView(after).empty()) return Trim(before);
  return Trim(std::string(before).append(after));
}

// The text SpeedText reads the speed from: the player's box, the type's speed, or none for the
// default speed.
const std::string* ChosenSpeedText(const std::string& type_speed, const TComboBox& player_box,
                                   int index) {
  if (index == 0 && player_box.Text != "Default"sv) return &player_box.Text;
  if (type_speed != "Default"sv) return &type_speed;
  return nullptr;
}

// The speed text of the type, replaced for the player's squadron by the player's box; the
// unit "kph" is dropped.
std::string SpeedText(const std::string& type_speed, const TComboBox& player_box, int index) {
  const std::string* text = ChosenSpeedText(type_speed, player_box, index);
  return text != nullptr ? WithoutUnit(*text) : std::string(kDefaultSpeed);
}

// WithoutUnit of the chosen text as a view into it, where taking the unit out cuts no piece
// from its middle: a text of one line with nothing but blanks after its unit, as the speeds of
// the tables are. Empty when the cut needs a copy.
std::optional<std::string_view> SpeedTextInPlace(std::string_view text) {
  constexpr std::string_view kUnit = "kph";
  if (std::any_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; })) {
    return std::nullopt;
  }
  const size_t unit = text.find(kUnit);
  if (unit == std::string_view::npos) return TrimView(text);
  if (!TrimView(text.substr(unit + kUnit.size())).empty()) return std::nullopt;
  return TrimView(text.substr(0, unit));
}

// The callers read the whole km/h before the decimal point; a flight needs some speed.
bool HasPositiveWholeSpeed(std::string_view text) {
  const int whole = StrToIntDef(text.substr(0, text.find('.')), 0);
  return whole > 0;
}

void LogSpeedFailure(TMainForm& form, int index, const char* failure_log_start) {
  ErrorLog(form, std::string(failure_log_start) + form.SquadronTable[index].SquadronName + " [" +
                     IntToStr(index) + "] failed.");
}

// The speed of a text written as the tables write speeds, "350.00 kph" or "350.00": a whole
// number of one to nine digits without a leading zero (so above zero and an int), a ".", digits,
// then at most blanks, the unit and blanks. Empty for any other text, which the general reading
// answers; for these it gives the same speed.
std::optional<std::string_view> PlainSpeed(std::string_view text) {
  constexpr size_t kMostWholeDigits = 9;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* at = begin;
  if (at == end || *at < '1' || *at > '9') return std::nullopt;
  while (at != end && IsDigit(*at)) ++at;
  if (at == end || *at != '.' || static_cast<size_t>(at - begin) > kMostWholeDigits) {
    return std::nullopt;
  }
  ++at;
  while (at != end && IsDigit(*at)) ++at;
  const size_t speed_size = static_cast<size_t>(at - begin);
  while (at != end && *at == ' ') ++at;
  if (end - at >= 3 && at[0] == 'k' && at[1] == 'p' && at[2] == 'h') at += 3;
  while (at != end && *at == ' ') ++at;
  if (at != end) return std::nullopt;
  return std::string_view(begin, speed_size);
}

// The speed of the type's text or the player's box, checked: a flight asks for its speeds many
// times, and a good speed of one line is copied once, from its text.
std::string CheckedSpeed(TMainForm& form, int index, const std::string& type_speed,
                         const TComboBox& player_box, const char* failure_log_start) {
  const std::string* text = ChosenSpeedText(type_speed, player_box, index);
  if (text == nullptr) return kDefaultSpeed;
  if (const std::optional<std::string_view> speed = PlainSpeed(*text)) return std::string(*speed);
  if (const std::optional<std::string_view> speed = SpeedTextInPlace(*text)) {
    if (HasPositiveWholeSpeed(*speed)) return std::string(*speed);
  }
  const std::string speed = WithoutUnit(*text);
  if (HasPositiveWholeSpeed(speed)) return speed;
  LogSpeedFailure(form, index, failure_log_start);
  return kFailedSpeed;
}

const char kCruiseSpeedLogStart[] = "Speed Set for ";

}  // namespace

int AltitudeSet(TMainForm& form, int squadron) {
  try {
    return CruiseAltitude(form, squadron);
  } catch (const ConversionError&) {
    ErrorLog(form, "Altitude Set for " + form.SquadronTable[squadron].SquadronName + " [" +
                       IntToStr(squadron) + "] failed.");
    return kFailedAltitude;
  }
}

bool HasCruiseAltitude(const TMainForm& form, int squadron) {
  try {
    CruiseAltitude(form, squadron);
    return true;
  } catch (const ConversionError&) {
    return false;
  }
}

std::string SetSpeed(TMainForm& form, int squadron) {
  return CheckedSpeed(form, squadron, form.SquadronTable[squadron].TypeCruiseSpeed.str(),
                      form.CruiseBox, kCruiseSpeedLogStart);
}

std::string SetIngressSpeed(TMainForm& form, int squadron) {
  return CheckedSpeed(form, squadron, form.SquadronTable[squadron].TypeIngressSpeed.str(),
                      form.IngressBox, "Ingress Speed Set for ");
}

std::string PayloadType(TMainForm& form, int squadron) {
  return PayloadCategories().Of(form, squadron);
}

namespace {

// The aircraft type allpayloads.tavrek files a squadron's class under.
std::string PayloadTypeKey(const std::string& squadron_class) {
  constexpr size_t kTypeColumn = 11;
  if (squadron_class.size() < kTypeColumn) return std::string();
  return std::string(TrimView(std::string_view(squadron_class).substr(kTypeColumn - 1)));
}

}  // namespace

std::string PayloadCategory(const std::vector<AllPayloadsLine>& lines,
                            const std::string& squadron_class, const std::string& weapons) {
  const std::string type = PayloadTypeKey(squadron_class);
  const std::string loadout = Trim(weapons);
  std::string category = "X";
  for (const AllPayloadsLine& line : lines) {
    if (line.ClassName.empty() || line.ClassName != type) continue;
    if (Trim(line.Loadout) == loadout) category = line.Category;
  }
  return category;
}

bool HasCruiseSpeed(const TMainForm& form, int squadron) {
  // A string of its own: the chosen text may be this one, and must outlive the call.
  const std::string type_speed = form.SquadronTable[squadron].TypeCruiseSpeed.str();
  const std::string* text = ChosenSpeedText(type_speed, form.CruiseBox, squadron);
  if (text == nullptr || PlainSpeed(*text)) return true;
  return HasPositiveWholeSpeed(WithoutUnit(*text));
}

const std::string& CruiseSpeeds::Of(TMainForm& form, int squadron) {
  const auto index = static_cast<size_t>(squadron);
  if (answers_.size() <= index) answers_.resize(index + 1);
  std::optional<Answer>& answer = answers_[index];
  if (!answer) {
    const std::string speed =
        SpeedText(form.SquadronTable[squadron].TypeCruiseSpeed.str(), form.CruiseBox, squadron);
    const bool failed = !HasPositiveWholeSpeed(speed);
    answer = Answer{failed ? std::string(kFailedSpeed) : speed, failed};
  }
  if (answer->failed) LogSpeedFailure(form, squadron, kCruiseSpeedLogStart);
  return answer->speed;
}

std::string PayloadCategories::Of(TMainForm& form, int squadron) {
  if (!by_type_) {
    const std::optional<std::vector<AllPayloadsLine>> lines = ReadAllPayloads(form);
    by_type_.emplace();
    if (lines) *by_type_ = Group(*lines);
  }
  if (!*by_type_) return "X";
  const SquadronEntry& entry = std::as_const(form.SquadronTable)[squadron];
  const auto found = (*by_type_)->find(PayloadTypeKey(entry.SquadronClass.str()));
  if (found == (*by_type_)->end()) return "X";
  const std::string_view weapons = TrimView(entry.SquadronWeapons);
  std::string category = "X";
  for (const Loadout& loadout : found->second) {
    if (loadout.weapons == weapons) category = loadout.category;
  }
  return category;
}

// A line without a type names none: no squadron's type is looked up in it.
PayloadCategories::ByType PayloadCategories::Group(const std::vector<AllPayloadsLine>& lines) {
  ByType by_type;
  for (const AllPayloadsLine& line : lines) {
    if (line.ClassName.empty()) continue;
    by_type[line.ClassName].push_back({Trim(line.Loadout), line.Category});
  }
  return by_type;
}

#include "campaign_progression/stationary_check.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/map_routes.h"
#include "campaign_data/run_log.h"
#include "campaign_data/table_lookups.h"
#include "campaign_data/text.h"
#include "campaign_progression/campaign_end.h"
#include "campaign_progression/column_places.h"
#include "campaign_progression/location_kinds.h"
#include "campaign_progression/place_index.h"
#include "campaign_progression/stationary_lines.h"
#include "campaign_progression/transports.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

using namespace std::string_view_literals;

namespace {

constexpr int kNoFrontCentreError = 0;

// What the check needs of the campaign, looked up once.
class CheckContext {
 public:
  explicit CheckContext(TMainForm& form)
      : places(CurrentPlaces(form)),
        columns(form),
        columns_at_(LocationCount(form)),
        squadrons_at_(LocationCount(form)) {
    for (int s = 0; s <= form.LastSquadron; ++s) {
      const SquadronEntry& squadron = form.SquadronTable[s];
      if (squadron.SquadronName.empty()) continue;
      AddAtLocationsNamed(form, squadron.SquadronHomeBase, s, squadrons_at_);
      trimmed_bases.insert(Trim(squadron.SquadronHomeBase));
    }
    for (int c = 0; c <= form.LastColumn; ++c) {
      AddAtLocationsNamed(form, std::as_const(form.ColumnTable)[c].ColumnPlace, c, columns_at_);
    }
    const int today = form.CampaignYear * 100 + form.CampaignMonth;
    for (int k = 0; k <= form.LastArmor; ++k) {
      const ArmorEntry& armour = form.ArmorTable[k];
      std::string key = Trim(Copy(armour.ArmorName, 3, static_cast<int>(armour.ArmorName.size())));
      if (key == "ZSU-37"sv) key = "ZSU37";
      if (key == "SU-75"sv) key = "SU75";
      if (!key.empty() && StrToInt(armour.ArmorServiceStart) > today) not_in_service.push_back(key);
    }
  }

  // The squadrons based at, and the columns standing at, a location (by index, 0..LastLocation):
  // those whose base or place is its name, in index order.
  const std::vector<int>& SquadronsAt(int location) const {
    return squadrons_at_[static_cast<size_t>(location)];
  }
  const std::vector<int>& ColumnsAt(int location) const {
    return columns_at_[static_cast<size_t>(location)];
  }

  const PlaceIndex& places;
  ColumnPlaces columns;
  std::unordered_set<std::string> trimmed_bases;
  std::vector<std::string> not_in_service;  // armour type names

 private:
  static size_t LocationCount(const TMainForm& form) {
    return static_cast<size_t>(std::max(form.LastLocation + 1, 0));
  }

  // Looks the few names up rather than every location's name: there are far more locations.
  static void AddAtLocationsNamed(const TMainForm& form, std::string_view name, int entry,
                                  std::vector<std::vector<int>>& at) {
    for (int l = FindLocation(form, name); l >= 0; l = NextLocationOfSameName(form, l)) {
      at[static_cast<size_t>(l)].push_back(entry);
    }
  }

  std::vector<std::vector<int>> columns_at_;
  std::vector<std::vector<int>> squadrons_at_;
};

// The object's place: its nearest location, or none (then its texts are empty). The texts are
// the location's own.
struct Place {
  int index = -1;
  bool known = false;
  std::string_view name;   // N
  std::string_view owner;  // O
  std::string_view position;
};

bool IsSupplyColumn(std::string_view type) {
  return ContainsAny(type, {"Ship", "Train", "CarsColumn"}) &&
         !ContainsAny(type, {"GermanyCarsColumnC", "RussiaCarsColumnC", "RussiaCarsColumnD",
                             "JapanCarsColumnA", "RussiaCarsColumnE", "USACarsColumnC"});
}

// A supply column, or a ship at a harbour, of the side at the place.
bool ColumnSupportAt(const TMainForm& form, const CheckContext& context, const Place& place,
                     const std::string& side) {
  for (const int c : context.ColumnsAt(place.index)) {
    const ColumnEntry& column = form.ColumnTable[c];
    if (column.ColumnArmy != side) continue;
    if (column.ColumnArmy == place.owner && IsSupplyColumn(column.ColumnType)) return true;
    if ((place.owner == "0"sv || place.owner == column.ColumnArmy) &&
        Contains(column.ColumnType, "Ship") &&
        ContainsAny(place.name, {"Harbor", "_Port", "_Bay"})) {
      return true;
    }
  }
  return false;
}

// A ship of the side in the place's harbour, port or bay: it serves a transport's objects.
bool ShipInWatersOf(const TMainForm& form, const CheckContext& context, const Place& place,
                    const std::string& side) {
  for (const char* water : {"_Harbor", "_Port", "_Bay"}) {
    for (const int c : context.columns.At(std::string(place.name) + water)) {
      const ColumnEntry& column = form.ColumnTable[c];
      if (column.ColumnArmy == side && Contains(column.ColumnType, "Ship")) return true;
    }
  }
  return false;
}

// A transport squadron of the side with aircraft based at the place.
bool TransportSquadronAt(const TMainForm& form, const CheckContext& context, const Place& place,
                         const std::string& side) {
  for (const int s : context.SquadronsAt(place.index)) {
    const SquadronEntry& squadron = form.SquadronTable[s];
    if (squadron.SquadronRole == "3"sv && StrToInt(squadron.PlanesFlight) > 0 &&
        squadron.SquadronArmy == side) {
      return true;
    }
  }
  return false;
}

// A question about a place asked once: `answer` holds kUnknown until `ask` answers it.
constexpr signed char kUnknown = -1;

template <typename Ask>
bool Answer(signed char& answer, Ask ask) {
  if (answer == kUnknown) answer = ask() ? 1 : 0;
  return answer == 1;
}

// Columns and transport squadrons of the object's side at its place keep it going. The check
// changes neither columns nor squadrons, so the answers for a place and side "0", "1" or "2"
// are kept for the next object there.
class PlaceSupport {
 public:
  PlaceSupport(const TMainForm& form, const CheckContext& context)
      : form_(form),
        context_(context),
        answers_(static_cast<size_t>(std::max(form.LastLocation + 1, 0))) {}

  // Only for a known place. The three kinds of support are asked in the order of the rule, as
  // a squadron's flight size that is no number stops the check at the same object.
  bool Supported(const Place& place, const std::string& side, const std::string& line) {
    Answers* const kept = Kept(place, side);
    Answers answers = kept != nullptr ? *kept : Answers{};
    // A place known to have no ship of the side in its waters needs no look at the line.
    const bool supported =
        Answer(answers.columns, [&] { return ColumnSupportAt(form_, context_, place, side); }) ||
        (answers.afloat != 0 && IsTransportType(line) &&
         Answer(answers.afloat, [&] { return ShipInWatersOf(form_, context_, place, side); })) ||
        Answer(answers.squadrons,
               [&] { return TransportSquadronAt(form_, context_, place, side); });
    if (kept != nullptr) *kept = answers;
    return supported;
  }

 private:
  struct Answers {
    signed char columns = kUnknown;
    signed char afloat = kUnknown;
    signed char squadrons = kUnknown;
  };

  Answers* Kept(const Place& place, const std::string& side) {
    if (side.size() != 1 || side[0] < '0' || side[0] > '2') return nullptr;
    return &answers_[static_cast<size_t>(place.index)][static_cast<size_t>(side[0] - '0')];
  }

  const TMainForm& form_;
  const CheckContext& context_;
  std::vector<std::array<Answers, 3>> answers_;  // by location, then side
};

// The country the game gives a parked plane of the squadron's nation.
std::string_view ParkedPlaneCountry(const std::string& nation) {
  if (nation == "um"sv || nation == "un"sv) return "us";
  if (nation == "in"sv) return "ja";
  if (nation == "ra"sv) return "gb";
  return nation;
}

// What the game's editor writes after a parked plane's country.
constexpr std::string_view kParkedPlaneTail = " 2 1.0 null 0";
// A static object's name, class, side, x, y, heading and delay.
constexpr size_t kStaticObjectFields = 7;

// The parked plane's line as the game's editor writes it: its object fields, then the country
// of the squadron's nation and the fields after it. A line written before in this form, or
// in the older one that ended at the country, gives the same line.
std::string ParkedPlaneLine(std::string_view line, const std::string& nation) {
  std::string written = "  ";
  size_t fields = 0;
  for (size_t at = 0; fields < kStaticObjectFields;) {
    const size_t start = line.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(line.find(' ', start), line.size());
    if (fields++ > 0) written += ' ';
    written.append(line.substr(start, end - start));
    at = end;
  }
  written.append(" ").append(ParkedPlaneCountry(nation)).append(kParkedPlaneTail);
  return written;
}

void EraseFirst(std::string& text, std::string_view part) {
  const size_t at = text.find(part);
  if (at != std::string::npos) text.erase(at, part.size());
}

// A parked plane shows the aircraft of a squadron of its side based at its place (one of them
// at random when there are several); with none there it is switched off.
void ParkPlanes(TMainForm& form, const CheckContext& context, const Place& place,
                const std::string& side, std::string& line) {
  std::string previous_type;
  for (const int s : context.SquadronsAt(place.index)) {
    const SquadronEntry& squadron = form.SquadronTable[s];
    const TinyText& army = squadron.SquadronArmy;
    const bool own_side = side == army || side == "0"sv;
    const bool listed = squadron.SquadronClass != "Class air.SPITFIRE925LBS"sv &&
                        squadron.SquadronClass != "Class air.FW_190A5165ATA"sv;
    if (own_side && army == place.owner && listed &&
        (previous_type.empty() || form.Random(3) == 0)) {
      const size_t type_at = line.find("Plane$") + 6;
      previous_type = line.substr(type_at, line.find(' ', type_at) - type_at);
      const std::string type =
          Trim(Copy(squadron.SquadronClass, 11, static_cast<int>(squadron.SquadronClass.size())));
      line.replace(type_at, previous_type.size(), type);
      SwitchOn(line);
      if (Contains(line, " nn")) {
        // A plane marked as of no nation keeps its line without a country.
        line += ' ';
        for (const char* nation :
             {" fi ", " fr ", " gb ", " ra ", " rn ", " rz ", " hu ", " it ", " ja ", " pl ",
              " ro ", " sk ", " us ", " um ", " un ", " in ", " null"}) {
          EraseFirst(line, nation);
        }
      } else {
        line = ParkedPlaneLine(line.substr(2), squadron.SquadronNation.str());
      }
    } else if (!own_side && army != place.owner) {
      SwitchOff(line);
      line += ' ';
    }
  }
  if (previous_type.empty()) SwitchOff(line);
}

// What the check asks of a location, worked out for the first object there: many objects share
// a place.
class PlaceFacts {
 public:
  PlaceFacts(TMainForm& form, const CheckContext& context)
      : form_(form),
        context_(context),
        answers_(static_cast<size_t>(std::max(form.LastLocation + 1, 0))) {}

  // Only for a known place.
  bool OffMap(const Place& place) const { return context_.places.OffMapAt(place.index); }
  // Within the action radius of the front centre; only for a known place.
  bool NearFront(const Place& place) {
    return Answer(answers_[static_cast<size_t>(place.index)].near_front,
                  [&] { return WithinFrontRadius(place.position); });
  }
  // An airfield or airstrip some squadron names as its base; only for a known place.
  bool SquadronBase(const Place& place) {
    return Answer(answers_[static_cast<size_t>(place.index)].squadron_base, [&] {
      return ContainsAny(place.name, {"Airfield", "Airstrip"}) &&
             context_.trimmed_bases.count(Trim(place.name)) > 0;
    });
  }
  // A British place of the Normandy map, open only with the Normandy bases; only for a known
  // place.
  bool EnglishSide(const Place& place) {
    return Answer(answers_[static_cast<size_t>(place.index)].english, [&] {
      return Contains(place.name, "English_") || place.name == "Channel_Harbor"sv;
    });
  }

 private:
  struct FrontReach {
    WholeMetrePoint centre;
    long long radius_metres;
  };

  // TDistance(position, front centre, "Y") == "Y", with the front centre and the radius read at
  // the first question, in the order TDistance reads them, and kept for the others.
  bool WithinFrontRadius(std::string_view position) {
    if (position.empty()) return false;
    const WholeMetrePoint at = ReadWholeMetres(position);
    if (!front_) {
      const WholeMetrePoint centre = ReadWholeMetres(form_.FrontCenterPosition);
      front_ = FrontReach{centre, ActionRadiusBoxKm(form_) * 1100LL};
    }
    return RangeDistance(at, front_->centre) <= front_->radius_metres;
  }

  struct Answers {
    signed char near_front = kUnknown;
    signed char squadron_base = kUnknown;
    signed char english = kUnknown;
  };

  TMainForm& form_;
  const CheckContext& context_;
  std::vector<Answers> answers_;  // by location
  std::optional<FrontReach> front_;
};

// Objects placed whatever the density draw.
constexpr PartSearch<9> kAlwaysPlaced({"Plane$", "Ship$Rwy", "Artillery$Flak18_88mm",
                                       "Zenit85mm_1939", "Artillery$StBofors_40mm",
                                       "Artillery$Type88_75mm_JA", "$Wagon8", "ZIS6_fuel",
                                       "OpelBlitz6700A_fuel"});

// Whether the object is always placed (0), never (99), or on the density draw made for it.
// The rules are asked from the last to the first: a later rule overrides an earlier one.
int KeepRule(const TMainForm& form, PlaceFacts& facts, const Place& place, const std::string& side,
             const std::string& line, int draw) {
  if (!place.known || facts.OffMap(place)) return 99;
  if (form.MapName == "Normandy"sv && place.name == "English_Airstrip"sv &&
      !form.NormandyBase.Checked) {
    return 99;
  }
  if (IsSupplyTruckLine(line) || side == "0"sv || kAlwaysPlaced.In(line)) return 0;
  if (facts.SquadronBase(place)) return 0;
  return draw;
}

int ObjectWeight(const std::string& line) {
  int weight = 1;
  if (Contains(line, "Plane$")) weight = 2;
  if (Contains(line, "_radio")) weight = 3;
  if (ContainsAny(line, {"ZIS6_fuel", "OpelBlitz6700A_fuel"})) weight = 4;
  if (Contains(line, "$Wagon8")) weight = 5;
  if (Contains(line, "Ship$")) weight = 6;
  return weight;
}

class StationaryChecker {
 public:
  explicit StationaryChecker(TMainForm& form)
      : form_(form), context_(form), facts_(form, context_), support_(form, context_) {}

  void Check(int n, std::string_view file_line) {
    StationaryEntry& object = form_.StationaryObjectTable[n];
    // Worked on in the checker's own texts, whose room serves from one check to the next, and
    // kept in the entry once the checks are done.
    const std::string side(ReadObjectSideAndPosition(file_line, position_));
    object.StationaryPosition = position_;
    object.StationaryArmy = side;
    const Place place = PlaceOf(object.StationaryNearestLocation);
    std::string& line = line_;
    line.assign(file_line);

    if (place.known && support_.Supported(place, side, line)) SwitchOn(line);
    if (place.owner != side && place.owner != "0"sv) SwitchOff(line);
    if (side == "0"sv) SwitchOn(line);
    // Switched off once, the line stays as it is for every other type found in it.
    for (const std::string& late : context_.not_in_service) {
      if (Contains(line, late)) {
        SwitchOff(line);
        break;
      }
    }
    if (Contains(line, "Plane$")) {
      if (place.known) {
        ParkPlanes(form_, context_, place, side, line);
      } else {
        SwitchOff(line);
      }
    }
    const bool closed = place.known && facts_.EnglishSide(place);
    if ((closed && !form_.NormandyBaseOption) || !place.known || facts_.OffMap(place)) {
      SwitchOff(line);
    }
    object.StationaryMissionLine.clear();

    // Every object takes its density draw; the rest of the choice is worked out only where it
    // counts.
    const int draw = form_.Random(form_.StationaryDensityLevel) + 1;
    const bool carrier_deck = Contains(line, "Ship$Rwy");
    const bool held = side == place.owner || side == "0"sv || place.owner == "0"sv || carrier_deck;
    const bool near_front = place.known && facts_.NearFront(place);
    const auto kept = [&] {
      if (IsInactiveLine(line)) return false;
      const int keep = KeepRule(form_, facts_, place, side, line, draw);
      return (near_front && keep < 2) || keep == 0;
    };
    if (form_.StationaryDensityLevel < 99 && held && (carrier_deck || kept())) {
      // Weighed before the mark changes, as the line was read.
      const int weight = place.known ? ObjectWeight(line) : 0;
      SwitchOn(line);
      object.StationaryMissionLine = line;
      if (place.known) {
        form_.LocationTable[object.StationaryNearestLocation].LocationTargetValue += weight;
      }
    }
    object.StationaryLine = line;
  }

 private:
  Place PlaceOf(int l) const {
    if (l < 0 || l > form_.LastLocation) return Place{-1, false, none_, none_, none_};
    const LocationEntry& location = std::as_const(form_.LocationTable)[l];
    return Place{l, true, location.LocationName, location.LocationArmy, location.LocationPosition};
  }

  TMainForm& form_;
  const CheckContext context_;
  PlaceFacts facts_;
  PlaceSupport support_;
  const std::string none_;
  std::string position_;
  std::string line_;
};

// Airfields whose radio station of their own side is switched off.
void MarkSilentAirfields(TMainForm& form) {
  for (int n = 0; n <= form.LastStationary; ++n) {
    const StationaryEntry& object = form.StationaryObjectTable[n];
    const int l = object.StationaryNearestLocation;
    if (l < 0 || l > form.LastLocation || !IsInactiveLine(object.StationaryLine)) continue;
    const ObjectFieldViews fields = ReadObjectFieldViews(object.StationaryLine);
    if (!Contains(fields.class_name, "_radio")) continue;
    LocationEntry& location = form.LocationTable[l];
    if (ContainsAny(location.LocationName, {"Airstrip", "Airfield"}) &&
        location.LocationArmy == fields.side && (fields.side == "1"sv || fields.side == "2"sv)) {
      location.StationaryFlag = 1;
    }
  }
}

}  // namespace

void StationaryCheck(TMainForm& form) {
  ErrorLog(form, "Stationary Objects Check.");
  if (form.FrontCenterCoord == -1) {
    const std::string message = form.Messages.Text(MessageSection::kErrors, kNoFrontCentreError);
    CampaignEnd(form, message);
    ErrorTrap(form, message);
  }
  for (int i = 0; i <= std::max(form.LastLocation, form.LastScratchLocation); ++i) {
    form.LocationTable[i].LocationTargetValue = 0;
  }
  if (form.FrontCenterPosition.empty()) TargetLocations(form);
  // A flag of an earlier mission in this run must not outlive the radio station switched on.
  for (int i = 0; i <= form.LastLocation; ++i) form.LocationTable[i].StationaryFlag = 0;

  const StationaryObjectLines lines = ReadStationaryObjects(form);
  StationaryChecker checker(form);
  for (int n = 0; n < static_cast<int>(lines.size()); ++n) checker.Check(n, lines[n]);
  form.LastStationary = static_cast<int>(lines.size()) - 1;
  form.InitialStationary = form.LastStationary;
  MarkSilentAirfields(form);
}

#include "campaign_progression/territory_capture.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "campaign_progression/armour_changes.h"
#include "campaign_progression/campaign_end.h"
#include "campaign_progression/column_places.h"
#include "campaign_progression/garrisons.h"
#include "campaign_progression/location_kinds.h"
#include "campaign_progression/lost_ground.h"
#include "campaign_progression/news_items.h"
#include "campaign_progression/place_index.h"
#include "campaign_progression/troop_cap.h"

namespace {

constexpr std::array<int, 2> kContestedNews{9, 10};
constexpr int kQuietFrontNews = 11;
constexpr int kLastAirfieldNews = 5;
constexpr int kBattleLostNews = 6;
constexpr int kArmourLosses = 16;  // troops an armour or truck column may kill, plus one
constexpr int kVehicleLosses = 4;  // the same for other vehicle columns

struct Presence {
  std::vector<char> allied;
  std::vector<char> axis;
};

void SetFrontCentre(TMainForm& form, int i) {
  const LocationEntry& location = std::as_const(form.LocationTable)[i];
  form.FrontCenterName = location.LocationName;
  form.FrontCenterPosition = location.LocationPosition;
  form.FrontCenterIndex = i;
}

// The columns at a place wear the enemy's troops down; armour and truck columns also hold it.
void WearDownTroops(TMainForm& form, int i, std::span<const int> columns, Presence& presence) {
  std::array<int, 3>& troops = form.LocationTable[i].TerritoryStrength;
  for (const int c : columns) {
    const ColumnEntry& column = form.ColumnTable[c];
    const TinyText& type = column.ColumnType;
    if (Contains(type, "Armor") || Contains(type, "CarsColumn")) {
      if (column.ColumnArmy == "1") {
        presence.allied[i] = 1;
        troops[2] -= form.Random(kArmourLosses);
      } else if (column.ColumnArmy == "2") {
        presence.axis[i] = 1;
        troops[1] -= form.Random(kArmourLosses);
      }
    }
    if (Contains(type, "Vehicle") && !Contains(type, "CarsColumn")) {
      if (column.ColumnArmy == "1") {
        troops[2] -= form.Random(kVehicleLosses);
      } else if (column.ColumnArmy == "2") {
        troops[1] -= form.Random(kVehicleLosses);
      }
    }
  }
}

void SettleTroops(LocationEntry& location, int cap) {
  std::array<int, 3>& troops = location.TerritoryStrength;
  for (const int side : {1, 2}) {
    if (troops[side] < 0) troops[side] = 0;
    if (troops[side] > cap) troops[side] = cap;
  }
  if (location.LocationArmy == "2") troops[1] = 0;
  if (location.LocationArmy == "1") troops[2] = 0;
}

// The front news of a place: its name and grid square, and the items told of it.
struct FrontNewsPlace {
  std::string name;
  std::string grid;
};

FrontNewsPlace FrontNewsPlaceOf(TMainForm& form, int i) {
  const LocationEntry& location = std::as_const(form.LocationTable)[i];
  return {RemoveBridgeNo(form, location.LocationName.str()),
          MapCoordinate(form, location.LocationPosition)};
}

// "<side's> forces have captured <place> <grid>." in the language of `text`.
std::string CaptureItem(TMainForm& form, const std::string& text, const std::string& side,
                        const FrontNewsPlace& place) {
  return NewsSentence(form, text, side, place.name, FillOrder::kPlaceFirst) + " " + place.grid +
         ".";
}

// "The battle rages on for <place> <grid>." and the like, in the language of `text`.
std::string ContestItem(const std::string& text, const FrontNewsPlace& place) {
  return ReplaceTextProcedure(text, "<TGTNAME>", place.name) + " " + place.grid + ".";
}

void AddCaptureNews(TMainForm& form, int i, const std::string& side) {
  const FrontNewsPlace place = FrontNewsPlaceOf(form, i);
  const NewsLine news = News(form, kCapturedNews);
  form.FrontNews += " " + CaptureItem(form, news.text, side, place) + " ";
  form.FrontNewsRu += " " + CaptureItem(form, news.text_ru, side, place) + " ";
}

// Every time `item` stands in `news`, it goes, with the blank before it. The news of a pass is
// long and an item is a sentence that mostly is not in it, so the search skips ahead by what
// the item cannot match instead of stopping at every letter the item starts with.
void EraseItem(std::string& news, const std::string& item) {
  if (item.empty()) return;
  const std::boyer_moore_horspool_searcher searcher(item.begin(), item.end());
  const auto find_from = [&](size_t from) {
    const auto found =
        std::search(news.begin() + static_cast<std::ptrdiff_t>(from), news.end(), searcher);
    return found == news.end() ? std::string::npos : static_cast<size_t>(found - news.begin());
  };
  for (size_t at = find_from(0); at != std::string::npos; at = find_from(at)) {
    const size_t from = at > 0 && news[at - 1] == ' ' ? at - 1 : at;
    news.erase(from, at + item.size() - from);
    at = from;
  }
}

// The news trimmed where it stands: it is long, and there is mostly nothing to take off.
void TrimNews(std::string& news) {
  const std::string_view kept = TrimView(news);
  const auto start = static_cast<size_t>(kept.data() - news.data());
  news.erase(start + kept.size());
  news.erase(0, start);
}

// The side takes the place with the men who took it; nobody of the other side is left there.
void Capture(TMainForm& form, int i, const std::string& side, int cap) {
  TakeWithGarrison(form.LocationTable[i], side, cap);
  AddCaptureNews(form, i, side);
  SetFrontCentre(form, i);
}

void CapturePass(TMainForm& form, int cap, Presence& presence) {
  const ColumnPlaces columns(form);
  for (int i = form.LastLocation; i >= 0; --i) {
    LocationEntry& location = form.LocationTable[i];
    presence.allied[i] = 0;
    presence.axis[i] = 0;
    WearDownTroops(form, i, columns.At(location.LocationName), presence);
    SettleTroops(location, cap);
    const std::array<int, 3>& troops = location.TerritoryStrength;
    if (troops[1] > 0) presence.allied[i] = 1;
    if (troops[2] > 0) presence.axis[i] = 1;
    if (!IsFrontLocation(location.LocationName)) continue;
    if (troops[2] == 0 && presence.allied[i] && !presence.axis[i] && location.LocationArmy != "1") {
      Capture(form, i, "1", cap);
    }
    if (troops[1] == 0 && !presence.allied[i] && presence.axis[i] && location.LocationArmy != "2") {
      Capture(form, i, "2", cap);
    }
  }
}

// A contested place that neither side is left in is no battle: the side around it takes it.
// Answers whether it did.
bool SettleEmptyPlace(TMainForm& form, int i, const Presence& presence, int cap) {
  if (presence.allied[i] || presence.axis[i]) return false;
  const std::string side = SideOfSurroundings(form, i);
  if (side.empty()) return false;
  Capture(form, i, side, cap);
  return true;
}

void ContestPass(TMainForm& form, const Presence& presence, int cap) {
  for (int i = form.LastLocation; i >= 0; --i) {
    LocationEntry& location = form.LocationTable[i];
    if (!IsFrontLocation(location.LocationName)) continue;
    if (!(presence.allied[i] && presence.axis[i]) && location.LocationArmy != "0") continue;
    if (SettleEmptyPlace(form, i, presence, cap)) continue;
    location.LocationArmy = "0";
    SetFrontCentre(form, i);
    const NewsLine news = News(form, kContestedNews[form.Random(2)]);
    const FrontNewsPlace place = FrontNewsPlaceOf(form, i);
    form.FrontNews += " " + ContestItem(news.text, place);
    form.FrontNewsRu += " " + ContestItem(news.text_ru, place);
  }
}

std::string QuietFrontNews(TMainForm& form, const std::string& text) {
  return ReplaceTextProcedure(text, "<TGTNAME>", RemoveBridgeNo(form, form.FrontCenterName)) + " " +
         MapCoordinate(form, form.FrontCenterPosition) + ".";
}

bool IsCarrier(std::string_view text) {
  return Contains(text, "CV") && !Contains(text, "LCVP");
}

bool HasBase(const TMainForm& form, const std::string& side) {
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = std::as_const(form.LocationTable)[i];
    if (ContainsAny(location.LocationName, {"Airstrip", "Airfield"}) &&
        location.LocationArmy == side) {
      return true;
    }
  }
  for (int c = 0; c <= form.LastColumn; ++c) {
    const ColumnEntry& column = form.ColumnTable[c];
    if (IsCarrier(column.ColumnType) && column.ColumnArmy == side) return true;
  }
  for (int s = 0; s <= form.LastStationary; ++s) {
    const StationaryEntry& object = form.StationaryObjectTable[s];
    if (IsCarrier(object.StationaryLine) && object.StationaryArmy == side) return true;
  }
  return false;
}

bool OwnerIs(const TMainForm& form, const std::string& name, const std::string& side) {
  for (int i = 0; i <= form.LastLocation; ++i) {
    const LocationEntry& location = std::as_const(form.LocationTable)[i];
    if (Trim(location.LocationName) == name && location.LocationArmy == side) return true;
  }
  return false;
}

// A single-map campaign ends when a side has lost its zone with its key places, or its last base
// once the enemy holds its key places too (as a battle of a grand campaign does), or the other
// side's trigger place. The first end found ends it; a loss is told only for the side it decides.
void SingleMapEndTests(TMainForm& form) {
  struct EndTest {
    std::function<std::optional<std::string>()> lost;  // the places held, in words
    const char* what;                                  // for the run log; none for a trigger
    int news;
    const char* side;
  };
  const auto no_base = [&form](const char* side) {
    return [&form, side]() -> std::optional<std::string> {
      if (HasBase(form, side)) return std::nullopt;
      return AirfieldsLost(form, side);
    };
  };
  const auto ground = [&form](const char* side) {
    return [&form, side] { return GroundLost(form, side); };
  };
  const auto trigger = [&form](const std::string& place, const char* holder) {
    return [&form, place, holder]() -> std::optional<std::string> {
      if (!OwnerIs(form, place, holder)) return std::nullopt;
      return std::string();
    };
  };
  const EndTest tests[] = {
      {no_base("1"), "airfields", kLastAirfieldNews, "1"},
      {no_base("2"), "airfields", kLastAirfieldNews, "2"},
      {ground("2"), "ground", kBattleLostNews, "2"},
      {ground("1"), "ground", kBattleLostNews, "1"},
      {trigger(form.DeTrigger, "1"), nullptr, kBattleLostNews, "2"},
      {trigger(form.RuTrigger, "2"), nullptr, kBattleLostNews, "1"},
  };
  for (const EndTest& test : tests) {
    const std::optional<std::string> held = test.lost();
    if (!held) continue;
    if (test.what != nullptr) LogBattleLost(form, test.side, test.what, *held);
    FinishCampaign(form, ReplaceArmy(form, News(form, test.news).text, test.side));
  }
}

}  // namespace

void ForgetFrontNewsOf(TMainForm& form, int location) {
  const FrontNewsPlace place = FrontNewsPlaceOf(form, location);
  const NewsLine captured = News(form, kCapturedNews);
  for (const char* side : {"1", "2"}) {
    EraseItem(form.FrontNews, CaptureItem(form, captured.text, side, place));
    EraseItem(form.FrontNewsRu, CaptureItem(form, captured.text_ru, side, place));
  }
  for (const int line : kContestedNews) {
    const NewsLine contested = News(form, line);
    EraseItem(form.FrontNews, ContestItem(contested.text, place));
    EraseItem(form.FrontNewsRu, ContestItem(contested.text_ru, place));
  }
  TrimNews(form.FrontNews);
  TrimNews(form.FrontNewsRu);
}

void TerritoryCapture(TMainForm& form) {
  ErrorLog(form, "Territory Capture Check.");
  const int cap = TroopCap(form);
  const size_t locations = static_cast<size_t>(std::max(form.LastLocation + 1, 0));
  Presence presence{std::vector<char>(locations, 0), std::vector<char>(locations, 0)};
  CapturePass(form, cap, presence);
  ContestPass(form, presence, cap);

  TrimNews(form.FrontNews);
  TrimNews(form.FrontNewsRu);
  if (form.FrontNews.empty())
    form.FrontNews = QuietFrontNews(form, News(form, kQuietFrontNews).text);
  if (form.FrontNewsRu.empty()) {
    form.FrontNewsRu = QuietFrontNews(form, News(form, kQuietFrontNews).text_ru);
  }
  if (form.SingleMapCampaign.Checked) SingleMapEndTests(form);
}

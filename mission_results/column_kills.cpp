/*
 * Scores one "destroyed" event line for a vehicle that belongs to a ground column. ColumnDestroyed
 * finds every column table entry with the vehicle's column name and refuses a vehicle already in
 * the pass's destroyed-object set. It adds a hit to each such column. A column whose type and hits
 * call it destroyed gets its news added to form.NewsText and leaves the map with place and
 * destination "Blank"; a ship may also be sunk, which moves its squadrons. Armoured columns still
 * on the map lose one from their armour count and leave the map with news once it reaches 0.
 */
#include "mission_results/column_kills.h"

#include <array>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "campaign_progression/armour_changes.h"
#include "campaign_progression/ground_combat.h"
#include "mission_results/event_text.h"
#include "mission_results/ground_kills.h"
#include "mission_results/roster_lookup.h"
#include "platform/errors.h"
#include "platform/text_file.h"

namespace {

// Hits after which a column is destroyed whole; a train's engine or a ferry takes it at once.
constexpr int kWholeColumn = 6;

// Exact, case-sensitive match against each listed name; an empty list gives false.
bool OneOf(const std::string& map, std::initializer_list<std::string_view> maps) {
  for (const std::string_view name : maps) {
    if (map == name) return true;
  }
  return false;
}

// Runs ReplaceTextProcedure over the text two times in a row, the second run working on the first
// run's result.
void ReplaceTwice(std::string& text, const std::string& old_text, const std::string& new_text) {
  for (int time = 0; time < 2; ++time)
    text = ReplaceTextProcedure(std::move(text), old_text, new_text);
}

// The sides' names of the map's theatre in a news line.
void NationalityWords(const TMainForm& form, std::string& news) {
  const std::string& map = form.MapName;
  // Maps of the Pacific war, where the Allied side is written as American; on every other map it
  // first becomes Russian.
  const bool pacific_us =
      OneOf(map, {"Tarawa", "Japan1", "Guadal", "Guadal43", "Palau", "Okinawa", "Net8Islands",
                  "Hawaii", "Midway", "Marianas", "Marianas_Online", "Iwo"});
  ReplaceTwice(news, "An Allied", pacific_us ? "An American" : "A Russian");
  // A lower-case copy, used only so that the sandsoftime map matches however its name is cased.
  std::string lower = map;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The order matters: on these maps the Russian wording set just above is turned back, so
  // Normandy goes "An Allied" to "A Russian" to "An Allied", while Japan1, already "An American",
  // keeps that.
  if (OneOf(map, {"Net7Islands", "Japan1", "Net8Islands", "Iwo", "Ardennes", "NWEurope", "NEEurope",
                  "Normandy", "Normandy1", "Burma", "NewGuinea", "Singapore", "Singapore1",
                  "Netmountains"}) ||
      lower == "sandsoftime") {
    ReplaceTwice(news, "A Russian", "An Allied");
  }
  // Theatres against Japan, where the Axis side is written as Japanese.
  if (OneOf(map, {"Singapore", "Singapore1", "Tarawa", "Midway", "NewGuinea", "Burma", "Guadal",
                  "Guadal43", "Japan1", "Hawaii", "Marianas", "Marianas_Online", "Iwo",
                  "Net8Islands", "CoralSea", "Wake", "Palau", "Okinawa"})) {
    ReplaceTwice(news, "An Axis", "A Japanese");
  }
}

// Takes news line `line`, puts the nearest location's name in place of <TGTNAME> and the army's
// words in through ReplaceArmy, and closes the line with the map coordinate, a full stop and a
// line break.
std::string PlaceNews(TMainForm& form, int line, const ColumnEntry& column,
                      std::string_view position_text) {
  const std::string position(position_text);
  std::string news = ReplaceTextProcedure(form.Messages.Text(MessageSection::kNews, line),
                                          "<TGTNAME>", NearestLocationName(form, position));
  if (line == 12) news = ReplaceTextProcedure(std::move(news), "<NAME>", column.ColumnUnitName);
  news = ReplaceArmy(form, news, column.ColumnArmy);
  return news + " " + MapCoordinate(form, position) + "." + std::string(kCrLf);
}

// ColumnDestroyed reads a "Blank" place as a column already off the map, so this also stops a
// second report and any armour loss for it.
void TakeOffMap(ColumnEntry& column) {
  column.ColumnHits = 0;
  column.ColumnPlace = "Blank";
  column.ColumnDestination = "Blank";  // so that no later move brings it back
}

void SinkShip(TMainForm& form, ColumnEntry& column) {
  // Squadrons of an Allied (army "1") ship keep one plane; those of any other ship keep none.
  const std::string planes_left = column.ColumnArmy == "1" ? "1" : "0";
  // Only the squadrons based on the ship are reached for a change.
  for (int s = 0; s <= form.LastSquadron; ++s) {
    if (std::as_const(form.SquadronTable)[s].SquadronHomeBase != column.ColumnUnitName) continue;
    SquadronEntry& squadron = form.SquadronTable[s];
    squadron.PlanesFlight = planes_left;
    squadron.PlanesAvailable = planes_left;
    squadron.SquadronHomeBase = "Unknown";
  }
  // Renamed only after the loop, because the loop finds the ship's squadrons by this name.
  column.ColumnUnitName = "Sunk";
}

// Makes the news of a column destroyed whole; answers the ship it sank, if any.
std::string ReportDestroyedColumn(TMainForm& form, ColumnEntry& column, std::string_view position) {
  const TinyText& type = column.ColumnType;
  std::string news;
  std::string sunk;
  // A type can hold several of these words, and each one found adds its own news line.
  if (Contains(type, "CarsColumn")) news += PlaceNews(form, 16, column, position);
  if (Contains(type, "Train")) news += PlaceNews(form, 17, column, position);
  if (Contains(type, "Ship") && (column.ColumnArmy == "1" || column.ColumnArmy == "2")) {
    // Taken before SinkShip can rename the column to "Sunk", so the caller gets the ship's own
    // name; it is returned even when the ship is not sunk in the tables.
    sunk = column.ColumnUnitName;
    news += PlaceNews(form, 12, column, position);
    // The squadrons move off the ship only when the ShipSunk option is checked or CapitalShipCheck
    // accepts the type.
    if (form.ShipSunk.Checked || CapitalShipCheck(form, type)) SinkShip(form, column);
  }
  // Fitted to the theatre once, over all the lines of this column, before they join the form's
  // news.
  NationalityWords(form, news);
  form.NewsText += news;
  return sunk;
}

// The type an armour line names: its text from the third character on, trimmed.
std::string_view ArmourTypeName(std::string_view armour) {
  // A line shorter than 3 characters gives an empty name, which LoseArmour skips; e.g. "4 Panther"
  // gives "Panther".
  return armour.size() < 3 ? std::string_view() : TrimView(armour.substr(2, 999));
}

// Whether the text holds the word with a blank right after it.
bool HoldsWordBeforeBlank(std::string_view text, std::string_view word) {
  // Every occurrence is tried, so "Tiger" is found in "Tigers Tiger tanks" by its second one; an
  // occurrence at the very end of the text never counts.
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    if (at + word.size() < text.size() && text[at + word.size()] == ' ') return true;
  }
  return false;
}

// The type's first "<count>-" made "<left>-", as ReplaceTextProcedure makes it. Only a type
// with a line break, which that procedure mends as well, goes through it.
void SetArmourCount(std::string& type, char count, char left) {
  if (type.find('\r') != std::string::npos || type.find('\n') != std::string::npos) {
    type = ReplaceTextProcedure(std::move(type), std::string{count, '-'}, std::string{left, '-'});
    return;
  }
  // Changes only the count character of the first "<count>-" in place, leaving the rest of the
  // text untouched.
  const char old_text[] = {count, '-'};
  const size_t at = type.find(std::string_view(old_text, 2));
  if (at != std::string::npos) type[at] = left;
}

void LoseArmour(TMainForm& form, ColumnEntry& column, bool ferry, std::string_view position_text) {
  std::string type = column.ColumnType.str();
  const size_t dot = type.find('.');
  // The armour count is the digit right after the type's first '.'; a type without one throws, and
  // DispatchEventLine then logs and skips the whole line.
  if (dot == std::string::npos || dot + 1 >= type.size() || type[dot + 1] < '0' ||
      type[dot + 1] > '9') {
    throw ConversionError("'" + type + "' holds no armour count");
  }
  const char count = type[dot + 1];
  // A ferry loses everything at once; otherwise one is taken, and a count of 1 or 0 goes to 0:
  // ".3" leaves '2', ".1" leaves '0'.
  const char left = ferry || count <= '1' ? '0' : static_cast<char>(count - 1);
  SetArmourCount(type, count, left);
  column.ColumnType = type;
  if (left != '0') return;
  const std::string position(position_text);
  for (int a = 0; a <= form.LastArmor; ++a) {
    const std::string& armour = std::as_const(form.ArmorTable)[a].ArmorName;
    const std::string_view type_name = ArmourTypeName(armour);
    // Each armour entry whose name the column type holds as a word followed by a blank adds a news
    // line and writes its first character over the "0-".
    if (type_name.empty() || !HoldsWordBeforeBlank(type, type_name)) continue;
    type = ReplaceTextProcedure(std::move(type), "0-", armour.substr(0, 1) + "-");
    column.ColumnType = type;
    std::string news = ReplaceTextProcedure(form.Messages.Text(MessageSection::kNews, 18), "<TYPE>",
                                            std::string(type_name)) +
                       " " + NearestLocationName(form, position) + " " +
                       MapCoordinate(form, position) + "." + std::string(kCrLf);
    // Game type names become the names shown: "T34_85" first, then a plain "T34 " as the 76 model.
    news = ReplaceTextProcedure(std::move(news), "T34_85", "T34/85");
    news = ReplaceTextProcedure(std::move(news), "T34 ", "T34/76 ");
    form.NewsText += news;
  }
  TakeOffMap(column);
}

// Whether the vehicle is its column's first: its name less the column's name is "0".
bool FirstOfColumn(std::string_view vehicle, std::string_view name) {
  // E.g. "12_Chief0" less "12_Chief" is "0", the first vehicle; "12_Chief10" is not. An empty name
  // removes nothing.
  std::string index_text(vehicle);
  const size_t at = index_text.find(name);
  if (!name.empty() && at != std::string::npos) index_text.erase(at, name.size());
  return Trim(index_text) == "0";
}

}  // namespace

ColumnKill ColumnDestroyed(TMainForm& form, std::string_view line) {
  ColumnKill kill;
  const std::string_view text = TrimView(line);
  const std::string_view vehicle = ActorView(text);
  // Made into a string only for the news of a column destroyed.
  const std::string_view position = TrimView(ViewAfter(text, " at ").substr(0, 99));
  const bool ferry = Contains(text, "_Ferry");
  std::string ferry_name;
  const std::string_view name = VehicleColumnNameView(vehicle, ferry_name);

  const FoundList<int> columns = ColumnsNamed(form, name);
  // A vehicle with no matching column changes no table but is still reported as counted, with no
  // column army.
  if (columns.empty()) {
    LogEventLineProblem(form, "Vehicle of no column of the campaign", line);
    kill.counted = true;  // still a ground kill of its pilot
    return kill;
  }
  // The insert fails for a vehicle seen before in this pass; counted stays false, so the
  // dispatcher records no second ground kill.
  if (!form.ResultsPass.DestroyedObjects.insert(vehicle)) {
    LogEventLineProblem(form, "Vehicle already destroyed in this mission", line);
    return kill;
  }
  kill.counted = true;
  // Several columns may share a name; the army is taken from the last of them in table order, and
  // every one of them takes the hit below.
  kill.column_army = std::as_const(form.ColumnTable)[columns.back()].ColumnArmy;
  for (const int c : columns) {
    ColumnEntry& column = form.ColumnTable[c];
    const TinyText& type = column.ColumnType;
    ++column.ColumnHits;
    // A train's first vehicle or any ferry vehicle sets the hits straight to kWholeColumn, which
    // is enough for every rule below.
    if ((Contains(type, "Train") && FirstOfColumn(vehicle, name)) || ferry) {
      column.ColumnHits = kWholeColumn;
    }
    const int hits = column.ColumnHits;
    // Cars columns and trains fall on their fifth hit (4 hits leave them standing); ships and
    // other vehicle columns fall on their first.
    const bool destroyed =
        (hits > 4 && (Contains(type, "CarsColumn") || Contains(type, "Train"))) ||
        (hits > 0 && Contains(type, "Ship")) ||
        (hits > 0 && Contains(type, "Vehicles") && !Contains(type, "CarsColumn"));
    if (destroyed) {
      // A column already off the map gets no second news line but is still reset.
      if (column.ColumnPlace != "Blank") {
        const std::string sunk = ReportDestroyedColumn(form, column, position);
        // With several ships of one name, the last one reported is kept.
        if (!sunk.empty()) kill.sunk_ship = sunk;
      }
      TakeOffMap(column);
    }
    // A column just destroyed above is already "Blank", so only armour still on the map loses a
    // count here.
    if (column.ColumnPlace != "Blank" && Contains(type, "Armor")) {
      LoseArmour(form, column, ferry, position);
    }
  }
  return kill;
}

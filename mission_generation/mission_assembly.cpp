#include "mission_generation/mission_assembly.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_generation/ground_object_sections.h"
#include "mission_generation/mission_build.h"
#include "mission_generation/radio_marks.h"
#include "mission_results/event_log_names.h"

namespace {

constexpr int kFlightSlots = 4;
constexpr int kPilotsPerSquadron = 16;

bool Online(const TMainForm& form) {
  return form.Coop.Checked || form.Dogfight.Checked;
}

// The stub's take-off line: a base line without altitude and speed gets them.
std::string StubTakeOffLine(const std::string& leg) {
  const std::string line = Trim(leg);
  size_t words = 0;
  for (size_t at = 0; at < line.size();) {
    const size_t start = line.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    ++words;
    at = std::min(line.find(' ', start), line.size());
  }
  return words == 3 ? line + " 0 0" : line;
}

std::string StubMission(TMainForm& form) {
  const SquadronEntry& player = form.SquadronTable[0];
  const std::string flight = player.SquadronName + "0";
  std::string text = "[Wing]\r\n  " + flight + "\r\n";
  text += "[" + flight + "]\r\n  Planes " + IntToStr(StubPlanes(form)) + "\r\n";
  text += "  " + player.SquadronSkill + "\r\n  " + player.SquadronClass + "\r\n  " +
          player.SquadronFuel + "\r\n  weapons default\r\n";
  text += "[" + flight + "_Way]\r\n";
  AppendWithRadio(text, form, 0,
                  "  " + StubTakeOffLine(player.SquadronTakeOffLeg.str()) + "\r\n  " +
                      player.SquadronLandingLeg + " 0 0\r\n");
  return text;
}

// A flight section and its way run to some 800 bytes.
constexpr size_t kUsualFlightLength = 1024;
// The short sections after the flights: target, cameras, bridges, born places and the files'
// buildings, houses and rockets.
constexpr size_t kShortSectionsRoom = 16 * 1024;

// The most flights a squadron in the mission sends: as many as the setting asks, four for
// massed bombers, and two where a flight takes a companion along.
size_t MostFlights(const TMainForm& form, const SquadronEntry& squadron) {
  if (form.MassedBombers.Checked && squadron.SquadronRole == "2") return 4;
  return static_cast<size_t>(std::clamp(form.FlightsPerSquadron, 2, 4));
}

// `text`, the wing list, the flights and the parts after them, joined. The mission text runs to
// megabytes: it is joined in the flights' buffer when the room made there holds it, so that the
// flights, its largest part, stay where they were written; else in room made for all at once.
void JoinAroundFlights(std::string& text, std::string_view wing_list, std::string& flights,
                       std::initializer_list<std::string_view> parts) {
  size_t size = text.size() + wing_list.size() + flights.size();
  for (const std::string_view part : parts) size += part.size();
  if (flights.capacity() < size) {
    text.reserve(size);
    text.append(wing_list).append(flights);
    for (const std::string_view part : parts) text += part;
    return;
  }
  text.append(wing_list);
  flights.insert(0, text);
  for (const std::string_view part : parts) flights += part;
  text = std::move(flights);
}

// Applies `fix` to the text `passes` times. Each fix depends on the text alone, so once a pass
// leaves the text as it was, every later pass would too.
template <typename Fix>
void RepeatFix(std::string& text, int passes, const Fix& fix) {
  for (int pass = 0; pass < passes; ++pass) {
    std::string fixed = fix(text);
    if (fixed == text) return;
    text = std::move(fixed);
  }
}

constexpr int kUnderscorePasses = 31;

// The text as 31 replacements of its first "_" by a blank leave it: its line breaks made
// CR LF, as each replacement makes them, and its first 31 underscores turned into blanks.
std::string WithBlanksForUnderscores(const std::string& text) {
  std::string result = ReplaceTextProcedure(text, "_", " ");
  size_t at = 0;
  for (int pass = 1; pass < kUnderscorePasses; ++pass) {
    at = result.find('_', at);
    if (at == std::string::npos) break;
    result[at] = ' ';
  }
  return result;
}

}  // namespace

int PlayerRosterSlot(const TMainForm& form) {
  int slot = kPilotsPerSquadron - 1;
  for (int r = 0; r < kPilotsPerSquadron; ++r) {
    if (form.PilotRoster[RosterIndex(0, r)].RosterName == form.PlayerName) slot = r;
  }
  return slot;
}

int PlayerSeat(const TMainForm& form, const std::set<int>& slots_flown) {
  if (slots_flown.empty()) return -1;
  const int slot = PlayerRosterSlot(form);
  return slots_flown.count(slot) ? slot : *slots_flown.begin();
}

void RemovePlannerBridgeNumbers(TMainForm& form) {
  for (int s = 0; s <= form.LastSquadron; ++s) {
    SquadronEntry& squadron = form.SquadronTable[s];
    squadron.SquadronBriefing = RemoveBridgeNo(form, squadron.SquadronBriefing.str());
    squadron.SquadronMissionType = RemoveBridgeNo(form, squadron.SquadronMissionType.str());
  }
  const auto remove = [&form](const std::string& text) { return RemoveBridgeNo(form, text); };
  RepeatFix(form.MissionBriefText, form.LastSquadron + 1, remove);
}

void WritePlayerLines(TMainForm& form, const MissionBuild& build) {
  int place = 0;
  form.PlayerFliesNoAircraft = false;
  if (!Online(form)) {
    ErrorLog(form, "Set up player plane slot.");
    std::set<int> seats = build.player_slots_flown;
    if (!form.ErrorWarning.empty()) {
      seats.clear();
      for (int slot = 0; slot < StubPlanes(form); ++slot) seats.insert(slot);
    }
    const int seat = PlayerSeat(form, seats);
    if (seat < 0) {
      ErrorLog(form, "The player's squadron flies no aircraft in this mission.");
      form.PlayerFliesNoAircraft = true;
    } else {
      if (seat != PlayerRosterSlot(form)) {
        ErrorLog(form, "The player's pilot has no aircraft of his own; he takes seat " +
                           IntToStr(seat) + " of his squadron.");
      }
      place = seat % kFlightSlots;
      form.MissionFileText += "  player " + form.SquadronTable[0].SquadronName +
                              IntToStr(seat / kFlightSlots) + "\r\n  army " +
                              form.SquadronTable[0].SquadronArmy + "\r\n";
    }
  }
  form.MissionFileText += "  playerNum " + IntToStr(place) + "\r\n";
}

int StubPlanes(const TMainForm& form) {
  return std::clamp(StrToIntDef(form.SquadronTable[0].PlanesFlight, 1), 1, kFlightSlots);
}

size_t MissionTextRoom(const TMainForm& form) {
  size_t room = form.MissionFileText.size() + kShortSectionsRoom;
  for (int s = 0; s <= form.LastSquadron; ++s) {
    const SquadronEntry& squadron = std::as_const(form.SquadronTable)[s];
    if (squadron.SquadronInMission == "Y") room += MostFlights(form, squadron) * kUsualFlightLength;
  }
  room += static_cast<size_t>(std::max(form.LastStationary + 1, 0)) * kUsualStationaryLineLength;
  for (const std::string* section :
       {&form.ColumnChiefsText, &form.ColumnRoadText, &form.FrontMarkerText}) {
    room += section->size();
  }
  return room;
}

void AssembleMission(TMainForm& form, MissionBuild& build) {
  if (form.ErrorWarning.empty()) {
    JoinAroundFlights(
        form.MissionFileText, build.wing_list, build.flights_text,
        {form.ColumnChiefsText, form.ColumnRoadText, "[Stationary]\r\n", build.nstationary_text,
         form.RocketsText, form.BuildingsText, build.target_text, form.CamerasText,
         build.born_place_text, build.respawn_text, build.bridge_text, form.HousesText,
         form.FrontMarkerText});
    return;
  }
  form.MissionFileText += StubMission(form) + form.CamerasText + build.born_place_text +
                          form.RocketsText + form.BuildingsText + build.bridge_text +
                          form.HousesText;
  SquadronEntry& player = form.SquadronTable[0];
  player.SquadronBriefing = form.ErrorWarning;
  player.SquadronInfoText = form.ErrorWarning;
  form.FrontNews.clear();
  form.FrontNewsRu.clear();
  form.BriefingNewsText.clear();
}

void CleanUpBriefings(TMainForm& form) {
  SquadronEntry& player = form.SquadronTable[0];
  std::string briefing = player.SquadronBriefing.str();
  std::string russian = player.SquadronInfoText.str();
  std::string& summary = form.MissionBriefText;
  ErrorLog(form, "Translate Special Location Names in Summary.");
  summary = TranslateLocation(form, summary, "No");
  briefing = TranslateLocation(form, briefing, "No");
  russian = TranslateLocation(form, russian, "Yes");
  ErrorLog(form, "Remove Summary's Underscore.");
  for (std::string* text : {&briefing, &summary, &russian}) *text = WithBlanksForUnderscores(*text);
  ErrorLog(form, "Remove Summary's Bridge Number.");
  const auto remove = [&form](const std::string& text) { return RemoveBridgeNo(form, text); };
  for (std::string* text : {&briefing, &summary, &russian}) RepeatFix(*text, 31, remove);
  if (form.Language == "English") {
    ErrorLog(form, "Summary's Article Fix.");
    for (std::string* text : {&briefing, &summary}) *text = ArticleFixes(*text, 21);
  }
  player.SquadronBriefing = briefing;
  player.SquadronInfoText = russian;
  ErrorLog(form, "Clean Up Text Complete.");
}

void MoveSquadronsToNewBases(TMainForm& form) {
  for (int s = 0; s <= form.LastSquadron; ++s) {
    SquadronEntry& squadron = form.SquadronTable[s];
    if (!squadron.SquadronNewBase.empty() && squadron.SquadronMoveKind > 0) {
      squadron.SquadronHomeBase = squadron.SquadronNewBase;
    }
  }
  SaveSquadrons(form, 0);
}

/*
 * Writes a squadron's flights into the mission text. PrepareSquadronFlights first settles the
 * run's flight count and extra planes. Then, for each flight, WriteFlightSection appends the wing
 * line and the section up to its weapons line, and WriteCompanionFlights appends any companion
 * aircraft with its waypoints. Along the way the roster's sorties are advanced and the player's
 * roster block is built. SquadronRun carries last_slot and plane_skills from the section to its
 * companions, so the section of a flight is written before that flight's companions.
 */
#include "mission_generation/flight_sections.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/geometry.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_generation/flight_range.h"
#include "mission_generation/mission_build.h"
#include "mission_generation/radio_marks.h"
#include "mission_generation/squadron_mission.h"
#include "mission_generation/waypoint_text.h"
#include "mission_results/pilot_roster.h"

// The texts are compared with literals of known length: most differ in length at once.
using namespace std::string_view_literals;

namespace {

// Flight f of a squadron uses roster slots 4f to 4f+3, and plane numbers 0 to 3 within it.
constexpr int kSlotsPerFlight = 4;
// The roster keeps sorties in three digits, so the count stops here.
constexpr int kLongestSortieCount = 999;
constexpr int kDefendColumnBriefs = 10;
// Summaries line with the <PLANE> and <SQUAD> placeholders, filled in for the escort line of the
// player's briefing.
constexpr int kEscortOfPlayerSummaries = 26;
// Briefs lines whose mission types fly one flight of one aircraft.
constexpr int kSingleAircraftBriefs[] = {23, 12, 5};

// "IL2" is not listed: it gets the first-edition sortie count instead. An id in neither group gets
// no sortie count, per-plane skills or appearance lines.
bool IsLaterEdition(const std::string& game_id) {
  for (std::string_view edition : {"IL2FB", "PFm", "AEP", "PE2", "1946", "PF"}) {
    if (game_id == edition) return true;
  }
  return false;
}

bool IsAnyOf(const std::string& text, std::initializer_list<std::string_view> values) {
  return std::any_of(values.begin(), values.end(),
                     [&](std::string_view value) { return text == value; });
}

bool IsMistel(const SquadronEntry& squadron) {
  return Contains(squadron.SquadronClass, "FW_190A8MSTL");
}
bool TowsGlider(const SquadronEntry& squadron) {
  return Contains(squadron.SquadronWeapons, "glider");
}

// A squadron that flies its long-range loadout: far targets, an off-map base or the long
// flights to Berlin and Balaton.
bool NeedsLongRangePayload(TMainForm& form, int i) {
  const SquadronEntry& squadron = form.SquadronTable[i];
  // Only a squadron still on its default loadout is switched. A chosen loadout is left as it is.
  if (!Contains(squadron.SquadronWeapons, "default")) return false;
  const int radius = form.ActionRadiusKm;
  // A column defence within 399 km that the squadron can reach keeps the default loadout, even
  // with a fifth payload.
  if (MissionTypeIsBriefs(form, i, kDefendColumnBriefs) && radius <= 399 &&
      RangeTest(form, i) >= radius) {
    return false;
  }
  if (squadron.TypePayload5 == "none"sv) return false;
  // A radius of 400 km or more switches whatever RangeTest says. Otherwise only a reach short of
  // the radius does, or one of the base and map cases below.
  if (radius > 399 || RangeTest(form, i) < radius) return true;
  if (OffMapCheck(form, squadron.SquadronHomeBase.str()) == "Y"sv) return true;
  return (Contains(form.MapTitle, "Berlin") || form.MapTitle == "Balaton"sv) &&
         IsAnyOf(squadron.SquadronNation.str(), {"rz", "us", "rn", "gb", "ra"});
}

int OilSupplyOfSide(const TMainForm& form, const std::string& army) {
  if (army == "1"sv) return form.OilSupply[0];
  if (army == "2"sv) return form.OilSupply[1];
  return 100;
}

std::string RankName(const TMainForm& form, const PilotEntry& pilot) {
  const int rank = StrToInt(pilot.RosterRank);
  const auto& names = form.RankAwardTable.RankName;
  // A rank outside the award table's list gives an empty name, so the roster line begins with a
  // blank.
  return rank >= 0 && rank < static_cast<int>(names.size()) ? names[static_cast<size_t>(rank)]
                                                            : std::string();
}

PilotEntry& Pilot(TMainForm& form, int squadron, int slot) {
  return form.PilotRoster[RosterIndex(squadron, slot)];
}

bool IsHuman(const PilotEntry& pilot) {
  // A pilot marked "^" is a human one, whose sorties are read as stored and never advanced here.
  return pilot.RosterMarker == "^"sv;
}

std::string OnlyAiLine(const SquadronEntry& squadron, int i) {
  // Squadron 0 never gets the OnlyAI line, whatever its AI text says.
  return squadron.SquadronAI == "AI True"sv && i != 0 ? "  OnlyAI 1\r\n" : "";
}

// Appends the pieces to `text` as one piece: a flight's lines are joined from short pieces, most
// of a few bytes, that one append each would check and grow piece by piece.
void AppendPieces(std::string& text, std::initializer_list<std::string_view> pieces) {
  char joined[256];
  size_t length = 0;
  for (std::string_view piece : pieces) length += piece.size();
  // Pieces longer than the buffer altogether are appended one at a time, with the same result.
  if (length > sizeof(joined)) {
    for (std::string_view piece : pieces) text.append(piece);
    return;
  }
  char* out = joined;
  for (std::string_view piece : pieces) {
    // Empty views are skipped because memcpy may not be given a null pointer, even for zero bytes.
    if (piece.empty()) continue;
    std::memcpy(out, piece.data(), piece.size());
    out += piece.size();
  }
  text.append(joined, length);
}

// The number of a plane of the flight, 0 to 3, as its lines name it.
std::string_view PlaneDigit(int plane) {
  static constexpr std::string_view kDigits = "0123456789";
  // The plane must be 0 to 9. The same digits serve for skill values, which PilotSkill keeps
  // within 0 to 3.
  return kDigits.substr(static_cast<size_t>(plane), 1);
}

// Appends "  <key><plane> <value><ending>\r\n" to `lines`.
void AppendPlaneLine(std::string& lines, std::string_view key, std::string_view plane,
                     std::string_view value, std::string_view ending = {}) {
  AppendPieces(lines, {"  ", key, plane, " ", value, ending, "\r\n"});
}

// PortraitFile of the photo, written over `portrait`: the flight's planes share its room.
void PutPortraitFile(std::string_view photo, std::string& portrait) {
  // Example: "DGen\Pilots\Ace" becomes "dgen\pilots\ace", then "pilots\ace", then "pilots_ace".
  // Only the first remaining backslash is replaced, and only ASCII capitals are lowered.
  portrait.assign(TrimView(photo));
  for (char& c : portrait) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  const size_t folder = portrait.find("dgen\\");
  if (folder != std::string::npos) portrait.erase(folder, 5);
  const size_t separator = portrait.find('\\');
  if (separator != std::string::npos) portrait[separator] = '_';
}

// NextSortieCount as a number, 0 to kLongestSortieCount.
int NextSortieValue(const std::string& sorties) {
  // Example: "041" gives 42. "999" stays 999, and a negative count gives 0. A text that is not a
  // number is handed to StrToInt as it is.
  return std::max(std::min(StrToInt(sorties) + 1, kLongestSortieCount), 0);
}

// A count of 0 to 999 in three digits.
std::string ThreeDigits(int count) {
  // The count must already be 0 to 999. For example, 42 gives "042".
  const char digits[] = {static_cast<char>('0' + count / 100),
                         static_cast<char>('0' + count / 10 % 10),
                         static_cast<char>('0' + count % 10)};
  return std::string(digits, sizeof(digits));
}

// The skin, nose-art, number and portrait lines of the flight's planes, each group over the
// planes in slot order. A squadron flying its downgrade type wears that type's paint.
std::string AppearanceLines(TMainForm& form, const SquadronRun& run) {
  const int i = run.squadron;
  const SquadronEntry& squadron = form.SquadronTable[i];
  const bool own_type = squadron.SquadronClass == squadron.SquadronBaseClass;
  const std::string downgrade_paint = Trim(squadron.DowngradePaint);
  // The first character of a paint or skin text is its number mark, and the rest is the file. For
  // example, "0camo.bmp" gives the file "camo.bmp" and the mark "0".
  const std::string_view paint_file =
      downgrade_paint.size() > 1 ? TrimView(std::string_view(downgrade_paint).substr(1)) : "";
  const int first = run.flight * kSlotsPerFlight;
  std::string skins;
  std::string nose_art;
  std::string numbers;
  std::string portraits;
  std::string portrait;
  // Room for a flight's four planes, so that no group grows line by line.
  for (std::string* group : {&skins, &nose_art, &numbers, &portraits}) group->reserve(160);
  for (int slot = first; slot <= run.last_slot; ++slot) {
    const std::string_view plane = PlaneDigit(slot - first);
    const PilotEntry& pilot = Pilot(form, i, slot);
    if (own_type) {
      const std::string_view skin = TrimView(pilot.RosterSkin);
      const std::string_view skin_file = skin.size() > 1 ? TrimView(skin.substr(1)) : "";
      // "1default.bmp" is the type's default paint: it gets neither a skin line nor a number line.
      if (skin != "1default.bmp"sv && !skin_file.empty()) {
        AppendPlaneLine(skins, "skin", plane, skin_file);
        AppendPlaneLine(numbers, "numberOn", plane, skin.substr(0, 1));
      }
      const std::string_view art = TrimView(pilot.RosterNoseArt);
      if (art != "None"sv && !art.empty()) AppendPlaneLine(nose_art, "NoseArt", plane, art);
    } else {
      if (downgrade_paint != "1default.bmp"sv && !paint_file.empty()) {
        AppendPlaneLine(skins, "skin", plane, paint_file);
      }
      // On the downgrade paint a number line is written only when the mark is not "1". A pilot's
      // own skin writes one with every skin line.
      if (!downgrade_paint.empty() && downgrade_paint[0] != '1') {
        AppendPlaneLine(numbers, "numberOn", plane, std::string_view(downgrade_paint).substr(0, 1));
      }
    }
    PutPortraitFile(pilot.RosterPhoto, portrait);
    if (!portrait.empty()) AppendPlaneLine(portraits, "pilot", plane, portrait, ".bmp");
  }
  // The groups follow one another: all skin lines, then nose art, numbers and portraits.
  skins.append(nose_art).append(numbers).append(portraits);
  return skins;
}

// Later editions: one skill line per plane, sorties counted, the player's roster lines.
std::string PilotSkillLines(TMainForm& form, MissionBuild& build, SquadronRun& run) {
  const int i = run.squadron;
  const SquadronEntry& squadron = form.SquadronTable[i];
  ErrorLog(form, "Determine Pilot Skills for " + squadron.SquadronName + ".");
  // A malformed skill line stops the whole flight with ConversionError, before any sortie is
  // counted.
  const std::optional<int> squadron_skill = TryStrToInt(Copy(squadron.SquadronSkill, 7, 1));
  if (!squadron_skill) {
    throw ConversionError("Squadron " + squadron.SquadronName +
                          " of squadrons.tavrek: its line \"" + Excerpt(squadron.SquadronSkill) +
                          "\" holds no skill digit after \"Skill \"");
  }
  const bool squadron_defaults = form.GenSkillBox.Text == "Squadron Defaults"sv;
  const int first = run.flight * kSlotsPerFlight;
  std::string lines;
  for (int slot = first; slot <= run.last_slot; ++slot) {
    PilotEntry& pilot = Pilot(form, i, slot);
    std::optional<int> sorties;
    // An AI pilot's sortie is counted and stored before his skill is worked out, so this sortie
    // raises it.
    if (!IsHuman(pilot)) {
      sorties = NextSortieValue(pilot.RosterSorties.str());
      pilot.RosterSorties = ThreeDigits(*sorties);
    }
    const int kills = StrToInt(pilot.RosterKills);
    const int ground_kills = StrToInt(pilot.RosterGroundKills);
    if (!sorties) sorties = StrToInt(pilot.RosterSorties);
    const int skill = PilotSkill(*squadron_skill, squadron_defaults, kills, ground_kills, *sorties);
    // Kept for CompanionSkillLines, which gives each companion plane its mother plane's skill.
    run.plane_skills.push_back(skill);
    AppendPieces(lines, {"  Skill", PlaneDigit(slot - first), " ", PlaneDigit(skill), "\r\n"});
    // The roster block's "\\n" is the two characters backslash and n, not a line end.
    if (i == 0)
      build.roster_block += "   " + RankName(form, pilot) + " " + pilot.RosterName + "\\n";
  }
  if (i == 0) build.roster_block += "\\n";
  return lines;
}

// The first edition knows one skill per flight; the sorties and roster lines still count.
void CountFirstEditionSorties(TMainForm& form, MissionBuild& build, const SquadronRun& run) {
  const int i = run.squadron;
  for (int slot = run.flight * kSlotsPerFlight; slot <= run.last_slot; ++slot) {
    PilotEntry& pilot = Pilot(form, i, slot);
    if (!IsHuman(pilot)) pilot.RosterSorties = NextSortieCount(pilot.RosterSorties.str());
    if (i == 0) build.roster_block += RankName(form, pilot) + " " + pilot.RosterName + "\\n";
  }
}

// Any other box text, "Squadron Defaults" among them, keeps the squadron's own skill line.
void ApplySkillBox(TMainForm& form, SquadronEntry& squadron) {
  const std::string& box = form.GenSkillBox.Text;
  if (box == "Random"sv) {
    squadron.SquadronSkill = "Skill " + IntToStr(form.Random(4));
  } else if (box == "Rookie"sv) {
    squadron.SquadronSkill = "Skill 0";
  } else if (box == "Average"sv) {
    squadron.SquadronSkill = "Skill 1";
  } else if (box == "Veteran"sv) {
    squadron.SquadronSkill = "Skill 2";
  } else if (box == "Ace"sv) {
    squadron.SquadronSkill = "Skill 3";
  }
}

int LastSlotOfFlight(SquadronEntry& squadron, const SquadronRun& run) {
  const int first = run.flight * kSlotsPerFlight;
  int last = first + kSlotsPerFlight - 1;
  // Slot 0 as the last slot suits only flight 0. PrepareSquadronFlights keeps glider tows and
  // Mistels to one flight.
  if (TowsGlider(squadron)) last = 0;
  if (IsMistel(squadron)) {
    last = 0;
    // The Mistel and the G4M2E always fly their type's default weapons. This is written into the
    // squadron entry, which later flights see too.
    squadron.SquadronWeapons = squadron.TypeDefaultWeapons;
  }
  if (Contains(squadron.SquadronClass, "G4M2E"))
    squadron.SquadronWeapons = squadron.TypeDefaultWeapons;
  // Example: flight 1 with extra_planes 1 and PlanesFlight 8 gives first 4 and last min(7, 5, 7) =
  // 5, so two planes.
  last = std::min(last, first + run.extra_planes);
  last = std::min(last, StrToInt(squadron.PlanesFlight) - 1);
  return last;
}

// A leg with its first line end taken out, trimmed: its first line when it has one.
std::string WithoutFirstLineEnd(const std::string& leg) {
  return Trim(ReplaceTextProcedure(leg, "\r\n", ""));
}

// A companion flies with its mother flight's skill: plane by plane where the edition writes a
// skill per plane (a companion plane beyond the flight's last takes the last one's), else the
// squadron's skill line.
std::string CompanionSkillLines(const SquadronEntry& squadron, const SquadronRun& run, int planes) {
  // No plane_skills means first edition or no later-edition skill pass: the squadron line is used.
  if (run.plane_skills.empty()) return "  " + squadron.SquadronSkill + "\r\n";
  std::string lines;
  // Companion sections get at most four skill lines, however many planes they have. For example,
  // mother skills {2, 3} and four planes give 2, 3, 3, 3.
  for (int plane = 0; plane < std::min(planes, kSlotsPerFlight); ++plane) {
    const size_t mother = std::min(static_cast<size_t>(plane), run.plane_skills.size() - 1);
    AppendPieces(lines,
                 {"  Skill", PlaneDigit(plane), " ", PlaneDigit(run.plane_skills[mother]), "\r\n"});
  }
  return lines;
}

// The lines of a companion's section from its Planes line to its class.
std::string CompanionHead(const SquadronEntry& squadron, const SquadronRun& run, int planes,
                          const std::string& only_ai) {
  return "  Planes " + IntToStr(planes) + "\r\n" + CompanionSkillLines(squadron, run, planes) +
         only_ai;
}

// The companion's waypoints carry the radio mark of its mother flight's squadron `i`, as every
// flight's do.
void AddCompanion(TMainForm& form, int i, MissionBuild& build, const std::string& name,
                  const std::string& section, const std::string& waypoints) {
  build.wing_list += "  " + name + "\r\n";
  build.flights_text += "[" + name + "]\r\n" + section + "[" + name + "_Way]\r\n";
  // The waypoints are passed on for the kept-waypoint and radio-mark lines of squadron i.
  AppendKeptWaypointsWithRadio(build.flights_text, form, i, waypoints);
}

}  // namespace

std::string FlightName(const TMainForm& form, int squadron, int flight) {
  return form.SquadronTable[squadron].SquadronName + IntToStr(flight);
}

std::string NextSortieCount(const std::string& sorties) {
  return ThreeDigits(NextSortieValue(sorties));
}

int PilotSkill(int squadron_skill, bool squadron_defaults, double kills, double ground_kills,
               int sorties) {
  int skill = squadron_skill;
  if (squadron_defaults) {
    // Only the ground kills are divided, so a kill is worth fifty ground kills. For example, 2
    // kills and 25 ground kills add trunc(2.5) = 2.
    skill += static_cast<int>(std::trunc(kills + ground_kills / 50.0));
    // Example: skill 1 with 2 added and 3 sorties loses one and ends at 2. One sortie loses two,
    // and 45 sorties gain three, before the clamp to 0 to 3.
    if (sorties < 2) --skill;
    if (sorties < 5) --skill;
    if (sorties > 9) ++skill;
    if (sorties > 19) ++skill;
    if (sorties > 39) ++skill;
  }
  return std::clamp(skill, 0, 3);
}

std::string PortraitFile(const std::string& photo) {
  std::string portrait;
  PutPortraitFile(photo, portrait);
  return portrait;
}

bool PrepareSquadronFlights(TMainForm& form, MissionBuild& build, SquadronRun& run) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  if (NeedsLongRangePayload(form, i)) squadron.SquadronWeapons = squadron.TypePayload5;

  // An escort of squadron 0 adds its line to the player's briefing, unless a warning is already
  // pending.
  if (squadron.SquadronEscortOf == 0 && form.ErrorWarning.empty()) {
    const std::string line = ReplaceTextProcedure(
        ReplaceTextProcedure(
            form.Messages.Text(MessageSection::kSummaries, kEscortOfPlayerSummaries), "<PLANE>",
            squadron.TypeDescription),
        "<SQUAD>", squadron.SquadronFullName);
    form.SquadronTable[0].SquadronBriefing += " " + line;
  }

  const int planes = StrToInt(squadron.PlanesFlight);
  // FlightsPerSquadron is turned into the last flight index, so one to four flights.
  int last = std::clamp(form.FlightsPerSquadron - 1, 0, 3);
  if (form.MassedBombers.Checked && squadron.SquadronRole == "2"sv) last = 3;
  if (IsAnyOf(squadron.SquadronClass.str(),
              {"Class air.G4M2E", "Class air.A6M2N", "Class air.TB_3_4M_34R_SPB"})) {
    last = 0;
  }
  // A Mistel or a glider tow is one aircraft with its companion: a second flight would take
  // the companion's name.
  if (IsMistel(squadron) || TowsGlider(squadron)) last = 0;
  // The squadron's planes bound the flights: 6 planes give index 0, 12 give 2. Fewer than 4 give
  // -1, which the clamp below lifts to 0.
  last = std::min(last, planes / 4 - 1);
  // The draw is taken for every squadron, active or not. An inactive squadron whose draw beats its
  // side's oil supply loses one flight.
  const int draw = form.Random(100);
  if (draw > OilSupplyOfSide(form, squadron.SquadronArmy.str()) &&
      squadron.SquadronActive == "Active False"sv) {
    --last;
  }
  run.last_flight = std::clamp(last, 0, 3);
  // PlanesExtra is in effect the planes per flight: 3 gives extra_planes 2, so slots first to
  // first+2.
  run.extra_planes = std::max(squadron.PlanesExtra - 1, 0);

  const bool single_kind =
      std::any_of(std::begin(kSingleAircraftBriefs), std::end(kSingleAircraftBriefs),
                  [&](int line) { return MissionTypeIsBriefs(form, i, line); });
  if (single_kind && squadron.SquadronClass != "Class air.A6M2N"sv) {
    run.last_flight = 0;
    run.extra_planes = 0;
    if (i == 0) {
      for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
        // The player's named slot is passed to PilotSwap with slot 0, the only slot a
        // single-aircraft flight flies.
        if (Pilot(form, 0, slot).RosterName == form.PlayerName) PilotSwap(form, 0, 0, slot, 0);
      }
    }
  }
  // The steps above have already run for a squadron that is left out: its loadout, the briefing
  // line and the draw.
  if (planes < 1) {
    ErrorLog(form, squadron.SquadronName + " has no aircraft to fly and stays out of the mission.");
    return false;
  }
  (void)build;
  return true;
}

namespace {

// Every flight stores the roster, and the builder stores it whole again once the flights are
// written, over every file a flight wrote. What lasts of a flight's save is its repairs: the
// first flight repairs every squadron as a save would, in roster order, and later flights only
// their own squadron, the one whose pilots changed.
void SaveFlightRoster(TMainForm& form, MissionBuild& build, int squadron) {
  if (build.roster_repaired) {
    RepairSquadronPilots(form, squadron);
    return;
  }
  SavePilot(form, 0, RosterFiles::kLeftToLaterSave);
  build.roster_repaired = true;
}

}  // namespace

void WriteFlightSection(TMainForm& form, MissionBuild& build, SquadronRun& run) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  const std::string name = FlightName(form, i, run.flight);
  AppendPieces(build.wing_list, {"  ", name, "\r\n"});
  // The box may rewrite SquadronSkill before it is copied into detail_lines just below.
  ApplySkillBox(form, squadron);

  std::string skill_lines;
  // The first edition keeps this squadron skill line. Later editions replace it with appearance
  // lines, their skill being per plane in skill_lines.
  std::string detail_lines = "  " + squadron.SquadronSkill + "\r\n";
  run.last_slot = LastSlotOfFlight(squadron, run);
  // Cleared so that companions of this flight never take skills left from an earlier flight.
  run.plane_skills.clear();
  if (form.GameID == "IL2"sv) CountFirstEditionSorties(form, build, run);
  if (squadron.SquadronTaskCode == "33"sv) squadron.SquadronTaskCode = "3";
  if (IsLaterEdition(form.GameID)) {
    skill_lines = PilotSkillLines(form, build, run);
    detail_lines = AppearanceLines(form, run);
  }
  if (i == 0) {
    for (int slot = run.flight * kSlotsPerFlight; slot <= run.last_slot; ++slot) {
      build.player_slots_flown.insert(slot);
    }
  }
  SaveFlightRoster(form, build, i);

  // Example: flight 1 with last_slot 5 gives 5 + 1 - 4 = 2 planes.
  const int planes = run.last_slot + 1 - run.flight * kSlotsPerFlight;
  std::string& text = build.flights_text;
  AppendPieces(text,
               {"[", name, "]\r\n  Planes ", IntToStr(planes), "\r\n", skill_lines, detail_lines});
  if ((squadron.SquadronAI == "AI True"sv || !form.Coop.Checked) &&
      squadron.SquadronRole == "2"sv && !form.Paras.Checked && i != 0) {
    text += "  Parachute 0\r\n";
  }
  // A glider tow's weapons text names its glider, no loadout: the tow flies its default one.
  const std::string_view weapons = TowsGlider(squadron)
                                       ? std::string_view("default")
                                       : std::string_view(squadron.SquadronWeapons);
  AppendPieces(text, {OnlyAiLine(squadron, i), "  ", squadron.SquadronClass, "\r\n  ",
                      squadron.SquadronFuel, "\r\n  weapons ", weapons, "\r\n"});
  if (ContainsAny(squadron.SquadronClass, {"ME_163B1A", "GO_229A1", "BI_1", "HE_162A2"})) {
    // These rocket and jet types set the run's start-delay flag.
    run.start_delay_flag = 1;
  }
}

void WriteCompanionFlights(TMainForm& form, MissionBuild& build, SquadronRun& run) {
  const int i = run.squadron;
  SquadronEntry& squadron = form.SquadronTable[i];
  const std::string parent = FlightName(form, i, run.flight);
  // The companion takes the next flight's name, so its own squadron writes no flight of that
  // number.
  const std::string companion = FlightName(form, i, run.flight + 1);
  const std::string only_ai = OnlyAiLine(squadron, i);

  if (IsMistel(squadron)) {
    const int target = squadron.SquadronTargetLocation;
    // A target location not in the table gives an empty position in the GATTACK line. That line
    // replaces the squadron's stored target leg.
    const std::string target_position =
        LocationTableType::Contains(target)
            ? std::as_const(form.LocationTable)[target].LocationPosition.str()
            : "";
    squadron.SquadronTargetLeg =
        "  GATTACK " + target_position + " " + IntToStr(run.alt2) + ".0 " + run.speed + " \r\n";
    AddCompanion(form, i, build, companion,
                 CompanionHead(squadron, run, 1, only_ai) +
                     "  Class air.JU_88MSTL\r\n  Fuel 50\r\n  weapons default\r\n",
                 squadron.SquadronTakeOffLeg + squadron.SquadronJoinLeg +
                     squadron.SquadronRendezvousLeg + squadron.SquadronHalfWayLeg +
                     squadron.SquadronTargetLeg + squadron.SquadronReturnLeg);
  }
  if (Contains(squadron.SquadronClass, "TB_3_4M_34R_SPB")) {
    // Example: PlanesFlight above 1 with PlanesExtra 2 gives 4 fighters. Otherwise 2 are written.
    const int planes = StrToInt(squadron.PlanesFlight) > 1 ? 2 * squadron.PlanesExtra : 2;
    std::string waypoints;
    // With a take-off leg, the saved take-off is restored and the fighters take off with their
    // mother flight, named on the line. Without one, they start from the half-way leg as a single
    // line.
    if (!squadron.SquadronTakeOffLeg.empty()) {
      squadron.SquadronTakeOffLeg = run.saved_takeoff;
      waypoints = "  " + squadron.SquadronTakeOffLeg + " 0 0 " + parent + " 0\r\n" +
                  squadron.SquadronHalfWayLeg + squadron.SquadronTargetLeg + "  " +
                  squadron.SquadronLandingLeg + " 0 0 \r\n";
    } else {
      waypoints =
          "  " + WithoutFirstLineEnd(squadron.SquadronHalfWayLeg.str()) + " " + parent + " 0\r\n";
    }
    AddCompanion(form, i, build, companion,
                 CompanionHead(squadron, run, planes, only_ai) +
                     "  Class air.I_16TYPE24DRONE\r\n  Fuel 100\r\n  weapons 2fab250\r\n",
                 waypoints);
  }
  // An Ohka section is written only for a flight with a take-off leg. Each " 0 0" in that leg
  // gains the mother flight's name.
  if (Contains(squadron.SquadronClass, "G4M2E") && !squadron.SquadronTakeOffLeg.empty()) {
    const int planes = run.last_slot + 1 - run.flight * kSlotsPerFlight;
    AddCompanion(
        form, i, build, companion,
        CompanionHead(squadron, run, planes, only_ai) +
            "  Class air.MXY_7\r\n  Fuel 100\r\n  weapons default\r\n  StartTime " +
            run.start_time_text + "\r\n",
        ReplaceTextProcedure(squadron.SquadronTakeOffLeg.str(), " 0 0", " 0 0 " + parent + " 0") +
            squadron.SquadronJoinLeg + squadron.SquadronRendezvousLeg +
            squadron.SquadronHalfWayLeg + squadron.SquadronTargetLeg);
  }
  if (TowsGlider(squadron)) {
    const TinyText& weapons = squadron.SquadronWeapons;
    const size_t blank = weapons.find(' ');
    const std::string glider_class =
        Trim(blank == std::string::npos ? weapons.view() : weapons.view().substr(blank));
    std::string waypoints;
    if (!squadron.SquadronTakeOffLeg.empty()) {
      squadron.SquadronTakeOffLeg = run.saved_takeoff;
      waypoints = "  " + squadron.SquadronTakeOffLeg + " 0 0 " + parent + " 0\r\n";
    } else {
      waypoints =
          "  " + WithoutFirstLineEnd(squadron.SquadronHalfWayLeg.str()) + " " + parent + " 0\r\n";
    }
    AddCompanion(form, i, build, companion,
                 CompanionHead(squadron, run, 1, only_ai) + "  Class air." + glider_class +
                     "\r\n  " + squadron.SquadronFuel + "\r\n  weapons default\r\n  StartTime " +
                     run.start_time_text + "\r\n",
                 waypoints);
  }
}

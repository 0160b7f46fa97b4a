/*
 * Maps each line of the settings file, by its position, to a pair of functions: one writes the
 * line from the form's controls and state, the other reads it back into them. BuildLayout lists
 * these pairs in file order and Layout builds that list once; SettingsFileLines writes every line
 * in that order, and ReadSettingsLine reads one line by its 1-based number. Most readers set a
 * control or field directly, but a few leave their value in SettingsReadLeftovers for the caller
 * to apply after all lines are read. RepointSettingsFolders rewrites the folder lines of a
 * settings text through a caller's mapping, keeping every other byte, each line ending and the way
 * each folder was written.
 */
#include "campaign_data/settings_lines.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

#include "app/main_form.h"
#include "campaign_data/program_folder.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_setup/game_editions.h"
#include "platform/errors.h"
#include "platform/file_system.h"

namespace {

using Leftovers = SettingsReadLeftovers;
using Writer = std::function<std::string(TMainForm&)>;
using Reader = std::function<void(TMainForm&, const std::string&, Leftovers&)>;
using Folder = std::string CampaignDataState::*;
using Box = TComboBox MainWindowControls::*;
using Item = TMenuItem MainWindowControls::*;

// How one line is written and read back.
struct LineFormat {
  // Gives the line's text, without a line ending, from the form's current state.
  Writer write;
  // Takes the line as it stood in the file, together with the leftovers for values that are
  // applied only after the whole file is read.
  Reader read;
};

// The spelling the toggle lines write and that their readers compare against, so both sides must
// stay in step.
std::string TrueFalse(bool on) {
  return on ? "True" : "False";
}

// Both separators count, so a folder written with either one is seen as closed.
bool IsFolderSeparator(char c) {
  return c == '\\' || c == '/';
}

// A bad line is quoted in the run log; a huge one only in part.
std::string Quoted(std::string_view line) {
  return "\"" + Excerpt(line) + "\"";
}

// Lines 4-14: the whole line is the box's text. A box of items only takes one of them; any
// other text (a file written by hand, or by a version that let it be typed) leaves the box as
// it was.
LineFormat BareText(Box box) {
  return {[box](TMainForm& f) { return (f.*box).Text; },
          [box](TMainForm& f, const std::string& line, Leftovers&) {
            TComboBox& combo = f.*box;
            const std::string text = Trim(line);
            // A box that takes free text takes the trimmed line as it is, an empty one included.
            if (!combo.ItemsOnly) {
              combo.Text = text;
              return;
            }
            // The trimmed text is looked up among the box's items; a negative index means no item
            // matched.
            const int item = combo.IndexOfItemText(text);
            if (item < 0) {
              ErrorLog(f, "tavrek.ini: " + Quoted(text) + " is none of the choices of " +
                              combo.Name() + "; it stays \"" + combo.Text + "\".");
              return;
            }
            // Choosing by index sets the box's text to the item's own text.
            combo.SetItemIndex(item);
          }};
}

// The value of a key=value line goes to the box at its position whatever key the line carries.
LineFormat Value(std::string key, Box box) {
  // The key is only written; the reader never checks it, so a line at position 26 sets RoFBox from
  // whatever ValueAfterEquals gives, even under another key.
  return {[key, box](TMainForm& f) { return key + "=" + (f.*box).Text; },
          [box](TMainForm& f, const std::string& line, Leftovers&) {
            (f.*box).Text = ValueAfterEquals(line);
          }};
}

// The same, written trimmed.
LineFormat TrimmedValue(std::string key, Box box) {
  // Only the written value is trimmed; reading is the same as Value.
  return {[key, box](TMainForm& f) { return key + "=" + Trim((f.*box).Text); },
          [box](TMainForm& f, const std::string& line, Leftovers&) {
            (f.*box).Text = ValueAfterEquals(line);
          }};
}

// An on/off item. Most lines must equal key=True exactly; a few need only contain it.
enum class OnTest { kWholeLine, kContains };

// Each layout entry that passes no test compares the whole line.
LineFormat Toggle(std::string key, Item item, OnTest test = OnTest::kWholeLine) {
  return {[key, item](TMainForm& f) { return key + "=" + TrueFalse((f.*item).Checked); },
          [key, item, test](TMainForm& f, const std::string& line, Leftovers&) {
            // With kWholeLine, a line passed with anything besides key=True (a trailing space,
            // say) reads as off; with kContains, key=True anywhere in the line reads as on.
            const std::string on = key + "=True";
            (f.*item).SetChecked(test == OnTest::kWholeLine ? line == on : Contains(line, on));
          }};
}

// Written for the record; reading it leaves the item unchecked (the game-edition check sets
// the generator replacements again).
LineFormat WrittenOnly(std::string key, Item item) {
  // The item's state is written, but the reader ignores the line and always unchecks the item.
  return {[key, item](TMainForm& f) { return key + "=" + TrueFalse((f.*item).Checked); },
          [item](TMainForm& f, const std::string&, Leftovers&) { (f.*item).SetChecked(false); }};
}

// A ship-skill line: the key is checked; a line without it reads as "Average".
LineFormat ShipSkill(std::string key, Box box) {
  // The key test looks for "key=" anywhere in the line, so a line carrying another key falls back
  // to "Average".
  return {[key, box](TMainForm& f) { return key + "=" + (f.*box).Text; },
          [key, box](TMainForm& f, const std::string& line, Leftovers&) {
            (f.*box).Text = Contains(line, key + "=") ? ValueAfterEquals(line) : "Average";
          }};
}

LineFormat SupplyRate(std::string key, int side) {
  // `side` indexes SupplyRate; the layout uses 1 and 2.
  return {[key, side](TMainForm& f) { return key + "=" + f.SupplyRate[side]; },
          [side](TMainForm& f, const std::string& line, Leftovers&) {
            // A line of three characters or fewer after trimming leaves the rate as it was; any
            // longer line's value is taken without checking its key.
            if (Trim(line).size() > 3) f.SupplyRate[side] = ValueAfterEquals(line);
          }};
}

// Files are written below the program and game folders: a line that names no existing folder
// by its full path (a relative one would be the working folder's) must not take their place.
bool NamesExistingFolder(const std::string& line) {
  // A relative path fails before the disk is asked, so it is never resolved against the working
  // folder.
  return !line.empty() && IsAbsolutePath(line) && DirectoryExists(line);
}

std::string WithFinalSeparator(const std::string& folder) {
  // Needs a non-empty folder: every caller here passes one that passed NamesExistingFolder or is
  // an absolute path. The closing separator is "/" in the system's form.
  return IsFolderSeparator(folder.back()) ? folder : folder + WithSystemSeparators("/");
}

// The game starts the copy of the program that stands in for its career or co-op generator in
// the game's folder, where it finds the game's copy of the settings: that copy names the program
// folder. Any other program runs from its program folder, whatever folder the settings name: one
// copied or moved since, which the settings name as it was, takes its own (FormerProgramFolder).
LineFormat ProgramFolderLine() {
  return {[](TMainForm& f) { return f.ProgramFolder; },
          [](TMainForm& f, const std::string& line, Leftovers&) {
            // The line names the folder the program already runs from: nothing changes and nothing
            // is logged.
            if (!line.empty() && IsAbsolutePath(line) && SameFolder(line, f.ProgramFolder)) {
              return;
            }
            // Whether the running folder holds the game executable decides between the two cases
            // below.
            const bool games_copy = HoldsGameExecutable(f.ProgramFolder);
            // A line naming no existing folder is refused when this is the game's copy, or when it
            // is relative. An absolute but missing folder still passes for another copy, because a
            // moved folder need not exist any more.
            if (!NamesExistingFolder(line) && (games_copy || !IsAbsolutePath(line))) {
              const std::string named = line.empty() ? "" : " (" + Quoted(line) + ")";
              ErrorLog(f, "tavrek.ini line 1 names no program folder" + named + "; " +
                              f.ProgramFolder + " is kept.");
              return;
            }
            if (games_copy) {
              // Only in the game's copy does the named folder replace the running one, and it is
              // claimed at once.
              f.ProgramFolder = WithFinalSeparator(line);
              ClaimProgramFolder(f);
              return;
            }
            // Any other copy keeps its running folder; the named one is recorded as
            // FormerProgramFolder, which ReadIni compares with its value before the read to decide
            // whether to adopt the campaigns of the moved folder.
            f.FormerProgramFolder = WithFinalSeparator(line);
            ErrorLog(f, "tavrek.ini names the program folder " + Quoted(line) +
                            ", but the program runs from " + f.ProgramFolder +
                            ": the program folder was copied or moved, and the folders the "
                            "settings name inside the old one are taken inside this one.");
          }};
}

// The campaign folder, and a data folder, inside the program folder as it was.
LineFormat MovedFolderLine(Folder folder) {
  return {[folder](TMainForm& f) { return f.*folder; },
          [folder](TMainForm& f, const std::string& line, Leftovers&) {
            // The folder is passed through InProgramFolderNow before it is stored, and it is
            // stored even when empty.
            f.*folder = InProgramFolderNow(f, line);
          }};
}

// The game folder stays unknown, as without the line, unless the line names one.
LineFormat GameFolderLine() {
  return {[](TMainForm& f) { return f.GameFolder; },
          [](TMainForm& f, const std::string& line, Leftovers&) {
            // An empty line leaves GameFolder as ReadIni cleared it before the read.
            if (line.empty()) return;
            const std::string folder = InProgramFolderNow(f, line);
            // It is the placed folder, not the line as written, that must exist.
            if (!NamesExistingFolder(folder)) {
              ErrorLog(f, "tavrek.ini line 3 names no game folder (" + Quoted(line) +
                              "); the game folder is looked for anew.");
              return;
            }
            f.GameFolder = WithFinalSeparator(folder);
          }};
}

LineFormat ActionRadiusLine() {
  return {[](TMainForm& f) { return f.ActionRadius.Text; },
          [](TMainForm& f, const std::string& line, Leftovers&) {
            const std::string text = Trim(line);
            try {
              // The number is the text before the first space: "150 km" gives Copy(text, 1, 3),
              // "150". Text and kilometres are both set only after the conversion succeeds, so a
              // bad line changes neither.
              const int kilometres = StrToInt(Copy(text, 1, Pos(" ", text) - 1));
              f.ActionRadius.Text = text;
              f.ActionRadiusKm = kilometres;
            } catch (const ConversionError&) {
              ErrorLog(f, "tavrek.ini line 12: " + Quoted(text) +
                              " is no action radius; it stays " + f.ActionRadius.Text + ".");
            }
          }};
}

LineFormat FbdActiveLine() {
  return {[](TMainForm& f) {
            // Any box text other than "Yes" is written as "No".
            return std::string("FBDActive=") + (f.FBDActiveBox.Text == "Yes" ? "Yes" : "No");
          },
          [](TMainForm& f, const std::string& line, Leftovers&) {
            // The three characters after the ten of "FBDActive=".
            f.FBDActiveBox.Text = Trim(Copy(line, 11, 3)) == "Yes" ? "Yes" : "No";
          }};
}

LineFormat ServerToolLine() {
  return {[](TMainForm& f) { return "IL2SCUse=" + TrueFalse(f.SCUseBox.Text == "Yes"); },
          [](TMainForm& f, const std::string& line, Leftovers&) {
            // Only a whole line equal to IL2SCUse=True turns the tool on.
            f.SCUseBox.Text = line == "IL2SCUse=True" ? "Yes" : "No";
          }};
}

LineFormat LogFileDateLine() {
  return {[](TMainForm& f) {
            // Writing also stores "None" in an empty LogFileDate, so producing the lines changes
            // the form.
            if (f.LogFileDate.empty()) f.LogFileDate = "None";
            return "LogFileDate=" + f.LogFileDate;
          },
          [](TMainForm& f, const std::string& line, Leftovers&) {
            // The value is taken as it stands, "None" included.
            f.LogFileDate = ValueAfterEquals(line);
          }};
}

LineFormat NightLine() {
  // The day or night choice is written only; reading the line changes nothing.
  return {[](TMainForm& f) { return "Night=" + TrueFalse(f.DayNightBox.Text == "Night"); },
          [](TMainForm&, const std::string&, Leftovers&) {}};
}

struct LanguageItem {
  std::string_view language;
  Item item;
};

// English must stay first: the writer skips the first entry and writes English for any language it
// does not know.
constexpr std::array<LanguageItem, 8> kLanguages{{
    {"English", &MainWindowControls::EnglishSupport},
    {"French", &MainWindowControls::FrenchSupport},
    {"Italian", &MainWindowControls::ItalianSupport},
    {"Czech", &MainWindowControls::CzechSupport},
    {"Polish", &MainWindowControls::PolishSupport},
    {"German", &MainWindowControls::GermanSupport},
    {"Spanish", &MainWindowControls::SpanishSupport},
    {"Russian", &MainWindowControls::RussianSupport},
}};

LineFormat LanguageLine() {
  return {[](TMainForm& f) {
            // Starting at begin() + 1 skips English, since an unknown language is written as
            // English anyway.
            const bool known =
                std::any_of(kLanguages.begin() + 1, kLanguages.end(),
                            [&f](const LanguageItem& l) { return l.language == f.Language; });
            return "Language=" + (known ? f.Language : std::string("English"));
          },
          [](TMainForm& f, const std::string& line, Leftovers&) {
            // The language is stored as read even when no entry matches it; only the matching item
            // is checked, and no other item is unchecked.
            f.Language = ValueAfterEquals(line);
            for (const LanguageItem& l : kLanguages) {
              if (l.language == f.Language) (f.*l.item).SetChecked(true);
            }
          }};
}

LineFormat GameIdLine() {
  return {
      [](TMainForm& f) { return "GameID=" + f.GameID; },
      [](TMainForm& f, const std::string& line, Leftovers&) { f.GameID = ValueAfterEquals(line); }};
}

LineFormat SingleMapLine() {
  return {[](TMainForm& f) { return "SingleMap=" + TrueFalse(f.SingleMapCampaign.Checked); },
          [](TMainForm& f, const std::string& line, Leftovers&) {
            // A "True" value only turns the item on; any other value leaves it as it was.
            if (ValueAfterEquals(line) == "True") f.SingleMapCampaign.SetChecked(true);
          }};
}

LineFormat DataFilesLine() {
  return {[](TMainForm& f) { return "DataFiles=" + f.DataFilesFolder; },
          [](TMainForm& f, const std::string& line, Leftovers&) {
            // Without the key, DataFilesFolder is cleared, and SettleDataFilesFolder then gives it
            // the program's own data folder.
            if (Contains(line, "DataFiles=")) {
              f.DataFilesFolder = InProgramFolderNow(f, ValueAfterEquals(line));
            } else {
              f.DataFilesFolder.clear();
            }
          }};
}

LineFormat BornPlaceRadiusLine() {
  return {[](TMainForm& f) { return "BornPlaceRadius=" + IntToStr(f.BornPlaceTrackBar.Position); },
          [](TMainForm& f, const std::string& line, Leftovers& leftovers) {
            const std::string value = ValueAfterEquals(line);
            try {
              // The radius goes to the leftovers, and ReadIni sets the track bar from it after the
              // read; a value that fails to convert becomes 3000.
              leftovers.BornPlaceRadius = StrToInt(value);
            } catch (const ConversionError&) {
              leftovers.BornPlaceRadius = 3000;
              ErrorLog(f, "tavrek.ini line 66: " + Quoted(value) +
                              " is no born-place radius; 3000 is used.");
            }
          }};
}

LineFormat ServerInfoLine() {
  return {[](TMainForm& f) { return "ServerInfo=" + Trim(f.ServerInfo.Text); },
          [](TMainForm&, const std::string& line, Leftovers& leftovers) {
            // Kept in the leftovers; ReadIni puts it into ServerInfo.Text after all lines are
            // read.
            leftovers.ServerInfo = ValueAfterEquals(line);
          }};
}

LineFormat ServerActiveLine() {
  return {[](TMainForm& f) { return "ServerActive=" + Trim(f.ServerActive); },
          [](TMainForm& f, const std::string& line, Leftovers&) {
            // Any value other than "True" becomes "False".
            f.ServerActive = ValueAfterEquals(line) == "True" ? "True" : "False";
          }};
}

// A value line whose box keeps only some of its texts; anything else becomes the fallback.
LineFormat Restricted(std::string key, Box box, std::initializer_list<std::string_view> accepted,
                      std::string fallback) {
  // The accepted texts are copied because the initializer_list's array does not outlive this call,
  // while the reader lambda does.
  std::vector<std::string> kept(accepted.begin(), accepted.end());
  return {[key, box](TMainForm& f) { return key + "=" + (f.*box).Text; },
          [box, kept, fallback](TMainForm& f, const std::string& line, Leftovers&) {
            const std::string value = ValueAfterEquals(line);
            // The comparison is exact: "VoteLevel=75" is not among the accepted texts, so the box
            // gets "100".
            const bool accepted = std::find(kept.begin(), kept.end(), value) != kept.end();
            (f.*box).Text = accepted ? value : fallback;
          }};
}

using C = MainWindowControls;
using S = CampaignDataState;

std::vector<LineFormat> BuildLayout() {
  // An entry's place in this list is its line number minus one, as the trailing numbers show.
  // Inserting or removing an entry moves every later line, and ReadSettingsLine indexes this list
  // for numbers up to kSettingsLineCount, so the list must hold at least that many entries.
  return {
      ProgramFolderLine(),                                                         // 1
      MovedFolderLine(&S::CampaignFolder),                                         // 2
      GameFolderLine(),                                                            // 3
      BareText(&C::FlightBox),                                                     // 4
      BareText(&C::DeSchwarm),                                                     // 5
      BareText(&C::RuSchwarm),                                                     // 6
      BareText(&C::BASchwarm),                                                     // 7
      BareText(&C::SquadronDensity),                                               // 8
      BareText(&C::ColumnDensity),                                                 // 9
      BareText(&C::SObjectD),                                                      // 10
      BareText(&C::GenSkillBox),                                                   // 11
      ActionRadiusLine(),                                                          // 12
      BareText(&C::GAltitudeBox),                                                  // 13
      BareText(&C::RAltitudeBox),                                                  // 14
      Toggle("MassedBombers", &C::MassedBombers),                                  // 15
      Toggle("FrontMovement", &C::FrontMovement),                                  // 16
      Toggle("CopyMission", &C::CopyMission),                                      // 17
      Toggle("Dogfight", &C::Dogfight),                                            // 18
      Toggle("Coop", &C::Coop),                                                    // 19
      FbdActiveLine(),                                                             // 20
      Toggle("AutoGeneration", &C::AutoGeneration),                                // 21
      Toggle("Primary", &C::Primary),                                              // 22
      Toggle("DSTimes", &C::DSTimes),                                              // 23
      Toggle("Paras", &C::Paras),                                                  // 24
      Toggle("Briefing", &C::Briefing),                                            // 25
      Value("ShipRoF", &C::RoFBox),                                                // 26
      Toggle("HistDates", &C::HistDates),                                          // 27
      ServerToolLine(),                                                            // 28
      LogFileDateLine(),                                                           // 29
      Toggle("Tracking", &C::Tracking),                                            // 30
      Toggle("NoTransfers", &C::NoTransfers),                                      // 31
      NightLine(),                                                                 // 32
      WrittenOnly("DGEN_Replacement", &C::DGENBoot),                               // 33
      Toggle("TankDG", &C::TankDG),                                                // 34
      Value("TransitAlt", &C::TransitAltBox),                                      // 35
      Value("TgtEgressAlt", &C::TgtEgressAltBox),                                  // 36
      Value("TgtAlt", &C::TgtAltBox),                                              // 37
      Value("TgtIngressAlt", &C::TgtIngressAltBox),                                // 38
      Value("IPAlt", &C::IPAltBox),                                                // 39
      Value("TgtIngressOffset", &C::TgtIngressOffsetBox),                          // 40
      Value("IPOffset", &C::IPOffsetBox),                                          // 41
      Value("TOStepAltBox", &C::TakeOffStepAltBox),                                // 42
      Toggle("NormandyBase", &C::NormandyBase),                                    // 43
      Toggle("Death", &C::Death),                                                  // 44
      Toggle("AirStarts", &C::AirStarts),                                          // 45
      Value("TOCircle", &C::TOCircle),                                             // 46
      Value("IECoordinates", &C::IECoordinates),                                   // 47
      Value("CruiseSpeed", &C::CruiseBox),                                         // 48
      LanguageLine(),                                                              // 49
      GameIdLine(),                                                                // 50
      WrittenOnly("NGEN_Replacement", &C::NGenBoot),                               // 51
      SingleMapLine(),                                                             // 52
      Toggle("PalmTrees", &C::PalmTrees),                                          // 53
      SupplyRate("RuSupplyRate", 1),                                               // 54
      SupplyRate("DeSupplyRate", 2),                                               // 55
      Toggle("TrackPlayerRanks", &C::TrackPlayerRanks),                            // 56
      Toggle("AircraftDowngrades", &C::AircraftDowngrades),                        // 57
      Toggle("LinkMax", &C::LinkMax),                                              // 58
      DataFilesLine(),                                                             // 59
      ShipSkill("DeShipSkill", &C::DeShipSkillBox),                                // 60
      ShipSkill("RuShipSkill", &C::RuShipSkillBox),                                // 61
      Toggle("ShipSunk", &C::ShipSunk, OnTest::kContains),                         // 62
      Toggle("ActiveFront", &C::ActiveFront, OnTest::kContains),                   // 63
      Value("DDRoF", &C::DDRoFBox),                                                // 64
      Value("BridgeRepairTime", &C::BridgeRepairTimeBox),                          // 65
      BornPlaceRadiusLine(),                                                       // 66
      TrimmedValue("TimePassage", &C::TimeSettingsBox),                            // 67
      ServerInfoLine(),                                                            // 68
      ServerActiveLine(),                                                          // 69
      TrimmedValue("Balance", &C::BalanceBox),                                     // 70
      Value("SCPlaneLimits", &C::SCPlaneLimitBox),                                 // 71
      Value("SCTimeLimits", &C::SCTimeLimitBox),                                   // 72
      Toggle("SquadronManagement", &C::SquadronManagement, OnTest::kContains),     // 73
      Value("IngressSpeed", &C::IngressBox),                                       // 74
      Toggle("FixedStartDates", &C::FixedStartDates, OnTest::kContains),           // 75
      Restricted("CountStaticPlanes", &C::StaticPlaneCountBox, {"Yes"}, "No"),     // 76
      Restricted("VoteLevel", &C::VoteLevelBox, {"100", "50", "25", "0"}, "100"),  // 77
      Restricted(
          "Radio", &C::RadioBox,
          {"All Squadrons", "Player Squadron Only", "Player Squadron & Escorts", "No Squadrons"},
          "Campaign Default"),                                        // 78
      Toggle("RandomNoseArt", &C::RandomNoseArt, OnTest::kContains),  // 79
  };
}

const std::vector<LineFormat>& Layout() {
  // The layout is built on the first call only, and the language makes that first build safe
  // against concurrent calls.
  static const std::vector<LineFormat> layout = BuildLayout();
  return layout;
}

}  // namespace

std::vector<std::string> SettingsFileLines(TMainForm& form) {
  std::vector<std::string> lines;
  // Reserving is only a hint; one line is written for each layout entry.
  lines.reserve(kSettingsLineCount);
  for (const LineFormat& format : Layout()) lines.push_back(format.write(form));
  return lines;
}

void ReadSettingsLine(TMainForm& form, int number, const std::string& line,
                      SettingsReadLeftovers& leftovers) {
  // Numbers outside 1 to kSettingsLineCount are ignored rather than used to index the layout.
  if (number < 1 || number > kSettingsLineCount) return;
  Layout()[number - 1].read(form, line, leftovers);
}

namespace {

// `folder` as `written` wrote its folders: its separator, and a closing one.
std::string InTheFormOf(std::string folder, std::string_view written) {
  // A backslash anywhere in the written form turns every slash of the placed folder into a
  // backslash; otherwise the folder keeps what place returned.
  if (written.find('\\') != std::string_view::npos)
    std::replace(folder.begin(), folder.end(), '/', '\\');
  // The closing separator follows the written form the same way.
  const char separator = written.find('\\') != std::string_view::npos ? '\\' : '/';
  // A closing separator is added only when the written folder had one and the result lacks it:
  // written "C:\Old\" with place giving "D:/New" yields "D:\New\".
  if (!written.empty() && IsFolderSeparator(written.back()) &&
      (folder.empty() || !IsFolderSeparator(folder.back()))) {
    folder += separator;
  }
  return folder;
}

}  // namespace

std::string RepointSettingsFolders(std::string_view text,
                                   const std::function<std::string(const std::string&)>& place) {
  constexpr std::string_view kDataFilesKey = "DataFiles=";
  const auto repointed = [&place](std::string_view folder) {
    if (folder.empty()) return std::string(folder);
    return InTheFormOf(place(std::string(folder)), folder);
  };
  std::string result;
  result.reserve(text.size());
  int number = 0;
  size_t start = 0;
  // The text is cut at each '\n' with the newline kept on its line, so every byte outside the
  // folders comes out unchanged.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a newline runs to the end of the text.
    end = end == std::string_view::npos ? text.size() : end + 1;
    std::string_view line = text.substr(start, end - start);
    start = end;
    ++number;
    size_t length = line.size();
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) --length;
    const std::string_view content = line.substr(0, length);
    const std::string_view ending = line.substr(length);
    if (number <= 3) {
      result += repointed(content);
    } else if (content.starts_with(kDataFilesKey)) {
      result += std::string(kDataFilesKey) + repointed(content.substr(kDataFilesKey.size()));
    } else {
      result += content;
    }
    result += ending;
  }
  return result;
}

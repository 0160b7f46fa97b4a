#include "mission_results/rank_awards.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_results/event_log_names.h"
#include "mission_results/roster_text.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr std::array<const char*, 7> kBuiltInRanks = {
    "Sergeant", "2nd Lieutenant",     "1st Lieutenant", "Captain",
    "Major",    "Lieutenant Colonel", "Colonel"};
constexpr std::array<const char*, 8> kBuiltInAwards = {"Blank",
                                                       "Air Medal",
                                                       "Bronze Star",
                                                       "Distinguished Flying Cross",
                                                       "Legion of Merit",
                                                       "Silver Star",
                                                       "Distinguished Service Cross",
                                                       "Congressional Medal of Honor"};

// A rank file lists at most as many ranks as the table holds.
constexpr int kRankNames = 10;
constexpr int kAwardLines = 8;

void SetBuiltInNames(RankAwardTableType& table) {
  for (int rank = 0; rank < 7; ++rank) table.RankName[rank] = kBuiltInRanks[rank];
  table.RankName[9].clear();
  for (int award = 0; award < 8; ++award) table.AwardName[award] = kBuiltInAwards[award];
  table.AwardName[8].clear();
}

// The nation's property file of the kind ("rank" or "award") in the chosen language, else the
// plain one; empty when the career folder has neither.
std::string CareerFile(const TMainForm& form, const std::string& nation, const std::string& kind) {
  const std::string folder = form.GameFolder + "Missions\\Campaign\\" + nation + "\\";
  std::string suffix;
  if (form.Language == "Russian") suffix = "_ru";
  if (form.Language == "French") suffix = "_fr";
  if (form.Language == "German") suffix = "_de";
  for (const std::string& name : {kind + suffix + ".properties", kind + ".properties"}) {
    if (FileExists(folder + name)) return folder + name;
  }
  return std::string();
}

void ReportMissingFile(TMainForm& form, const std::string& nation, const std::string& kind) {
  if (!form.MissingCareerFilesReported.insert(nation + " " + kind).second) return;
  ErrorLog(form, "No " + kind + ".properties in the game's " +
                     WithSystemSeparators("Missions\\Campaign\\" + nation + "\\") +
                     " folder: the built-in " + kind + " names are used for this nation.");
}

// The name a line of a property file gives: what follows its code and separator.
std::string NameOfLine(std::string_view line) {
  return Trim(Copy(line, 3, 99));
}

// What a look at a nation's career files left in RankAwardTable besides the built-in names:
// ranks 7 and 8 keep what they held unless a rank file gives them, and award 9 always does.
struct RankAwardsRead {
  bool quiet = true;  // nothing logged that a second look would log again
  bool rank_file = false;
  int ranks = 0;  // the rank names the file gave, from rank 0
};

void ReadRankFile(TMainForm& form, const std::string& path, RankAwardsRead& read) {
  bool& quiet = read.quiet;
  read.rank_file = true;
  RankAwardTableType& table = form.RankAwardTable;
  int rank = 0;
  // Every squadron of a nation reads the same two files: within an operation they are read once.
  const std::shared_ptr<const TextLines> lines = form.FileReads.Lines(path);
  for (const std::string_view line : *lines) {
    if (TrimView(line).empty()) continue;
    if (rank == kRankNames) {
      ErrorLog(form, path + " lists more than " + IntToStr(kRankNames) +
                         " ranks; the further lines are left out.");
      quiet = false;
      break;
    }
    table.RankName[rank++] = NameOfLine(line);
  }
  read.ranks = rank;
  table.RankName[7] = "x";
  for (int index = 0; index <= 7; ++index) {
    try {
      table.RankName[index] = ConvertUnicode(form, table.RankName[index]);
    } catch (const ConversionError& error) {
      ErrorLog(form, path + ": the rank name \"" + table.RankName[index] +
                         "\" holds a broken escape and is shown as written (" + error.what() + ")");
      quiet = false;
    }
  }
}

void ReadAwardFile(TMainForm& form, const std::string& path) {
  const std::shared_ptr<const TextLines> lines = form.FileReads.Lines(path);
  for (int award = 1; award <= kAwardLines && award <= static_cast<int>(lines->size()); ++award) {
    form.RankAwardTable.AwardName[award] = NameOfLine((*lines)[award - 1]);
  }
}

struct MedalStep {
  bool ground_kills;  // the count that earns it: ground kills, else air victories
  int above;
  char from;
  bool needs_name;  // given only when the award file names it
};

// In this order; each step sees the medal count the steps before it left.
constexpr std::array<MedalStep, 14> kMedalSteps{{
    {false, 2, '0', false},
    {true, 29, '0', false},
    {false, 4, '1', false},
    {true, 49, '1', false},
    {false, 9, '2', false},
    {true, 99, '2', false},
    {false, 24, '3', false},
    {true, 249, '3', false},
    {false, 49, '4', false},
    {true, 499, '4', false},
    {false, 79, '5', false},
    {true, 749, '5', false},
    {false, 99, '6', true},
    {false, 124, '7', true},
}};

// A line for the debriefing and one for the pilot's events.
void PostCareerEvent(TMainForm& form, const PilotEntry& pilot, int debrief_line, int event_line,
                     const std::string& placeholder, const std::string& value) {
  const MessageTable& messages = form.Messages;
  form.PromotionText += pilot.RosterName + " " +
                        ReplaceTextProcedure(messages.Text(MessageSection::kDebrief, debrief_line),
                                             placeholder, value) +
                        "\r\n";
  form.Events.Caption +=
      pilot.RosterName + " - EVENT: " + form.CampaignDateText + ": " +
      ReplaceTextProcedure(messages.Text(MessageSection::kEvents, event_line), placeholder, value) +
      "\r\n";
}

// A count in any form but the one a save writes: read in place, a text that is no number told
// in the log.
int HandEditedCountOrZero(TMainForm& form, const PilotEntry& pilot, const std::string& count,
                          const char* what) {
  const std::string_view trimmed = TrimView(count);
  if (trimmed.empty()) return 0;
  const int value = StrToIntDef(trimmed, -1);
  if (value >= 0) return value;
  ErrorLog(form, "Pilot " + pilot.RosterName + ": the " + what + " \"" + count +
                     "\" is no number and counts as 0.");
  return 0;
}

// Every pass asks it four times of every pilot of the campaign: the stored form is read here,
// where the walk over the roster can take it in.
inline int CountOrZero(TMainForm& form, const PilotEntry& pilot, const std::string& count,
                       const char* what) {
  const int stored = StoredCountValue(count);
  return stored >= 0 ? stored : HandEditedCountOrZero(form, pilot, count, what);
}

void Promote(TMainForm& form, int squadron, int slot, PilotEntry& pilot) {
  const int rank = CountOrZero(form, pilot, pilot.RosterRank.str(), "rank code");
  const int sorties = CountOrZero(form, pilot, pilot.RosterSorties.str(), "sortie count");
  // The top rank and the untracked rank of human pilots ("9") are never promoted.
  if (rank >= 6 || sorties <= 5 * (rank * (rank + 1) + 1)) return;
  pilot.RosterRank = IntToStr(rank + 1);
  // The player's rank as the next roster load seats him follows his promotion.
  if (squadron == 0 && pilot.RosterName == form.PlayerName && !form.Coop.Checked &&
      !form.Dogfight.Checked) {
    form.PlayerRankIndex = rank + 1;
  }
  if (PostInfo(form, squadron, slot)) {
    PostCareerEvent(form, pilot, 8, 8, "<RANK>", form.RankAwardTable.RankName[rank + 1]);
  }
}

// The fewest air victories, and the fewest ground kills, that earn any medal.
constexpr int FewestEarning(bool ground_kills) {
  int fewest = std::numeric_limits<int>::max();
  for (const MedalStep& step : kMedalSteps) {
    if (step.ground_kills == ground_kills) fewest = std::min(fewest, step.above + 1);
  }
  return fewest;
}

void Decorate(TMainForm& form, int squadron, int slot, PilotEntry& pilot) {
  const int victories = CountOrZero(form, pilot, pilot.RosterKills.str(), "victory count");
  const int ground_kills =
      CountOrZero(form, pilot, pilot.RosterGroundKills.str(), "ground-kill count");
  // Most pilots of a campaign have earned no medal yet and earn none now.
  if (victories < FewestEarning(false) && ground_kills < FewestEarning(true)) return;
  for (const MedalStep& step : kMedalSteps) {
    const int count = step.ground_kills ? ground_kills : victories;
    if (count <= step.above || pilot.RosterMedalCount != std::string_view(&step.from, 1)) continue;
    const int medal = step.from - '0' + 1;
    const std::string& award = form.RankAwardTable.AwardName[medal];
    if (step.needs_name && Trim(award).empty()) continue;
    pilot.RosterMedalCount = IntToStr(medal);
    if (PostInfo(form, squadron, slot)) PostCareerEvent(form, pilot, 9, 9, "<AWARD>", award);
  }
}

// Whether Promote or Decorate may change the pilot or log anything of him. A pilot whose counts
// stand as a save writes them, short of the sorties of his next rank and of the fewest kills
// that earn a medal, is left as he is by both.
bool MayEarnRankOrMedal(const PilotEntry& pilot) {
  const int rank = StoredCountValue(pilot.RosterRank);
  const int sorties = StoredCountValue(pilot.RosterSorties);
  const int victories = StoredCountValue(pilot.RosterKills);
  const int ground_kills = StoredCountValue(pilot.RosterGroundKills);
  if (rank < 0 || sorties < 0 || victories < 0 || ground_kills < 0) return true;
  const bool promoted = rank < 6 && sorties > 5 * (rank * (rank + 1) + 1);
  return promoted || victories >= FewestEarning(false) || ground_kills >= FewestEarning(true);
}

}  // namespace

namespace {

// RankAwardSetup for the nation.
RankAwardsRead SetUpRankAwards(TMainForm& form, const std::string& nation) {
  RankAwardsRead read;
  SetBuiltInNames(form.RankAwardTable);
  if (nation.empty()) return read;
  const std::string rank_file = CareerFile(form, nation, "rank");
  if (rank_file.empty()) {
    // Told once a run for each nation.
    ReportMissingFile(form, nation, "rank");
  } else {
    ReadRankFile(form, rank_file, read);
  }
  const std::string award_file = CareerFile(form, nation, "award");
  if (award_file.empty()) {
    ReportMissingFile(form, nation, "award");
  } else {
    ReadAwardFile(form, award_file);
  }
  return read;
}

std::string NationOf(TMainForm& form, int squadron) {
  return AsciiUpperCase(form.SquadronTable[squadron].SquadronNation);
}

// NationOf for a look-up among the nations kept: a walk over the squadrons asks it of each, and a
// nation's code is short enough to be made upper case in place.
class UpperNation {
 public:
  UpperNation(const TMainForm& form, int squadron) {
    const ShortText& written = form.SquadronTable[squadron].SquadronNation;
    if (written.size() > buffer_.size()) {
      long_ = AsciiUpperCase(written);
      view_ = long_;
      return;
    }
    for (size_t at = 0; at < written.size(); ++at) buffer_[at] = AsciiUpper(written[at]);
    view_ = std::string_view(buffer_.data(), written.size());
  }
  std::string_view View() const { return view_; }

 private:
  std::array<char, 16> buffer_;
  std::string long_;
  std::string_view view_;
};

// A kept name is copied only where the table holds another: the table mostly holds it already.
void TakeName(std::string& name, const std::string& kept) {
  if (name != kept) name = kept;
}

// Every look at a nation's files gives ranks 0 to 6 and 9 and awards 0 to 8; ranks 7 and 8 only
// some do.
bool EveryLookGivesRank(int rank) {
  return rank != 7 && rank != 8;
}

// The names kept of a look, those it gives and no others: what it leaves stays.
template <typename Kept>
void TakeKeptNames(RankAwardTableType& table, const Kept& kept) {
  for (int rank = 0; rank < kRankNames; ++rank) {
    if (kept.ranks_given[rank]) TakeName(table.RankName[rank], kept.names.RankName[rank]);
  }
  for (int award = 0; award <= kAwardLines; ++award) {
    TakeName(table.AwardName[award], kept.names.AwardName[award]);
  }
}

// Of the names kept of a look, those that not every look gives.
template <typename Kept>
void TakeKeptRanksOnlySomeLooksGive(RankAwardTableType& table, const Kept& kept) {
  for (int rank = 0; rank < kRankNames; ++rank) {
    if (kept.ranks_given[rank] && !EveryLookGivesRank(rank)) {
      TakeName(table.RankName[rank], kept.names.RankName[rank]);
    }
  }
}

}  // namespace

// The handlers of a results pass ask for the names at each victory and loss they score: the
// pass looks at each nation's files once.
void RankAwardSetup(TMainForm& form, int squadron) {
  if (form.ResultsPass.Active) {
    form.ResultsPass.RankAwards.SetUp(form, squadron);
    return;
  }
  SetUpRankAwards(form, NationOf(form, squadron));
}

void RankAwardNames::SetUp(TMainForm& form, int squadron) {
  TakeHeldBack(form);
  const UpperNation nation(form, squadron);
  if (const auto found = names_.find(nation.View()); found != names_.end()) {
    TakeKeptNames(form.RankAwardTable, found->second);
    return;
  }
  LookAtNation(form, std::string(nation.View()));
}

void RankAwardNames::SetUpHoldingBack(TMainForm& form, int squadron) {
  const UpperNation nation(form, squadron);
  if (const auto found = names_.find(nation.View()); found != names_.end()) {
    TakeKeptRanksOnlySomeLooksGive(form.RankAwardTable, found->second);
    held_back_ = &found->second;
    return;
  }
  TakeHeldBack(form);  // a look leaves some names as it finds them
  LookAtNation(form, std::string(nation.View()));
}

void RankAwardNames::TakeHeldBack(TMainForm& form) {
  if (held_back_ != nullptr) TakeKeptNames(form.RankAwardTable, *held_back_);
  held_back_ = nullptr;
}

// Names whose look logged something are not kept, so that a second look logs it again.
void RankAwardNames::LookAtNation(TMainForm& form, std::string nation) {
  const RankAwardsRead read = SetUpRankAwards(form, nation);
  if (!read.quiet) return;
  Found kept{form.RankAwardTable, {}};
  for (int rank = 0; rank < kRankNames; ++rank) {
    kept.ranks_given[rank] =
        EveryLookGivesRank(rank) || (read.rank_file && (rank == 7 || read.ranks > rank));
  }
  names_.emplace(std::move(nation), std::move(kept));
}

bool PostInfo(TMainForm& form, int squadron, int slot) {
  const bool online = form.Coop.Checked || form.Dogfight.Checked;
  if (squadron == 0 && !online) return true;
  return online && form.TrackPlayerRanks.Checked &&
         form.PilotRoster[RosterIndex(squadron, slot)].RosterMarker == "^";
}

void AwardAwards(TMainForm& form) {
  // Only a pilot who may earn something reads the names, and most squadrons have none.
  RankAwardNames names;
  for (int squadron = 0; squadron <= form.LastSquadron; ++squadron) {
    names.SetUpHoldingBack(form, squadron);
    const auto pilots =
        std::as_const(form.PilotRoster).ReadRun(RosterIndex(squadron, 0), kPilotSlotsPerSquadron);
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      // A pilot who earns nothing is not reached for a change: the roster's next save takes his
      // squadron's lines as they were.
      if (!MayEarnRankOrMedal(pilots[static_cast<size_t>(slot)])) continue;
      names.TakeHeldBack(form);
      PilotEntry& pilot = form.PilotRoster[RosterIndex(squadron, slot)];
      Promote(form, squadron, slot, pilot);
      Decorate(form, squadron, slot, pilot);
    }
  }
  names.TakeHeldBack(form);
}

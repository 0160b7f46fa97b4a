/*
 * Rewrites events.dat, the campaign's pilot diary, and renames pilots in it. The pilot of a line
 * is always the trimmed text before its first " - ". WriteEventsLog reads the file's lines and
 * keeps those of the pilots PilotsKeepingLines returns. It passes each framed bridge line through
 * CountBridgeDown and collects each bridge still down once, through BridgeSection, into
 * DestroyedBridgeText. It then adds joined lines for new off-line pilots, writes the file and
 * saves the roster. RenamePilotEvents rereads the file and puts a new name before " - " on each
 * matching line.
 */
#include "mission_results/pilot_events.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "app/main_form.h"
#include "campaign_data/damaged_files.h"
#include "campaign_data/file_read_report.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "campaign_data/text_helpers.h"
#include "mission_results/bridge_codes.h"
#include "mission_results/event_text.h"
#include "mission_results/events_file.h"
#include "mission_results/pilot_roster.h"
#include "mission_results/roster_text.h"
#include "platform/file_system.h"
#include "platform/text_file.h"

namespace {

constexpr int kArticleFixes = 31;

// Names of the pilots whose lines stay: the player's squadron, and on-line the human pilots of
// every squadron; each with a sortie flown. The names are those the roster holds.
std::unordered_set<std::string_view> PilotsKeepingLines(TMainForm& form) {
  const bool online = form.Coop.Checked || form.Dogfight.Checked;
  std::unordered_set<std::string_view> names;
  // Off-line, only squadron 0 is looked at, and none when LastSquadron is below 0. On-line, every
  // squadron up to LastSquadron is looked at, but outside squadron 0 only pilots marked "^" count.
  const int last_squadron = online ? form.LastSquadron : std::min(form.LastSquadron, 0);
  for (int s = 0; s <= last_squadron; ++s) {
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      const PilotEntry& pilot = std::as_const(form.PilotRoster)[RosterIndex(s, slot)];
      if (pilot.RosterName.empty()) continue;
      if (s != 0 && !(online && pilot.RosterMarker == "^")) continue;
      // A pilot whose sortie counter is 0 or less keeps no line.
      if (CounterValue(pilot.RosterSorties) > 0) names.insert(pilot.RosterName);
    }
  }
  return names;
}

class BridgeSection {
 public:
  // The reference is read from bridges.tavrek in the program data folder and chosen by the map's
  // name and load path. Without that file it stays default-built.
  explicit BridgeSection(TMainForm& form) {
    const std::string path = ProgramDataFolder(form) + "bridges.tavrek";
    if (FileExists(path)) {
      reference_ = MapBridgeReference(ReadTextLines(path), form.MapName, form.MapLoadPath);
    }
  }
  // Lists the bridge once in the mission's bridge section.
  void Add(const std::string& code, std::string& section) {
    // insert reports false for a code already listed, so a bridge counted down on several lines
    // appears once in the section.
    if (!listed_.insert(code).second) return;
    const std::string line = reference_.LineFor(code);
    // A bridge the reference has no line for is listed by its code followed by " 10". Every entry
    // is indented two spaces and ends in CR LF.
    section += "  " + (line.empty() ? code + " 10" : line) + std::string(kCrLf);
  }

 private:
  BridgeReference reference_;
  // Codes already written to the section during this pass.
  std::unordered_set<std::string> listed_;
};

// Only kCountedDown keeps the line; the caller drops it for both other results.
enum class BridgeCount { kCountedDown, kRepaired, kUnreadable };

// A bridge line counted down, `code` set to its bridge's code; a line of a repaired bridge is
// dropped, and so is one that cannot be read, which the events file's report keeps.
BridgeCount CountBridgeDown(TMainForm& form, std::string& line, int line_number,
                            FileReadReport& report, std::string& code) {
  const auto unreadable = [&](const std::string& what) {
    ErrorLog(form, "events.dat line " + IntToStr(line_number) + " of " + what + " dropped: \"" +
                       Excerpt(line) + "\"");
    report.Refused(line_number, "of " + what + " was dropped");
    return BridgeCount::kUnreadable;
  };
  const size_t open = line.find("<~");
  // The count must be a single character framed as "<~N~>": "~>" starts three characters after
  // "<~", and both lie inside the line.
  if (open == std::string::npos || open + 5 > line.size() || line.compare(open + 3, 2, "~>") != 0) {
    return unreadable("no readable repair count");
  }
  char& count = line[open + 2];
  // A count that is no digit is taken as 1. It is then counted down to 0 below, so the line stays
  // once more and is dropped on the next pass.
  if (count < '0' || count > '9') count = '1';
  if (count == '0') return BridgeCount::kRepaired;
  // The caller writes back this lowered copy, so "<~3~>" becomes "<~2~>". A line holding N is kept
  // and its bridge listed on N more passes, this one included, and dropped when it reads 0.
  --count;
  // The number comes from the text after "Bridge", with the line cut at " - ". A negative or
  // unparsable number drops the line.
  const std::string number = Trim(TextAfter(CutBefore(line, " - "), "Bridge"));
  const int bridge = StrToIntDef(number, -1);
  if (bridge < 0 || number.empty()) return unreadable("no bridge number");
  code = BridgeCode(bridge);
  return BridgeCount::kCountedDown;
}

}  // namespace

void WriteEventsLog(TMainForm& form, RosterFiles roster_files) {
  const std::string& joined = form.Messages.Text(MessageSection::kEvents, 14);
  const std::string& bailed = form.Messages.Text(MessageSection::kEvents, 11);
  const std::string& killed = form.Messages.Text(MessageSection::kEvents, 6);
  const std::string& captured = form.Messages.Text(MessageSection::kEvents, 7);
  // An empty message text matches no line, so a message missing from the table never selects every
  // line.
  const auto holds = [](std::string_view line, const std::string& text) {
    return !text.empty() && Contains(line, text);
  };

  std::string text;
  // The names, as the roster holds them, of the pilots who kept a line.
  std::unordered_set<std::string_view> pilots_with_lines;
  // The list of bridges still down is built anew from this pass's counted-down lines only.
  form.DestroyedBridgeText.clear();
  LoadedFile events;
  // `events` is filled by the read and handed back to WriteEventsFile at the end.
  const std::shared_ptr<const TextLines> lines = ReadEventsFile(form, events);
  if (!lines->empty()) {
    const std::unordered_set<std::string_view> keeping = PilotsKeepingLines(form);
    BridgeSection bridges(form);
    int line_number = 0;
    std::unordered_set<std::string_view> written;  // pilots' lines kept, as the file holds them
    for (const std::string_view view : *lines) {
      ++line_number;
      // A joined or bailed line identical to one already kept is skipped, so repeats of those two
      // messages collapse to one. Other repeated lines are kept each time.
      if ((holds(view, joined) || holds(view, bailed)) && written.count(view) != 0) continue;
      // A line with no " - " has no pilot and can only survive as a bridge line.
      const size_t pilot_end = view.find(" - ");
      const auto pilot = pilot_end == std::string_view::npos
                             ? keeping.end()
                             : keeping.find(TrimView(view.substr(0, pilot_end)));
      const bool bridge = Contains(view, "Bridge");
      // Kept lines belong to a pilot in `keeping`, mention no bridge, and hold neither the killed
      // nor the captured message. Every other line that is not a framed bridge line is dropped.
      if (pilot != keeping.end() && !bridge && !holds(view, killed) && !holds(view, captured)) {
        written.insert(view);
        pilots_with_lines.insert(*pilot);
        text.append(view).append(kCrLf);
      } else if (bridge && Contains(view, "<~") && Contains(view, "~>")) {
        std::string line(view);
        std::string code;
        if (CountBridgeDown(form, line, line_number, events.report, code) !=
            BridgeCount::kCountedDown) {
          continue;
        }
        text += line + std::string(kCrLf);
        bridges.Add(code, form.DestroyedBridgeText);
      }
    }
  }

  // Off-line only, each squadron 0 slot whose sortie count reads exactly 0 is set to "001". An
  // unreadable count defaults to -1 and is left alone.
  if (!form.Coop.Checked && !form.Dogfight.Checked) {
    for (int slot = 0; slot < kPilotSlotsPerSquadron; ++slot) {
      PilotEntry& pilot = form.PilotRoster[RosterIndex(0, slot)];
      if (StrToIntDef(Trim(pilot.RosterSorties), -1) != 0) continue;
      pilot.RosterSorties = "001";
      // A named new pilot who kept no line gets "<name> - EVENT: <campaign date>: <joined text>",
      // and only when NewCampaignFlag is "N". His sorties are set either way.
      if (!pilot.RosterName.empty() && pilots_with_lines.count(pilot.RosterName) == 0 &&
          form.NewCampaignFlag == "N") {
        text += pilot.RosterName + " - EVENT: " + form.CampaignDateText + ": " + joined +
                std::string(kCrLf);
      }
    }
  }
  // The caption is appended as it stands, after every file line, and only when it is not blank.
  if (!TrimView(form.Events.Caption).empty()) text += form.Events.Caption;
  if (form.Language == "English") {
    text = ArticleFixes(text, kArticleFixes);
  }
  WriteEventsFile(form, events, std::move(text));
  // The new pilots' first sortie is kept. The roster is not read back here: the mission builder
  // calls this in the middle of its work on the roster in memory, and the results pass reads
  // the roster back itself right after.
  SavePilot(form, 0, roster_files);
  ErrorLog(form, "Events Log Written.");
}

void RenamePilotEvents(TMainForm& form, const std::vector<PilotRename>& renames) {
  // With no renames or no campaign folder, the file is not read at all.
  if (renames.empty() || form.CampaignFolder.empty()) return;
  LoadedFile events;
  const std::shared_ptr<const TextLines> lines = ReadEventsFile(form, events);
  std::vector<bool> moved(renames.size(), false);
  std::string text;
  for (const std::string_view line : *lines) {
    const size_t pilot_end = line.find(" - ");
    const std::string_view pilot = pilot_end == std::string_view::npos
                                       ? std::string_view()
                                       : TrimView(line.substr(0, pilot_end));
    // When several renames share a `from` name, only the first of them applies.
    const auto rename = std::find_if(renames.begin(), renames.end(),
                                     [pilot](const PilotRename& r) { return r.from == pilot; });
    if (pilot.empty() || rename == renames.end()) {
      text.append(line).append(kCrLf);
      continue;
    }
    // The trimmed name and any blanks before " - " give way to `to`. The rest of the line, from "
    // - " on, stays as it was.
    text.append(rename->to).append(line.substr(pilot_end)).append(kCrLf);
    moved[static_cast<size_t>(rename - renames.begin())] = true;
  }
  if (std::find(moved.begin(), moved.end(), true) == moved.end()) return;
  WriteEventsFile(form, events, std::move(text));
  // One log line is written for each rename that moved at least one line.
  for (size_t k = 0; k < renames.size(); ++k) {
    if (!moved[k]) continue;
    ErrorLog(form,
             "The events of " + renames[k].from + " are his under the name " + renames[k].to + ".");
  }
}

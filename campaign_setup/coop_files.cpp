/*
 * Builds and rewrites co-op file text: a battle's campaign file from its wings, a mission's wing
 * list, the choices read from conf.dat, and conf.dat lines for a squadron that joins, is renamed
 * or leaves. Line matching rests on ForEachWord, which cuts lines at spaces and tabs, and on
 * WordNamesSquadron, which tests a word after Unbracketed strips one bracket at each end. The
 * rewrites take lines and return new lines without touching any file, each dropping empty lines as
 * its last step.
 */
#include "campaign_setup/coop_files.h"

#include <algorithm>
#include <array>

#include "campaign_data/text.h"
#include "platform/ascii.h"
#include "platform/errors.h"
#include "platform/text_file.h"

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// A word of a line without the brackets of an option block header.
std::string_view Unbracketed(std::string_view word) {
  // Each bracket goes only once: "[[x]]" gives "[x]".
  if (!word.empty() && word.front() == '[') word.remove_prefix(1);
  if (!word.empty() && word.back() == ']') word.remove_suffix(1);
  return word;
}

bool WordNamesSquadron(std::string_view word, std::string_view squadron_id) {
  if (squadron_id.empty() || !StartsWith(word, squadron_id)) return false;
  // Past the identifier a word may add just one digit, the flight digit: for "I_JG520", "I_JG5201"
  // names it, "I_JG52012" does not.
  return word.size() == squadron_id.size() ||
         (word.size() == squadron_id.size() + 1 && IsDigit(word.back()));
}

// Calls `word` with each blank-separated word of the line and its position; stops when it
// answers true.
template <typename WordFunction>
void ForEachWord(std::string_view line, WordFunction word) {
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    if (i > start && word(line.substr(start, i - start), start)) return;
  }
}

// Where the line names the squadron: the position of the identifier in it.
std::optional<size_t> SquadronPosition(std::string_view line, std::string_view squadron_id) {
  std::optional<size_t> at;
  ForEachWord(line, [&](std::string_view word, size_t start) {
    const std::string_view bare = Unbracketed(word);
    if (!WordNamesSquadron(bare, squadron_id)) return false;
    // Adds the skipped bracket: in "[I_JG5201]" the word starts at 0 and the answer is 1; only the
    // first naming word counts.
    at = start + (bare.data() - word.data());
    return true;
  });
  return at;
}

bool HasWord(std::string_view line, std::string_view wanted) {
  bool found = false;
  // Exact words with brackets kept, so "[rnd]" is not "rnd"; stops at the first match.
  ForEachWord(line, [&](std::string_view word, size_t) { return found = word == wanted; });
  return found;
}

void ReplaceFirst(std::string& text, const std::string& old_text, const std::string& new_text) {
  if (old_text.empty()) return;
  const size_t at = text.find(old_text);
  if (at != std::string::npos) text.replace(at, old_text.size(), new_text);
}

std::string NumberText(int number) {
  return " (" + IntToStr(number) + ")";
}

std::vector<std::string> WithoutEmptyLines(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& line) { return line.empty(); });
  return lines;
}

}  // namespace

std::optional<int> SquadronNumber(std::string_view identifier, bool wing) {
  // A wing identifier ends in its flight digit, so the squadron digit is one before it: "I_JG5201"
  // as a wing reads '0' and gives 1.
  const size_t from_end = wing ? 2 : 1;
  if (identifier.size() < from_end) return std::nullopt;
  const char digit = identifier[identifier.size() - from_end];
  if (!IsDigit(digit)) return std::nullopt;
  return digit - '0' + 1;
}

std::string CoopCampaignFileName(std::string_view battle) {
  std::string name(battle);
  // At most eleven underscores go, leftmost first: "A_B_C" gives "CampaignTavrek_ABC.dat".
  for (int removed = 0; removed < 11; ++removed) {
    const size_t at = name.find('_');
    if (at == std::string::npos) break;
    name.erase(at, 1);
  }
  return "CampaignTavrek_" + name + ".dat";
}

std::string CoopCampaignFileText(const std::string& battle, const std::string& map,
                                 const std::string& year, const std::vector<CoopWing>& wings,
                                 bool dead_is_dead) {
  std::vector<std::string> lines{"[$select]",
                                 "[$missions]",
                                 "[$locale]",
                                 "name Tavrek " + battle,
                                 "note " + map + ": " + year,
                                 "DiD\tCampaign Mode"};
  for (const CoopWing& wing : wings) {
    lines.push_back(wing.id + " " + wing.display_name + NumberText(wing.number) + " ");
  }
  lines.insert(lines.end(), {"[$data]", battle, "lang=English,USSR", "[DiD]"});
  const std::string dead = "  DiDmode     Dead is Dead";
  const std::string immortal = "  Immortal    Immortal Warriors";
  // The chosen mode comes first under [DiD].
  lines.push_back(dead_is_dead ? dead : immortal);
  lines.push_back(dead_is_dead ? immortal : dead);
  // Each wing gets a header and three spawn lines, the block RemoveFromCoopConf skips as one.
  for (const CoopWing& wing : wings) {
    lines.insert(lines.end(), {"[" + wing.id + "]", "  rnd Spawn: Random", "  all Spawn: Yes",
                               "  nvr Spawn: No"});
  }
  return JoinLinesCrLf(lines);
}

std::vector<std::string> MissionWings(const std::vector<std::string>& mission_lines) {
  std::vector<std::string> wings;
  bool in_wings = false;
  for (const std::string& line : mission_lines) {
    // Every line holding "[" starts a section and is never a wing; wings are taken only after a
    // "[Wing]" header, blank lines skipped.
    if (Contains(line, "[")) {
      in_wings = EqualsIgnoreCase(Trim(line), "[Wing]");
      continue;
    }
    if (in_wings && !Trim(line).empty()) wings.push_back(Trim(line));
  }
  return wings;
}

bool NamesSquadron(std::string_view line, std::string_view squadron_id) {
  return SquadronPosition(line, squadron_id).has_value();
}

std::optional<std::string> SpawnState(std::string_view line) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kKeys{
      {{"rnd", "Active False"}, {"nvr", "Active Never"}, {"all", "Active True "}}};
  std::optional<std::string> state;
  for (const auto& [key, value] : kKeys) {
    if (HasWord(line, key)) state = std::string(value);
  }
  return state;
}

CoopConf ReadCoopConf(const std::vector<std::string>& lines, bool did_until_data) {
  CoopConf conf;
  bool in_select = false;
  bool reading_did = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = Trim(lines[i]);
    if (line == "[$select]") {
      conf.has_select = in_select = reading_did = true;
      continue;
    }
    if (line == "[$data]") {
      // Otherwise DiD choices are read to the end of the file, past later sections too.
      if (did_until_data) reading_did = false;
      // Only the first [$data] sets the battle: its next raw line loses its first ".mis" and
      // counts unless blank or a header, e.g. "Kursk.mis " gives "Kursk".
      if (!conf.battle && i + 1 < lines.size()) {
        std::string battle = lines[i + 1];
        ReplaceFirst(battle, ".mis", "");
        if (!Trim(battle).empty() && !Contains(battle, "[")) conf.battle = Trim(battle);
      }
    }
    // Any header, [$data] included, ends the select part; the [$select] line itself was skipped
    // above, so it is never collected.
    if (Contains(line, "[")) in_select = false;
    if (reading_did && line == "DiD DiDmode") conf.dead_is_dead = true;
    if (reading_did && line == "DiD Immortal") conf.dead_is_dead = false;
    if (in_select) conf.select_lines.push_back(line);
  }
  return conf;
}

std::vector<std::string> AddToCoopConf(const std::vector<std::string>& lines,
                                       const CoopSquadron& added, const std::string& path) {
  const auto has_marker = [&](std::string_view marker) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return Contains(line, marker); });
  };
  // Both markers are checked first, so no partly rewritten result is returned.
  for (std::string_view marker : {"[$missions]", "[$data]"}) {
    if (!has_marker(marker)) {
      throw ProgramError("The co-op file " + path + " has no " + std::string(marker) +
                         " line; the squadron " + added.id + " was not added to it.");
    }
  }
  std::vector<std::string> result;
  for (const std::string& line : lines) {
    // The wing line goes before each [$data] line, ending the section in front of it.
    if (Contains(line, "[$data]")) {
      result.push_back("  " + added.id + " " + added.display_name + NumberText(added.number));
    }
    // The bare identifier, with no spawn key, likewise ends the section in front of [$missions].
    if (Contains(line, "[$missions]")) result.push_back("  " + added.id);
    result.push_back(line);
  }
  result.insert(result.end(), {"[" + added.id + "]", "  rnd Spawn: Random", "  all Spawn: Yes",
                               "  nvr Spawn: No"});
  return WithoutEmptyLines(std::move(result));
}

std::vector<std::string> RenameInCoopConf(const std::vector<std::string>& lines,
                                          const CoopSquadron& old_squadron,
                                          const CoopSquadron& new_squadron) {
  std::vector<std::string> result;
  for (std::string line : lines) {
    // Only the identifier's length is replaced, so a wing keeps its flight digit: "[I_JG5201]"
    // renamed to "II_JG520" becomes "[II_JG5201]"; the name and number text then change at their
    // first occurrence in the line.
    if (const std::optional<size_t> at = SquadronPosition(line, old_squadron.id)) {
      line.replace(*at, old_squadron.id.size(), new_squadron.id);
      ReplaceFirst(line, old_squadron.display_name, new_squadron.display_name);
      ReplaceFirst(line, NumberText(old_squadron.number), NumberText(new_squadron.number));
    }
    result.push_back(std::move(line));
  }
  return WithoutEmptyLines(std::move(result));
}

std::vector<std::string> RemoveFromCoopConf(const std::vector<std::string>& lines,
                                            const std::string& squadron_id) {
  std::vector<std::string> result;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = Trim(lines[i]);
    // A header naming the squadron or one of its wings goes with the next three lines, whatever
    // those hold; any other line naming it is dropped too.
    if (StartsWith(line, "[") && WordNamesSquadron(Unbracketed(line), squadron_id)) {
      i += 3;  // the option block's three spawn lines go with it
      continue;
    }
    if (!NamesSquadron(lines[i], squadron_id)) result.push_back(lines[i]);
  }
  return WithoutEmptyLines(std::move(result));
}

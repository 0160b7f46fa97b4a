/*
 * Marks each line of a flight's waypoint text with the radio flag that the RadioBox setting gives
 * the squadron. RadioFlag settles the flag once per call. Each complete line then goes through
 * AppendMarkedLine, which drops one trailing blank and adds the flag and CR LF. Any text after the
 * last CR LF is appended unmarked.
 */
#include "mission_generation/radio_marks.h"

#include <string_view>

#include "app/main_form.h"
#include "mission_generation/waypoint_text.h"

using namespace std::string_view_literals;

namespace {

// Squadron 0 is the player's entry. A squadron also counts when it is the one the player escorts
// or the one escorting the player.
bool IsPlayerOrEscortLink(const TMainForm& form, int squadron) {
  if (squadron == 0) return true;
  const SquadronEntry& player = form.SquadronTable[0];
  return squadron == player.SquadronEscortOf || squadron == player.SquadronEscortedBy;
}

char RadioFlag(const TMainForm& form, int squadron) {
  const std::string& setting = form.RadioBox.Text;
  bool radio_on = false;
  if (setting == "All Squadrons"sv) {
    radio_on = true;
  } else if (setting == "No Squadrons"sv) {
    radio_on = false;
  } else if (setting == "Player Squadron Only"sv) {
    radio_on = squadron == 0;
  } else if (setting == "Player Squadron & Escorts"sv) {
    radio_on = IsPlayerOrEscortLink(form, squadron);
  } else {
    radio_on = form.SquadronTable[squadron].SquadronRadio != "NoRadio"sv;
  }
  // '0' means the radio is on and '1' means silent, so a line ends " &0" or " &1".
  return radio_on ? '0' : '1';
}

// Appends a line given without its CR LF, one blank at its end taken off, with the radio flag
// and CR LF.
void AppendMarkedLine(std::string& text, std::string_view line, char radio_flag) {
  // Only one blank is taken off. "WP  " keeps one blank and becomes "WP  &0".
  if (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  const char line_end[] = {' ', '&', radio_flag, '\r', '\n'};
  text.append(line).append(line_end, sizeof(line_end));
}

}  // namespace

void AppendWithRadio(std::string& text, TMainForm& form, int squadron, std::string_view waypoints) {
  const char radio_flag = RadioFlag(form, squadron);
  size_t start = 0;
  for (size_t end = waypoints.find(kCrLf); end != std::string_view::npos;
       end = waypoints.find(kCrLf, start)) {
    AppendMarkedLine(text, waypoints.substr(start, end - start), radio_flag);
    start = end + kCrLf.size();
  }
  // The tail after the last CR LF, or the whole text when it has none, gets no flag. "A \r\nB"
  // becomes "A &0\r\nB".
  text.append(waypoints.substr(start));
}

void AppendKeptWaypointsWithRadio(std::string& text, TMainForm& form, int squadron,
                                  std::string_view waypoints) {
  const char radio_flag = RadioFlag(form, squadron);
  KeptWaypointLines lines(waypoints);
  // Next's line is shortened by kCrLf's length before marking. An empty view ends the loop, and
  // Rest then supplies what follows.
  for (std::string_view line = lines.Next(); !line.empty(); line = lines.Next()) {
    AppendMarkedLine(text, line.substr(0, line.size() - kCrLf.size()), radio_flag);
  }
  text.append(lines.Rest());
}

std::string SetRadio(TMainForm& form, int squadron, const std::string& waypoints) {
  std::string marked;
  // A sixteenth extra is room for the added flags. A 160-byte text reserves 170 bytes.
  marked.reserve(waypoints.size() + waypoints.size() / 16);
  AppendWithRadio(marked, form, squadron, waypoints);
  return marked;
}

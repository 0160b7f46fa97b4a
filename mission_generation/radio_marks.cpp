#include "mission_generation/radio_marks.h"

#include <string_view>

#include "app/main_form.h"

using namespace std::string_view_literals;

namespace {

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
  return radio_on ? '0' : '1';
}

}  // namespace

void AppendWithRadio(std::string& text, TMainForm& form, int squadron, std::string_view waypoints) {
  const char line_end[] = {' ', '&', RadioFlag(form, squadron), '\r', '\n'};
  size_t start = 0;
  for (size_t end = waypoints.find("\r\n"); end != std::string_view::npos;
       end = waypoints.find("\r\n", start)) {
    size_t line_stop = end;
    if (line_stop > start && waypoints[line_stop - 1] == ' ') --line_stop;
    text.append(waypoints.substr(start, line_stop - start)).append(line_end, sizeof(line_end));
    start = end + 2;
  }
  text.append(waypoints.substr(start));
}

std::string SetRadio(TMainForm& form, int squadron, const std::string& waypoints) {
  std::string marked;
  marked.reserve(waypoints.size() + waypoints.size() / 16);
  AppendWithRadio(marked, form, squadron, waypoints);
  return marked;
}

/*
 * Sorts the program's arguments into the forms that the game, the server tools and the scripts
 * start it with, and answers anything else with the usage text. AnswerUsageRequest is the entry.
 * It asks AsksForUsage, which looks for a help word first and otherwise falls back to
 * IsKnownCommandLine. IsKnownCommandLine accepts eight or more arguments outright, and otherwise
 * any line where IsKnownArgument recognises a single argument. A help word wins over a known form,
 * so "fbd --help" still prints the usage and ends with status 0.
 */
#include "campaign_data/command_line_forms.h"

#include <array>
#include <ostream>
#include <string_view>

#include "campaign_data/text.h"
#include "platform/ascii.h"

namespace {

// IsCareerNationCode checks "de" before this list, so "de" counts only as the first argument even
// though it is listed here.
constexpr std::array<std::string_view, 19> kCareerNations{"de", "ru", "us", "um", "un", "gb", "rn",
                                                          "ra", "rz", "fr", "du", "pl", "fi", "ro",
                                                          "hu", "in", "ja", "sk", "it"};

// The words the on-line scripts and the dogfight-server tools pass, anywhere on the line.
constexpr std::array<std::string_view, 4> kToolWords{"fbd", "netcoop", "netdogfight", "netupdate"};

// The program's own start for scripts: the next mission of the campaign chosen, no window.
constexpr std::string_view kGenerateWord = "generate";

// Compared whole and case-sensitively, so "--HELP" or "-help" is no help word; such an argument
// leads to the usage only when nothing else on the line is known.
constexpr std::array<std::string_view, 4> kHelpWords{"--help", "-h", "/?", "-?"};

// The career generator's start gives the player's rank as the eighth argument.
constexpr size_t kCareerGeneratorArguments = 8;

bool IsHelpWord(const std::string& argument) {
  for (std::string_view word : kHelpWords) {
    if (argument == word) return true;
  }
  return false;
}

// A path into the game's mission folders, as the generator hooks pass it (either separator).
bool NamesGameMissionFolder(const std::string& argument) {
  // Lowered first so that "Missions/" and "DGen_" match in any case; each text may sit anywhere in
  // the argument.
  const std::string lower = AsciiLowerCase(argument);
  return Contains(lower, "missions/") || Contains(lower, "missions\\") || Contains(lower, "dgen_");
}

// Whether this one argument, judged at its one-based position, marks a known form.
bool IsKnownArgument(const std::vector<std::string>& arguments, size_t index) {
  const std::string& argument = arguments[index];
  const int position = static_cast<int>(index) + 1;
  // "debri" and "ended" are looked for inside the first argument, so a longer word holding them
  // counts too; "generate" must be the whole first argument.
  if (position == 1 && (Contains(argument, "debri") || Contains(argument, "ended"))) return true;
  if (position == 1 && argument == kGenerateWord) return true;
  // Tool words count at any position, even inside a longer argument.
  for (std::string_view word : kToolWords) {
    if (Contains(argument, word)) return true;
  }
  return IsCareerNationCode(argument, position) || NamesGameMissionFolder(argument);
}

}  // namespace

bool IsCareerNationCode(const std::string& parameter, int position) {
  if (parameter == "de") return position == 1;
  for (std::string_view code : kCareerNations) {
    if (parameter == code) return true;
  }
  return false;
}

bool IsKnownCommandLine(const std::vector<std::string>& arguments) {
  // Eight or more arguments are taken as the career generator's start with its rank, whatever they
  // hold.
  if (arguments.size() >= kCareerGeneratorArguments) return true;
  for (size_t i = 0; i < arguments.size(); ++i) {
    // A single recognised argument is enough; the others are not looked at.
    if (IsKnownArgument(arguments, i)) return true;
  }
  return false;
}

bool AsksForUsage(const std::vector<std::string>& arguments) {
  // No arguments is the plain start of the main window, never a request for the usage.
  if (arguments.empty()) return false;
  for (const std::string& argument : arguments) {
    if (IsHelpWord(argument)) return true;
  }
  return !IsKnownCommandLine(arguments);
}

bool IsGenerateStart(const std::vector<std::string>& arguments) {
  // Exactly one argument only: "generate x" is still a known form through IsKnownArgument, but it
  // is not this start.
  return arguments.size() == 1 && arguments.front() == kGenerateWord;
}

std::optional<int> AnswerUsageRequest(const std::vector<std::string>& arguments, std::ostream& out,
                                      std::ostream& err) {
  if (!AsksForUsage(arguments)) return std::nullopt;
  // Help words are searched again to tell a request (usage on `out`, status 0) from an unknown
  // form (usage on `err`, status 2).
  for (const std::string& argument : arguments) {
    if (IsHelpWord(argument)) {
      out << CommandLineUsage();
      return 0;
    }
  }
  std::string given;
  // Each argument is quoted, so arguments foo and bar show as ` "foo" "bar"`; empty arguments and
  // arguments with spaces stay visible.
  for (const std::string& argument : arguments) given += " \"" + argument + "\"";
  err << "tavrek: no start of the game or of a server tool takes the arguments" << given
      << "; nothing was done.\n\n"
      << CommandLineUsage();
  return 2;
}

std::string CommandLineUsage() {
  return "Usage: tavrek                  opens the main window (on Linux, on the terminal)\n"
         "       tavrek --terminal       opens the main window on the terminal on Windows too\n"
         "       tavrek generate         generates the next mission of the campaign chosen\n"
         "                               in tavrek.ini without a window, says in one line\n"
         "                               where it went (or why none was made), then ends\n"
         "       tavrek --help, -h, /?   shows this text\n"
         "\n"
         "The game and the server tools start it with one of these (it then shows no window\n"
         "and writes its steps to tavrekerror.txt in the program folder):\n"
         "  <nation> <rank>              career generator: a new career for the nation\n"
         "                               (de ru us um un gb rn ra rz fr du pl fi ro hu in ja\n"
         "                               sk it), then its first mission\n"
         "  <any> <.../DGen_<career>>    career generator: the career folder, then the next\n"
         "                               mission (the rank may follow as the eighth argument)\n"
         "  debri <career folder>        the debriefing of the mission flown, then ends\n"
         "  ended <career file>          the debriefing at a career's end, then ends\n"
         "  <Missions/Net/NGen/Tavrek/.../conf.dat>\n"
         "                               co-op generator: the next co-op mission\n"
         "  fbd                          dogfight-server tool: the round scored, next mission\n"
         "  netcoop | netdogfight        on-line script: the debriefing, then the next mission\n"
         "  netupdate                    on-line script: the debriefing only\n";
}

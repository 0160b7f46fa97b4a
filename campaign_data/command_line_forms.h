#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The forms of command line the program is started with: by the game's career and co-op
// generator hooks, by the dogfight-server tools and by the on-line scripts. Anything else is a
// person at a prompt, who is shown how to start the program instead of having a mission made.

// Whether `parameter`, at `position` (1 for the first argument), names a nation the game's career
// generator starts a career for. "de" counts only as the first argument.
bool IsCareerNationCode(const std::string& parameter, int position);

// Whether the arguments (the program's path left out) take one of the forms above. A form
// brings its companions along: the folder after a debriefing start, the rank after a nation, and
// whatever else the game passes beside them.
bool IsKnownCommandLine(const std::vector<std::string>& arguments);

// A request for help ("--help", "-h", "/?", "-?") or a command line of no known form.
bool AsksForUsage(const std::vector<std::string>& arguments);

// The program's own start for a person or a script: "generate", the next mission of the
// campaign chosen without a window. It tells on the terminal what it did.
bool IsGenerateStart(const std::vector<std::string>& arguments);

// A request for help ("--help", "-h", "/?", "-?") or a command line of no known form: the usage
// is printed (to `out` for a request, else to `err`, after the refused arguments) and the exit
// status to end with is answered: 0 for a request, 2 otherwise. Nothing when the arguments are
// to be run.
std::optional<int> AnswerUsageRequest(const std::vector<std::string>& arguments, std::ostream& out,
                                      std::ostream& err);

// The usage text, lines ending in "\n".
std::string CommandLineUsage();

/*
 * Checks that AnswerUsageRequest either leaves a command line to be run, returning no status and
 * writing nothing, or answers it with CommandLineUsage(). A help request returns 0 and writes the
 * usage to out. A refused line returns 2 and writes to err an error naming its first argument,
 * followed by the usage. A parameterised table holds the cases, and a second test checks that the
 * usage text mentions each form of start.
 */
#include "campaign_data/command_line_forms.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

using ::testing::StartsWith;

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One command line and the status AnswerUsageRequest must return for it; the status also decides
// which stream must stay empty.
struct CommandLineCase {
  const char* name;
  std::vector<std::string> arguments;
  std::optional<int> usage_status;  // none: the arguments are run
};

// Lets gtest show a case by its name alone in failure messages, instead of the struct's bytes.
void PrintTo(const CommandLineCase& c, std::ostream* os) {
  *os << c.name;
}

class CommandLineFormTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineFormTest, IsRunOrAnsweredWithTheUsage) {
  const CommandLineCase& c = GetParam();
  std::ostringstream out;
  std::ostringstream err;
  // The returned status alone picks which of the three output checks below applies.
  EXPECT_EQ(AnswerUsageRequest(c.arguments, out, err), c.usage_status);
  // A line that is run must leave both streams untouched, so nothing is printed before the program
  // proper starts.
  if (!c.usage_status) {
    EXPECT_THAT(out.str(), IsEmpty());
    EXPECT_THAT(err.str(), IsEmpty());
  } else if (*c.usage_status == 0) {
    EXPECT_EQ(out.str(), CommandLineUsage());
    EXPECT_THAT(err.str(), IsEmpty());
  } else {
    EXPECT_THAT(out.str(), IsEmpty());
    // Only the first argument is quoted, however many there are, so every refused case must hold
    // at least one argument for front() to read.
    EXPECT_THAT(err.str(), StartsWith("tavrek: no start of the game or of a server tool takes "
                                      "the arguments \"" +
                                      c.arguments.front() + "\""));
    // The usage follows the error after a blank line, so err ends with the whole usage text.
    EXPECT_THAT(err.str(), HasSubstr("; nothing was done.\n\n" + CommandLineUsage()));
  }
}

// The last argument turns each case's name into its test name, so names must stay unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLineFormTest,
    ::testing::Values(
        // Every start the game, its generator hooks, the server tools and scripts make.
        CommandLineCase{"NoArgumentsOpensTheWindow", {}, std::nullopt},
        CommandLineCase{"GenerateWithoutAWindow", {"generate"}, std::nullopt},
        CommandLineCase{"CareerNationAndRank", {"ru", "3"}, std::nullopt},
        CommandLineCase{"GermanCareerAsFirstArgument", {"de", "2"}, std::nullopt},
        CommandLineCase{"CareerNationWithoutRank", {"gb"}, std::nullopt},
        CommandLineCase{"CareerNationFoundLater", {"xx", "ja", "1"}, std::nullopt},
        CommandLineCase{"Debriefing", {"debri", "Missions/Campaign/RU/Tavrek"}, std::nullopt},
        CommandLineCase{"DebriefingWordInsideTheFirstArgument", {"xdebri", "folder"}, std::nullopt},
        CommandLineCase{
            "CampaignEnd", {"ended", "Missions/Campaign/RU/Tavrek/status.dat"}, std::nullopt},
        CommandLineCase{"CoopGenerator", {"Missions/Net/NGen/Tavrek/conf.dat"}, std::nullopt},
        CommandLineCase{
            "ForeignCoopCampaign", {"C:/IL2/missions/net/ngen/Other/conf.dat"}, std::nullopt},
        CommandLineCase{"CoopPathWithBackSlashes",
                        {"C:\\IL2\\missions\\net\\ngen\\tavrek\\conf.dat"},
                        std::nullopt},
        CommandLineCase{
            "CareerGeneratorFolder", {"x", "Missions/Campaign/RU/DGen_Ivanov"}, std::nullopt},
        CommandLineCase{"CareerGeneratorRankInEighthPlace",
                        {"a", "b", "c", "d", "e", "f", "g", "4"},
                        std::nullopt},
        CommandLineCase{"DogfightServerTool", {"fbd"}, std::nullopt},
        CommandLineCase{"DogfightServerToolWordInALongerArgument", {"-fbdaemon"}, std::nullopt},
        CommandLineCase{"OnlineCoop", {"netcoop"}, std::nullopt},
        CommandLineCase{"OnlineDogfight", {"x", "netdogfight"}, std::nullopt},
        CommandLineCase{"OnlineUpdate", {"netupdate"}, std::nullopt},
        // A person at a prompt.
        CommandLineCase{"LongHelp", {"--help"}, 0}, CommandLineCase{"ShortHelp", {"-h"}, 0},
        CommandLineCase{"WindowsHelp", {"/?"}, 0},
        CommandLineCase{"HelpBesideAKnownStart", {"netupdate", "--help"}, 0},
        CommandLineCase{"UnknownWord", {"xyz"}, 2},
        CommandLineCase{"UnknownOption", {"--version"}, 2},
        CommandLineCase{"GenerateIsOnlyAFirstArgument", {"x", "generate"}, 2},
        CommandLineCase{"GermanCodeIsNoNationAfterTheFirstArgument", {"xx", "de", "3"}, 2},
        CommandLineCase{"NationCodesAreLowerCase", {"RU", "3"}, 2},
        CommandLineCase{"SevenUnknownArguments", {"a", "b", "c", "d", "e", "f", "g"}, 2}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) {
      return std::string(info.param.name);
    });

// Each fragment is a form of start, or the log file name, that the usage text must mention
// somewhere.
TEST(CommandLineUsage, NamesEveryStartAndWhereItsStepsGo) {
  const std::string usage = CommandLineUsage();
  for (const char* part :
       {"--help", "generate", "<nation> <rank>", "debri", "ended", "Missions/Net/NGen", "DGen_",
        "fbd", "netcoop", "netdogfight", "netupdate", "tavrekerror.txt"}) {
    EXPECT_THAT(usage, HasSubstr(part));
  }
}

}  // namespace

#include "campaign_data/command_line_forms.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

struct LineCase {
  const char* name;
  std::vector<std::string> arguments;
  std::optional<int> usage_status;  // none: the arguments are run
};

void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class CommandLineFormTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineFormTest, IsRunOrAnsweredWithTheUsage) {
  const LineCase& c = GetParam();
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(AnswerUsageRequest(c.arguments, out, err), c.usage_status);
  if (!c.usage_status) {
    EXPECT_THAT(out.str(), IsEmpty());
    EXPECT_THAT(err.str(), IsEmpty());
  } else if (*c.usage_status == 0) {
    EXPECT_EQ(out.str(), CommandLineUsage());
    EXPECT_THAT(err.str(), IsEmpty());
  } else {
    EXPECT_THAT(out.str(), IsEmpty());
    EXPECT_THAT(err.str(), StartsWith("tavrek: no start of the game or of a server tool takes "
                                      "the arguments \"" +
                                      c.arguments.front() + "\""));
    EXPECT_THAT(err.str(), HasSubstr("; nothing was done.\n\n" + CommandLineUsage()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CommandLineFormTest,
    ::testing::Values(
        // Every start the game, its generator hooks, the server tools and scripts make.
        LineCase{"NoArgumentsOpensTheWindow", {}, std::nullopt},
        LineCase{"GenerateWithoutAWindow", {"generate"}, std::nullopt},
        LineCase{"CareerNationAndRank", {"ru", "3"}, std::nullopt},
        LineCase{"GermanCareerAsFirstArgument", {"de", "2"}, std::nullopt},
        LineCase{"CareerNationWithoutRank", {"gb"}, std::nullopt},
        LineCase{"CareerNationFoundLater", {"xx", "ja", "1"}, std::nullopt},
        LineCase{"Debriefing", {"debri", "Missions/Campaign/RU/Tavrek"}, std::nullopt},
        LineCase{"DebriefingWordInsideTheFirstArgument", {"xdebri", "folder"}, std::nullopt},
        LineCase{"CampaignEnd", {"ended", "Missions/Campaign/RU/Tavrek/status.dat"}, std::nullopt},
        LineCase{"CoopGenerator", {"Missions/Net/NGen/Tavrek/conf.dat"}, std::nullopt},
        LineCase{"ForeignCoopCampaign", {"C:/IL2/missions/net/ngen/Other/conf.dat"}, std::nullopt},
        LineCase{"CoopPathWithBackSlashes",
                 {"C:\\IL2\\missions\\net\\ngen\\tavrek\\conf.dat"},
                 std::nullopt},
        LineCase{"CareerGeneratorFolder", {"x", "Missions/Campaign/RU/DGen_Ivanov"}, std::nullopt},
        LineCase{"CareerGeneratorRankInEighthPlace",
                 {"a", "b", "c", "d", "e", "f", "g", "4"},
                 std::nullopt},
        LineCase{"DogfightServerTool", {"fbd"}, std::nullopt},
        LineCase{"DogfightServerToolWordInALongerArgument", {"-fbdaemon"}, std::nullopt},
        LineCase{"OnlineCoop", {"netcoop"}, std::nullopt},
        LineCase{"OnlineDogfight", {"x", "netdogfight"}, std::nullopt},
        LineCase{"OnlineUpdate", {"netupdate"}, std::nullopt},
        // A person at a prompt.
        LineCase{"LongHelp", {"--help"}, 0}, LineCase{"ShortHelp", {"-h"}, 0},
        LineCase{"WindowsHelp", {"/?"}, 0},
        LineCase{"HelpBesideAKnownStart", {"netupdate", "--help"}, 0},
        LineCase{"UnknownWord", {"xyz"}, 2}, LineCase{"UnknownOption", {"--version"}, 2},
        LineCase{"GenerateIsOnlyAFirstArgument", {"x", "generate"}, 2},
        LineCase{"GermanCodeIsNoNationAfterTheFirstArgument", {"xx", "de", "3"}, 2},
        LineCase{"NationCodesAreLowerCase", {"RU", "3"}, 2},
        LineCase{"SevenUnknownArguments", {"a", "b", "c", "d", "e", "f", "g"}, 2}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(CommandLineUsage, NamesEveryStartAndWhereItsStepsGo) {
  const std::string usage = CommandLineUsage();
  for (const char* part :
       {"--help", "generate", "<nation> <rank>", "debri", "ended", "Missions/Net/NGen", "DGen_",
        "fbd", "netcoop", "netdogfight", "netupdate", "tavrekerror.txt"}) {
    EXPECT_THAT(usage, HasSubstr(part));
  }
}

}  // namespace

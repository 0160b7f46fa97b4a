// The README's whole cycle on the shipped sample, followed as a newcomer follows it: a program
// folder prepared by scripts/prepare-sample.sh, the first mission, the shipped flown event log
// put where the game writes its log, and Generate Mission in the window, which scores it and
// writes the next mission. The README names each step and every file the results go to.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/text_file.h"
#include "tests/app/built_program.h"
#include "tests/support/test_world.h"

#ifdef TAVREK_PROGRAM

namespace {

using ::testing::HasSubstr;

ProgramRun Start(const TempFolder& folder, const std::vector<std::string>& arguments,
                 const std::string& typed) {
  ProgramRun run = RunBuiltProgramWithSeed("19450406", folder, arguments, typed, kStartLimit);
  return run;
}

TEST(SampleCycle, TheReadmesStepsScoreTheShippedFlightAndWriteTheNextMission) {
  const std::string readme = ReadFileBytes(std::string(TAVREK_SOURCE_DIR) + "/README.md");
  const TempFolder folder;
  InstallBuiltProgram(folder);
  const std::string script = std::string(TAVREK_SOURCE_DIR) + "/scripts/prepare-sample.sh";
  ASSERT_EQ(std::system(("'" + script + "' '" + folder.Path() + "' > /dev/null").c_str()), 0);
  const std::string mission = "sample/game/Missions/Campaign/UM/Tavrek/tavrekmission.mis";

  // The first mission, generated without a window.
  ASSERT_THAT(readme, HasSubstr("./tavrek generate"));
  const ProgramRun first = Start(folder, {"generate"}, "");
  ASSERT_TRUE(first.ended && first.exit_status == 0) << first.output;
  const std::string first_mission = folder.Read(mission);
  ASSERT_THAT(first_mission, HasSubstr("[MAIN]"));

  // Flown: the game leaves its event log where its conf.ini says.
  const std::string fly = "cp sample/flown/eventlog.lst sample/game/eventlog.lst";
  ASSERT_THAT(readme, HasSubstr(fly));
  std::filesystem::copy_file(folder.Path() + "sample/flown/eventlog.lst",
                             folder.Path() + "sample/game/eventlog.lst");

  // Generate Mission in the window scores it and says what it came to.
  ASSERT_THAT(readme, HasSubstr("click MissionButton"));
  const ProgramRun second = Start(folder, {}, "click MissionButton\nquit\n");
  ASSERT_TRUE(second.ended && second.exit_status == 0) << second.output;
  EXPECT_THAT(second.output, HasSubstr("] - Flight scored\"")) << second.output;
  EXPECT_THAT(second.output,
              HasSubstr("The flown mission was scored: 2 aircraft lost (2 shot down) and 2 "
                        "ground targets destroyed, both sides counted.\n"))
      << second.output;
  EXPECT_THAT(second.output, HasSubstr(" scored 1 air victory and 1 ground victory.\n"));
  EXPECT_NE(folder.Read(mission), first_mission) << "the next mission was written";

  for (const char* written :
       {"sample/campaign/Okinawa45/debriefing.txt", "sample/game/DGen/debrifing.txt",
        "sample/campaign/Okinawa45/pilot.tavrek", "sample/campaign/Okinawa45/squadron.dat",
        "sample/campaign/Okinawa45/aces.txt", "sample/campaign/Okinawa45/events.dat",
        "sample/game/Missions/Campaign/UM/Tavrek/logbook.dat", mission.c_str()}) {
    EXPECT_THAT(readme, HasSubstr(written));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() + written)) << written;
  }
  EXPECT_THAT(folder.Read("sample/campaign/Okinawa45/debriefing.txt"), HasSubstr("shot down"));
}

}  // namespace

#endif

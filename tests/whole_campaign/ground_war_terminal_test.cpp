// The Ground War editor typed into the built program on the shipped sample, as a player uses it:
// he looks up who holds a place, then moves the front. The battle's key places must come
// through untouched.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <utility>

#include "platform/text_file.h"
#include "tests/app/built_program.h"
#include "tests/support/test_world.h"

#ifdef TAVREK_PROGRAM

namespace {

using ::testing::HasSubstr;

constexpr const char* kCampaign = "sample/campaign/Okinawa45/";

class GroundWarTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallBuiltProgram(folder);
    const std::string script = std::string(TAVREK_SOURCE_DIR) + "/scripts/prepare-sample.sh";
    const std::string command = "'" + script + "' '" + folder.Path() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  ProgramRun Start(const std::string& typed) {
    ProgramRun run =
        RunBuiltProgramWithSeed("19450406", folder, {}, typed, std::chrono::seconds(120));
    return run;
  }

  std::string Record() const { return folder.Read(std::string(kCampaign) + "campaign.tavrek"); }

  TempFolder folder;
};

TEST_F(GroundWarTerminal, LookingUpAPlaceAndMovingTheFrontKeepTheKeyPlaces) {
  // The shipped battle names no key place; this campaign was made with one for each side.
  std::string record = Record();
  for (const auto& [section, place] :
       {std::pair{"[DeTrigger]\r\n", "Shuri"}, std::pair{"[RuTrigger]\r\n", "Kadena_Airfield"}}) {
    const std::string none = std::string(section) + "None\r\n";
    ASSERT_NE(record.find(none), std::string::npos) << section;
    record.replace(record.find(none), none.size(), std::string(section) + place + "\r\n");
  }
  folder.Write(std::string(kCampaign) + "campaign.tavrek", record);
  ASSERT_THAT(Record(), HasSubstr("[DeTrigger]\r\nShuri\r\n"));
  ASSERT_THAT(Record(), HasSubstr("[RuTrigger]\r\nKadena_Airfield\r\n"));
  const ProgramRun run = Start(
      "click GroundButton\n"
      "choose LocationBox 3\n"
      "choose SelectFront Naha\n"
      "quit\n");
  ASSERT_TRUE(run.ended) << run.output;
  ASSERT_EQ(run.exit_status, 0) << run.output;
  // The front moved and was saved; the key places of either side are as they were.
  EXPECT_THAT(Record(), HasSubstr("[Front]\r\nNaha\r\n")) << run.output;
  EXPECT_THAT(Record(), HasSubstr("[DeTrigger]\r\nShuri\r\n")) << run.output;
  EXPECT_THAT(Record(), HasSubstr("[RuTrigger]\r\nKadena_Airfield\r\n")) << run.output;
}

}  // namespace

#endif

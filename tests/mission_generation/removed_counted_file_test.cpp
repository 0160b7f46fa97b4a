// A counted file removed on purpose (a new campaign, an import, a player lost with his career) is
// counted as 0 only once it is gone: one the system refuses to remove (held open by another
// program on Windows, say) keeps its count, so that it is never taken for a smaller file, nor the
// next campaign's, and the removal is refused with the file named.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/main_form.h"
#include "campaign_data/campaign_digests.h"
#include "campaign_data/record_counts.h"
#include "platform/errors.h"
#include "platform/file_system.h"
#include "tests/support/campaign_world.h"
#include "tests/support/disk_call_notes.h"

namespace {

using ::testing::HasSubstr;

const std::string kRecord =
    "[Map]\r\nKursk\r\n\r\n[Records]\r\nSquadrons=\r\nColumns=\r\nStationaryObjects=\r\n"
    "Pilots=\r\nPaints=\r\nNoseArt=\r\nEvents=2\r\n\r\n[Mission]\r\nPreference=0\r\n";
const std::string kEvents =
    "A - EVENT: 01/07/1943: Reported for duty.\r\nB - EVENT: 01/07/1943: Reported for duty.\r\n";

class RemovedCountedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    world.campaign.Write("campaign.tavrek", kRecord);
    world.campaign.Write("events.dat", kEvents);
    RecordWritten(world.form, WrittenFile::kEvents);
  }
  void TearDown() override { disk_calls::Calls().failing_remove.clear(); }

  CampaignWorld world;
};

TEST_F(RemovedCountedFile, IsCountedAsNoneOnceItIsGone) {
  RemoveCountedFile(world.form, RecordFile::kEvents);
  EXPECT_FALSE(FileExists(world.campaign.Path() + "events.dat"));
  EXPECT_EQ(RecordedCount(world.form, RecordFile::kEvents), 0);
  EXPECT_EQ(WrittenStateOf(world.form, WrittenFile::kEvents), WrittenState::kUnrecorded);
}

TEST_F(RemovedCountedFile, ThatCannotBeRemovedKeepsItsCountAndIsNamed) {
  disk_calls::Calls().failing_remove = "events.dat";
  try {
    RemoveCountedFile(world.form, RecordFile::kEvents);
    ADD_FAILURE() << "a failed removal was taken as done";
  } catch (const FileError& error) {
    EXPECT_THAT(error.what(),
                HasSubstr("events.dat in " + world.campaign.Path() + " could not be removed"));
  }
  EXPECT_EQ(world.campaign.Read("events.dat"), kEvents);
  EXPECT_EQ(RecordedCount(world.form, RecordFile::kEvents), 2);
  EXPECT_EQ(WrittenStateOf(world.form, WrittenFile::kEvents), WrittenState::kAsWritten);
  EXPECT_TRUE(world.Logged("events.dat in " + world.campaign.Path() + " could not be removed"));
}

}  // namespace

// One whole cycle of a campaign as the player lives it: Generate Mission after a flown mission
// whose event log holds 10,000 lines. The cycle scores the log, moves the war, plans every
// squadron's flight, builds the mission and installs it in the game. Measured on the shipped
// sample and on a generated campaign at the capacity of the tables (1029 squadrons, 1024 ground
// columns, 50000 locations and static objects). Every iteration starts from the same files: the
// campaign after its first mission, with that mission flown. Every repetition starts from the
// program folder as it was made, and generates and flies that first mission anew.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "benchmarks/flown_mission_log.h"
#include "benchmarks/generated_campaign.h"
#include "benchmarks/generated_campaigns.h"
#include "benchmarks/sample_copy.h"
#include "campaign_data/messages.h"
#include "campaign_data/option_defaults.h"
#include "mission_generation/pipeline.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/file_tree.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLogLines = 10000;

// A campaign with every file of its program folder as it was made, to be put back before a
// repetition: one that ran before left its missions, the settings that name the log it scored
// and the roster that log changed.
template <typename Campaign>
class CampaignAsMade {
 public:
  explicit CampaignAsMade(int size) : campaign_(size), as_made_(FilesBelow(Root())) {}

  std::string Root() const { return campaign_.Folder().string() + "/"; }
  void Restore() const { RestoreFilesBelow(Root(), as_made_); }
  std::unique_ptr<TMainForm> NewForm(PlatformServices& platform) const {
    return campaign_.NewForm(platform);
  }

 private:
  Campaign campaign_;
  FileTree as_made_;
};

template <typename Campaign>
GeneratedCampaigns<CampaignAsMade<Campaign>>& Shared() {
  static GeneratedCampaigns<CampaignAsMade<Campaign>> campaigns;
  return campaigns;
}

// The mission's path below the game's Missions folder, with "/", as the game's log names it.
std::string MissionPath(const TMainForm& form) {
  std::string path = form.GameCampaignFolder.substr(form.GameFolder.size());
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  if (path.rfind("Missions/", 0) == 0) path.erase(0, 9);
  return path + "tavrekmission.mis";
}

template <typename Campaign>
void WholeCycle(benchmark::State& state, int size) {
  const CampaignAsMade<Campaign>& campaign = Shared<Campaign>().OfSize(size);
  campaign.Restore();
  auto form = Shared<Campaign>().ProgramForm(campaign);
  form->TimeSettingsBox.Text = "Normal";
  const std::string root = campaign.Root();
  // An installed program folder holds the program, which saving the settings asks for.
  if (!FileExists(root + "tavrek")) WriteTextFile(root + "tavrek", "");
  // The game's settings name its event log.
  if (!FileExists(form->GameFolder + "conf.ini")) {
    WriteTextFile(form->GameFolder + "conf.ini", "[game]\r\neventlog=eventlog.lst\r\n");
  }
  // The first mission, generated once, then flown.
  MissionButtonClick(*form);
  const std::string mission = ReadFileBytes(form->GameCampaignFolder + "tavrekmission.mis");
  WriteTextFile(form->GameFolder + "eventlog.lst",
                bench::FlownLog(mission, MissionPath(*form), kLogLines));
  const FileTree flown = FilesBelow(root);
  const std::string scored_before = form->LogFileDate;

  for (auto _ : state) {
    state.PauseTiming();
    RestoreFilesBelow(root, flown);
    form->LogFileDate = scored_before;
    state.ResumeTiming();
    MissionButtonClick(*form);
    if (form->ErrorText.find("Log Parsed.") == std::string::npos) {
      const size_t at = form->ErrorText.find("Master Log routine begins.");
      const std::string why =
          at == std::string::npos ? std::string() : form->ErrorText.substr(at, 600);
      state.SkipWithError(("the flown mission was not scored: " + why).c_str());
      break;
    }
  }
  state.counters["squadrons"] = form->LastSquadron + 1;
  state.counters["objects"] = form->LastStationary + 1;
  state.counters["columns"] = form->LastColumn + 1;
}

void BM_WholeCycleOnTheSample(benchmark::State& state) {
  WholeCycle<SampleCopy>(state, 0);
}
void BM_WholeCycleAtCapacity(benchmark::State& state) {
  WholeCycle<bench::GeneratedCampaign>(state, 50000);
}

BENCHMARK(BM_WholeCycleOnTheSample)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WholeCycleAtCapacity)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();

/*
 * Drives one off-line career from a test. The constructor installs the sample and the player's
 * settings. Start runs the program as a fresh process, and Create and Next are its two command
 * lines. Fly writes the game's event log for the mission the last start installed, so a start must
 * come first. cycle_ counts starts and gives each flight its own log date. The free functions
 * check the installed mission, and the last one rewrites the shipped end rules.
 */
#include "tests/whole_campaign/career_run.h"

#include <array>

#include "app/main_form.h"
#include "app/program.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/settings_file.h"
#include "platform/file_system.h"
#include "platform/text_file.h"
#include "tests/support/installed_program.h"
#include "tests/support/mission_checker.h"
#include "tests/support/sample_campaign.h"

namespace {

// The same folder the game's career file names in its dir= line and Next passes as its argument,
// here with forward slashes.
constexpr const char* kCareerFolder = "Missions/Campaign/UM/Tavrek/";

}  // namespace

CareerRun::CareerRun(const std::string& pace) {
  TMainForm& form = *world.form;
  SetOptionDefaults(form);
  InstallSample(world);
  // Set before WriteIni so that the chosen pace is part of the saved settings.
  form.TimeSettingsBox.Text = pace;
  // The settings as a player left them, in the program folder and the game folder.
  WriteIni(form);
  // Each start of the program makes a window of its own; this one would hold the folder.
  world.form.reset();
  // What the game's career screen writes for a new Marine Corps career on Okinawa.
  world.program_folder.Write(
      "game/DGen/confUM.ini",
      JoinLinesCrLf({"status 3 1 0", "USMC_VMF_311z", "dir=Missions\\Campaign\\UM\\Tavrek",
                     "game line four", "game line five", "Okinawa45 F4U1D"}));
}

// Builds fresh scripted dialogs, clock, shell and registry for each call and puts the program file
// first on the command line.
int CareerRun::Start(const std::vector<std::string>& arguments, unsigned seed) {
  // Every start is a process of its own: nothing of an earlier start's services (its failure,
  // its request to end) carries over.
  PlatformServices platform(std::make_unique<ScriptedDialogs>(), std::make_unique<FakeClock>(),
                            std::make_unique<RecordingShell>(), std::make_unique<NoRegistry>());
  // A fixed seed makes the generated mission depend only on the seed and the files, so a test can
  // repeat a start.
  platform.FixedRandomSeed = seed;
  std::vector<std::string> command_line{ProgramFile(world, "tavrek")};
  command_line.insert(command_line.end(), arguments.begin(), arguments.end());
  // Counted per start, not per flight, so FlightDate moves on with both Create and Next.
  ++cycle_;
  return RunProgram(platform, command_line);
}

int CareerRun::Create(unsigned seed) {
  return Start({"um", "3"}, seed);
}

int CareerRun::Next(unsigned seed) {
  return Start({"Missions/Campaign/UM/Tavrek"}, seed);
}

std::string CareerRun::GameFolder() const {
  return SampleGameFolder(world);
}

std::string CareerRun::CampaignFolder() const {
  return GameFolder() + kCareerFolder;
}

std::string CareerRun::InstalledMission() const {
  return ReadFileBytes(CampaignFolder() + "tavrekmission.mis");
}

// Returns the tally FlyMission counts from the happenings.
FlightTally CareerRun::Fly(const std::vector<Happening>& happenings) {
  const std::string mission = InstalledMission();
  EventLogWriter log(mission, "Campaign/UM/Tavrek/tavrekmission.mis",
                     EventLogWriter::Clock::k24Hour, 8 * 3600, FlightDate());
  const FlightTally tally =
      FlyMission(log, mission, ReadFileBytes(CampaignFolder() + "locations.tavrek"), happenings,
                 ReadFileBytes(CampaignFolder() + "columns.tavrek"));
  // Adds this flight's block to the game folder's eventlog.lst, which the next start reads.
  event_log_.Append(log, GameFolder() + "eventlog.lst");
  return tally;
}

std::string CareerRun::RunLog() const {
  return ReadFileBytes(world.program_folder.Path() + "tavrekerror.txt");
}

// Each flight on a day of its own, so that every block of the log has its own stamp.
std::string CareerRun::FlightDate() const {
  static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // There are 28 days a month and 336 a year, so cycle_ 30 gives month index 1 (Feb) and day 3 in
  // the first year.
  const int year = 2027 + cycle_ / 336;
  const int month = cycle_ / 28 % 12;
  const int day = 1 + cycle_ % 28;
  return std::string(kMonths[month]) + " " + std::to_string(day) + ", " + std::to_string(year);
}

std::vector<std::string> InstalledMissionProblems(const CareerRun& run) {
  const std::string locations = run.CampaignFolder() + "locations.tavrek";
  // Without locations.tavrek there are no map bounds, so the mission is checked on its own.
  if (!FileExists(locations)) return MissionProblems(run.InstalledMission());
  const std::string off_map = run.world.program_folder.Path() + "data/offmap.tavrek";
  const MapBounds map = CampaignMapBounds(ReadFileBytes(locations),
                                          FileExists(off_map) ? ReadFileBytes(off_map) : "");
  return MissionProblems(run.InstalledMission(), map);
}

std::vector<std::string> FinalMissionProblems(const CareerRun& run, const std::string& message) {
  const std::string mission = run.InstalledMission();
  std::vector<std::string> problems = MissionProblems(mission);
  const size_t flights = ParseMission(mission).Rows("Wing").size();
  // A final mission must hold exactly one Wing row.
  if (flights != 1) problems.push_back(std::to_string(flights) + " flights in [Wing], not one");
  const std::string properties = ReadFileBytes(run.CampaignFolder() + "tavrekmission.properties");
  // The backslash-n pairs here are literal text in the properties file, not newlines.
  if (properties.find("Description \\n\\n" + message) == std::string::npos) {
    problems.push_back("the briefing is not the end message: " + properties);
  }
  return problems;
}

std::string ShippedEndRulesWithEndDates(const std::map<std::string, std::string>& end_dates) {
  std::vector<std::string> lines = ReadTextLines(SourceDataFolder() + "endcampaign.tavrek");
  std::string battle;
  for (std::string& line : lines) {
    // Lines before the first section header have an empty battle name, so no entry can match them.
    if (line.rfind("[", 0) == 0) battle = line.substr(1, line.find(']') - 1);
    const auto moved = end_dates.find(battle);
    // Only EndDate lines inside a listed battle's section change. All other lines, headers
    // included, pass through unchanged.
    if (moved != end_dates.end() && line.rfind("EndDate=", 0) == 0)
      line = "EndDate=" + moved->second;
  }
  return JoinLinesCrLf(lines);
}

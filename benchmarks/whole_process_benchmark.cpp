// Whole runs of the program, each beside the floor it stands on: a start (the program started
// on a campaign and told to quit), a start that generates one mission ("tavrek generate", one
// pass at the pace "Normal"), and the same after a flown mission (the last mission generated,
// flown in an event log of 10,000 lines written by the tests' event-log writer, which the pass
// scores first), on the shipped sample and on generated campaigns of 1,000, 10,000 and 50,000
// locations. Each run is a process of its own, timed from its start to its end, with its CPU time,
// peak resident memory and minor page faults (each a page touched for the first time, which on a
// virtual machine costs tens of microseconds).
//
// The floor of a run is whole_process_floor (benchmarks/floor), linked as the program is, doing
// the file work of that run with the least work there is: every file the run read, read once;
// every file it left changed, written once with the bytes the run left in it, by a temporary
// file renamed into place; what it removed, removed; the run log appended line by line. It keeps
// no journal. What the run reads and writes is surveyed once per job and campaign by watching a
// run of the program (inotify), so the floor follows the program as it changes;
// scripts/check-floor-trace.sh checks the floor's reads and writes against a system-call trace
// of the program.
//
// Each repetition is one pair: the program and its floor run one right after the other, in turns
// first, so that whatever else the machine does weighs on both alike; the jobs' pairs are
// interleaved at random. One command prints Google Benchmark's lines and then a table of the
// medians with the ratio of program to floor, wall and CPU time. Pin it to one core for steady
// figures (scripts/measure-whole-process.sh does, with the campaigns that have targets):
//
//   taskset -c 2 <build>/benchmarks/whole_process_benchmark
//
// The floor syncs each file before renaming it and flushes each folder it changed once, as the
// program must for its writes to last through a power cut; TAVREK_FLOOR_FSYNC=0 leaves both out.
// TAVREK_PROGRAM=<path> measures another build of the program; TAVREK_BENCH_FOLDER=<dir> lays the
// program folders out there and keeps them ("<dir>/50000/as_in_play" is the campaign of 50,000
// locations as every start and pass starts from it, "<dir>/50000/flown" the same after its
// mission was flown, "<dir>/50000/floor_pass.txt" the floor's plan of a pass), to profile runs by
// hand. The usual flags apply (--benchmark_filter=pass/sample, --benchmark_repetitions=N, the
// number of pairs; the default is 15).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "benchmarks/flown_mission_log.h"
#include "benchmarks/generated_campaign.h"
#include "campaign_data/option_defaults.h"
#include "campaign_data/settings_lines.h"
#include "platform/dialogs.h"
#include "platform/platform_services.h"
#include "platform/text_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSourceFolder = TAVREK_SOURCE_DIR;
constexpr const char* kRunLog = "tavrekerror.txt";
constexpr const char* kProgramName = "tavrek";
constexpr const char* kEventLogName = "eventlog.lst";  // as the game folders' conf.ini names it
constexpr int kFlownLogLines = 10000;
constexpr int kSizes[] = {0, 1000, 10000, 50000};

fs::path FromEnvironment(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? fs::path(value) : fs::path(fallback);
}

const fs::path& Program() {
  static const fs::path program =
      fs::absolute(FromEnvironment("TAVREK_PROGRAM", TAVREK_PROGRAM_FILE));
  return program;
}

enum class Job { kStart, kPass, kFlownPass };
constexpr Job kJobs[] = {Job::kStart, Job::kPass, Job::kFlownPass};

const char* JobName(Job job) {
  switch (job) {
    case Job::kStart:
      return "start";
    case Job::kPass:
      return "pass";
    case Job::kFlownPass:
      return "flown";
  }
  return "";
}

std::string CampaignName(int size) {
  return size == 0 ? "sample" : std::to_string(size);
}

// ---- Processes ------------------------------------------------------------------------------

struct Measured {
  double seconds = 0;
  long peak_kib = 0;
  double cpu_seconds = 0;  // user and system time
  long page_faults = 0;    // minor page faults
};

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
}

// Starts `arguments` in `folder` with `input` as its standard input and its output to
// `output_fd` (or nowhere); returns its process id.
pid_t Start(const fs::path& folder, const std::vector<std::string>& arguments,
            const fs::path& input, int output_fd) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) Fail("cannot fork");
  if (child == 0) {
    const int in = ::open(input.c_str(), O_RDONLY);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    if (in < 0 || nowhere < 0 || ::chdir(folder.c_str()) != 0) _exit(126);
    ::dup2(in, STDIN_FILENO);
    ::dup2(output_fd >= 0 ? output_fd : nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
    ::execv(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

int Wait(pid_t child) {
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) Fail("cannot wait for a process");
  }
  return status;
}

// One run through process_launcher, which reports the run's own time, peak and page faults.
Measured Measure(const fs::path& folder, std::vector<std::string> arguments,
                 const fs::path& input) {
  arguments.insert(arguments.begin(), {TAVREK_LAUNCHER_FILE, input.string()});
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) Fail("cannot make a pipe");
  const pid_t launcher = Start(folder, arguments, "/dev/null", pipe_fds[1]);
  ::close(pipe_fds[1]);
  std::string report;
  char buffer[256];
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    report.append(buffer, static_cast<size_t>(n));
  }
  ::close(pipe_fds[0]);
  Wait(launcher);
  std::istringstream fields(report);
  long long nanoseconds = 0;
  int status = -1;
  Measured measured;
  long long cpu_nanoseconds = 0;
  if (!(fields >> measured.peak_kib >> nanoseconds >> status >> cpu_nanoseconds >>
        measured.page_faults)) {
    throw std::runtime_error("the launcher reported nothing for " + arguments[2]);
  }
  if (!WIFEXITED(status)) throw std::runtime_error(arguments[2] + " did not end by itself");
  // A run that failed did other work than the one measured (a pass undone, say).
  if (WEXITSTATUS(status) != 0) {
    throw std::runtime_error(arguments[2] + " failed with exit status " +
                             std::to_string(WEXITSTATUS(status)));
  }
  measured.seconds = static_cast<double>(nanoseconds) / 1e9;
  measured.cpu_seconds = static_cast<double>(cpu_nanoseconds) / 1e9;
  return measured;
}

// ---- What a run did to its folder -----------------------------------------------------------

struct Entry {
  bool folder = false;
  unsigned long long inode = 0, size = 0;
  long long modified_ns = 0;
  bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<fs::path, Entry>;

Snapshot Snap(const fs::path& folder) {
  Snapshot snapshot;
  for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder)) {
    struct stat info {};
    if (::lstat(item.path().c_str(), &info) != 0) continue;
    snapshot[item.path()] =
        Entry{S_ISDIR(info.st_mode), static_cast<unsigned long long>(info.st_ino),
              static_cast<unsigned long long>(info.st_size),
              info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec};
  }
  return snapshot;
}

// Watches a root and every folder under it for files read, written, made and removed.
class FileWatch {
 public:
  FileWatch(const fs::path& root, const Snapshot& before)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0) Fail("cannot watch files");
    Watch(root);
    for (const auto& [path, entry] : before) {
      if (entry.folder) Watch(path);
    }
  }
  ~FileWatch() { ::close(fd_); }
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;

  void Watch(const fs::path& folder) {
    const int wd = ::inotify_add_watch(fd_, folder.c_str(), kEvents);
    if (wd >= 0) folders_[wd] = folder;
  }

  // Waits for the process while taking the events it causes, then takes the rest.
  void Follow(pid_t child, const Snapshot& before) {
    for (;;) {
      pollfd wait{fd_, POLLIN, 0};
      ::poll(&wait, 1, 10);
      Take(before);
      int status = 0;
      if (::waitpid(child, &status, WNOHANG) == child) break;
    }
    Take(before);
  }

  // Files that held their earlier bytes when the run read them, in the order first read.
  const std::vector<fs::path>& Read() const { return read_; }

 private:
  static constexpr uint32_t kEvents =
      IN_ACCESS | IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;

  void Take(const Snapshot& before) {
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(fd_, buffer, sizeof buffer);
      if (n <= 0) return;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if ((event->mask & IN_Q_OVERFLOW) != 0) throw std::runtime_error("inotify lost events");
        if (event->len == 0 || folders_.count(event->wd) == 0) continue;
        const fs::path path = folders_[event->wd] / event->name;
        if ((event->mask & IN_ISDIR) != 0) {
          if ((event->mask & (IN_CREATE | IN_MOVED_TO)) != 0) Watch(path);
          continue;
        }
        // Bytes read; a file opened and closed unread (a look at its size) is not read.
        if ((event->mask & IN_ACCESS) != 0) {
          const auto earlier = before.find(path);
          if (earlier != before.end() && !earlier->second.folder && changed_.count(path) == 0 &&
              read_set_.insert(path).second) {
            read_.push_back(path);
          }
        }
        if ((event->mask &
             (IN_CLOSE_WRITE | IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE)) != 0) {
          changed_.insert(path);
        }
      }
    }
  }

  int fd_;
  std::map<int, fs::path> folders_;
  std::set<fs::path> changed_;  // names the run wrote, made or removed: reads after are its own
  std::set<fs::path> read_set_;
  std::vector<fs::path> read_;
};

// ---- The program folders --------------------------------------------------------------------

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A program folder (the program, data/, the campaign, the game folder and the settings) as a
// campaign in play has it, put back before every run.
class ProgramFolder {
 public:
  explicit ProgramFolder(int size)
      : keep_(std::getenv("TAVREK_BENCH_FOLDER") != nullptr),
        root_((keep_ ? fs::absolute(std::getenv("TAVREK_BENCH_FOLDER"))
                     : fs::temp_directory_path() /
                           ("tavrek_whole_bench_" + std::to_string(::getpid()))) /
              CampaignName(size)),
        folder_(root_ / "program"),
        as_in_play_(root_ / "as_in_play"),
        flown_(root_ / "flown") {
    fs::remove_all(root_);
    fs::create_directories(root_);
    WriteText(root_ / "quit.txt", "quit\n");
    if (size == 0) {
      PrepareSample();
    } else {
      PrepareGenerated(size);
    }
    fs::copy_file(Program(), folder_ / kProgramName, fs::copy_options::overwrite_existing);
    // The first start of a campaign writes its pilot roster, which every later start reads.
    Measure(folder_, {(folder_ / kProgramName).string()}, root_ / "quit.txt");
    KeepFolderIn(as_in_play_);
    FlyTheNextMission();
    KeepFolderIn(flown_);
  }
  ~ProgramFolder() {
    std::error_code ignored;
    if (keep_) return;
    fs::remove_all(root_, ignored);
    fs::remove(root_.parent_path(), ignored);  // the last one removes the folder they share
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  // The program folder as the job starts from it.
  void Restore(Job job) const {
    for (const fs::directory_entry& item : fs::directory_iterator(folder_)) {
      if (item.path().filename() != kProgramName) fs::remove_all(item.path());
    }
    const fs::path& from = job == Job::kFlownPass ? flown_ : as_in_play_;
    for (const fs::directory_entry& item : fs::directory_iterator(from)) {
      fs::copy(item.path(), folder_ / item.path().filename(), fs::copy_options::recursive);
    }
  }

  Measured RunProgram(Job job) const { return Measure(folder_, Arguments(job), Input(job)); }

  // Surveys a run of the program for the floor's plan of the job, once.
  void PlanFloor(Job job) { FloorPlan(job); }

  Measured RunFloor(Job job) {
    const fs::path& plan = FloorPlan(job);
    std::vector<std::string> arguments{TAVREK_FLOOR_FILE};
    const char* sync = std::getenv("TAVREK_FLOOR_FSYNC");
    if (sync == nullptr || std::string(sync) != "0") arguments.push_back("--fsync");
    arguments.push_back(plan.string());
    return Measure(folder_, arguments, "/dev/null");
  }

 private:
  fs::path Input(Job job) const { return job == Job::kStart ? root_ / "quit.txt" : "/dev/null"; }

  std::vector<std::string> Arguments(Job job) const {
    std::vector<std::string> arguments{(folder_ / kProgramName).string()};
    if (job != Job::kStart) arguments.push_back("generate");
    return arguments;
  }

  // A copy of the program folder as it is now, the program left out.
  void KeepFolderIn(const fs::path& copy) const {
    fs::create_directories(copy);
    for (const fs::directory_entry& item : fs::directory_iterator(folder_)) {
      if (item.path().filename() == kProgramName) continue;
      fs::copy(item.path(), copy / item.path().filename(), fs::copy_options::recursive);
    }
  }

  // Generates the next mission and leaves the game's event log of it flown, as the game leaves
  // it when the player comes back.
  void FlyTheNextMission() const {
    Measure(folder_, Arguments(Job::kPass), Input(Job::kPass));
    fs::path mission;
    for (const fs::directory_entry& item : fs::recursive_directory_iterator(folder_)) {
      if (item.path().filename() == "tavrekmission.mis") mission = item.path();
    }
    // The game folder holds the missions below its "Missions" folder, and the event log.
    fs::path missions = mission.parent_path();
    while (!missions.empty() && missions != missions.root_path() &&
           missions.filename() != "Missions") {
      missions = missions.parent_path();
    }
    if (mission.empty() || missions.filename() != "Missions") {
      throw std::runtime_error("the pass wrote no mission to fly");
    }
    const std::string text = ReadText(mission);
    const std::string path = fs::relative(mission, missions).generic_string();
    WriteText(missions.parent_path() / kEventLogName, bench::FlownLog(text, path, kFlownLogLines));
  }

  void PrepareSample() const {
    const std::string command = "bash '" + (kSourceFolder / "scripts/prepare-sample.sh").string() +
                                "' '" + folder_.string() + "' >/dev/null";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot prepare the sample");
  }

  // Made in a process of its own: the campaign's first load runs in it, and this process stays
  // small, as every process it starts inherits its size until it starts its program.
  void PrepareGenerated(int size) const {
    const pid_t child = fork();
    if (child < 0) Fail("cannot fork");
    if (child == 0) {
      try {
        {
          const bench::GeneratedCampaign campaign(size);
          fs::rename(campaign.Folder(), folder_);
        }
        fs::remove_all(folder_ / "campaign_as_loaded");
        // The game folder as the sample's: the game's program, which the first start looks
        // for, and its settings with the event log on, which a pass needs.
        for (const char* name : {"il2fb.exe", "conf.ini"}) {
          fs::copy_file(kSourceFolder / "sample" / "game" / name, folder_ / "game" / name,
                        fs::copy_options::overwrite_existing);
        }
        const std::unique_ptr<PlatformServices> platform =
            PlatformServices::ForThisMachine(std::make_unique<HeadlessDialogs>());
        auto form = bench::NewBenchmarkForm(*platform, folder_);
        const std::string game = form->GameID;
        SetOptionDefaults(*form);
        form->GameID = game;
        WriteText(folder_ / "tavrek.ini", JoinLinesCrLf(SettingsFileLines(*form)));
        fs::create_directories(folder_ / "Backup");
      } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot generate the campaign: %s\n", error.what());
        _exit(1);
      }
      _exit(0);
    }
    const int status = Wait(child);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      throw std::runtime_error("cannot generate a campaign of " + std::to_string(size));
    }
  }

  // The floor's plan for the job, from a run of the program watched once, with the bytes the
  // run wrote kept beside it.
  const fs::path& FloorPlan(Job job) {
    fs::path& plan = plans_[job];
    if (!plan.empty()) return plan;
    Restore(job);
    const Snapshot before = Snap(folder_);
    FileWatch watch(folder_, before);
    watch.Follow(Start(folder_, Arguments(job), Input(job), -1), before);
    const Snapshot after = Snap(folder_);

    const fs::path run_log = folder_ / kRunLog;
    const std::string log = ReadText(run_log);
    // A pass that found nothing to score would measure the pass without a flown mission again.
    if (job == Job::kFlownPass && log.find("Log Parsed.") == std::string::npos) {
      throw std::runtime_error("the pass did not score the flown mission");
    }
    const fs::path bytes = root_ / (std::string("floor_") + JobName(job) + ".bytes");
    std::ofstream written(bytes, std::ios::binary);
    std::ostringstream text;
    text << "bytes " << bytes.string() << "\n";
    for (const fs::path& path : watch.Read()) {
      if (path != run_log && path.filename() != kProgramName) {
        text << "read " << path.string() << "\n";
      }
    }
    for (const auto& [path, entry] : after) {
      if (entry.folder && before.count(path) == 0) text << "folder " << path.string() << "\n";
    }
    for (const auto& [path, entry] : after) {
      if (entry.folder || path == run_log || path.filename() == kProgramName) continue;
      const auto earlier = before.find(path);
      if (earlier == before.end() || !(earlier->second == entry)) {
        const std::string content = ReadText(path);
        written << content;
        text << "write " << content.size() << " " << path.string() << "\n";
      }
    }
    for (const auto& [path, entry] : before) {
      if (!entry.folder && after.count(path) == 0) text << "remove " << path.string() << "\n";
    }
    text << "log " << run_log.string() << "\n";
    written << log;
    std::vector<size_t> lines;
    for (size_t start = 0; start < log.size();) {
      const size_t end = log.find("\r\n", start);
      const size_t next = end == std::string::npos ? log.size() : end + 2;
      // The closing empty line goes with the last line.
      if (next - start == 2 && next == log.size() && !lines.empty()) {
        lines.back() += 2;
      } else {
        lines.push_back(next - start);
      }
      start = next;
    }
    for (const size_t line : lines) text << "line " << line << "\n";
    if (!written.flush()) throw std::runtime_error("cannot keep the bytes of " + bytes.string());
    plan = root_ / (std::string("floor_") + JobName(job) + ".txt");
    WriteText(plan, text.str());
    return plan;
  }

  bool keep_;
  fs::path root_;
  fs::path folder_;
  fs::path as_in_play_;
  fs::path flown_;
  std::map<Job, fs::path> plans_;
};

ProgramFolder& FolderOfSize(int size) {
  static std::map<int, std::unique_ptr<ProgramFolder>> folders;
  auto& folder = folders[size];
  if (!folder) folder = std::make_unique<ProgramFolder>(size);
  return *folder;
}

// One pair a repetition: the program's run is the benchmark's time, its floor's the counters'.
// The two take turns going first, so that neither always finds the other's traces in the caches.
void RunPair(benchmark::State& state, Job job, int size) {
  static std::map<std::pair<Job, int>, int> pairs_run;
  Measured ours, least;
  try {
    ProgramFolder& folder = FolderOfSize(size);
    folder.PlanFloor(job);
    for (auto _ : state) {
      const auto run_program = [&] {
        folder.Restore(job);
        ours = folder.RunProgram(job);
      };
      const auto run_floor = [&] {
        folder.Restore(job);
        least = folder.RunFloor(job);
      };
      if (pairs_run[{job, size}]++ % 2 == 0) {
        run_program();
        run_floor();
      } else {
        run_floor();
        run_program();
      }
      state.SetIterationTime(ours.seconds);
    }
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
    return;
  }
  state.counters["cpu_ms"] = ours.cpu_seconds * 1000.0;
  state.counters["peak_MiB"] = static_cast<double>(ours.peak_kib) / 1024.0;
  state.counters["floor_ms"] = least.seconds * 1000.0;
  state.counters["floor_cpu_ms"] = least.cpu_seconds * 1000.0;
  state.counters["floor_peak_MiB"] = static_cast<double>(least.peak_kib) / 1024.0;
  state.counters["faults"] = static_cast<double>(ours.page_faults);
  state.counters["floor_faults"] = static_cast<double>(least.page_faults);
  state.counters["pair_ratio"] = ours.seconds / least.seconds;
}

// ---- The table ------------------------------------------------------------------------------

struct Figures {
  double ms = 0, cpu_ms = 0, peak_mib = 0;
  double floor_ms = 0, floor_cpu_ms = 0, floor_peak_mib = 0;
  double faults = 0, floor_faults = 0;
  double pair_ratio = 0;
};

// Google Benchmark's lines, then one row per job and campaign: the medians of the program and
// of its floor, the ratio of the two medians, the median of the pairs' ratios, and the target.
class RatioTable : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      const auto counter = [&run](const char* name) {
        const auto found = run.counters.find(name);
        return found == run.counters.end() ? 0.0 : found->second.value;
      };
      figures_[run.run_name.function_name] =
          Figures{run.GetAdjustedRealTime(), counter("cpu_ms"),       counter("peak_MiB"),
                  counter("floor_ms"),       counter("floor_cpu_ms"), counter("floor_peak_MiB"),
                  counter("faults"),         counter("floor_faults"), counter("pair_ratio")};
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf(
        "\nMedians of the pairs, whole processes (wall and CPU ms; peak resident MiB; minor page "
        "faults)\n");
    std::printf("%-6s %-9s %9s %9s %7s %7s %6s %9s %9s %7s %8s %8s %7s %8s %8s %7s\n", "job",
                "campaign", "program", "floor", "ratio", "pairs", "target", "prog CPU", "floor CPU",
                "ratio", "prog MiB", "floor MiB", "ratio", "prog flt", "floor flt", "ratio");
    for (const Job job : kJobs) {
      for (const int size : kSizes) {
        const auto found = figures_.find(std::string(JobName(job)) + "/" + CampaignName(size));
        if (found == figures_.end()) continue;
        const Figures& f = found->second;
        std::printf(
            "%-6s %-9s %9.2f %9.2f %6.2fx %6.2fx %6s %9.2f %9.2f %6.2fx %8.1f %8.1f %6.2fx %8.0f "
            "%8.0f %6.2fx\n",
            JobName(job), CampaignName(size).c_str(), f.ms, f.floor_ms, f.ms / f.floor_ms,
            f.pair_ratio, Target(size), f.cpu_ms, f.floor_cpu_ms, f.cpu_ms / f.floor_cpu_ms,
            f.peak_mib, f.floor_peak_mib, f.peak_mib / f.floor_peak_mib, f.faults, f.floor_faults,
            f.faults / f.floor_faults);
      }
    }
  }

 private:
  // Every job alike: the campaigns players have are the ones that matter; the larger ones show
  // how the work grows.
  static const char* Target(int size) {
    if (size == 0) return "2x";
    if (size == 1000) return "3x";
    return "";
  }

  std::map<std::string, Figures> figures_;
};

void RegisterAll() {
  for (const Job job : kJobs) {
    for (const int size : kSizes) {
      const std::string name = std::string(JobName(job)) + "/" + CampaignName(size);
      benchmark::RegisterBenchmark(name.c_str(), RunPair, job, size)
          ->UseManualTime()
          ->Iterations(1)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

bool HasFlag(const std::vector<char*>& arguments, const std::string& flag) {
  return std::any_of(arguments.begin(), arguments.end(), [&](const char* argument) {
    return std::string(argument).rfind(flag, 0) == 0;
  });
}

}  // namespace

int main(int argc, char** argv) {
  // Every run of the program draws the same numbers and so does the same work.
  ::setenv("TAVREK_SEED", "20261208", 1);
  std::vector<char*> arguments(argv, argv + argc);
  static std::string defaults[] = {"--benchmark_repetitions=15",
                                   "--benchmark_enable_random_interleaving=true",
                                   "--benchmark_report_aggregates_only=true"};
  for (std::string& flag : defaults) {
    if (!HasFlag(arguments, flag.substr(0, flag.find('=')))) arguments.push_back(flag.data());
  }
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  RegisterAll();
  RatioTable table;
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return 0;
}

/*
 * Test support that installs the built program with its README and data folder in a temporary
 * folder, then runs it as a child process. The input goes through one pipe, and standard output
 * and standard error come back together through another. The parent reads until end of file or the
 * deadline, then waits for the child to exit and kills it if the time runs out. The seeded variant
 * only sets an environment variable around the run, which the child inherits.
 */
#include "tests/app/built_program.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Setting the descriptor to -1 makes a second call harmless and lets the read loop see that the
// pipe is closed.
void CloseIfOpen(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Runs in the forked child only. It uses _exit so that the parent's copied buffers and exit
// handlers do not run twice, and exit status 127 marks a failed chdir or exec. The pipe ends were
// made with O_CLOEXEC, so the originals close at exec while the duplicated standard descriptors
// stay open.
[[noreturn]] void ExecProgram(const std::string& folder, const std::string& program,
                              const std::vector<std::string>& arguments, int input, int output) {
  if (::chdir(folder.c_str()) != 0) ::_exit(127);
  ::dup2(input, STDIN_FILENO);
  ::dup2(output, STDOUT_FILENO);
  ::dup2(output, STDERR_FILENO);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

}  // namespace

void InstallBuiltProgram(const TempFolder& folder) {
  std::filesystem::copy_file(TAVREK_PROGRAM, folder.Path() + "tavrek");
  std::filesystem::copy_file(std::string(TAVREK_SOURCE_DIR) + "/README.md",
                             folder.Path() + "README.md");
  std::filesystem::copy(SourceDataFolder(), folder.Path() + "data",
                        std::filesystem::copy_options::recursive);
}

ProgramRun RunBuiltProgram(const TempFolder& folder, const std::vector<std::string>& arguments,
                           const std::string& input, std::chrono::seconds limit) {
  int to_child[2];
  int from_child[2];
  // A failed pipe gives a default run: not ended, exit status -1, no output.
  if (::pipe2(to_child, O_CLOEXEC) != 0) return {};
  if (::pipe2(from_child, O_CLOEXEC) != 0) {
    ::close(to_child[0]);
    ::close(to_child[1]);
    return {};
  }
  // The script is written at once: it fits the pipe, and a closed pipe reads as the end.
  const pid_t child = ::fork();
  if (child == 0) {
    ExecProgram(folder.Path(), folder.Path() + "tavrek", arguments, to_child[0], from_child[1]);
  }
  // The parent must close the child's ends, or the read below would never see end of file after
  // the child exits.
  CloseIfOpen(to_child[0]);
  CloseIfOpen(from_child[1]);
  ProgramRun run;
  if (child < 0) {
    CloseIfOpen(to_child[1]);
    CloseIfOpen(from_child[0]);
    return run;
  }
  ::signal(SIGPIPE, SIG_IGN);
  const ssize_t written = ::write(to_child[1], input.data(), input.size());
  (void)written;  // a program that ends before reading its input shows in its output
  // Closing the write end gives the child end of file on its input.
  CloseIfOpen(to_child[1]);

  // A single deadline covers both reading and waiting, so the whole run is bounded by the limit.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  char buffer[4096];
  while (from_child[0] >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd watch{from_child[0], POLLIN, 0};
    // On a timeout or an interrupted poll, the loop recomputes the time left and exits once it
    // reaches zero.
    if (::poll(&watch, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t got = ::read(from_child[0], buffer, sizeof buffer);
    // A read of zero means every writer, the child included, has closed its end; an error also
    // ends reading.
    if (got <= 0) {
      CloseIfOpen(from_child[0]);
    } else {
      run.output.append(buffer, static_cast<size_t>(got));
    }
  }
  CloseIfOpen(from_child[0]);

  int status = 0;
  pid_t ended = 0;
  // Checks every 20 milliseconds without blocking, so a child that closed its output but keeps
  // running is still stopped at the deadline.
  while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    ::usleep(20000);
  }
  // A killed run is reaped so no zombie is left, and keeps ended false along with whatever output
  // it gave.
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return run;
  }
  run.ended = true;
  // A child ended by a signal keeps exit_status at -1.
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  return run;
}

ProgramRun RunBuiltProgramWithSeed(const char* seed, const TempFolder& folder,
                                   const std::vector<std::string>& arguments,
                                   const std::string& input, std::chrono::seconds limit) {
  ::setenv("TAVREK_SEED", seed, 1);
  ProgramRun run = RunBuiltProgram(folder, arguments, input, limit);
  ::unsetenv("TAVREK_SEED");
  return run;
}

// Runs one process and tells what it took: its wall and CPU time, its peak resident memory and
// the pages it touched for the first time (minor page faults).
//
//   process_launcher <input file> <program> [arguments...]
//
// The program's standard input is the input file, its output goes nowhere, and the launcher
// prints one line: "<peak KiB> <wall nanoseconds> <wait status> <cpu nanoseconds> <minor page
// faults>". The peak is
// taken from the launcher because a process started by fork counts the memory of the process it was
// forked from as its own until it starts its program; this launcher is too small to hide anything.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: process_launcher <input file> <program> [arguments...]\n");
    return 2;
  }
  const long long start = Now();
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    const int input = open(argv[1], O_RDONLY | O_CLOEXEC);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (input < 0 || nowhere < 0) _exit(126);
    dup2(input, STDIN_FILENO);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execv(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return 1;
  const long long wall = Now() - start;
  const long long cpu =
      (static_cast<long long>(usage.ru_utime.tv_sec) + usage.ru_stime.tv_sec) * 1000000000LL +
      (static_cast<long long>(usage.ru_utime.tv_usec) + usage.ru_stime.tv_usec) * 1000LL;
  std::printf("%ld %lld %d %lld %ld\n", usage.ru_maxrss, wall, status, cpu, usage.ru_minflt);
  return 0;
}

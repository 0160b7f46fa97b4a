// Program entry: builds the platform services and the main window, then runs the message loop.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  ProgramParts parts;
  const int status = RunProgram(ProcessArguments(argc, argv), parts);
  // Every file of the run is written by now. Taking the window's tables apart one by one would
  // only cost time when the system frees the whole process at once; `parts` stays reachable from
  // this frame, so a leak check at exit still tells real leaks from it.
  std::exit(status);
}

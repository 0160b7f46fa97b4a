// Program entry: builds the platform services and the main window, then runs the message loop.
#include <cstdlib>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/process.h"
#include "platform/process_memory.h"

namespace {

// Run before the constructors of the program's and the C++ library's variables, whose blocks
// then come from the prepared heap too instead of small pages below it.
__attribute__((constructor(101))) void PrepareMemoryBeforeConstructors() {
  PrepareProcessMemory();
}

}  // namespace

int main(int argc, char** argv) {
  ProgramParts parts;
  const int status = RunProgram(ProcessArguments(argc, argv), parts);
  // Every file of the run is written by now. Taking the window's tables apart one by one would
  // only cost time when the system frees the whole process at once; `parts` stays reachable from
  // this frame, so a leak check at exit still tells real leaks from it.
  std::exit(status);
}

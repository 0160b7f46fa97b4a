// Program entry: builds the platform services and the main window, then runs the message loop.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/process.h"
#include "platform/process_memory.h"

int main(int argc, char** argv) {
  PrepareProcessMemory();
  return RunProgram(ProcessArguments(argc, argv));
}

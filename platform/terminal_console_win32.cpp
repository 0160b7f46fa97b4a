#include "platform/terminal_console.h"

#include <cstdio>

#include "platform/windows_api.h"

namespace {

bool Given(DWORD stream) {
  const HANDLE handle = ::GetStdHandle(stream);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

void ConnectToTerminal() {
  const bool input = Given(STD_INPUT_HANDLE);
  const bool output = Given(STD_OUTPUT_HANDLE);
  if (input && output) return;
  if (!::AttachConsole(ATTACH_PARENT_PROCESS) && !::AllocConsole()) return;
  // Only the streams that came with nothing are joined to the console.
  if (!input) std::freopen("CONIN$", "r", stdin);
  if (!output) std::freopen("CONOUT$", "w", stdout);
  if (!Given(STD_ERROR_HANDLE)) std::freopen("CONOUT$", "w", stderr);
}

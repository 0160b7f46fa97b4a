#pragma once

#include <string>
#include <vector>

#include "tests/windows_driver/program_window.h"

// Where the window's native controls differ from what the program says they should show,
// one line each: a control of the registry without its native control, of the wrong class,
// shown or enabled when it should not be or the other way round, with another text, other
// items, another selection or another check mark (the lists of the controls shown); a menu item
// the menu shows otherwise.
std::vector<std::string> NativeMismatches(const ProgramWindow& window);

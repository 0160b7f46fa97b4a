#pragma once

#include <optional>
#include <string>
#include <vector>

// The running process and others on the machine, by their process ids.

int CurrentProcessId();
// The process with this id is still running (or the id cannot be checked, which counts as
// running, so that its work is never taken for abandoned).
bool ProcessRunning(int process_id);
// When the process with this id started, as the system counts it (clock ticks since the machine
// started on Linux, the creation time on Windows): the same number for as long as that process
// runs, and another for a later process given the same id. Nothing when it cannot be told (no
// such process, or one that may not be looked at).
std::optional<unsigned long long> ProcessStartTime(int process_id);

// Ends this process at once, as a power cut or the task manager would: nothing of it runs on,
// no destructor, no buffer flushed.
[[noreturn]] void EndProcessAtOnce();

// The arguments this process was started with, as the program's texts. On Windows they are
// taken from the wide command line, so a letter the system's code page lacks stays "?" rather
// than the look-alike the C runtime's own conversion would make of it.
std::vector<std::string> ProcessArguments(int argc, char** argv);

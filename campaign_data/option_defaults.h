#pragma once

class TMainForm;

// The greeting of the dogfight server in the briefing, until the user writes his own.
inline constexpr const char* kDefaultServerInfo = "Welcome to our Tavrek server!";

// The defaults of the option boxes, menu check marks and settings that the window's creation
// sets; tavrek.ini overrides them when it is read.
void SetOptionDefaults(TMainForm& form);

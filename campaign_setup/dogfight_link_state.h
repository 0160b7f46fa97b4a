#pragma once

#include <string>

// The dogfight link's own state: where it listens and the mission the server tool asked for
// that waits to be generated.
struct DogfightLinkState {
  std::string Port = "2002";  // a test listens on "0", a port of the system's choice
  bool Generating = false;    // a mission the tool asked for is being generated
  // The mission the tool named last, not generated yet; empty when none waits. There is never
  // more than one: a later request takes the place of an earlier one.
  std::string Waiting;
};

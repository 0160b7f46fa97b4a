#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The names the dogfight-server tool gives its missions. A name becomes the file name of the
// mission and its companions in the game's dogfight folder and a line of missions.txt, so it
// must name a file of that folder and nothing else, on Windows as well as here.

inline constexpr std::size_t kLongestDogfightMissionName = 64;

// A name as the tool sent it, in the game's code page as the program keeps its texts: UTF-8 is
// converted, other bytes are taken as they are (a tool that writes the code page itself).
std::string DogfightMissionNameText(std::string_view received);

// Why the name the tool sent cannot be taken, as the end of a sentence of the run log ("it
// holds a folder separator"); empty when it can. Blanks and the letters of every language the
// code page writes are taken; a folder separator, "..", a drive, a control character, a
// character Windows keeps out of file names or the code page lacks, a device name of Windows
// ("nul", "com1.txt") or more than kLongestDogfightMissionName characters are not.
std::string DogfightMissionNameFault(std::string_view received);

// The character is a control character of the code page (those of ASCII and the five bytes
// the code page leaves free, which Windows reads as control characters).
bool IsCodePageControl(char c);

/*
 * Decides whether a line from the dogfight-server tool can be a mission file name. The text is
 * converted from UTF-8 to code page 1252. DogfightMissionNameFault then runs its checks in a fixed
 * order and returns the first reason for refusal, or an empty string when the name is accepted.
 * The checks keep the name a single file inside the dogfight folder: no lost characters, the
 * length limit, and no control bytes, separators, "..", drive colon, characters Windows refuses or
 * device names.
 */
#include "campaign_setup/dogfight_mission_names.h"

#include <algorithm>
#include <array>

#include "campaign_data/text.h"
#include "platform/ascii.h"
#include "platform/code_page.h"

namespace {

constexpr std::string_view kCharactersWindowsRefuses = "*?\"<>|";

// Names Windows takes for devices, whatever extension follows them: "nul.mis" is the null
// device, not a file. The last three of each kind end in the code page's superscript digits.
constexpr std::array<std::string_view, 4> kDevices = {"con", "prn", "aux", "nul"};
constexpr std::array<std::string_view, 2> kNumberedDevices = {"com", "lpt"};
constexpr std::string_view kDeviceNumbers = "0123456789\xb9\xb2\xb3";

bool IsDeviceName(std::string_view name) {
  // The base is everything before the first dot, with trailing spaces dropped, then lower-cased,
  // so "NUL .mis" and "Com1.txt" both count as devices.
  std::string_view base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
  const std::string lower = AsciiLowerCase(base);
  if (std::find(kDevices.begin(), kDevices.end(), lower) != kDevices.end()) return true;
  // A numbered device is exactly three letters plus one listed character; "com10" has five
  // characters and is no device.
  if (lower.size() != 4) return false;
  const std::string_view stem = std::string_view(lower).substr(0, 3);
  return std::find(kNumberedDevices.begin(), kNumberedDevices.end(), stem) !=
             kNumberedDevices.end() &&
         kDeviceNumbers.find(lower[3]) != std::string_view::npos;
}

bool HoldsAny(std::string_view name, std::string_view characters) {
  return name.find_first_of(characters) != std::string_view::npos;
}

}  // namespace

std::string DogfightMissionNameText(std::string_view received) {
  return Utf8ToCp1252(received);
}

bool IsCodePageControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Bytes below 0x20, 0x7f and the five listed bytes count as control characters.
  return byte < 0x20 || byte == 0x7f || byte == 0x81 || byte == 0x8d || byte == 0x8f ||
         byte == 0x90 || byte == 0x9d;
}

std::string DogfightMissionNameFault(std::string_view received) {
  const std::string name = DogfightMissionNameText(received);
  // The conversion writes "?" for a character the code page lacks.
  if (std::count(name.begin(), name.end(), '?') >
      std::count(received.begin(), received.end(), '?')) {
    return "it holds a character the game's code page lacks";
  }
  // The length is taken after conversion, so a character of two UTF-8 bytes counts once.
  if (name.size() > kLongestDogfightMissionName) {
    return "it is longer than " + std::to_string(kLongestDogfightMissionName) + " characters";
  }
  if (std::any_of(name.begin(), name.end(), IsCodePageControl)) {
    return "it holds a control character";
  }
  if (HoldsAny(name, "\\/")) return "it holds a folder separator";
  // Any "..", not only a whole path part, is refused, for example "a..b".
  if (Contains(name, "..")) return "it holds \"..\"";
  if (name == ".") return "it names the folder itself";
  if (HoldsAny(name, ":")) return "it holds \":\", which names a drive";
  if (HoldsAny(name, kCharactersWindowsRefuses)) {
    return "it holds a character Windows allows in no file name";
  }
  if (IsDeviceName(name)) return "it is the name of a Windows device";
  // Empty means the name is accepted.
  return {};
}

#include "mission_results/event_log_names.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "app/main_form.h"
#include "mission_results/roster_text.h"
#include "platform/code_page.h"

namespace {

constexpr std::string_view kEscape = "\\u";
constexpr int kEscapeDigits = 4;

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The character of a UTF-16 code in the program's code page; control characters and codes
// the code page lacks become "?".
std::string CharacterOfCode(int code) {
  if (code < 0x20 || code == 0x7F) return "?";
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  if (code >= 0xD800 && code <= 0xDFFF) return "?";
  return ProgramCharacter(static_cast<char32_t>(code));
}

// The location suffixes in the order they are replaced, each by its [Locations] line.
constexpr std::array<std::string_view, 16> kLocationSuffixes = {
    "_Airfield", "_Airfield",  "_Factory_District",
    "_Rail",     "_Station",   "_Camp",
    "_Bridge",   "_Depot",     "_Sea",
    "_Ocean",    "_Bay",       "_Harbor",
    "_Port",     "_Beachhead", "_Beach",
    "_Dropzone"};
constexpr int kReplacementsPerSuffix = 31;

// The rows whose suffix has the character second, by that character: every suffix begins with
// "_", and most of a text's "_" stand in names, before a letter no suffix has there.
constexpr auto kRowsBySecondCharacter = [] {
  std::array<std::uint32_t, 256> rows{};
  for (size_t row = 0; row < kLocationSuffixes.size(); ++row) {
    rows[static_cast<unsigned char>(kLocationSuffixes[row][1])] |= std::uint32_t{1} << row;
  }
  return rows;
}();

// The rows whose suffix the text holds, one bit each.
std::uint32_t SuffixRowsHeld(std::string_view text) {
  std::uint32_t held = 0;
  for (size_t at = text.find('_'); at != std::string_view::npos && at + 1 < text.size();
       at = text.find('_', at + 1)) {
    for (std::uint32_t rows =
             kRowsBySecondCharacter[static_cast<unsigned char>(text[at + 1])] & ~held;
         rows != 0; rows &= rows - 1) {
      const int row = std::countr_zero(rows);
      if (text.substr(at).starts_with(kLocationSuffixes[static_cast<size_t>(row)])) {
        held |= std::uint32_t{1} << row;
      }
    }
  }
  return held;
}

// Whether each byte is a control character or one that marks fields or sections in the
// roster files.
constexpr std::array<bool, 256> kControlOrMarker = [] {
  std::array<bool, 256> marked{};
  for (int c = 0; c < 0x20; ++c) marked[c] = true;
  marked[0x7F] = true;
  for (const char c : kRosterMarkers) marked[static_cast<unsigned char>(c)] = true;
  return marked;
}();

bool IsControlOrMarker(char c) {
  return kControlOrMarker[static_cast<unsigned char>(c)];
}

// Whether the name holds any of them: every byte is looked at, with no branch to mispredict.
bool HoldsControlOrMarker(std::string_view name) {
  bool holds = false;
  for (const char c : name) holds |= IsControlOrMarker(c);
  return holds;
}

}  // namespace

std::string ConvertUnicode(TMainForm& form, const std::string& text) {
  (void)form;
  std::string converted = text;
  size_t from = 0;
  while ((from = converted.find(kEscape, from)) != std::string::npos) {
    const size_t digits_at = from + kEscape.size();
    const size_t available = std::min<size_t>(kEscapeDigits, converted.size() - digits_at);
    int code = 0;
    bool readable = available > 0;
    for (size_t i = 0; i < available && readable; ++i) {
      const int digit = HexValue(converted[digits_at + i]);
      readable = digit >= 0;
      code = code * 16 + digit;
    }
    if (!readable) {
      ++from;  // kept as it stands
      continue;
    }
    converted.replace(from, kEscape.size() + available, CharacterOfCode(code));
    // The character may begin a new escape with what follows it, so look again from there.
  }
  return converted;
}

std::string FixPilotName(TMainForm& form, const std::string& name) {
  std::string fixed = name;
  FixPilotNameInPlace(form, fixed);
  return fixed;
}

void FixPilotNameInPlace(TMainForm& form, std::string& name) {
  // Most names hold none of these characters, and so no escape, which begins with one.
  if (!HoldsControlOrMarker(name)) return;
  if (name.find(kEscape) != std::string::npos) name = ConvertUnicode(form, name);
  for (char& c : name) {
    if (IsControlOrMarker(c)) c = '_';
  }
}

void FixPilotNameInPlace(TMainForm& form, ShortText& name) {
  if (!HoldsControlOrMarker(name)) return;
  std::string fixed = name.str();
  FixPilotNameInPlace(form, fixed);
  name = fixed;
}

std::string TranslateLocation(TMainForm& form, const std::string& text,
                              const std::string& russian) {
  const bool in_russian = russian == "Yes";
  std::string translated = text;
  // A suffix the text does not hold is not looked for; a replacement may make one anew, so the
  // text is looked at again after it.
  std::uint32_t held = SuffixRowsHeld(translated);
  for (size_t row = 0; row < kLocationSuffixes.size(); ++row) {
    if ((held & (std::uint32_t{1} << row)) == 0) continue;
    const int line = static_cast<int>(row);
    const std::string& word = in_russian ? form.Messages.TextRu(MessageSection::kLocations, line)
                                         : form.Messages.Text(MessageSection::kLocations, line);
    const std::string_view suffix = kLocationSuffixes[row];
    // Each time the first place is replaced. The text before the last one stays as it was, and
    // held the suffix nowhere, so the next first place lies no earlier than where the suffix
    // could begin to reach into the replacement.
    size_t from = 0;
    for (int time = 0; time < kReplacementsPerSuffix; ++time) {
      const size_t at = translated.find(suffix, from);
      if (at == std::string::npos) break;
      translated.replace(at, suffix.size(), word);
      from = at >= suffix.size() - 1 ? at - (suffix.size() - 1) : 0;
    }
    held = SuffixRowsHeld(translated);
  }
  return translated;
}

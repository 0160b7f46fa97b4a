#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "campaign_data/text.h"
#include "mission_results/pilot_roster_table.h"

// The pilot line of pilot.tavrek and the small rules the roster's text fields follow.

// A count as the roster files store it: three digits, held within 0..999 (a larger count stays
// at 999 rather than wrapping).
std::string ThreeDigitCount(long long count);
// A stored counter made whole: a number of any width is zero-padded to three digits (and held
// within 0..999); a text that is no number becomes "000".
std::string RepairedCounter(std::string_view counter);
// Whether the counter is stored whole: exactly three digits, which RepairedCounter keeps as it
// is.
inline bool IsThreeDigitCount(std::string_view counter) {
  return counter.size() == 3 && IsDigit(counter[0]) && IsDigit(counter[1]) && IsDigit(counter[2]);
}
// Whether the text is one decimal digit ("0".."9").
inline bool IsSingleDigit(std::string_view text) {
  return text.size() == 1 && IsDigit(text[0]);
}
// The same two looks at a field of the roster, which the walks over every pilot make: the field's
// word is looked at once. A template, so that a text of any other kind takes the view's look
// above without a choice between two conversions.
template <std::same_as<TinyText> Field>
bool IsThreeDigitCount(const Field& counter) {
  return counter.template HoldsDigits<3>();
}
template <std::same_as<TinyText> Field>
bool IsSingleDigit(const Field& text) {
  return text.template HoldsDigits<1>();
}
// The value of a counter or code in the form a save writes it (three digits, or one digit for
// a rank or medal count), read straight off its characters; -1 for a text in any other form.
// The roster's walks over every pilot read most counts this way.
inline int StoredCountValue(std::string_view text) {
  if (IsThreeDigitCount(text)) {
    return (text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0');
  }
  return IsSingleDigit(text) ? text[0] - '0' : -1;
}
// The number a counter or code holds; a text that is no whole number counts as 0.
int CounterValue(std::string_view counter);

// The characters that mark fields and sections in the roster and gunner files.
inline constexpr std::string_view kRosterMarkers = "@*&#^\\[]";

// A name or home town as the roster files can hold it: the characters that mark fields in the
// roster and gunner files ("@", "*", "&", "#", "^", "\") and the brackets of a section header
// become "_".
std::string RosterSafeText(std::string_view text);
// The same change made in place.
void MakeRosterSafe(std::string& text);
void MakeRosterSafe(ShortText& text);
// The characters of the text that RosterSafeText would change, each once, in order: what the
// pilot editor refuses in a typed name.
std::string RosterMarkersIn(std::string_view text);

// A line of a roster file that begins a section: its first character other than a blank is
// "[". A "[" further on (in a name or town) never makes a header.
bool IsSectionHeader(std::string_view line);

// A pilot's name as the game's career files split it: the first name is the part before the
// first blank (empty without a blank), the last name the rest (the whole name without a blank).
std::string FirstNameOf(std::string_view name);
std::string LastNameOf(std::string_view name);
// The award numbers of the medals a medal count stands for: "0 1 2" for "3", empty for "0" and
// for anything outside "1".."8".
std::string MedalList(std::string_view medal_count);

// The pilot line of pilot.tavrek, without its line end.
std::string PilotLine(const PilotEntry& pilot);
// The length of that line.
size_t PilotLineLength(const PilotEntry& pilot);
// The same line put at the end of `text`.
void AppendPilotLine(std::string& text, const PilotEntry& pilot);
// A squadron's section of pilot.tavrek put at the end of `text`: its name in brackets, then
// its pilot lines, each line with its line end (CR LF).
void AppendRosterSection(std::string& text, std::string_view squadron_name,
                         std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots);
// The length of that section.
size_t RosterSectionLength(std::string_view squadron_name,
                           std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots);
// The length of the pilot's line when his marker, rank and medal count are one character wide,
// his counters three and his birth year four, as a save leaves every slot; 0 for a pilot of any
// other widths.
size_t SavedLayoutLineLength(const PilotEntry& pilot);
// Takes a pilot line into the entry: marker, counters, name, portrait, rank and medal count,
// birth year and home town. A field whose marker (" *", " &") the line lacks keeps the value the
// entry held; an empty medal count becomes "0" and an empty home town "Unknown". The name is
// taken as it stands in the line. Answers whether the line is complete, as IsCompletePilotLine
// does.
bool ReadPilotLine(std::string_view line, PilotEntry& pilot);
// What ReadPilotLine found the line to be.
enum class PilotLineKind {
  kIncomplete,  // not a complete pilot line
  kComplete,    // complete
  // Complete, and found to be the very line a save writes (PilotLine) of the pilot read from it,
  // who reads back (PilotLineReadsBack): the load mends nothing of him. Every line a save writes
  // of a named pilot who reads back is found so, but for one whose birth year holds a roster
  // marker, which is answered as only complete.
  kReadsBack,
};
// ReadPilotLine, answering what the line is.
PilotLineKind ReadPilotLineKind(std::string_view line, PilotEntry& pilot);
// Whether the line holds every field of a pilot line in its place: the marker, three-digit
// counters between blanks, and " @", " *", " &" in this order.
bool IsCompletePilotLine(std::string_view line);
// What keeps a pilot line from reading as a save writes it, in words ("holds \"00d\" for its
// victories, not three digits"); empty when nothing does. A save writes no control character
// and no DEL; the marker and a blank, then each counter in three digits and a blank after it;
// the name; " @" and the portrait; " *" and a digit each for rank and medal count; " &", the
// birth year (IsStoredBirthYear) and the home town. The line's first "@", "*" and "&" are those
// marks, as the load takes them to be: one in a name would cut it short. Its mark is one a save
// writes (IsPilotMarker), and no field holds a tab.
std::string PilotLineDamage(std::string_view line);
// The marks a save writes before a pilot line: " " a pilot of the computer, "^" a human pilot,
// "d" one lost in the last mission.
bool IsPilotMarker(char marker);
// Whether the four characters after a line's " &" hold a birth year as saves write it: four
// digits, or a year before 0 that a campaign without a year gives ("-22"), whose two digits
// the home town's first letter may follow.
bool IsStoredBirthYear(std::string_view year);
// The same for a pilot's birth year, nearly always four digits, which one look at its word tells.
template <std::same_as<TinyText> Field>
bool IsStoredBirthYear(const Field& year) {
  return year.template HoldsDigits<4>() || IsStoredBirthYear(year.view());
}
// Takes the section header "[name]" and its line end off the start of `text`, or the pilot's
// line (PilotLine) and its line end; false, `text` left as it is, when the text does not begin
// with them.
bool TakeSectionHeader(std::string_view& text, std::string_view squadron_name);
bool TakePilotLine(std::string_view& text, const PilotEntry& pilot);
// Whether the roster's load, given the pilot's line (PilotLine), takes back every field of the
// line as the pilot holds it, as a clean and complete line that the load mends nothing of: a
// marker that neither marks a field nor opens a section, whole counters, single-character rank
// and medal count, a four-character birth year, and a name, portrait and home town that no blank
// ends, no control character is in, no field mark lies in and no roster marker (the portrait's
// "\" aside) is in either.
bool PilotLineReadsBack(const PilotEntry& pilot);

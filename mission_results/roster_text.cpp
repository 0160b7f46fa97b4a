#include "mission_results/roster_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>

#include "campaign_data/file_read_report.h"
#include "campaign_data/short_text.h"
#include "campaign_data/text.h"
#include "campaign_data/text_fill.h"
#include "platform/text_file.h"

namespace {

// Whether each byte is one of the characters that mark fields and sections in the roster and
// gunner files.
constexpr std::array<bool, 256> kMarkedCharacter = [] {
  std::array<bool, 256> marked{};
  for (const char c : kRosterMarkers) marked[static_cast<unsigned char>(c)] = true;
  return marked;
}();

bool IsMarkedCharacter(char c) {
  return kMarkedCharacter[static_cast<unsigned char>(c)];
}

}  // namespace

std::string ThreeDigitCount(long long count) {
  return ZeroPad(std::clamp(count, 0LL, 999LL), 3);
}

std::string RepairedCounter(std::string_view counter) {
  const std::string trimmed = Trim(counter);
  // A negative count and a text that is no count both start again from nothing.
  if (!IsAllDigits(trimmed)) return "000";
  const size_t first_significant = std::min(trimmed.find_first_not_of('0'), trimmed.size());
  const std::string significant = trimmed.substr(first_significant);
  // More digits than the field holds: the count stays at the largest it can show.
  if (significant.size() > 3) return "999";
  return ThreeDigitCount(significant.empty() ? 0 : std::stoi(significant));
}

int CounterValue(std::string_view counter) {
  if (const int stored = StoredCountValue(counter); stored >= 0) return stored;
  return StrToIntDef(TrimView(counter), 0);
}

std::string RosterSafeText(std::string_view text) {
  std::string safe(text);
  MakeRosterSafe(safe);
  return safe;
}

void MakeRosterSafe(std::string& text) {
  for (char& c : text) {
    if (IsMarkedCharacter(c)) c = '_';
  }
}

void MakeRosterSafe(ShortText& text) {
  char* const characters = text.data();
  for (size_t at = 0; at < text.size(); ++at) {
    if (IsMarkedCharacter(characters[at])) characters[at] = '_';
  }
}

std::string RosterMarkersIn(std::string_view text) {
  std::string marks;
  for (const char c : text) {
    if (IsMarkedCharacter(c) && marks.find(c) == std::string::npos) marks += c;
  }
  return marks;
}

bool IsSectionHeader(std::string_view line) {
  for (const char c : line) {
    if (!IsTrimmedChar(c)) return c == '[';
  }
  return false;
}

std::string FirstNameOf(std::string_view name) {
  const int blank = Pos(" ", name);
  return blank == 0 ? std::string() : Trim(Copy(name, 1, blank - 1));
}

std::string LastNameOf(std::string_view name) {
  const int blank = Pos(" ", name);
  return Trim(Copy(name, blank == 0 ? 1 : blank, 99));
}

std::string MedalList(std::string_view medal_count) {
  if (!IsSingleDigit(medal_count)) return std::string();
  const int count = medal_count[0] - '0';
  if (count > 8) return std::string();
  std::string list;
  for (int medal = 0; medal < count; ++medal) {
    if (medal > 0) list += ' ';
    list += IntToStr(medal);
  }
  return list;
}

namespace {

// The blanks and markers between the fields: " ", " ", " ", " ", " @", " *", " &".
constexpr size_t kSeparators = 10;

// Whether the marker, rank and medal count are one character each, the counters three and the
// birth year four: so a save leaves every named slot, and the line then has one layout.
bool HasFixedWidthFields(const PilotEntry& pilot) {
  return pilot.RosterMarker.size() == 1 && pilot.RosterKills.size() == 3 &&
         pilot.RosterGroundKills.size() == 3 && pilot.RosterSorties.size() == 3 &&
         pilot.RosterRank.size() == 1 && pilot.RosterMedalCount.size() == 1 &&
         pilot.RosterBirthDate.size() == 4;
}

}  // namespace

size_t PilotLineLength(const PilotEntry& pilot) {
  return pilot.RosterMarker.size() + pilot.RosterKills.size() + pilot.RosterGroundKills.size() +
         pilot.RosterSorties.size() + pilot.RosterName.size() + pilot.RosterPhoto.size() +
         pilot.RosterRank.size() + pilot.RosterMedalCount.size() + pilot.RosterBirthDate.size() +
         pilot.RosterHomeTown.size() + kSeparators;
}

size_t SavedLayoutLineLength(const PilotEntry& pilot) {
  return HasFixedWidthFields(pilot) ? PilotLineLength(pilot) : 0;
}

namespace {

// PutText for a field of the pilot line, nearly always short: a copy of a length known only when
// it runs costs more than the rest of putting the field.
char* PutField(char* out, std::string_view field) {
  const size_t size = field.size();
  if (size > 16) return PutText(out, field);
  CopyShortText<16>(out, field.data(), size);
  return out + size;
}

// The pilot line written at `out`, which has room for PilotLineLength characters; returns its
// end.
char* PutPilotLine(char* out, const PilotEntry& pilot) {
  out = PutField(out, pilot.RosterMarker);
  out = PutText(out, " ");
  out = PutField(out, pilot.RosterKills);
  out = PutText(out, " ");
  out = PutField(out, pilot.RosterGroundKills);
  out = PutText(out, " ");
  out = PutField(out, pilot.RosterSorties);
  out = PutText(out, " ");
  out = PutField(out, pilot.RosterName);
  out = PutText(out, " @");
  out = PutField(out, pilot.RosterPhoto);
  out = PutText(out, " *");
  out = PutField(out, pilot.RosterRank);
  out = PutField(out, pilot.RosterMedalCount);
  out = PutText(out, " &");
  out = PutField(out, pilot.RosterBirthDate);
  return PutField(out, pilot.RosterHomeTown);
}

}  // namespace

void AppendPilotLine(std::string& text, const PilotEntry& pilot) {
  // Sized once and filled in place: a roster is some sixteen thousand of these lines.
  const size_t start = text.size();
  text.resize(start + PilotLineLength(pilot));
  PutPilotLine(text.data() + start, pilot);
}

size_t RosterSectionLength(std::string_view squadron_name,
                           std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots) {
  size_t length = squadron_name.size() + 2 + kCrLf.size();
  for (const PilotEntry& pilot : pilots) length += PilotLineLength(pilot) + kCrLf.size();
  return length;
}

void AppendRosterSection(std::string& text, std::string_view squadron_name,
                         std::span<const PilotEntry, kPilotSlotsPerSquadron> pilots) {
  // The whole section sized once and filled in place.
  const size_t length = RosterSectionLength(squadron_name, pilots);
  const size_t start = text.size();
  text.resize(start + length);
  char* out = text.data() + start;
  out = PutText(out, "[");
  out = PutText(out, squadron_name);
  out = PutText(out, "]");
  out = PutText(out, kCrLf);
  for (const PilotEntry& pilot : pilots) {
    out = PutPilotLine(out, pilot);
    out = PutText(out, kCrLf);
  }
}

std::string PilotLine(const PilotEntry& pilot) {
  std::string line;
  AppendPilotLine(line, pilot);
  return line;
}

namespace {

constexpr size_t kNone = std::string_view::npos;

// What the roster's load makes of each byte, one bit each.
enum ByteKind : std::uint8_t {
  kControl = 1,    // below 0x20, or 0x7F
  kFieldMark = 2,  // "@", "*" or "&": where a field of the line begins
  kMarker = 4,     // one of the roster markers, which the load mends in a name or town
  kTrimmed = 8,    // a blank or below: cut from the ends of a field
};

constexpr std::array<std::uint8_t, 256> kByteKinds = [] {
  std::array<std::uint8_t, 256> kinds{};
  for (int c = 0; c < 0x20; ++c) kinds[c] = kControl;
  kinds[0x7F] = kControl;
  for (int c = 0; c <= ' '; ++c) kinds[c] |= kTrimmed;
  for (const char c : kRosterMarkers) kinds[static_cast<unsigned char>(c)] |= kMarker;
  for (const char c : {'@', '*', '&'}) kinds[static_cast<unsigned char>(c)] |= kFieldMark;
  return kinds;
}();

std::uint8_t KindOf(char c) {
  return kByteKinds[static_cast<unsigned char>(c)];
}

// The kinds of the four bytes from `at` together.
std::uint8_t KindsOfFour(const char* at) {
  return KindOf(at[0]) | KindOf(at[1]) | KindOf(at[2]) | KindOf(at[3]);
}

// The kinds of all the field's bytes together, looked up four at a time.
std::uint8_t KindsIn(std::string_view field) {
  const char* at = field.data();
  const char* const end = at + field.size();
  std::uint8_t kinds = 0;
  for (; end - at >= 4; at += 4) kinds |= KindsOfFour(at);
  for (; at < end; ++at) kinds |= KindOf(*at);
  return kinds;
}

// Where the first blank followed by `mark` starts, at `from` or later; npos for none. The mark
// is looked for, as it is rarer than the blank.
size_t FindFieldMark(std::string_view line, char mark, size_t from) {
  for (size_t found = line.find(mark, from + 1); found != kNone;
       found = line.find(mark, found + 1)) {
    if (line[found - 1] == ' ') return found - 1;
  }
  return kNone;
}

// Up to `count` characters of the line from index `from`, trimmed; empty past the line's end.
std::string_view TrimmedField(std::string_view line, size_t from, size_t count) {
  return TrimView(SubView(line, from, count));
}

// The one character at index `at` as a field: empty past the line's end and for a blank or a
// control character, which trimming takes off.
std::string_view OneCharacterField(std::string_view line, size_t at) {
  if (at >= line.size() || IsTrimmedChar(line[at])) return {};
  return line.substr(at, 1);
}

// Puts a field of the line in place of what the entry's string held.
template <typename Text>
void SetField(TextField<Text>& field, std::string_view text) {
  field.assign(text);
}

// The index of the first '@', '*' and '&' of a pilot line; npos for a mark the line lacks. Every
// field past the counters is cut at these, so each is looked for once.
struct FieldMarks {
  size_t at = kNone;
  size_t star = kNone;
  size_t ampersand = kNone;
};

FieldMarks FirstFieldMarks(std::string_view line) {
  return FieldMarks{line.find('@'), line.find('*'), line.find('&')};
}

// The name: the 99 characters from column 15, trimmed. With an '@' in the line it ends before
// the field's first '@', whose place is counted in the trimmed field but cut from column 15: blanks
// leading the field shorten the name by as many characters.
std::string_view NameField(std::string_view line, size_t first_at) {
  constexpr size_t kNameStart = 14;
  const std::string_view field = TrimmedField(line, kNameStart, 99);
  if (first_at == kNone || field.empty()) return field;
  const auto field_start = static_cast<size_t>(field.data() - line.data());
  // An '@' at or after the field's start is its first; one before it (in the counters) is not.
  const size_t at_in_field = first_at >= field_start ? first_at - field_start : field.find('@');
  if (at_in_field >= field.size()) return {};
  return TrimmedField(line, kNameStart, at_in_field);
}

// The portrait: the trimmed 99 characters after the line's first '@', up to the first '*'
// among them; empty without such a '*'.
std::string_view PhotoField(std::string_view line, const FieldMarks& marks) {
  const std::string_view field = TrimmedField(line, marks.at + 1, 99);
  if (marks.star == kNone || field.empty()) return {};
  const auto field_start = static_cast<size_t>(field.data() - line.data());
  // A first '*' after the '@' is the field's first; one before it says nothing of the field.
  const size_t star_in_field = marks.star > marks.at ? marks.star - field_start : field.find('*');
  if (star_in_field >= field.size()) return {};
  return TrimView(field.substr(0, star_in_field));
}

// The marker column, then three three-digit counters, each field followed by a blank: column 2,
// 6 and 10 (counted from 1) are blanks before three digits, and column 14 a blank.
// Columns 2 to 14 are looked at as two runs of eight bytes, 2..9 and 7..14, each byte made 0 by
// the character it must be (a blank, or '0' for a digit): a blank must then be 0 and a digit at
// most 9. Adding 0x7f to a blank's byte and 0x76 to a digit's sets its high bit exactly when it is
// larger; a byte with its high bit set already fails with it. A carry into the next byte comes
// only from a byte that fails.
bool HasCountersInPlace(std::string_view line) {
  if (line.size() < 15) return false;
  // Byte k of a run is its character k, as the run is read on a little-endian machine; on a
  // big-endian one the constants are the same bytes in the other order.
  const auto lanes = [](std::uint64_t little) {
    if constexpr (std::endian::native == std::endian::little) return little;
    std::uint64_t big = 0;
    for (int byte = 0; byte < 8; ++byte) big = (big << 8) | ((little >> (8 * byte)) & 0xff);
    return big;
  };
  const auto fits = [&lanes](const char* from, std::uint64_t expected, std::uint64_t added) {
    std::uint64_t run;
    std::memcpy(&run, from, sizeof run);
    const std::uint64_t made = run ^ lanes(expected);
    return (((made + lanes(added)) | made) & 0x8080808080808080) == 0;
  };
  // Columns 2..9: " DDD DDD"; columns 7..14: "DDD DDD ", each read from its first byte.
  return fits(line.data() + 1, 0x3030302030303020, 0x7676767f7676767f) &&
         fits(line.data() + 6, 0x2030303020303030, 0x7f7676767f767676);
}

// " @" from column 15 on, then " *" after it, then " &" after that.
bool HasFieldMarksInOrder(std::string_view line) {
  const size_t at = FindFieldMark(line, '@', 14);
  const size_t star = at == kNone ? at : FindFieldMark(line, '*', at + 2);
  const size_t ampersand = star == kNone ? star : FindFieldMark(line, '&', star + 2);
  return ampersand != kNone;
}

// The same answer for a line whose first marks already stand so, as in every line the roster
// writes; any other line is searched.
bool HasFieldMarksInOrder(std::string_view line, const FieldMarks& first) {
  const auto follows_blank = [line](size_t mark, size_t earliest) {
    return mark != kNone && mark >= earliest && line[mark - 1] == ' ';
  };
  if (follows_blank(first.at, 15) && follows_blank(first.star, first.at + 2) &&
      follows_blank(first.ampersand, first.star + 2)) {
    return true;
  }
  return HasFieldMarksInOrder(line);
}

// Whether a character stays at the end of a field the load trims.
bool IsKept(char c) {
  return !IsTrimmedChar(c);
}

// A line in the layout a save writes: where its fields begin and end, so that each field is the
// plain run of characters between its marks, and the kinds of the bytes its name, portrait and
// birth year with home town hold (their control and marker bits at least).
struct SavedLayout {
  size_t name_end = 0;  // the name runs from column 15
  size_t photo_at = 0;
  size_t photo_end = 0;  // then " *", rank, medal count, " &"
  size_t birth_at = 0;   // four characters, then the home town to the line's end
  std::uint8_t name_kinds = 0;
  std::uint8_t photo_kinds = 0;
  std::uint8_t birth_and_town_kinds = 0;
};

constexpr size_t kNameStart = 14;

// The first field mark ('@', '*' or '&') of the line at `from` or after it (npos for none), and
// the kinds of the bytes before it: the bytes of a field are looked at once, for both.
struct MarkScan {
  size_t mark = kNone;
  std::uint8_t kinds = 0;
};

MarkScan ScanToFieldMark(std::string_view line, size_t from) {
  const char* const start = line.data();
  const char* const end = start + line.size();
  std::uint8_t kinds = 0;
  const char* at = start + from;
  // Four bytes at a time up to the four that hold a mark, then byte by byte to the mark.
  for (; end - at >= 4; at += 4) {
    const std::uint8_t four = KindsOfFour(at);
    if ((four & kFieldMark) != 0) break;
    kinds |= four;
  }
  for (; at < end; ++at) {
    const std::uint8_t kind = KindOf(*at);
    if ((kind & kFieldMark) != 0) return MarkScan{static_cast<size_t>(at - start), kinds};
    kinds |= kind;
  }
  return MarkScan{kNone, kinds};
}

// The `count` characters of the line from index `at`, which the caller knows the line holds.
std::string_view RunOf(std::string_view line, size_t at, size_t count) {
  return std::string_view(line.data() + at, count);
}

// The layout, when the line's marks stand as a save puts them for a slot that needs no repair:
// a marker that opens no field, whole counters, the name, portrait and home town with nothing at
// their ends that the load trims and short enough for the load to take whole, the first '@',
// '*' and '&' of the line closing name, portrait and rank with medal count (a digit each), and
// four characters of birth year. Every field the load cuts of such a line is the field's run.
std::optional<SavedLayout> SavedLayoutOf(std::string_view line) {
  // A field's 99 characters hold this much of it before its closing blank and mark.
  constexpr size_t kLongestMarkedField = 97;
  constexpr size_t kLongestTown = 99;
  if (!HasCountersInPlace(line) || (KindOf(line[0]) & kFieldMark) != 0) return std::nullopt;
  SavedLayout layout;
  // The name's bytes up to the line's first field mark, which must be its '@'.
  const MarkScan name = ScanToFieldMark(line, kNameStart);
  const size_t at = name.mark;
  if (at == kNone || line[at] != '@' || at < kNameStart + 2 ||
      at - kNameStart - 1 > kLongestMarkedField || line[at - 1] != ' ' ||
      !IsKept(line[kNameStart]) || !IsKept(line[at - 2])) {
    return std::nullopt;
  }
  layout.name_end = at - 1;
  layout.name_kinds = name.kinds;
  // The portrait's up to the next, which must be its '*'.
  const MarkScan photo = ScanToFieldMark(line, at + 1);
  const size_t star = photo.mark;
  if (star == kNone || line[star] != '*' || star < at + 2 || line[star - 1] != ' ') {
    return std::nullopt;
  }
  layout.photo_at = at + 1;
  layout.photo_end = star - 1;
  const size_t photo_length = layout.photo_end - layout.photo_at;
  if (photo_length > kLongestMarkedField ||
      (photo_length > 0 && (!IsKept(line[layout.photo_at]) || !IsKept(line[star - 2])))) {
    return std::nullopt;
  }
  layout.photo_kinds = photo.kinds;
  layout.birth_at = star + 5;
  const size_t town_at = layout.birth_at + 4;
  if (line.size() <= town_at || line.size() - town_at > kLongestTown || !IsDigit(line[star + 1]) ||
      !IsDigit(line[star + 2]) || line[star + 3] != ' ' || line[star + 4] != '&' ||
      !IsKept(line[layout.birth_at]) || !IsKept(line[town_at - 1]) || !IsKept(line[town_at]) ||
      !IsKept(line.back())) {
    return std::nullopt;
  }
  layout.birth_and_town_kinds =
      KindsIn(RunOf(line, layout.birth_at, line.size() - layout.birth_at));
  return layout;
}

// Whether the pilot taken from a line of the saved layout reads back (PilotLineReadsBack): the
// layout vouches for the counters, the ends of every field and for rank and medal count. A birth
// year holding a roster marker is refused with the town, where it would be let be: no save
// writes one.
bool SavedLayoutReadsBack(std::string_view line, const SavedLayout& layout) {
  constexpr size_t kLongestField = 90;
  return IsPilotMarker(line[0]) && IsStoredBirthYear(RunOf(line, layout.birth_at, 4)) &&
         layout.name_end - kNameStart <= kLongestField &&
         layout.photo_end - layout.photo_at <= kLongestField &&
         line.size() - layout.birth_at - 4 <= kLongestField &&
         ((layout.name_kinds | layout.birth_and_town_kinds) & (kControl | kMarker)) == 0 &&
         (layout.photo_kinds & kControl) == 0;
}

// Takes a line of the saved layout into the entry, each field straight from its run.
PilotLineKind ReadSavedLayoutLine(std::string_view line, const SavedLayout& layout,
                                  PilotEntry& pilot) {
  const char* const columns = line.data();
  pilot.RosterMarker.AssignWidth<1>(columns);
  pilot.RosterKills.AssignWidth<3>(columns + 2);
  pilot.RosterGroundKills.AssignWidth<3>(columns + 6);
  pilot.RosterSorties.AssignWidth<3>(columns + 10);
  SetField(pilot.RosterName, RunOf(line, kNameStart, layout.name_end - kNameStart));
  SetField(pilot.RosterPhoto, RunOf(line, layout.photo_at, layout.photo_end - layout.photo_at));
  pilot.RosterRank.AssignWidth<1>(columns + layout.photo_end + 2);
  pilot.RosterMedalCount.AssignWidth<1>(columns + layout.photo_end + 3);
  pilot.RosterBirthDate.AssignWidth<4>(columns + layout.birth_at);
  SetField(pilot.RosterHomeTown,
           RunOf(line, layout.birth_at + 4, line.size() - layout.birth_at - 4));
  return SavedLayoutReadsBack(line, layout) ? PilotLineKind::kReadsBack : PilotLineKind::kComplete;
}

}  // namespace

bool ReadPilotLine(std::string_view line, PilotEntry& pilot) {
  return ReadPilotLineKind(line, pilot) != PilotLineKind::kIncomplete;
}

PilotLineKind ReadPilotLineKind(std::string_view line, PilotEntry& pilot) {
  const std::optional<SavedLayout> layout = SavedLayoutOf(line);
  if (layout) return ReadSavedLayoutLine(line, *layout, pilot);
  const FieldMarks marks = FirstFieldMarks(line);
  const bool counters_in_place = HasCountersInPlace(line);
  SetField(pilot.RosterMarker, line.substr(0, 1));
  SetField(pilot.RosterKills, TrimmedField(line, 2, 3));
  SetField(pilot.RosterGroundKills, TrimmedField(line, 6, 3));
  SetField(pilot.RosterSorties, TrimmedField(line, 10, 3));
  if (marks.star != kNone) {
    SetField(pilot.RosterRank, OneCharacterField(line, marks.star + 1));
    SetField(pilot.RosterMedalCount, OneCharacterField(line, marks.star + 2));
  }
  if (TrimView(pilot.RosterMedalCount).empty()) pilot.RosterMedalCount = "0";
  if (marks.ampersand != kNone) {
    SetField(pilot.RosterBirthDate, TrimmedField(line, marks.ampersand + 1, 4));
    SetField(pilot.RosterHomeTown, TrimmedField(line, marks.ampersand + 5, 99));
  }
  if (TrimView(pilot.RosterHomeTown).empty()) pilot.RosterHomeTown = "Unknown";
  if (marks.at != kNone) {
    SetField(pilot.RosterPhoto, PhotoField(line, marks));
  } else {
    pilot.RosterPhoto.clear();
  }
  SetField(pilot.RosterName, NameField(line, marks.at));
  return counters_in_place && HasFieldMarksInOrder(line, marks) ? PilotLineKind::kComplete
                                                                : PilotLineKind::kIncomplete;
}

bool IsCompletePilotLine(std::string_view line) {
  return HasCountersInPlace(line) && HasFieldMarksInOrder(line);
}

namespace {

// The counters of a pilot line, each after a blank: where each begins and what it counts.
struct CounterColumn {
  size_t at;
  std::string_view counts;
};
constexpr std::array<CounterColumn, 3> kCounterColumns{
    {{2, "victories"}, {6, "ground kills"}, {10, "sorties"}}};

std::string Quoted(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Whether the field mark at `at` of the line follows a blank.
bool FollowsBlank(std::string_view line, size_t at) {
  return at != kNone && at > 0 && line[at - 1] == ' ';
}

}  // namespace

std::string PilotLineDamage(std::string_view line) {
  if (line.find('\x7f') != kNone) return "holds a DEL character";
  for (const CounterColumn& counter : kCounterColumns) {
    const std::string_view digits = SubView(line, counter.at, 3);
    if (line.size() <= counter.at || line[counter.at - 1] != ' ' || !IsThreeDigitCount(digits)) {
      return "holds " + Quoted(SubView(line, counter.at - 1, 4)) + " for a blank and its " +
             std::string(counter.counts) + ", not a blank and three digits";
    }
  }
  if (line.size() <= kNameStart - 1 || line[kNameStart - 1] != ' ') {
    return "lacks the blank between its sorties and its name";
  }
  const FieldMarks marks = FirstFieldMarks(line);
  if (marks.at == kNone) return "lacks the \" @\" after its name";
  if (marks.at <= kNameStart || !FollowsBlank(line, marks.at)) {
    return "holds its first \"@\" where no \" @\" after its name stands";
  }
  if (marks.star == kNone) return "lacks the \" *\" after its portrait";
  if (marks.star < marks.at || !FollowsBlank(line, marks.star)) {
    return "holds its first \"*\" where no \" *\" after its portrait stands";
  }
  const std::string_view rank_and_medals = SubView(line, marks.star + 1, 2);
  if (rank_and_medals.size() != 2 || !IsDigit(rank_and_medals[0]) || !IsDigit(rank_and_medals[1])) {
    return "holds " + Quoted(rank_and_medals) +
           " for its rank and medal count after \" *\", not a digit each";
  }
  if (marks.ampersand != marks.star + 4 || line[marks.star + 3] != ' ') {
    return marks.ampersand == kNone
               ? "lacks the \" &\" after its rank and medal count"
               : "holds its first \"&\" where no \" &\" after its rank and medal count stands";
  }
  if (!IsPilotMarker(line[0])) {
    return "holds " + Quoted(line.substr(0, 1)) +
           " for its mark, neither a blank, \"^\" (the player) nor \"d\" (lost)";
  }
  const std::string_view birth_year = SubView(line, marks.ampersand + 1, 4);
  if (!IsStoredBirthYear(birth_year)) {
    return "holds " + Quoted(birth_year) + " for its birth year after \" &\", not a year";
  }
  if (line.find('\t') != kNone) return "holds a tab, which no name, portrait or town holds";
  return std::string();
}

bool IsPilotMarker(char marker) {
  return marker == ' ' || marker == '^' || marker == 'd';
}

bool IsStoredBirthYear(std::string_view year) {
  if (year.size() != 4) return false;
  if (IsAllDigits(year)) return true;
  return year[0] == '-' && IsDigit(year[1]) && IsDigit(year[2]);
}

namespace {

// A field the line ends with a blank after, or a trimmed window of the line cuts: read back
// whole when nothing at its ends is trimmed and it stays well within the 99 characters read,
// and when it holds none of the kinds of byte given.
bool ReadsBackWhole(std::string_view field, std::uint8_t refused) {
  constexpr size_t kLongestField = 90;
  return field.size() <= kLongestField && (KindsIn(field) & refused) == 0 &&
         (field.empty() || ((KindOf(field.front()) | KindOf(field.back())) & kTrimmed) == 0);
}

// One character that is taken as it stands and opens no field.
bool IsPlainCharacter(std::string_view field) {
  return field.size() == 1 && (KindOf(field[0]) & (kTrimmed | kControl | kFieldMark)) == 0;
}

// Takes each part off the start of `text` in turn; false, with `text` as it was, when one is
// not there.
bool TakeParts(std::string_view& text, std::initializer_list<std::string_view> parts) {
  std::string_view rest = text;
  for (const std::string_view part : parts) {
    if (!rest.starts_with(part)) return false;
    rest.remove_prefix(part.size());
  }
  text = rest;
  return true;
}

}  // namespace

bool TakeSectionHeader(std::string_view& text, std::string_view squadron_name) {
  return TakeParts(text, {"[", squadron_name, "]", kCrLf});
}

bool TakePilotLine(std::string_view& text, const PilotEntry& pilot) {
  // The line is put together and compared whole: a roster's line is short.
  std::array<char, 160> line;
  if (PilotLineLength(pilot) + kCrLf.size() > line.size()) {
    return TakeParts(text, {PilotLine(pilot), kCrLf});
  }
  char* const end = PutText(PutPilotLine(line.data(), pilot), kCrLf);
  const std::string_view whole(line.data(), static_cast<size_t>(end - line.data()));
  if (!text.starts_with(whole)) return false;
  text.remove_prefix(whole.size());
  return true;
}

bool PilotLineReadsBack(const PilotEntry& pilot) {
  const std::string_view marker = pilot.RosterMarker;
  // The marker is taken as it stands, a blank too.
  if (marker.size() != 1 || !IsPilotMarker(marker[0])) return false;
  // A name or home town holds neither control characters nor roster markers (the field marks
  // among them); the portrait's path holds backslashes but no field mark.
  return IsThreeDigitCount(pilot.RosterKills) && IsThreeDigitCount(pilot.RosterGroundKills) &&
         IsThreeDigitCount(pilot.RosterSorties) &&
         ReadsBackWhole(pilot.RosterName, kControl | kMarker) &&
         ReadsBackWhole(pilot.RosterPhoto, kControl | kFieldMark) &&
         IsPlainCharacter(pilot.RosterRank) && IsPlainCharacter(pilot.RosterMedalCount) &&
         IsStoredBirthYear(pilot.RosterBirthDate) &&
         ReadsBackWhole(pilot.RosterBirthDate, kControl) && !pilot.RosterHomeTown.empty() &&
         ReadsBackWhole(pilot.RosterHomeTown, kControl | kMarker);
}

/*
 * Reads the army and position words of a stationary.tavrek line, and checks that its numeric words
 * are numbers. Both readers skip the two-character mark and the first two words (the name and the
 * class), then step from word to word, with DropWord also skipping any run of blanks after a
 * blank.
 */
#include "campaign_data/stationary_object_fields.h"

#include <algorithm>
#include <array>
#include <string>

#include "campaign_data/text.h"

namespace {

// The text after the first word, trimmed; nothing when the text is one word.
std::string_view DropWord(std::string_view text) {
  const size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return {};
  text.remove_prefix(blank + 1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

std::string_view UpToSpace(std::string_view text) {
  return text.substr(0, text.find(' '));
}

}  // namespace

ObjectPlacement ReadObjectPlacement(std::string_view line) {
  // The min keeps substr in range for lines shorter than two characters.
  const std::string_view text = TrimView(line.substr(std::min<size_t>(2, line.size())));
  std::string_view rest = DropWord(DropWord(text));
  ObjectPlacement fields;
  fields.army = rest.substr(0, 1);
  rest = DropWord(rest);
  // A position counts as present once any word follows the army. For "  N C 1 100.0", x is "100.0"
  // and y is empty.
  fields.has_position = !rest.empty();
  fields.x = UpToSpace(rest);
  fields.y = UpToSpace(DropWord(rest));
  return fields;
}

bool IsDecimalNumber(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), IsDigit);
  };
  // A point must be followed by digits. "12." and ".5" fail, and "-" alone leaves whole empty and
  // fails.
  return !whole.empty() && digits(whole) && digits(fraction) &&
         (point == std::string_view::npos || !fraction.empty());
}

std::string ObjectLineDamage(std::string_view line) {
  // The words after the name and the class, as the object's section of a mission holds them.
  constexpr std::array<std::string_view, 5> kNumbers{"army", "x position", "y position", "heading",
                                                     "time-out"};
  std::string_view rest =
      DropWord(DropWord(TrimView(line.substr(std::min<size_t>(2, line.size())))));
  for (const std::string_view number : kNumbers) {
    // A line that ends early is not damaged: only the words present are checked.
    if (rest.empty()) break;
    const std::string_view word = UpToSpace(rest);
    // The army must be plain digits, while the other words may carry a minus and a fraction.
    const bool reads = number == "army" ? IsAllDigits(word) : IsDecimalNumber(word);
    if (!reads) {
      return "holds \"" + std::string(word) + "\" for its " + std::string(number) +
             ", not a number";
    }
    rest = DropWord(rest);
  }
  return std::string();
}

/*
 * Reads the parts of timetable lines: the date key in the first eight characters, the value after
 * '=', whole words, the text after a word and integers that report failure without throwing.
 */
#include "campaign_progression/timetable_lines.h"

#include "campaign_data/text.h"
#include "platform/errors.h"

namespace {

constexpr int kDateLength = 8;

int DaysIn(int month) {
  // February always has 28 days, so ValidDateKey rejects a 29th of February.
  if (month == 2) return 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

}  // namespace

int LineDate(std::string_view line) {
  // Comment lines and any line holding "[" never fall due.
  if (StartsWith(line, "//") || Contains(line, "[")) return kNeverDue;
  const std::string_view date = line.substr(0, kDateLength);
  // Fewer than eight characters, or any non-digit among them, also gives kNeverDue.
  if (date.size() != kDateLength || !IsAllDigits(date)) return kNeverDue;
  return StrToInt(date);
}

bool ValidDateKey(int key) {
  const int year = key / 10000;
  const int month = key / 100 % 100;
  const int day = key % 100;
  return year > 0 && month >= 1 && month <= 12 && day >= 1 && day <= DaysIn(month);
}

std::string LineValue(std::string_view line, std::size_t limit) {
  const size_t at = line.find('=');
  if (at == std::string_view::npos) return std::string();
  // `limit` counts characters after the '='.
  return Trim(line.substr(at + 1, limit));
}

bool NamesWord(std::string_view line, std::string_view word) {
  if (Trim(word).empty()) return false;
  // Only the line's end is padded, so a word at the very start of the line does not match.
  return Contains(std::string(line) + " ", " " + std::string(word) + " ");
}

bool NamesWordAtEnd(std::string_view line, std::string_view word) {
  if (Trim(word).empty()) return false;
  return Contains(std::string(line) + " ", std::string(word) + " ");
}

std::string TextAfter(std::string_view line, std::string_view word, std::size_t limit) {
  const size_t at = line.find(word);
  if (word.empty() || at == std::string_view::npos) return std::string();
  return Trim(line.substr(at + word.size(), limit));
}

bool ReadWholeNumber(std::string_view text, int& value) {
  try {
    // On a failed conversion `value` is left as it was.
    value = StrToInt(Trim(text));
    return true;
  } catch (const ConversionError&) {
    return false;
  }
}

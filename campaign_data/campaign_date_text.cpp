/*
 * Checks campaign dates by hand in three steps: fixed-width all-digit fields, then a month range,
 * then a day limit that follows the Gregorian leap-year rule.
 */
#include "campaign_data/campaign_date_text.h"

#include "campaign_data/text.h"

namespace {

bool IsDigits(std::string_view text, size_t length) {
  return text.size() == length && IsAllDigits(text);
}

// The digits are not checked here. IsCampaignDate calls this only after IsDigits has passed.
int Number(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

int DaysInMonth(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // For example, 1944 is a leap year, 1900 is not, and 2000 is.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // The month must already lie in 1 to 12, which IsCampaignDate checks first. Any other value
  // would index outside kDays.
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool IsCampaignDate(std::string_view day, std::string_view month, std::string_view year) {
  if (!IsDigits(day, 2) || !IsDigits(month, 2) || !IsDigits(year, 4)) return false;
  const int month_number = Number(month);
  if (month_number < 1 || month_number > 12) return false;
  return Number(day) >= 1 && Number(day) <= DaysInMonth(month_number, Number(year));
}

bool IsCampaignDateText(std::string_view date) {
  // The length test comes first, so the separator indexes and the substr calls stay in range.
  return date.size() == 10 && date[2] == '/' && date[5] == '/' &&
         IsCampaignDate(date.substr(0, 2), date.substr(3, 2), date.substr(6, 4));
}

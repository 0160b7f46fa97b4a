#include "campaign_data/campaign_date_text.h"

namespace {

bool IsDigits(std::string_view text, size_t length) {
  if (text.size() != length) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int Number(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

bool IsCampaignDate(std::string_view day, std::string_view month, std::string_view year) {
  return IsDigits(day, 2) && IsDigits(month, 2) && IsDigits(year, 4) && Number(day) >= 1 &&
         Number(day) <= 31 && Number(month) >= 1 && Number(month) <= 12;
}

bool IsCampaignDateText(std::string_view date) {
  return date.size() == 10 && date[2] == '/' && date[5] == '/' &&
         IsCampaignDate(date.substr(0, 2), date.substr(3, 2), date.substr(6, 4));
}

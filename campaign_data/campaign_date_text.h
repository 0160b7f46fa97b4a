#pragma once

#include <string_view>

// Whether texts make a campaign date: day and month of two digits (01-31, 01-12) and a year of
// four. The date boxes, the campaign record and everything written from them hold such dates
// only.
bool IsCampaignDate(std::string_view day, std::string_view month, std::string_view year);
// The same for the record's form, "dd/mm/yyyy".
bool IsCampaignDateText(std::string_view date);

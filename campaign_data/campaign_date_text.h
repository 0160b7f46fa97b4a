#pragma once

#include <string_view>

// Whether texts make a campaign date: day and month of two digits and a year of four that name a
// day of the calendar (30/04 and 29/02/1944 are, 31/04 and 29/02/1945 are not). The date boxes, the
// campaign record and everything written from them hold such dates only.
bool IsCampaignDate(std::string_view day, std::string_view month, std::string_view year);
// The same for the record's form, "dd/mm/yyyy".
bool IsCampaignDateText(std::string_view date);

/*
 * Cuts the "[Digests]" section out of a record, through its closing blank line or to the text's
 * end.
 */
#include "tests/support/campaign_record_text.h"

std::string WithoutDigests(std::string record) {
  const size_t section = record.find("[Digests]\r\n");
  if (section == std::string::npos) return record;
  const size_t end = record.find("\r\n\r\n", section);
  record.erase(section, end == std::string::npos ? std::string::npos : end + 4 - section);
  return record;
}

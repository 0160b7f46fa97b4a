/*
 * Trims the text and joins its first field to the next one by a single blank, so extra blanks
 * between them drop out.
 */
#include "campaign_data/position_fields.h"

#include "campaign_data/text.h"

std::string FirstTwoFields(std::string_view position) {
  const std::string_view text = TrimView(position);
  const size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return std::string(text);
  const std::string_view rest = TrimLeftView(text.substr(blank + 1));
  std::string fields(text.substr(0, blank));
  fields += ' ';
  fields += rest.substr(0, rest.find(' '));
  return fields;
}

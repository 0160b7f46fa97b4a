#include "campaign_data/stationary_object_fields.h"

#include <algorithm>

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
  const std::string_view text = TrimView(line.substr(std::min<size_t>(2, line.size())));
  std::string_view rest = DropWord(DropWord(text));
  ObjectPlacement fields;
  fields.army = rest.substr(0, 1);
  rest = DropWord(rest);
  fields.has_position = !rest.empty();
  fields.x = UpToSpace(rest);
  fields.y = UpToSpace(DropWord(rest));
  return fields;
}

#include "campaign_progression/territory_texts.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "campaign_data/short_text.h"
#include "campaign_progression/territory_file.h"
#include "platform/text_file.h"

namespace {

// Goes over the lines of a text in order, keeping each or making it anew. Nothing is copied
// while every line is kept; from the first line made on, the text is put together in its spare
// room, the lines kept copied a run at a time.
class LinesRewrite {
 public:
  explicit LinesRewrite(LocationLinesText& text) : text_(text), held_(text.ends.size()) {}

  // How many lines the last text has.
  size_t Held() const { return held_; }
  // The last text's line `i` without its CR LF: the next line, one of the held.
  std::string_view Line(size_t i) const {
    return std::string_view(text_.text).substr(start_, text_.ends[i] - start_ - kCrLf.size());
  }

  // Line `i`, one of the held, stays as it is.
  void Keep(size_t i) {
    const size_t end = text_.ends[i];
    if (rewriting_) {
      if (start_ != to_) {
        CopyRun();
        from_ = start_;
      }
      to_ = end;
      text_.ends[i] = text_.spare.size() + (to_ - from_);
    }
    start_ = end;
  }

  // Line `i` is made anew by `append`, which adds it to the text given, without its CR LF.
  template <typename Append>
  void Make(size_t i, Append append) {
    if (!rewriting_) Begin();
    CopyRun();
    if (i < held_) start_ = text_.ends[i];
    from_ = to_ = start_;
    std::string& out = text_.spare;
    append(out);
    out += kCrLf;
    if (i < text_.ends.size()) {
      text_.ends[i] = out.size();
    } else {
      text_.ends.push_back(out.size());
    }
  }

  // Every line up to `count` kept or made: the lines after them go.
  void Finish(size_t count) {
    if (!rewriting_) {
      if (count < held_) {
        text_.text.resize(count == 0 ? 0 : text_.ends[count - 1]);
        text_.ends.resize(count);
      }
      return;
    }
    CopyRun();
    text_.ends.resize(count);
    std::swap(text_.text, text_.spare);
  }

 private:
  void Begin() {
    text_.spare.clear();
    text_.spare.reserve(text_.text.size());
    from_ = 0;
    to_ = start_;
    rewriting_ = true;
  }
  void CopyRun() { text_.spare.append(text_.text, from_, to_ - from_); }

  LocationLinesText& text_;
  const size_t held_;
  bool rewriting_ = false;
  size_t start_ = 0;  // where the next line starts in the last text
  // The run of kept lines not yet copied: [from, to) of the last text.
  size_t from_ = 0;
  size_t to_ = 0;
};

// Whether `line` starts with "<name> <owner>" of the location, which is `head` long, and goes on
// after it.
bool HeadIs(std::string_view line, size_t head, const LocationEntry& location) {
  const std::string_view name = location.LocationName;
  const std::string_view army = location.LocationArmy;
  return name.size() + 1 + army.size() == head && line.size() > head &&
         SameCharacters(line.substr(0, name.size()), name) && line[name.size()] == ' ' &&
         SameCharacters(line.substr(name.size() + 1, army.size()), army);
}

// Whether the listing's line, whose head is the location's, goes on with its position.
bool PositionIs(std::string_view line, size_t head, const LocationEntry& location) {
  const std::string_view position = location.LocationPosition;
  return line.size() == head + 1 + position.size() && line[head] == ' ' &&
         SameCharacters(line.substr(head + 1), position);
}

}  // namespace

void TerritoryTexts::Update(const LocationTableType& table, int last_location) {
  const size_t count = static_cast<size_t>(std::max(last_location + 1, 0));
  LinesRewrite territory(territory_);
  LinesRewrite locations(locations_);
  // Both texts have a line for each place of the last update.
  const size_t held = std::min(count, territory.Held());
  troops_.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const LocationEntry& location = table[static_cast<int>(i)];
    TroopsLine& troops = troops_[i];
    const bool head_kept = i < held && HeadIs(territory.Line(i), troops.head, location);
    if (head_kept && troops.allied == location.TerritoryStrength[1] &&
        troops.axis == location.TerritoryStrength[2]) {
      territory.Keep(i);
    } else {
      troops = TroopsLine{location.TerritoryStrength[1], location.TerritoryStrength[2],
                          location.LocationName.size() + 1 + location.LocationArmy.size()};
      territory.Make(i, [&location](std::string& out) { AppendTerritoryLine(out, location); });
    }
    if (head_kept && PositionIs(locations.Line(i), troops.head, location)) {
      locations.Keep(i);
    } else {
      locations.Make(i, [&location](std::string& out) { AppendLocationsLine(out, location); });
    }
  }
  territory.Finish(count);
  locations.Finish(count);
}

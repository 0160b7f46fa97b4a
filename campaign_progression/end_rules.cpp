/*
 * Reads endcampaign.tavrek into the campaign record's end date, end-location triggers and destroy
 * and sunk quotas, and lists the key places a side must hold. ReadEndCampaignRules sets the
 * defaults first, so a battle with no rules keeps them, then RuleReader walks the lines with one
 * cursor: a "[battle]" header, its "Campaign=" line, the rule, then the victor line. KeyPlaces
 * scans the lines separately, through the form's read cache, because the reader skips KeyPlace
 * rules.
 */
#include "campaign_progression/end_rules.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "campaign_data/reference_tables.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "platform/file_read_cache.h"
#include "platform/text_file.h"

namespace {

// A quota of 100 percent, used as the default and as the fallback for a quota with no readable
// percentage.
constexpr int kFullQuota = 100;
constexpr const char* kKeyPlaceKey = "KeyPlace=";

void SetDefaults(TMainForm& form) {
  form.EndDate = "31/12/1945";
  for (std::string* trigger : {&form.DeTrigger, &form.RuTrigger, &form.DeDestroyTrigger,
                               &form.RuDestroyTrigger, &form.DeSunkTrigger, &form.RuSunkTrigger}) {
    *trigger = "None";
  }
  for (int* count :
       {&form.DeDestroyCount, &form.RuDestroyCount, &form.DeSunkCount, &form.RuSunkCount}) {
    *count = kFullQuota;
  }
}

// Empty when the key is absent; for example, "EndDate= 1/1/1944 " gives "1/1/1944".
std::string ValueAfterKey(const std::string& line, const std::string& key) {
  const size_t at = line.find(key);
  return at == std::string::npos ? std::string() : Trim(line.substr(at + key.size()));
}

// "[battle]" with its first "]" and then its first "[" taken out.
std::string HeaderBattle(std::string line) {
  const size_t close = line.find(']');
  if (close != std::string::npos) line.erase(close, 1);
  const size_t open = line.find('[');
  if (open != std::string::npos) line.erase(open, 1);
  return Trim(line);
}

// "Destroy=" or "Sunk=" values: the object text, then the percentage.
struct QuotaRule {
  std::string object;
  int percent = kFullQuota;
};

// For example, "Bridge 60%" gives object "Bridge": removing it and the '%' leaves "60", so percent
// is 60. "Bridge" alone or a negative number reads as -1, which is logged and replaced by 100.
QuotaRule ReadQuota(TMainForm& form, const std::string& value) {
  QuotaRule rule;
  rule.object = Trim(value.substr(0, value.find(' ')));
  std::string rest = value;
  const size_t object_at = rest.find(rule.object);
  if (!rule.object.empty() && object_at != std::string::npos) {
    rest.erase(object_at, rule.object.size());
  }
  const size_t percent_at = rest.find('%');
  if (percent_at != std::string::npos) rest.erase(percent_at, 1);
  rule.percent = StrToIntDef(Trim(rest), -1);
  if (rule.percent < 0) {
    ErrorLog(form, "endcampaign.tavrek: \"" + value + "\" holds no percentage; 100% is used.");
    rule.percent = kFullQuota;
  }
  return rule;
}

// Whether the block whose "[battle]" header is line `at` is one of the current battle and its
// campaign type.
bool OpensCurrentBattle(const TMainForm& form, const TextLines& lines, size_t at) {
  // The campaign line must directly follow the header; the at + 1 test keeps the last line from
  // reading past the end.
  return Contains(lines[at], "[") && HeaderBattle(std::string(lines[at])) == form.BattleName &&
         at + 1 < lines.size() && Trim(lines[at + 1]) == "Campaign=" + form.CampaignType;
}

class RuleReader {
 public:
  RuleReader(TMainForm& form, std::vector<std::string> lines)
      : form_(form), lines_(std::move(lines)) {}

  // Matches the current battle's blocks only; other battles' lines are stepped over one by one.
  void Read() {
    while (at_ < lines_.size()) {
      const std::string& line = lines_[at_];
      if (!Contains(line, "[") || HeaderBattle(line) != form_.BattleName) {
        ++at_;
        continue;
      }
      ++at_;
      // On a wrong campaign type the cursor stays on this line, so it is itself checked as a
      // header on the next turn.
      if (Current() != "Campaign=" + form_.CampaignType) continue;
      ++at_;
      ReadRule();
      // Steps past the victor line, or past the rule line when the rule was skipped or unknown.
      ++at_;
    }
  }

 private:
  std::string Current() const { return at_ < lines_.size() ? Trim(lines_[at_]) : std::string(); }

  // The side line after a rule: "Red", "Blue", or empty when it is neither.
  std::string Victor() {
    // Moves the cursor onto the line after the rule, so the checks that follow in ReadRule see
    // that line.
    ++at_;
    const std::string side = Current();
    if (side == "Victor=Red") return "Red";
    if (side == "Victor=Blue") return "Blue";
    ErrorLog(form_, "endcampaign.tavrek: a rule of " + form_.BattleName +
                        " without \"Victor=Red\" or \"Victor=Blue\" after it is not used.");
    return std::string();
  }

  void ReadRule() {
    const std::string rule = Current();
    // Key places are asked for when the battle is decided (KeyPlaces).
    if (Contains(rule, kKeyPlaceKey)) return;
    if (!Contains(rule, "EndDate=") && !Contains(rule, "EndLocation=") &&
        !Contains(rule, "Destroy=") && !Contains(rule, "Sunk=")) {
      ErrorLog(form_,
               "endcampaign.tavrek: unknown rule of " + form_.BattleName + " passed over: " + rule);
      return;
    }
    if (Contains(Current(), "EndDate=")) {
      form_.EndDate = ValueAfterKey(Current(), "EndDate=");
      ++at_;
      // Without a following Victor= line, EndDateVictor keeps its previous value, since
      // SetDefaults does not reset it.
      if (Contains(Current(), "Victor=")) form_.EndDateVictor = ValueAfterKey(Current(), "Victor=");
    }
    if (Contains(Current(), "EndLocation=")) {
      const std::string place = ValueAfterKey(Current(), "EndLocation=");
      const std::string victor = Victor();
      // "Red" sets the Axis trigger and "Blue" the Allied one; an empty victor sets nothing.
      if (victor == "Red") form_.DeTrigger = place;
      if (victor == "Blue") form_.RuTrigger = place;
    }
    if (Contains(Current(), "Destroy=")) {
      const QuotaRule rule = ReadQuota(form_, ValueAfterKey(Current(), "Destroy="));
      const std::string victor = Victor();
      if (victor == "Red") SetQuota(form_.DeDestroyTrigger, form_.DeDestroyCount, rule);
      if (victor == "Blue") SetQuota(form_.RuDestroyTrigger, form_.RuDestroyCount, rule);
    }
    if (Contains(Current(), "Sunk=")) {
      const QuotaRule rule = ReadQuota(form_, ValueAfterKey(Current(), "Sunk="));
      const std::string victor = Victor();
      if (victor == "Red") SetQuota(form_.DeSunkTrigger, form_.DeSunkCount, rule);
      if (victor == "Blue") SetQuota(form_.RuSunkTrigger, form_.RuSunkCount, rule);
    }
  }

  static void SetQuota(std::string& trigger, int& count, const QuotaRule& rule) {
    trigger = rule.object;
    count = rule.percent;
  }

  TMainForm& form_;
  std::vector<std::string> lines_;
  size_t at_ = 0;
};

}  // namespace

// A block needs four lines from its header: the header, the campaign line, KeyPlace= and the
// victor line, so scanning stops three lines before the end.
std::vector<std::string> KeyPlaces(TMainForm& form, const std::string& side) {
  std::vector<std::string> places;
  const std::string path = ExistingReferenceFile(form, "endcampaign.tavrek");
  if (path.empty()) return places;
  // Asked for several times in a pass: the file is read once, and its lines split once.
  const std::shared_ptr<const TextLines> read = form.FileReads.Lines(path);
  const TextLines& lines = *read;
  // Side "2" matches "Victor=Red"; any other side matches "Victor=Blue".
  const std::string victor = side == "2" ? "Victor=Red" : "Victor=Blue";
  for (size_t at = 0; at + 3 < lines.size(); ++at) {
    if (!OpensCurrentBattle(form, lines, at) || !Contains(lines[at + 2], kKeyPlaceKey)) continue;
    const std::string place = ValueAfterKey(std::string(lines[at + 2]), kKeyPlaceKey);
    if (!place.empty() && Trim(lines[at + 3]) == victor) places.push_back(place);
  }
  return places;
}

void ReadEndCampaignRules(TMainForm& form) {
  SetDefaults(form);
  const std::string path = ExistingReferenceFile(form, "endcampaign.tavrek");
  if (path.empty()) return;
  // This path reads the file directly rather than through the FileReads cache.
  RuleReader(form, ReadTextLines(path)).Read();
}

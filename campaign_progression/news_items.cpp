/*
 * Fills a [News] line's "<ARMY>" and "<TGTNAME>" placeholders, and fetches one [News] line in both
 * languages from the form's message table.
 */
#include "campaign_progression/news_items.h"

#include "app/main_form.h"
#include "campaign_data/text_helpers.h"
#include "campaign_progression/armour_changes.h"

std::string NewsSentence(TMainForm& form, const std::string& text, std::string_view side,
                         std::string_view place, FillOrder order) {
  // Whichever placeholder is filled second is filled in the first one's inserted text too, so the
  // order counts when the army text holds "<TGTNAME>" or the place holds "<ARMY>".
  if (order == FillOrder::kArmyFirst) {
    return ReplaceTextProcedure(ReplaceArmy(form, text, side), "<TGTNAME>", place);
  }
  return ReplaceArmy(form, ReplaceTextProcedure(text, "<TGTNAME>", place), side);
}

NewsLine News(const TMainForm& form, int line) {
  return {form.Messages.Text(MessageSection::kNews, line),
          form.Messages.TextRu(MessageSection::kNews, line)};
}

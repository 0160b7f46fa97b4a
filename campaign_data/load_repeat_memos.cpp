/*
 * Hands out the form's load repeat memos, creating empty ones in the squadron loads' slot at first
 * use.
 */
#include "campaign_data/load_repeat_memos.h"

#include <memory>

#include "app/main_form.h"

LoadRepeatMemos& RepeatMemos(TMainForm& form) {
  std::shared_ptr<LoadRepeatMemos>& memos = *form.SquadronLoads.repeats;
  if (!memos) memos = std::make_shared<LoadRepeatMemos>();
  return *memos;
}

/*
 * Fills one day's card and keeps it in step with the registry. `UpdateUI` takes the card's fixed
 * data and ends in `UpdateButtons`, which can be called again alone once the status entries
 * change.
 */
#include "store/bonuses/weekly_bonus_listing.h"

#include "core/game_manager.h"

namespace quellmoor {

JsonValue* FindWeekInfo(int dayId) {
  for (JsonValue& info : Registry().weeklyBonusCurrentDayStatusList) {
    if (info.IsObject() && INT_ParseAndGetValue(info, "id") == dayId) return &info;
  }
  return nullptr;
}

void WeeklyBonusListing::UpdateUI(const JsonValue& entry) {
  id_ = INT_ParseAndGetValue(entry, "id");
  reward_ = Chips(LONG_ParseAndGetValue(entry, "chips"));
  dayText->SetText("Day " + STRING_ParseAndGetValue(entry, "day"));
  UpdateButtons();
}

void WeeklyBonusListing::UpdateButtons() {
  const int currentDay = Registry().weeklyBonusCurrentDay;
  const JsonValue* info = FindWeekInfo(id_);
  SetToday(id_ == currentDay);
  // A day still to come is not marked collected, whatever its entry says; a day without an entry
  // counts as uncollected.
  SetCollected(id_ <= currentDay && info && INT_ParseAndGetValue(*info, "collect") != 0);

  if (collected()) {
    rewardText->SetTextKey("collected");
  } else if (id_ < currentDay) {
    rewardText->SetTextKey("missed");
  } else {
    rewardText->SetText(today() ? reward_ : "?");
  }
}

}  // namespace quellmoor

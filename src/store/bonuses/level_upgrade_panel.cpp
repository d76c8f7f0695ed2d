/*
 * Lists the rewards between the stored level and the current one, then shrinks the old number away
 * and grows the new one in its place. The stored level moves up on closing, so a panel never
 * closed shows the same levels again.
 */
#include "store/bonuses/level_upgrade_panel.h"

#include "core/game_manager.h"
#include "platform/device/settings_store.h"
#include "store/bonuses/level_reward_panel.h"

namespace quellmoor {

void LevelUpgradePanel::Awake() {
  Sounds().Play("level_up_big");
  const int saved = Stored().GetInt(Constants::SAVED_LEVEL_PREF);
  const int level = ParseInt(LocalPlayer().level);
  // Position i holds the reward for reaching level i + 1.
  const JsonList& rewards = Registry().levelRewards;
  // With 3 saved and level 5 reached, i runs over 3 and 4, the rewards for levels 4 and 5.
  for (int i = std::max(saved, 0); i < level && i < std::ssize(rewards); ++i) {
    LevelRewardPanel::AddLines(rewards[i], rewardTemplate, rewardParent);
  }
  levelText->SetText(QString::number(saved));
  TurnNumberInto(level);
}

Routine LevelUpgradePanel::TurnNumberInto(int level) {
  co_await tween::Scale(levelText, 0, 0.5).SetDelay(1);
  levelText->SetText(QString::number(level));
  tween::Scale(levelText, 1, 0.5).SetEase(QEasingCurve::OutBack);
}

void LevelUpgradePanel::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action != "close") return;
  Destroy(this);
  Registry().showLevelUpgradePopup = false;
  Stored().SetInt(Constants::SAVED_LEVEL_PREF, ParseInt(LocalPlayer().level));
}

}  // namespace quellmoor

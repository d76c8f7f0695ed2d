/*
 * Turns one reward entry into at most two lines: AddLines instantiates the template for each
 * amount above zero and has UpdateDetails fill it in.
 */
#include "store/bonuses/level_reward_panel.h"

#include "core/codec/bx_utility.h"

namespace quellmoor {

void LevelRewardPanel::AddLines(const JsonValue& entry, QQmlComponent* lineTemplate,
                                QQuickItem* parent) {
  const auto add = [&](RewardType type, const char* key) {
    if (const qint64 amount = LONG_ParseAndGetValue(entry, key); amount > 0) {
      Instantiate<LevelRewardPanel>(lineTemplate, parent)->UpdateDetails(type, amount);
    }
  };
  add(RewardType::Coins, "coins");
  add(RewardType::Gems, "gems");
}

void LevelRewardPanel::UpdateDetails(RewardType type, qint64 amount) {
  // The enum's number is the index, so the sprites must be listed with coins first.
  rewardImage->SetSprite(At(rewardSprites, static_cast<int>(type)));
  rewardText->SetText(type == RewardType::Coins ? Chips(amount) : CoinsFormat_Short(amount));
}

}  // namespace quellmoor

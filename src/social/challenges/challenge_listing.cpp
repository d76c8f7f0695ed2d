/*
 * Fills a challenge row from a server entry and sends the claim for it. The entry's status decides
 * which parts are visible, so the same call serves the first fill and the update after a claim.
 */
#include "social/challenges/challenge_listing.h"

#include "core/game_manager.h"

namespace quellmoor {

std::optional<QString> ChallengeRewardText(const QString& type, const QString& reward) {
  if (type == "gems") return CoinsFormat_Short(ParseLong(reward));
  if (type == "coins") return Chips(ParseLong(reward));
  // Chips come first: "5000,20" is split into 5000 for `Chips` and 20 for `CoinsFormat_Short`.
  // `value` gives an empty string for a missing part instead of reading out of range.
  if (type == "coins-gems") {
    const QStringList parts = reward.split(',');
    return Chips(ParseLong(parts.value(0))) + ',' + CoinsFormat_Short(ParseLong(parts.value(1)));
  }
  return std::nullopt;
}

void ChallengeListing::AssignValues(const JsonValue& entry) {
  challengeID_ = INT_ParseAndGetValue(entry, "id");
  titleText->SetText(STRING_ParseAndGetValue(entry, "title"));

  const qint64 count = LONG_ParseAndGetValue(entry, "count");
  const qint64 values = LONG_ParseAndGetValue(entry, "values");
  progressSlider->SetRange(0, static_cast<double>(count));
  progressSlider->SetValue(static_cast<double>(values));
  progressSliderText->SetText(CoinFormat_Long(values) + '/' + CoinFormat_Long(count));
  challengeState_ = INT_ParseAndGetValue(entry, "status");

  const QString type = STRING_ParseAndGetValue(entry, "reward_type");
  // An unknown type leaves the reward's text and picture as they were.
  if (const auto text = ChallengeRewardText(type, STRING_ParseAndGetValue(entry, "reward"))) {
    rewardText->SetText(*text);
    // The type's position here picks the picture, so this order must match that of `rewardSprite`.
    rewardImage->SetSprite(
        rewardSprite.value(QStringList{"coins", "gems", "coins-gems"}.indexOf(type)));
  }

  progressSlider->parentItem()->setVisible(challengeState_ == InProgress);
  rewardGO->setVisible(challengeState_ != Claimed);
  claimButton->setVisible(challengeState_ == Completed);
  claimedGO->setVisible(challengeState_ == Claimed);
}

void ChallengeListing::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action != "claim") return;
  // Disabled before sending, so that a second tap cannot send the claim again.
  claimButton->SetInteractable(false);
  Network().EmitData("challanges_collect_reward", JsonValue::Object({{"id", challengeID_}}));
}

}  // namespace quellmoor

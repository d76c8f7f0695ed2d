#pragma once

#include "core/texts.h"
#include "platform/net/json_value.h"
#include "platform/ui/widgets.h"
#include "store/bonuses/reward_flight.h"

namespace quellmoor {

/// One line of a level's reward: its chips or its gems.
class LevelRewardPanel : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Picture, rewardImage)
  SCENE_FIELD(quellmoor::ui::Label, rewardText)
  /// By `RewardType`.
  SCENE_VALUE(QStringList, rewardSprites)

  /// Makes the lines for one entry of the level rewards: chips before gems, each if there are any.
  static void AddLines(const JsonValue& entry, QQmlComponent* lineTemplate, QQuickItem* parent);

  void UpdateDetails(RewardType type, qint64 amount);
};

}  // namespace quellmoor

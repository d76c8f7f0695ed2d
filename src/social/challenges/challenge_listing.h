#pragma once

#include "platform/net/json_value.h"
#include "platform/ui/widgets.h"

namespace quellmoor {

/// One row of the daily challenges: its progress, its reward, and its claim.
class ChallengeListing : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, titleText)
  SCENE_FIELD(QQuickItem, rewardGO)
  SCENE_FIELD(quellmoor::ui::Picture, rewardImage)
  SCENE_FIELD(quellmoor::ui::Label, rewardText)
  SCENE_FIELD(quellmoor::ui::Button, claimButton)
  /// Its parent is the progress area.
  SCENE_FIELD(quellmoor::ui::Slider, progressSlider)
  SCENE_FIELD(quellmoor::ui::Label, progressSliderText)
  SCENE_FIELD(QQuickItem, claimedGO)
  /// Chips, gems, both.
  SCENE_VALUE(QStringList, rewardSprite)

  enum State { InProgress, Completed, Claimed };

  void AssignValues(const JsonValue& entry);
  void OnUIClick(const QString& action) override;

  int challengeID() const { return challengeID_; }
  int challengeState() const { return challengeState_; }

 private:
  int challengeID_ = 0;
  int challengeState_ = InProgress;
};

/// "$5K,20" for a reward of that type, or nothing for a type that is not known.
std::optional<QString> ChallengeRewardText(const QString& type, const QString& reward);

}  // namespace quellmoor

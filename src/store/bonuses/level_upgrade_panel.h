#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

/// Celebrates the levels reached since it was last closed, and lists what came with them.
class LevelUpgradePanel : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, levelText)
  /// Makes a `LevelRewardPanel`.
  SCENE_FIELD(QQmlComponent, rewardTemplate)
  SCENE_FIELD(QQuickItem, rewardParent)

  void OnUIClick(const QString& action) override;

 private:
  void Awake() override;
  Routine TurnNumberInto(int level);
};

}  // namespace quellmoor

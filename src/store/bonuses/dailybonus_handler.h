#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

/// The tile of the free daily chips, which follows the game-wide wait.
class DailybonusHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, priceText)
  SCENE_FIELD(quellmoor::ui::Label, chipsText)
  SCENE_FIELD(QQuickItem, timePanelGO)
  SCENE_FIELD(quellmoor::ui::Label, timeRemainingText)
  SCENE_FIELD(quellmoor::ui::Button, bonusBtn)

  void OnUIClick(const QString& action) override;

 private:
  void Start() override;
  void Update() override;
};

}  // namespace quellmoor

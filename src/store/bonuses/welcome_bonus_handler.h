#pragma once

#include "platform/ui/widgets.h"

namespace quellmoor {

/// The step of a first visit that hands over the starting balance, which the server has credited.
class WelcomeBonusHandler : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(quellmoor::ui::Label, chipgemText)
  SCENE_FIELD(quellmoor::ui::Button, collectBtn)
  SCENE_FIELD(quellmoor::ui::Button, closeBtn)

  void OnUIClick(const QString& action) override;

 private:
  void Awake() override;
  Routine Collect();
};

}  // namespace quellmoor

#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// Wipes the device's stored settings as it opens, and offers to quit so that the game starts anew.
class RepairPopup : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, popupTransform)

  void OnUIClick(const QString& action) override;
  Q_INVOKABLE void CloseUI();

 private:
  void Awake() override;
};

}  // namespace quellmoor

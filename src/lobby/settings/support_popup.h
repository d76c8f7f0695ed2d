#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// The ways to get help: a mail to support, and the players' groups.
class SupportPopup : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, popupTransform)

  void OnUIClick(const QString& action) override;

 private:
  void Start() override;
};

}  // namespace quellmoor

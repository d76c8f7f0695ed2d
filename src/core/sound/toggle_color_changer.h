#pragma once

#include "platform/engine/component.h"

namespace quellmoor {

/// Placed inside a toggle: each change clicks and colours the toggle's first label.
class ToggleColorChanger : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// While the toggle is on; off, the label is white.
  SCENE_VALUE(QColor, color)

 private:
  void Awake() override;
};

}  // namespace quellmoor

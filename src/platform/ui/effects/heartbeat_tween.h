#pragma once

#include "platform/engine/component.h"
#include "platform/motion/tween.h"

namespace quellmoor::ui {

/// Makes an object swell and shrink without end.
class HeartbeatTween : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  SCENE_FIELD(QQuickItem, heartTransform)

 private:
  void Start() override {
    tween::Scale(heartTransform, heartTransform->scale() + 0.2, 2)
        .SetEase(QEasingCurve::OutElastic)
        .SetLoops(kEndless, LoopType::Yoyo);
  }
};

}  // namespace quellmoor::ui

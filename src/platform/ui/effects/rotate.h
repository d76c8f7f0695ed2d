#pragma once

#include "platform/engine/component.h"
#include "platform/motion/tween.h"

namespace quellmoor::ui {

/// Turns its parent to the angle `axis` in one second, the shortest way, `loopCount` times.
class Rotate : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum Loop { Restart, Yoyo, Incremental };
  Q_ENUM(Loop)

  /// Degrees, clockwise.
  SCENE_VALUE(double, axis)
  /// One of QML's `Easing` types.
  SCENE_VALUE(int, ease, QEasingCurve::Linear)
  SCENE_VALUE(Loop, loopType, Incremental)
  SCENE_VALUE(int, loopCount, kEndless)

 private:
  void Awake() override;
};

}  // namespace quellmoor::ui

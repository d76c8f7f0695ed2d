#include "platform/ui/effects/rotate.h"

#include <cmath>

namespace quellmoor::ui {

void Rotate::Awake() {
  QQuickItem* item = parentItem();
  tween::Kill(item);
  const double from = item->rotation();
  // A hidden item is left alone: turning it would have the window draw frames for nothing.
  tween::Value(
      item, from, from + std::remainder(axis - from, 360), 1,
      [item](double angle) {
        if (item->isVisible()) item->setRotation(angle);
      },
      "rotation")
      .SetEase(static_cast<QEasingCurve::Type>(ease))
      .SetLoops(loopCount, static_cast<LoopType>(loopType));
}

}  // namespace quellmoor::ui

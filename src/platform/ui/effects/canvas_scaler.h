#pragma once

#include <QQuickItem>

#include "platform/engine/scene_fields.h"

namespace quellmoor::ui {

/// Fills its parent while measuring in canvas units, of which screens are drawn for 1920 x 1080.
class CanvasScaler : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  /// 0 keeps the canvas 1920 wide, 1 keeps it 1080 high...
  OBSERVABLE(double, matchWidthOrHeight, SetMatchWidthOrHeight, 1)
  /// ...unless that would leave less than this, in which case the canvas grows.
  SCENE_VALUE(QSizeF, smallestSize)

 private:
  void componentComplete() override;
  void Fit();
};

}  // namespace quellmoor::ui
